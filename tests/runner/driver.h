// Catches a desktop that shows other than the window model: each reading the checks hold against the model.
// What the scenario runner drives: the window model alone (headless), or the
// program's real Qt windows, read back and held against the model (desktop).
// The runner reads the lines, does the set-up, checks the files, boxes,
// printer and outside programs and decides whether an action is possible;
// the driver carries out the user's actions and tells what the desktop shows.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "runner/stand_ins.h"

namespace kestrova::scenario {

// The colour as the design writes it, "&H00C0C0C0&".
std::string colorText(Color c);

// Whether the window is still open. An action may close it, and the form
// with it: it is looked for among the open ones, never asked itself.
inline bool stillOpen(const App& app, const Form* form) {
  const std::vector<Form*> open = app.forms();
  return app.running() && std::find(open.begin(), open.end(), form) != open.end();
}

// The control that has the focus in the window model, as the checks name it.
inline std::string modelFocus(const Form& form) {
  const Control* has = form.focused();
  return has ? form.name() + "." + has->fullName() : "no control focused";
}

// What a check reads of a control or menu item.
enum class Reading { Value, Caption, Enabled, Visible, Bold, BackColor, Count, Item };

class Driver {
 public:
  virtual ~Driver() = default;

  virtual App& app() = 0;
  virtual StandIns& stand() = 0;

  // Runs the scenario's next actions until the modal window (not a box) has
  // closed; set by the runner.
  std::function<void(Form&)> modalLoop;

  // The program's start: the main window open and nothing else, an empty
  // clipboard.
  virtual void start() = 0;
  // Whether the end of a scenario inside a modal wait may unwind the
  // program's handlers at once; otherwise the wait just returns and the
  // handlers below it end as they would.
  virtual bool stopsByThrowing() { return true; }
  // After each action: the desktop catches up with it.
  virtual void settle() {}
  // Something the desktop showed that differs from the model while the last
  // action ran (a box's caption or text, say); taken once.
  virtual std::string takeDisagreement() { return {}; }
  // Why a user could not reach a control that the model says is shown and
  // enabled; empty when nothing stands in the way.
  virtual std::string unreachable(const Control&) { return {}; }

  // The user's actions, on an open, unblocked window and a shown, enabled
  // control.
  virtual void menu(Form& form, MenuItem& item) = 0;
  // `type`: the field's whole text selected, then one key per character.
  virtual void selectAll(TextBox& field) = 0;
  virtual void typeKey(TextBox& field, unsigned char c, bool first) = 0;
  virtual void deleteAll(TextBox& field) = 0;
  // `key`: one key press on c, which gets the focus first as a click gives
  // it; `press`: one key press to whichever control of the window has the
  // focus, or to its open menu, or (an access key) to the window itself.
  virtual void key(Control& c, const Keystroke& k) = 0;
  virtual void press(Form& form, const Keystroke& k) = 0;
  // The user drags the window by its title bar: its outer top-left corner to
  // left, top twips.
  virtual void move(Form& form, double left, double top) = 0;
  // The user minimises the window from its title bar.
  virtual void minimize(Form& form) = 0;
  virtual void click(Control& c) = 0;
  virtual void select(ListBox& list, int index) = 0;
  virtual void scroll(HScrollBar& bar, int value) = 0;
  virtual void tab(Control& tabs, int tab) = 0;  // from 1
  virtual void close(Form& form) = 0;

  virtual Text clipboard() = 0;

  // What the desktop shows, in the model's terms; nothing where there is no
  // desktop but the model.
  virtual std::optional<Text> shown(const Control&, Reading, int = 0) { return std::nullopt; }
  virtual std::optional<Text> shownMenu(const Form&, const MenuItem&, Reading) { return std::nullopt; }
  virtual std::optional<Text> shownCaption(const Form&) { return std::nullopt; }
  // The window's control that has the desktop's focus, as "W.C", or "no
  // control focused".
  virtual std::optional<std::string> shownFocus(const Form&) { return std::nullopt; }
  // The outer top-left corner of the window's real frame, twips.
  virtual std::optional<Size> shownPosition(const Form&) { return std::nullopt; }
  // Where the real frame reaches off the screen; empty when it lies on it.
  virtual std::string offScreen(const Form&) { return {}; }
  virtual std::optional<Text> shownTaskbar(const Form&) { return std::nullopt; }
  // "1" while the desktop keeps the window minimised, "0" while it shows it.
  virtual std::optional<Text> shownMinimized(const Form&) { return std::nullopt; }
  // Whether a window of that name is shown, and shown modal.
  virtual std::optional<bool> shownOpen(const std::string&) { return std::nullopt; }
  virtual std::optional<bool> shownModal(const std::string&) { return std::nullopt; }
};

std::unique_ptr<Driver> headlessDriver();
// Sets up the Qt desktop once, as the program sets it up; false when the
// runner was built without Qt.
bool startDesktop(int& argc, char** argv);
// The program's real windows on the Qt desktop (after startDesktop).
std::unique_ptr<Driver> desktopDriver();

}  // namespace kestrova::scenario
