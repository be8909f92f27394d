// The main form in the real Qt window (offscreen): menus, buttons, boxes and a picture of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "generator/window/window_program.h"
#include "platform/textlines.h"
#include "testsupport/hang_limit.h"
#include "testsupport/qt_test_main.h"
#include "testsupport/temp_folder.h"

namespace {

// Lets Qt work until `done` holds (or the hang limit passes).
template <typename Done>
bool ProcessUntil(Done done) {
  return testsupport::WaitUntil(done, [] { QApplication::processEvents(QEventLoop::AllEvents, 50); });
}

TEST(QzdWindow, OpensOffscreenAndRunsMenuCommandsThroughQt) {
  testsupport::TempFolder temp;
  temp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  host->SetCurrentFolder(temp.At("sim"));
  formkit::Application app(*host, "qzd");
  qzd::MainForm form(app);
  formkit_qt::Window window(form);
  QMainWindow& main = window.widget();

  // Showing the window activates it, which runs the start-up sequence.
  main.show();
  main.activateWindow();
  ASSERT_TRUE(ProcessUntil([&] { return !form.core.settings.main_folder.empty(); }));
  EXPECT_TRUE(app.recorded_boxes().shown.empty());
  EXPECT_EQ(main.windowTitle(), "Sarvane for CFS2");
  EXPECT_EQ(main.centralWidget()->size(), QSize(592, 407));
  auto* status = main.findChild<QLabel*>("StatusPanel");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), " Current Campaign Directory = qzd_campaign\\Guadalcanal");
  EXPECT_EQ(window.WidgetFor(form.MissionButton)->geometry(), QRect(250, 163, 105, 25));

  // Weather > Night through Qt's action: qzd.ini line 9 changes, the mark shows.
  QAction* night = window.ActionFor(form.Night);
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->text(), "&Night");
  EXPECT_FALSE(night->isChecked());
  EXPECT_EQ(platform::ReadLines(*host, temp.At("sim/qzd.ini"))[8], "False");
  night->trigger();
  EXPECT_TRUE(night->isChecked());
  const std::vector<std::string> ini = platform::ReadLines(*host, temp.At("sim/qzd.ini"));
  ASSERT_EQ(ini.size(), 13u);
  EXPECT_EQ(ini[8], "True");
  EXPECT_NE(temp.Read("sim/qzd.ini").find("True\r\nModerate\r\nDense\r\n"), std::string::npos);

  // Options > Show Density Settings, then a choice in Qt's combo box.
  window.ActionFor(form.ShowDensitySettings)->trigger();
  QWidget* panel = window.WidgetFor(form.DensityPanel);
  EXPECT_TRUE(panel->isVisible());
  auto* objects = static_cast<QComboBox*>(window.WidgetFor(form.ObDensityBox));
  EXPECT_EQ(objects->currentText(), "Dense");
  Q_EMIT objects->activated(3);
  EXPECT_EQ(form.core.settings.object_density, 6);
  EXPECT_EQ(platform::ReadLines(*host, temp.At("sim/qzd.ini"))[12], "Sparse");

  // Files > Campaign shows the folder list; choosing folders in Qt's list accepts the
  // campaign, and a mouse click on the picture runs the acceptance again.
  window.ActionFor(form.SelectCamp)->trigger();
  auto* folders = static_cast<QListWidget*>(window.WidgetFor(form.CampListBox));
  ASSERT_TRUE(folders->isVisible());
  for (const char* entry : {"qzd_campaign", "Guadalcanal"}) {
    const QList<QListWidgetItem*> found = folders->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    Q_EMIT folders->itemActivated(found[0]);
  }
  EXPECT_FALSE(folders->isVisible());
  // Below the main folder it is kept, and shown, relative to it.
  EXPECT_EQ(host->CurrentFolder(), temp.At("sim/qzd_campaign/Guadalcanal"));
  EXPECT_EQ(status->text(), QString::fromStdString(" Current Campaign Directory = qzd_campaign\\Guadalcanal"));
  host->DeleteFile(temp.At("sim/qzd.ini"));
  QWidget* picture = window.WidgetFor(form.CampImage);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), picture->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &press);
  EXPECT_EQ(platform::ReadLines(*host, temp.At("sim/qzd.ini"))[0], "qzd_campaign\\Guadalcanal");

  // About, clicked through the menu bar's action.
  window.ActionFor(form.About1)->trigger();
  EXPECT_NE(form.Panel1.caption.find("July 2004"), std::string::npos);

  QApplication::processEvents();
  const QString png = QString(SUITE_BINARY_DIR) + "/qzd_window.png";
  ASSERT_TRUE(main.grab().save(png));
  EXPECT_TRUE(QPixmap(png).width() >= 592);
}

// The window of qzd61 (release 6.1): the title panel keeps the release's title when the
// start-up stops early, its edge is lowered twice without a border line, and About
// names the release. Beside it qzd's panel: a border line, then a raised bevel.
TEST(QzdWindow, TheReleaseSixOneProgramsTitlePanel) {
  testsupport::TempFolder temp;
  temp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  host->SetCurrentFolder(temp.At("sim"));
  host->DeleteFile(temp.At("sim/qzd.ini"));  // the start-up stops after the title
  struct Case {
    qzd::Program program;
    const char* title;
    const char* about;
    QPalette::ColorRole corner;  // the panel's top left pixel
    QPalette::ColorRole inside;  // the one diagonally inside it
  } cases[] = {
      {qzd::kQzd61, "Sarvane Beta 6.1", "January 2002", QPalette::Dark, QPalette::Dark},
      {qzd::kQzd, "Sarvane Beta 6.31", "July 2004", QPalette::Shadow, QPalette::Light},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    qzd::WindowProgram program(*host, c.program);
    program.app.set_error_box(nullptr);  // the box recorded, not shown
    QMainWindow& main = program.window.widget();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(ProcessUntil([&] { return !program.app.recorded_boxes().shown.empty(); }));
    EXPECT_EQ(program.app.recorded_boxes().shown[0].title, c.program.release == qzd::Release::k61 ? "Qzd61" : "Qzd");
    QWidget* panel = program.window.WidgetFor(program.form.Panel1);
    auto* caption = panel->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), c.title);
    const QImage picture = panel->grab().toImage();
    EXPECT_EQ(picture.pixel(0, 0), panel->palette().color(c.corner).rgb());
    EXPECT_EQ(picture.pixel(1, 1), panel->palette().color(c.inside).rgb());
    program.window.ActionFor(program.form.About1)->trigger();
    EXPECT_NE(caption->text().indexOf(c.about), -1) << caption->text().toStdString();
    main.close();
  }
}

}  // namespace

int main(int argc, char** argv) { return testsupport::QtTestMain(argc, argv); }
