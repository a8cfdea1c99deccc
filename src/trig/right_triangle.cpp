#include "trig/right_triangle.h"

namespace kestrova {

Form5::Form5(App& app) : Form(app, "Form5") {
  design().caption("Right Triangle Solver").clientSize(5295, 3030).icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Help.Click = [this] { Help_Click(); };
  Text1.KeyPress = [this](int k) { Text1_KeyPress(k); };
  Text2.KeyPress = [this](int k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int k) { Text3_KeyPress(k); };
  Text6.KeyPress = [this](int k) { Text6_KeyPress(k); };
}

void Form5::Form_Load() { place(Placement::TopCentre); }

// Calculate. a, b, c are Side A, Side B, Side C (Text1 to Text3), the angles
// Angle A and Angle B (Text4, Text5) in degrees; every value is read from its
// field when the step needs it. Degrees become radians by r = pi / 180 and
// radians degrees by k = 180 / pi, on the 15-digit pi.
void Form5::Command1_Click() {
  const Num r = Num(kPi15) / 180;
  const Num k = Num(180) / kPi15;
  Num X;  // the ratio of cases 3 and 4

  // Angle C is the right angle: anything but 90 goes back to "90".
  if (test([&] { return strict(Text6) != 90; })) step([&] { Text6.setText("90"); });

  if (test([&] { return given(Text1) && given(Text2) && given(Text3); })) {
    // Case 1: three sides. Side C is kept as it stands.
    step([&] { Text4.setText(numberText(atan(strict(Text1) / strict(Text2)) * k)); });
    step([&] { Text5.setText(numberText(atan(strict(Text2) / strict(Text1)) * k)); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text1) && given(Text2) && isEmpty(Text3); })) {
    // Case 2: the two legs.
    step([&] { Text3.setText(numberText(sqrt(abs(strict(Text1) * strict(Text1) + strict(Text2) * strict(Text2))))); });
    step([&] { Text4.setText(numberText(atan(strict(Text1) / strict(Text2)) * k)); });
    step([&] { Text5.setText(numberText(atan(strict(Text2) / strict(Text1)) * k)); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text1) && given(Text3) && isEmpty(Text2); })) {
    // Case 3: leg A and the hypotenuse.
    step([&] { Text2.setText(numberText(sqrt(abs(strict(Text3) * strict(Text3) - strict(Text1) * strict(Text1))))); });
    step([&] { X = roundTrip(strict(Text1) / strict(Text3)); });
    step([&] { Text4.setText(numberText(atan(X / sqrt(-X * X + 1)) * k)); });
    step([&] { Text5.setText(numberText(atan(-X / sqrt(-X * X + 1)) * k + k * atan(1) * 2)); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text2) && given(Text3) && isEmpty(Text1); })) {
    // Case 4: leg B and the hypotenuse.
    step([&] { Text1.setText(numberText(sqrt(abs(strict(Text3) * strict(Text3) - strict(Text2) * strict(Text2))))); });
    step([&] { X = roundTrip(strict(Text2) / strict(Text3)); });
    step([&] { Text4.setText(numberText(atan(-X / sqrt(-X * X + 1)) * k + k * atan(1) * 2)); });
    step([&] { Text5.setText(numberText(atan(X / sqrt(-X * X + 1)) * k)); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text1) && given(Text4); })) {
    // Case 5: Side A and Angle A.
    step([&] { Text2.setText(numberText(strict(Text1) / tan(strict(Text4) * r))); });
    step([&] { Text3.setText(numberText(strict(Text1) / sin(strict(Text4) * r))); });
    step([&] { Text5.setText(numberText(90 - lenient(Text4))); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text1) && given(Text5); })) {
    // Case 6: Side A and Angle B.
    step([&] { Text2.setText(numberText(strict(Text1) * tan(strict(Text5) * r))); });
    step([&] { Text3.setText(numberText(strict(Text1) / cos(strict(Text5) * r))); });
    step([&] { Text4.setText(numberText(90 - lenient(Text5))); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text2) && given(Text4); })) {
    // Case 7: Side B and Angle A.
    step([&] { Text1.setText(numberText(strict(Text2) * tan(strict(Text4) * r))); });
    step([&] { Text3.setText(numberText(strict(Text2) / cos(strict(Text4) * r))); });
    step([&] { Text5.setText(numberText(90 - lenient(Text4))); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text2) && given(Text5); })) {
    // Case 8: Side B and Angle B.
    step([&] { Text1.setText(numberText(strict(Text2) / tan(strict(Text5) * r))); });
    step([&] { Text3.setText(numberText(strict(Text2) / sin(strict(Text5) * r))); });
    step([&] { Text4.setText(numberText(90 - lenient(Text5))); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text3) && given(Text4); })) {
    // Case 9: the hypotenuse and Angle A.
    step([&] { Text1.setText(numberText(strict(Text3) * sin(strict(Text4) * r))); });
    step([&] { Text2.setText(numberText(strict(Text3) * cos(strict(Text4) * r))); });
    step([&] { Text5.setText(numberText(90 - lenient(Text4))); });
    CheckTriangle();
    FormatFields();
    return;
  } else if (test([&] { return given(Text3) && given(Text5); })) {
    // Case 10: the hypotenuse and Angle B; formatted before the check.
    step([&] { Text1.setText(numberText(strict(Text3) * cos(strict(Text5) * r))); });
    step([&] { Text2.setText(numberText(strict(Text3) * sin(strict(Text5) * r))); });
    step([&] { Text4.setText(numberText(90 - lenient(Text5))); });
    FormatFields();
    CheckTriangle();
    return;
  }
  // Too little data: the check rejects what is there.
  CheckTriangle();
}

// Reset empties Side A to Angle B; Angle C keeps its text.
void Form5::Command2_Click() {
  Text1.setText("");
  Text2.setText("");
  Text3.setText("");
  Text4.setText("");
  Text5.setText("");
}

void Form5::Help_Click() { app().show<Form3>(ShowMode::Modal); }

void Form5::Text1_KeyPress(int KeyAscii) { FormatOnEnter(Text1, KeyAscii); }

void Form5::Text2_KeyPress(int KeyAscii) { FormatOnEnter(Text2, KeyAscii); }

void Form5::Text3_KeyPress(int KeyAscii) { FormatOnEnter(Text3, KeyAscii); }

void Form5::Text6_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text6.setText("90");
}

void Form5::CheckTriangle() { triangleDataCheck(app(), {Text1, Text2, Text3, Text4, Text5, Text6}, "90"); }

// The five values in the five-decimal format; Angle C is left as it is.
void Form5::FormatFields() {
  step([&] { formatFiveDecimals(Text1); });
  step([&] { formatFiveDecimals(Text2); });
  step([&] { formatFiveDecimals(Text3); });
  step([&] { formatFiveDecimals(Text4); });
  step([&] { formatFiveDecimals(Text5); });
}

void Form5::FormatOnEnter(TextBox& field, int KeyAscii) {
  if (KeyAscii == keys::kEnter) formatFiveDecimals(field);
}

}  // namespace kestrova
