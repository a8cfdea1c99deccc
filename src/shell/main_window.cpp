#include "shell/main_window.h"

#include "multiaxis/angle_head_window.h"

namespace kestrova {

Form1::Form1(App& app) : Form(app, "Form1") {
  design()
      .caption("Kestrova '99\xAE For Windows Ver. 4.0 ")
      .clientSize(9885, 4530)
      .backColor(colors::kGrey)
      .icon("shell/kestrova.svg")
      .pointer("shell/pointer.svg");
  Univ.Click = [this] { this->app().show<Form30>(); };
  Editor.Click = [this] { Editor_Click(); };
  Calculator.Click = [this] { Calculator_Click(); };
  EXITOut.Click = [this] { EXITOut_Click(); };
}

void Form1::Form_Load() { place(Placement::TopCentre); }

void Form1::Editor_Click() {
  step([&] { app().host().startProgram("NP-Plus.exe"); });
}

void Form1::Calculator_Click() {
  step([&] { app().host().startProgram("calc.exe"); });
}

void Form1::EXITOut_Click() { app().end(); }

void startProgram(App& app) {
  app.userAction([&] { app.show<Form1>(); });
}

}  // namespace kestrova
