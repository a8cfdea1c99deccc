// Catches a print job, box, started program, registry value, lock or full disk other than the scenario set up.
// What stands in for the world outside the windows while a scenario runs:
// the outside programs that can start, the registry, the printer; and the
// record of the boxes shown, the programs started and the print jobs. The
// headless desktop and the scenario runner's Qt desktop share it.
#pragma once

#include <map>
#include <optional>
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

// The label texts of a box, top to bottom, joined by CR LF.
Text boxText(const Form& form);

class StandIns {
 public:
  // A disk made full or failing by the scenario is given back with the
  // program, and the locks it held are let go.
  ~StandIns();

  // Another program holds the lock of the data file NAME (the file it leads
  // to) until letGo; while any is held, the program waits only a moment for
  // a lock before it gives up. False when the file cannot be locked.
  bool holdLock(const std::string& name);
  void letGo(const std::string& name);

  // Empties the "since the last action" record.
  void beginAction();

  void printerFontName(const std::string& name);
  void printerFontSize(double points);
  void printerPrint(const Text& text);
  void printerEndDoc();
  void startProgram(const std::string& name);
  std::optional<Text> registryValue(const std::string& key, const std::string& valueName) const;

  // What the scenario sets up.
  std::set<std::string> programs;
  std::map<std::pair<std::string, std::string>, Text> registry;

  // What the windows did since the last action, and the last print job.
  std::vector<ShownBox> boxes;
  std::vector<std::string> started;
  bool printedSinceAction = false;
  PrintJob lastJob;
  bool haveJob = false;

 private:
  PrintJob job_;
  std::map<std::string, int> locks_;
  std::string font_ = "Arial";
  double size_ = 10;
};

// A desktop whose printer, outside programs and registry are the stand-ins.
template <class Desktop>
class WithStandIns : public Desktop, public StandIns {
 public:
  void printerFontName(const std::string& name) override { StandIns::printerFontName(name); }
  void printerFontSize(double points) override { StandIns::printerFontSize(points); }
  void printerPrint(const Text& text) override { StandIns::printerPrint(text); }
  void printerEndDoc() override { StandIns::printerEndDoc(); }
  void startProgram(const std::string& name) override { StandIns::startProgram(name); }
  std::optional<Text> registryValue(const std::string& key, const std::string& valueName) override {
    return StandIns::registryValue(key, valueName);
  }
};

}  // namespace kestrova::scenario
