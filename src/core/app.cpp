#include "core/app.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace kestrova {
namespace {

// Deeper than any chain of code-triggered events the windows set up.
constexpr int kMaxNesting = 200;

struct DepthGuard {
  explicit DepthGuard(int& d) : d_(d) { ++d_; }
  ~DepthGuard() { --d_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  int& d_;
};

}  // namespace

App::App(Host& host) : host_(host) {}

App::~App() = default;

void App::adopt(std::unique_ptr<Form> form) {
  Form& f = *form;
  f.open_ = true;
  f.sequence_ = ++sequence_;
  // The window joins forms_ before Form_Load runs, so a load() of the same class from inside that
  // handler finds this instance instead of creating a second one.
  forms_.push_back(std::move(form));
  // A load step that fails ends at that step; the window stays open with
  // what the load step did so far.
  try {
    nested([&] { f.Form_Load(); });
  } catch (const StepFailure&) {
  }
}

void App::show(Form& form, ShowMode mode) {
  if (!form.isOpen() || ended_) return;
  // An open window comes back from the task bar as it is.
  form.minimized_ = false;
  form.takeOpeningFocus();
  host_.showForm(form, mode == ShowMode::Modal);
  if (mode == ShowMode::Modeless) return;
  modal_.push_back(&form);
  host_.runModal(form);
  modal_.erase(std::remove(modal_.begin(), modal_.end(), &form), modal_.end());
  if (ended_) throw ProgramEnded();
}

std::vector<Form*> App::forms() const {
  std::vector<Form*> out;
  for (auto& f : forms_) out.push_back(f.get());
  return out;
}

Form* App::find(std::string_view name) const {
  for (auto& f : forms_) {
    if (f->name() == name) return f.get();
  }
  return nullptr;
}

bool App::blocked(const Form& form) const {
  if (modal_.empty()) return false;
  const Form* top = modal_.back();
  // Sequence numbers follow creation order: under a modal window numbered 3, window 2 is blocked
  // and window 4 is not.
  return &form != top && form.sequence_ < top->sequence_;
}

bool App::isModal(const Form& form) const { return std::find(modal_.begin(), modal_.end(), &form) != modal_.end(); }

void App::unload(Form& form) {
  if (!form.open_) return;
  form.open_ = false;
  host_.formClosed(form);
  auto it = std::find_if(forms_.begin(), forms_.end(), [&](auto& f) { return f.get() == &form; });
  if (it != forms_.end()) {
    closed_.push_back(std::move(*it));
    forms_.erase(it);
  }
  if (forms_.empty() && !ended_) {
    ended_ = true;
    host_.programEnded();
  }
}

void App::end() {
  if (!ended_) {
    ended_ = true;
    while (!forms_.empty()) {
      Form& f = *forms_.back();
      f.open_ = false;
      host_.formClosed(f);
      closed_.push_back(std::move(forms_.back()));
      forms_.pop_back();
    }
    host_.programEnded();
  }
  throw ProgramEnded();
}

void App::userAction(const std::function<void()>& action) {
  if (ended_) return;
  // Whatever else the user does closes an open menu.
  if (actionDepth_ == 0) {
    for (auto& f : forms_) f->openMenu_ = nullptr;
  }
  {
    DepthGuard depth(actionDepth_);
    try {
      action();
    } catch (const StepFailure&) {
    } catch (const ProgramEnded&) {
    } catch (const std::exception& e) {
      std::cerr << "kestrova99: program error: " << e.what() << std::endl;
      if (programError_.empty()) programError_ = *e.what() ? e.what() : "an exception without a description";
    }
  }
  if (actionDepth_ == 0) closed_.clear();
  if (ended_) return;
  for (auto& f : forms_) f->settleFocus();
  host_.refresh();
}

void App::nested(const std::function<void()>& handler) {
  if (nestingDepth_ >= kMaxNesting) fail();
  DepthGuard depth(nestingDepth_);
  handler();
}

}  // namespace kestrova
