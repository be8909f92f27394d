// The squadron editor in the real window: Files > Edit through Qt's action opens the
// panel, Qt's widgets show the record, a click on the starting aircraft opens its folder
// list, and a choice in Qt's list takes the folder. Pictures of the panel are saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include "testsupport/sample_window_fixture.h"

namespace {

TEST(QzdWindowSquadronEditor, OpensThroughTheMenuAndShowsThePlayersRecord) {
  SampleWindow w(1942, false);
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  qzd::MainForm& form = w.form;
  formkit_qt::Window& window = w.window;
  formkit::Application& app = w.app;
  QMainWindow& main = w.main();

  QWidget* panel = window.WidgetFor(form.PanelEdit);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  window.ActionFor(form.Edit1)->trigger();
  for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.text;
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->geometry(), QRect(40, 192, 513, 190));
  EXPECT_FALSE(window.WidgetFor(form.MissionButton)->isVisible());
  EXPECT_FALSE(window.ActionFor(form.SelectCamp)->isEnabled());
  EXPECT_FALSE(window.ActionFor(form.TaskForces1)->isEnabled());

  qzd::SquadronEditor& ed = form.editor;
  auto* squad = static_cast<QComboBox*>(window.WidgetFor(ed.SquadBox));
  EXPECT_EQ(squad->currentText(), "Player Squadron");
  EXPECT_EQ(squad->count(), 32);
  EXPECT_EQ(static_cast<QLineEdit*>(window.WidgetFor(ed.SqNmEdit))->text(), "VMF-223");
  EXPECT_EQ(static_cast<QComboBox*>(window.WidgetFor(ed.NationComboBox))->currentText(), "United States");
  EXPECT_EQ(static_cast<QComboBox*>(window.WidgetFor(ed.AirfieldBox))->count(), 6);
  EXPECT_EQ(static_cast<QLineEdit*>(window.WidgetFor(ed.PlyrSideEdit))->text(), "South");
  EXPECT_EQ(static_cast<QPushButton*>(window.WidgetFor(ed.UpButton))->text(), "Save Squad");
  EXPECT_EQ(static_cast<QLabel*>(window.WidgetFor(ed.DateLabel))->text(), "Campaign Current Date");
  EXPECT_FALSE(window.WidgetFor(ed.ActiveMonth)->isVisible());
  QApplication::processEvents();
  ASSERT_TRUE(main.grab().save(QString(SUITE_BINARY_DIR) + "/qzd_squadron_editor.png"));

  // Another record through Qt's combo box: the activation date takes the date row.
  Q_EMIT squad->activated(2);
  EXPECT_EQ(static_cast<QLineEdit*>(window.WidgetFor(ed.SqNmEdit))->text(), "4th Kokutai");
  EXPECT_TRUE(window.WidgetFor(ed.ActiveMonth)->isVisible());
  EXPECT_FALSE(window.WidgetFor(ed.PlyrSideEdit)->isVisible());
  EXPECT_EQ(static_cast<QLabel*>(window.WidgetFor(ed.DateLabel))->text(), "Squadron Activation Date");

  // A mouse click on the starting aircraft opens its folder list; choosing folders in
  // Qt's list takes the one with a description file under aircraft.
  QWidget* plane = window.WidgetFor(ed.PlyrSqPlane);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), plane->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(plane, &press);
  auto* folders = static_cast<QListWidget*>(window.WidgetFor(ed.PlaneListBox));
  ASSERT_TRUE(folders->isVisible());
  QApplication::processEvents();
  ASSERT_TRUE(main.grab().save(QString(SUITE_BINARY_DIR) + "/qzd_squadron_editor_list.png"));
  for (const char* entry : {"aircraft", "sbd3"}) {
    const QList<QListWidgetItem*> found = folders->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    Q_EMIT folders->itemActivated(found[0]);
  }
  EXPECT_FALSE(folders->isVisible());
  EXPECT_EQ(static_cast<QLineEdit*>(plane)->text(), "sbd3");

  // Close through Qt's button.
  static_cast<QPushButton*>(window.WidgetFor(ed.EditCancel))->click();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(window.WidgetFor(form.MissionButton)->isVisible());
  EXPECT_TRUE(window.ActionFor(form.SelectCamp)->isEnabled());
}

}  // namespace
