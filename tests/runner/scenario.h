// Catches a scenario file misread (a word, an escape, a block) or run past its first failing line.
// One scenario file: the user's actions on the program's windows and the
// checks of what the windows, files, clipboard and printer then hold.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::scenario {

class Driver;

struct Line {
  int number = 0;
  std::vector<std::string> words;  // the command and its arguments, unquoted
  std::vector<bool> quoted;        // which arguments were quoted texts
  std::vector<std::string> block;  // the lines of a block, when the command takes one
};

// A text as a scenario writes it: quoted, with its escapes.
std::string shown(const std::string& text);

// Reads a scenario file; on a format error returns nullopt and says why.
std::optional<std::vector<Line>> parseScenario(const std::string& text, std::string& error);

// Runs the scenario in the current folder on the driver's fresh program.
// Returns the empty text when it passed, otherwise what failed
// ("line 12: ...").
std::string runScenario(const std::vector<Line>& lines, Driver& driver);

}  // namespace kestrova::scenario
