// The main window around its commands, in the real Qt window (offscreen): what the title
// panel shows while a failure box is open, the clicks and keys that come while a command
// runs, a start-up that failed, and the campaign folder and qzd.ini kept in the main
// folder while the lists and dialogs change the current folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "formkit/qt/qt_window.h"
#include "generator/window/main_form.h"
#include "platform/file_names.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "testsupport/hang_limit.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace {

// The disk host that tells a test about every file written.
class WatchingHost : public platform::HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  void WriteFile(const std::string& name, const std::string& bytes) override {
    HostWrapper::WriteFile(name, bytes);
    if (on_write) on_write(platform::BaseName(name));
  }
  std::function<void(const std::string& file)> on_write;
};

// The main window on a fresh copy of sample/ started as the user starts it, shown and
// activated; the start-up has run (or stopped with a box) when the constructor returns.
// The copy's qzd.ini names the campaign by its full path and the pilot Briggs
// (kUsersStart), or is the sample's own (kSamples: the campaign named relative to the
// main folder, no pilot), or is missing (kNone), or names the campaign as kUsersStart does
// but is write-protected (kWriteProtected), so that the start-up's first rewrite of it
// fails.
struct SampleRun {
  enum class Ini { kUsersStart, kSamples, kNone, kWriteProtected };
  explicit SampleRun(Ini ini = Ini::kUsersStart) : host(Folder(temp, ini)), app(host, "qzd"), form(app), window(form) {
    form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
    window.widget().show();
    window.widget().activateWindow();
    testsupport::WaitUntil(
        [&] { return !form.core.settings.main_folder.empty() || !app.recorded_boxes().shown.empty(); }, [] { Let(); });
  }
  static std::unique_ptr<platform::Host> Folder(const testsupport::TempFolder& temp, Ini ini) {
    if (ini == Ini::kUsersStart) return testsupport::SampleStartFolder(temp, "Briggs.LOG");
    if (ini == Ini::kWriteProtected) {
      std::unique_ptr<platform::Host> host = testsupport::SampleStartFolder(temp);
      WriteProtect(temp, true);
      return host;
    }
    temp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
    std::unique_ptr<platform::Host> host = platform::NewDiskHost();
    if (ini == Ini::kNone) host->DeleteFile(temp.At("sim/qzd.ini"));
    host->SetCurrentFolder(temp.At("sim"));
    return host;
  }
  static void WriteProtect(const testsupport::TempFolder& temp, bool on) {
    namespace fs = std::filesystem;
    fs::permissions(temp.At("sim/qzd.ini"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    on ? fs::perm_options::remove : fs::perm_options::add);
  }
  static void Let() { QApplication::processEvents(QEventLoop::AllEvents, 50); }
  QPushButton& GenerateButton() { return *static_cast<QPushButton*>(window.WidgetFor(form.MissionButton)); }
  QString TitlePanelText() { return window.WidgetFor(form.Panel1)->findChild<QLabel*>()->text(); }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const formkit::ShownBox& box : app.recorded_boxes().shown) texts.push_back(box.text);
    return texts;
  }
  // Chooses entries one after the other in a folder list drawn by Qt.
  void ChooseFolders(const formkit::FolderList& list, const std::vector<std::string>& entries) {
    auto* folders = static_cast<QListWidget*>(window.WidgetFor(list));
    for (const std::string& entry : entries) {
      const QList<QListWidgetItem*> found = folders->findItems(QString::fromStdString(entry), Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << entry;
      Q_EMIT folders->itemActivated(found[0]);
    }
  }

  testsupport::TempFolder temp;
  WatchingHost host;
  formkit::Application app;
  qzd::MainForm form;
  formkit_qt::Window window;
};

// An error box that notes what the title panel shows while it is open.
class TitleNotingBox : public formkit::ErrorBox {
 public:
  explicit TitleNotingBox(SampleRun& run) : run_(run) {}
  void Show(const std::string&, const std::string& text) override {
    texts.push_back(text);
    titles.push_back(run_.TitlePanelText().toStdString());
  }
  std::vector<std::string> texts;
  std::vector<std::string> titles;

 private:
  SampleRun& run_;
};

