// Generate Mission pressed in the main form: on the small pipeline folder and on the sample.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/window/main_form.h"
#include "generator/window/pilot_dialog.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// Generate Mission through the window: the button runs the command, the window shows its
// texts afterwards, and a failure goes to the error box titled after the program file.
class WindowGeneration : public Generation {
 protected:
  // The fixture's settings stored as qzd.ini.
  void StoreSettings() {
    const Settings& s = q_.settings;
    auto mark = [](bool on) { return std::string(on ? "True" : "False"); };
    tmp_.Write("sim/qzd.ini", platform::JoinLines({s.campaign_folder, s.pilot_log_path, mark(s.action_warp),
                                                   mark(s.clouds_on), mark(s.take_offs), mark(s.landings),
                                                   mark(s.front_movement), mark(s.small_squadrons), mark(s.night),
                                                   mark(s.fix_squad_skill), mark(s.pilot_names), "Full", "Full"}));
  }
  // Makes the window in the simulator's folder, as the program starts, and activates it.
  MainForm& Open() {
    host_->SetCurrentFolder(tmp_.At("sim"));
    form_ = std::make_unique<MainForm>(app_);
    form_->seed_random = [](Random& r) { r.set_seed(20240101); };
    form_->Activate();
    return *form_;
  }
  MainForm& Start() {
    StoreSettings();
    Open();
    EXPECT_EQ(form_->core.settings.main_folder, q_.settings.main_folder);
    return *form_;
  }
  const std::vector<formkit::ShownBox>& boxes() { return app_.recorded_boxes().shown; }

  formkit::Application app_{*host_, "QZD.exe"};
  std::unique_ptr<MainForm> form_;
};

TEST_F(WindowGeneration, ButtonGeneratesAndShowsTheResult) {
  MainForm& f = Start();
  f.ShowDensitySettings.Click();
  ASSERT_TRUE(f.DensityPanel.visible);
  f.MissionButton.Click();

  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.mis"), ReadSource(kData + "/expected/Mission.mis"));
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.dyn"), ReadSource(kData + "/expected/Mission.dyn"));
  const std::string campaign = Campaign("campaign.qzd");
  EXPECT_EQ(f.Panel1.caption, "Mission Generated:  " + campaign.substr(campaign.find("date=") + 5, 10) + ", " +
                                  campaign.substr(5, 5) + " hrs.");
  EXPECT_EQ(f.LabelSummary.caption, f.core.work.orders);
  EXPECT_FALSE(f.DensityPanel.visible);
  EXPECT_FALSE(f.DensityPanel.enabled);
  EXPECT_FALSE(f.ShowDensitySettings.checked);
}

