// Data files: plain Windows-1252 text in the current folder, lines ended by
// CR LF. A handler opens a file, works with it and closes it before it
// returns; a DataFile closes itself when it goes out of scope, so a handler
// that ends at a failure leaves no file open.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <variant>

#include "core/numbers.h"

namespace kestrova {

inline constexpr const char* kCrLf = "\r\n";

// Blanks(n) of the line writer.
inline Text blanks(int n) { return Text(static_cast<std::size_t>(n), ' '); }

enum class OpenMode {
  Read,     // the file must exist; read from its start
  Rewrite,  // created when missing, otherwise emptied at once
  Append    // created when missing; writing goes on after its last byte
};

// One item of a line writer statement: a text written unchanged, or a number
// written as its number text set off by a blank on each side.
class Item {
 public:
  Item(const Text& t) : text_(t) {}         // NOLINT: items are written as a list
  Item(const char* t) : text_(t) {}         // NOLINT
  Item(Num n) : text_(" " + numberText(n) + " ") {}  // NOLINT
  const Text& text() const { return text_; }

 private:
  Text text_;
};

// A field of the material library's record format: a text or a number.
using Field = std::variant<Text, Num>;

class DataFile {
 public:
  // Opens `name` in the current folder; fails (StepFailure) when it cannot.
  DataFile(const std::string& name, OpenMode mode);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Closes the file; fails when what was written could not be saved.
  void close();

  // End-of-file test.
  bool eof();

  // Line writer: one statement, its items back to back, then CR LF.
  void writeLine(std::initializer_list<Item> items);
  // A statement whose line stays open.
  void write(std::initializer_list<Item> items);

  // Line reader: the next line, without its line end. CR LF or a lone CR
  // ends a line; a lone LF stays in it; a last line without a line end is
  // still a line. Fails at the end of the file.
  Text readLine();

  // Field reader: the next comma-separated field of the material library,
  // read across line ends. Fails when the file has ended before it.
  Field readField();

 private:
  void put(const Text& t);
  int peek();

  std::FILE* f_ = nullptr;
  std::string name_;
};

// Deletes a file of the current folder; fails when it cannot.
void deleteFile(const std::string& name);

// True when `name` exists in the current folder (or as a full file name).
bool fileExists(const std::string& name);

// Listing read-back: the whole file through the line reader, each line
// followed by CR LF.
Text readBack(const std::string& name);

// The whole file as it stands, every byte; fails when it cannot be read.
Text readAll(const std::string& name);

// Puts the complete file `from` in the place of `to` in one step: `from` is
// saved to the disk, then renamed over `to`. Fails, leaving `to` as it was,
// when `to` may not be written or the rename fails.
void replaceFile(const std::string& from, const std::string& to);

// The check a file must pass before it is opened for writing or deleted
// (and before a file is replaced by another): a file marked read-only is
// refused, whatever rights the program runs with.
bool mayWrite(const std::string& name);

}  // namespace kestrova
