// The material database window: where users keep the material library up to
// date. It lists the materials, shows the chosen one's name, four surface
// speeds and chip load in editable fields, and adds, updates or removes
// records. It is the library's only writer.
#pragma once

#include "core/app.h"

namespace kestrova {

struct MaterialRecord;

class Material : public Form {
 public:
  explicit Material(App& app);
  void Form_Load() override;
  void lstTop_Click();
  // A number outside the bar's range, such as 2500, leaves the bar alone, so the typed text stays
  // and can be stored.
  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Text1_KeyPress(int KeyAscii);
  void Text2_KeyPress(int KeyAscii);
  void Text3_KeyPress(int KeyAscii);
  void Text4_KeyPress(int KeyAscii);
  void HScroll1_Change();
  void HScroll2_Change();
  void HScroll3_Change();
  void HScroll4_Change();
  // The name typed in Text6 is the key, not the list selection. Changing the name first therefore
  // does not rename the selected record; it addresses the records that already bear the new name.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // Members are initialised in declaration order, so Frame1 has to stay above the controls that
  // are placed in it.
  Frame& Frame1 =
      frame("Frame1").at(60, 60, 9180, 3675).caption("Material Database Manager").font("MS Sans Serif", 9.75);
  Label& Label7 = label("Label7")
                      .in(Frame1)
                      .at(240, 360, 2775, 285)
                      .caption("Material Library")
                      .backColor(colors::kGrey)
                      .font("MS Sans Serif", 9.75);
  ListBox& lstTop = listBox("lstTop").in(Frame1).at(240, 690, 2775, 2790);
  Label& Label6 = label("Label6")
                      .in(Frame1)
                      .at(3240, 360, 2535, 285)
                      .caption("Selected Material ")
                      .backColor(colors::kGrey)
                      .font("MS Sans Serif", 9.75);
  TextBox& Text6 = textBox("Text6").in(Frame1).at(5880, 360, 3060, 285).text("Text6");
  Label& Label8 =
      label("Label8").in(Frame1).at(5880, 750, 3060, 255).caption("Surface Speed - FPM").align(Align::Center);
  Label& Label1 = label("Label1").in(Frame1).at(3240, 1065, 2535, 285).caption("HSS - Mill,Drill,Turn");
  TextBox& Text1 = textBox("Text1").in(Frame1).at(5880, 1065, 1095, 285).text("Text1");
  HScrollBar& HScroll1 = speedScrollBar("HScroll1", 1080);
  Label& Label2 = label("Label2").in(Frame1).at(3240, 1425, 2535, 285).caption("Carbide - Mill,Drill,Turn");
  TextBox& Text2 = textBox("Text2").in(Frame1).at(5880, 1425, 1095, 285).text("Text1");
  HScrollBar& HScroll2 = speedScrollBar("HScroll2", 1440);
  Label& Label3 = label("Label3").in(Frame1).at(3240, 1785, 2535, 285).caption("HSS - Tapping");
  TextBox& Text3 = textBox("Text3").in(Frame1).at(5880, 1785, 1095, 285).text("Text1");
  HScrollBar& HScroll3 = speedScrollBar("HScroll3", 1800);
  Label& Label4 = label("Label4").in(Frame1).at(3240, 2145, 2535, 285).caption("Carbide - Tapping");
  TextBox& Text4 = textBox("Text4").in(Frame1).at(5880, 2145, 1095, 285).text("Text1");
  HScrollBar& HScroll4 = speedScrollBar("HScroll4", 2160);
  Label& Label5 = label("Label5").in(Frame1).at(3240, 2505, 2535, 285).caption("Chip Load per Flute - Mill,Drill");
  // No scroll bar and no change handler, so a chip load such as .003 keeps the decimals typed.
  TextBox& Text5 = textBox("Text5").in(Frame1).at(5880, 2505, 1095, 285).text("Text1");
  CommandButton& Command1 = button("Command1").in(Frame1).at(3240, 2985, 1815, 375).caption("Update Material");
  CommandButton& Command2 = button("Command2").in(Frame1).at(5160, 2985, 1815, 375).caption("Add New Material");
  CommandButton& Command3 = button("Command3").in(Frame1).at(7080, 2985, 1860, 375).caption("Remove Material");

 private:
  Design<HScrollBar> speedScrollBar(std::string name, double top) {
    return hScrollBar(std::move(name)).in(Frame1).at(7080, top, 1860, 255).range(0, 2000).changes(1, 1);
  }
  // The list and the fields from the library as it now stands.
  void fill();
  void refill();
  // The list alone, as the library now stands.
  void relist();
  // One record's fields into the window, in field order.
  void showRecord(const MaterialRecord& r);
};

}  // namespace kestrova
