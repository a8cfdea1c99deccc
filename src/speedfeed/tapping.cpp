#include "speedfeed/tapping.h"

#include "common/error_box.h"
#include "speedfeed/data_files.h"
#include "speedfeed/library.h"

namespace kestrova {

namespace {
constexpr const char* kDataFile = "Tap.SFD";
}

Calc2::Calc2(App& app) : SpeedFeedCalculator(app, "Calc2") {
  design().caption("Tapping").clientSize(8400, 5865).icon("common/kestrova.svg");
  lstTop.Click = [this] { lstTop_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  HScroll1.Change = [this] { HScroll1_Change(); };
  Text1.KeyPress = [this](int k) { Text1_KeyPress(k); };
  Text9.KeyPress = [this](int k) { Text9_KeyPress(k); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  CloseTap.Click = [this] { CloseTap_Click(); };
}

void Calc2::Form_Load() {
  listNames(lstTop);
  // An empty library leaves the design texts.
  if (lstTop.listCount() > 0) {
    lstTop.setListIndex(0);  // runs the selection step, which empties Text9
    lookUpSpeed();           // the library's text again, the scroll bar left where it is
  }
  place(Placement::TopCentre);
}

void Calc2::lookUpSpeed() {
  lookUp(lstTop.selectedText(), [this](const MaterialRecord& r) {
    if (Option2.value()) Text4.setText(shown(r.HssTapSpeed));
    if (Option1.value()) Text4.setText(shown(r.CarbideTapSpeed));
  });
}

// The mm per revolution keeps its text, and so does the inch diameter.
void Calc2::selectionStep() {
  lookUpSpeed();
  scrollBarStep(HScroll1, Text4);
  emptyFields(Text5, Text6, Text7, Text8, Text9);
}

void Calc2::lstTop_Click() { selectionStep(); }
void Calc2::Option1_Click() { selectionStep(); }
void Calc2::Option2_Click() { selectionStep(); }

void Calc2::HScroll1_Change() { Text4.setText(wholeText(HScroll1.value())); }

void Calc2::Text1_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) inchToMm(Text1, Text9, kFourDecimals);
}

void Calc2::Text9_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) mmToInch(Text9, Text1, kFourDecimals);
}

// Each result is read back from the text the step before it wrote; the
// display formats come last, and the mm feeds are worked from the rounded
// inch feeds.
void Calc2::Command1_Click() {
  if (test([&] { return isEmpty(Text1) && isEmpty(Text9); })) step([&] { showErrorBox(app()); });
  if (test([&] { return isEmpty(Text9); })) step([&] { inchToMm(Text1, Text9, kFourDecimals); });
  if (test([&] { return isEmpty(Text1); })) step([&] { mmToInch(Text9, Text1, kFourDecimals); });

  if (test([&] { return isEmpty(Text2); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return isEmpty(Text4); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text1) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text2) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text4) == 0; })) {
    step([&] { showErrorBox(app()); });
  }

  if (test([&] { return !isEmpty(Text3) && isEmpty(Text2); })) {
    step([&] { Text2.setText(format(1 / strict(Text3), kTwoDecimals)); });
  }
  if (test([&] { return Option3.value() && !isEmpty(Text1) && !isEmpty(Text2) && !isEmpty(Text4); })) {
    step([&] { Text5.setText(numberText(strict(Text4) * 12 / (strict(Text1) * kPi10))); });
    step([&] { Text6.setText(numberText(strict(Text5) / strict(Text2))); });
    step([&] { Text7.setText(numberText(strict(Text6) / strict(Text5))); });
  }
  if (test([&] {
        return Option4.value() && !isEmpty(Text1) && !isEmpty(Text2) && !isEmpty(Text3) && !isEmpty(Text4);
      })) {
    step([&] { Text5.setText(numberText(strict(Text4) * 12 / (strict(Text1) * kPi10))); });
    step([&] { Text6.setText(numberText(strict(Text5) / (1 / (strict(Text3) / 25.4)))); });
    step([&] { Text7.setText(numberText(strict(Text6) / strict(Text5))); });
  }
  step([&] { Text5.setText(formatText(Text5.text(), kOneDecimal)); });
  step([&] { Text6.setText(formatText(Text6.text(), kTwoDecimals)); });
  step([&] { Text7.setText(formatText(Text7.text(), kFourDecimals)); });
  step([&] { Text8.setText(format(lenient(Text6) * 25.4, kThreeDecimals)); });
  step([&] { Text10.setText(format(lenient(Text7) * 25.4, kThreeDecimals)); });
}

// "Threads per Unit": the pitch from the threads, in either unit.
void Calc2::Command2_Click() {
  if (test([&] { return isEmpty(Text2) || strict(Text2) == 0; })) step([&] { showErrorBox(app()); });
  if (test([&] { return !isEmpty(Text2); })) step([&] { Text3.setText(format(1 / strict(Text2), kFiveDecimals)); });
}

// "Thread Pitch": the threads from the pitch, in either unit.
void Calc2::Command3_Click() {
  if (test([&] { return isEmpty(Text3) || strict(Text3) == 0; })) step([&] { showErrorBox(app()); });
  if (test([&] { return !isEmpty(Text3); })) step([&] { Text2.setText(format(1 / strict(Text3), kTwoDecimals)); });
}

// "Reset": the speed field, the scroll bar, the list and the options stay.
void Calc2::Command4_Click() { emptyFields(Text1, Text2, Text3, Text5, Text6, Text7, Text8, Text9, Text10); }

void Calc2::Command5_Click() { viewData(app(), kDataFile, "Tapping Speed/Feed Data File"); }

// One record of the pitch units and tap material that are on; a metric
// record gives the pitch in one line in place of threads and pitch.
void Calc2::Command6_Click() {
  const Text material = Option2.value() ? "HSS" : "CARBIDE";
  const Text thread = Option3.value() ? "THREADS PER INCH= " + Text2.text() + kCrLf + "THREAD PITCH= " + Text3.text()
                                      : "METRIC PITCH= " + Text3.text() + " mm";
  // clang-format off
  postData(app(), kDataFile,
           {"MATERIAL= ", lstTop.selectedText(), kCrLf,                              //
            "SURFACE SPEED= ", Text4.text(), " SFM", kCrLf,                          //
            "TAP MATERIAL= ", material, kCrLf,                                       //
            "TAP DIAMETER= ", Text1.text(), " inches ", Text9.text(), " mm", kCrLf,  //
            thread, kCrLf,                                                           //
            "SPINDLE SPEED= ", Text5.text(), " RPM", kCrLf,                          //
            "FEEDRATE= ", Text6.text(), " IPM", blanks(2), Text8.text(), " mmPM", blanks(2), Text7.text(),
            " IPR", blanks(2), Text10.text(), " mmPR", kCrLf});
  // clang-format on
}

void Calc2::Command7_Click() { createNew(app(), kDataFile); }

void Calc2::CloseTap_Click() { close(); }

}  // namespace kestrova
