// The reference charts window: thirteen fixed charts (G- and M-codes, punched
// tape, APT words, drill and tap-drill sizes) on the eight tabs of a tab
// strip, and a copy of all of them to the clipboard as one text.
#pragma once

#include "core/app.h"
#include "reference/reference_chart_texts.h"

namespace kestrova {

class Form23 : public Form {
 public:
  explicit Form23(App& app);
  void Form_Load() override;
  void TabStrip1_Click();
  void CopyClip_Click();
  void Close_Click();

  TabStrip& TabStrip1 = tabStrip("TabStrip1")
                            .at(120, 0, 8535, 7095)
                            .tabs({"G-Codes Milling", "G-Codes Turning", "M-Codes", "NC Tape Format",
                                   "APT Reserved Words", "Drill Charts", "Tap Drills - Inch", "Tap Drills - Metric"});

  // The page frames, one a tab (two on "NC Tape Format"); only the first
  // shows when the window opens.
  Frame& Frame1 = frame("Frame1").at(240, 600, 8295, 6375);
  TextBox& Text4 = sansChart("Text4", Frame1, kMillingGCodeChart).at(240, 240, 7935, 6015).vScrollBar();

  Frame& Frame2 = frame("Frame2").at(240, 600, 8295, 6375).hidden();
  TextBox& Text5 = sansChart("Text5", Frame2, kTurningGCodeChart).at(240, 240, 7935, 6015).vScrollBar();

  Frame& Frame3 = frame("Frame3").at(240, 600, 8295, 6375).hidden();
  TextBox& Text6 = fixedChart("Text6", Frame3, kMCodeChart).at(240, 360, 4095, 4455);

  Frame& Frame4 = captioned("Frame4", "ISO Tape").at(240, 600, 4140, 6375).hidden();
  TextBox& Text11 = fixedChart("Text11", Frame4, kIsoTapeChart).at(120, 240, 3855, 5895).vScrollBar();
  Frame& Frame5 = captioned("Frame5", "EIA Tape").at(4440, 600, 4100, 6375).hidden();
  TextBox& Text10 = fixedChart("Text10", Frame5, kEiaTapeChart).at(120, 240, 3855, 6015).vScrollBar();

  Frame& Frame6 = frame("Frame6").at(240, 600, 8295, 6375).hidden();
  TextBox& Text12 = fixedChart("Text12", Frame6, kAptWordChart).at(120, 240, 8055, 6015).vScrollBar();

  // The four drill charts side by side, always shown inside their page.
  Frame& Frame7 = frame("Frame7").at(240, 600, 8295, 6375).hidden();
  Frame& Frame8 = captioned("Frame8", "Letter").in(Frame7).at(120, 240, 1695, 6015);
  TextBox& Text1 = sansChart("Text1", Frame8, kLetterDrillChart).at(240, 360, 1215, 5295);
  Frame& Frame9 = captioned("Frame9", "Number").in(Frame7).at(1920, 240, 2055, 6015);
  TextBox& Text2 = sansChart("Text2", Frame9, kNumberDrillChart).at(240, 360, 1695, 5535).vScrollBar();
  Frame& Frame10 = captioned("Frame10", "Fractional").in(Frame7).at(4080, 240, 1935, 6015);
  TextBox& Text13 = sansChart("Text13", Frame10, kFractionalChart).at(120, 360, 1695, 5535).vScrollBar();
  Frame& Frame11 = captioned("Frame11", "Metric").in(Frame7).at(6120, 240, 1935, 6015);
  TextBox& Text7 = sansChart("Text7", Frame11, kMetricDrillChart).at(120, 360, 1695, 5535).vScrollBar();

  // The inch tap-drill chart under its column headings, which are not part
  // of the chart.
  Frame& Frame12 = frame("Frame12").at(240, 600, 8295, 6375).hidden();
  Label& Label1 = columnLabel("Label1", "TAP#", 120, 735);
  Label& Label2 = columnLabel("Label2", "Threads/Inch", 1680, 1215);
  Label& Label3 = columnLabel("Label3", "Drill", 3840, 735);
  Label& Label4 = columnLabel("Label4", "Diameter", 6000, 735);
  TextBox& Text3 = fixedChart("Text3", Frame12, kInchTapDrillChart).at(240, 720, 7935, 5295).vScrollBar();

  Frame& Frame13 = frame("Frame13").at(240, 600, 8295, 6375).hidden();
  TextBox& Text8 = sansChart("Text8", Frame13, kMetricCoarseTapDrillChart).at(240, 360, 3855, 5895).vScrollBar();
  TextBox& Text9 = sansChart("Text9", Frame13, kMetricFineTapDrillChart).at(4320, 360, 3855, 5895).vScrollBar();

  MenuItem& CopyClip = menu("CopyClip", "Copy &All Charts");
  MenuItem& Close = menu("Close", "&Close");

 private:
  // A chart box: grey, borderless, several lines wrapped at its right edge,
  // read-only, holding its chart from the start; in the bold proportional
  // face or in the fixed-pitch one.
  Design<TextBox> chart(std::string name, Frame& page, const char* text) {
    return textBox(std::move(name)).in(page).multiLine().locked().noBorder().backColor(colors::kGrey).text(text);
  }
  Design<TextBox> sansChart(std::string name, Frame& page, const char* text) {
    return chart(std::move(name), page, text).font("MS Sans Serif", 8.25).bold();
  }
  Design<TextBox> fixedChart(std::string name, Frame& page, const char* text) {
    return chart(std::move(name), page, text).font("Fixedsys", 9);
  }
  // A captioned frame of a page.
  Design<Frame> captioned(std::string name, const Text& caption) {
    return frame(std::move(name)).caption(caption).font("MS Sans Serif", 8.25).bold();
  }
  // A column heading of the inch tap-drill chart.
  Label& columnLabel(std::string name, const Text& caption, double left, double width) {
    return label(std::move(name))
        .in(Frame12)
        .at(left, 360, width, 255)
        .caption(caption)
        .align(Align::Center)
        .font("MS Sans Serif", 8.25)
        .bold();
  }
};

}  // namespace kestrova
