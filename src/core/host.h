// The desktop as the program's windows see it. The Qt program and the
// headless scenario runner each provide one; no window class knows which.
#pragma once

#include <optional>
#include <string>

#include "core/numbers.h"

namespace kestrova {

class Form;

struct Size {
  double width = 0, height = 0;  // twips
};

// The type the registry gives a string value (REG_SZ).
inline constexpr unsigned long kRegistryString = 1;

// A registry value as the registry keeps it: its type and its data bytes (a
// string value's data is its text followed by a zero).
struct RegistryValue {
  unsigned long type = kRegistryString;
  Text data;
};

class Host {
 public:
  virtual ~Host() = default;

  // Windows. showForm makes an open window visible (not minimised) and
  // brings it to the front, modal or modeless; runModal then returns once a
  // modal window has closed (or the program has ended), running the
  // program's other actions meanwhile; formClosed drops everything the host
  // keeps for a window; programEnded is told once. A minimised window is
  // shown minimised (Form::minimized) after refresh.
  virtual void showForm(Form& form, bool modal) = 0;
  virtual void runModal(Form& form) = 0;
  virtual void formClosed(Form& form) = 0;
  virtual void programEnded() = 0;
  // Brings what the desktop shows up to date with the windows' properties.
  virtual void refresh() {}

  // The screen and the window frames, in twips: what the border, title bar
  // and menu bar add to a window's client area.
  virtual Size screenSize() const = 0;
  virtual Size frameSize(const Form& form) const = 0;

  // Clipboard; a clipboard that cannot be used fails (StepFailure).
  virtual void clearClipboard() = 0;
  virtual void setClipboardText(const Text& text) = 0;

  // The default printer, one statement at a time; each fails (StepFailure)
  // when there is no printer or it reports an error.
  virtual void printerFontName(const std::string& name) = 0;
  virtual void printerFontSize(double points) = 0;
  virtual void printerPrint(const Text& text) = 0;  // prints the text and ends its line
  virtual void printerEndDoc() = 0;

  // A modal message box: the text, one "OK" button, no icon, the application
  // title as its title.
  virtual void messageBox(const Text& text) = 0;

  // Starts an outside program by bare name (a program search) or by full
  // file name, in a normal window, without waiting; fails (StepFailure) when
  // it cannot be found or started.
  virtual void startProgram(const std::string& name) = 0;

  // The read-only registry: a string value under a full key name such as
  // "HKEY_LOCAL_MACHINE\SOFTWARE\...", or nothing when there is none.
  virtual std::optional<Text> registryValue(const std::string& key, const std::string& valueName) = 0;
  // The same value with its type and data as the registry keeps them; a
  // registry that holds only string values answers registryValue's text as a
  // string value.
  virtual std::optional<RegistryValue> registryData(const std::string& key, const std::string& valueName) {
    std::optional<Text> text = registryValue(key, valueName);
    if (!text) return std::nullopt;
    return RegistryValue{kRegistryString, *text + '\0'};
  }
};

}  // namespace kestrova
