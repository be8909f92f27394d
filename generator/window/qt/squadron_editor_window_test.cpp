// The squadron editor in the real window: Files > Edit through Qt's action opens the
// panel, Qt's widgets show the record, a click on the starting aircraft opens its folder
// list, and a choice in Qt's list takes the folder. Keys go to the widget holding the
// keyboard focus, as the user's do. Pictures of the panel are saved.
#include <gtest/gtest.h>

#include <QAbstractItemView>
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
#include <QTest>
#include <QWheelEvent>

#include "testsupport/sample_window_fixture.h"

namespace {

constexpr const char* kSquadrons = "sim/qzd_campaign/Guadalcanal/squadrons.qzd";
constexpr const char* kCampaign = "sim/qzd_campaign/Guadalcanal/campaign.qzd";

// The editor's Qt widgets, and the user's ways with them.
struct EditorWidgets {
  explicit EditorWidgets(SampleWindow& sample) : w(sample), ed(sample.form.editor) {}

  void Open() { w.window.ActionFor(w.form.Edit1)->trigger(); }
  QComboBox* Combo(formkit::ComboBox& box) { return static_cast<QComboBox*>(w.window.WidgetFor(box)); }
  QLineEdit* Line(formkit::Edit& edit) { return static_cast<QLineEdit*>(w.window.WidgetFor(edit)); }
  QPushButton* Button(formkit::Button& button) { return static_cast<QPushButton*>(w.window.WidgetFor(button)); }
  QListWidget* List(formkit::FolderList& list) { return static_cast<QListWidget*>(w.window.WidgetFor(list)); }

  // Opens the box's list and chooses the item there by keyboard, as Qt's list does it:
  // the box's current item becomes the one chosen.
  void ChooseInList(formkit::ComboBox& box, const QString& item) {
    QComboBox* combo = Combo(box);
    const int index = combo->findText(item, Qt::MatchExactly);
    ASSERT_GE(index, 0) << item.toStdString();
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_FALSE(combo->view()->isVisible());
    Reactivate();
  }
  // The offscreen platform leaves the closed list's window active; a desktop gives the
  // activation back to the main window.
  void Reactivate() {
    w.main().activateWindow();
    testsupport::WaitUntil([&] { return QApplication::activeWindow() == &w.main(); },
                           [] { QApplication::processEvents(QEventLoop::AllEvents, 50); });
  }
  // The row the box's list opens at.
  int OpensAt(formkit::ComboBox& box) {
    QComboBox* combo = Combo(box);
    combo->showPopup();
    const int row = combo->view()->currentIndex().row();
    combo->hidePopup();
    Reactivate();
    return row;
  }
  // Replaces the text of a field by typing: all of it selected, then the keys (an empty
  // text: Backspace).
  void Retype(QLineEdit* line, const QString& text) {
    line->setFocus();
    line->selectAll();
    if (text.isEmpty())
      QTest::keyClick(line, Qt::Key_Backspace);
    else
      QTest::keyClicks(line, text);
  }
  // Enters a folder of a folder list by keyboard: moves to it and presses Return.
  void EnterFolder(QListWidget* list, const QString& entry) {
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    list->setCurrentItem(found[0]);
    QTest::keyClick(list, Qt::Key_Return);
  }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const formkit::ShownBox& box : w.app.recorded_boxes().shown) texts.push_back(box.text);
    return texts;
  }

  SampleWindow& w;
  qzd::SquadronEditor& ed;
};

// The window on a copy of the sample, started, with the editor's widgets at hand.
class QzdWindowEditor : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(w.form.core.settings.main_folder.empty()); }

  SampleWindow w{1942, false};
  EditorWidgets e{w};
  qzd::SquadronEditor& ed = e.ed;
};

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

