// The window program of both releases: the Qt window drawing the main form of the
// program's release, Qt's error box and file dialog, and the message loop. The program
// starts in the simulator's main folder (the current folder), where qzd.ini lies.
#pragma once

#include <QApplication>
#include <memory>

#include "formkit/qt/qt_window.h"
#include "generator/core/release.h"
#include "generator/window/main_form.h"
#include "platform/host.h"

namespace qzd {

// Which program runs: the name its error boxes are titled after (as users know it:
// "QZD" gives "Qzd", whatever the file is called on this system) and its release.
struct Program {
  const char* name;
  Release release;
};
inline constexpr Program kQzd{"QZD", Release::k631};
inline constexpr Program kQzd61{"QZD61", Release::k61};

// The program's window on `host`, its boxes and dialogs Qt's (a QApplication must exist).
class WindowProgram {
 public:
  WindowProgram(platform::Host& host, Program program)
      : app(host, program.name),
        form(app, program.release),
        window(form),
        error_box(&window.widget()),
        chooser(host, &window.widget()) {
    app.set_error_box(&error_box);
    app.set_file_chooser(&chooser);
  }
  ~WindowProgram() {
    app.set_error_box(nullptr);
    app.set_file_chooser(nullptr);
  }
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  formkit::Application app;
  MainForm form;
  formkit_qt::Window window;
  formkit_qt::QtErrorBox error_box;
  formkit_qt::QtFileChooser chooser;
};

// The whole program: shows the window and runs the message loop until it closes.
inline int RunWindowProgram(int argc, char** argv, Program program) {
  QApplication qt(argc, argv);
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  WindowProgram window_program(*host, program);
  window_program.window.widget().show();
  return qt.exec();
}

}  // namespace qzd
