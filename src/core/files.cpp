/*
 * Reads and writes data files as raw bytes through C stdio and turns refusals by the system into
 * fail(). DataFile checks the file when opening it, then works by lines or by comma-separated
 * fields. Buffered writes can fail late, and only close() reports that; the destructor drops the
 * error, so a writer must call close() to know its data was accepted.
 */
#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>


namespace kestrova {

bool mayWrite(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return true;  // a missing file may be created
  // The superuser passes access() even on a read-only file, so the permission bits are tested too.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(name.c_str(), W_OK) == 0;
}

DataFile::DataFile(const std::string& name, OpenMode mode) : name_(name) {
  if (name.empty()) fail();
  // Must come before fopen, because "wb" empties the file as it opens.
  if (mode != OpenMode::Read && !mayWrite(name)) fail();
  const char* how = mode == OpenMode::Read ? "rb" : mode == OpenMode::Rewrite ? "wb" : "ab";
  f_ = std::fopen(name.c_str(), how);
  if (!f_) fail();
  struct stat st {};
  if (::fstat(fileno(f_), &st) != 0 || !S_ISREG(st.st_mode)) {
    // A destructor does not run for an object whose constructor throws, so the file is closed
    // here.
    std::fclose(f_);
    f_ = nullptr;
    fail();
  }
}

DataFile::~DataFile() {
  if (f_) std::fclose(f_);
}

void DataFile::close() {
  if (!f_) return;
  // Read before fclose, after which the stream may not be touched. fclose writes out what is still
  // buffered and can fail itself.
  bool bad = std::ferror(f_) != 0;
  bad = std::fclose(f_) != 0 || bad;
  f_ = nullptr;
  if (bad) fail();
}

int DataFile::peek() {
  if (!f_) fail();
  int c = std::getc(f_);
  if (c != EOF) std::ungetc(c, f_);
  return c;
}

bool DataFile::eof() { return peek() == EOF; }

void DataFile::put(const Text& t) {
  if (!f_) fail();
  if (!t.empty() && std::fwrite(t.data(), 1, t.size(), f_) != t.size()) fail();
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

Text DataFile::readLine() {
  if (eof()) fail();
  Text line;
  for (int c; (c = std::getc(f_)) != EOF;) {
    // Only a CR ends a line, taking a following LF with it; a lone LF stays in the text, whereas
    // readField ends a field there.
    if (c == '\r') {
      int n = std::getc(f_);
      if (n != '\n' && n != EOF) std::ungetc(n, f_);
      break;
    }
    line += static_cast<char>(c);
  }
  return line;
}

Field DataFile::readField() {
  // Blanks before a field are skipped.
  int c = peek();
  while (c == ' ' || c == '\t') {
    std::getc(f_);
    c = peek();
  }
  if (c == EOF) fail();
  auto atDelimiter = [](int ch) { return ch == ',' || ch == '\r' || ch == '\n' || ch == EOF; };
  // Consumes the comma or line end (CR LF, a lone CR or LF) after a field.
  auto endField = [this] {
    int d = std::getc(f_);
    if (d == '\r') {
      int n = std::getc(f_);
      if (n != '\n' && n != EOF) std::ungetc(n, f_);
    }
  };
  Text t;
  // Quotes keep commas and line ends inside the field and keep it as text: "12" in quotes stays
  // text, while a bare 12 goes through strict() and comes back as a number.
  if (c == '"') {
    std::getc(f_);
    for (int ch; (ch = std::getc(f_)) != EOF && ch != '"';) t += static_cast<char>(ch);
    while (!atDelimiter(peek())) std::getc(f_);
    endField();
    return t;
  }
  while (!atDelimiter(peek())) t += static_cast<char>(std::getc(f_));
  endField();
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  try {
    return strict(t);
  } catch (const StepFailure&) {
    return t;
  }
}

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
  if (!fileExists(name)) fail();
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) fail();
  Text out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
  const bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) fail();
  return out;
}

void replaceFile(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty() || !fileExists(from) || !mayWrite(to)) fail();
  const int fd = ::open(from.c_str(), O_RDONLY);
  if (fd < 0) fail();
  // The contents must reach the disk before the rename, or a crash could leave the target name on
  // an incomplete file.
  const bool saved = ::fsync(fd) == 0;
  ::close(fd);
  if (!saved || std::rename(from.c_str(), to.c_str()) != 0) fail();
}

}  // namespace kestrova
