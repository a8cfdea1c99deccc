// The reference charts that the reference charts window shows, each a
// constant text: single-byte characters, columns separated by tabs (the APT
// words by blanks and bars), every line ended by CR LF. Blanks at the end of
// a field and of a line belong to the charts.
#pragma once

namespace kestrova {

// Milling G-codes, code and description.
extern const char* const kMillingGCodeChart;
// Turning G-codes; the line after G50 is its ditto line.
extern const char* const kTurningGCodeChart;
// M-codes.
extern const char* const kMCodeChart;
// ISO punched-tape codes: channels 8 to 4, the feed hole, channels 3 to 1.
extern const char* const kIsoTapeChart;
// EIA punched-tape codes, laid out as the ISO chart.
extern const char* const kEiaTapeChart;
// APT reserved words in six columns, read downwards.
extern const char* const kAptWordChart;
// Letter drill sizes.
extern const char* const kLetterDrillChart;
// Number drill sizes, 80 down to 1.
extern const char* const kNumberDrillChart;
// Sixty-fourths of an inch and their decimal values.
extern const char* const kFractionalChart;
// Metric drill sizes in inches.
extern const char* const kMetricDrillChart;
// Inch tap drills: tap, threads per inch, drill, diameter.
extern const char* const kInchTapDrillChart;
// Metric coarse tap drills.
extern const char* const kMetricCoarseTapDrillChart;
// Metric fine tap drills.
extern const char* const kMetricFineTapDrillChart;

}  // namespace kestrova
