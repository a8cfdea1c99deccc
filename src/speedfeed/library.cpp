/*
 * Reads, searches, extends and rewrites the material library file. Listing and look-up both go
 * through readLibrary, which hands over one record at a time. Appending writes straight to the
 * file, while an edit or removal reads all records into memory, writes a copy and then puts it in
 * place of the library. Callers must check new texts with storable first, as the writing functions
 * do not.
 */
#include "speedfeed/library.h"

#include <optional>
#include <vector>

namespace kestrova {
namespace {

// The next record of the file, or nothing when it is malformed.
std::optional<MaterialRecord> readRecord(DataFile& f) {
  MaterialRecord r;
  try {
    Field name = f.readField();
    // The name must read as text; a number in its place makes the record malformed.
    if (!std::holds_alternative<Text>(name)) return std::nullopt;
    r.MaterialName = std::get<Text>(name);
    r.HssSpeed = f.readField();
    r.CarbideSpeed = f.readField();
    r.HssTapSpeed = f.readField();
    r.CarbideTapSpeed = f.readField();
    r.ChipLoad = f.readField();
  } catch (const StepFailure&) {
    return std::nullopt;
  }
  return r;
}

void writeRecordLine(DataFile& f, const Text& name, const ValueTexts& v) {
  // The name is quoted and the values are not, so a comma may stand in a name but not in a value.
  f.writeLine({"\"", name, "\"", ",", v[0], ",", v[1], ",", v[2], ",", v[3], ",", v[4]});
}

// A value of a record that the rewrite does not edit, in its display format.
Text reformatted(const Field& value, std::string_view mask) {
  if (const Num* n = std::get_if<Num>(&value)) return format(*n, mask);
  return formatText(std::get<Text>(value), mask);
}

bool holdsAny(const Text& t, std::string_view chars) { return t.find_first_of(chars) != Text::npos; }

}  // namespace

Text shown(const Field& value) {
  if (const Num* n = std::get_if<Num>(&value)) return numberText(*n);
  return std::get<Text>(value);
}

// A missing file gives no records. Reading stops at the first malformed record, but those before
// it have already been handed over. The file is still open while the callback runs.
void readLibrary(const std::function<void(const MaterialRecord&)>& each) {
  if (!fileExists(kLibraryFile)) return;
  DataFile f(kLibraryFile, OpenMode::Read);
  while (!f.eof()) {
    std::optional<MaterialRecord> r = readRecord(f);
    if (!r) break;
    each(*r);
  }
  f.close();
}

void listNames(ListBox& list) {
  readLibrary([&](const MaterialRecord& r) { list.addItem(r.MaterialName); });
}

// The match is exact, case included. The search does not stop at a match, so duplicates call take
// once each, in file order.
void lookUp(const Text& name, const std::function<void(const MaterialRecord&)>& take) {
  readLibrary([&](const MaterialRecord& r) {
    if (r.MaterialName == name) take(r);
  });
}

bool storable(const Text& name, const ValueTexts& values) {
  if (holdsAny(name, "\"\r\n")) return false;
  for (const Text& v : values) {
    if (holdsAny(v, "\"\r\n,")) return false;
  }
  return true;
}

void appendRecord(const Text& name, const ValueTexts& values) {
  // A last line without its line end would run into the new record.
  bool lineOpen = false;
  if (fileExists(kLibraryFile)) {
    const Text all = readAll(kLibraryFile);
    lineOpen = !all.empty() && all.back() != '\n' && all.back() != '\r';
  }
  DataFile f(kLibraryFile, OpenMode::Append);
  if (lineOpen) f.write({kCrLf});
  writeRecordLine(f, name, values);
  f.close();
}

// A null edited removes the records of that name; otherwise each of them is replaced. The other
// records are kept in order, with speeds written without decimals and chip loads with four.
void rewriteLibrary(const Text& name, const ValueTexts* edited) {
  if (!mayWrite(kLibraryFile)) fail();
  std::vector<MaterialRecord> records;
  {
    DataFile in(kLibraryFile, OpenMode::Read);
    while (!in.eof()) {
      std::optional<MaterialRecord> r = readRecord(in);
      if (!r) fail();  // never rewrite what could not be read whole
      records.push_back(*r);
    }
    in.close();
  }
  try {
    // Writing to a copy leaves the library untouched if a write fails midway.
    DataFile out(kLibraryCopy, OpenMode::Rewrite);
    for (const MaterialRecord& r : records) {
      if (r.MaterialName == name) {
        if (edited) writeRecordLine(out, name, *edited);
        continue;
      }
      out.writeLine({"\"", r.MaterialName, "\"", ",", reformatted(r.HssSpeed, "#0"), ",",
                     reformatted(r.CarbideSpeed, "#0"), ",", reformatted(r.HssTapSpeed, "#0"), ",",
                     reformatted(r.CarbideTapSpeed, "#0"), ",", reformatted(r.ChipLoad, "#0.0000")});
    }
    out.close();
    replaceFile(kLibraryCopy, kLibraryFile);
  } catch (const StepFailure&) {
    if (fileExists(kLibraryCopy)) step([] { deleteFile(kLibraryCopy); });
    // Passes on the first failure once the copy has been cleared away.
    throw;
  }
}

void moveScrollBar(HScrollBar& bar, const std::function<Num()>& value) {
  int v = 0;
  try {
    v = wholeRound(value());
  } catch (const StepFailure&) {
    return;
  }
  // A value outside the range is ignored, not clamped: on a bar from 0 to 100, 150 leaves it where
  // it was.
  if (v < bar.min() || v > bar.max()) return;
  bar.setValue(v);
}

}  // namespace kestrova
