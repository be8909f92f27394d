// The keyboard in the real window (offscreen), as the player uses it: Return and the
// keypad's Enter press the focused button (Generate Mission, Save Squad, Close, the OK of
// the error box) once per key press; Escape closes the folder list or picker it is
// pressed in and changes nothing; a picker that closes gives the focus back to Generate
// Mission, which draws its focus frame, and the title panel names the pilot again; a
// folder list is at its first row in every folder it shows; a generation refused for want
// of a pilot says "No Pilot Chosen".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "testsupport/sample_window_fixture.h"

namespace {

const std::string kCampaign = "sim/qzd_campaign/Guadalcanal/";

struct Key {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
const Key kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
const Key kEnter{"Enter", Qt::Key_Enter, Qt::KeypadModifier};

// The window and the player's ways with it: keys go where the keyboard focus is.
struct Player {
  explicit Player(SampleWindow& window) : w(window) {}

  QWidget* Widget(const formkit::Control& control) const { return w.window.WidgetFor(control); }
  QListWidget* List(const formkit::Control& control) const { return static_cast<QListWidget*>(Widget(control)); }
  std::string Title() const { return Widget(w.form.Panel1)->findChild<QLabel*>()->text().toStdString(); }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const formkit::ShownBox& box : w.app.recorded_boxes().shown) texts.push_back(box.text);
    return texts;
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // Generate Mission by Space (the key that has always pressed it).
  void Generate() const {
    Widget(w.form.MissionButton)->setFocus();
    Press(Qt::Key_Space);
  }
  // In the folder list that has the focus: to the entry, then Return.
  void Enter(const std::string& entry) const {
    auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr) << entry;
    const QList<QListWidgetItem*> found = list->findItems(QString::fromStdString(entry), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    list->setCurrentItem(found[0]);
    Press(Qt::Key_Return);
  }
  // Replaces `from` by `to` in a file of the campaign.
  void Break(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = w.temp.Read(kCampaign + file);
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
    w.temp.Write(kCampaign + file, text);
  }
  // The campaign's files and qzd.ini.
  std::vector<std::string> Files() const {
    std::vector<std::string> texts{w.temp.Read("sim/qzd.ini")};
    for (const char* name : {"campaign.qzd", "squadrons.qzd", "ships.qzd", "taskforces.qzd", "infrastructures.qzd"})
      texts.push_back(w.temp.Read(kCampaign + name));
    return texts;
  }

  SampleWindow& w;
};

// Return and Enter press the focused button as Space does, once per key press: a held
// key's repeats press nothing more. The error box drawn by Qt takes them on its OK too.
TEST(QzdWindowKeys, ReturnAndEnterPressTheFocusedButtonOncePerKeyPress) {
  SampleWindow w(7, true);
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  const Player p(w);
  qzd::MainForm& form = w.form;
  qzd::SquadronEditor& ed = form.editor;
  std::map<const formkit::Button*, int> presses;
  for (formkit::Button* button : {&form.MissionButton, &ed.UpButton, &ed.EditCancel}) {
    const std::function<void()> press = button->on_click;
    button->on_click = [&presses, button, press] {
      ++presses[button];
      press();
    };
  }
  const std::string squadrons = kCampaign + "squadrons.qzd";
  const struct Case {
    const char* what;
    formkit::Button& button;
    std::function<void()> before;   // brings the button into view and sets up what it undoes
    std::function<bool()> pressed;  // what pressing it did
  } cases[] = {
      {"Generate Mission", form.MissionButton, [&] { std::filesystem::remove(w.temp.At("sim/campaigns/Mission.mis")); },
       [&] { return w.temp.Exists("sim/campaigns/Mission.mis") && p.Title().starts_with("Mission Generated:"); }},
      {"Save Squad", ed.UpButton,
       [&] {
         if (!form.PanelEdit.visible) w.window.ActionFor(form.Edit1)->trigger();
         w.temp.Write(squadrons, w.temp.Read(squadrons) + "unsaved\r\n");  // the save writes what it loaded
       },
       [&] { return w.temp.Read(squadrons).find("unsaved") == std::string::npos; }},
      {"Close", ed.EditCancel, [&] { w.window.ActionFor(form.Edit1)->trigger(); },
       [&] { return !p.Widget(form.PanelEdit)->isVisible() && p.Widget(form.MissionButton)->isVisible(); }},
  };
  for (const Case& c : cases) {
    for (const Key& key : {kReturn, kEnter}) {
      SCOPED_TRACE(std::string(c.what) + ", " + key.name);
      c.before();
      QWidget* button = p.Widget(c.button);
      ASSERT_TRUE(button->isVisible());
      button->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), button);
      const int before = presses[&c.button];
      QKeyEvent repeat(QEvent::KeyPress, key.key, key.modifiers, QString(), true);
      QApplication::sendEvent(button, &repeat);
      EXPECT_EQ(presses[&c.button], before);
      QTest::keyClick(button, key.key, key.modifiers);
      EXPECT_EQ(presses[&c.button], before + 1);
      EXPECT_TRUE(c.pressed());
    }
  }
  EXPECT_EQ(p.Boxes(), std::vector<std::string>{});

  // The box: a generation that fails shows it, and the key on its OK closes it.
  p.Break("campaign.qzd", "end_date=09/02/1943", "end_date=01/01/1942");
  formkit_qt::QtErrorBox box(&w.main());
  w.app.set_error_box(&box);
  for (const Key& key : {kReturn, kEnter}) {
    SCOPED_TRACE(std::string("the error box, ") + key.name);
    bool shown = false;
    bool closed_by_key = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!open) return;
      look.stop();
      shown = true;
      QTest::keyClick(open->focusWidget() ? open->focusWidget() : open, key.key, key.modifiers);
      closed_by_key = !open->isVisible();
      if (!closed_by_key) open->reject();
    });
    look.start(10);
    QWidget* generate = p.Widget(form.MissionButton);
    generate->setFocus();
    QTest::keyClick(generate, key.key, key.modifiers);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed_by_key);
    EXPECT_EQ(p.Title(), "The Campaign has ended.");
  }
  w.app.set_error_box(nullptr);
}

