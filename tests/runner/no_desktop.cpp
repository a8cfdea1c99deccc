// Catches a runner built without Qt taking --desktop for headless: it says there is no desktop and stops.
// The runner built without Qt has no desktop to drive.
#include "runner/driver.h"

namespace kestrova::scenario {

bool startDesktop(int&, char**) { return false; }
std::unique_ptr<Driver> desktopDriver() { return nullptr; }

}  // namespace kestrova::scenario