TEST_F(WindowGeneration, FailuresShowTheBoxAndKeepTheLastStage) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* title;
    std::string box;
  };
  const Case cases[] = {
      {"ended campaign",
       [this] {
         tmp_.Write("sim/qzd_campaign/Test/campaign.qzd",
                    "time=23:00\r\ndate=28/06/1943\r\nend_date=15/06/1943\r\nside=South\r\n\r\n[frontline.0]\r\n"
                    "waypoint.0=S9* 20.00',E159* 0.00'\r\nwaypoint.1=S9* 20.00',E160* 30.00'\r\n\r\n");
       },
       "The Campaign has ended.", "Hostilities in the area have ceased.  The campaign has ended."},
      {"airfield missing from the airbase data",
       [this] { tmp_.Write("sim/info/airbases.dat", "[airbase.1]\r\nid=GXXX\r\nname=Somewhere Else\r\n"); },
       "Runway Generator",
       "\"Henderson\" airbase was not found in the airbase.dat file.\r\n"
       "Please add the runway and its data to the airbase.dat file and, \r\n"
       "if CFS2 is running, close and restart it to initialize the new runway."},
      // A message without a closing "." gets one; the title shows the campaign step's
      // reading of the player's aircraft.
      {"hour not a number",
       [this] {
         tmp_.Write("sim/qzd_campaign/Test/campaign.qzd",
                    "time=x7:00\r\ndate=28/06/1943\r\nend_date=15/06/1943\r\nside=South\r\n");
       },
       "Getting Aircraft Information from DP",
       "'x7' is not a valid integer value.\n" + tmp_.At("sim/qzd_campaign/Test/campaign.qzd") + ", line 1"},
      // A squadron record cut short by the end of the file: the conversion's message, and
      // under it the file and the line that is missing (the record's planes line).
      {"squadrons.qzd cut short",
       [this] {
         const std::string squadrons = tmp_.Read("sim/qzd_campaign/Test/squadrons.qzd");
         const std::string last = "base=Henderson\r\nskill=2\r\n";
         tmp_.Write("sim/qzd_campaign/Test/squadrons.qzd", squadrons.substr(0, squadrons.rfind(last) + last.size()));
       },
       "Getting Aircraft Information from DP",
       "'' is not a valid integer value.\n" + tmp_.At("sim/qzd_campaign/Test/squadrons.qzd") + ", line 39"},
      // A write-protected infrastructures.bak left in the campaign folder: the file
      // layer's message, and the file under it.
      {"write-protected leftover backup",
       [this] {
         tmp_.Write("sim/qzd_campaign/Test/infrastructures.bak", "left over\r\n");
         std::filesystem::permissions(tmp_.At("sim/qzd_campaign/Test/infrastructures.bak"),
                                      std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
       },
       "Players Generation - Transfer.",
       "File access denied.\n" + tmp_.At("sim/qzd_campaign/Test/infrastructures.bak")},
      // A link that leads to itself: the cause in words, and the file (the last case:
      // the file stays a loop).
      {"infrastructures.qzd a link loop",
       [this] {
         std::filesystem::remove(tmp_.At("sim/qzd_campaign/Test/infrastructures.bak"));  // the case before's
         std::filesystem::remove(tmp_.At("sim/qzd_campaign/Test/infrastructures.qzd"));
         std::filesystem::create_symlink("infrastructures.qzd", tmp_.At("sim/qzd_campaign/Test/infrastructures.qzd"));
       },
       "Players Generation - Transfer.",
       "I/O error 40: too many levels of symbolic links.\n" + tmp_.At("sim/qzd_campaign/Test/infrastructures.qzd")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app_.recorded_boxes().shown.clear();
    for (const char* name : {"qzd_campaign/Test/campaign.qzd", "qzd_campaign/Test/squadrons.qzd", "info/airbases.dat"})
      tmp_.Write(std::string("sim/") + name, ReadSource(kData + "/sim/" + name));
    c.arrange();
    MainForm& f = form_ ? *form_ : Start();
    f.MissionButton.Click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Qzd");
    EXPECT_EQ(boxes()[0].text, c.box);
    EXPECT_EQ(f.Panel1.caption, c.title);
    EXPECT_FALSE(tmp_.Exists("sim/campaigns/Mission.mis"));
  }
}

// A campaign picture that cannot be decoded stops Generate Mission at the campaign step,
// before any file is rewritten, and so does it stop the pilot choice: the user who presses
// the button again does not apply the last flight's results twice.
TEST_F(WindowGeneration, ADamagedCampaignPictureStopsBeforeAnyFileIsWritten) {
  MainForm& f = Start();
  tmp_.Write("sim/qzd_campaign/Test/cimage.jpg", "not a picture");
  const char* const kept[] = {"campaign.qzd", "squadrons.qzd", "ships.qzd"};
  std::vector<std::string> before;
  for (const char* name : kept) before.push_back(Campaign(name));
  const std::string log = tmp_.Read("sim/PilotLog/Hollis.log");

  f.MissionButton.Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text.substr(0, 12), "JPEG error #");
  EXPECT_TRUE(boxes()[0].text.ends_with("\n" + tmp_.At("sim/qzd_campaign/Test/cimage.jpg"))) << boxes()[0].text;
  for (std::size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(Campaign(kept[i]), before[i]) << kept[i];
  EXPECT_EQ(tmp_.Read("sim/PilotLog/Hollis.log"), log);
  EXPECT_FALSE(tmp_.Exists("sim/campaigns/Mission.mis"));
  EXPECT_FALSE(tmp_.Exists("sim/missions/Mission.mis"));

  // Files > Pilot: the chosen log is stored, but the campaign step stops at the picture.
  try {
    OpenPilotCanClose(f.core, q_.settings.pilot_log_path);
    ADD_FAILURE() << "the pilot choice went through";
  } catch (const platform::Failure& failure) {
    EXPECT_EQ(std::string(failure.what()).substr(0, 12), "JPEG error #");
  }
  EXPECT_EQ(Campaign("campaign.qzd"), before[0]);
  EXPECT_EQ(tmp_.Read("sim/PilotLog/Hollis.log"), log);
}

// A start-up stopped by a failure (here qzd.ini is write-protected, so its first rewrite
// fails) has read no country file. Generate Mission runs the start-up again first and
// stops with its message, before any campaign file is touched; the next activation, with
// the file writable again, completes the start-up, and Generate Mission generates.
TEST_F(WindowGeneration, AFailedStartUpRunsAgainAndGenerateWaitsForIt) {
  namespace fs = std::filesystem;
  StoreSettings();
  const fs::path ini = tmp_.At("sim/qzd.ini");
  fs::permissions(ini, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  MainForm& f = Open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "File access denied.\n" + ini.string());
  const char* const kept[] = {"campaign.qzd", "squadrons.qzd", "ships.qzd", "infrastructures.qzd"};
  std::vector<std::string> before;
  for (const char* name : kept) before.push_back(Campaign(name));
  const std::string log = tmp_.Read("sim/PilotLog/Hollis.log");

  f.MissionButton.Click();
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].text, "File access denied.\n" + ini.string());
  for (std::size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(Campaign(kept[i]), before[i]) << kept[i];
  EXPECT_EQ(tmp_.Read("sim/PilotLog/Hollis.log"), log);
  EXPECT_FALSE(tmp_.Exists("sim/campaigns/Mission.mis"));

  fs::permissions(ini, fs::perms::owner_write, fs::perm_options::add);
  f.Activate();
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_EQ(f.core.settings.main_folder, q_.settings.main_folder);
  f.MissionButton.Click();
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_TRUE(tmp_.Exists("sim/campaigns/Mission.mis"));
  EXPECT_EQ(f.Panel1.caption.substr(0, 19), "Mission Generated: ");
}

