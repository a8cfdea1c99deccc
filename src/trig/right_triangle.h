// The right triangle solver: two known values of a right triangle (two
// sides, or a side and an acute angle) give the other sides and angles.
// Angle C is the right angle and Side C the hypotenuse.
#pragma once

#include <array>

#include "core/app.h"
#include "trig/triangle_boxes.h"

namespace kestrova {

class Form5 : public Form {
 public:
  explicit Form5(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Help_Click();
  void Text1_KeyPress(int KeyAscii);
  void Text2_KeyPress(int KeyAscii);
  void Text3_KeyPress(int KeyAscii);
  void Text6_KeyPress(int KeyAscii);

  Image& Image1 = image("Image1").at(0, 0, 2670, 2310).picture("trig/right_triangle.svg");
  Label& Label1 =
      label("Label1").at(2880, 120, 855, 255).caption("Side A").align(Align::Center).backColor(colors::kGrey);
  Label& Label2 =
      label("Label2").at(2880, 480, 855, 255).caption("Side B").align(Align::Center).backColor(colors::kGrey);
  Label& Label3 =
      label("Label3").at(2880, 840, 855, 255).caption("Side C").align(Align::Center).backColor(colors::kGrey);
  Label& Label4 =
      label("Label4").at(2880, 1200, 855, 255).caption("Angle A").align(Align::Center).backColor(colors::kGrey);
  Label& Label5 =
      label("Label5").at(2880, 1560, 855, 255).caption("Angle B").align(Align::Center).backColor(colors::kGrey);
  Label& Label6 =
      label("Label6").at(2880, 1920, 855, 255).caption("Angle C").align(Align::Center).backColor(colors::kGrey);
  TextBox& Text1 = textBox("Text1").at(3840, 0, 1335, 285);
  TextBox& Text2 = textBox("Text2").at(3840, 360, 1335, 285);
  TextBox& Text3 = textBox("Text3").at(3840, 720, 1335, 285);
  TextBox& Text4 = textBox("Text4").at(3840, 1080, 1335, 285);
  TextBox& Text5 = textBox("Text5").at(3840, 1440, 1335, 285);
  TextBox& Text6 = textBox("Text6").at(3840, 1800, 1335, 285).text("90");
  CommandButton& Command1 = button("Command1").at(3960, 2280, 1095, 255).caption("Calculate");
  CommandButton& Command2 = button("Command2").at(3960, 2640, 1095, 255).caption("Reset");

  MenuItem& Help = menu("Help", "&Read Me");

 private:
  // A row of Calculate's case order: the fields that must be given (up to
  // three) and the one that must be empty as well (or none), the case's
  // steps, and how it ends.
  struct Case {
    std::array<const TextBox*, 3> given;
    const TextBox* empty;
    void (Form5::*steps)();
    CaseEnding ending;
  };
  // The cases of Calculate, by what is given.
  void case1();   // three sides
  void case2();   // the two legs
  void case3();   // leg A and the hypotenuse
  void case4();   // leg B and the hypotenuse
  void case5();   // Side A and Angle A
  void case6();   // Side A and Angle B
  void case7();   // Side B and Angle A
  void case8();   // Side B and Angle B
  void case9();   // the hypotenuse and Angle A
  void case10();  // the hypotenuse and Angle B

  // What the endings of Calculate are made of.
  void checkTriangle();
  void formatFields();
  // Enter formats a side's text with five decimals.
  void formatOnEnter(TextBox& field, int KeyAscii);

  // The values of one click, made anew by every click: degrees become
  // radians by r = pi / 180 and radians degrees by k = 180 / pi, on the
  // 15-digit pi; X is the ratio of cases 3 and 4.
  Num r, k;
  Num X;
};

}  // namespace kestrova
