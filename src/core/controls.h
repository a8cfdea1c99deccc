// The controls of a window: their design properties and their run-time
// behaviour, independent of any toolkit.
//
// A control's design values (place, size, caption, text, font, colours) are
// set once when its window is built, through the Design<> chain (design.h);
// those settings run no handler. At run time the window's handlers read and
// set the properties below. Setting a field's text, a list's selection, an
// option button to on or a scroll bar's value runs that control's own
// handler at once, nested in the setting step, as the user's action would;
// setting a control to the value it already has runs no handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace kestrova {

class Form;

// Twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Colours in the design's notation: &H00BBGGRR&, or a system colour
// (&H800000nn&, resolved by the desktop).
using Color = std::uint32_t;
namespace colors {
inline constexpr Color kButtonFace = 0x8000000F;
inline constexpr Color kWindow = 0x80000005;
inline constexpr Color kWindowText = 0x80000008;
inline constexpr Color kButtonText = 0x80000012;
inline constexpr Color kGreyText = 0x80000011;  // the text of a disabled control
inline constexpr Color kGrey = 0x00C0C0C0;
inline constexpr Color kDarkGrey = 0x00404040;
inline constexpr Color kMidGrey = 0x00808080;
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kRed = 0x000000FF;
}  // namespace colors

enum class Kind {
  Label,
  TextBox,
  CommandButton,
  OptionButton,
  CheckBox,
  Frame,
  ListBox,
  HScrollBar,
  Image,
  Line,
  TabStrip,     // a strip of tabs above frames the window's code switches
  TabbedDialog  // tab pages that hold their controls and switch themselves
};

enum class Align { Left, Right, Center };

using Handler = std::function<void()>;
using KeyHandler = std::function<void(int keyAscii)>;

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int index);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 unless one element of a control array
  std::string fullName() const;         // "Option1(3)", "Text1"

  // Where the control sits: on the window, in a frame, or on page `page` of
  // a tabbed dialog.
  Control* container() const { return container_; }
  int page() const { return page_; }

  const Rect& geometry() const { return rect_; }
  void setGeometry(const Rect& r) { change(rect_, r); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { change(visible_, v); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool v) { change(enabled_, v); }
  const Font& font() const { return font_; }
  void setFont(const Font& f) { change(font_, f); }
  void setFontBold(bool b) { change(font_.bold, b); }
  Color backColor() const { return backColor_; }
  void setBackColor(Color c) { change(backColor_, c); }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c) { change(foreColor_, c); }
  bool transparent() const { return transparent_; }
  Align alignment() const { return align_; }
  int tabIndex() const { return tabIndex_; }
  bool tabStop() const { return tabStop_; }

  // Captions of labels, buttons, option buttons, check boxes and frames.
  const Text& caption() const { return caption_; }
  void setCaption(const Text& c) { change(caption_, c); }

  // Moves on with every change of what the control shows (place, colours,
  // font, caption, visibility, text, caret, items, selection, value...), so
  // that a desktop copies into its widget only the controls that changed.
  std::uint64_t revision() const { return revision_; }

  // Shown and usable: visible and enabled with every container, and on the
  // current page of a tabbed dialog.
  bool shownAndUsable() const;
  bool effectivelyVisible() const;

  // The value a scenario check reads: a field's text, a caption, "1"/"0" for
  // an option or check box, the selected item of a list, a scroll bar's value.
  virtual Text valueText() const { return caption_; }

  // A user's click: gives the control the focus when it takes it (else the
  // tabbed dialog it stands on, if any), then runs the click handler (option
  // buttons and check boxes change their value first).
  virtual void userClick();

  // Handlers bound by the window.
  Handler Click;

 protected:
  void fire(const Handler& h);
  // What the control shows has changed.
  void changed() { ++revision_; }
  template <class T>
  void change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    changed();
  }

 private:
  template <class T>
  friend class Design;
  friend class Form;

  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  int page_ = 0;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  Font font_;
  Color backColor_ = colors::kButtonFace;
  Color foreColor_ = colors::kButtonText;
  bool transparent_ = false;
  Align align_ = Align::Left;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  Text caption_;
  std::uint64_t revision_ = 0;
};

class Label : public Control {
 public:
  Label(Form& f, std::string name, int index);
};