// Escape closes the folder list or the picker it is pressed in and changes nothing: no
// campaign, no aircraft field, no repair; the focus goes back where it was. A picker so
// closed gives Generate Mission back with the pilot's caption in the title panel, and the
// generation's stop stands: the next one stops again at the same name.
TEST(QzdWindowKeys, EscapeClosesTheListOrPickerItIsPressedInAndChangesNothing) {
  using Lists = std::function<std::vector<const formkit::Control*>(qzd::MainForm&)>;
  using Origin = std::function<const formkit::Control&(qzd::MainForm&)>;
  // Opens a list by Space on a field that holds the focus.
  const auto space_on = [](const Player& p, const Origin& field) {
    p.Widget(field(p.w.form))->setFocus();
    p.Press(Qt::Key_Space);
  };
  const Origin generate = [](qzd::MainForm& f) -> const formkit::Control& { return f.MissionButton; };
  const Origin plane = [](qzd::MainForm& f) -> const formkit::Control& { return f.editor.PlyrSqPlane; };
  const Origin plane2 = [](qzd::MainForm& f) -> const formkit::Control& { return f.editor.PlyrSq2Plane; };
  const struct Case {
    const char* what;
    Origin origin;                            // holds the focus when the list opens
    std::function<void(const Player&)> open;  // shows the list, which takes the focus
    Lists lists;                              // the lists that close; the focus is in the first
    std::vector<std::string> enter;           // folders entered (none taken) before the Escape
    bool in_file_list;                        // Escape in the picker's file list (Tab to it)
    const char* box;                          // the start of the generation's box (pickers)
  } cases[] = {
      {"campaign list",
       generate,
       [&](const Player& p) {
         p.Widget(p.w.form.MissionButton)->setFocus();
         p.w.window.ActionFor(p.w.form.SelectCamp)->trigger();
       },
       [](qzd::MainForm& f) { return std::vector<const formkit::Control*>{&f.CampListBox}; },
       {"qzd_campaign"},
       false,
       nullptr},
      {"starting aircraft list",
       plane,
       [&](const Player& p) {
         p.w.window.ActionFor(p.w.form.Edit1)->trigger();
         space_on(p, plane);
       },
       [](qzd::MainForm& f) { return std::vector<const formkit::Control*>{&f.editor.PlaneListBox}; },
       {"aircraft"},
       false,
       nullptr},
      {"later aircraft list",
       plane2,
       [&](const Player& p) {
         p.w.window.ActionFor(p.w.form.Edit1)->trigger();
         space_on(p, plane2);
       },
       [](qzd::MainForm& f) { return std::vector<const formkit::Control*>{&f.editor.Plane2ListBox}; },
       {},
       false,
       nullptr},
      {"aircraft picker",
       generate,
       [&](const Player& p) {
         p.Break("squadrons.qzd", "type_id=f4f4", "type_id=f4f9");
         space_on(p, generate);
       },
       [](qzd::MainForm& f) { return std::vector<const formkit::Control*>{&f.pickers.RepoPlaneBox}; },
       {"aircraft"},
       false,
       "No aircraft folder found for f4f9."},
      {"ship picker",
       generate,
       [&](const Player& p) {
         p.Break("ships.qzd", "name=kagero Kagero", "name=kagerx Kagero");
         space_on(p, generate);
       },
       [](qzd::MainForm& f) {
         return std::vector<const formkit::Control*>{&f.pickers.ShipListBox, &f.pickers.ShipFileBox};
       },
       {"ships"},
       true,
       "No Matching DP File was found for kagerx."},
      {"object picker",
       generate,
       [&](const Player& p) {
         p.Break("infrastructures.qzd", "name=hangar_jp", "name=hangar_xx");
         space_on(p, generate);
       },
       [](qzd::MainForm& f) {
         return std::vector<const formkit::Control*>{&f.pickers.InfraListBox, &f.pickers.InfraFileBox};
       },
       {"objects_dp"},
       false,
       "In the INFRASTRUCTURES.QZD file, \"hangar_xx\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleWindow w(7, true);
    ASSERT_FALSE(w.form.core.settings.main_folder.empty());
    const Player p(w);
    qzd::MainForm& form = w.form;
    const std::vector<const formkit::Control*> lists = c.lists(form);
    QWidget* generate_widget = p.Widget(form.MissionButton);

    c.open(p);
    if (c.box) {
      ASSERT_EQ(p.Boxes().size(), 1u);
      EXPECT_EQ(p.Boxes()[0].rfind(c.box, 0), 0u) << p.Boxes()[0];
      EXPECT_FALSE(generate_widget->isVisible());
    }
    ASSERT_TRUE(p.Widget(*lists[0])->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), p.Widget(*lists[0]));
    for (const std::string& entry : c.enter) p.Enter(entry);
    ASSERT_TRUE(p.Widget(*lists[0])->isVisible());
    if (c.in_file_list) {
      p.Press(Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), p.Widget(*lists.back()));
    }
    const std::vector<std::string> files = p.Files();
    const std::string title = p.Title();
    const std::string status = form.StatusPanel.text;
    const std::string campaign = form.core.settings.campaign_folder;
    const std::string aircraft[] = {form.editor.PlyrSqPlane.text, form.editor.PlyrSq2Plane.text};

    p.Press(Qt::Key_Escape);
    for (const formkit::Control* list : lists) {
      EXPECT_FALSE(list->visible) << list->name();
      EXPECT_FALSE(p.Widget(*list)->isVisible()) << list->name();
    }
    EXPECT_EQ(p.Files(), files);
    EXPECT_EQ(form.StatusPanel.text, status);
    EXPECT_EQ(form.core.settings.campaign_folder, campaign);
    EXPECT_EQ(form.editor.PlyrSqPlane.text, aircraft[0]);
    EXPECT_EQ(form.editor.PlyrSq2Plane.text, aircraft[1]);
    EXPECT_EQ(QApplication::focusWidget(), p.Widget(c.origin(form)));
    if (!c.box) {
      EXPECT_EQ(p.Title(), title);
      EXPECT_EQ(p.Boxes(), std::vector<std::string>{});
      continue;
    }
    EXPECT_TRUE(generate_widget->isVisible());
    EXPECT_TRUE(generate_widget->isEnabled());
    EXPECT_TRUE(p.Widget(form.Panel2)->isVisible());
    EXPECT_EQ(p.Title(), "Pilot: Briggs");
    p.Press(Qt::Key_Space);  // Generate Mission, which holds the focus
    ASSERT_EQ(p.Boxes().size(), 2u);
    EXPECT_EQ(p.Boxes()[1], p.Boxes()[0]);
    EXPECT_TRUE(p.Widget(*lists[0])->isVisible());
  }
}

