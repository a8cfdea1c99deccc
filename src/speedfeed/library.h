// The material library: the workpiece materials with their surface speeds
// and chip load, kept in material.ini in the current folder, one record a
// line: a quoted name and five values separated by commas. No window keeps
// the library in memory: every operation opens the file, reads or writes it
// and closes it again.
#pragma once

#include <array>
#include <functional>

#include "core/app.h"
#include "core/files.h"

namespace kestrova {

inline constexpr const char* kLibraryFile = "material.ini";
inline constexpr const char* kLibraryCopy = "temp.tmp";

// One material. Each value is the number the file holds, or the text a user
// stored in its place (an empty field, a word).
struct MaterialRecord {
  Text MaterialName;
  Field HssSpeed;
  Field CarbideSpeed;
  Field HssTapSpeed;
  Field CarbideTapSpeed;
  Field ChipLoad;
};

// The five value texts of a record as the material database window's fields
// hold them, in field order: HSS, carbide, HSS tap and carbide tap speeds,
// chip load.
using ValueTexts = std::array<Text, 5>;

// A value as a field shows it: a number as its number text, a text as it
// stands.
Text shown(const Field& value);

// Reads the records in file order and hands each to `each`. A missing library
// (or a name that is not a regular file) has none; reading stops quietly at a
// record cut short by the end of the file, and the records before it have
// been handed over. A name stored without quotes that reads as a number is
// that number's text.
void readLibrary(const std::function<void(const MaterialRecord&)>& each);

// List names: every record's name added to the list, in file order,
// duplicates included.
void listNames(ListBox& list);

// Material look-up: every record whose name equals `name` exactly is handed
// to `take` at once, in file order, so when several bear the name the last
// one wins; when none does, nothing is handed over.
void lookUp(const Text& name, const std::function<void(const MaterialRecord&)>& take);

// True when the texts can be stored without breaking the library: no double
// quote or line break anywhere, and no comma in a value.
bool storable(const Text& name, const ValueTexts& values);

// Record append: one record line at the end of the library, the texts
// unchanged, on a line of its own; creates the library when it is missing.
// It holds the library's lock while it looks at the library's end and
// appends. An append that cannot complete (or be saved) leaves the library
// exactly as it was and fails with WriteFailure; a library that is there but
// cannot be read fails with ReadFailure, one that another program keeps
// locked with FileInUse.
void appendRecord(const Text& name, const ValueTexts& values);

// Library rewrite for the edited name: every record bearing it exactly is
// replaced by the edited record line (an update) or dropped (a removal,
// `edited` nullptr); every other record is reformatted, its speeds in "#0"
// and its chip load in "#0.0000", a text value that needs them between
// double quotes. The new library is read back before it is written: when it
// would not read back as the records it means to hold, nothing is written
// and the result is false. It is written completely to temp.tmp beside the
// library (beside the file a link leads to) and then put in its place; the
// library is read, and replaced, under its lock. When anything fails
// material.ini is left as it was: a missing or malformed library fails
// quietly, one that cannot be read with ReadFailure, one that cannot be
// written (read-only, not a regular file, a full disk, a temp.tmp left over
// that may not be written over) with WriteFailure, one that another program
// keeps locked with FileInUse.
bool rewriteLibrary(const Text& name, const ValueTexts* edited);

// Sets a scroll bar to the whole-number rounding of `value`. A value that
// cannot be worked out, or whose rounding lies outside the bar's range,
// leaves the bar where it stands.
void moveScrollBar(HScrollBar& bar, const std::function<Num()>& value);

// The calculators' scroll bar step after a look-up: the speed field's strict
// reading, rounded, moves its scroll bar, whose change handler then writes
// the whole number back into the field.
inline void scrollBarStep(HScrollBar& bar, const TextBox& speed) {
  moveScrollBar(bar, [&] { return strict(speed); });
}

}  // namespace kestrova
