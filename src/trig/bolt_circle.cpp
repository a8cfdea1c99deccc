#include "trig/bolt_circle.h"

#include "common/error_box.h"
#include "core/files.h"
#include "core/services.h"
#include "trig/shop_failures.h"

namespace kestrova {
namespace {

constexpr const char* kListing = "bolt.txt";

// More holes than this would take very long to list and fill the disk.
constexpr double kMostHoles = 100000;

// A relative coordinate rounded to five decimals, half away from zero.
Num five(Num v) { return lenient(format(v, kFiveDecimals)); }

}  // namespace

Form18::Form18(App& app) : Form(app, "Form18") {
  design().caption("Bolt Circle Calculator").clientSize(6270, 3690).icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Text1.KeyPress = [this](int k) { Text1_KeyPress(k); };
  Text2.KeyPress = [this](int k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int k) { Text3_KeyPress(k); };
  Text4.KeyPress = [this](int k) { Text4_KeyPress(k); };
  Text5.KeyPress = [this](int k) { Text5_KeyPress(k); };
}

void Form18::Form_Load() {
  place(Placement::TopCentre);
  Command4.setVisible(false);
}

void Form18::Command1_Click() {
  // The listing file is emptied before anything is checked. A listing that
  // cannot be written is named in a message, and the listing box keeps its
  // text.
  if (!writeData(app(), [] { DataFile(kListing, OpenMode::Rewrite).close(); })) return;

  if (isEmpty(Text1)) return showErrorBox(app());
  if (isEmpty(Text2)) return showErrorBox(app());
  // A diameter or number of holes the strict reading rejects is refused too.
  if (test([&] { return strict(Text1) == 0; })) return showErrorBox(app());
  if (test([&] { return strict(Text2) == 0; })) return showErrorBox(app());
  if (strict(Text2) > kMostHoles) return showErrorBox(app());

  Num a, last;
  orErrorBox(app(), [&] { a = lenient(Text3); });
  if (a == 0) Text3.setText("0");
  last = strict(Text2) - 1;

  // The hole lines are put in the file's place whole, once every hole is
  // worked out: bolt.txt is never left holding part of a listing.
  const bool listed = writeData(app(), [&] {
    TextWriter listing;
    for (Num i = 0; i <= last; i += 1) {
      Num X, Y, s;
      orErrorBox(app(), [&] {
        const Num R = strict(Text1) / 2;
        s = 360 / strict(Text2);
        // On-axis holes only where the running angle is exactly on the axis.
        Num x = 0, y = 0;
        if (a == 0 || a == 360) {
          x = five(roundTrip(R));
        } else if (a == 90) {
          y = five(roundTrip(R));
        } else if (a == 180) {
          x = -five(roundTrip(R));
        } else if (a == 270) {
          y = -five(roundTrip(R));
        } else {
          x = five(R * roundTrip(cos(a * kRadPerDeg)));
          y = five(R * roundTrip(sin(a * kRadPerDeg)));
        }
        X = x + lenient(Text4);
        Y = y + lenient(Text5);
      });
      listing.writeLine({"X", format(X, kFiveDecimals), " ", "Y", format(Y, kFiveDecimals)});
      orErrorBox(app(), [&] { a = a + s; });
    }
    replaceWhole(kListing, listing.text());
  });
  if (!listed) return;

  Text6.setText(readBack(kListing));
  Command4.setVisible(true);
}

void Form18::Command2_Click() {
  emptyFields(Text1, Text2);
  Text3.setText("0");
  Text4.setText("0.0");
  Text5.setText("0.0");
  emptyFields(Text6);
  Command4.setVisible(false);
}

void Form18::Command3_Click() { clipboardCopy(app(), Text6.text()); }

void Form18::Command4_Click() {
  Printer printer(app());
  step([&] { printer.fontName("Arial"); });
  step([&] { printer.fontSize(10); });
  step([&] { printer.print("Bolt Circle Diameter = " + Text1.text() + kCrLf); });
  step([&] { printer.print("Number of Holes = " + Text2.text() + kCrLf); });
  step([&] { printer.print("Starting Hole Angle = " + Text3.text() + kCrLf); });
  step([&] { printer.print("Center Location X = " + Text4.text() + kCrLf); });
  step([&] { printer.print("Center Location Y = " + Text5.text() + kCrLf); });
  step([&] { printer.print(kCrLf); });
  step([&] { printer.print(Text("HOLE LOACTIONS ") + kCrLf); });
  step([&] { printer.print(Text6.text()); });
  step([&] { printer.endDoc(); });
}

void Form18::Text1_KeyPress(int KeyAscii) { formatOnEnter(Text1, KeyAscii); }

void Form18::Text2_KeyPress(int KeyAscii) { formatOnEnter(Text2, KeyAscii); }

void Form18::Text3_KeyPress(int KeyAscii) { formatOnEnter(Text3, KeyAscii); }

void Form18::Text4_KeyPress(int KeyAscii) { formatOnEnter(Text4, KeyAscii); }

void Form18::Text5_KeyPress(int KeyAscii) { formatOnEnter(Text5, KeyAscii); }

void Form18::formatOnEnter(TextBox& field, int KeyAscii) {
  if (KeyAscii == keys::kEnter) field.setText(formatText(field.text(), kFiveDecimals));
}

}  // namespace kestrova
