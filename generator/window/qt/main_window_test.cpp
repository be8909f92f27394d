// The main form in the real Qt window (offscreen): menus, buttons, boxes and a picture of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace {

// Lets Qt work until `done` holds or a few seconds pass.
template <typename Done>
bool ProcessUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  return done();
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
  EXPECT_EQ(status->text(), QString::fromStdString(" Current Campaign Directory = " + host->CurrentFolder()));
  host->DeleteFile(temp.At("sim/qzd.ini"));
  QWidget* picture = window.WidgetFor(form.CampImage);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), picture->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &press);
  EXPECT_EQ(platform::ReadLines(*host, temp.At("sim/qzd.ini"))[0], host->CurrentFolder());

  // About, clicked through the menu bar's action.
  window.ActionFor(form.About1)->trigger();
  EXPECT_NE(form.Panel1.caption.find("July 2004"), std::string::npos);

  QApplication::processEvents();
  const QString png = QString(SUITE_BINARY_DIR) + "/qzd_window.png";
  ASSERT_TRUE(main.grab().save(png));
  EXPECT_TRUE(QPixmap(png).width() >= 592);
}

}  // namespace

int main(int argc, char** argv) {
  // Always offscreen, also when CTest lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
