// The program's start on the desktop, shared by main() and the start-up
// benchmark.
#pragma once

#include <functional>

namespace kestrova {
class App;
namespace qt {
class QtHost;

// Sets up the desktop, shows the main window and runs until the program
// ends; `started` runs once the main window has been shown.
int runProgram(int argc, char** argv, const std::function<void(QtHost&, App&)>& started = {});

}  // namespace qt
}  // namespace kestrova
