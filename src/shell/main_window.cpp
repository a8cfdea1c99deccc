#include "shell/main_window.h"

#include "speedfeed/material_database.h"
#include "speedfeed/milling_drilling.h"
#include "speedfeed/reverse_lookup.h"
#include "speedfeed/tapping.h"
#include "speedfeed/turning.h"

namespace kestrova {

Form1::Form1(App& app) : Form(app, "Form1") {
  design()
      .caption("Kestrova '99\xAE For Windows Ver. 4.0 ")
      .clientSize(9885, 4530)
      .backColor(colors::kGrey)
      .icon("shell/kestrova.svg")
      .pointer("shell/pointer.svg");
  Mill.Click = [this] { this->app().show<Calc1>(); };
  Turning.Click = [this] { this->app().show<Calc3>(); };
  Tapping.Click = [this] { this->app().show<Calc2>(); };
  Reverse.Click = [this] { this->app().show<Form12>(); };
  MaterialData.Click = [this] { this->app().show<Material>(); };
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