// A generation stopped by a failure: the title panel shows the last step reached while
// the box is open, not the text from before the command.
TEST(QzdWindowCommands, TheLastStepReachedIsInViewWhileTheFailureBoxIsOpen) {
  SampleRun run;
  ASSERT_EQ(run.TitlePanelText(), "Pilot: Briggs");
  std::string campaign = run.temp.Read("sim/qzd_campaign/Guadalcanal/campaign.qzd");
  campaign.replace(campaign.find("end_date=09/02/1943"), 19, "end_date=01/01/1942");
  run.temp.Write("sim/qzd_campaign/Guadalcanal/campaign.qzd", campaign);
  TitleNotingBox box(run);
  run.app.set_error_box(&box);

  run.GenerateButton().click();
  run.app.set_error_box(nullptr);
  ASSERT_EQ(box.texts, std::vector<std::string>{"Hostilities in the area have ceased.  The campaign has ended."});
  EXPECT_EQ(box.titles, std::vector<std::string>{"The Campaign has ended."});
}

// A double click on Generate Mission, or a key pressed while the generation runs: the
// clicks and keys that reach the window meanwhile are dropped, so one generation runs.
TEST(QzdWindowCommands, ClicksAndKeysWhileAGenerationRunsAreDropped) {
  SampleRun run;
  QPushButton& button = run.GenerateButton();
  int generations = 0;  // every generation writes the journal of its changes once
  run.host.on_write = [&](const std::string& file) {
    if (file != files::kJournalPrepared) return;
    if (++generations > 1) return;
    const QPointF at(10, 10);
    const QPointF global = button.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QApplication::postEvent(
          &button, new QMouseEvent(type, at, global, Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    // Space, Return and the keypad's Enter all press a button.
    for (const auto& [key, modifiers, text] :
         {std::tuple{Qt::Key_Space, Qt::NoModifier, " "}, std::tuple{Qt::Key_Return, Qt::NoModifier, "\r"},
          std::tuple{Qt::Key_Enter, Qt::KeypadModifier, "\r"}})
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QApplication::postEvent(&button, new QKeyEvent(type, key, modifiers, text));
  };

  button.click();
  for (int i = 0; i < 5; ++i) SampleRun::Let();
  EXPECT_TRUE(run.app.recorded_boxes().shown.empty());
  EXPECT_EQ(generations, 1);
  EXPECT_EQ(run.TitlePanelText().left(19), "Mission Generated: ");

  // The button still answers a click that comes after the generation.
  button.click();
  EXPECT_EQ(generations, 2);
}

// A start-up that failed runs again when the user comes back to the program, not when
// the focus comes back from one of the program's own windows (as a box that closes);
// meanwhile Files > Campaign writes qzd.ini into the main folder, not into the folder
// its list made current.
TEST(QzdWindowCommands, AFailedStartUpRunsAgainWhenTheUserComesBack) {
  SampleRun run(SampleRun::Ini::kNone);
  ASSERT_EQ(run.BoxTexts(), std::vector<std::string>{"File not found.\nqzd.ini"});
  EXPECT_EQ(run.form.core.settings.main_folder, "");

  run.window.ActionFor(run.form.SelectCamp)->trigger();
  run.ChooseFolders(run.form.CampListBox, {"qzd_campaign", "Guadalcanal"});
  EXPECT_FALSE(run.window.WidgetFor(run.form.CampListBox)->isVisible());
  ASSERT_TRUE(run.temp.Exists("sim/qzd.ini"));
  EXPECT_FALSE(run.temp.Exists("sim/qzd_campaign/Guadalcanal/qzd.ini"));
  EXPECT_FALSE(run.temp.Exists("sim/qzd_campaign/qzd.ini"));
  // Relative to the folder the program started in, the main folder to be.
  EXPECT_EQ(run.host.CurrentFolder(), run.temp.At("sim/qzd_campaign/Guadalcanal"));
  EXPECT_EQ(platform::ReadLines(run.host, run.temp.At("sim/qzd.ini"))[0], "qzd_campaign\\Guadalcanal");

  // Another window of the program takes the focus and gives it back.
  QWidget own(&run.window.widget(), Qt::Dialog);
  own.show();
  SampleRun::Let();
  ASSERT_EQ(QApplication::activeWindow(), &own);
  own.hide();
  QApplication::setActiveWindow(&run.window.widget());
  SampleRun::Let();
  EXPECT_EQ(run.BoxTexts().size(), 1u);
  EXPECT_EQ(run.form.core.settings.main_folder, "");

  // The user goes to another program and comes back.
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&run.window.widget());
  SampleRun::Let();
  EXPECT_EQ(run.BoxTexts().size(), 1u);
  EXPECT_EQ(run.form.core.settings.main_folder, run.temp.At("sim") + "\\");
  EXPECT_EQ(run.TitlePanelText(), "No Pilot Chosen");
}

// A start-up stopped by a failure (qzd.ini write-protected, so its first rewrite fails)
// has set no main folder and read no country file. Every command that needs them runs the
// start-up again first, as Generate Mission does: while the file is still protected the
// command stops with the start-up's message and opens nothing; once the user has made it
// writable again the command does its work, without the window being activated again.
TEST(QzdWindowCommands, ACommandThatNeedsTheStartUpRunsAFailedOneAgainFirst) {
  const std::string campaign = "sim/qzd_campaign/Guadalcanal/";
  const struct {
    const char* command;
    formkit::MenuItem qzd::MainForm::*item;
    const char* answer;  // the file chosen in the command's open dialog, in the simulator folder
    const char* title;   // the title panel afterwards (the editor: its panel shows instead)
  } cases[] = {
      {"Import > Task Forces", &qzd::MainForm::TaskForces1, "missions/SlotTaskForces.mis",
       "Task Force file successfully created."},
      {"Import > Infrastructures", &qzd::MainForm::Infrastructures1, "missions/Installations.mis",
       "Infrastructures file successfully created."},
      {"Files > Edit", &qzd::MainForm::Edit1, nullptr, nullptr},
      {"Files > Pilot", &qzd::MainForm::Pilot1, "PilotLog/Briggs.LOG", "Pilot: Briggs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    SampleRun run(SampleRun::Ini::kWriteProtected);
    qzd::MainForm& form = run.form;
    ASSERT_EQ(run.BoxTexts().size(), 1u);
    const std::string denied = run.BoxTexts()[0];
    ASSERT_EQ(denied.substr(0, 19), "File access denied.");
    ASSERT_EQ(form.core.settings.main_folder, "");
    std::vector<std::string> files;
    for (const char* name : {"campaign.qzd", "squadrons.qzd", "taskforces.qzd", "infrastructures.qzd"})
      files.push_back(run.temp.Read(campaign + name));
    auto unchanged = [&] {
      std::size_t i = 0;
      for (const char* name : {"campaign.qzd", "squadrons.qzd", "taskforces.qzd", "infrastructures.qzd"})
        EXPECT_EQ(run.temp.Read(campaign + name), files[i++]) << name;
    };
    if (c.answer) run.app.scripted_chooser().answers.push_back(run.temp.At(std::string("sim/") + c.answer));
    // Another folder is current, as a dialog or a folder list of the window leaves it.
    run.host.SetCurrentFolder(run.temp.At("sim/PilotLog"));

    // Still protected: the start-up's message again, and nothing opened or written.
    run.window.ActionFor(form.*c.item)->trigger();
    EXPECT_EQ(run.BoxTexts(), (std::vector<std::string>{denied, denied}));
    EXPECT_TRUE(run.app.scripted_chooser().asked.empty());
    EXPECT_FALSE(run.window.WidgetFor(form.PanelEdit)->isVisible());
    unchanged();

    // Writable again: the command runs the start-up, then does its work.
    SampleRun::WriteProtect(run.temp, false);
    run.window.ActionFor(form.*c.item)->trigger();
    EXPECT_EQ(run.BoxTexts().size(), 2u) << run.BoxTexts().back();
    EXPECT_EQ(form.core.settings.main_folder, run.temp.At("sim") + "\\");
    if (c.title) EXPECT_EQ(run.TitlePanelText().toStdString(), c.title);
    EXPECT_EQ(run.app.scripted_chooser().asked.size(), c.answer ? 1u : 0u);
    if (&(form.*c.item) == &form.Edit1) {
      EXPECT_TRUE(run.window.WidgetFor(form.PanelEdit)->isVisible());
      EXPECT_EQ(static_cast<QComboBox*>(run.window.WidgetFor(form.editor.NationComboBox))->currentText(),
                "United States");
      unchanged();
    }
  }
}

// The sample's own qzd.ini names its campaign relative to the main folder. Files > Pilot,
// the aircraft picker's folder list and the editor's aircraft list each make another
// folder current; the campaign's files and the pilot log are still found in the main
// folder, and qzd.ini keeps the campaign folder as the user's file had it and the pilot log
// relative to the main folder.
TEST(QzdWindowCommands, TheCampaignFolderIsTakenFromTheMainFolder) {
  SampleRun run(SampleRun::Ini::kSamples);
  qzd::MainForm& form = run.form;
  ASSERT_TRUE(run.BoxTexts().empty());
  ASSERT_EQ(form.core.settings.campaign_folder, "qzd_campaign\\Guadalcanal");
  const std::string campaign = "sim/qzd_campaign/Guadalcanal/";

  // Files > Pilot: the dialog makes the PilotLog folder current; choosing the pilot runs
  // the campaign step on the campaign's files.
  const std::string days_before = run.temp.Read(campaign + "campaign.qzd");
  run.app.scripted_chooser().answers.push_back(run.temp.At("sim/PilotLog/Briggs.LOG"));
  run.window.ActionFor(form.Pilot1)->trigger();
  EXPECT_EQ(run.BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(run.host.CurrentFolder(), run.temp.At("sim/PilotLog"));
  EXPECT_EQ(run.TitlePanelText(), "Pilot: Briggs");
  EXPECT_NE(run.temp.Read(campaign + "campaign.qzd"), days_before);

  // Generate Mission.
  run.GenerateButton().click();
  EXPECT_EQ(run.BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(run.TitlePanelText().left(19), "Mission Generated: ");
  EXPECT_TRUE(run.temp.Exists("sim/campaigns/Mission.mis"));

  // A picker repair: the player's aircraft has no description file; the picker's
  // folder list makes the aircraft's folder current and the repair rewrites squadrons.qzd.
  std::string squadrons = run.temp.Read(campaign + "squadrons.qzd");
  squadrons.replace(squadrons.find("type_id=f4f4"), 12, "type_id=f4f9");
  run.temp.Write(campaign + "squadrons.qzd", squadrons);
  run.GenerateButton().click();
  ASSERT_EQ(run.BoxTexts().size(), 1u);
  EXPECT_EQ(run.BoxTexts()[0].rfind("No aircraft folder found for f4f9.", 0), 0u);
  ASSERT_TRUE(run.window.WidgetFor(form.pickers.RepoPlaneBox)->isVisible());
  run.ChooseFolders(form.pickers.RepoPlaneBox, {"aircraft", "f4f4"});
  EXPECT_EQ(run.BoxTexts().size(), 1u);
  EXPECT_FALSE(run.window.WidgetFor(form.pickers.RepoPlaneBox)->isVisible());
  EXPECT_EQ(run.host.CurrentFolder(), run.temp.At("sim/aircraft/f4f4"));
  EXPECT_EQ(run.temp.Read(campaign + "squadrons.qzd").find("f4f9"), std::string::npos);

  // An editor save after a choice in its aircraft list.
  run.window.ActionFor(form.Edit1)->trigger();
  EXPECT_EQ(run.BoxTexts().size(), 1u);
  QWidget* plane = run.window.WidgetFor(form.editor.PlyrSqPlane);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), plane->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(plane, &press);
  ASSERT_TRUE(run.window.WidgetFor(form.editor.PlaneListBox)->isVisible());
  run.ChooseFolders(form.editor.PlaneListBox, {"aircraft", "sbd3"});
  EXPECT_EQ(run.host.CurrentFolder(), run.temp.At("sim/aircraft/sbd3"));
  static_cast<QPushButton*>(run.window.WidgetFor(form.editor.UpButton))->click();
  EXPECT_EQ(run.BoxTexts().size(), 1u);
  squadrons = run.temp.Read(campaign + "squadrons.qzd");
  EXPECT_NE(squadrons.substr(0, squadrons.find("[squadron.")).find("type_id=sbd3\r\n"), std::string::npos);
  static_cast<QPushButton*>(run.window.WidgetFor(form.editor.EditCancel))->click();

  // qzd.ini, in the main folder only, still names the campaign and the pilot log chosen in
  // the dialog relative to it.
  const std::vector<std::string> ini = platform::ReadLines(run.host, run.temp.At("sim/qzd.ini"));
  EXPECT_EQ(ini[0], "qzd_campaign\\Guadalcanal");
  EXPECT_EQ(ini[1], "PilotLog\\Briggs.LOG");
  for (const char* stray : {"sim/PilotLog/qzd.ini", "sim/aircraft/f4f4/qzd.ini", "sim/aircraft/sbd3/qzd.ini"})
    EXPECT_FALSE(run.temp.Exists(stray)) << stray;
}

}  // namespace
