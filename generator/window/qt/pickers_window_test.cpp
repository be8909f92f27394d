// The installation picker in the real window: Generate Mission through Qt's button stops
// at an object without a description file and opens the picker over the campaign picture;
// choosing objects_dp in Qt's folder list fills the file list, and a click on a file there
// repairs infrastructures.qzd. Pictures of the open picker are saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace {

TEST(QzdWindowPickers, ObjectPickerOpensAndTakesAFileThroughQt) {
  testsupport::TempFolder temp;
  temp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  std::vector<std::string> ini = platform::ReadLines(*host, temp.At("sim/qzd.ini"));
  ini.at(0) = temp.At("sim/qzd_campaign/Guadalcanal");
  ini.at(1) = temp.At("sim") + "\\PilotLog\\Briggs.log";
  platform::WriteLines(*host, temp.At("sim/qzd.ini"), ini);
  std::string infra = temp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd");
  infra.replace(infra.find("name=hangar_jp"), 14, "name=hangar_xx");
  temp.Write("sim/qzd_campaign/Guadalcanal/infrastructures.qzd", infra);
  host->SetCurrentFolder(temp.At("sim"));
  formkit::Application app(*host, "qzd");
  qzd::MainForm form(app);
  form.seed_random = [](qzd::Random& r) { r.set_seed(7); };
  formkit_qt::Window window(form);
  QMainWindow& main = window.widget();
  main.show();
  main.activateWindow();
  QElapsedTimer timer;
  timer.start();
  while (form.core.settings.main_folder.empty() && timer.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_FALSE(form.core.settings.main_folder.empty());

  qzd::Pickers& p = form.pickers;
  QWidget* folders_widget = window.WidgetFor(p.InfraListBox);
  QWidget* files_widget = window.WidgetFor(p.InfraFileBox);
  ASSERT_NE(folders_widget, nullptr);
  EXPECT_FALSE(folders_widget->isVisible());
  static_cast<QPushButton*>(window.WidgetFor(form.MissionButton))->click();
  ASSERT_EQ(app.recorded_boxes().shown.size(), 1u);
  EXPECT_EQ(app.recorded_boxes().shown[0].text.rfind("In the INFRASTRUCTURES.QZD file, \"hangar_xx\"", 0), 0u);
  EXPECT_TRUE(folders_widget->isVisible());
  EXPECT_TRUE(files_widget->isVisible());
  EXPECT_EQ(folders_widget->geometry(), QRect(176, 28, 128, 131));
  EXPECT_EQ(files_widget->geometry(), QRect(304, 28, 128, 131));
  EXPECT_FALSE(window.WidgetFor(form.MissionButton)->isVisible());
  EXPECT_FALSE(window.WidgetFor(form.Panel2)->isVisible());
  QApplication::processEvents();
  ASSERT_TRUE(main.grab().save(QString(SUITE_BINARY_DIR) + "/qzd_object_picker.png"));

  auto* folders = static_cast<QListWidget*>(folders_widget);
  const QList<QListWidgetItem*> found = folders->findItems("objects_dp", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  Q_EMIT folders->itemActivated(found[0]);
  EXPECT_TRUE(folders_widget->isVisible());  // a folder alone is not taken
  auto* files = static_cast<QListWidget*>(files_widget);
  ASSERT_EQ(files->count(), 3);
  QApplication::processEvents();
  ASSERT_TRUE(main.grab().save(QString(SUITE_BINARY_DIR) + "/qzd_object_picker_files.png"));

  const QList<QListWidgetItem*> hangar = files->findItems("hangar_jp.dp", Qt::MatchExactly);
  ASSERT_EQ(hangar.size(), 1);
  Q_EMIT files->itemClicked(hangar[0]);
  EXPECT_FALSE(folders_widget->isVisible());
  EXPECT_TRUE(window.WidgetFor(form.MissionButton)->isVisible());
  EXPECT_TRUE(window.WidgetFor(form.Panel2)->isVisible());
  EXPECT_NE(temp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd").find("name=hangar_jp\r\n"),
            std::string::npos);
  EXPECT_EQ(app.recorded_boxes().shown.size(), 1u);
}

}  // namespace
