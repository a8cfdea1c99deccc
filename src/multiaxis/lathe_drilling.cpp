#include "multiaxis/lathe_drilling.h"

#include "common/error_box.h"
#include "core/files.h"
#include "core/services.h"

namespace kestrova {
namespace {

// The most peck passes one listing holds. A peck amount that would not take
// the drill down to the depth within them (nothing, a negative peck, one too
// small to lower the bottom, a hole of more than a hundred thousand pecks)
// is refused before lathe.txt is touched.
constexpr int kMostPasses = 100000;

// The number after an address letter of the listing.
Text nc(Num x) { return format(x, kFourDecimals); }

// The passes the peck loop writes, by the same repeated subtraction and with
// the same back-off heights, so a listing that is begun can be completed;
// counting stops once past kMostPasses.
int passes(Num c, Num pk, Num clr, Num depth) {
  int n = 0;
  while (n <= kMostPasses) {
    c = c - pk;
    static_cast<void>(c + clr);  // the back-off height of the pass
    if (!(c > depth)) break;
    ++n;
  }
  return n;
}

}  // namespace

Form22::Form22(App& app) : Form(app, "Form22") {
  design()
      .caption("Lathe Drilling - Linearized")
      .clientSize(7455, 5580)
      .backColor(colors::kGrey)
      .icon("multiaxis/lathe_drilling.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
}

void Form22::Form_Load() { place(Placement::TopCentre); }

void Form22::Command1_Click() {
  if (isEmpty(Text1)) Text1.setText(format(0, kOneDecimal));
  if (isEmpty(Text2)) Text2.setText(format(0.1, kFourDecimals));
  if (isEmpty(Text3)) Text3.setText(format(0.02, kThreeDecimals));
  if (isEmpty(Text4)) Text4.setText(format(0.1, kThreeDecimals));
  if (isEmpty(Text5)) Text5.setText(format(-1.25, kFourDecimals));
  if (isEmpty(Text7)) Text7.setText(format(0.005, kThreeDecimals));
  // A value that cannot be read (beyond the range of a double) or a peck
  // outside the window's range: the error box, and no listing.
  Num x0, z0, clr, pk, depth, feed, c, s;
  const bool inRange = !test([&] {
    x0 = lenient(Text1);
    z0 = lenient(Text2);
    clr = lenient(Text3);
    pk = lenient(Text4);
    depth = lenient(Text5);
    feed = lenient(Text7);
    c = z0 - pk;
    s = c + clr;
    return passes(c, pk, clr, depth) > kMostPasses;
  });
  if (!inRange) {
    emptyFields(Text6);
    return showErrorBox(app());
  }
  // The file is emptied first, then the listing is built and put in its
  // place whole: lathe.txt is never left holding part of a listing.
  const bool written = writeData(app(), [&] {
    DataFile("lathe.txt", OpenMode::Rewrite).close();
    TextWriter f;
    if (Option1.value() || Option2.value()) {
      // "Deep Hole" goes back to the start point after every peck, "Chip
      // Break" only backs off by the chip clearance.
      const bool deepHole = Option1.value();
      f.writeLine({"G0 X", nc(x0), " Z", nc(z0)});
      if (deepHole) {
        f.writeLine({"G1 Z", nc(c), " F", nc(feed), kCrLf, "G0 Z", nc(z0), kCrLf, "G0 Z", nc(s)});
      } else {
        f.writeLine({"G1 Z", nc(c), " F", nc(feed), kCrLf, "G0 Z", nc(s)});
      }
      while (true) {
        c = c - pk;
        s = c + clr;
        if (!(c > depth)) break;
        if (deepHole) {
          f.writeLine({"G1 Z", nc(c), kCrLf, "G0 Z", nc(z0), kCrLf, "G0 Z", nc(s)});
        } else {
          f.writeLine({"G1 Z", nc(c), kCrLf, "G0 Z", nc(s)});
        }
      }
      if (c < depth) c = depth;
      f.writeLine({"G1 Z", nc(c), kCrLf, "G0 Z", nc(z0)});
    }
    replaceWhole("lathe.txt", f.text());
  });
  // A lathe.txt that cannot be written is named in a message; no listing is
  // shown.
  if (!written) {
    emptyFields(Text6);
    return;
  }
  Text1.setText(format(lenient(Text1), kFourDecimals));
  Text2.setText(format(lenient(Text2), kFourDecimals));
  Text3.setText(format(lenient(Text3), kThreeDecimals));
  Text4.setText(format(lenient(Text4), kThreeDecimals));
  Text5.setText(format(lenient(Text5), kFourDecimals));
  Text7.setText(format(lenient(Text7), kThreeDecimals));
  emptyFields(Text6);
  Text6.setText(readBack("lathe.txt"));
}

void Form22::Command2_Click() { emptyFields(Text6); }

void Form22::Command3_Click() { clipboardCopy(app(), Text6.text()); }

void Form22::Option1_Click() { emptyFields(Text6); }

void Form22::Option2_Click() { emptyFields(Text6); }

}  // namespace kestrova
