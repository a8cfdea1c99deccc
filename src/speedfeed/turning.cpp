#include "speedfeed/turning.h"

#include <array>
#include <utility>

#include "common/error_box.h"
#include "speedfeed/data_files.h"
#include "speedfeed/library.h"

namespace kestrova {

namespace {

constexpr const char* kDataFile = "Turn.SFD";

// Upper edge of each band and its value; beyond the last edge, the last value.
// clang-format off
constexpr std::array<std::pair<double, double>, 25> kDepthOfPass{{
    {10, 0.0005}, {20, 0.001},  {30, 0.0015}, {40, 0.002},  {50, 0.003},  {75, 0.004},  {100, 0.005},
    {150, 0.0075}, {200, 0.01}, {250, 0.0125}, {300, 0.015}, {350, 0.016}, {400, 0.017}, {450, 0.018},
    {500, 0.019}, {550, 0.02},  {600, 0.021},  {650, 0.022}, {700, 0.023}, {750, 0.024}, {800, 0.025},
    {850, 0.026}, {900, 0.027}, {950, 0.028},  {1000, 0.029},
}};
// clang-format on
constexpr double kDeepestPass = 0.03;

// clang-format off
constexpr std::array<std::pair<double, double>, 9> kFeedFactor{{
    {0.015, 1.0}, {0.025, 0.9}, {0.035, 0.8}, {0.045, 0.7}, {0.055, 0.6},
    {0.065, 0.5}, {0.075, 0.4}, {0.085, 0.3}, {0.095, 0.2},
}};
// clang-format on
constexpr double kDeepFeedFactor = 0.1;

template <std::size_t N>
Num band(const std::array<std::pair<double, double>, N>& bands, double last, Num x) {
  for (const auto& [edge, value] : bands) {
    if (x <= Num(edge)) return value;
  }
  return last;
}

}  // namespace

Num depthOfPass(Num surfaceSpeed) { return band(kDepthOfPass, kDeepestPass, surfaceSpeed); }

Num feedFactor(Num depth) { return band(kFeedFactor, kDeepFeedFactor, depth); }

Calc3::Calc3(App& app) : SpeedFeedCalculator(app, "Calc3") {
  design().caption("Turning").clientSize(9000, 5625).icon("common/kestrova.svg");
  lstTop.Click = [this] { lstTop_Click(); };
  Option1.Click = [this] { Option1_Click(); };
  Option2.Click = [this] { Option2_Click(); };
  HScroll1.Change = [this] { HScroll1_Change(); };
  Text9.KeyPress = [this](int k) { Text9_KeyPress(k); };
  Text4.KeyPress = [this](int k) { Text4_KeyPress(k); };
  Command2.Click = [this] { Command2_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  CloseTurn.Click = [this] { CloseTurn_Click(); };
}

void Calc3::Form_Load() {
  listNames(lstTop);
  // An empty library leaves the design texts.
  if (lstTop.listCount() > 0) {
    lstTop.setListIndex(0);  // runs lstTop_Click
    // The library's text again, the scroll bar and the depth of pass left
    // as the selection set them.
    lookUpSpeed();
  }
  place(Placement::TopCentre);
}

void Calc3::lookUpSpeed() {
  lookUp(lstTop.selectedText(), [this](const MaterialRecord& r) {
    if (Option2.value()) Text10.setText(shown(r.HssSpeed));
    if (Option1.value()) Text10.setText(shown(r.CarbideSpeed));
  });
}

void Calc3::insertMaterialStep() {
  lookUpSpeed();
  scrollBarStep(HScroll1, Text10);
}

// The depth of pass for the speed as the scroll bar step left it; a speed
// that cannot be read leaves the depth of pass as it is.
void Calc3::lstTop_Click() {
  insertMaterialStep();
  step([&] { Text11.setText(numberText(depthOfPass(strict(Text10)))); });
  emptyFields(Text12, Text13, Text1, Text2, Text3);
}

// The depth of pass and the results keep their texts.
void Calc3::Option1_Click() { insertMaterialStep(); }
void Calc3::Option2_Click() { insertMaterialStep(); }

void Calc3::HScroll1_Change() { Text10.setText(wholeText(HScroll1.value())); }

void Calc3::Text9_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) inchToMm(Text9, Text4, kFourDecimals);
}

void Calc3::Text4_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) mmToInch(Text4, Text9, kFourDecimals);
}

// The spindle speed is worked from D - d; the feed per minute from the texts
// just written; the inputs are rewritten in their display formats too, and
// the mm feeds come from the rounded inch feeds.
void Calc3::Command2_Click() {
  if (test([&] { return isEmpty(Text9); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return isEmpty(Text10); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return isEmpty(Text11); })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text9) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text10) == 0; })) {
    step([&] { showErrorBox(app()); });
  } else if (test([&] { return strict(Text11) == 0; })) {
    step([&] { showErrorBox(app()); });
  }

  if (test([&] { return !isEmpty(Text9) && !isEmpty(Text10) && !isEmpty(Text11); })) {
    step([&] { Text12.setText(numberText(strict(Text10) * 12 / ((strict(Text9) - strict(Text11)) * kPi10))); });
  }
  step([&] { Text13.setText(numberText(lenient(Text11) * feedFactor(lenient(Text11)))); });
  step([&] { Text1.setText(numberText(strict(Text13) * strict(Text12))); });
  step([&] { Text1.setText(formatText(Text1.text(), kFourDecimals)); });
  step([&] { Text9.setText(formatText(Text9.text(), kFourDecimals)); });
  step([&] { Text10.setText(formatText(Text10.text(), kFourDecimals)); });
  step([&] { Text11.setText(formatText(Text11.text(), kFourDecimals)); });
  step([&] { Text12.setText(formatText(Text12.text(), kOneDecimal)); });
  step([&] { Text13.setText(formatText(Text13.text(), kFourDecimals)); });
  step([&] { Text3.setText(format(lenient(Text1) * 25.4, kThreeDecimals)); });
  step([&] { Text2.setText(format(lenient(Text13) * 25.4, kThreeDecimals)); });
}

void Calc3::Command5_Click() { viewData(app(), kDataFile, "Turning Speed/Feed Data File"); }

void Calc3::Command6_Click() {
  const Text material = Option2.value() ? "HSS" : "CARBIDE";
  // clang-format off
  postData(app(), kDataFile,
           {"MATERIAL= ", lstTop.selectedText(), kCrLf,                                          //
            "SURFACE SPEED= ", Text10.text(), " SFM", kCrLf,                                     //
            "INSERT MATERIAL= ", material, kCrLf,                                                //
            "NOMINAL STOCK DIAMETER= ", Text9.text(), " inches ", Text4.text(), " mm ", kCrLf,  //
            "DEPTH OF PASS= ", Text11.text(), kCrLf,                                             //
            "SPINDLE SPEED= ", Text12.text(), " RPM", kCrLf,                                     //
            "FEEDRATE= ", Text1.text(), " IPM", blanks(2), Text13.text(), " IPR", blanks(2),
            Text3.text(), " mmPM", blanks(2), Text2.text(), " mmPR", kCrLf});
  // clang-format on
}

void Calc3::Command7_Click() { createNew(app(), kDataFile); }

void Calc3::CloseTurn_Click() { close(); }

}  // namespace kestrova
