#include "trig/right_triangle.h"

namespace kestrova {

Form5::Form5(App& app) : Form(app, "Form5") {
  design().caption("Right Triangle Solver").clientSize(5295, 3030).icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Help.Click = [this] { Help_Click(); };
  Text1.KeyPress = [this](int key) { Text1_KeyPress(key); };
  Text2.KeyPress = [this](int key) { Text2_KeyPress(key); };
  Text3.KeyPress = [this](int key) { Text3_KeyPress(key); };
  Text6.KeyPress = [this](int key) { Text6_KeyPress(key); };
}

void Form5::Form_Load() { place(Placement::TopCentre); }

// Calculate. a, b, c are Side A, Side B, Side C (Text1 to Text3), the angles
// Angle A and Angle B (Text4, Text5) in degrees; every value is read from its
// field when the step needs it.
void Form5::Command1_Click() {
  r = Num(kPi15) / 180;
  k = Num(180) / kPi15;
  X = Num();

  // Angle C is the right angle: anything but 90 goes back to "90".
  if (test([&] { return strict(Text6) != 90; })) step([&] { Text6.setText("90"); });

  // The case order: the first row whose fields are given, and empty where it
  // names one, is the case. Its steps run, then its ending, and the click
  // ends.
  using enum CaseEnding;
  // clang-format off
  const Case cases[] = {
      // given                   empty    steps           ending
      {{&Text1, &Text2, &Text3}, nullptr, &Form5::case1,  CheckThenFormat},
      {{&Text1, &Text2},         &Text3,  &Form5::case2,  CheckThenFormat},
      {{&Text1, &Text3},         &Text2,  &Form5::case3,  CheckThenFormat},
      {{&Text2, &Text3},         &Text1,  &Form5::case4,  CheckThenFormat},
      {{&Text1, &Text4},         nullptr, &Form5::case5,  CheckThenFormat},
      {{&Text1, &Text5},         nullptr, &Form5::case6,  CheckThenFormat},
      {{&Text2, &Text4},         nullptr, &Form5::case7,  CheckThenFormat},
      {{&Text2, &Text5},         nullptr, &Form5::case8,  CheckThenFormat},
      {{&Text3, &Text4},         nullptr, &Form5::case9,  CheckThenFormat},
      {{&Text3, &Text5},         nullptr, &Form5::case10, FormatThenCheck},
  };
  // clang-format on
  for (const Case& c : cases) {
    if (test([&] { return casePicked(c.given, c.empty); })) {
      (this->*c.steps)();
      endCase(*this, c.ending, &Form5::checkTriangle, &Form5::formatFields);
      return;
    }
  }
  // Too little data: the check rejects what is there.
  checkTriangle();
}

// Case 1: three sides. Side C is kept as it stands.
void Form5::case1() {
  step([&] { Text4.setText(numberText(atan(strict(Text1) / strict(Text2)) * k)); });
  step([&] { Text5.setText(numberText(atan(strict(Text2) / strict(Text1)) * k)); });
}

// Case 2: the two legs.
void Form5::case2() {
  step([&] { Text3.setText(numberText(sqrt(abs(strict(Text1) * strict(Text1) + strict(Text2) * strict(Text2))))); });
  step([&] { Text4.setText(numberText(atan(strict(Text1) / strict(Text2)) * k)); });
  step([&] { Text5.setText(numberText(atan(strict(Text2) / strict(Text1)) * k)); });
}

// Case 3: leg A and the hypotenuse.
void Form5::case3() {
  step([&] { Text2.setText(numberText(sqrt(abs(strict(Text3) * strict(Text3) - strict(Text1) * strict(Text1))))); });
  step([&] { X = roundTrip(strict(Text1) / strict(Text3)); });
  step([&] { Text4.setText(numberText(atan(X / sqrt(-X * X + 1)) * k)); });
  step([&] { Text5.setText(numberText(atan(-X / sqrt(-X * X + 1)) * k + k * atan(1) * 2)); });
}

// Case 4: leg B and the hypotenuse.
void Form5::case4() {
  step([&] { Text1.setText(numberText(sqrt(abs(strict(Text3) * strict(Text3) - strict(Text2) * strict(Text2))))); });
  step([&] { X = roundTrip(strict(Text2) / strict(Text3)); });
  step([&] { Text4.setText(numberText(atan(-X / sqrt(-X * X + 1)) * k + k * atan(1) * 2)); });
  step([&] { Text5.setText(numberText(atan(X / sqrt(-X * X + 1)) * k)); });
}

// Case 5: Side A and Angle A.
void Form5::case5() {
  step([&] { Text2.setText(numberText(strict(Text1) / tan(strict(Text4) * r))); });
  step([&] { Text3.setText(numberText(strict(Text1) / sin(strict(Text4) * r))); });
  step([&] { Text5.setText(numberText(90 - lenient(Text4))); });
}

// Case 6: Side A and Angle B.
void Form5::case6() {
  step([&] { Text2.setText(numberText(strict(Text1) * tan(strict(Text5) * r))); });
  step([&] { Text3.setText(numberText(strict(Text1) / cos(strict(Text5) * r))); });
  step([&] { Text4.setText(numberText(90 - lenient(Text5))); });
}

// Case 7: Side B and Angle A.
void Form5::case7() {
  step([&] { Text1.setText(numberText(strict(Text2) * tan(strict(Text4) * r))); });
  step([&] { Text3.setText(numberText(strict(Text2) / cos(strict(Text4) * r))); });
  step([&] { Text5.setText(numberText(90 - lenient(Text4))); });
}

// Case 8: Side B and Angle B.
void Form5::case8() {
  step([&] { Text1.setText(numberText(strict(Text2) / tan(strict(Text5) * r))); });
  step([&] { Text3.setText(numberText(strict(Text2) / sin(strict(Text5) * r))); });
  step([&] { Text4.setText(numberText(90 - lenient(Text5))); });
}

// Case 9: the hypotenuse and Angle A.
void Form5::case9() {
  step([&] { Text1.setText(numberText(strict(Text3) * sin(strict(Text4) * r))); });
  step([&] { Text2.setText(numberText(strict(Text3) * cos(strict(Text4) * r))); });
  step([&] { Text5.setText(numberText(90 - lenient(Text4))); });
}

// Case 10: the hypotenuse and Angle B.
void Form5::case10() {
  step([&] { Text1.setText(numberText(strict(Text3) * cos(strict(Text5) * r))); });
  step([&] { Text2.setText(numberText(strict(Text3) * sin(strict(Text5) * r))); });
  step([&] { Text4.setText(numberText(90 - lenient(Text5))); });
}

// Reset empties Side A to Angle B; Angle C keeps its text.
void Form5::Command2_Click() { emptyFields(Text1, Text2, Text3, Text4, Text5); }

void Form5::Help_Click() { app().show<Form3>(ShowMode::Modal); }

void Form5::Text1_KeyPress(int KeyAscii) { formatOnEnter(Text1, KeyAscii); }

void Form5::Text2_KeyPress(int KeyAscii) { formatOnEnter(Text2, KeyAscii); }

void Form5::Text3_KeyPress(int KeyAscii) { formatOnEnter(Text3, KeyAscii); }

void Form5::Text6_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text6.setText("90");
}

void Form5::checkTriangle() { triangleDataCheck(app(), {Text1, Text2, Text3, Text4, Text5, Text6}, "90"); }

// The five values in the five-decimal format; Angle C is left as it is.
void Form5::formatFields() {
  step([&] { formatFiveDecimals(Text1); });
  step([&] { formatFiveDecimals(Text2); });
  step([&] { formatFiveDecimals(Text3); });
  step([&] { formatFiveDecimals(Text4); });
  step([&] { formatFiveDecimals(Text5); });
}

void Form5::formatOnEnter(TextBox& field, int KeyAscii) {
  if (KeyAscii == keys::kEnter) formatFiveDecimals(field);
}

}  // namespace kestrova