// A picker that closes, by a choice or by Escape, gives the focus back to Generate
// Mission, which draws its focus frame, and the title panel names the pilot.
TEST(QzdWindowKeys, APickerThatClosesLeavesGenerateMissionFocusedAndFramed) {
  for (const bool choose : {true, false}) {
    SCOPED_TRACE(choose ? "a choice" : "Escape");
    SampleWindow w(7, true);
    ASSERT_FALSE(w.form.core.settings.main_folder.empty());
    const Player p(w);
    p.Break("squadrons.qzd", "type_id=f4f4", "type_id=f4f9");
    p.Generate();
    ASSERT_EQ(p.Boxes().size(), 1u);
    EXPECT_EQ(p.Title(), "Select a Plane from the Aircraft Folder");
    ASSERT_EQ(QApplication::focusWidget(), p.Widget(w.form.pickers.RepoPlaneBox));
    p.Enter("aircraft");
    if (choose)
      p.Enter("f4f4");
    else
      p.Press(Qt::Key_Escape);
    EXPECT_EQ(w.temp.Read(kCampaign + "squadrons.qzd").find("f4f9") == std::string::npos, choose);
    EXPECT_EQ(p.Title(), "Pilot: Briggs");
    auto* generate = static_cast<QPushButton*>(p.Widget(w.form.MissionButton));
    ASSERT_EQ(QApplication::focusWidget(), generate);
    const QImage focused = generate->grab().toImage();
    generate->clearFocus();
    const QImage unfocused = generate->grab().toImage();
    EXPECT_NE(focused, unfocused) << "no focus frame";
    EXPECT_EQ(p.Boxes().size(), 1u);
  }
}

