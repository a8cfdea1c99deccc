#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace kestrova {
namespace {

// The room the full-disk stand-in leaves; nothing while the disk is the
// disk's own.
std::optional<std::uintmax_t> room;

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

}  // namespace

void limitDisk(std::optional<std::uintmax_t> bytes) { room = bytes; }

bool mayWrite(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return true;  // a missing file may be created
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(name.c_str(), W_OK) == 0;
}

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
  struct stat st {};
  if (mode == OpenMode::Read) {
    const int fd = openRegular(name, O_RDONLY, st);
    if (fd < 0) fail();
    std::optional<Text> all = readFd(fd);
    ::close(fd);
    if (!all) fail();
    in_ = TextReader(std::move(*all));
    return;
  }
  if (name.empty()) throw WriteFailure(name);
  // The file as it stands is opened first, and made only when it is missing,
  // so that an append knows whether the file is its own to take back. The
  // listings open their file once a pass, so an opening asks the system no
  // more than it must.
  const int append = mode == OpenMode::Append ? O_APPEND : 0;
  bool made = false;
  fd_ = openRegular(name, O_WRONLY | append, st);
  if (fd_ < 0 && errno == ENOENT) {
    fd_ = openRegular(name, O_WRONLY | O_CREAT | O_EXCL | append, st);
    made = fd_ >= 0;
    // A link to a missing file: the file it leads to is made.
    if (fd_ < 0 && errno == EEXIST) fd_ = openRegular(name, O_WRONLY | O_CREAT | append, st);
  }
  if (fd_ < 0) throw WriteFailure(name);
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
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) throw WriteFailure(name_);
}

void DataFile::put(const Text& t) {
  if (fd_ < 0) throw WriteFailure(name_);
  if (t.empty() || writeOut(fd_, t.data(), t.size())) return;
  // What did get written is taken back: the file is as it was when opened.
  if (::ftruncate(fd_, static_cast<off_t>(kept_)) != 0) {
  }
  ::close(fd_);
  fd_ = -1;
  if (created_) ::unlink(name_.c_str());
  throw WriteFailure(name_);
}

void DataFile::write(std::initializer_list<Item> items) {
  Text line;
  for (const Item& i : items) line += i.text();
  put(line);
}

void DataFile::writeLine(std::initializer_list<Item> items) {
  Text line;
  for (const Item& i : items) line += i.text();
  line += kCrLf;
  put(line);
}

void deleteFile(const std::string& name) {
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
    out += kCrLf;
  }
  f.close();
  return out;
}

Text readAll(const std::string& name) {
  struct stat st {};
  const int fd = openRegular(name, O_RDONLY, st);
  if (fd < 0) fail();
  std::optional<Text> all = readFd(fd);
  ::close(fd);
  if (!all) fail();
  return *all;
}

void replaceWhole(const std::string& name, const std::string& scratch, const Text& text) {
  if (name.empty() || scratch.empty()) throw WriteFailure(name);
  const std::string target = resolved(name);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || !mayWrite(target))) throw WriteFailure(name);
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  const std::string temp = (folder / scratch).string();
  // A temporary file left over from an earlier run is written over, but
  // never one that is read-only, and never through a link or into a pipe.
  struct stat left {};
  if (::lstat(temp.c_str(), &left) == 0 && (!S_ISREG(left.st_mode) || !mayWrite(temp))) throw WriteFailure(name);
  struct stat st {};
  const int fd = openRegular(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, st);
  if (fd < 0) throw WriteFailure(name);
  bool done = true;
  if (exists) {
    done = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (old.st_uid != st.st_uid || old.st_gid != st.st_gid) {
      // Only the owner of the old file or root can hand it on; the bits stay.
      if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      }
    }
  }
  done = done && writeOut(fd, text.data(), text.size()) && ::fsync(fd) == 0;
  done = ::close(fd) == 0 && done;
  done = done && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!done) {
    ::unlink(temp.c_str());
    throw WriteFailure(name);
  }
  // The rename itself is saved with the folder.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    if (::fsync(dir) != 0) {
    }
    ::close(dir);
  }
}

}  // namespace kestrova
