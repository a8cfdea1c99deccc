#include "reference/reference_charts.h"

#include "core/files.h"
#include "core/services.h"

namespace kestrova {

Form23::Form23(App& app) : Form(app, "Form23") {
  design()
      .caption("Reference Data")
      .clientSize(8820, 7170)
      .border(Border::FixedSingle)
      .minButton(true)
      .backColor(colors::kGrey)
      .icon("reference/reference_charts.svg");
  TabStrip1.Click = [this] { TabStrip1_Click(); };
  CopyClip.Click = [this] { CopyClip_Click(); };
  Close.Click = [this] { Close_Click(); };
}

void Form23::Form_Load() { place(Placement::TopCentre); }

// Shows the page frames of the chosen tab and hides every other one.
void Form23::TabStrip1_Click() {
  const int tab = TabStrip1.selectedItem();
  if (tab < 1 || tab > 8) return;
  Frame1.setVisible(tab == 1);
  Frame2.setVisible(tab == 2);
  Frame3.setVisible(tab == 3);
  Frame4.setVisible(tab == 4);
  Frame5.setVisible(tab == 4);
  Frame6.setVisible(tab == 5);
  Frame7.setVisible(tab == 6);
  Frame12.setVisible(tab == 7);
  Frame13.setVisible(tab == 8);
}

// All thirteen charts in the order of the tabs, left to right within a tab,
// an empty line between two charts; hidden pages are copied too.
void Form23::CopyClip_Click() {
  const Text all = Text4.text() + kCrLf + Text5.text() + kCrLf + Text6.text() + kCrLf + Text11.text() + kCrLf +
                   Text10.text() + kCrLf + Text12.text() + kCrLf + Text1.text() + kCrLf + Text2.text() + kCrLf +
                   Text13.text() + kCrLf + Text7.text() + kCrLf + Text3.text() + kCrLf + Text8.text() + kCrLf +
                   Text9.text();
  clipboardCopy(app(), all);
}

void Form23::Close_Click() { close(); }

}  // namespace kestrova
