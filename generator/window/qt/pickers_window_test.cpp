// The installation picker in the real window: Generate Mission through Qt's button stops
// at an object without a description file and opens the picker over the campaign picture;
// choosing objects_dp in Qt's folder list fills the file list, and a click on a file there
// repairs infrastructures.qzd; the keyboard does the same. Folder lists show their folder
// above their entries. Pictures of the open picker are saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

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

// The keyboard does in a picker what the mouse does: the folder list has the focus when
// the picker opens, arrows move and Return enters a folder, Tab goes to the file list,
// where arrows and Return choose a file. The focus then goes back to Generate Mission.
TEST(QzdWindowPickers, ThePickersListsWorkByKeyboard) {
  const struct {
    const char* what;
    const char* file;      // the campaign file a name is broken in
    const char* from;      // ... from this text
    const char* to;        // ... to this one
    const char* folder;    // the folder entered from the main folder
    const char* chosen;    // the description file chosen (objects only)
    const char* repaired;  // a line the campaign file then holds
  } cases[] = {
      {"object", "infrastructures.qzd", "name=hangar_jp", "name=hangar_xx", "objects_dp", "hangar_jp.dp",
       "name=hangar_jp\r\n"},
      {"ship", "ships.qzd", "name=kagero Kagero", "name=kagerx Kagero", "ships", "", "name=kagero Kagero\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SampleWindow w(7, true);
    ASSERT_FALSE(w.form.core.settings.main_folder.empty());
    const std::string path = std::string("sim/qzd_campaign/Guadalcanal/") + c.file;
    std::string text = w.temp.Read(path);
    ASSERT_NE(text.find(c.from), std::string::npos);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    w.temp.Write(path, text);
    qzd::Pickers& p = w.form.pickers;
    const bool ship = std::string(c.what) == "ship";
    auto* folders = static_cast<QListWidget*>(w.window.WidgetFor(ship ? p.ShipListBox : p.InfraListBox));
    auto* files = static_cast<QListWidget*>(w.window.WidgetFor(ship ? p.ShipFileBox : p.InfraFileBox));
    auto* generate = static_cast<QPushButton*>(w.window.WidgetFor(w.form.MissionButton));

    generate->setFocus();
    QTest::keyClick(generate, Qt::Key_Space);  // Generate Mission by keyboard
    ASSERT_EQ(w.app.recorded_boxes().shown.size(), 1u);
    ASSERT_TRUE(folders->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), folders);

    // Arrows to the folder, Return.
    const int row = folders->row(folders->findItems(c.folder, Qt::MatchExactly).value(0));
    ASSERT_GT(row, 0);
    folders->setCurrentRow(0);
    for (int i = 0; i < row; ++i) QTest::keyClick(folders, Qt::Key_Down);
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_TRUE((ship ? p.ShipListBox : p.InfraListBox).folder().ends_with(std::string("/") + c.folder));
    if (ship) {
      // A ship is a folder with its description: one more folder, by its first letters.
      folders->setFocus();
      QTest::keyClicks(folders, "kag");
      QTest::keyClick(folders, Qt::Key_Return);
    } else {
      QTest::keyClick(folders, Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), files);
      ASSERT_GT(files->count(), 1);
      const int file = files->row(files->findItems(c.chosen, Qt::MatchExactly).value(0));
      files->setCurrentRow(0);
      for (int i = 0; i < file; ++i) QTest::keyClick(files, Qt::Key_Down);
      EXPECT_TRUE(folders->isVisible());  // arrows alone choose nothing
      QTest::keyClick(files, Qt::Key_Return);
    }
    EXPECT_FALSE(folders->isVisible());
    EXPECT_FALSE(files->isVisible());
    EXPECT_TRUE(generate->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), generate);
    const std::string repaired = w.temp.Read(path);
    EXPECT_EQ(repaired.find(c.to), std::string::npos);
    EXPECT_NE(repaired.find(c.repaired), std::string::npos);
    EXPECT_EQ(w.app.recorded_boxes().shown.size(), 1u);
  }
}

// Every folder list shows, above its entries, the folder it is in.
TEST(QzdWindowPickers, FolderListsShowTheirFolderAboveTheEntries) {
  SampleWindow w(7, true);
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  w.window.ActionFor(w.form.SelectCamp)->trigger();
  auto* campaigns = static_cast<QListWidget*>(w.window.WidgetFor(w.form.CampListBox));
  ASSERT_TRUE(campaigns->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), campaigns);
  auto* path = campaigns->findChild<QLabel*>("FolderPath");
  ASSERT_NE(path, nullptr);
  EXPECT_TRUE(path->isVisible());
  EXPECT_LE(path->geometry().bottom(), campaigns->viewport()->geometry().top());
  const QString sim = QString::fromStdString(w.temp.At("sim"));
  EXPECT_EQ(path->text(), path->fontMetrics().elidedText(sim, Qt::ElideLeft, path->width() - 2 * path->indent()));
  EXPECT_TRUE(path->text().endsWith("/sim"));
  EXPECT_EQ(path->toolTip().isEmpty() ? campaigns->toolTip() : path->toolTip(), sim);

  // Into qzd_campaign by keyboard: the line follows.
  const QList<QListWidgetItem*> found = campaigns->findItems("qzd_campaign", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  campaigns->setCurrentItem(found[0]);
  QTest::keyClick(campaigns, Qt::Key_Return);
  EXPECT_TRUE(path->text().endsWith("/qzd_campaign"));
  QApplication::processEvents();
  ASSERT_TRUE(w.main().grab().save(QString(SUITE_BINARY_DIR) + "/qzd_campaign_list.png"));
  EXPECT_TRUE(w.app.recorded_boxes().shown.empty());
}

}  // namespace
