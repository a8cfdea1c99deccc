// The text viewer: shows a text a tool has put together (a speed/feed data
// file, an NC listing) read-only, and copies or prints it. The caller sets
// its caption and its whole text, then shows it modal.
#pragma once

#include "core/app.h"

namespace kestrova {

class Form13 : public Form {
 public:
  explicit Form13(App& app);
  void Form_Load() override;
  void Clip_Click();
  void Printv_Click();
  void CloseSFD_Click();

  TextBox& Text1 = textBox("Text1").at(0, 0, 8535, 6375).multiLine().vScrollBar().locked().font("Fixedsys", 9);

  MenuItem& FileV = menu("FileV", "&File");
  MenuItem& Clip = menu("Clip", "C&opy", &FileV);
  MenuItem& Printv = menu("Printv", "&Print", &FileV);
  MenuItem& CloseSFD = menu("CloseSFD", "&Close", &FileV);
};

}  // namespace kestrova
