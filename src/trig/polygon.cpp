/*
 * Works out a regular polygon cut from round stock. The option buttons set which inputs are open,
 * and Calculate runs the one routine that fits the chosen pair of options. Text1, Text2 and Text8
 * take the input, while Text3 to Text7 show the results. The boxes also carry values between
 * steps: later steps read back what earlier ones wrote to Text3, Text4 or Text6, so the order of
 * the writes matters.
 */
#include "trig/polygon.h"

#include "common/error_box.h"
#include "trig/shop_failures.h"

namespace kestrova {
namespace {

Num radians(Num degrees) { return degrees * kRadPerDeg; }

}  // namespace

Form19::Form19(App& app) : Form(app, "Form19") {
  design()
      .caption("Polygon Calculator")
      .clientSize(7800, 3360)
      .backColor(colors::kGrey)
      .icon("common/kestrova.svg")
      .picture("trig/polygon.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  Option4.Click = [this] { Option4_Click(); };
  Option5.Click = [this] { Option5_Click(); };
  Option6.Click = [this] { Option6_Click(); };
  Option7.Click = [this] { Option7_Click(); };
  Option8.Click = [this] { Option8_Click(); };
}

void Form19::Form_Load() { place(Placement::TopCentre); }

void Form19::Command1_Click() {
  orErrorBox(app(), [&] {
    // Option1 to Option3 fix the number of sides and pair with Option5 or Option6; Option4 pairs
    // with Option7 or Option8. Each return leaves the lambda, so the first match is the one that
    // runs.
    if (Option1.value() && Option5.value()) return stockDiameterKnown(6);
    if (Option1.value() && Option6.value()) return flatsKnown(6);
    if (Option2.value() && Option5.value()) return stockDiameterKnown(8);
    if (Option2.value() && Option6.value()) return flatsKnown(8);
    if (Option3.value() && Option5.value()) return stockDiameterKnown(4);
    if (Option3.value() && Option6.value()) return flatsKnown(4);
    // Fewer than 3 sides enclose no polygon: such a count matches neither sides row, and the click
    // ends with the fields as they were.
    if (Option4.value() && Option7.value() && lenient(Text1) >= 3) return sidesSideKnown();
    if (Option4.value() && Option8.value() && lenient(Text1) >= 3) return sidesFlatsKnown();
  });
}

// Callers ask this before they write a result, so a refused input leaves the earlier results
// standing.
bool Form19::refused(const TextBox& field) {
  if (lenient(field) != 0) return false;
  showErrorBox(app());
  return true;
}

bool Form19::evenSides() const {
  // Half of an even count is whole and survives rounding to no decimals: 8 gives 4 and passes, 7
  // gives 3.5 and does not.
  const Num m = strict(Text1) / 2;
  return lenient(format(m, kNoDecimals)) == roundTrip(m);
}

void Form19::stockDiameterKnown(int sides) {
  if (refused(Text1)) return;
  const Num R = lenient(Text1) / 2;
  Text3.setText(formatText(Text1.text(), kFiveDecimals));
  Text4.setText(numberText(sides));
  // The included angle is 180 - 360 / sides. The difference is taken the other way round here, so
  // abs drops the minus: 6 sides give |60 - 180| = 120.
  Text6.setText(format(abs(Num(360) / sides - 180), kFiveDecimals));
  // Reads Text6 back, so the angle must be written first. H times the sine of the central angle
  // then comes to the side: a hexagon from stock of diameter 2 has R = 1, A = 60, H = 1.1547 and L
  // = 1.
  const Num A = roundTrip(strict(Text6) / 2);
  const Num H = roundTrip(R / sin(radians(A)));
  const Num L = roundTrip(sin(radians(Num(360) / sides)) * H);
  Text5.setText(format(L, kFiveDecimals));
  // Half the side, half the distance across flats and the radius to a corner form a right
  // triangle: R = 1 and h = 0.5 give 1.73205.
  const Num h = roundTrip(L / 2);
  Text7.setText(format(2 * sqrt(R * R - h * h), kFiveDecimals));
}

void Form19::flatsKnown(int sides) {
  if (refused(Text2)) return;
  Text4.setText(numberText(sides));
  Text6.setText(format(abs(Num(360) / sides - 180), kFiveDecimals));
  Text7.setText(formatText(Text2.text(), kFiveDecimals));
  const Num A = roundTrip(strict(Text6) / 2);
  const Num f = roundTrip(strict(Text2) / 2);
  // Half the flats distance is the leg opposite A, and the radius is the hypotenuse. A square 2
  // across flats has A = 45, f = 1 and R = 1.41421, so the stock is 2.82843.
  const Num R = roundTrip(f / sin(radians(A)));
  Text3.setText(format(R * 2, kFiveDecimals));
  const Num H = roundTrip(R / sin(radians(A)));
  const Num L = roundTrip(sin(radians(Num(360) / sides)) * H);
  Text5.setText(format(L, kFiveDecimals));
}

// Text4 must already hold the count, because the angles follow its rounded text and not Text1.
// Five sides give C = 72, A = 54 and an included angle of 108.
void Form19::sidesAngles(Num& C, Num& A) {
  C = roundTrip(360 / strict(Text4));
  A = roundTrip(180 - C) / 2;
  Text6.setText(format(2 * A, kFiveDecimals));
}

void Form19::sidesSideKnown() {
  if (refused(Text2)) return;
  Text4.setText(formatText(Text1.text(), kNoDecimals));
  Text5.setText(formatText(Text2.text(), kFiveDecimals));
  Num C, A;
  sidesAngles(C, A);
  // Law of sines in the triangle of one side and two radii: the side faces C, each radius faces A.
  // Five sides of length 1 give Q = 1.05146 and a radius of 0.85065.
  const Num Q = roundTrip(strict(Text2) / sin(radians(C)));
  // The radius is rounded to five decimals, then doubled, and shown as its
  // number text.
  Text3.setText(numberText(lenient(format(Q * sin(radians(A)), kFiveDecimals)) * 2));
  // Only an even count has parallel opposite sides to measure across. Choosing this mode disabled
  // the label and box, so they are enabled here.
  if (evenSides()) {
    Label5.setEnabled(true);
    Text7.setEnabled(true);
    // Starts from the diameter as shown, so the flats distance agrees with the text in Text3.
    const Num shownRadius = roundTrip(strict(Text3) / 2);
    const Num X = roundTrip(sin(radians(A)) * shownRadius);
    Text7.setText(format(X * 2, kFiveDecimals));
  }
}

void Form19::sidesFlatsKnown() {
  // An odd count has no distance across flats to start from, so it is cleared before Text8 is
  // looked at.
  if (!evenSides()) {
    emptyFields(Text1);
    showErrorBox(app());
    return;
  }
  if (refused(Text8)) return;
  Text4.setText(formatText(Text1.text(), kNoDecimals));
  Text7.setText(formatText(Text8.text(), kFiveDecimals));
  Num C, A;
  sidesAngles(C, A);
  const Num f = roundTrip(strict(Text8) / 2);
  const Num R = roundTrip(f / sin(radians(A)));
  const Num D = roundTrip(R * 2);
  Text3.setText(format(D, kFiveDecimals));
  // Pythagoras gives half the side: six sides 2 across flats have f = 1 and R = 1.1547, so the
  // side is also 1.1547.
  Text5.setText(format(2 * sqrt(R * R - f * f), kFiveDecimals));
}

void Form19::Command2_Click() { emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8); }

void Form19::Option1_Click() { chooseShape(); }

void Form19::Option2_Click() { chooseShape(); }

void Form19::Option3_Click() { chooseShape(); }

// Returns to the known stock diameter whatever mode was active, undoing the captions, hidden
// controls and disabled results that Option4_Click leaves.
void Form19::chooseShape() {
  Frame3.setCaption("Stock Diameter");
  Frame4.setCaption("Distance Across Flats");
  Option5.setValue(true);
  Option5.setEnabled(true);
  Option6.setValue(false);
  Option6.setEnabled(true);
  Frame3.setEnabled(true);
  Text1.setEnabled(true);
  Label5.setEnabled(true);
  Text7.setEnabled(true);
  Frame4.setEnabled(false);
  Text2.setEnabled(false);
  for (Control* c : std::initializer_list<Control*>{&Frame6, &Option7, &Option8, &Text8}) {
    c->setVisible(false);
    c->setEnabled(false);
  }
  Option7.setValue(false);
  Option8.setValue(false);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8);
}

