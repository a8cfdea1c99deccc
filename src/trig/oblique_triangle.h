// The oblique triangle solver: three of a triangle's six values, at least
// one of them a side, give the other three. Each angle lies opposite the
// side of its letter.
#pragma once

#include <array>

#include "core/app.h"
#include "trig/triangle_boxes.h"

namespace kestrova {

class Form9 : public Form {
 public:
  explicit Form9(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Help2_Click();

  Image& Image1 = image("Image1").at(0, -240, 2670, 2310).picture("trig/oblique_triangle.svg");
  Label& Label1 =
      label("Label1").at(2880, 120, 735, 255).caption("Side A").align(Align::Center).backColor(colors::kGrey);
  Label& Label2 =
      label("Label2").at(2880, 480, 735, 255).caption("Side B").align(Align::Center).backColor(colors::kGrey);
  Label& Label3 =
      label("Label3").at(2880, 840, 735, 255).caption("Side C").align(Align::Center).backColor(colors::kGrey);
  Label& Label4 =
      label("Label4").at(2880, 1200, 855, 255).caption("Angle A").align(Align::Center).backColor(colors::kGrey);
  Label& Label5 =
      label("Label5").at(2880, 1560, 855, 255).caption("Angle B").align(Align::Center).backColor(colors::kGrey);
  Label& Label6 =
      label("Label6").at(2880, 1920, 855, 255).caption("Angle C").align(Align::Center).backColor(colors::kGrey);
  TextBox& Text1 = textBox("Text1").at(3720, 0, 1335, 285);
  TextBox& Text2 = textBox("Text2").at(3720, 360, 1335, 285);
  TextBox& Text3 = textBox("Text3").at(3720, 720, 1335, 285);
  TextBox& Text4 = textBox("Text4").at(3720, 1080, 1335, 285);
  TextBox& Text5 = textBox("Text5").at(3720, 1440, 1335, 285);
  TextBox& Text6 = textBox("Text6").at(3720, 1800, 1335, 285);
  CommandButton& Command1 = button("Command1").at(3720, 2160, 1335, 255).caption("Calculate");
  CommandButton& Command2 = button("Command2").at(3720, 2520, 1335, 255).caption("Reset");

  MenuItem& Help2 = menu("Help2", "&Read Me");

 private:
  // A row of Calculate's case order: the three fields that must be given,
  // the case's steps, and how it ends.
  struct Case {
    std::array<const TextBox*, 3> given;
    void (Form9::*steps)();
    CaseEnding ending;
  };
  // The cases of Calculate, by what is given.
  void case1();  // three sides
  void case2();  // two sides and the included angle
  void case3();
  void case4();
  void case5();  // two sides and an angle facing one of them
  void case6();
  void case7();
  void case8();
  void case9();
  void case10();
  void case11();  // one side and two angles
  void case12();
  void case13();
  void case14();
  void case15();
  void case16();
  void case17();
  void case18();
  void case19();

  // The fields of cases 2 to 4 by their roles, named by the letters of the
  // case's steps.
  struct IncludedAngle {
    TextBox& p;  // a given side
    TextBox& q;  // the other given side
    TextBox& G;  // the given angle, included between p and q
    TextBox& r;  // the missing side, facing G
    TextBox& P;  // the angle facing p
  };
  // The missing side and the angle facing p, the steps that cases 2 to 4
  // share.
  void twoSidesAndIncludedAngle(const IncludedAngle& f);

  // The opposite-angle subroutines of cases 9 and 10: each is called only
  // by its case and returns to it.
  void oppositeAngleC();
  void oppositeAngleA();

  // What the endings of Calculate are made of.
  void checkTriangle();
  void formatFields();

  // sin F and cos F of an angle field, in degrees: of its strict reading
  // times D.
  Num sinOf(const TextBox& F) const;
  Num cosOf(const TextBox& F) const;
  // The square of a side's strict reading, through the 15-digit round trip.
  Num sq(const TextBox& f) const;
  // The divisor of the angle facing p in cases 2 to 4: V(q - V(p cos G)),
  // the sides read strictly.
  Num includedDivisor(const IncludedAngle& f) const;
  // The derived arcsine in degrees.
  Num asinDeg(Num x) const;
  // The third angle: 180 less the other two, read leniently, in that order.
  Num thirdAngle(const TextBox& P, const TextBox& Q) const;
  // The law of sines: V(side x sin angle) / sin divisor, and
  // V(side / sin opposite) x sin angle.
  Num sinesProduct(const TextBox& side, const TextBox& angle, const TextBox& divisor) const;
  Num sinesQuotient(const TextBox& side, const TextBox& opposite, const TextBox& angle) const;

  // The values of one click, made anew by every click: the two factors and
  // the values a case hands from one step to a later one.
  Num R, D;
  Num X, Y;
  Num sideRatio;
};

}  // namespace kestrova
