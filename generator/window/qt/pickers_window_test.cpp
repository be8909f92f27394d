// The installation picker in the real window: Generate Mission through Qt's button stops
// at an object without a description file and opens the picker over the campaign picture;
// choosing objects_dp in Qt's folder list fills the file list, and a click on a file there
// repairs infrastructures.qzd. Pictures of the open picker are saved.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include "testsupport/sample_window_fixture.h"

namespace {

TEST(QzdWindowPickers, ObjectPickerOpensAndTakesAFileThroughQt) {
  SampleWindow w(7, true);
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  qzd::MainForm& form = w.form;
  formkit_qt::Window& window = w.window;
  formkit::Application& app = w.app;
  QMainWindow& main = w.main();
  testsupport::TempFolder& temp = w.temp;
  std::string infra = temp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd");
  infra.replace(infra.find("name=hangar_jp"), 14, "name=hangar_xx");
  temp.Write("sim/qzd_campaign/Guadalcanal/infrastructures.qzd", infra);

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
