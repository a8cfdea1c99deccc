// The error box: the program's one message for wrong or missing input.
#pragma once

#include "core/app.h"

namespace kestrova {

class Error : public Form {
 public:
  explicit Error(App& app);
  void Form_Load() override;
  void Command1_Click();

  Image& Image1 = image("Image1").at(360, 360, 480, 480).picture("common/error.png");
  Label& Label1 = label("Label1")
                      .at(960, 480, 2295, 255)
                      .caption("Missing or Invalid Value")
                      .align(Align::Center)
                      .backColor(colors::kGrey)
                      .font("MS Sans Serif", 9.75);
  CommandButton& Command1 = button("Command1").at(1680, 1080, 615, 375).caption("OK").font("MS Sans Serif", 9.75);
};

// Shows the error box, modal; returns when it has closed.
void showErrorBox(App& app);

}  // namespace kestrova
