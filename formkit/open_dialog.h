// OpenDialog: the file-open dialog. Its title, filter ("Pilot Logs|*.log": pairs of a
// description and a mask), default extension and initial folder are set by code;
// Execute asks the application's file chooser (a real dialog, or a scripted one in
// tests). When the user picks a file, file_name is set, its folder becomes the host's
// current folder (unless no_change_dir) and on_can_close runs (it may say no, which
// asks again).
#pragma once

#include <functional>
#include <string>

#include "formkit/form.h"

namespace formkit {

class OpenDialog {
 public:
  OpenDialog(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

  const std::string& name() const { return name_; }
  // Shows the dialog. True when the user chose a file (and can-close agreed),
  // false when cancelled. Failures of on_can_close go on to the caller.
  bool Execute();

  std::string title;
  std::string filter;
  std::string default_ext;
  std::string initial_dir;
  std::string file_name;  // the chosen file's full name after Execute
  bool no_change_dir = false;
  std::function<void(bool& can_close)> on_can_close;

 private:
  Form& form_;
  std::string name_;
};

}  // namespace formkit
