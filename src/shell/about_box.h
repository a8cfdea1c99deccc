// The About box: the application title and version, who distributes the
// program, and a button that starts the desktop's system information tool.
#pragma once

#include "core/app.h"

namespace kestrova {

class Form6 : public Form {
 public:
  explicit Form6(App& app);
  void Form_Load() override;
  void cmdOK_Click();
  void cmdSysInfo_Click();
  void StartSysInfo();
  // Reads one registry value as text: true when found, with its text in
  // result (the empty text for a value that is not a string); false, with
  // result emptied, when the key or value is missing or does not fit.
  bool GetKeyValue(const std::string& root, const std::string& keyName, const std::string& valueName, Text& result);

  Label& lblTitle =
      label("lblTitle").at(960, 120, 3885, 360).font("MS Sans Serif", 12).bold().foreColor(colors::kDarkGrey);
  Label& lblVersion = label("lblVersion").at(930, 480, 3885, 225).foreColor(colors::kDarkGrey);
  Label& lblDescription = label("lblDescription")
                              .at(960, 720, 4005, 210)
                              .caption("Shop Calculators by Harnwick CAD/CAM Systems")
                              .foreColor(colors::kDarkGrey);
  Label& Label7 = label("Label7").at(960, 960, 1335, 255).caption("Distributed By:");
  Label& Label4 = label("Label4")
                      .at(240, 1320, 5415, 495)
                      .caption("Harnwick CAD/CAM Systems")
                      .align(Align::Center)
                      .font("Arial", 20.25)
                      .italic();
  Label& Label5 = label("Label5")
                      .at(840, 1920, 4335, 375)
                      .caption("Tools for the Working Machinist")
                      .align(Align::Center)
                      .font("Arial", 14.25)
                      .italic();
  Label& Label3 = label("Label3")
                      .at(1560, 2400, 2655, 255)
                      .caption("www.harnwick.example")
                      .align(Align::Center)
                      .font("MS Sans Serif", 9.75);
  // The engraved separator: a white line two pixels wide under a grey one.
  ControlArray<Line> Line1;
  Label& lblDisclaimer = label("lblDisclaimer")
                             .at(240, 3000, 3870, 1410)
                             .caption(
                                 "Warning: this program is protected by copyright law. Its results are a "
                                 "guide only: check every figure before you cut metal. Harnwick CAD/CAM "
                                 "Systems accepts no liability for scrap, damage or injury.")
                             .foreColor(colors::kBlack);
  CommandButton& cmdOK = button("cmdOK").at(4440, 3120, 1260, 345).caption("OK").defaultButton().cancelButton();
  CommandButton& cmdSysInfo = button("cmdSysInfo").at(4440, 3720, 1245, 345).caption("&System Info...");
};

}  // namespace kestrova
