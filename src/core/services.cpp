/*
 * Passes clipboard, print and message requests on to the host of the App, turns file failures into
 * message boxes, and finds outside programs by walking PATH. The program lookups end in
 * searchPath, which gives back a full path only after an executable check. No result is cached, so
 * each lookup reads PATH afresh.
 */
#include "core/services.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/files.h"

namespace kestrova {
namespace {

bool isExecutableFile(const std::string& path) { return fileExists(path) && ::access(path.c_str(), X_OK) == 0; }

std::optional<std::string> searchPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // A name with a slash would be joined below every entry: "bin/x" under "/usr" would give
  // "/usr/bin/x".
  if (!path || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::string_view rest(path);
  while (true) {
    std::size_t colon = rest.find(':');
    // Without a colon the count is npos, which takes the whole rest, so the last entry is still
    // tested before the loop ends. "/usr/bin::bin:/opt" tests only "/usr/bin" and "/opt".
    std::string_view dir = rest.substr(0, colon);
    // Empty and relative entries would search the current folder.
    if (!dir.empty() && dir.front() == '/') {
      std::string candidate = std::string(dir) + "/" + name;
      if (isExecutableFile(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

// The desktop programs that stand in for the Windows ones, in order of
// preference.
const std::vector<std::string> kEditors = {"gnome-text-editor", "gedit",   "kate", "kwrite", "mousepad", "xed", "pluma",
                                           "featherpad",        "leafpad", "xedit"};
const std::vector<std::string> kCalculators = {"gnome-calculator", "kcalc",         "galculator",
                                               "mate-calc",        "qalculate-gtk", "xcalc"};
const std::vector<std::string> kSystemInformation = {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor",
                                                     "mate-system-monitor"};

// The order of the list outranks the order of PATH: "gedit" in the last folder wins over "kate" in
// the first.
std::optional<std::string> firstOnPath(const std::vector<std::string>& programs) {
  for (const std::string& p : programs) {
    if (auto found = searchPath(p)) return found;
  }
  return std::nullopt;
}

}  // namespace

void clipboardCopy(App& app, const Text& text) {
  app.host().clearClipboard();
  app.host().setClipboardText(text);
}

void plainTextPrint(App& app, const Text& text) {
  Printer printer(app);
  // Each statement has its own step, so a font that fails does not keep the text from printing;
  // one step around all four would drop the rest.
  step([&] { printer.fontName("Arial"); });
  step([&] { printer.fontSize(10); });
  step([&] { printer.print(text); });
  step([&] { printer.endDoc(); });
}

void plainMessageBox(App& app, const Text& message) { app.host().messageBox(message); }

Text cannotWriteText(const std::string& file) { return "Cannot write the file " + file; }

Text cannotReadText(const std::string& file) { return "Cannot read the file " + file; }

Text inUseText(const std::string& file) { return "The file " + file + " is in use by another program"; }

// False means the user has already seen the message. Exceptions of other types pass through to the
// caller.
bool writeData(App& app, const std::function<void()>& write) {
  try {
    write();
  } catch (const FileInUse& failure) {
    plainMessageBox(app, inUseText(failure.file));
    return false;
  } catch (const WriteFailure& failure) {
    plainMessageBox(app, cannotWriteText(failure.file));
    return false;
  } catch (const ReadFailure& failure) {
    plainMessageBox(app, cannotReadText(failure.file));
    return false;
  }
  return true;
}

std::optional<std::string> locateProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) {
    if (isExecutableFile(name)) return name;
    return std::nullopt;
  }
  if (auto found = searchPath(name)) return found;
  if (name == "NP-Plus.exe") return firstOnPath(kEditors);
  if (name == "calc.exe") return firstOnPath(kCalculators);
  return std::nullopt;
}

std::optional<std::string> systemInformationProgram() { return firstOnPath(kSystemInformation); }

}  // namespace kestrova
