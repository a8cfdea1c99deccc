// Checked double arithmetic.
//
// Every calculation of the program is plain IEEE double arithmetic, but a
// step must never go on with an infinite or undefined value: a division by
// zero, an overflow, the square root of a negative number and the like make
// the step fail (StepFailure), exactly where the old program raised its
// run-time error. Num wraps a double and checks every operation; it converts
// from double implicitly and back only through value(), so an expression
// written with Num operands is checked at each operator, in the order written.
#pragma once

#include <compare>
#include <exception>

namespace kestrova {

// A step that cannot be carried out. Handlers in skip-on-failure mode catch it
// per step; in any other handler it ends the user action.
struct StepFailure : std::exception {
  const char* what() const noexcept override { return "step failed"; }
};

[[noreturn]] void fail();

class Num {
 public:
  constexpr Num() noexcept = default;
  Num(double v);  // NOLINT: implicit on purpose, fails on a non-finite value

  double value() const noexcept { return v_; }

  friend Num operator+(Num a, Num b) { return Num(a.v_ + b.v_); }
  friend Num operator-(Num a, Num b) { return Num(a.v_ - b.v_); }
  friend Num operator*(Num a, Num b) { return Num(a.v_ * b.v_); }
  friend Num operator/(Num a, Num b);
  friend Num operator-(Num a) { return Num(-a.v_); }
  Num& operator+=(Num b) { return *this = *this + b; }
  Num& operator-=(Num b) { return *this = *this - b; }
  Num& operator*=(Num b) { return *this = *this * b; }
  Num& operator/=(Num b) { return *this = *this / b; }

  friend bool operator==(Num a, Num b) { return a.v_ == b.v_; }
  friend std::partial_ordering operator<=>(Num a, Num b) { return a.v_ <=> b.v_; }

 private:
  double v_ = 0;
};

// The math functions the calculators use, checked like the operators.
Num sqrt(Num x);  // fails for x < 0
Num atan(Num x);
Num sin(Num x);
Num cos(Num x);
Num tan(Num x);
Num abs(Num x);
Num pow(Num x, Num y);  // fails when the result is not a finite number
Num floor(Num x);       // the largest whole number not above x
Num trunc(Num x);       // the whole part, towards zero

}  // namespace kestrova
