// A window of the program: its design (caption, size, border, colours, menu,
// controls) and its handlers. Every window is one class derived from Form;
// it declares its controls as members built from its design table, binds its
// handlers in its constructor and does its load step in Form_Load.
//
//   class Form13 : public Form {
//    public:
//     explicit Form13(App& app);
//     void Form_Load() override;
//     TextBox& Text1 = textBox("Text1").at(0, 0, 8535, 6375).multiLine().locked();
//     ...
//   };
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/design.h"

namespace kestrova {

class App;

enum class Border { FixedSingle, FixedDialog };
enum class Placement { TopCentre, QuarterHeight, ScreenCentre };

// Character codes of the keys the windows react to.
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kDelete = 127;
// Keys that produce no character, numbered past the character codes.
inline constexpr int kLeft = 0x101;
inline constexpr int kRight = 0x102;
inline constexpr int kUp = 0x103;
inline constexpr int kDown = 0x104;
inline constexpr int kHome = 0x105;
inline constexpr int kEnd = 0x106;
inline constexpr int kPageUp = 0x107;
inline constexpr int kPageDown = 0x108;
// Whether a key enters a character of the program's set.
inline constexpr bool isCharacter(int key) { return key >= kSpace && key <= 255; }
}  // namespace keys

// One key press: a character code or one of the keys above, with the keys
// held down with it. Ctrl with a letter is its control character (Ctrl+C is
// 3), so `ctrl` only goes with keys that make no character; alt with a
// character is that access key.
struct Keystroke {
  int key = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct MenuItem {
  std::string name;
  Text caption;
  MenuItem* parent = nullptr;  // nullptr: on the menu bar
  bool enabled = true;
  bool visible = true;
  Handler Click;
};

class Form {
 public:
  Form(App& app, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The load step, run once each time the window is created.
  virtual void Form_Load() {}

  App& app() const { return app_; }
  const std::string& name() const { return name_; }

  const Text& caption() const { return caption_; }
  void setCaption(const Text& c) { caption_ = c; }
  // Client area, twips.
  double width() const { return width_; }
  double height() const { return height_; }
  // The window's outer position, twips, as the placements set it.
  double left() const { return left_; }
  double top() const { return top_; }
  void move(double left, double top) {
    left_ = left;
    top_ = top;
  }
  // The user drags the window by its title bar so that its outer top-left
  // corner is at left, top; no handler runs.
  void userMove(double left, double top);
  // Minimised to the task bar, by the user from the title bar or by the
  // desktop; shown again by the desktop, or when it is shown once more. No
  // handler runs.
  bool minimized() const { return minimized_; }
  void userMinimize();
  void userRestore();
  // Outer size: the client area with border, title bar and menu bar.
  double outerWidth() const;
  double outerHeight() const;

  Border border() const { return border_; }
  bool minButton() const { return minButton_; }
  bool showInTaskbar() const { return taskbar_; }
  Color backColor() const { return backColor_; }
  void setBackColor(Color c) { backColor_ = c; }
  const std::string& icon() const { return icon_; }
  const std::string& pointer() const { return pointer_; }
  // The window's background picture, drawn at its natural size at the
  // top-left corner of the client area, behind every control.
  const std::string& picture() const { return picture_; }

  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
  // Whether a menu item holds items of its own (a menu, not a command).
  bool hasItems(const MenuItem& item) const;
  Control* findControl(std::string_view name, int index = -1) const;
  MenuItem* findMenu(std::string_view name) const;
  CommandButton* defaultButton() const;
  CommandButton* cancelButton() const;

  // A box that offers only "OK" (the error box, the triangle boxes): the
  // scenario runner records it when shown and presses this button at once.
  CommandButton* okBoxButton() const { return okBox_; }

  // Applies a placement from the screen size and the outer size.
  void place(Placement p);

  // Closes (unloads) the window: it is removed and its texts discarded; the
  // next show creates it afresh from its design and runs its load step.
  void close();
  bool isOpen() const { return open_; }

  // Keyboard focus. Fields, buttons, option buttons, check boxes, lists,
  // scroll bars, tab strips and tabbed dialogs take it while they are shown
  // and usable: from Tab while their tab stop is on, from a click always. The window keeps which of them has
  // it; focused() is that control while it can still take the focus, else
  // nullptr (after a user action the focus moves on from a control that was
  // hidden or disabled, as Tab would).
  static bool focusKind(Kind k);
  bool canFocus(const Control& c) const;
  Control* focused() const;
  // The tab stops in tab order: by tab index, ties in creation order,
  // whether or not each can take the focus just now.
  std::vector<Control*> tabOrder() const;
  // The window is being shown: the first time, its first control in tab
  // order that can take the focus takes it; later it keeps its focus.
  void takeOpeningFocus();

  // User actions on the window itself.
  void userMenu(MenuItem& item);
  // The menu of the menu bar whose items the keyboard chooses from (opened
  // by its access key, or shown on the desktop), or nullptr. Any user action
  // but a key to it closes it.
  MenuItem* openMenu() const { return openMenu_; }
  // The desktop shows a menu's items (nullptr: none); no handler runs.
  void userOpenMenu(MenuItem* item);
  void userClose();
  // The user gives `c` the focus (a mouse press on it); no handler runs, and
  // a control that takes no focus leaves the focus where it is.
  void userFocus(Control& c);
  // One key press, delivered to the control that has the focus: Tab moves
  // the focus to the next control in tab order (shift+Tab to the previous),
  // wrapping, and runs no handler; Enter or space presses a focused button;
  // a field takes the key (key handler, then the character at the caret,
  // then the change handler); space clicks a focused option button or check
  // box; Enter and Esc then press the window's default and cancel buttons
  // where it has them.
  //   The keys that make no character: in a field the arrows, Home and End
  // move the caret (up and down from line to line of a multi-line field); in
  // a list up and down choose the item above or below, Home and End the
  // first and last, and a character the next item that starts with it; on a
  // scroll bar left and up take off a small change, right and down add one,
  // Home and End go to its ends; on a tab strip left and right choose the
  // tab beside the chosen one, as a click on it does; on a button, option
  // button or check box right and down move the focus on as Tab does, left
  // and up back.
  //   Anywhere in a window with tabs, ctrl+Tab and ctrl+PgDn choose the next
  // tab, ctrl+shift+Tab and ctrl+PgUp the previous one, wrapping, as a click
  // on it does (its handler runs, the focus stays where it is). Alt with a
  // character is its access key: a button, option button or check box
  // whose caption has it is clicked, a label or frame whose caption has it
  // gives the focus to the next control after it; else a menu of the menu
  // bar that has it runs, or opens when it has items. In an open menu a
  // character chooses the item that has it as its access key, and Esc
  // closes the menu.
  //   Returns false for a key that the focused control also handles by
  // itself (a control key in a field, a key that moves its caret).
  bool userKey(const Keystroke& k);
  bool userKey(int keyAscii, bool shift = false) { return userKey(Keystroke{keyAscii, shift}); }
  // The same key press on `c`, which gets the focus first as a click gives it.
  bool userKey(Control& c, const Keystroke& k);
  bool userKey(Control& c, int keyAscii, bool shift = false) { return userKey(c, Keystroke{keyAscii, shift}); }

  // The access key of a caption: the character after its "&" ("&&" is an
  // "&" shown), upper case; 0 for none.
  static int accessKey(const Text& caption);

 protected:
  // Design of the window itself.
  class WindowDesign {
   public:
    explicit WindowDesign(Form& f) : f_(f) {}
    WindowDesign& caption(const Text& c) {
      f_.caption_ = c;
      return *this;
    }
    WindowDesign& clientSize(double w, double h) {
      f_.width_ = w;
      f_.height_ = h;
      return *this;
    }
    WindowDesign& border(Border b) {
      f_.border_ = b;
      return *this;
    }
    WindowDesign& minButton(bool b) {
      f_.minButton_ = b;
      return *this;
    }
    WindowDesign& showInTaskbar(bool b) {
      f_.taskbar_ = b;
      return *this;
    }
    WindowDesign& backColor(Color c) {
      f_.backColor_ = c;
      return *this;
    }
    WindowDesign& icon(std::string picture) {
      f_.icon_ = std::move(picture);
      return *this;
    }
    WindowDesign& pointer(std::string picture) {
      f_.pointer_ = std::move(picture);
      return *this;
    }
    WindowDesign& picture(std::string name) {
      f_.picture_ = std::move(name);
      return *this;
    }
    WindowDesign& okBox(CommandButton& ok) {
      f_.okBox_ = &ok;
      return *this;
    }

   private:
    Form& f_;
  };
  WindowDesign design() { return WindowDesign(*this); }

  Design<Label> label(std::string name, int index = -1) { return add<Label>(std::move(name), index); }
  Design<TextBox> textBox(std::string name, int index = -1) { return add<TextBox>(std::move(name), index); }
  Design<CommandButton> button(std::string name, int index = -1) { return add<CommandButton>(std::move(name), index); }
  Design<OptionButton> option(std::string name, int index = -1) { return add<OptionButton>(std::move(name), index); }
  Design<CheckBox> checkBox(std::string name, int index = -1) { return add<CheckBox>(std::move(name), index); }
  Design<Frame> frame(std::string name, int index = -1) { return add<Frame>(std::move(name), index); }
  Design<ListBox> listBox(std::string name, int index = -1) { return add<ListBox>(std::move(name), index); }
  Design<HScrollBar> hScrollBar(std::string name, int index = -1) { return add<HScrollBar>(std::move(name), index); }
  Design<Image> image(std::string name, int index = -1) { return add<Image>(std::move(name), index); }
  Design<Line> line(std::string name, int index = -1) { return add<Line>(std::move(name), index); }
  Design<TabStrip> tabStrip(std::string name, int index = -1) { return add<TabStrip>(std::move(name), index); }
  Design<TabbedDialog> tabbedDialog(std::string name, int index = -1) {
    return add<TabbedDialog>(std::move(name), index);
  }

  // A menu item; `parent` nullptr puts it on the menu bar.
  MenuItem& menu(std::string name, const Text& caption, MenuItem* parent = nullptr);

 private:
  friend class App;
  friend class Control;
  friend class TextBox;
  friend class ListBox;
  friend class OptionButton;
  friend class CheckBox;
  friend class HScrollBar;
  friend class TabStrip;
  friend class TabbedDialog;

  // Gives `c` the focus when it can take it; no user action of its own.
  void focusOn(Control& c);
  // A click on `c` gives it the focus, or when it takes none the nearest of
  // its containers that does (the tabbed dialog it stands on).
  void focusOnClick(Control& c);
  // Moves the focus to the next (or previous) control that can take it,
  // from the focused control's place in tab order.
  void focusNext(bool backward);
  // A focused control that can no longer take the focus hands it on.
  void settleFocus();
  bool keyTo(Control* target, const Keystroke& k);
  // Ctrl with a key that makes no character: the tab keys turn the tab.
  bool ctrlKey(int key, bool shift);
  // A character, Enter or Esc on a control: true when the control acted on
  // it (a button pressed, a list item chosen) and nothing more happens;
  // `typed` tells whether a field took it.
  bool controlKey(Control& target, int keyAscii, bool& typed);
  // The keys that make no character, on the control that has the focus.
  bool navigate(Control& c, int key);
  void moveCaret(TextBox& field, int key);
  // ctrl+Tab and the rest: the next (or previous) tab of the window's tabs.
  void turnTab(bool forward);
  // Alt with a character; a character in the open menu.
  void pressAccessKey(int key);
  void pressMenuKey(const Keystroke& k);
  void chooseByFirstLetter(ListBox& list, int key);

  template <class T>
  Design<T> add(std::string name, int index) {
    auto c = std::make_unique<T>(*this, std::move(name), index);
    T& ref = *c;
    ref.tabIndex_ = static_cast<int>(controls_.size());
    controls_.push_back(std::move(c));
    return Design<T>(ref);
  }

  App& app_;
  std::string name_;
  Text caption_;
  double width_ = 4800, height_ = 3600;
  double left_ = 0, top_ = 0;
  Border border_ = Border::FixedSingle;
  bool minButton_ = true;
  bool taskbar_ = true;
  Color backColor_ = colors::kButtonFace;
  std::string icon_;
  std::string pointer_;
  std::string picture_;
  CommandButton* okBox_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  bool open_ = false;
  bool shown_ = false;
  bool minimized_ = false;
  Control* focus_ = nullptr;
  MenuItem* openMenu_ = nullptr;
  unsigned long sequence_ = 0;  // order of opening, for modal blocking
};

// A control array: the elements `Option1(0)`, `Option1(1)`... of one name.
template <class T>
class ControlArray {
 public:
  T& operator()(int index) const {
    for (T* c : items_) {
      if (c->index() == index) return *c;
    }
    fail();
  }
  void add(T& c) { items_.push_back(&c); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace kestrova
