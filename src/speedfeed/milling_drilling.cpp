/*
 * Works out spindle speed, feed and, for end mills, cutting depths from a chosen material and
 * tool. The form's controls hold the state: picking a material, tool material or tool looks up the
 * speed and chip load, then steps the scroll bar, whose change handler writes the speed field.
 * Command1_Click calculates from the fields, and Command4_Click posts the texts they then show, so
 * a calculation has to come first.
 */
#include "speedfeed/milling_drilling.h"

#include "common/error_box.h"
#include "speedfeed/data_files.h"
#include "speedfeed/library.h"

namespace kestrova {

namespace {
// Posting, viewing and starting a new file share this name so that they act on one file.
constexpr const char* kDataFile = "Mill_Drill.SFD";
}

Calc1::Calc1(App& app) : SpeedFeedCalculator(app, "Calc1") {
  design().caption("Milling / Drilling").clientSize(9105, 6075).icon("common/kestrova.svg");
  lstTop.Click = [this] { lstTop_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option3.Click = [this] { Option3_Click(); };
  Option4.Click = [this] { Option4_Click(); };
  HScroll1.Change = [this] { HScroll1_Change(); };
  Text1.KeyPress = [this](int k) { Text1_KeyPress(k); };
  Text9.KeyPress = [this](int k) { Text9_KeyPress(k); };
  Text2.KeyPress = [this](int k) { Text2_KeyPress(k); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  CloseM.Click = [this] { CloseM_Click(); };
}

void Calc1::Form_Load() {
  listNames(lstTop);
  // An empty library leaves the design texts.
  if (lstTop.listCount() > 0) {
    lstTop.setListIndex(0);  // runs lstTop_Click
    lookUpSpeedAndLoad();    // the library's texts again, the scroll bar left where it is
  }
  place(Placement::TopCentre);
}

// The tool material that is on picks which speed of the record goes into Text3; the chip load is
// the same for both. Callers step the scroll bar afterwards, once Text3 holds the new speed.
void Calc1::lookUpSpeedAndLoad() {
  lookUp(lstTop.selectedText(), [this](const MaterialRecord& r) {
    if (Option2.value()) Text3.setText(shown(r.HssSpeed));
    if (Option1.value()) Text3.setText(shown(r.CarbideSpeed));
    Text4.setText(shown(r.ChipLoad));
  });
}

void Calc1::emptyResults() { emptyFields(Text5, Text6, Text7, Text8, Text10); }

void Calc1::lstTop_Click() {
  lookUpSpeedAndLoad();
  scrollBarStep(HScroll1, Text3);
  emptyResults();
}

// The results keep their texts here, unlike after a change of material or tool.
void Calc1::Option2_Click() {
  lookUpSpeedAndLoad();
  scrollBarStep(HScroll1, Text3);
}

void Calc1::Option1_Click() {
  lookUpSpeedAndLoad();
  scrollBarStep(HScroll1, Text3);
}

void Calc1::Option3_Click() {
  emptyResults();
  // Replaces a typed flute count: 4 for an end mill, 2 for a drill in Option4_Click.
  Text2.setText("4");
  Image1.setVisible(true);
  Image2.setVisible(false);
  Label9.setVisible(true);
  Label10.setVisible(true);
  Text7.setVisible(true);
  Text8.setVisible(true);
  lookUpSpeedAndLoad();
  scrollBarStep(HScroll1, Text3);
}

// The depths are emptied as well as hidden, so no end mill value stays behind in a field the user
// cannot see.
void Calc1::Option4_Click() {
  emptyResults();
  Text2.setText("2");
  Image1.setVisible(false);
  Image2.setVisible(true);
  Label9.setVisible(false);
  Label10.setVisible(false);
  Text7.setVisible(false);
  Text8.setVisible(false);
  lookUpSpeedAndLoad();
  scrollBarStep(HScroll1, Text3);
}

// Writes whole-number text, so a fractional library speed is lost when the bar changes; the second
// look-up in Form_Load puts it back.
void Calc1::HScroll1_Change() { Text3.setText(wholeText(HScroll1.value())); }

void Calc1::Text1_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) inchToMm(Text1, Text9, kFourDecimals);
}

void Calc1::Text9_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) mmToInch(Text9, Text1, kFourDecimals);
}

// The feed from the rounded spindle speed; an unreadable speed, load or
// flute count ends the handler with no effect.
void Calc1::Text2_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text6.setText(numberText(roundTrip(strict(Text5) * (strict(Text4) * strict(Text2)))));
}