// Generate Mission on the sample simulator folder as the demo runs it: the demo's folder
// (tools/demo_folder.sh) with its qzd.ini naming the copy's campaign and pilot log; the
// first press writes the mission into both folders.
TEST(SampleGeneration, GeneratesTheSampleCampaignsMission) {
  testsupport::TempFolder tmp;
  const std::string script = std::string(SUITE_SOURCE_DIR) + "/tools/demo_folder.sh";
  ASSERT_EQ(std::system(("bash '" + script + "' '" + tmp.At("sim") + "' >/dev/null").c_str()), 0);
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  host->SetCurrentFolder(tmp.At("sim"));
  formkit::Application app(*host, "QZD.exe");
  MainForm form(app);
  form.seed_random = [](Random& r) { r.set_seed(7); };
  form.Activate();
  EXPECT_EQ(form.Panel1.caption, "Pilot: Briggs");
  form.MissionButton.Click();

  for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
  EXPECT_EQ(form.Panel1.caption.substr(0, 20), "Mission Generated:  ");
  const std::string mission = tmp.Read("sim/campaigns/Mission.mis");
  EXPECT_EQ(mission, tmp.Read("sim/missions/Mission.mis"));
  EXPECT_EQ(mission.substr(0, 11), "[mission]\r\n");
  EXPECT_NE(mission.find("\r\n[frontline.0]\r\n"), std::string::npos);
  EXPECT_NE(mission.find("\r\n[strings]\r\n\"title_string\"=Sarvane\r\n"), std::string::npos);
  EXPECT_EQ(tmp.Read("sim/campaigns/Mission.dyn").substr(0, 11), "# AREAS\r\n\r\n");
}