// Emptying the nation box, or typing a name the box does not list, keeps the nation that
// was loaded, in both releases: the record is written back as it was and loads again.
TEST(QzdWindowSquadronEditor, AnEmptyOrUnknownNationKeepsTheLoadedNation) {
  for (const qzd::Release release : {qzd::Release::k631, qzd::Release::k61}) {
    SampleWindow w(1942, false, release);
    ASSERT_FALSE(w.form.core.settings.main_folder.empty());
    EditorWidgets e(w);
    qzd::SquadronEditor& ed = e.ed;
    const std::string squadrons = w.temp.Read(kSquadrons);
    e.Open();
    e.ChooseInList(ed.SquadBox, "Squadron.0");
    ASSERT_EQ(e.Combo(ed.NationComboBox)->currentText(), "Japan");
    for (const char* typed : {"", "Atlantis", "Unknown"}) {
      SCOPED_TRACE(std::string(release == qzd::Release::k61 ? "6.1 " : "6.31 ") + "\"" + typed + "\"");
      e.Retype(e.Combo(ed.NationComboBox)->lineEdit(), typed);
      ASSERT_EQ(ed.NationComboBox.text, typed);
      e.Button(ed.UpButton)->click();
      EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
      // Tainan Kokutai had eight planes: the record, its pilots among them, is written
      // back as it was, with allegiance=4.
      EXPECT_EQ(w.temp.Read(kSquadrons), squadrons);
      // It loads again, and a generation could read it.
      e.ChooseInList(ed.SquadBox, "Player Squadron");
      e.ChooseInList(ed.SquadBox, "Squadron.0");
      EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
      EXPECT_EQ(e.Combo(ed.NationComboBox)->currentText(), "Japan");
    }
  }
}

// A date whose month or year its box does not list is refused, naming the date; nothing
// is written (a month typed as a number would otherwise be saved as January, and move the
// campaign back before the squadrons' start dates).
TEST_F(QzdWindowEditor, AMonthOrYearTheDateBoxesDoNotListIsRefused) {
  const std::string squadrons = w.temp.Read(kSquadrons);
  const std::string campaign = w.temp.Read(kCampaign);
  qzd::SquadronEditor& ed = e.ed;
  const std::string no_year = "\" is not a year of its list, 1914 to 1919 or 1938 to 1953.";
  const std::string no_month = "\" is not a month of its list, January to December.";
  const struct {
    const char* record;
    formkit::ComboBox* box;
    const char* typed;
    std::string message;
  } cases[] = {
      {"Player Squadron", &ed.StartYear, "1800", "The Campaign Current Date has no valid year: \"1800" + no_year},
      {"Player Squadron", &ed.EndYear, "1937", "The Campaign End Date has no valid year: \"1937" + no_year},
      {"Player Squadron", &ed.RepoYear, "2001", "The Aircraft Replacement Date has no valid year: \"2001" + no_year},
      {"Squadron.1", &ed.ActiveYear, "1920", "The Squadron Activation Date has no valid year: \"1920" + no_year},
      {"Player Squadron", &ed.StartMonth, "13", "The Campaign Current Date has no valid month: \"13" + no_month},
      {"Player Squadron", &ed.EndMonth, "Juin", "The Campaign End Date has no valid month: \"Juin" + no_month},
      {"Player Squadron", &ed.RepoMonth, "", "The Aircraft Replacement Date has no valid month: \"" + no_month},
      {"Squadron.1", &ed.ActiveMonth, "6", "The Squadron Activation Date has no valid month: \"6" + no_month},
  };
  e.Open();
  for (const auto& c : cases) {
    e.ChooseInList(ed.SquadBox, c.record);
    QLineEdit* line = e.Combo(*c.box)->lineEdit();
    const QString shown = line->text();
    e.Retype(line, c.typed);
    e.Button(ed.UpButton)->click();
    e.Retype(line, shown);
    ASSERT_EQ(e.Boxes().size(), 1u) << c.typed;
    EXPECT_EQ(e.Boxes()[0], c.message);
    EXPECT_EQ(w.temp.Read(kSquadrons), squadrons);
    EXPECT_EQ(w.temp.Read(kCampaign), campaign);
    w.app.recorded_boxes().shown.clear();
  }
  // A listed year and month are saved.
  e.ChooseInList(ed.SquadBox, "Player Squadron");
  e.ChooseInList(ed.StartYear, "1943");
  e.ChooseInList(ed.StartMonth, "March");
  e.Button(ed.UpButton)->click();
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
  EXPECT_NE(w.temp.Read(kCampaign).find("/03/1943\r\nend_date="), std::string::npos);
}

