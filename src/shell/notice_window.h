// The notice window: an "Important!!" page with a short notice, and a
// "Read Me Please!" page with the read-me text (what is new, the whole
// default material library, the speed/feed data files), which can be copied
// and printed.
#pragma once

#include "core/app.h"

namespace kestrova {

// The read-me text of the "Read Me Please!" page, lines ended by CR LF.
Text readMeText();

class Form7 : public Form {
 public:
  explicit Form7(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Command4_Click();

  TabbedDialog& SSTab1 = tabbedDialog("SSTab1").at(120, 120, 7575, 4695).tabs({"Important!!", "Read Me Please!"});

  // The "Important!!" page.
  Label& Label1 = label("Label1")
                      .in(SSTab1, 0)
                      .at(2520, 1440, 2655, 615)
                      .caption("Important!!  ")
                      .align(Align::Center)
                      .foreColor(colors::kRed)
                      .backColor(colors::kGrey)
                      .font("MS Sans Serif", 24)
                      .bold();
  Label& Label2 = label("Label2")
                      .in(SSTab1, 0)
                      .at(1080, 2280, 5295, 735)
                      .caption("Buy a Machinery's HANDBOOK as a companion reference tool!")
                      .align(Align::Center)
                      .foreColor(colors::kRed)
                      .backColor(colors::kGrey)
                      .font("MS Sans Serif", 13.5)
                      .bold();
  Image& Image2 = image("Image2").in(SSTab1, 0).at(3480, 720, 480, 480).picture("shell/notice.svg");
  Image& Image3 = image("Image3").in(SSTab1, 0).at(360, 2280, 480, 480).picture("shell/handbook.svg");
  Image& Image5 = image("Image5").in(SSTab1, 0).at(6720, 2280, 480, 480).picture("shell/handbook.svg");
  CommandButton& Command1 =
      button("Command1").in(SSTab1, 0).at(3360, 3240, 855, 495).caption("OK").font("MS Sans Serif", 8.25).bold();

  // The "Read Me Please!" page.
  TextBox& Text1 = textBox("Text1")
                       .in(SSTab1, 1)
                       .at(120, 480, 7335, 3735)
                       .multiLine()
                       .vScrollBar()
                       .locked()
                       .backColor(colors::kWhite)
                       .text(readMeText());
  CommandButton& Command4 =
      button("Command4").in(SSTab1, 1).at(2520, 4320, 1095, 255).caption("Print").font("MS Sans Serif", 8.25).bold();
  CommandButton& Command2 =
      button("Command2").in(SSTab1, 1).at(3960, 4320, 1095, 255).caption("Copy ").font("MS Sans Serif", 8.25).bold();
};

}  // namespace kestrova
