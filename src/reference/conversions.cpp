/*
 * Converts typed numbers between units and between polar and rectangular coordinates. The
 * constructor fills one table per group, tying each option button to a reading, a formula and two
 * unit texts, and then hooks the same three handlers to all of these groups. Enter in an input box
 * runs inputKeyPress, which reads the box through readInput, applies the formula of the option
 * that is on and writes both boxes. The Dimension group takes two inputs, so it has handlers of
 * its own and goes through polarAngle. No figure is kept between events: the box texts and the
 * option buttons are the whole state.
 */
#include "reference/conversions.h"

#include "common/error_box.h"

namespace kestrova {

namespace {

using enum Reading;

// A strict conversion reads its box as one number; a text that is not one
// (the echo of the last conversion with its unit, a lone blank, a word) is
// taken by its leading number, 0 when it has none. Nothing is reported.
Num readInput(Reading reading, const TextBox& box) {
  if (reading == Reading::Lenient) return lenient(box);
  try {
    // Only a StepFailure leads to the lenient reading; another exception would pass through to the
    // caller.
    return strict(box);
  } catch (const StepFailure&) {
    return lenient(box);
  }
}

// Kept at namespace scope so that the formula lambdas can use it without a capture; a lambda with
// a capture would not convert to the plain function pointer in Conversion::result.
const Num kPi = kPi15;

// The angle of the point (X, Y) in degrees. Right of the Y axis it is the
// arctangent of Y / X; to the left of it the arctangent gives the opposite
// direction, so half a turn is added (or taken off below the X axis), and on
// the Y axis itself the point lies straight up or down (the origin at 0).
Num polarAngle(Num x, Num y) {
  // The sign tests on x keep a zero x away from the arctangent of Y / X. Results on this side lie
  // between -90 and 90.
  if (x > 0) return roundTrip((180 / kPi) * atanOf(y, x));
  // For (-1, 1) the arctangent is -45 and the result 135; for (-1, -1) it is 45 and the result
  // -135. A point on the negative X axis counts as above it and gives 180.
  if (x < 0) return roundTrip((180 / kPi) * atanOf(y, x) + (y >= 0 ? 180 : -180));
  return y > 0 ? 90 : y < 0 ? -90 : 0;
}

}  // namespace

// clang-format off
Convert::Convert(App& app)
    : Form(app, "Convert"),
      angles{Text3, Text4, kFiveDecimals, "", true,
             {
                 {Option1, Strict, [](Num x) { return roundTrip(x * (kPi / 180)); }, " radians", " degrees"},
                 {Option2, Strict, [](Num x) { return roundTrip(x * (180 / kPi)); }, " degrees", " radians"},
             }},
      units{Text5, Text6, kFiveDecimals, "", true,
            {
                {Option3, Strict, [](Num x) { return roundTrip(x * 2.54); }, " cm", " in"},
                {Option4, Strict, [](Num x) { return roundTrip(x * 25.4); }, " mm", " in"},
                {Option5, Strict, [](Num x) { return roundTrip(x * 0.0254); }, " micron", " micro-in"},
                {Option6, Strict, [](Num x) { return roundTrip(x / 2.54); }, " in", " cm"},
                {Option7, Strict, [](Num x) { return roundTrip(x / 25.4); }, " in", " mm"},
                {Option8, Strict, [](Num x) { return roundTrip(x / 0.0254); }, " micro-in", " micron"},
            }},
      speed{Text7, Text8, kFiveDecimals, "", true,
            {
                {Option9, Strict, [](Num x) { return roundTrip(x * 25.4); }, " mmpm", " ipm"},
                {Option10, Strict, [](Num x) { return roundTrip(x * 12 * 0.0254); }, " mpm", " fpm"},
                {Option11, Strict, [](Num x) { return roundTrip(x / 25.4); }, " ipm", " mmpm"},
                {Option12, Strict, [](Num x) { return roundTrip(x / 12 / 0.0254); }, " fpm", " mpm"},
            }},
      force{Text13, Text14, kFiveDecimals, "", false,
            {
                {Option16, Strict, [](Num x) { return roundTrip(x * 0.4535924); }, " kg", " lb"},
                {Option15, Strict, [](Num x) { return roundTrip(x * 2000) * 0.0004535924; }, " metric-ton", " ton"},
                {Option17, Strict, [](Num x) { return roundTrip(x * 1.355818); }, " Nm", " lbs-ft"},
                {Option18, Strict, [](Num x) { return roundTrip(x / 0.4535924); }, " lb", " kg"},
                {Option19, Strict, [](Num x) { return roundTrip(x / 2000) / 0.0004535924; }, " ton", " metric-ton"},
                {Option20, Strict, [](Num x) { return roundTrip(x / 1.355818); }, " lbs-ft", " Nm"},
            }},
      volume{Text15, Text16, kFiveDecimals, "", false,
             {
                 {Option22, Strict, [](Num x) { return roundTrip(x * 0.016387263); }, " liters", " in\xB3"},
                 {Option21, Strict, [](Num x) { return roundTrip(x / 0.016387263); }, " in\xB3", " liters"},
             }},
      power{Text17, Text18, kFiveDecimals, "", false,
            {
                {Option23, Strict, [](Num x) { return roundTrip(x * 0.7456999); }, " kw", " hp"},
                {Option24, Strict, [](Num x) { return roundTrip(x / 0.7456999); }, " hp", " kw"},
            }},
      pressure{Text2, Text1, kFiveDecimals, "", false,
               {
                   {Option28, Strict, [](Num x) { return roundTrip(x * 0.06894757); }, " bars", " lbs/in\xB2"},
                   {Option27, Strict, [](Num x) { return roundTrip(x * 0.006894757); }, " N/mm\xB2", " lbs/in\xB2"},
                   {Option26, Strict, [](Num x) { return roundTrip(x / 0.06894757); }, " lbs/in\xB2", " bars"},
                   {Option25, Strict, [](Num x) { return roundTrip(x / 0.006894757); }, " lbs/in\xB2", "  N/mm\xB2"},
               }},
      tape{Text19, Text20, kFourDecimals, " ", true,
           {
               {Option50, Lenient, [](Num x) { return x * 120.0014592; }, " bytes", " ft"},
               {Option60, Lenient, [](Num x) { return x / 120.0014592; }, " ft", " bytes"},
               {Option51, Lenient, [](Num x) { return x * 124.967996; }, " characters", " ft"},
               {Option57, Lenient, [](Num x) { return x / 124.967996; }, " ft", " characters"},
               {Option52, Strict, [](Num x) { return roundTrip(x * 12 * 0.0254); }, " Meter", " ft"},
               {Option55, Strict, [](Num x) { return roundTrip(x / 12 / 0.0254); }, " ft", " Meter"},
               {Option53, Lenient, [](Num x) { return x * 393.7007874; }, " bytes", " Meter"},
               {Option61, Lenient, [](Num x) { return x / 393.7007874; }, " Meter", " bytes"},
               {Option54, Lenient, [](Num x) { return x * 410; }, " characters", " Meter"},
               {Option58, Lenient, [](Num x) { return x / 410; }, " Meter", " characters"},
               {Option56, Lenient, [](Num x) { return x * 0.960245822; }, " bytes", " characters"},
               {Option59, Lenient, [](Num x) { return x / 0.960245822; }, " characters", " bytes"},
           }},
      temperature{Text21, Text22, kFourDecimals, " ", true,
                  {
                      {Option100, Lenient, [](Num x) { return (x - 32) * 5 / 9; }, " \xB0" "C", " \xB0" "F"},
                      {Option101, Strict, [](Num x) { return roundTrip(x * 9) / 5 + 32; }, " \xB0" "F", " \xB0" "C"},
                      {Option102, Lenient, [](Num x) { return x + 273.2; }, " \xB0K", " \xB0" "C", kFiveDecimals},
                      {Option103, Lenient, [](Num x) { return x + 459.7; }, " \xB0R", " \xB0" "F"},
                  }} {
  // clang-format on
  design().caption("Conversions").clientSize(9090, 7530).icon("reference/conversions.svg");
  // The handlers keep the pointer g, which stays valid because the groups are members of this
  // form. The groups are declared after the controls in the class, so the box and option
  // references they hold are already bound when the tables are built.
  for (ConversionGroup* g : {&angles, &units, &speed, &force, &volume, &power, &pressure, &tape, &temperature}) {
    g->input.KeyPress = [this, g](int KeyAscii) { inputKeyPress(*g, KeyAscii); };
    g->input.Click = [this, g] { boxClick(*g); };
    if (g->outputClickClears) g->output.Click = [this, g] { boxClick(*g); };
    for (Conversion& c : g->conversions) c.option.Click = [this, g] { optionClick(*g); };
  }
  // A ConversionGroup has room for one input box, so the Dimension controls are wired one by one
  // here.
  Option13.Click = [this] { Option13_Click(); };
  Option14.Click = [this] { Option14_Click(); };
  Text9.KeyPress = [this](int KeyAscii) { Text9_KeyPress(KeyAscii); };
  Text10.KeyPress = [this](int KeyAscii) { Text10_KeyPress(KeyAscii); };
}

void Convert::Form_Load() { place(Placement::QuarterHeight); }

void Convert::inputKeyPress(const ConversionGroup& group, int KeyAscii) {
  // This test comes before the one for Enter, so any key pressed while the box is empty brings up
  // the error box.
  if (isEmpty(group.input)) showErrorBox(app());
  if (KeyAscii != keys::kEnter) return;
  // The loop does not stop at a match and counts on a single option being on in the group. With a
  // second one on, its conversion would read the echo written by the first.
  for (const Conversion& c : group.conversions) {
    if (c.option.value() && !isEmpty(group.input)) {
      // The number has to be taken before the input box is overwritten below. With 180 in the
      // Angles box and Option1 on, the formula gives 3.14159 to five decimals.
      const Num x = readInput(c.reading, group.input);
      group.output.setText(format(c.result(x), group.displayFormat) + c.outputSuffix);
      // The echo puts the unit behind the number, so a second Enter finds text that is not a plain
      // number, and readInput then falls back to its leading number. The echo may have a format of
      // its own: Option102 shows its result in the group's format but its input with
      // kFiveDecimals.
      group.input.setText(format(lenient(group.input), c.echoFormat ? c.echoFormat : group.displayFormat) +
                          c.inputSuffix);
    }
  }
}

// Clears both boxes so that no figure stays under the units of the option chosen before. The text
// comes from the group and may differ from the blank that boxClick writes.
void Convert::optionClick(const ConversionGroup& group) {
  group.input.setText(group.optionClearText);
  group.output.setText(group.optionClearText);
}

void Convert::boxClick(const ConversionGroup& group) {
  group.input.setText(" ");
  group.output.setText(" ");
}

// Text9 and Text10 are the inputs and Text11 and Text12 the outputs in both directions; only their
// meaning changes. The names are written into the boxes themselves, replacing any figures there,
// and typed values take their place.
void Convert::Option13_Click() {
  Text9.setText("Radius");
  Text10.setText("Angle");
  Text11.setText("X");
  Text12.setText("Y");
}

void Convert::Option14_Click() {
  Text11.setText("Radius");
  Text12.setText("Angle");
  Text9.setText("X");
  Text10.setText("Y");
}

// Both Dimension input boxes share one key handler.
void Convert::Text9_KeyPress(int KeyAscii) {
  // Both boxes are tested whichever one received the key, since a conversion needs the pair.
  if (isEmpty(Text9) || isEmpty(Text10)) showErrorBox(app());
  if (KeyAscii == keys::kEnter && !isEmpty(Text9) && !isEmpty(Text10) && Option13.value()) {
    const Num r = lenient(Text9);
    const Num a = lenient(Text10);
    // The angle is typed in degrees, while cos and sin take radians. Radius 10 and angle 30 give X
    // 8.66025 and Y 5.
    const Num t = a * (kPi / 180);
    Text11.setText(format(r * cos(t), kFiveDecimals));
    // Text9 still holds the radius read above, as this conversion writes only to the output boxes.
    // There is no echo, so another Enter works from the same typed text.
    Text12.setText(format(lenient(Text9) * sin(t), kFiveDecimals));
  }
  if (KeyAscii == keys::kEnter && !isEmpty(Text9) && !isEmpty(Text10) && Option14.value()) {
    const Num x = lenient(Text9);
    const Num y = lenient(Text10);
    // X -3 and Y 4 give an arctangent of about -53.13, hence an angle of 126.87, and a radius of
    // 5. The origin gives 0 for both.
    Text12.setText(format(polarAngle(x, y), kFiveDecimals));
    Text11.setText(format(sqrt(x * x + y * y), kFiveDecimals));
  }
}

void Convert::Text10_KeyPress(int KeyAscii) { Text9_KeyPress(KeyAscii); }

}  // namespace kestrova
