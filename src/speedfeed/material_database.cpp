#include "speedfeed/material_database.h"

#include <vector>

#include "common/error_box.h"
#include "core/services.h"
#include "speedfeed/library.h"

namespace kestrova {

Material::Material(App& app) : Form(app, "Material") {
  design().caption("Material Database Management").clientSize(9300, 3795).icon("common/kestrova.svg");
  lstTop.Click = [this] { lstTop_Click(); };
  Text1.Change = [this] { Text1_Change(); };
  Text2.Change = [this] { Text2_Change(); };
  Text3.Change = [this] { Text3_Change(); };
  Text4.Change = [this] { Text4_Change(); };
  Text1.KeyPress = [this](int k) { Text1_KeyPress(k); };
  Text2.KeyPress = [this](int k) { Text2_KeyPress(k); };
  Text3.KeyPress = [this](int k) { Text3_KeyPress(k); };
  Text4.KeyPress = [this](int k) { Text4_KeyPress(k); };
  HScroll1.Change = [this] { HScroll1_Change(); };
  HScroll2.Change = [this] { HScroll2_Change(); };
  HScroll3.Change = [this] { HScroll3_Change(); };
  HScroll4.Change = [this] { HScroll4_Change(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
}

void Material::Form_Load() {
  fill();
  place(Placement::TopCentre);
}

void Material::showRecord(const MaterialRecord& r) {
  Text1.setText(shown(r.HssSpeed));
  Text2.setText(shown(r.CarbideSpeed));
  Text3.setText(shown(r.HssTapSpeed));
  Text4.setText(shown(r.CarbideTapSpeed));
  Text5.setText(shown(r.ChipLoad));
  Text6.setText(r.MaterialName);
}

void Material::fill() {
  listNames(lstTop);
  // An empty library leaves the fields as they are.
  if (lstTop.listCount() == 0) return;
  lstTop.setListIndex(0);  // runs lstTop_Click
  // The library's texts again; the speed fields' own change handlers still
  // move their scroll bars.
  lookUp(lstTop.selectedText(), [this](const MaterialRecord& r) { showRecord(r); });
}

void Material::refill() {
  lstTop.clear();
  fill();
}

// After a write that failed: the list as the library now stands, while the
// fields keep what the user typed. A list that already shows it stays as it
// is, its selection too, and so does the list of a library that cannot be
// read.
void Material::relist() {
  step([&] {
    std::vector<Text> names;
    readLibrary([&](const MaterialRecord& r) { names.push_back(r.MaterialName); });
    if (names == lstTop.items()) return;
    lstTop.clear();
    for (const Text& n : names) lstTop.addItem(n);
  });
}

void Material::lstTop_Click() {
  lookUp(lstTop.selectedText(), [this](const MaterialRecord& r) { showRecord(r); });
  scrollBarStep(HScroll1, Text1);
  scrollBarStep(HScroll2, Text2);
  scrollBarStep(HScroll3, Text3);
  scrollBarStep(HScroll4, Text4);
}

// clang-format off
void Material::Text1_Change() { moveScrollBar(HScroll1, [this] { return lenient(Text1); }); }
void Material::Text2_Change() { moveScrollBar(HScroll2, [this] { return lenient(Text2); }); }
void Material::Text3_Change() { moveScrollBar(HScroll3, [this] { return lenient(Text3); }); }
void Material::Text4_Change() { moveScrollBar(HScroll4, [this] { return lenient(Text4); }); }
// clang-format on

// Enter in a speed field does what its change handler does.
void Material::Text1_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text1_Change();
}
void Material::Text2_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text2_Change();
}
void Material::Text3_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text3_Change();
}
void Material::Text4_KeyPress(int KeyAscii) {
  if (KeyAscii == keys::kEnter) Text4_Change();
}

void Material::HScroll1_Change() { Text1.setText(wholeText(HScroll1.value())); }
void Material::HScroll2_Change() { Text2.setText(wholeText(HScroll2.value())); }
void Material::HScroll3_Change() { Text3.setText(wholeText(HScroll3.value())); }
void Material::HScroll4_Change() { Text4.setText(wholeText(HScroll4.value())); }

// "Update Material": every record named exactly as the name field says gets
// the field texts; a text that would break the library is refused, and so is
// a library that could not be written back as it reads. A library that
// cannot be read or written is named in a message, and so is a temporary
// file left over that stands in the way; the fields keep what they hold, and
// the list shows the library as it stands.
void Material::Command1_Click() {
  const ValueTexts values{Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text()};
  if (!storable(Text6.text(), values)) return showErrorBox(app());
  bool kept = true;
  if (!writeData(app(), [&] { kept = rewriteLibrary(Text6.text(), &values); })) return relist();
  if (!kept) return showErrorBox(app());
  refill();
}

// "Add New Material": a record of the field texts at the end of the library.
void Material::Command2_Click() {
  const ValueTexts values{Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text()};
  if (!storable(Text6.text(), values)) return showErrorBox(app());
  if (!writeData(app(), [&] { appendRecord(Text6.text(), values); })) return relist();
  refill();
}

// "Remove Material": drops every record named exactly as the name field says,
// without asking.
void Material::Command3_Click() {
  bool kept = true;
  if (!writeData(app(), [&] { kept = rewriteLibrary(Text6.text(), nullptr); })) return relist();
  if (!kept) return showErrorBox(app());
  refill();
}

}  // namespace kestrova
