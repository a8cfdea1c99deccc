#include "common/text_viewer.h"

#include "core/services.h"

namespace kestrova {

Form13::Form13(App& app) : Form(app, "Form13") {
  design().caption("Speed/Feed Data File").clientSize(8535, 6390).minButton(false).icon("common/kestrova.png");
  Clip.Click = [this] { Clip_Click(); };
  Printv.Click = [this] { Printv_Click(); };
  CloseSFD.Click = [this] { CloseSFD_Click(); };
}

void Form13::Form_Load() { place(Placement::TopCentre); }

void Form13::Clip_Click() { clipboardCopy(app(), Text1.text()); }

void Form13::Printv_Click() { plainTextPrint(app(), Text1.text()); }

void Form13::CloseSFD_Click() { close(); }

}  // namespace kestrova
