#include "runner/stand_ins.h"

#include <algorithm>

#include "core/form.h"

namespace kestrova::scenario {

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