class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, int index);

  const Text& text() const { return text_; }
  // Sets the text; when it differs, the change handler runs at once.
  void setText(const Text& t);
  bool multiLine() const { return multiLine_; }
  bool verticalScrollBar() const { return vScroll_; }
  bool locked() const { return locked_; }
  void setLocked(bool v) { change(locked_, v); }
  bool border() const { return border_; }
  Text valueText() const override { return text_; }

  // The caret and the selection: `selStart` characters from the start,
  // `selLength` long. Setting the text leaves the caret at its end.
  std::size_t selStart() const;
  std::size_t selLength() const;
  // Whether the caret was placed since the text was last set (by the user,
  // or by a key that entered the field); else it stands at the end.
  bool caretPlaced() const { return selStart_ != Text::npos; }
  // The user places the caret or selects (no handler runs).
  void setSelection(std::size_t start, std::size_t length);

  // User actions. userKeyPress runs the key handler for a key that produces
  // a character, before the character reaches the field; userEdit is the
  // field's new text after the user's edit (the change handler runs when it
  // differs, and a locked field takes none); userType is both for one key,
  // the character replacing the selection at the caret unless the field is
  // locked (Backspace deletes the selection or the character before the
  // caret; Enter gives a line break only in a multi-line field). It returns
  // false for a control key that enters nothing, which a desktop field then
  // handles itself (copy, paste). `replaceAll` is a key typed over a
  // selection of the whole text.
  void userKeyPress(int keyAscii);
  void userEdit(const Text& t);
  bool userType(int keyAscii, bool replaceAll = false);

  KeyHandler KeyPress;
  Handler Change;

 private:
  template <class T>
  friend class Design;
  bool typeKey(int keyAscii, bool replaceAll, bool own);
  Text text_;
  bool multiLine_ = false;
  bool vScroll_ = false;
  bool locked_ = false;
  bool border_ = true;
  std::size_t selStart_ = Text::npos;  // npos: at the end of the text
  std::size_t selLength_ = 0;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, std::string name, int index);
  bool isDefault() const { return default_; }
  bool isCancel() const { return cancel_; }

 private:
  template <class T>
  friend class Design;
  bool default_ = false;
  bool cancel_ = false;
};

// Option buttons form groups by container: the options in one frame are one
// group, those placed directly on the window another. At most one of a group
// is on; none on is allowed.
class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, int index);
  bool value() const { return value_; }
  // Turning an option on turns the others of its group off and runs its
  // click handler; turning on one that is on, or turning one off, runs none.
  void setValue(bool on);
  Text valueText() const override { return value_ ? "1" : "0"; }
  void userClick() override;

 private:
  template <class T>
  friend class Design;
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, int index);
  int value() const { return value_; }  // 0 clear, 1 ticked
  // A change of value runs the click handler.
  void setValue(int v);
  Text valueText() const override { return wholeText(value_); }
  void userClick() override;

 private:
  template <class T>
  friend class Design;
  int value_ = 0;
};

class Frame : public Control {
 public:
  Frame(Form& f, std::string name, int index);
  bool border() const { return border_; }

 private:
  template <class T>
  friend class Design;
  bool border_ = true;
};

class ListBox : public Control {
 public:
  ListBox(Form& f, std::string name, int index);
  void addItem(const Text& item);
  void clear();  // empties the list; the selection becomes none, no handler
  int listCount() const { return static_cast<int>(items_.size()); }
  const Text& list(int i) const { return items_.at(static_cast<std::size_t>(i)); }
  const std::vector<Text>& items() const { return items_; }
  int listIndex() const { return listIndex_; }  // -1: none selected
  // Selects an item (-1 for none); a change runs the click handler. Fails for
  // an index outside the list.
  void setListIndex(int i);
  Text selectedText() const;  // the empty text when none is selected
  Text valueText() const override { return selectedText(); }
  void userSelect(int i);

 private:
  std::vector<Text> items_;
  int listIndex_ = -1;
};

class HScrollBar : public Control {
 public:
  HScrollBar(Form& f, std::string name, int index);
  int value() const { return value_; }
  // Fails outside min to max; a change runs the change handler.
  void setValue(int v);
  int min() const { return min_; }
  int max() const { return max_; }
  int smallChange() const { return small_; }
  int largeChange() const { return large_; }
  Text valueText() const override { return wholeText(value_); }
  void userScroll(int v);  // moved by the user, kept within min to max

  Handler Change;

 private:
  template <class T>
  friend class Design;
  int value_ = 0;
  int min_ = 0;
  int max_ = 32767;
  int small_ = 1;
  int large_ = 1;
};

// A picture: the name of one of the window's images, drawn at the control's
// place (stretched to its size when `stretch`).
class Image : public Control {
 public:
  Image(Form& f, std::string name, int index);
  const std::string& picture() const { return picture_; }
  bool stretch() const { return stretch_; }

 private:
  template <class T>
  friend class Design;
  std::string picture_;
  bool stretch_ = false;
};

// A straight line from (x1, y1) to (x2, y2), in twips, `width` pixels wide,
// as its design draws it.
class Line : public Control {
 public:
  Line(Form& f, std::string name, int index);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 1;
};

// A strip of tabs; choosing a tab runs the click handler, which shows the
// frames of that tab.
class TabStrip : public Control {
 public:
  TabStrip(Form& f, std::string name, int index);
  const std::vector<Text>& tabs() const { return tabs_; }
  int selectedItem() const { return selected_; }  // from 1
  void userSelect(int tab);

 private:
  template <class T>
  friend class Design;
  friend class Form;
  // Chooses a tab (the click handler runs when it is another); the focus
  // stays where it is.
  void choose(int tab);
  std::vector<Text> tabs_;
  int selected_ = 1;
};

// Tab pages that hold their own controls and switch them themselves.
class TabbedDialog : public Control {
 public:
  TabbedDialog(Form& f, std::string name, int index);
  const std::vector<Text>& tabs() const { return tabs_; }
  int tab() const { return tab_; }  // from 0
  void userSelect(int tab);

 private:
  template <class T>
  friend class Design;
  friend class Form;
  void choose(int tab);
  std::vector<Text> tabs_;
  int tab_ = 0;
};

}  // namespace kestrova
