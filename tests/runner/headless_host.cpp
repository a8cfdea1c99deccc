// Catches a box the scenario does not see, or one left open so that the handler that showed it waits for ever.
#include "runner/headless_host.h"

#include "core/app.h"
#include "core/form.h"

namespace kestrova::scenario {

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

void HeadlessHost::messageBox(const Text& text) { boxes.push_back(ShownBox{kAppTitle, text}); }

}  // namespace kestrova::scenario