// Choosing another nation and then the record's own nation again keeps its pilots: the
// record is saved as it was, and the next generation flies the same eight pilots. Saved
// with another nation, the record gets eight unnamed pilots; saved again with its own
// nation, its pilots are back.
TEST(QzdWindowSquadronEditor, TheRecordsOwnNationChosenAgainKeepsItsPilots) {
  SampleWindow w(1942, true);
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  EditorWidgets e(w);
  qzd::SquadronEditor& ed = e.ed;
  const std::string squadrons = w.temp.Read(kSquadrons);
  e.Open();
  e.ChooseInList(ed.SquadBox, "Squadron.0");  // Tainan Kokutai, eight planes and pilots
  ASSERT_EQ(e.Combo(ed.NationComboBox)->currentText(), "Japan");
  e.ChooseInList(ed.NationComboBox, "Germany");
  e.ChooseInList(ed.NationComboBox, "Japan");
  e.Button(ed.UpButton)->click();
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
  EXPECT_EQ(w.temp.Read(kSquadrons), squadrons);

  const std::string unnamed = "planes=8\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n";
  e.ChooseInList(ed.NationComboBox, "Germany");
  e.Button(ed.UpButton)->click();
  EXPECT_NE(w.temp.Read(kSquadrons).find("allegiance=2\r\ntype_id=a6m2\r\n"), std::string::npos);
  EXPECT_NE(w.temp.Read(kSquadrons).find(unnamed), std::string::npos);
  e.ChooseInList(ed.NationComboBox, "Japan");
  e.Button(ed.UpButton)->click();
  EXPECT_EQ(w.temp.Read(kSquadrons), squadrons);
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();

  // The generation: Toshio Kimura, shot down in the last flight, is replaced; the seven
  // others fly on.
  e.Button(ed.EditCancel)->click();
  static_cast<QPushButton*>(w.window.WidgetFor(w.form.MissionButton))->click();
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
  const std::string generated = w.temp.Read(kSquadrons);
  const std::size_t record = generated.find("[squadron.0]");
  const std::string roster = generated.substr(record, generated.find("[squadron.1]") - record);
  for (const char* pilot :
       {"Saburo Sakai", "Kazuo Ota", "Minoru Kato", "Jiro Sasaki", "Isamu Endo", "Hideo Ogawa", "Goro Tanabe"})
    EXPECT_NE(roster.find(pilot), std::string::npos) << pilot;
  EXPECT_EQ(roster.find("Toshio Kimura"), std::string::npos);
  EXPECT_EQ(roster.find("planes=0"), std::string::npos);
}

