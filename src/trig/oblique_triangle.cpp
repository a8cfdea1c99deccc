#include "trig/oblique_triangle.h"

namespace kestrova {

Form9::Form9(App& app) : Form(app, "Form9") {
  design()
      .caption("Oblique Triangle Solver")
      .clientSize(5160, 2895)
      .backColor(colors::kGrey)
      .icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Help2.Click = [this] { Help2_Click(); };
}

void Form9::Form_Load() { place(Placement::TopCentre); }

// Calculate: the first complete combination of three given fields picks the
// case; its steps write the other fields, then the check and the
// five-decimal format, in the order of the case's row, end the click. a, b, c are Side A, Side B, Side C
// (Text1 to Text3), A, B, C the angles facing them (Text4 to Text6), in
// degrees; every value is read from its field when the step needs it.
void Form9::Command1_Click() {
  R = kDegPerRad;
  D = kRadPerDeg;
  X = Y = sideRatio = Num();

  // The case order: the first row whose three fields are all given is the
  // case; no later row is tried. Its steps run, then its ending, and the
  // click ends.
  using enum CaseEnding;
  // clang-format off
  const Case cases[] = {
      // given                   steps           ending
      {{&Text1, &Text2, &Text3}, &Form9::case1,  CheckThenFormat},  // a, b, c
      {{&Text1, &Text2, &Text6}, &Form9::case2,  CheckThenFormat},  // a, b, C
      {{&Text1, &Text3, &Text5}, &Form9::case3,  CheckThenFormat},  // a, c, B
      {{&Text2, &Text3, &Text4}, &Form9::case4,  CheckThenFormat},  // b, c, A
      {{&Text1, &Text2, &Text4}, &Form9::case5,  CheckThenFormat},  // a, b, A
      {{&Text1, &Text2, &Text5}, &Form9::case6,  CheckThenFormat},  // a, b, B
      {{&Text2, &Text3, &Text5}, &Form9::case7,  CheckThenFormat},  // b, c, B
      {{&Text2, &Text3, &Text6}, &Form9::case8,  CheckThenFormat},  // b, c, C
      {{&Text1, &Text3, &Text4}, &Form9::case9,  FormatThenCheck},  // a, c, A
      {{&Text1, &Text3, &Text6}, &Form9::case10, FormatThenCheck},  // a, c, C
      {{&Text1, &Text4, &Text5}, &Form9::case11, CheckThenFormat},  // a, A, B
      {{&Text1, &Text5, &Text6}, &Form9::case12, CheckThenFormat},  // a, B, C
      {{&Text1, &Text4, &Text6}, &Form9::case13, CheckThenFormat},  // a, A, C
      {{&Text2, &Text4, &Text5}, &Form9::case14, CheckThenFormat},  // b, A, B
      {{&Text2, &Text5, &Text6}, &Form9::case15, CheckThenFormat},  // b, B, C
      {{&Text2, &Text4, &Text6}, &Form9::case16, CheckThenFormat},  // b, A, C
      {{&Text3, &Text4, &Text5}, &Form9::case17, CheckThenFormat},  // c, A, B
      {{&Text3, &Text5, &Text6}, &Form9::case18, CheckThenFormat},  // c, B, C
      {{&Text3, &Text4, &Text6}, &Form9::case19, CheckThenFormat},  // c, A, C
  };
  // clang-format on
  for (const Case& c : cases) {
    if (test([&] { return casePicked(c.given); })) {
      (this->*c.steps)();
      endCase(*this, c.ending, &Form9::checkTriangle, &Form9::formatFields);
      return;
    }
  }
  // Too little data, or the three angles alone: the check rejects it.
  checkTriangle();
}

// Case 1, three sides: the law of cosines for A, the law of sines for B,
// and C the rest of 180. The arcsine gives B acute; the squares of the
// sides tell whether B is acute, right or obtuse. Where they cannot be
// worked out, the acute arcsine stands.
void Form9::case1() {
  step([&] { X = roundTrip(((sq(Text2) + sq(Text3)) - sq(Text1)) / ((2 * lenient(Text2)) * lenient(Text3))); });
  step([&] { Text4.setText(numberText(atan(-X / sqrt(1 - X * X)) * R + 2 * atan(1) * R)); });
  step([&] { Y = roundTrip((strict(Text2) * sinOf(Text4)) / lenient(Text1)); });
  if (test([&] { return sq(Text1) + sq(Text3) > sq(Text2); })) {
    step([&] { Text5.setText(numberText(atan(Y / sqrt(1 - Y * Y)) * R)); });
  } else if (test([&] { return sq(Text1) + sq(Text3) == sq(Text2); })) {
    step([&] { Text5.setText(numberText(90)); });
  } else {
    step([&] { Text5.setText(numberText(180 - atan(Y / sqrt(1 - Y * Y)) * R)); });
  }
  step([&] { Text6.setText(numberText((180 - lenient(Text4)) - lenient(Text5))); });
}

// Case 2: a and b with the included angle C give c and A; B is the rest of
// 180.
void Form9::case2() {
  twoSidesAndIncludedAngle({.p = Text1, .q = Text2, .G = Text6, .r = Text3, .P = Text4});
  step([&] { Text5.setText(numberText(thirdAngle(Text4, Text6))); });
}

// Case 3: a and c with the included angle B give b and A; C is the rest of
// 180.
void Form9::case3() {
  twoSidesAndIncludedAngle({.p = Text1, .q = Text3, .G = Text5, .r = Text2, .P = Text4});
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
}

// Case 4: b and c with the included angle A give a and B; C is the rest of
// 180.
void Form9::case4() {
  twoSidesAndIncludedAngle({.p = Text2, .q = Text3, .G = Text4, .r = Text1, .P = Text5});
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
}

// Cases 2 to 4: sides p and q with the included angle G give the missing
// side r, then the angle P facing p. P is the arctangent of p sin G over
// q - p cos G, put in its quadrant by the sign of that divisor: a divisor of
// 0 makes P a right angle, a negative one an obtuse angle. Where the divisor
// cannot be worked out, the plain arctangent stands (and fails the same
// way).
void Form9::twoSidesAndIncludedAngle(const IncludedAngle& f) {
  step([&] {
    f.r.setText(numberText(sqrt((sq(f.p) + sq(f.q)) - roundTrip(((2 * lenient(f.p)) * lenient(f.q)) * cosOf(f.G)))));
  });
  if (test([&] { return includedDivisor(f) > 0; })) {
    step([&] { f.P.setText(numberText(atanOf(roundTrip(lenient(f.p) * sinOf(f.G)), includedDivisor(f)) * R)); });
  } else if (test([&] { return includedDivisor(f) == 0; })) {
    step([&] { f.P.setText(numberText(90)); });
  } else {
    step([&] { f.P.setText(numberText(atanOf(roundTrip(lenient(f.p) * sinOf(f.G)), includedDivisor(f)) * R + 180)); });
  }
}

// Case 5: a, b and A. Where the arcsine leaves no Angle B, the right-angle
// fallback takes the arccosine of a / b and adds A.
void Form9::case5() {
  step([&] { X = roundTrip(strict(Text2) * sinOf(Text4)) / lenient(Text1); });
  step([&] { Text5.setText(numberText(asinDeg(X))); });
  if (test([&] { return strict(Text5) == 0; })) {
    step([&] { X = lenient(Text1) / lenient(Text2); });
    step([&] { Text5.setText(numberText((atan(-X / sqrt(-X * X + 1)) * R) + ((2 * atan(1)) * R) + lenient(Text4))); });
  }
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
  step([&] { Text3.setText(numberText(sinesProduct(Text1, Text6, Text4))); });
}

// Case 6: a, b and B.
void Form9::case6() {
  step([&] { X = roundTrip(strict(Text1) * sinOf(Text5)) / lenient(Text2); });
  step([&] { Text4.setText(numberText(asinDeg(X))); });
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
  step([&] { Text3.setText(numberText(sinesProduct(Text1, Text6, Text4))); });
}

// Case 7: b, c and B. Where the arcsine leaves no Angle C, the reciprocal
// fallback takes the arcsine of b / (c sin B).
void Form9::case7() {
  step([&] { X = roundTrip(strict(Text3) * sinOf(Text5)) / lenient(Text2); });
  step([&] { Text6.setText(numberText(asinDeg(X))); });
  if (test([&] { return strict(Text6) == 0; })) {
    step([&] { X = roundTrip((strict(Text2) / sinOf(Text5)) / lenient(Text3)); });
    step([&] { Text6.setText(numberText(asinDeg(X))); });
    step([&] { Text4.setText(numberText(180 - roundTrip(lenient(Text6) + lenient(Text5)))); });
  }
  step([&] { Text4.setText(numberText(thirdAngle(Text6, Text5))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

// Case 8: b, c and C.
void Form9::case8() {
  step([&] { X = roundTrip(strict(Text2) * sinOf(Text6)) / lenient(Text3); });
  step([&] { Text5.setText(numberText(asinDeg(X))); });
  step([&] { Text4.setText(numberText(thirdAngle(Text6, Text5))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text3, Text6, Text4))); });
}

// Case 9: a, c and A.
void Form9::case9() {
  step([&] { sideRatio = lenient(Text1) / lenient(Text3); });
  oppositeAngleC();
  step([&] { Text5.setText(numberText(thirdAngle(Text4, Text6))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text1, Text4, Text5))); });
}

// Case 10: a, c and C.
void Form9::case10() {
  step([&] { sideRatio = lenient(Text1) / lenient(Text3); });
  oppositeAngleA();
  step([&] { Text5.setText(numberText(thirdAngle(Text4, Text6))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text1, Text4, Text5))); });
}

