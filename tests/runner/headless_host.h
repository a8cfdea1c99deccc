// A desktop with no screen: what the scenario runner drives the windows on.
// It records the boxes shown, the clipboard, the print jobs and the programs
// started, and hands modal waits back to the runner.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/host.h"

namespace kestrova::scenario {

struct ShownBox {
  Text caption;
  Text text;
};

struct PrintJob {
  std::string font;
  double size = 0;
  Text stream;
};

class HeadlessHost : public Host {
 public:
  // A disk made full by the scenario is given back with the program.
  ~HeadlessHost() override { limitDisk(std::nullopt); }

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

  void printerFontName(const std::string& name) override;
  void printerFontSize(double points) override;
  void printerPrint(const Text& text) override;
  void printerEndDoc() override;

  void messageBox(const Text& text) override;
  void startProgram(const std::string& name) override;
  std::optional<Text> registryValue(const std::string& key, const std::string& valueName) override;

  // What the scenario sets up.
  std::set<std::string> programs;
  std::map<std::pair<std::string, std::string>, Text> registry;

  // What the windows did. The "since the last action" lists are emptied by
  // the runner before each action.
  Text clipboard;
  std::vector<ShownBox> boxes;
  std::vector<std::string> started;
  bool printedSinceAction = false;
  PrintJob lastJob;
  bool haveJob = false;

 private:
  PrintJob job_;
  std::string font_ = "Arial";
  double size_ = 10;
};

}  // namespace kestrova::scenario
