/*
 * Records what the program asks of its desktop in public members that the runner reads afterwards.
 * A modal form with an OK button is noted as a box and dismissed at once, while another modal form
 * is handed to modalLoop. Print calls gather in a private job until printerEndDoc publishes it as
 * lastJob.
 */
#include "runner/headless_host.h"

#include <algorithm>

#include "core/app.h"
#include "core/form.h"

namespace kestrova::scenario {
namespace {

// The label texts of a box, top to bottom.
Text boxText(const Form& form) {
  std::vector<const Control*> labels;
  for (auto& c : form.controls()) {
    if (c->kind() == Kind::Label && c->visible()) labels.push_back(c.get());
  }
  // The sort is stable, so labels with equal tops keep the order of the form's controls.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const Control* a, const Control* b) { return a->geometry().top < b->geometry().top; });
  Text out;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i) out += "\r\n";
    out += labels[i]->caption();
  }
  return out;
}

}  // namespace

void HeadlessHost::showForm(Form&, bool) {}

void HeadlessHost::runModal(Form& form) {
  if (CommandButton* ok = form.okBoxButton()) {
    boxes.push_back(ShownBox{form.caption(), boxText(form)});
    ok->userClick();
    // The click's handler may already have closed the form, so close() runs only if it is still
    // open.
    if (form.isOpen()) form.close();
    return;
  }
  if (modalLoop) modalLoop(form);
}

// Width is 2 x 3 x 15 = 90; height is (6 + 19) x 15 = 375, plus 19 x 15 = 285 with menus.
Size HeadlessHost::frameSize(const Form& form) const {
  // A fixed single border of 3 pixels, a title bar of 19 and a menu bar of
  // 19, at 15 twips a pixel.
  return Size{90, form.menus().empty() ? 375.0 : 660.0};
}

void HeadlessHost::printerFontName(const std::string& name) {
  printedSinceAction = true;
  font_ = name;
}

void HeadlessHost::printerFontSize(double points) {
  printedSinceAction = true;
  size_ = points;
}

void HeadlessHost::printerPrint(const Text& text) {
  printedSinceAction = true;
  job_.stream += text;
  job_.stream += "\r\n";
}

void HeadlessHost::printerEndDoc() {
  printedSinceAction = true;
  // The font and size last set before this call apply to the whole job, and stay set for the next.
  job_.font = font_;
  job_.size = size_;
  lastJob = job_;
  haveJob = true;
  job_ = PrintJob{};
}

void HeadlessHost::messageBox(const Text& text) {
  boxes.push_back(ShownBox{kAppTitle, text});
}

void HeadlessHost::startProgram(const std::string& name) {
  if (!programs.count(name)) fail();
  started.push_back(name);
}

std::optional<Text> HeadlessHost::registryValue(const std::string& key, const std::string& valueName) {
  auto it = registry.find({key, valueName});
  if (it == registry.end()) return std::nullopt;
  return it->second;
}

}  // namespace kestrova::scenario