// After a choice in an aircraft list the keyboard focus is back on the aircraft field,
// where a key changes nothing; a key in the Squadron ID box loads no record either.
// Only a choice of another record (Return, or the list) replaces the unsaved edits.
TEST_F(QzdWindowEditor, NoKeystrokeDropsUnsavedEditsAfterAnAircraftChoice) {
  e.Open();
  e.ChooseInList(ed.SquadBox, "Squadron.0");
  e.Retype(e.Line(ed.SqNmEdit), "Tainan Air Group");

  QLineEdit* plane = e.Line(ed.PlyrSqPlane);
  QTest::mouseClick(plane, Qt::LeftButton);
  QListWidget* folders = e.List(ed.PlaneListBox);
  ASSERT_TRUE(folders->isVisible());
  e.EnterFolder(folders, "aircraft");
  e.EnterFolder(folders, "g4m1");
  ASSERT_FALSE(folders->isVisible());
  EXPECT_EQ(plane->text(), "g4m1");
  EXPECT_EQ(QApplication::focusWidget(), plane);

  // Keys where the focus is: nothing is lost.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(e.Line(ed.SqNmEdit)->text(), "Tainan Air Group");
  // Return in the Squadron ID box with nothing typed reloads nothing, and typing into it
  // picks no record by itself.
  e.Combo(ed.SquadBox)->lineEdit()->setFocus();
  QTest::keyClick(e.Combo(ed.SquadBox)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(e.Line(ed.SqNmEdit)->text(), "Tainan Air Group");
  e.Retype(e.Combo(ed.SquadBox)->lineEdit(), "x");
  EXPECT_EQ(e.Line(ed.SqNmEdit)->text(), "Tainan Air Group");
  EXPECT_EQ(plane->text(), "g4m1");
  EXPECT_EQ(w.form.Label3.caption, "Debug 2");  // no new record was prepared

  e.Button(ed.UpButton)->click();
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
  const std::string saved = w.temp.Read(kSquadrons);
  EXPECT_NE(saved.find("[squadron.0]\r\nname=Tainan Air Group\r\nstartdt=01/08/1942\r\nallegiance=4\r\n"
                       "type_id=g4m1\r\n"),
            std::string::npos);

  // Return after a typed record name chooses it.
  e.Retype(e.Combo(ed.SquadBox)->lineEdit(), "Squadron.1");
  QTest::keyClick(e.Combo(ed.SquadBox)->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(e.Combo(ed.SquadBox)->currentText(), "Squadron.1");
  EXPECT_EQ(e.Line(ed.SqNmEdit)->text().toStdString(), ed.fields.name);
  EXPECT_NE(ed.fields.name, "Tainan Air Group");
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
}

// The mouse wheel over a box that does not have the keyboard focus (the user scrolling past
// it) changes nothing: over the Squadron ID box it would load another record and drop the
// unsaved edits.
TEST_F(QzdWindowEditor, TheWheelOverABoxWithoutFocusChoosesNothing) {
  e.Open();
  e.ChooseInList(ed.SquadBox, "Squadron.0");
  e.Retype(e.Line(ed.SqNmEdit), "Tainan Air Group");
  QComboBox* squad = e.Combo(ed.SquadBox);
  ASSERT_FALSE(squad->hasFocus());
  for (const int delta : {-120, 120, -120}) {
    QWheelEvent wheel(QPointF(5, 5), squad->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(squad, &wheel);
  }
  EXPECT_EQ(squad->currentText().toStdString(), "Squadron.0");
  EXPECT_EQ(e.Line(ed.SqNmEdit)->text().toStdString(), "Tainan Air Group");
}

// Every box of the panel is wide enough for its longest item, and every caption for its
// text: looked at with the longest month and a nation name of 30 characters shown.
TEST(QzdWindowSquadronEditor, EveryControlHoldsItsLongestItem) {
  const std::string nation = "Union of Soviet Socialist Rep.";  // 30 characters, the most a name has
  SampleWindow w(1942, false, qzd::Release::k631, [&](testsupport::TempFolder& temp) {
    std::string cfg = temp.Read("sim/country.cfg");
    cfg.replace(cfg.find("country.10=10"), 13, "country.10=10\r\ncountry.11=11");
    temp.Write("sim/country.cfg", cfg + "\r\n[country.11]\r\nname=" + nation + "\r\n");
  });
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  EditorWidgets e(w);
  qzd::SquadronEditor& ed = e.ed;
  e.Open();
  e.ChooseInList(ed.NationComboBox, QString::fromStdString(nation));
  for (formkit::ComboBox* month : {&ed.RepoMonth, &ed.StartMonth, &ed.EndMonth}) e.ChooseInList(*month, "September");
  e.ChooseInList(ed.SkillBox, "Experienced");
  e.ChooseInList(ed.AirfieldBox, "Espiritu Santo");
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
  QApplication::processEvents();
  ASSERT_TRUE(w.main().grab().save(QString(SUITE_BINARY_DIR) + "/qzd_squadron_editor_longest.png"));

  auto check_panel = [&] {
    for (formkit::Control* control : w.form.PanelEdit.children()) {
      QWidget* widget = w.window.WidgetFor(*control);
      if (!widget->isVisible()) continue;
      const QFontMetrics metrics(widget->font());
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The line in the box shows a text whole when it, a cursor and the line's
        // margins (two pixels each side) fit.
        const int room = combo->lineEdit()->width() - 6;
        for (int i = 0; i < combo->count(); ++i)
          EXPECT_LE(metrics.horizontalAdvance(combo->itemText(i)), room)
              << control->name() << ": " << combo->itemText(i).toStdString();
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << control->name();
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << control->name();
      }
    }
  };
  check_panel();
  // Another record shows the activation date in the date row.
  e.ChooseInList(ed.SquadBox, "Squadron.1");
  e.ChooseInList(ed.ActiveMonth, "November");
  ASSERT_TRUE(e.Combo(ed.ActiveMonth)->isVisible());
  check_panel();
}

// When the opening failed, the refusal of a save says what helps: correct the failure,
// then open the editor again; and doing so lets the save through.
TEST_F(QzdWindowEditor, TheRefusalAfterAFailedOpeningSaysToCorrectItAndOpenAgain) {
  const std::string campaign = w.temp.Read(kCampaign);
  const std::string squadrons = w.temp.Read(kSquadrons);
  std::string no_side = campaign;
  no_side.replace(no_side.find("side=South"), 10, "side=Up");
  w.temp.Write(kCampaign, no_side);

  e.Open();
  ASSERT_EQ(e.Boxes().size(), 1u);
  EXPECT_EQ(e.Boxes()[0], "No player side (side=North/South/East/West) found in campaign.qzd.");
  e.Button(ed.UpButton)->click();
  ASSERT_EQ(e.Boxes().size(), 2u);
  EXPECT_EQ(e.Boxes()[1],
            "The squadron record is not saved, as the editor did not open completely.  Correct what stopped the "
            "opening, then open the editor again with Files > Edit.  The opening stopped at: No player side "
            "(side=North/South/East/West) found in campaign.qzd.");
  EXPECT_EQ(w.temp.Read(kSquadrons), squadrons);

  // Choosing the record in the Squadron ID box does not help ...
  e.ChooseInList(ed.SquadBox, "Player Squadron");
  e.Button(ed.UpButton)->click();
  ASSERT_EQ(e.Boxes().size(), 3u);
  EXPECT_EQ(e.Boxes()[2], e.Boxes()[1]);
  // ... what the refusal says does.
  w.temp.Write(kCampaign, campaign);
  e.Open();
  e.Button(ed.UpButton)->click();
  EXPECT_EQ(e.Boxes().size(), 3u);
  EXPECT_NE(w.temp.Read(kCampaign).find("side=South"), std::string::npos);
}

// A box's list opens at the item the box shows, not at the one chosen last.
TEST_F(QzdWindowEditor, DropDownListsOpenAtTheShownItem) {
  e.Open();
  e.ChooseInList(ed.SquadBox, "Squadron.2");
  EXPECT_EQ(e.OpensAt(ed.SquadBox), 3);
  // Closed and opened again, the editor shows the player's record: the list opens there.
  e.Button(ed.EditCancel)->click();
  e.Open();
  ASSERT_EQ(e.Combo(ed.SquadBox)->currentText(), "Player Squadron");
  EXPECT_EQ(e.OpensAt(ed.SquadBox), 0);
  // A record chosen past the end is prepared as the next one: the list opens at that one.
  e.ChooseInList(ed.SquadBox, "Squadron.30");
  ASSERT_EQ(e.Combo(ed.SquadBox)->currentText(), "Squadron.10");
  EXPECT_EQ(e.OpensAt(ed.SquadBox), 11);
  // So do the other boxes, at the texts a load put in them.
  e.ChooseInList(ed.SquadBox, "Squadron.0");
  EXPECT_EQ(e.Combo(ed.NationComboBox)->itemText(e.OpensAt(ed.NationComboBox)), "Japan");
  EXPECT_EQ(e.Combo(ed.SkillBox)->itemText(e.OpensAt(ed.SkillBox)), "Veteran");
  EXPECT_EQ(e.Combo(ed.ActiveMonth)->itemText(e.OpensAt(ed.ActiveMonth)), "August");
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
}

// The aircraft lists work by keyboard: Space on the field opens its list with the focus
// in it, arrows and Return enter folders, and the folder shown stands above the list.
TEST_F(QzdWindowEditor, TheAircraftListWorksByKeyboardAndShowsItsFolder) {
  e.Open();
  QLineEdit* later = e.Line(ed.PlyrSq2Plane);
  later->setFocus();
  QTest::keyClick(later, Qt::Key_Space);
  QListWidget* folders = e.List(ed.Plane2ListBox);
  ASSERT_TRUE(folders->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), folders);
  auto* path = folders->findChild<QLabel*>("FolderPath");
  ASSERT_NE(path, nullptr);
  EXPECT_TRUE(path->isVisible());
  EXPECT_LE(path->geometry().bottom(), folders->viewport()->geometry().top());
  EXPECT_EQ(path->text(), path->fontMetrics().elidedText(QString::fromStdString(w.temp.At("sim")), Qt::ElideLeft,
                                                         path->width() - 2 * path->indent()));
  QApplication::processEvents();
  ASSERT_TRUE(w.main().grab().save(QString(SUITE_BINARY_DIR) + "/qzd_squadron_editor_folder_path.png"));

  // Arrows from the top, then Return.
  const int aircraft = folders->row(folders->findItems("aircraft", Qt::MatchExactly).value(0));
  ASSERT_GT(aircraft, 0);
  folders->setCurrentRow(0);
  for (int i = 0; i < aircraft; ++i) QTest::keyClick(folders, Qt::Key_Down);
  QTest::keyClick(folders, Qt::Key_Return);
  EXPECT_TRUE(path->text().endsWith("/aircraft"));
  EXPECT_EQ(QApplication::focusWidget(), folders);
  e.EnterFolder(folders, "sbd3");
  EXPECT_FALSE(folders->isVisible());
  EXPECT_EQ(later->text(), "sbd3");
  EXPECT_EQ(QApplication::focusWidget(), later);
  EXPECT_TRUE(e.Boxes().empty()) << e.Boxes().front();
}

}  // namespace
