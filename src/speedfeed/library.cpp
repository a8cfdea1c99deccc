#include "speedfeed/library.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

namespace kestrova {
namespace {

// The next record, or nothing when the text ends inside it. A name stored
// without quotes that reads as a number is named by that number's text.
std::optional<MaterialRecord> readRecord(TextReader& in) {
  MaterialRecord r;
  try {
    r.MaterialName = shown(in.readField());
    r.HssSpeed = in.readField();
    r.CarbideSpeed = in.readField();
    r.HssTapSpeed = in.readField();
    r.CarbideTapSpeed = in.readField();
    r.ChipLoad = in.readField();
  } catch (const StepFailure&) {
    return std::nullopt;
  }
  return r;
}

Text recordLine(const Text& name, const ValueTexts& v) {
  return "\"" + name + "\"," + v[0] + "," + v[1] + "," + v[2] + "," + v[3] + "," + v[4] + kCrLf;
}

// A value of a record that the rewrite does not edit, in its display format.
Text reformatted(const Field& value, std::string_view mask) {
  if (const Num* n = std::get_if<Num>(&value)) return format(*n, mask);
  return formatText(std::get<Text>(value), mask);
}

bool holdsAny(const Text& t, std::string_view chars) { return t.find_first_of(chars) != Text::npos; }

// What a value means: the number its text shows, or the text itself,
// exactly.
Field meant(const Text& t) {
  try {
    return strict(t);
  } catch (const StepFailure&) {
    return t;
  }
}

// What the field reader takes a field written without quotes to be: the
// blanks at its ends dropped, a number when the strict reading accepts it.
Field bare(Text t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  return meant(t);
}

bool readsBareAs(const Text& t, const Field& value) {
  if (holdsAny(t, ",\r\n")) return false;
  const std::size_t first = t.find_first_not_of(" \t");
  if (first != Text::npos && t[first] == '"') return false;
  return bare(t) == value;
}

// A value as the library stores it so that the field reader gives back
// `value`: as it stands when that reads back the same, otherwise a text
// between double quotes. Nothing when there is no such way.
std::optional<Text> storedValue(const Text& t, const Field& value) {
  if (readsBareAs(t, value)) return t;
  if (std::holds_alternative<Text>(value) && !holdsAny(t, "\"")) return "\"" + t + "\"";
  return std::nullopt;
}

// A name between double quotes; one that holds a double quote as it stands,
// when it reads back the same so.
std::optional<Text> storedName(const Text& name) {
  if (!holdsAny(name, "\"")) return "\"" + name + "\"";
  if (readsBareAs(name, name)) return name;
  return std::nullopt;
}

// A record as the rewrite means to write it, field by field.
struct Planned {
  Text name;
  std::array<Field, 5> values;
};

bool readsBackAs(const Text& text, const std::vector<Planned>& planned) {
  TextReader in(text);
  for (const Planned& p : planned) {
    std::optional<MaterialRecord> r = readRecord(in);
    if (!r || r->MaterialName != p.name) return false;
    const std::array<Field, 5> got{r->HssSpeed, r->CarbideSpeed, r->HssTapSpeed, r->CarbideTapSpeed, r->ChipLoad};
    if (got != p.values) return false;
  }
  return in.eof();
}

}  // namespace

Text shown(const Field& value) {
  if (const Num* n = std::get_if<Num>(&value)) return numberText(*n);
  return std::get<Text>(value);
}

void readLibrary(const std::function<void(const MaterialRecord&)>& each) {
  if (!fileExists(kLibraryFile)) return;
  TextReader in(readAll(kLibraryFile));
  while (!in.eof()) {
    std::optional<MaterialRecord> r = readRecord(in);
    if (!r) break;
    each(*r);
  }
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
  struct stat st {};
  const bool exists = ::stat(kLibraryFile, &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) throw WriteFailure(kLibraryFile);
  if (exists && !mayRead(kLibraryFile)) throw ReadFailure(kLibraryFile);
  // The library's lock is held from here until the record is saved.
  DataFile f(kLibraryFile, OpenMode::Append);
  // A last line without its line end would run into the new record.
  bool lineOpen = false;
  if (f.length() > 0) {
    const Text all = readAll(kLibraryFile);
    lineOpen = !all.empty() && all.back() != '\n' && all.back() != '\r';
  }
  // One statement: a write that cannot complete takes back the line end too.
  f.write({lineOpen ? kCrLf : "", recordLine(name, values)});
  f.close();
}

bool rewriteLibrary(const Text& name, const ValueTexts* edited) {
  struct stat st {};
  const bool exists = ::stat(kLibraryFile, &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) throw WriteFailure(kLibraryFile);
  if (exists && !mayRead(kLibraryFile)) throw ReadFailure(kLibraryFile);
  if (exists && !mayWrite(kLibraryFile)) throw WriteFailure(kLibraryFile);
  // The library is read under its lock, and replaced before the lock is let
  // go, so no other program's record lands between the reading and the
  // replacing.
  const FileLock lock(kLibraryFile);
  std::vector<MaterialRecord> records;
  TextReader in(readAll(kLibraryFile));
  while (!in.eof()) {
    std::optional<MaterialRecord> r = readRecord(in);
    if (!r) fail();  // never rewrite what could not be read whole
    records.push_back(*r);
  }
  Text text;
  std::vector<Planned> planned;
  for (const MaterialRecord& r : records) {
    if (r.MaterialName == name) {
      if (!edited) continue;
      const ValueTexts& v = *edited;
      text += recordLine(name, v);
      planned.push_back({name, {bare(v[0]), bare(v[1]), bare(v[2]), bare(v[3]), bare(v[4])}});
      continue;
    }
    const std::array<Text, 5> v{reformatted(r.HssSpeed, kNoDecimals), reformatted(r.CarbideSpeed, kNoDecimals),
                                reformatted(r.HssTapSpeed, kNoDecimals), reformatted(r.CarbideTapSpeed, kNoDecimals),
                                reformatted(r.ChipLoad, kFourDecimals)};
    Planned p{r.MaterialName, {meant(v[0]), meant(v[1]), meant(v[2]), meant(v[3]), meant(v[4])}};
    std::optional<Text> line = storedName(p.name);
    for (std::size_t i = 0; i < v.size() && line; ++i) {
      std::optional<Text> field = storedValue(v[i], p.values[i]);
      line = field ? std::optional<Text>(*line + "," + *field) : std::nullopt;
    }
    if (!line) return false;
    text += *line + kCrLf;
    planned.push_back(std::move(p));
  }
  // The library is replaced only by a text that reads back as meant.
  if (!readsBackAs(text, planned)) return false;
  replaceWhole(kLibraryFile, kLibraryCopy, text);
  return true;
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
