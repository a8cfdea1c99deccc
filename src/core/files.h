// Data files: plain Windows-1252 text in the current folder, lines ended by
// CR LF. A handler opens a file, works with it and closes it before it
// returns; a DataFile closes itself when it goes out of scope, so a handler
// that ends at a failure leaves no file open.
#pragma once

#include <chrono>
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

// A data file that another program kept locked for longer than the program
// waits (FileLock): nothing was written.
struct FileInUse : WriteFailure {
  using WriteFailure::WriteFailure;
  const char* what() const noexcept override { return "a data file is in use by another program"; }
};

// A data file that is there but cannot be read: no read permission, a read
// error. A missing file is a plain StepFailure.
struct ReadFailure : StepFailure {
  explicit ReadFailure(std::string name) : file(std::move(name)) {}
  const char* what() const noexcept override { return "a data file cannot be read"; }
  std::string file;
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

// The line writer over a text held in memory: a listing built whole before
// it is put in its file's place (replaceWhole).
class TextWriter {
 public:
  // One statement, its items back to back, then CR LF.
  void writeLine(std::initializer_list<Item> items);
  // A statement whose line stays open.
  void write(std::initializer_list<Item> items);
  const Text& text() const { return text_; }

 private:
  Text text_;
};

// The lock of a data file, held while it lives. Two programs may work in one
// folder, or on one file shared through links, at the same time; whatever
// writes a data file holds its lock (every DataFile opened for writing does),
// so no program writes between another's reading and writing, or cuts back
// what another has just appended. A program that does not get the lock
// within a few seconds gives up with FileInUse; it never waits for ever.
// A missing file has no lock to hold, and nothing is held for it.
class FileLock {
 public:
  explicit FileLock(const std::string& name);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

// Only regular files are opened: a named pipe, a device or a folder under a
// data file's name counts as a file that cannot be read or written, and
// opening it never waits. A file opened for writing holds its lock (FileLock)
// until it is closed. A file opened for writing that cannot take all of a
// statement, or whose bytes cannot be saved to the disk when it is closed, is
// cut back to the length it had when it was opened (an append that made the
// file removes it again), so an append leaves the records it had and never a
// half record, and the write fails with WriteFailure.
class DataFile {
 public:
  // Opens `name` in the current folder; fails when it cannot (WriteFailure
  // for the writing modes, FileInUse when another program keeps it locked,
  // ReadFailure for a file there that cannot be read). A file opened for
  // reading is read whole at once.
  DataFile(const std::string& name, OpenMode mode);
  // A file that is never closed is closed as it stands: what was written to
  // it stays, and its lock is let go.
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Closes the file, once what was written is saved to the disk; when it
  // cannot be saved, the file is cut back and the close fails.
  void close();

  // The length a file opened for writing had when it was opened (under its
  // lock): 0 once a rewrite has emptied it.
  std::uintmax_t length() const { return kept_; }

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

  // Takes back what was written: the file as it was when opened.
  void cutBack();

  int fd_ = -1;
  std::string name_;
  std::uintmax_t kept_ = 0;  // the length the file had when it was opened
  bool created_ = false;     // an append that made the file
  bool written_ = false;     // bytes were written, to be saved at the close
  TextReader in_;
};

// Deletes a file of the current folder; fails when it cannot.
void deleteFile(const std::string& name);

// True when `name` exists in the current folder (or as a full file name).
bool fileExists(const std::string& name);

// Listing read-back: the whole file through the line reader, each line
// followed by CR LF.
Text readBack(const std::string& name);

// The whole file as it stands, every byte; fails when it cannot be read
// (ReadFailure when it is there).
Text readAll(const std::string& name);

// Puts `text` in the place of the file `name` in one step. The text is
// written completely to the temporary file `scratch` beside the file (beside
// the file a symbolic link leads to, so the link stays a link and the file it
// leads to is the one replaced), with the file's permission bits, saved to
// the disk and renamed over the file. When anything fails (a read-only file
// or folder, a name that is not a regular file, a full disk) the file is as
// it was, the temporary file is gone, and WriteFailure names `name`; a
// temporary file left over that may not be written over (read-only, a link,
// not a regular file) is named itself, as the user must remove it.
void replaceWhole(const std::string& name, const std::string& scratch, const Text& text);

// The same through a temporary file of a name of its own (".NAME.xxxxxx"
// beside the file), made afresh, so that nothing left over stands in its way
// and two programs never write into one temporary file.
void replaceWhole(const std::string& name, const Text& text);

// The check a file must pass before it is opened for writing or deleted
// (and before a file is replaced by another): a file marked read-only is
// refused, whatever rights the program runs with.
bool mayWrite(const std::string& name);

// The same for reading: a file with no read permission for anyone is not
// read, whatever rights the program runs with. True for a missing file.
bool mayRead(const std::string& name);

// A stand-in for a full disk, for the tests and the scenario runner: from now
// on the data files take only `bytes` more bytes in all, temporary files
// included. A write beyond them writes what still fits and fails as a full
// disk does, and so does every later write. nullopt gives the disk back.
void limitDisk(std::optional<std::uintmax_t> bytes);

// A stand-in for a file system that reports a write error only when the
// bytes are saved to the disk (a network file system, at the file's close):
// from now on every file the program writes takes its bytes and then fails
// to save them, temporary files included. false gives the disk back.
void failSaving(bool on);

// For the tests and the scenario runner: how long a program waits for a
// data file's lock before it gives up (nullopt: its own few seconds).
void limitLockWait(std::optional<std::chrono::milliseconds> wait);

}  // namespace kestrova
