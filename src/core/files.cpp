#include "core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

namespace kestrova {
namespace {

using Clock = std::chrono::steady_clock;

// The room the full-disk stand-in leaves; nothing while the disk is the
// disk's own.
std::optional<std::uintmax_t> room;

// The stand-in for a file system that fails to save what it was given.
bool savingFails = false;

// How long a program waits for another to let go of a data file: far longer
// than any write of the library or a data file takes, short enough that the
// user is told rather than kept waiting.
constexpr std::chrono::milliseconds kLockWait{5000};
std::optional<std::chrono::milliseconds> lockWait;

// Opening flags shared by every data file: never wait for a named pipe or a
// device, never make a terminal the program's own.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Writes every byte, through the full-disk stand-in; false when the disk
// did not take them all.
bool writeOut(int fd, const char* data, std::size_t n) {
  bool full = false;
  if (room) {
    if (*room < n) {
      n = static_cast<std::size_t>(*room);
      full = true;
    }
    *room -= n;
  }
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  if (full) errno = ENOSPC;
  return !full;
}

// Saves what was written to an open file to the disk, through the stand-in;
// false when the file system reports an error.
bool saved(int fd) {
  if (savingFails) {
    errno = EIO;
    return false;
  }
  return ::fsync(fd) == 0;
}

// Opens a data file by name; -1 when it cannot be opened or is not a
// regular file. `st` then holds what fstat says of it.
int openRegular(const std::string& name, int flags, struct stat& st) {
  if (name.empty()) return -1;
  int fd;
  do {
    fd = ::open(name.c_str(), flags | kOpenFlags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;  // there, but not a file the program reads or writes
    return -1;
  }
  return fd;
}

// Opens a data file for reading: -1 when it is missing or not a regular
// file; ReadFailure when it is there but cannot be read, and for a file with
// no read permission for anyone whatever rights the program has.
int openForReading(const std::string& name, struct stat& st) {
  const int fd = openRegular(name, O_RDONLY, st);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM || errno == EIO) throw ReadFailure(name);
    return -1;
  }
  if ((st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0) {
    ::close(fd);
    throw ReadFailure(name);
  }
  return fd;
}

// The items of one line writer statement, back to back.
Text statement(std::initializer_list<Item> items) {
  Text out;
  for (const Item& i : items) out += i.text();
  return out;
}

// The whole of an open file, or nothing when a read fails.
std::optional<Text> readFd(int fd) {
  Text out;
  char buf[65536];
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return out;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

// The file a name stands for: the name itself, or for a symbolic link the
// file it leads to, link after link.
std::string resolved(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::canonical(name, ec);
  if (ec) throw WriteFailure(name);
  return target.string();
}

// ---- Locks
//
// A rewrite puts a new file in the place of the old one (a rename), so a lock
// on the file alone would let a program that waited for the old file go on
// with it while the name already leads to the new one, which nobody holds.
// So a program takes the lock of the file the name leads to, then checks
// that the name still leads to the file it locked; when it does not, it lets
// go and locks the file that stands there now. A rewriting program renames
// the new file into place while it still holds the old file's lock, as the
// last thing it does to the file, so at any time at most one program works
// on the file the name leads to. The lock is on the file itself, through any
// link, so two programs that reach one shared file through links in folders
// of their own wait for each other; no lock file is left in the user's
// folder, and a file in a folder the program may not write in can still be
// appended to.
//
// The locks are flock locks, which belong to the open file: two openings in
// one program wait for each other as two programs do. On a network file
// system they are whole-file record locks, which want the file open for
// writing, as every lock here has it.

Clock::time_point lockDeadline() { return Clock::now() + (lockWait ? *lockWait : kLockWait); }

// Waits for the lock of the open file `fd` until `deadline`; false when it
// did not come. A file system that keeps no locks is written unlocked, as it
// always was.
bool lockBy(int fd, Clock::time_point deadline) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// True when `name` still leads to the open file `fd`; `st` then holds what
// fstat says of it.
bool stillNamed(int fd, const std::string& name, struct stat& st) {
  struct stat now {};
  return ::fstat(fd, &st) == 0 && ::stat(name.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// Locks the open file `fd` and checks that `name` still leads to it: true
// then, `st` holding what fstat says of it. Otherwise the file is closed
// (`fd` -1) to be opened again, as another program has put a new file in
// its place; FileInUse when the lock did not come by `deadline`.
bool lockedAsNamed(int& fd, const std::string& name, Clock::time_point deadline, struct stat& st) {
  const bool locked = lockBy(fd, deadline);
  if (locked && stillNamed(fd, name, st)) return true;
  ::close(fd);
  fd = -1;
  if (!locked || Clock::now() >= deadline) throw FileInUse(name);
  return false;
}

// A file beside a data file as the user finds it: its path from the current
// folder, or its full path when it lies outside.
std::string shownPath(const std::string& path) {
  const std::filesystem::path p(path);
  if (p.is_relative()) return path;
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::canonical(std::filesystem::current_path(ec), ec);
  const std::filesystem::path from = p.lexically_relative(here);
  if (!ec && !from.empty() && *from.begin() != "..") return from.string();
  return path;
}

// A few letters for a temporary file's name of its own.
std::string randomLetters() {
  static std::mt19937 draw{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string out;
  for (int i = 0; i < 6; ++i) out += kLetters[pick(draw)];
  return out;
}

// Opens the temporary file beside `target` that its new text is written to:
// the file `scratch` names in `folder`, or with `scratch` nullptr one of a
// name of its own; -1 when none opens. `temp` is then its path, `st` what
// fstat says of it.
int openTemporary(const std::filesystem::path& folder, const std::string& target, const std::string* scratch,
                  std::string& temp, struct stat& st) {
  if (scratch) {
    temp = (folder / *scratch).string();
    // A temporary file left over from an earlier run is written over, but
    // never one that is read-only, and never through a link or into a pipe;
    // the user is told which file stands in the way.
    struct stat left {};
    if (::lstat(temp.c_str(), &left) == 0 && (!S_ISREG(left.st_mode) || !mayWrite(temp))) {
      throw WriteFailure(shownPath(temp));
    }
    return openRegular(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, st);
  }
  const std::string base = "." + std::filesystem::path(target).filename().string() + ".";
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    temp = (folder / (base + randomLetters())).string();
    fd = openRegular(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, st);
    if (fd < 0 && errno != EEXIST) break;
  }
  return fd;
}

// The new file `fd` takes the permission bits of the file `old` it replaces
// and, where the program may hand it on, its owner; false when the bits
// could not be set.
bool takeModeAndOwner(int fd, const struct stat& old, const struct stat& st) {
  const bool done = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (old.st_uid != st.st_uid || old.st_gid != st.st_gid) {
    // Only the owner of the old file or root can hand it on; the bits stay.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    }
  }
  return done;
}

// The rename itself is saved with the folder.
void saveFolder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    if (::fsync(dir) != 0) {
    }
    ::close(dir);
  }
}

// What both ways of replaceWhole share; `scratch` nullptr for a temporary
// file of a name of its own.
void putInPlace(const std::string& name, const std::string* scratch, const Text& text) {
  if (name.empty() || (scratch && scratch->empty())) throw WriteFailure(name);
  const std::string target = resolved(name);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || !mayWrite(target))) throw WriteFailure(name);
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::string temp;
  struct stat st {};
  const int fd = openTemporary(folder, target, scratch, temp, st);
  if (fd < 0) throw WriteFailure(name);
  bool done = !exists || takeModeAndOwner(fd, old, st);
  done = done && writeOut(fd, text.data(), text.size()) && saved(fd);
  done = ::close(fd) == 0 && done;
  done = done && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!done) {
    ::unlink(temp.c_str());
    throw WriteFailure(name);
  }
  saveFolder(folder);
}

}  // namespace

