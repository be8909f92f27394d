// qzd: the campaign generator's window program. Starts in the simulator's main folder
// (the current folder), where qzd.ini lies.
#include <QApplication>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  // Error boxes are titled after the program as users know it ("QZD" gives "Qzd"),
  // whatever the file is called on this system.
  formkit::Application app(*host, "QZD");
  qzd::MainForm form(app);
  formkit_qt::Window window(form);
  formkit_qt::QtErrorBox error_box(&window.widget());
  formkit_qt::QtFileChooser chooser(*host, &window.widget());
  app.set_error_box(&error_box);
  app.set_file_chooser(&chooser);
  window.widget().show();
  const int result = qt.exec();
  app.set_error_box(nullptr);
  app.set_file_chooser(nullptr);
  return result;
}
