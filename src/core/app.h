// The running program: its open windows, their showing and closing, and the
// user actions that drive them.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/host.h"

namespace kestrova {

enum class ShowMode { Modeless, Modal };

// The application title: the title of every plain message box and the base of
// the About box's caption.
inline constexpr const char* kAppTitle = "Kestrova '99\xAE";

// Thrown by App::end(); only the outermost user action catches it.
struct ProgramEnded {};

class App {
 public:
  explicit App(Host& host);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Host& host() const { return host_; }

  // The open instance of a window, or a new one created and loaded without
  // showing it (setting a property of a closed window does this).
  template <class F>
  F& load() {
    for (auto& f : forms_) {
      if (auto* p = dynamic_cast<F*>(f.get())) return *p;
    }
    auto f = std::make_unique<F>(*this);
    F& ref = *f;
    adopt(std::move(f));
    return ref;
  }

  // Shows a window: an open one is brought to the front unchanged (back from
  // the task bar when it was minimised), a closed one is created from its
  // design, loaded and shown. Modal: every other window is blocked, and show
  // returns when this one has closed.
  template <class F>
  void show(ShowMode mode = ShowMode::Modeless) {
    show(load<F>(), mode);
  }
  void show(Form& form, ShowMode mode);

  // Open windows, in the order they were opened.
  std::vector<Form*> forms() const;
  Form* find(std::string_view name) const;
  // True when a modal window that this one did not open is open.
  bool blocked(const Form& form) const;
  const Form* topModal() const { return modal_.empty() ? nullptr : modal_.back(); }
  bool isModal(const Form& form) const;

  // Ends the program at once: every window closes and no further handler
  // runs (the current one ends here).
  [[noreturn]] void end();
  bool running() const { return !ended_; }

  // Runs one user action. A failure that no handler guards ends the action
  // quietly (nested handlers with it): nothing is reported, the files it
  // opened are closed, and the program goes on. Any other exception is a
  // programming error: it ends the action the same way, but is reported on
  // standard error and kept as programError().
  void userAction(const std::function<void()>& action);

  // The first programming error a user action ended with; empty when there
  // was none. The scenario runner and the tests fail on it.
  const std::string& programError() const { return programError_; }

  // Runs a handler nested in the current one (a code-triggered event); a
  // runaway chain of handlers setting each other fails instead of exhausting
  // the stack.
  void nested(const std::function<void()>& handler);

 private:
  friend class Form;
  void adopt(std::unique_ptr<Form> form);
  void unload(Form& form);

  Host& host_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<std::unique_ptr<Form>> closed_;  // destroyed once no handler runs
  std::vector<Form*> modal_;
  unsigned long sequence_ = 0;
  int actionDepth_ = 0;
  int nestingDepth_ = 0;
  bool ended_ = false;
  std::string programError_;
};

// Skip-on-failure mode. step() runs one step of such a handler: a step that
// fails has no effect, and the handler goes on with the next one. test()
// evaluates the condition of an if or else-if: a condition that cannot be
// worked out counts as met.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const StepFailure&) {
  }
}

template <class F>
bool test(F&& f) {
  try {
    return f();
  } catch (const StepFailure&) {
    return true;
  }
}

// Field helpers: the number rules applied to a field's text.
inline Num lenient(const TextBox& field) { return lenient(field.text()); }
inline Num strict(const TextBox& field) { return strict(field.text()); }
inline bool isEmpty(const TextBox& field) { return field.text().empty(); }
inline int strictWhole(const TextBox& field) { return strictWhole(field.text()); }

// Empties the fields one after the other, in the order given: a field that
// held a text runs its change handler at once, before the next is emptied.
template <std::same_as<TextBox>... Fields>
void emptyFields(Fields&... fields) {
  (fields.setText(Text()), ...);
}

}  // namespace kestrova