void Calc1::Command1_Click() {
  // An error box does not end the handler; later steps still run under their own conditions. An
  // empty diameter is filled from the other one. With text in both, neither is converted and the
  // inches in Text1 are used.
  if (test([&] { return isEmpty(Text1) && isEmpty(Text9); })) step([&] { showErrorBox(app()); });
  if (test([&] { return isEmpty(Text9); })) step([&] { inchToMm(Text1, Text9, kFourDecimals); });
  if (test([&] { return isEmpty(Text1); })) step([&] { mmToInch(Text9, Text1, kFourDecimals); });

  // Only the first match shows a box. Text2, Text3 and Text4 are tested for emptiness before
  // strict reads them.
  if (test([&] { return isEmpty(Text2); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return isEmpty(Text3); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return isEmpty(Text4); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text1) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text2) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text3) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text4) == 0; })) {
    step([&] { showErrorBox(app()); });
  }

  // Feet become inches, divided by the circumference: 100 SFM on a 0.5 inch tool is 1200 / 1.5708,
  // about 763.9 RPM.
  if (test([&] { return !isEmpty(Text1) && !isEmpty(Text3); })) {
    step([&] { Text5.setText(numberText(roundTrip(strict(Text3) * 12 / (strict(Text1) * kPi10)))); });
  }
  // Reads the spindle speed back from Text5: 0.002 per flute, 4 flutes and 763.9 RPM give about
  // 6.11 IPM.
  if (test([&] { return !isEmpty(Text5) && !isEmpty(Text2) && !isEmpty(Text4); })) {
    step([&] { Text6.setText(numberText(roundTrip(strict(Text4) * strict(Text2) * strict(Text5)))); });
  }
  // A 0.5 inch end mill gets 0.125 radial and 0.35 axial.
  if (test([&] { return Option3.value(); })) {
    step([&] { Text7.setText(numberText(lenient(Text1) / 4)); });
    step([&] { Text8.setText(numberText(lenient(Text1) * 0.7)); });
  }
  // Must precede the two-decimal format of Text6, or the mm feed would carry that rounding.
  step([&] { Text10.setText(format(lenient(Text6) * 25.4, kThreeDecimals)); });
  step([&] { Text5.setText(formatText(Text5.text(), kOneDecimal)); });
  step([&] { Text6.setText(formatText(Text6.text(), kTwoDecimals)); });
  step([&] { Text7.setText(formatText(Text7.text(), kFourDecimals)); });
  step([&] { Text8.setText(formatText(Text8.text(), kFourDecimals)); });
}

// The flute count, surface speed and load per flute stay for the next calculation.
void Calc1::Command2_Click() { emptyFields(Text1, Text5, Text6, Text7, Text8, Text9, Text10); }

void Calc1::Command3_Click() { createNew(app(), kDataFile); }

// One record of the tool and tool material that are on; a drilling record
// has no depth-of-cut lines.
void Calc1::Command4_Click() {
  const Text tool = Option3.value() ? "ENDMILL" : "DRILL";
  const Text material = Option2.value() ? "HSS" : "CARBIDE";
  // Each depth line carries its own line end, so the empty drilling text adds no blank line.
  const Text depths = Option3.value() ? "MAX Radial Depth of Cut= " + Text7.text() + kCrLf +
                                            "MAX Axial Depth of Cut= " + Text8.text() + kCrLf
                                      : Text();
  // clang-format off
  postData(app(), kDataFile,
           {"MATERIAL= ", lstTop.selectedText(), kCrLf,                                //
            "SURFACE SPEED= ", Text3.text(), " SFM", kCrLf,                            //
            tool, " MATERIAL= ", material, kCrLf,                                      //
            tool, " DIAMETER= ", Text1.text(), " inches ", Text9.text(), " mm", kCrLf,  //
            "LOAD PER FLUTE= ", Text4.text(), kCrLf,                                   //
            "NUMBER OF FLUTES= ", Text2.text(), kCrLf,                                 //
            "SPINDLE SPEED= ", Text5.text(), " RPM", kCrLf,                            //
            "FEEDRATE= ", Text6.text(), " IPM", blanks(2), Text10.text(), " mmPM", kCrLf, depths});
  // clang-format on
}

void Calc1::Command5_Click() { viewData(app(), kDataFile, "Milling/Drilling Speed/Feed Data File"); }

void Calc1::CloseM_Click() { close(); }

}  // namespace kestrova
