#include "shell/main_window.h"

#include "multiaxis/angle_head_window.h"
#include "multiaxis/fourth_axis.h"
#include "multiaxis/lathe_drilling.h"
#include "reference/conversions.h"
#include "reference/reference_charts.h"
#include "shell/about_box.h"
#include "shell/notice_window.h"
#include "speedfeed/material_database.h"
#include "speedfeed/milling_drilling.h"
#include "speedfeed/reverse_lookup.h"
#include "speedfeed/tapping.h"
#include "speedfeed/turning.h"
#include "trig/bolt_circle.h"
#include "trig/drill_tip.h"
#include "trig/oblique_triangle.h"
#include "trig/polygon.h"
#include "trig/right_triangle.h"
#include "trig/sine_plate.h"

namespace kestrova {

Form1::Form1(App& app) : Form(app, "Form1") {
  design()
      .caption("Kestrova '99\xAE For Windows Ver. 4.0 ")
      .clientSize(9885, 4530)
      .backColor(colors::kGrey)
      .icon("common/kestrova.png")
      .pointer("shell/pointer.png");
  Inch2.Click = [this] { this->app().show<Convert>(); };
  Mill.Click = [this] { this->app().show<Calc1>(); };
  Turning.Click = [this] { this->app().show<Calc3>(); };
  Tapping.Click = [this] { this->app().show<Calc2>(); };
  Reverse.Click = [this] { this->app().show<Form12>(); };
  MaterialData.Click = [this] { this->app().show<Material>(); };
  DrillTip.Click = [this] { this->app().show<Form4>(); };
  Sine.Click = [this] { this->app().show<Form20>(); };
  Right.Click = [this] { this->app().show<Form5>(); };
  Oblique.Click = [this] { this->app().show<Form9>(); };
  Bolt.Click = [this] { this->app().show<Form18>(); };
  Polygon.Click = [this] { this->app().show<Form19>(); };
  FourthAxis.Click = [this] { this->app().show<Fourth>(ShowMode::Modal); };
  Univ.Click = [this] { this->app().show<Form30>(); };
  lathe.Click = [this] { this->app().show<Form22>(ShowMode::Modal); };
  Editor.Click = [this] { Editor_Click(); };
  Calculator.Click = [this] { Calculator_Click(); };
  Ref.Click = [this] { this->app().show<Form23>(ShowMode::Modal); };
  Help.Click = [this] { this->app().show<Form7>(ShowMode::Modal); };
  Mach.Click = [this] { this->app().show<Form6>(ShowMode::Modal); };
  EXITOut.Click = [this] { EXITOut_Click(); };
}

void Form1::Form_Load() { place(Placement::TopCentre); }

void Form1::Editor_Click() {
  // The name has no folder, so finding the program is left to the host.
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
