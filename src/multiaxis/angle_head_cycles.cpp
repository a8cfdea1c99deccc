// "Linearize Cycle": the canned drilling cycle chosen in "Canned Cycle Type"
// spelled out as plain rapid and feed moves along the tool axis, in G-code
// (pivot-point coordinates with the head angles) or APT-CL (tool-tip
// coordinates with the tool vector), written to Temp.nc and shown in the
// text viewer.
#include "common/text_viewer.h"
#include "core/services.h"
#include "multiaxis/angle_head_window.h"

namespace kestrova {
namespace {

constexpr const char* kListingFile = "Temp.nc";

// After the feed of each peck the tool backs off this far up the tool axis,
// and the next peck starts there.
constexpr double kChipClearance = 0.02;

// A peck depth just above the chip clearance gives a peck count without
// practical bound; a count beyond this gives the empty listing, as one below
// 1 does, and so does one that cannot be worked out at all (a peck depth of
// exactly the clearance, a quotient beyond the range of a double).
constexpr double kMostPecks = 100000;

// The coordinate format: five decimals in the standard drill G-code listing
// and in every APT-CL listing, four in the other G-code listings.
const char* coordinateFormat(Form30::Cycle cycle, Form30::Output output) {
  if (output == Form30::Output::AptCl || cycle == Form30::Cycle::Drill) return kFiveDecimals;
  return kFourDecimals;
}

// Lines of one write statement, a CR LF between two of them.
Text lines(std::initializer_list<Text> items) {
  Text out;
  for (const Text& t : items) {
    if (!out.empty()) out += kCrLf;
    out += t;
  }
  return out;
}

}  // namespace

void Form30::Command3_Click() {
  if (!coordinateCalculation()) return;
  if (isEmpty(Text19)) Text19.setText("1.0");
  if (isEmpty(Text20)) Text20.setText("0.1");
  if (isEmpty(Text21)) Text21.setText("0.1");
  CyclePress press;
  // clang-format off
  if (Option3.value()) { press.firstLetter = "A"; press.secondLetter = "B"; }
  if (Option4.value()) { press.firstLetter = "A"; press.secondLetter = "B"; }
  if (Option12.value()) { press.firstLetter = "B"; press.secondLetter = "C"; }
  if (Option13.value()) { press.firstLetter = "A"; press.secondLetter = "C"; }
  // clang-format on
  press.totalGauge = lenient(Text9) + lenient(Text16);
  press.vector = {lenient(Text4), lenient(Text5), lenient(Text6)};
  if (Option5.value() && Option10.value()) straightCycle(press, Cycle::Drill, Output::GCode);
  if (Option5.value() && Option11.value()) straightCycle(press, Cycle::Drill, Output::AptCl);
  if (Option6.value() && Option10.value()) peckCycle(press, Cycle::ChipBreak, Output::GCode);
  if (Option6.value() && Option11.value()) peckCycle(press, Cycle::ChipBreak, Output::AptCl);
  if (Option7.value() && Option10.value()) peckCycle(press, Cycle::DeepHole, Output::GCode);
  if (Option7.value() && Option11.value()) peckCycle(press, Cycle::DeepHole, Output::AptCl);
  if (Option8.value() && Option10.value()) straightCycle(press, Cycle::Tap, Output::GCode);
  if (Option8.value() && Option11.value()) straightCycle(press, Cycle::Tap, Output::AptCl);
  if (Option9.value() && Option10.value()) straightCycle(press, Cycle::ReamBore, Output::GCode);
  if (Option9.value() && Option11.value()) straightCycle(press, Cycle::ReamBore, Output::AptCl);
}

// The first action of every branch: the vector check once more, on the
// vector read for the press.
bool Form30::unitVectorRecheck(const CyclePress& press) {
  if (lengthShowsOne(press.vector)) return true;
  invalidVector();
  return false;
}

Form30::VectorTexts Form30::vectorTexts() const {
  VectorTexts vt;
  vt.i = format(lenient(Text4), kFiveDecimals);
  vt.j = format(lenient(Text5), kFiveDecimals);
  vt.k = format(lenient(Text6), kFiveDecimals);
  return vt;
}

// Each coordinate becomes its point text as soon as it is computed, and
// every later point is computed from the texts read back.
Form30::PointTexts Form30::rPlanePoint(const CyclePress& press, const ToolVector& v, Output output,
                                       const char* mask) const {
  const Num l = press.totalGauge;
  PointTexts r;
  if (output == Output::GCode) {
    r.x = format((lenient(Text1) + l * v.i) + lenient(Text21) * v.i, mask);
    r.y = format((lenient(Text2) + l * v.j) + lenient(Text21) * v.j, mask);
    r.z = format(((lenient(Text3) + l * v.k) + lenient(Text21) * v.k) - l, mask);
  }
  if (output == Output::AptCl) {
    r.x = format(lenient(Text1) + lenient(Text21) * v.i, mask);
    r.y = format(lenient(Text2) + lenient(Text21) * v.j, mask);
    r.z = format(lenient(Text3) + lenient(Text21) * v.k, mask);
  }
  return r;
}

Form30::PointTexts Form30::bottomPoint(const PointTexts& r, const ToolVector& v, const char* mask) const {
  PointTexts b;
  b.x = format(strict(r.x) - (lenient(Text21) + lenient(Text19)) * v.i, mask);
  b.y = format(strict(r.y) - (lenient(Text21) + lenient(Text19)) * v.j, mask);
  b.z = format(strict(r.z) - (lenient(Text21) + lenient(Text19)) * v.k, mask);
  return b;
}

Form30::PointTexts Form30::peckPoint(const PointTexts& start, const ToolVector& v, const char* mask) const {
  PointTexts p;
  p.x = format(strict(start.x) - v.i * lenient(Text20), mask);
  p.y = format(strict(start.y) - v.j * lenient(Text20), mask);
  p.z = format(strict(start.z) - v.k * lenient(Text20), mask);
  return p;
}

Form30::PointTexts Form30::clearancePoint(const PointTexts& peck, const ToolVector& v, const char* mask) const {
  PointTexts c;
  c.x = format(strict(peck.x) + v.i * kChipClearance, mask);
  c.y = format(strict(peck.y) + v.j * kChipClearance, mask);
  c.z = format(strict(peck.z) + v.k * kChipClearance, mask);
  return c;
}

// "G0 X.. Y.. Z..": a motion word and the point's three NC words.
Text Form30::pointLine(const char* motion, const PointTexts& p) const {
  return Text(motion) + " X" + p.x + " Y" + p.y + " Z" + p.z;
}

// A feed move into the hole carries the feed rate as the field shows it.
Text Form30::feedLine(const PointTexts& p) const { return pointLine("G1", p) + " F" + Text22.text(); }

Text Form30::angleWords(const CyclePress& press) const {
  return press.firstLetter + Text7.text() + " " + press.secondLetter + Text8.text();
}

Text Form30::fedratRecord() const { return "FEDRAT/ " + Text22.text() + ", IPM"; }

Text Form30::gotoRecord(const PointTexts& p, const VectorTexts& vt) const {
  return "GOTO /    " + p.x + ", " + p.y + ", " + p.z + ", " + vt.i + ", " + vt.j + ", " + vt.k;
}

// The rapid move to the R-plane point that opens every listing: in G-code
// with the two head angles.
Text Form30::openingLine(const CyclePress& press, Output output, const PointTexts& r, const VectorTexts& vt) const {
  if (output == Output::GCode) return pointLine("G0", r) + " " + angleWords(press);
  return lines({"RAPID", gotoRecord(r, vt)});
}

// The standard drill, tapping and ream/bore listings: into the hole to the
// bottom point and back out to the R-plane point.
Text Form30::straightListing(const CyclePress& press, Cycle cycle, Output output, const PointTexts& r,
                             const PointTexts& b, const VectorTexts& vt) const {
  const Text open = openingLine(press, output, r, vt);
  if (output == Output::GCode) {
    if (cycle == Cycle::Drill) return lines({open, feedLine(b), pointLine("G0", r)});
    if (cycle == Cycle::Tap) return lines({open, feedLine(b), "M4", pointLine("G1", r), "M3"});
    return lines({open, feedLine(b), pointLine("G1", r)});
  }
  if (cycle == Cycle::Drill) return lines({open, fedratRecord(), gotoRecord(b, vt), "RAPID", gotoRecord(r, vt)});
  if (cycle == Cycle::Tap) {
    return lines(
        {open, fedratRecord(), gotoRecord(b, vt), fedratRecord(), "SPINDL/CCLW ", gotoRecord(r, vt), "SPINDL/CLW "});
  }
  return lines({open, fedratRecord(), gotoRecord(b, vt), fedratRecord(), gotoRecord(r, vt)});
}

// One peck: the feed to its peck point, for the deep hole cycle the full
// retract to the R-plane point, and the move to its clearance point.
Text Form30::nextPeckLines(Cycle cycle, Output output, const PointTexts& r, const PointTexts& p, const PointTexts& c,
                           const VectorTexts& vt) const {
  if (output == Output::GCode) {
    if (cycle == Cycle::DeepHole) return lines({feedLine(p), pointLine("G0", r), pointLine("G0", c)});
    return lines({feedLine(p), pointLine("G0", c)});
  }
  if (cycle == Cycle::DeepHole) {
    return lines({fedratRecord(), gotoRecord(p, vt), "RAPID", gotoRecord(r, vt), "RAPID", gotoRecord(c, vt)});
  }
  return lines({fedratRecord(), gotoRecord(p, vt), "RAPID", gotoRecord(c, vt)});
}

// G81, G84 and G85: the whole listing in one write statement, every line of
// the file ending with CR LF.
void Form30::straightCycle(const CyclePress& press, Cycle cycle, Output output) {
  if (!unitVectorRecheck(press)) return;
  const VectorTexts vt = output == Output::AptCl ? vectorTexts() : VectorTexts{};
  const ToolVector v = output == Output::AptCl ? ToolVector{strict(vt.i), strict(vt.j), strict(vt.k)} : press.vector;
  const char* mask = coordinateFormat(cycle, output);
  const bool written = writeData(app(), [&] {
    DataFile(kListingFile, OpenMode::Rewrite).close();
    TextWriter f;
    const PointTexts r = rPlanePoint(press, v, output, mask);
    const PointTexts b = bottomPoint(r, v, mask);
    f.writeLine({straightListing(press, cycle, output, r, b, vt)});
    replaceWhole(kListingFile, f.text());
  });
  if (!written) return;
  listingHandOff();
}

// G73 and G83: the file is emptied, then each peck is added in a pass of its
// own to the listing, which is put in the file's place whole after the last
// pass. The G-code listing's last line has no line end.
void Form30::peckCycle(const CyclePress& press, Cycle cycle, Output output) {
  if (!unitVectorRecheck(press)) return;
  // A peck depth of exactly the chip clearance advances nothing: no peck, the
  // empty listing; so for a count that cannot be worked out or lies beyond
  // kMostPecks.
  Num count = 0;
  step([&] {
    const Num advance = lenient(Text20) - kChipClearance;
    if (advance != 0) count = trunc((lenient(Text19) + lenient(Text21)) / advance);
  });
  if (count > kMostPecks) count = 0;
  const VectorTexts vt = output == Output::AptCl ? vectorTexts() : VectorTexts{};
  const ToolVector v = output == Output::AptCl ? ToolVector{strict(vt.i), strict(vt.j), strict(vt.k)} : press.vector;
  const char* mask = coordinateFormat(cycle, output);
  const bool written = writeData(app(), [&] {
    DataFile(kListingFile, OpenMode::Rewrite).close();
    TextWriter f;
    PointTexts start;  // G73: where the next peck starts
    PointTexts next;   // G83: the next peck point
    for (double n = 1; n <= count.value(); ++n) {
      if (n == 1) start = rPlanePoint(press, v, output, mask);
      const PointTexts r = rPlanePoint(press, v, output, mask);
      PointTexts p = next;
      if (cycle == Cycle::ChipBreak) p = peckPoint(start, v, mask);
      if (cycle == Cycle::DeepHole && n == 1) p = peckPoint(r, v, mask);
      const PointTexts c = clearancePoint(p, v, mask);
      if (n == 1) f.writeLine({openingLine(press, output, r, vt), kCrLf, nextPeckLines(cycle, output, r, p, c, vt)});
      if (n != 1) f.writeLine({nextPeckLines(cycle, output, r, p, c, vt)});
      if (n == count.value() && output == Output::GCode) f.write({pointLine("G0", r)});
      if (n == count.value() && output == Output::AptCl) f.writeLine({"RAPID", kCrLf, gotoRecord(r, vt)});
      if (cycle == Cycle::ChipBreak) start = c;
      if (cycle == Cycle::DeepHole) next = peckPoint(c, v, mask);
    }
    replaceWhole(kListingFile, f.text());
  });
  // A listing that cannot be written leaves Temp.nc empty (or as it was,
  // when it could not even be emptied), never holding part of a listing.
  if (!written) return;
  listingHandOff();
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

}  // namespace kestrova
