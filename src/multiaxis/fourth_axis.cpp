#include "multiaxis/fourth_axis.h"

namespace kestrova {
namespace {

// The rotated point in the plane of the rotation (u, Z), and the
// clearance-plane point it is turned from.
struct Turned {
  Num uc, zc;  // the clearance-plane point
  Num u, z;    // the point after the rotation, raised by the clearance
};

// Turns the point (u, z) by theta degrees from +u towards +Z, after shifting
// it by the clearance c in the direction the turn carries into +Z.
Turned turn(Num u, Num z, Num c, Num theta) {
  const Num k = Num(kPi15) / 180;
  const Num degrees = Num(180) / kPi15;
  Turned t;
  t.uc = u + c * sin(theta * k);
  t.zc = z + c * cos(theta * k);
  Num radius = sqrt(t.uc * t.uc + t.zc * t.zc);
  if (radius == 0) radius = 1E-10;
  const Num r = t.uc / radius;
  Num alpha;
  if (1 - r * r > 0) {
    alpha = atan(-r / sqrt(1 - r * r)) * degrees + (2 * atan(1)) * degrees;
  } else {
    // On the u axis itself: the polar angle is 0 or 180 degrees.
    alpha = r > 0 ? 0 : 180;
  }
  // The arccosine gives the angle of a point above the axis; a point below
  // it lies at the negative angle.
  if (t.zc < 0) alpha = -alpha;
  const Num phi = alpha + theta;
  t.u = radius * cos(phi * k);
  t.z = radius * sin(phi * k);
  return t;
}

}  // namespace

Fourth::Fourth(App& app) : Form(app, "Fourth") {
  design().caption("Calculation of 4th Axis Positioning").clientSize(4470, 4650).icon("multiaxis/fourth_axis.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
}

void Fourth::Form_Load() { place(Placement::TopCentre); }

void Fourth::Command1_Click() {
  // The B axis turns in the (X, Z) plane and Y passes through; the A axis
  // turns in the (Y, Z) plane and X passes through.
  if (!Option2.value() && !Option1.value()) return;
  const bool bAxis = Option2.value();
  const Num theta = Check1.value() == 1 ? -lenient(Text7) : lenient(Text7);
  const Num x = lenient(Text1);
  const Num y = lenient(Text2);
  const Num z = lenient(Text3);
  const Num c = abs(lenient(Text8));
  const Turned t = turn(bAxis ? x : y, z, c, theta);
  const Num unchanged = bAxis ? lenient(Text2) : lenient(Text1);
  Text1.setText(format(lenient(Text1), kFourDecimals));
  Text2.setText(format(lenient(Text2), kFourDecimals));
  Text3.setText(format(lenient(Text3), kFourDecimals));
  Text4.setText(format(bAxis ? t.u : unchanged, kFourDecimals));
  Text5.setText(format(bAxis ? unchanged : t.u, kFourDecimals));
  Text6.setText(format(t.z, kFourDecimals));
  Text7.setText(format(lenient(Text7), kFourDecimals));
  Text8.setText(format(lenient(Text8), kFourDecimals));
  Text10.setText(format(bAxis ? t.uc : unchanged, kFourDecimals));
  Text11.setText(format(bAxis ? unchanged : t.uc, kFourDecimals));
  Text12.setText(format(t.zc, kFourDecimals));
}

void Fourth::Command2_Click() {
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10, Text11, Text12);
  Check1.setValue(0);
}

void Fourth::Option1_Click() { axisChosen("A"); }

void Fourth::Option2_Click() { axisChosen("B"); }

void Fourth::axisChosen(const Text& letter) {
  Label4.setCaption(letter);
  emptyFields(Text4, Text5, Text6, Text7, Text10, Text11, Text12);
}

}  // namespace kestrova