// A player copies the simulator folder after choosing a campaign in Files > Campaign and a
// pilot in Files > Pilot (a backup, or a second copy of the sample) and generates in the
// copy: the copy's campaign advances and the copy's pilot log is rewritten; the original's
// campaign and pilot log stay as they were.
TEST(SampleGeneration, ACopyMadeAfterACampaignChoiceGeneratesIntoItsOwnCampaign) {
  testsupport::TempFolder tmp;
  const std::string cactus = "qzd_campaign/Cactus/";
  const std::string log = "PilotLog/Haskell.LOG";
  {
    std::unique_ptr<platform::Host> host = testsupport::SampleStartFolder(tmp);
    formkit::Application app(*host, "QZD.exe");
    MainForm form(app);
    form.Activate();
    form.SelectCamp.Click();
    form.CampListBox.UserChoose("qzd_campaign");
    form.CampListBox.UserChoose("Cactus");
    app.scripted_chooser().answers.push_back(tmp.At("sim/" + log));
    form.Pilot1.Click();
    for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
    EXPECT_EQ(form.StatusPanel.text, "Current Campaign Directory = qzd_campaign\\Cactus");
    EXPECT_EQ(form.Panel1.caption, "Pilot: Haskell");
    const std::vector<std::string> ini = platform::ReadLines(*host, tmp.At("sim/qzd.ini"));
    EXPECT_EQ(platform::LineAt(ini, 0), "qzd_campaign\\Cactus");
    EXPECT_EQ(platform::LineAt(ini, 1), "PilotLog\\Haskell.LOG");
  }
  std::filesystem::copy(tmp.At("sim"), tmp.At("copy"), std::filesystem::copy_options::recursive);
  // Each folder's log has flights of its own since (the simulator writes them there): a
  // load of either log raises its first wingman's skill (2, the squadron's, since the
  // choice).
  for (const auto& [folder, missions] : {std::pair{"sim/", "9"}, std::pair{"copy/", "16"}}) {
    std::string text = tmp.Read(folder + log);
    const std::size_t at = text.find("[wingman.0]\r\nname=Lt. Ray Ingram\r\nmissions_flown=3\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(text.find("missions_flown=3", at), 16, std::string("missions_flown=") + missions);
    tmp.Write(folder + log, text);
  }
  const std::string campaign = tmp.Read("sim/" + cactus + "campaign.qzd");
  const std::string original_log = tmp.Read("sim/" + log), copy_log = tmp.Read("copy/" + log);
  ASSERT_EQ(tmp.Read("copy/" + cactus + "campaign.qzd"), campaign);

  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  host->SetCurrentFolder(tmp.At("copy"));
  formkit::Application app(*host, "QZD.exe");
  MainForm form(app);
  form.seed_random = [](Random& r) { r.set_seed(7); };
  form.Activate();
  EXPECT_EQ(form.Panel1.caption, "Pilot: Haskell");
  form.MissionButton.Click();

  for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
  EXPECT_EQ(form.Panel1.caption.substr(0, 20), "Mission Generated:  ");
  EXPECT_NE(tmp.Read("copy/" + cactus + "campaign.qzd"), campaign);
  EXPECT_EQ(tmp.Read("sim/" + cactus + "campaign.qzd"), campaign);
  EXPECT_TRUE(tmp.Exists("copy/campaigns/Mission.mis"));
  EXPECT_FALSE(tmp.Exists("sim/campaigns/Mission.mis"));
  // 16 missions give a score of 16, a skill of 4.
  std::string rewritten = copy_log;
  rewritten.replace(rewritten.find("\r\nskill=2\r\n", rewritten.find("[wingman.0]")), 11, "\r\nskill=4\r\n");
  EXPECT_EQ(tmp.Read("copy/" + log), rewritten);
  EXPECT_EQ(tmp.Read("sim/" + log), original_log);
  for (const char* qzd_ini : {"sim/qzd.ini", "copy/qzd.ini"})
    EXPECT_EQ(platform::LineAt(platform::ReadLines(*host, tmp.At(qzd_ini)), 1), "PilotLog\\Haskell.LOG") << qzd_ini;
}

}  // namespace
}  // namespace qzd
