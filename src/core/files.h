// Data files: plain Windows-1252 text in the current folder, lines ended by
// CR LF. A handler opens a file, works with it and closes it before it
// returns; a DataFile closes itself when it goes out of scope, so a handler
// that ends at a failure leaves no file open.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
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
  Item(const Text& t) : text_(t) {}                  // NOLINT: items are written as a list
  Item(const char* t) : text_(t) {}                  // NOLINT
  Item(Num n) : text_(" " + numberText(n) + " ") {}  // NOLINT
  const Text& text() const { return text_; }

 private:
  Text text_;
};

// A field of the material library's record format: a text or a number.
using Field = std::variant<Text, Num>;

// A data file that cannot be written: a full disk, a failing write, a
// read-only file or folder, a name that is not a regular file. It ends the
// action like any failing step; a handler that tells the user catches it.
struct WriteFailure : StepFailure {
  explicit WriteFailure(std::string name) : file(std::move(name)) {}
  const char* what() const noexcept override { return "a data file cannot be written"; }
  std::string file;  // the data file's name as the program knows it
};

// The line reader and the field reader over a text held in memory: a data
// file opened for reading, or a text about to be written, read back.
class TextReader {
 public:
  explicit TextReader(Text text = {}) : text_(std::move(text)) {}

  // End-of-file test.
  bool eof() const { return pos_ >= text_.size(); }

  // Line reader: the next line, without its line end. CR LF or a lone CR
  // ends a line; a lone LF stays in it; a last line without a line end is
  // still a line. Fails at the end of the text.
  Text readLine();

  // Field reader: the next comma-separated field of the material library,
  // read across line ends. Fails when the text has ended before it.
  Field readField();

 private:
  int peek() const { return eof() ? -1 : static_cast<unsigned char>(text_[pos_]); }
  int get() { return eof() ? -1 : static_cast<unsigned char>(text_[pos_++]); }

  Text text_;
  std::size_t pos_ = 0;
};

// Only regular files are opened: a named pipe, a device or a folder under a
// data file's name counts as a file that cannot be read or written, and
// opening it never waits. A file opened for writing that cannot take all of
// a statement is cut back to the length it had when it was opened (an append
// that made the file removes it again), so an append leaves the records it
// had and never a half record, and the write fails with WriteFailure.
class DataFile {
 public:
  // Opens `name` in the current folder; fails when it cannot (WriteFailure
  // for the writing modes). A file opened for reading is read whole at once.
  DataFile(const std::string& name, OpenMode mode);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Closes the file; fails when what was written could not be saved.
  void close();

  // End-of-file test.
  bool eof() const { return in_.eof(); }

  // Line writer: one statement, its items back to back, then CR LF.
  void writeLine(std::initializer_list<Item> items);
  // A statement whose line stays open.
  void write(std::initializer_list<Item> items);

  // The line reader and the field reader (TextReader) on a file opened for
  // reading.
  Text readLine() { return in_.readLine(); }
  Field readField() { return in_.readField(); }

 private:
  void put(const Text& t);

  int fd_ = -1;
  std::string name_;
  std::uintmax_t kept_ = 0;  // the length the file had when it was opened
  bool created_ = false;     // an append that made the file
  TextReader in_;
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

// Puts `text` in the place of the file `name` in one step. The text is
// written completely to the temporary file `scratch` beside the file (beside
// the file a symbolic link leads to, so the link stays a link and the file it
// leads to is the one replaced), with the file's permission bits, saved to
// the disk and renamed over the file. When anything fails (a read-only file
// or folder, a name that is not a regular file, a full disk) the file is as
// it was, the temporary file is gone, and WriteFailure names `name`.
void replaceWhole(const std::string& name, const std::string& scratch, const Text& text);

// The check a file must pass before it is opened for writing or deleted
// (and before a file is replaced by another): a file marked read-only is
// refused, whatever rights the program runs with.
bool mayWrite(const std::string& name);

// A stand-in for a full disk, for the tests and the scenario runner: from now
// on the data files take only `bytes` more bytes in all, temporary files
// included. A write beyond them writes what still fits and fails as a full
// disk does, and so does every later write. nullopt gives the disk back.
void limitDisk(std::optional<std::uintmax_t> bytes);

}  // namespace kestrova
