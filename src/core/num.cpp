/*
 * Computes on plain doubles and passes each result through the Num constructor, which throws
 * StepFailure on infinity or NaN, so later steps see only finite values.
 */
#include "core/num.h"

#include <cmath>

namespace kestrova {

void fail() { throw StepFailure(); }

Num::Num(double v) : v_(v) {
  if (!std::isfinite(v)) fail();
}

Num operator/(Num a, Num b) {
  if (b.v_ == 0) fail();
  return Num(a.v_ / b.v_);
}

Num sqrt(Num x) {
  if (x.value() < 0) fail();
  return Num(std::sqrt(x.value()));
}

Num atan(Num x) { return Num(std::atan(x.value())); }
Num sin(Num x) { return Num(std::sin(x.value())); }
Num cos(Num x) { return Num(std::cos(x.value())); }
Num tan(Num x) { return Num(std::tan(x.value())); }
Num abs(Num x) { return Num(std::fabs(x.value())); }
// A negative base with a fractional exponent gives NaN and fails in the constructor.
Num pow(Num x, Num y) { return Num(std::pow(x.value(), y.value())); }
Num floor(Num x) { return Num(std::floor(x.value())); }
Num trunc(Num x) { return Num(std::trunc(x.value())); }

}  // namespace kestrova
