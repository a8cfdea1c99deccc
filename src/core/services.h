// The desktop services the windows share: clipboard copy, the default
// printer, the plain message box and outside programs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/app.h"

namespace kestrova {

// Clipboard copy: empties the clipboard, then puts the whole text on it as
// plain text. A clipboard that cannot be used fails.
void clipboardCopy(App& app, const Text& text);

// The default printer, a statement at a time; each statement fails when there
// is no printer or it reports an error.
class Printer {
 public:
  explicit Printer(App& app) : host_(app.host()) {}
  void fontName(const std::string& name) { host_.printerFontName(name); }
  void fontSize(double points) { host_.printerFontSize(points); }
  void print(const Text& text) { host_.printerPrint(text); }  // the text, then a line end
  void endDoc() { host_.printerEndDoc(); }

 private:
  Host& host_;
};

// Plain-text print: the whole text in "Arial" 10 on the default printer, no
// title, header or page number; every failing step is skipped, so printing
// with no printer does nothing visible.
void plainTextPrint(App& app, const Text& text);

// Plain message box: the message, one "OK" button, no icon, the application
// title as its title.
void plainMessageBox(App& app, const Text& message);

// The messages that a data file could not be written, could not be read, or
// is kept locked by another program, each naming the file.
Text cannotWriteText(const std::string& file);
Text cannotReadText(const std::string& file);
Text inUseText(const std::string& file);

// Runs `write`, which writes data files (and reads what it must read to
// write them). When one cannot be written (a full disk, a read-only file or
// folder, a name that is not a regular file), is there but cannot be read,
// or another program keeps it locked, the plain message box names it and the
// result is false; the files are as the failing write left them (an append
// cut back to what it had, a file replaced whole as it was).
bool writeData(App& app, const std::function<void()>& write);

// The outside programs the windows start are Windows programs; this desktop's
// own programs stand in for them, and every choice of a stand-in is made here.
//
// Where an outside program named by the windows is found on this desktop: a
// full file name as it stands (when executable), a bare name on the program
// search path only (never the current folder, which holds the user's data).
// The two Windows programs the main menu names have no Linux namesake, so
// for them the desktop's own text editor or calculator is taken.
std::optional<std::string> locateProgram(const std::string& name);

// The desktop's own system information program (hardinfo, kinfocenter,
// gnome-system-monitor and the like) on the program search path, where the
// About box looks for the Windows one; nothing when none is installed.
std::optional<std::string> systemInformationProgram();

}  // namespace kestrova
