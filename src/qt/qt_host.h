// The desktop the Qt program runs on: its windows, clipboard, printer,
// message box and outside programs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/host.h"
#include "qt/form_window.h"

class QMessageBox;

namespace kestrova::qt {

// The height of a window's menu bar, in pixels.
int menuBarHeight();

class QtHost : public Host {
 public:
  QtHost();
  ~QtHost() override;

  void showForm(Form& form, bool modal) override;
  void runModal(Form& form) override;
  void formClosed(Form& form) override;
  void programEnded() override;
  void refresh() override;

  Size screenSize() const override;
  Size frameSize(const Form& form) const override;

  void clearClipboard() override;
  void setClipboardText(const Text& text) override;

  void printerFontName(const std::string& name) override;
  void printerFontSize(double points) override;
  void printerPrint(const Text& text) override;
  void printerEndDoc() override;

  void messageBox(const Text& text) override;
  void startProgram(const std::string& name) override;
  std::optional<Text> registryValue(const std::string& key, const std::string& valueName) override;

  // The window that shows a form, if it is shown (for tests).
  FormWindow* windowOf(const Form& form) const;

  // Set by whatever drives the windows in place of a user (the scenario
  // runner): called for a shown modal window, in place of the nested event
  // loop, until it has closed; and for a shown message box, in place of its
  // own loop, until its "OK" has been pressed. Unset, the program waits for
  // the user as always.
  std::function<void(Form&)> modalLoop;
  std::function<void(QMessageBox&)> messageBoxLoop;

 private:
  FormWindow* window(Form& form);

  std::map<const Form*, FormWindow*> windows_;
  // The print job being put together until its end.
  std::string printFont_ = "Arial";
  double printSize_ = 10;
  Text printed_;
};

}  // namespace kestrova::qt
