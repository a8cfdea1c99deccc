/*
 * Works back from spindle speed, feed and diameter to surface speed and chip load. The calculation
 * reads only the inch fields, so a millimetre value counts only after Enter has converted it.
 */
#include "speedfeed/reverse_lookup.h"

namespace kestrova {

Form12::Form12(App& app) : Form(app, "Form12") {
  design().caption("Reverse SFM/Chip Load Look-Up").clientSize(4635, 4365).icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Text2.KeyPress = [this](int k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int k) { Text3_KeyPress(k); };
  Text5.KeyPress = [this](int k) { Text5_KeyPress(k); };
  Text6.KeyPress = [this](int k) { Text6_KeyPress(k); };
}

void Form12::Form_Load() { place(Placement::TopCentre); }

// Every field is read leniently and nothing is reported; the results are
// rounded only by their display format.
void Form12::Command1_Click() {
  Num sfm;  // unset: 0
  // Feed over spindle speed is the load per revolution, not per flute: 10 IPM at 1000 RPM gives
  // 0.0100.
  step([&] { Text4.setText(format(lenient(Text2) / lenient(Text1), kFourDecimals)); });
  // Circumference times RPM is inches per minute, and 12 turns it into feet: 0.5 inch at 1000 RPM
  // gives about 130.9.
  step([&] { sfm = kPi10 * lenient(Text1) * lenient(Text5) / 12; });
  step([&] { Text7.setText(format(sfm, kFourDecimals)); });
}

void Form12::Command2_Click() { emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7); }

void Form12::Text2_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) inchToMm(Text2, Text3, kThreeDecimals);
}

void Form12::Text3_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) mmToInch(Text3, Text2, kFourDecimals);
}

void Form12::Text5_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) inchToMm(Text5, Text6, kFourDecimals);
}

void Form12::Text6_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) mmToInch(Text6, Text5, kFourDecimals);
}

}  // namespace kestrova
