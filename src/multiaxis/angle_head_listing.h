// The two dialects of the angle head window's NC listing. Each turns the
// moves of a cycle into lines, ISO G-code (the pivot point with the head
// angles) or APT-CL (the tool tip with the tool vector); neither writes a
// canned-cycle code, a program number, a tool call, a header or an
// end-of-program line.
#pragma once

#include "multiaxis/angle_head_cycles.h"

namespace kestrova {

// What a listing writes besides its points.
struct ListingWords {
  Text feed;           // the feed rate, as its field shows it
  Text angles;         // G-code: the two angle words of the first line, "A0.0000 B36.8699"
  VectorTexts vector;  // APT-CL: the tool vector of every GOTO record
};

// "G0 X.. Y.. Z.." lines, the first with the angle words, a feed into the
// hole with "F" and the feed rate. Every line ends with CR LF but the last
// line of a cycle written peck by peck.
Text gCodeListing(const CyclePath& path, const ListingWords& words);

// RAPID and FEDRAT records, each before the GOTO record of its move, and the
// spindle lines of tapping. Every line ends with CR LF.
Text aptClListing(const CyclePath& path, const ListingWords& words);

}  // namespace kestrova
