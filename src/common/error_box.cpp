#include "common/error_box.h"

namespace kestrova {

Error::Error(App& app) : Form(app, "Error") {
  design().caption("Error").clientSize(4050, 1770).minButton(false).icon("common/kestrova.png").okBox(Command1);
  Command1.Click = [this] { Command1_Click(); };
}

void Error::Form_Load() { place(Placement::QuarterHeight); }

void Error::Command1_Click() { close(); }

void showErrorBox(App& app) { app.show<Error>(ShowMode::Modal); }

}  // namespace kestrova
