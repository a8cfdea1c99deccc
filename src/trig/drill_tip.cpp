/*
 * Works out the length of a drill's point from its diameter and included angle, less the part cut
 * off by an optional flat given in Text3.
 */
#include "trig/drill_tip.h"

#include "common/error_box.h"

namespace kestrova {

Form4::Form4(App& app) : Form(app, "Form4") {
  design().caption("Drill Tip Comp").clientSize(3930, 2460).backColor(colors::kGrey).icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Text4.KeyPress = [this](int k) { Text4_KeyPress(k); };
}

void Form4::Form_Load() { place(Placement::TopCentre); }

void Form4::Command1_Click() {
  // Half the included angle in radians, pi / 180 worked out each time.
  auto h = [&] { return strict(Text2) / 2 * (Num(kPi15) / 180); };
  Num X;

  // An angle outside the range above 0 up to 180 is emptied first, so that the empty-field test
  // below reports it.
  if (test([&] { return strict(Text2) > 180; })) step([&] { emptyFields(Text2); });
  if (test([&] { return strict(Text2) < 0; })) step([&] { emptyFields(Text2); });
  if (test([&] { return strict(Text2) == 0; })) step([&] { emptyFields(Text2); });

  if (test([&] { return isEmpty(Text1); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return isEmpty(Text2); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text1) == 0; })) {
    step([&] { showErrorBox(app()); });
  }

  if (test([&] { return lenient(Text3) > 0; })) {
    step([&] { X = roundTrip(strict(Text3) / 2 / sin(h()) * cos(h())); });
  }
  if (test([&] { return !isEmpty(Text1) && !isEmpty(Text2) && !isEmpty(Text3); })) {
    // Half the diameter over the tangent of the half angle: 0.5 at 118 degrees gives 0.25 / 1.6643
    // = 0.1502, and a Text3 of 0.1 takes off 0.0300, leaving 0.1202.
    step([&] { Text4.setText(format(roundTrip(strict(Text1) / 2 / sin(h()) * cos(h()) - X), kFourDecimals)); });
  }
}

void Form4::Text4_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) emptyFields(Text4);
}

}  // namespace kestrova