// Cases 11 to 19: one side and two angles.
void Form9::case11() {
  step([&] { Text2.setText(numberText(sinesProduct(Text1, Text5, Text4))); });
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
  step([&] { Text3.setText(numberText(sinesProduct(Text1, Text6, Text4))); });
}

void Form9::case12() {
  step([&] { Text4.setText(numberText(thirdAngle(Text5, Text6))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text1, Text4, Text5))); });
  step([&] { Text3.setText(numberText(sinesQuotient(Text1, Text4, Text6))); });
}

void Form9::case13() {
  step([&] { Text5.setText(numberText(thirdAngle(Text4, Text6))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text1, Text4, Text5))); });
  step([&] { Text3.setText(numberText(sinesQuotient(Text1, Text4, Text6))); });
}

void Form9::case14() {
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
  step([&] { Text3.setText(numberText(sinesQuotient(Text2, Text5, Text6))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

void Form9::case15() {
  step([&] { Text4.setText(numberText(thirdAngle(Text5, Text6))); });
  step([&] { Text3.setText(numberText(sinesQuotient(Text2, Text5, Text6))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

void Form9::case16() {
  step([&] { Text5.setText(numberText(thirdAngle(Text4, Text6))); });
  step([&] { Text3.setText(numberText(sinesQuotient(Text2, Text5, Text6))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

// Cases 17 to 19 find b from c, then a from b as just written.
void Form9::case17() {
  step([&] { Text6.setText(numberText(thirdAngle(Text4, Text5))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text3, Text6, Text5))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

void Form9::case18() {
  step([&] { Text4.setText(numberText(thirdAngle(Text5, Text6))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text3, Text6, Text5))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

void Form9::case19() {
  step([&] { Text5.setText(numberText(thirdAngle(Text4, Text6))); });
  step([&] { Text2.setText(numberText(sinesQuotient(Text3, Text6, Text5))); });
  step([&] { Text1.setText(numberText(sinesQuotient(Text2, Text5, Text4))); });
}

// Angle C of case 9, from the sine c sin A / a rounded to five decimals,
// by which of a and c is the longer and whether A is a right angle. Where
// A faces the shorter side the acute angle is written.
void Form9::oppositeAngleC() {
  if (test([&] { return roundTrip(sideRatio) < 1 && lenient(Text4) != 90; })) {
    step([&] { X = strict(format(roundTrip(strict(Text3) * sinOf(Text4)) / lenient(Text1), kFiveDecimals)); });
    step([&] { Text6.setText(numberText(asinDeg(X))); });
  } else if (test([&] { return roundTrip(sideRatio) > 1 && lenient(Text4) == 90; })) {
    step([&] { X = strict(format(roundTrip(strict(Text3) / sinOf(Text4)) / lenient(Text1), kFiveDecimals)); });
    step([&] { Text6.setText(numberText(asinDeg(X))); });
  } else if (test([&] { return roundTrip(sideRatio) > 1 && lenient(Text4) != 90; })) {
    step([&] { X = strict(format(roundTrip(sinOf(Text4) / strict(Text1)) * lenient(Text3), kFiveDecimals)); });
    step([&] { Text6.setText(numberText(asinDeg(X))); });
  }
}

// Angle A of case 10, from the sine a sin C / c rounded to five decimals.
// Where C faces the shorter side the acute angle is written.
void Form9::oppositeAngleA() {
  if (test([&] { return roundTrip(sideRatio) < 1 && lenient(Text6) != 90; })) {
    step([&] { X = strict(format(roundTrip(strict(Text1) * sinOf(Text6)) / lenient(Text3), kFiveDecimals)); });
    step([&] { Text4.setText(numberText(asinDeg(X))); });
  } else if (test([&] { return roundTrip(sideRatio) < 1 && lenient(Text6) == 90; })) {
    step([&] { X = strict(format(roundTrip(strict(Text1) * sinOf(Text6)) / lenient(Text3), kFiveDecimals)); });
    step([&] { Text4.setText(numberText(asinDeg(X))); });
  } else if (test([&] { return roundTrip(sideRatio) > 1 && lenient(Text6) != 90; })) {
    step([&] { X = strict(format(roundTrip(strict(Text1) * sinOf(Text6)) / lenient(Text3), kFiveDecimals)); });
    step([&] { Text4.setText(numberText(asinDeg(X))); });
  }
}

// Reset empties the six fields.
void Form9::Command2_Click() { emptyFields(Text1, Text2, Text3, Text4, Text5, Text6); }

void Form9::Help2_Click() { app().show<Form10>(ShowMode::Modal); }

void Form9::checkTriangle() { triangleDataCheck(app(), {Text1, Text2, Text3, Text4, Text5, Text6}, ""); }

void Form9::formatFields() {
  step([&] { formatFiveDecimals(Text1); });
  step([&] { formatFiveDecimals(Text2); });
  step([&] { formatFiveDecimals(Text3); });
  step([&] { formatFiveDecimals(Text4); });
  step([&] { formatFiveDecimals(Text5); });
  step([&] { formatFiveDecimals(Text6); });
}

Num Form9::sinOf(const TextBox& F) const { return sin(strict(F) * D); }

Num Form9::cosOf(const TextBox& F) const { return cos(strict(F) * D); }

Num Form9::sq(const TextBox& f) const { return roundTrip(strict(f) * strict(f)); }

Num Form9::includedDivisor(const IncludedAngle& f) const {
  return roundTrip(strict(f.q) - roundTrip(strict(f.p) * cosOf(f.G)));
}

Num Form9::asinDeg(Num x) const { return derivedArcsin(x) * R; }

Num Form9::thirdAngle(const TextBox& P, const TextBox& Q) const { return (180 - lenient(P)) - lenient(Q); }

Num Form9::sinesProduct(const TextBox& side, const TextBox& angle, const TextBox& divisor) const {
  return roundTrip(strict(side) * sinOf(angle)) / sinOf(divisor);
}

Num Form9::sinesQuotient(const TextBox& side, const TextBox& opposite, const TextBox& angle) const {
  return roundTrip(strict(side) / sinOf(opposite)) * sinOf(angle);
}

}  // namespace kestrova
