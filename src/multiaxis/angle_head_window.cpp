#include "multiaxis/angle_head_window.h"

#include "common/text_viewer.h"
#include "core/services.h"

namespace kestrova {
namespace {

constexpr const char* kInvalidVector = "Invalid Vector Data!";
constexpr const char* kListingFile = "Temp.nc";

// A working value that is exactly 0 where the calculation divides by it, or
// takes its angle, is replaced by this.
constexpr double kZeroGuard = 1E-8;

// The given side of the window is editable in the window colour and plain
// type; the computed side is disabled, grey and bold.
void showGiven(TextBox& field) {
  field.setBackColor(colors::kWindow);
  field.setEnabled(true);
  field.setFontBold(false);
}

void showComputed(TextBox& field) {
  field.setBackColor(colors::kGrey);
  field.setEnabled(false);
  field.setFontBold(true);
}

// The row of an option table whose option is on; one of a group always is.
template <class Row, std::size_t N>
const Row* chosen(const Row (&rows)[N]) {
  for (const Row& row : rows) {
    if (row.option.value()) return &row;
  }
  return nullptr;
}

}  // namespace

Form30::Form30(App& app) : Form(app, "Form30") {
  design().caption("Universal Angle Head Calculations").clientSize(6870, 6255).icon("multiaxis/angle_head.svg");
  Command10.Click = [this] { Command10_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  Option4.Click = [this] { Option4_Click(); };
  Option12.Click = [this] { Option12_Click(); };
  Option13.Click = [this] { Option13_Click(); };
  Option5.Click = [this] { Option5_Click(); };
  Option6.Click = [this] { Option6_Click(); };
  Option7.Click = [this] { Option7_Click(); };
  Option8.Click = [this] { Option8_Click(); };
  Option9.Click = [this] { Option9_Click(); };
  TabStrip1.Click = [this] { TabStrip1_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

// The load step empties the pivot distance and the sample listing of the
// design too, so neither is ever shown; the cycle fields keep their texts.
void Form30::Form_Load() {
  place(Placement::TopCentre);
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text16, Text17);
  for (TextBox* t : {&Text10, &Text11, &Text12, &Text7, &Text8}) t->setBackColor(colors::kGrey);
  Text7.setFontBold(true);
  Text8.setFontBold(true);
}

// "Reset" empties the cycle fields too; their design values come back only
// with a new opening of the window.
void Form30::Command4_Click() {
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text16, Text17,
              Text19, Text20, Text21, Text22);
  angleFieldColours();
}

// The angle fields are grey while the tool vector is the given side, in the
// window colour while the angles are.
void Form30::angleFieldColours() {
  if (Option1.value()) {
    Text7.setBackColor(colors::kGrey);
    Text8.setBackColor(colors::kGrey);
  }
  if (Option2.value()) {
    Text7.setBackColor(colors::kWindow);
    Text8.setBackColor(colors::kWindow);
  }
}

// Known data: the vector side and the angle side swap between given and
// computed; the gauge length, pivot distance and cycle fields stay.
void Form30::emptyKnownData() {
  emptyFields(Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10, Text11, Text12);
}

void Form30::Option1_Click() {
  emptyKnownData();
  showComputed(Text7);
  showComputed(Text8);
  showGiven(Text4);
  showGiven(Text5);
  showGiven(Text6);
}

void Form30::Option2_Click() {
  emptyKnownData();
  showGiven(Text7);
  showGiven(Text8);
  showComputed(Text4);
  showComputed(Text5);
  showComputed(Text6);
}

// Axis designation: the angle labels and the second known data option follow
// the designation's letters (without the design caption's trailing blank);
// nothing is emptied or recomputed.
void Form30::angleLetters(const Text& first, const Text& second) {
  Label7.setCaption(first);
  Label8.setCaption(second);
  Option2.setCaption("X,Y,Z," + first + "," + second);
}

void Form30::Option3_Click() { angleLetters("A", "B"); }

void Form30::Option4_Click() { angleLetters("A", "B"); }

void Form30::Option12_Click() { angleLetters("B", "C"); }

void Form30::Option13_Click() { angleLetters("A", "C"); }

// Only the peck cycles use the peck depth; the field keeps its text either way.
void Form30::peckDepthUsable(bool usable) {
  Label13.setEnabled(usable);
  Text20.setEnabled(usable);
}

void Form30::Option5_Click() { peckDepthUsable(false); }

void Form30::Option6_Click() { peckDepthUsable(true); }

void Form30::Option7_Click() { peckDepthUsable(true); }

void Form30::Option8_Click() { peckDepthUsable(false); }

void Form30::Option9_Click() { peckDepthUsable(false); }

void Form30::TabStrip1_Click() {
  if (TabStrip1.selectedItem() == 1) {
    Calc.setVisible(true);
    Read.setVisible(false);
  }
  if (TabStrip1.selectedItem() == 2) {
    Calc.setVisible(false);
    Read.setVisible(true);
  }
}

// The read-me text is editable: print and copy take it as the user left it.
void Form30::Command1_Click() { plainTextPrint(app(), Text13.text()); }

void Form30::Command2_Click() { clipboardCopy(app(), Text13.text()); }

void Form30::Command10_Click() { coordinateCalculation(); }

void Form30::invalidVector() { plainMessageBox(app(), kInvalidVector); }

// The vector check: the length in three decimals must read back as exactly 1.
bool Form30::lengthShowsOne(const ToolVector& v) const {
  return lenient(format(sqrt((v.i * v.i + v.j * v.j) + v.k * v.k), kThreeDecimals)) == 1;
}

// The head's centre of rotation lies at the total gauge length from the tool
// tip along the tool vector; the NC program's Z is set to the tool tip.
PointTexts Form30::ncCodeCoordinates(Num x, Num y, Num z, Num l, const ToolVector& v) const {
  PointTexts nc;
  nc.x = format(x + l * v.i, kFiveDecimals);
  nc.y = format(y + l * v.j, kFiveDecimals);
  nc.z = format((z + l * v.k) - l, kFiveDecimals);
  return nc;
}

// The angle colours, the "0" and "0.00000" fills and the re-shown gauge length
// and pivot distance come before any check, so a refused vector still leaves
// them changed.
bool Form30::coordinateCalculation() {
  angleFieldColours();
  for (TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text22}) {
    if (isEmpty(*t)) t->setText("0");
  }
  for (TextBox* t : {&Text4, &Text5, &Text6, &Text9, &Text16}) {
    if (lenient(*t) == 0) t->setText("0.00000");
  }
  Text9.setText(format(lenient(Text9), kFiveDecimals));
  Text16.setText(format(lenient(Text16), kFiveDecimals));
  if (Option1.value()) {
    if (!vectorGiven()) return false;
  }
  if (Option2.value()) anglesGiven();
  Text7.setText(format(lenient(Text7), kFourDecimals));
  Text8.setText(format(lenient(Text8), kFourDecimals));
  return true;
}

// "Linearize Cycle": the coordinate calculation first, then the one cycle
// that the options choose, written to Temp.nc in the chosen output type, read
// back into Text17 and shown in the text viewer. Temp.nc is emptied before
// the cycle is computed, and the listing is put in its place whole, so it is
// never left holding part of one.
void Form30::Command3_Click() {
  if (!coordinateCalculation()) return;
  cycleDefaults();
  // clang-format off
  const CycleOption cycles[] = {
      {Option5, standardDrill, kFiveDecimals},
      {Option6, chipBreak,     kFourDecimals},
      {Option7, deepHole,      kFourDecimals},
      {Option8, tap,           kFourDecimals},
      {Option9, reamBore,      kFourDecimals},
  };
  const OutputOption outputs[] = {
      {Option10, false, gCodeListing},
      {Option11, true,  aptClListing},
  };
  // clang-format on
  ListingWords words{Text22.text(), angleWords(), {}};
  const CycleInput in{.x = Text1.text(),
                      .y = Text2.text(),
                      .z = Text3.text(),
                      .depth = Text19.text(),
                      .peck = Text20.text(),
                      .clearance = Text21.text(),
                      .gauge = lenient(Text9) + lenient(Text16)};
  const ToolVector v{lenient(Text4), lenient(Text5), lenient(Text6)};
  const CycleOption* cycle = chosen(cycles);
  const OutputOption* output = chosen(outputs);
  if (!cycle || !output) return;
  // The vector check once more, on the vector read for the press.
  if (!lengthShowsOne(v)) {
    invalidVector();
    return;
  }
  PointRule rule = pivotPoints(cycle->gCodeFormat, v, in.gauge);
  if (output->toolTip) {
    words.vector = vectorTexts();
    rule = toolTipPoints(words.vector);
  }
  const bool written = writeData(app(), [&] {
    DataFile(kListingFile, OpenMode::Rewrite).close();
    replaceWhole(kListingFile, output->listing(cycle->moves(in, rule), words));
  });
  if (written) listingHandOff();
}

// Empty cycle fields get their defaults, whatever the cycle.
void Form30::cycleDefaults() {
  if (isEmpty(Text19)) Text19.setText("1.0");
  if (isEmpty(Text20)) Text20.setText("0.1");
  if (isEmpty(Text21)) Text21.setText("0.1");
}

// The angle words of the G-code listing: the letters of the axis designation,
// each followed by the text of its angle field.
Text Form30::angleWords() const {
  // clang-format off
  const AxisOption axes[] = {
      {Option3,  "A", "B"},
      {Option4,  "A", "B"},
      {Option12, "B", "C"},
      {Option13, "A", "C"},
  };
  // clang-format on
  const AxisOption* axis = chosen(axes);
  const Text first = axis ? axis->first : "";
  const Text second = axis ? axis->second : "";
  return first + Text7.text() + " " + second + Text8.text();
}

// The vector of an APT-CL listing, from fresh readings of its fields.
VectorTexts Form30::vectorTexts() const {
  VectorTexts vt;
  vt.i = format(lenient(Text4), kFiveDecimals);
  vt.j = format(lenient(Text5), kFiveDecimals);
  vt.k = format(lenient(Text6), kFiveDecimals);
  return vt;
}

// The listing read back into Text17, then handed to the text viewer, which
// the press waits for.
void Form30::listingHandOff() {
  Text17.setText(readBack(kListingFile));
  auto& viewer = app().load<Form13>();
  viewer.setCaption("Universal Angle Head Calculations");
  viewer.Text1.setText(Text17.text());
  app().show<Form13>(ShowMode::Modal);
}

// The angles of a head that tilts ("A/B", "B/A") from the tool vector: the
// first and the second angle's texts.
std::pair<Text, Text> Form30::tiltAngles(const ToolVector& v) const {
  const Num deg = 180 / Num(kPi12);
  Text first;
  Text second;
  // The derived arcsines of J and I, guarded against the divisor 0. A
  // component a little above 1 in size that the vector check let pass (it
  // rounds the length) counts as one of exactly 1.
  auto notBelowZero = [](Num square) { return square < 0 ? Num(0) : square; };
  Num sJ = sqrt(notBelowZero(-v.j * v.j + 1));
  Num sI = sqrt(notBelowZero(-v.i * v.i + 1));
  if (sJ == 0) sJ = kZeroGuard;
  if (sI == 0) sI = kZeroGuard;
  if (Option4.value()) {
    first = format(-(deg * atan(v.j / sJ)), kFiveDecimals);
    second = format(deg * atan(v.i / v.k), kFiveDecimals);
  }
  if (Option3.value()) {
    second = format(deg * atan(v.i / sI), kFourDecimals);
    first = format(-(deg * atan(v.j / v.k)), kFourDecimals);
  }
  return {first, second};
}

// The angles of a head that turns about C from the tool vector: the first
// and the second angle's texts.
std::pair<Text, Text> Form30::turnAngles(const ToolVector& v) const {
  const Num deg = 180 / Num(kPi12);
  const Num rad = Num(kPi12) / 180;
  Text first;
  Text second;
  Num alpha = deg * atan(v.j / v.k);
  Num beta = deg * atan(v.i / v.k);
  if (alpha == 0) alpha = kZeroGuard;
  Num cPrime = deg * atan(tan(rad * beta) / tan(rad * alpha));
  if (Option13.value()) {
    if (v.j < 0) beta = cPrime;
    if (v.j > 0) beta = cPrime - 180;
  }
  if (Option12.value()) {
    if (v.j < 0) beta = cPrime - 90;
    if (v.j > 0) beta = cPrime + 90;
  }
  if (cPrime == 0) cPrime = kZeroGuard;
  const Num pPrime = deg * atan(tan(rad * alpha) / cos(rad * cPrime));
  if (v.k < 0) alpha = (pPrime - 180) * -1;
  if (v.k > 0) alpha = -pPrime;
  if (alpha > 180) alpha = alpha - 180;
  if (alpha < 0) alpha = -alpha;
  if (Option13.value()) {
    first = numberText(alpha);
    second = numberText(-beta);
  }
  if (Option12.value()) {
    first = numberText(-alpha);
    second = numberText(-beta);
  }
  return {first, second};
}

// The tool vector is given: the two angles and the NC code coordinates.
bool Form30::vectorGiven() {
  const bool aroundC = Option12.value() || Option13.value();
  const Num x = lenient(Text1);
  const Num y = lenient(Text2);
  const Num z = lenient(Text3);
  ToolVector v{lenient(Text4), lenient(Text5), lenient(Text6)};
  if (aroundC && (v.i + v.j) + v.k == 0) {
    invalidVector();
    return false;
  }
  if (!Option4.value() && v.i == 0) v.i = kZeroGuard;  // all but "B/A"
  if (!Option3.value() && v.j == 0) v.j = kZeroGuard;  // all but "A/B"
  if (v.k == 0) v.k = kZeroGuard;
  if (!lengthShowsOne(v)) {
    invalidVector();
    return false;
  }
  const Num l = lenient(Text9) + lenient(Text16);
  const PointTexts nc = ncCodeCoordinates(x, y, z, l, v);
  const auto [first, second] = aroundC ? turnAngles(v) : tiltAngles(v);
  Text10.setText(nc.x);
  Text11.setText(nc.y);
  Text12.setText(nc.z);
  Text7.setText(first);
  Text8.setText(second);
  Text22.setText(format(lenient(Text22), kTwoDecimals));
  return true;
}

// The angles are given: the tool vector and the NC code coordinates. Nothing
// is refused here.
void Form30::anglesGiven() {
  const Num rad = Num(kPi12) / 180;
  const Num l = lenient(Text9) + lenient(Text16);
  const Num x = lenient(Text1);
  const Num y = lenient(Text2);
  const Num z = lenient(Text3);
  const Num a1 = lenient(Text7) * rad;
  const Num a2 = lenient(Text8) * rad;
  ToolVector v;
  if (Option3.value()) v = {sin(a2), -sin(a1) * cos(a2), cos(a1) * cos(a2)};
  if (Option4.value()) v = {cos(a1) * sin(a2), -sin(a1), cos(a1) * cos(a2)};
  if (Option12.value()) v = {cos(a2) * sin(a1), cos(a2) * (sin(a1) * tan(a2)), cos(a1)};
  if (Option13.value()) v = {cos(a2) * (sin(a1) * tan(a2)), -(cos(a2) * sin(a1)), cos(a1)};
  if ((Option3.value() || Option4.value()) && a1 > 0 && v.j > 0) v.j = -v.j;
  const PointTexts nc = ncCodeCoordinates(x, y, z, l, v);
  Text10.setText(nc.x);
  Text11.setText(nc.y);
  Text12.setText(nc.z);
  Text4.setText(format(v.i, kFiveDecimals));
  Text5.setText(format(v.j, kFiveDecimals));
  Text6.setText(format(v.k, kFiveDecimals));
  Text22.setText(format(lenient(Text22), kTwoDecimals));
}

}  // namespace kestrova