// Every folder list is at its first row ("..") when it shows a folder, at its opening and
// after a folder is entered: the first Down goes to the first folder below.
TEST(QzdWindowKeys, AFolderListIsAtItsFirstRowInEveryFolder) {
  const struct Case {
    const char* what;
    std::function<void(const Player&)> open;
    std::function<const formkit::FolderList&(qzd::MainForm&)> list;
    const char* enter;
  } cases[] = {
      {"campaign list", [](const Player& p) { p.w.window.ActionFor(p.w.form.SelectCamp)->trigger(); },
       [](qzd::MainForm& f) -> const formkit::FolderList& { return f.CampListBox; }, "qzd_campaign"},
      {"starting aircraft list",
       [](const Player& p) {
         p.w.window.ActionFor(p.w.form.Edit1)->trigger();
         p.Widget(p.w.form.editor.PlyrSqPlane)->setFocus();
         p.Press(Qt::Key_Space);
       },
       [](qzd::MainForm& f) -> const formkit::FolderList& { return f.editor.PlaneListBox; }, "aircraft"},
      {"aircraft picker",
       [](const Player& p) {
         p.Break("squadrons.qzd", "type_id=f4f4", "type_id=f4f9");
         p.Generate();
       },
       [](qzd::MainForm& f) -> const formkit::FolderList& { return f.pickers.RepoPlaneBox; }, "aircraft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleWindow w(7, true);
    ASSERT_FALSE(w.form.core.settings.main_folder.empty());
    const Player p(w);
    c.open(p);
    const formkit::FolderList& folders = c.list(w.form);
    QListWidget* list = p.List(folders);
    ASSERT_EQ(QApplication::focusWidget(), list);
    for (const bool entered : {false, true}) {
      SCOPED_TRACE(entered ? "entered" : "opened");
      if (entered) {
        p.Enter(c.enter);
        ASSERT_TRUE(folders.folder().ends_with(std::string("/") + c.enter));
      }
      const std::vector<std::string> entries = folders.Entries();
      ASSERT_GE(entries.size(), 2u);
      EXPECT_EQ(list->currentRow(), 0);
      p.Press(Qt::Key_Down);
      ASSERT_NE(list->currentItem(), nullptr);
      EXPECT_EQ(list->currentItem()->text().toStdString(), entries[1]);
    }
    EXPECT_EQ(p.Boxes().size(), std::string(c.what) == "aircraft picker" ? 1u : 0u);
  }
}

// Files > Pilot never chosen: Generate Mission is refused before anything is written, and
// the title panel says that no pilot is chosen.
TEST(QzdWindowKeys, TheNoPilotRefusalSaysNoPilotChosen) {
  SampleWindow w(7, false);
  ASSERT_FALSE(w.form.core.settings.main_folder.empty());
  const Player p(w);
  const std::vector<std::string> files = p.Files();
  p.Generate();
  ASSERT_EQ(p.Boxes().size(), 1u);
  EXPECT_EQ(p.Boxes()[0].rfind("Please select a pilot from the PILOTLOG", 0), 0u) << p.Boxes()[0];
  EXPECT_EQ(p.Title(), "No Pilot Chosen");
  EXPECT_EQ(p.Files(), files);
}

}  // namespace
