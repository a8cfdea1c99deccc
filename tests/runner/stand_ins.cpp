// Catches a lock or a full disk that outlives its scenario, or a program started that the scenario did not allow.
#include "runner/stand_ins.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "core/form.h"

namespace kestrova::scenario {

// How long the program waits for a lock that a scenario holds: long enough
// to be waiting, short enough that the scenario is not kept.
constexpr std::chrono::milliseconds kScenarioLockWait{300};

StandIns::~StandIns() {
  limitDisk(std::nullopt);
  failSaving(false);
  for (auto& held : locks_) ::close(held.second);
  if (!locks_.empty()) limitLockWait(std::nullopt);
}

bool StandIns::holdLock(const std::string& name) {
  if (locks_.count(name)) return true;
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  locks_[name] = fd;
  limitLockWait(kScenarioLockWait);
  return true;
}

void StandIns::letGo(const std::string& name) {
  auto it = locks_.find(name);
  if (it == locks_.end()) return;
  ::close(it->second);
  locks_.erase(it);
  if (locks_.empty()) limitLockWait(std::nullopt);
}

Text boxText(const Form& form) {
  std::vector<const Control*> labels;
  for (auto& c : form.controls()) {
    if (c->kind() == Kind::Label && c->visible()) labels.push_back(c.get());
  }
  std::stable_sort(labels.begin(), labels.end(),
                   [](const Control* a, const Control* b) { return a->geometry().top < b->geometry().top; });
  Text out;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i) out += "\r\n";
    out += labels[i]->caption();
  }
  return out;
}

void StandIns::beginAction() {
  boxes.clear();
  started.clear();
  printedSinceAction = false;
}

void StandIns::printerFontName(const std::string& name) {
  printedSinceAction = true;
  font_ = name;
}

void StandIns::printerFontSize(double points) {
  printedSinceAction = true;
  size_ = points;
}

void StandIns::printerPrint(const Text& text) {
  printedSinceAction = true;
  job_.stream += text;
  job_.stream += "\r\n";
}

void StandIns::printerEndDoc() {
  printedSinceAction = true;
  job_.font = font_;
  job_.size = size_;
  lastJob = job_;
  haveJob = true;
  job_ = PrintJob{};
}

void StandIns::startProgram(const std::string& name) {
  if (!programs.count(name)) fail();
  started.push_back(name);
}

std::optional<Text> StandIns::registryValue(const std::string& key, const std::string& valueName) const {
  auto it = registry.find({key, valueName});
  if (it == registry.end()) return std::nullopt;
  return it->second;
}

}  // namespace kestrova::scenario
