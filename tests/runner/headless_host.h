// Catches a window that needs a real screen to be tested, and a box or modal wait the scenario cannot see.
// A desktop with no screen: what the scenario runner drives the windows on.
// It records the boxes shown, the clipboard, the print jobs and the programs
// started, and hands modal waits back to the runner.
#pragma once

#include <functional>

#include "runner/stand_ins.h"

namespace kestrova::scenario {

class HeadlessHost : public WithStandIns<Host> {
 public:
  // Called for a modal window that is not a box: runs the scenario's next
  // actions until the window has closed.
  std::function<void(Form&)> modalLoop;

  void showForm(Form& form, bool modal) override;
  void runModal(Form& form) override;
  void formClosed(Form&) override {}
  void programEnded() override {}

  Size screenSize() const override { return Size{12288, 9216}; }
  Size frameSize(const Form& form) const override;

  void clearClipboard() override { clipboard.clear(); }
  void setClipboardText(const Text& text) override { clipboard = text; }

  void messageBox(const Text& text) override;

  Text clipboard;
};

}  // namespace kestrova::scenario
