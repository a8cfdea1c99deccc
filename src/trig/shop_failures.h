// How Calculate of the bolt circle, polygon and sine plate calculators ends
// on a value it cannot work out: a field text the strict reading rejects, or
// a result beyond the range of a double.
#pragma once

#include "common/error_box.h"
#include "core/app.h"

namespace kestrova {

// Runs one part of a Calculate. When a value of it cannot be worked out, the
// error box is shown and Calculate ends there; what it wrote before stays.
template <class F>
void orErrorBox(App& app, F&& part) {
  bool failed = false;
  try {
    part();
  } catch (const StepFailure&) {
    failed = true;
  }
  if (failed) {
    showErrorBox(app);
    fail();
  }
}

}  // namespace kestrova