// Text1 and Text2 change meaning here, to the count and the side length, so both are emptied along
// with the rest. Both are enabled again because Option5_Click or Option6_Click may have closed
// one.
void Form19::Option4_Click() {
  Frame3.setCaption("Number of Sides");
  Frame4.setCaption("Length of Side");
  Option5.setEnabled(false);
  Option6.setEnabled(false);
  Frame3.setEnabled(true);
  Text1.setEnabled(true);
  Frame4.setEnabled(true);
  Text2.setEnabled(true);
  Label5.setEnabled(false);
  Text7.setEnabled(false);
  Frame6.setVisible(true);
  Frame6.setEnabled(false);
  Text8.setVisible(true);
  Text8.setEnabled(false);
  Option7.setVisible(true);
  Option7.setEnabled(true);
  Option8.setVisible(true);
  Option8.setEnabled(true);
  Option7.setValue(true);
  Option8.setValue(false);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8);
}

void Form19::Option5_Click() {
  Option6.setValue(false);
  Frame3.setEnabled(true);
  Text1.setEnabled(true);
  Frame4.setEnabled(false);
  Text2.setEnabled(false);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7);
}

void Form19::Option6_Click() {
  Option5.setValue(false);
  Frame4.setEnabled(true);
  Text2.setEnabled(true);
  Frame3.setEnabled(false);
  Text1.setEnabled(false);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7);
}

void Form19::Option7_Click() {
  Frame4.setEnabled(true);
  Text2.setEnabled(true);
  Frame6.setEnabled(false);
  Text8.setEnabled(false);
  Label5.setEnabled(false);
  Text7.setEnabled(false);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8);
}

// The flats distance becomes the input, so Text8 opens and Text2 closes. Text7 is enabled at once,
// since this mode accepts only even counts.
void Form19::Option8_Click() {
  Frame6.setEnabled(true);
  Text8.setEnabled(true);
  Label5.setEnabled(true);
  Text7.setEnabled(true);
  Frame4.setEnabled(false);
  Text2.setEnabled(false);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8);
}

}  // namespace kestrova