void limitDisk(std::optional<std::uintmax_t> bytes) { room = bytes; }

void failSaving(bool on) { savingFails = on; }

void limitLockWait(std::optional<std::chrono::milliseconds> wait) { lockWait = wait; }

bool mayWrite(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return true;  // a missing file may be created
  // The superuser passes access() even on a read-only file, so the permission bits are tested too.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(name.c_str(), W_OK) == 0;
}

bool mayRead(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return true;
  return (st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) != 0 && ::access(name.c_str(), R_OK) == 0;
}

FileLock::FileLock(const std::string& name) {
  const Clock::time_point deadline = lockDeadline();
  while (true) {
    struct stat st {};
    fd_ = openRegular(name, O_WRONLY, st);
    if (fd_ < 0 && errno == ENOENT) return;
    if (fd_ < 0) throw WriteFailure(name);
    if (lockedAsNamed(fd_, name, deadline, st)) return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

void TextWriter::write(std::initializer_list<Item> items) { text_ += statement(items); }

void TextWriter::writeLine(std::initializer_list<Item> items) { text_ += statement(items) + kCrLf; }

Text TextReader::readLine() {
  if (eof()) fail();
  Text line;
  for (int c; (c = get()) != -1;) {
    if (c == '\r') {
      if (peek() == '\n') get();
      break;
    }
    line += static_cast<char>(c);
  }
  return line;
}

Field TextReader::readField() {
  // Blanks before a field are skipped.
  while (peek() == ' ' || peek() == '\t') get();
  if (eof()) fail();
  auto atDelimiter = [](int ch) { return ch == ',' || ch == '\r' || ch == '\n' || ch == -1; };
  // Consumes the comma or line end (CR LF, a lone CR or LF) after a field.
  auto endField = [this] {
    if (get() == '\r' && peek() == '\n') get();
  };
  Text t;
  if (peek() == '"') {
    get();
    for (int ch; (ch = get()) != -1 && ch != '"';) t += static_cast<char>(ch);
    while (!atDelimiter(peek())) get();
    endField();
    return t;
  }
  while (!atDelimiter(peek())) t += static_cast<char>(get());
  endField();
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  try {
    return strict(t);
  } catch (const StepFailure&) {
    return t;
  }
}

DataFile::DataFile(const std::string& name, OpenMode mode) : name_(name) {
  if (mode == OpenMode::Read) {
    in_ = TextReader(readAll(name));
    return;
  }
  struct stat st {};
  if (name.empty()) throw WriteFailure(name);
  // The file as it stands is opened first, and made only when it is missing,
  // so that an append knows whether the file is its own to take back; then
  // its lock is taken, and what the file holds is looked at only under it.
  const int append = mode == OpenMode::Append ? O_APPEND : 0;
  const Clock::time_point deadline = lockDeadline();
  bool made = false;
  while (true) {
    made = false;
    fd_ = openRegular(name, O_WRONLY | append, st);
    if (fd_ < 0 && errno == ENOENT) {
      fd_ = openRegular(name, O_WRONLY | O_CREAT | O_EXCL | append, st);
      made = fd_ >= 0;
      // A link to a missing file: the file it leads to is made.
      if (fd_ < 0 && errno == EEXIST) fd_ = openRegular(name, O_WRONLY | O_CREAT | append, st);
    }
    if (fd_ < 0) throw WriteFailure(name);
    if (lockedAsNamed(fd_, name, deadline, st)) break;
  }
  // A read-only file is never written, not even by a user whose rights would
  // let him (as mayWrite rules); a file is emptied only once that is known.
  const bool readOnly = !made && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (readOnly || (mode == OpenMode::Rewrite && ::ftruncate(fd_, 0) != 0)) {
    ::close(fd_);
    fd_ = -1;
    throw WriteFailure(name);
  }
  created_ = made && mode == OpenMode::Append;
  kept_ = mode == OpenMode::Rewrite ? 0 : static_cast<std::uintmax_t>(st.st_size);
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

void DataFile::close() {
  if (fd_ < 0) return;
  // What was written is saved to the disk before the file is closed, so that
  // a file system that reports its write errors late (a network file system,
  // at the close) reports them while the file can still be cut back. Once it
  // is saved the bytes are on the disk, and an error the close might still
  // report concerns none of them. A file only emptied has no bytes to save:
  // the emptying reports its own error.
  if (written_ && !saved(fd_)) {
    cutBack();
    throw WriteFailure(name_);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
  }
}

void DataFile::cutBack() {
  if (::ftruncate(fd_, static_cast<off_t>(kept_)) != 0) {
  }
  if (created_) ::unlink(name_.c_str());
  ::close(fd_);
  fd_ = -1;
}

void DataFile::put(const Text& t) {
  if (fd_ < 0) throw WriteFailure(name_);
  if (t.empty()) return;
  written_ = true;
  if (writeOut(fd_, t.data(), t.size())) return;
  // What did get written is taken back: the file is as it was when opened.
  cutBack();
  throw WriteFailure(name_);
}

void DataFile::write(std::initializer_list<Item> items) { put(statement(items)); }

void DataFile::writeLine(std::initializer_list<Item> items) { put(statement(items) + kCrLf); }

void deleteFile(const std::string& name) {
  // Removing a file depends on the directory's permissions, not the file's, so mayWrite is what
  // protects a read-only file.
  if (name.empty() || !mayWrite(name) || std::remove(name.c_str()) != 0) fail();
}

bool fileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Text readBack(const std::string& name) {
  Text out;
  DataFile f(name, OpenMode::Read);
  while (!f.eof()) {
    out += f.readLine();
    // Every line gets CR LF, even a last one that had none; readAll returns the bytes unchanged.
    out += kCrLf;
  }
  f.close();
  return out;
}

Text readAll(const std::string& name) {
  struct stat st {};
  const int fd = openForReading(name, st);
  if (fd < 0) fail();
  std::optional<Text> all = readFd(fd);
  ::close(fd);
  if (!all) throw ReadFailure(name);
  return *all;
}

void replaceWhole(const std::string& name, const std::string& scratch, const Text& text) {
  putInPlace(name, &scratch, text);
}

void replaceWhole(const std::string& name, const Text& text) { putInPlace(name, nullptr, text); }

}  // namespace kestrova
