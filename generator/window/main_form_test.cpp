// Tests of the main form: start-up, options, densities, campaign choice.
#include "generator/window/main_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "generator/simulator/nations.h"
#include "generator/window/qzd_ini.h"
#include "platform/failure.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"

namespace qzd {
namespace {

std::string Ini(const std::vector<std::string>& lines) { return platform::JoinLines(lines); }

const std::vector<std::string> kFullIni = {"/sim/qzd_campaign/Guadalcanal",
                                           "C:\\CFS2\\PilotLog\\Smith.LOG",
                                           "False",
                                           "True",
                                           "False",
                                           "True",
                                           "False",
                                           "True",
                                           "True",
                                           "True",
                                           "False",
                                           "Dense",
                                           "Sparse"};

// A host whose current folder is the simulator's main folder, where QZD starts.
std::unique_ptr<platform::Host> SimulatorFolder() {
  auto host = platform::NewMemoryHost();
  host->CreateFolder("/sim");
  host->SetCurrentFolder("/sim");
  return host;
}

class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() : host(SimulatorFolder()), app(*host, "qzd") {
    host->CreateFolder("/sim/qzd_campaign/Guadalcanal");
    host->CreateFolder("/sim/qzd_campaign/Empty");
    host->CreateFolder("/sim/qzd_campaign/Other");
    host->CreateFolder("/sim/old/QZD_CAMPAIGN/Upper");
    host->CreateFolder("/sim/campaigns/Loose");
    host->WriteFile("/sim/qzd_campaign/Guadalcanal/campaign.qzd", "");
    host->WriteFile("/sim/qzd_campaign/Other/squadrons.QZD", "");
    host->WriteFile("/sim/old/QZD_CAMPAIGN/Upper/campaign.qzd", "");
    host->WriteFile("/sim/campaigns/Loose/campaign.qzd", "");
    host->WriteFile("/sim/qzd_campaign/Guadalcanal/cimage.jpg", SampleJpeg());
    host->WriteFile("/sim/country.cfg", "[alliance.1]\r\ncountry.3=3\r\n[country.3]\r\nname=United States\r\n");
    host->SetCurrentFolder("/sim");
  }

  static std::string SampleJpeg() {
    return platform::NewDiskHost()->ReadFile(std::string(SUITE_SOURCE_DIR) +
                                             "/sample/qzd_campaign/Guadalcanal/cimage.jpg");
  }

  // Makes the window (in the current folder, as the program starts) and activates it.
  MainForm& Start(const std::string* ini_bytes) {
    if (ini_bytes) host->WriteFile("/sim/qzd.ini", *ini_bytes);
    form = std::make_unique<MainForm>(app);
    form->seed_random = [](Random& r) { r.set_seed(4242); };
    form->Activate();
    return *form;
  }
  MainForm& Start(const std::vector<std::string>& lines) {
    const std::string bytes = Ini(lines);
    return Start(&bytes);
  }

  std::vector<std::string> IniLines() { return platform::ReadLines(*host, "/sim/qzd.ini"); }
  // qzd.ini holds exactly these 13 lines, each ended by CR LF.
  void ExpectIni(const std::vector<std::string>& lines) {
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(host->ReadFile("/sim/qzd.ini"), Ini(lines));
  }
  const std::vector<formkit::ShownBox>& boxes() { return app.recorded_boxes().shown; }

  std::unique_ptr<platform::Host> host;
  formkit::Application app;
  std::unique_ptr<MainForm> form;
};

TEST_F(MainFormTest, MenusInOrderWithTheirCaptionsAndMarks) {
  MainForm& f = Start(nullptr);
  std::vector<std::string> shown;
  for (const formkit::MenuItem* menu : f.menu.items()) {
    std::string line = menu->caption + ":";
    for (const formkit::MenuItem* item : menu->items()) line += " [" + item->caption + (item->checked ? "*" : "") + "]";
    shown.push_back(line);
  }
  // Before any qzd.ini is read (here: none), the marks are as in a new window.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "&Files: [&Campaign] [&Pilot] [&Edit]",
                       "&Options: [Action &Warp*] [&Take Offs*] [AI &Landings*] [&Front Movement*] "
                       "[&Small Squadrons*] [Fix S&quad Skill] [&Pilot Names*] [Show &Density Settings]",
                       "&Weather: [&Clouds On*] [&Night]",
                       "&Import: [&Infrastructures] [&Task Forces]",
                       "&About:",
                   }));
  EXPECT_EQ(f.Import1.hint, "Generate Files to Create a Campaign");
  EXPECT_EQ(f.Infrastructures1.hint, "Generate an Installation File From a Mission File");
  EXPECT_EQ(f.caption, "Sarvane for CFS2");
  EXPECT_EQ(f.client_width, 592);
  EXPECT_EQ(f.client_height, 407);
  EXPECT_EQ(f.MissionButton.caption, "Generate Mission");
  EXPECT_EQ(f.LabelSummary.caption, "Combat Flight Sim 2 is a product of Microsoft");
  EXPECT_EQ(f.Label1.caption, "Path");
  EXPECT_FALSE(f.Label1.visible);
  EXPECT_FALSE(f.DensityPanel.visible);
  EXPECT_FALSE(f.CampListBox.visible);
  EXPECT_EQ(f.CampImage.picture().width, 256);  // the stored campaign picture
  EXPECT_EQ(f.Background.picture().width, 600);
}

TEST_F(MainFormTest, StartUpWithAFullIni) {
  MainForm& f = Start(kFullIni);
  const Settings& s = f.core.settings;
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(f.core.random.seed(), 4242u);
  EXPECT_EQ(s.campaign_folder, "/sim/qzd_campaign/Guadalcanal");
  EXPECT_EQ(s.pilot_log_path, "C:\\CFS2\\PilotLog\\Smith.LOG");
  EXPECT_EQ(f.Panel1.caption, "Pilot: Smith");
  const bool marks[] = {s.action_warp,     s.clouds_on, s.take_offs,       s.landings,   s.front_movement,
                        s.small_squadrons, s.night,     s.fix_squad_skill, s.pilot_names};
  const bool checked[] = {f.ActionWarp.checked, f.Clouds1.checked,       f.TakeOffs.checked,
                          f.Landings.checked,   f.FrontMovement.checked, f.SquadSize.checked,
                          f.Night.checked,      f.SetSkill.checked,      f.PilotNames.checked};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(marks[i], kFullIni[2 + i] == "True") << "line " << 3 + i;
    EXPECT_EQ(checked[i], marks[i]) << "line " << 3 + i;
  }
  // Both stored densities take effect before any box is touched.
  EXPECT_EQ(s.squadron_density, 2);
  EXPECT_EQ(s.object_density, 6);
  EXPECT_EQ(f.SqDensityBox.text, "Dense");
  EXPECT_EQ(f.ObDensityBox.text, "Sparse");
  EXPECT_EQ(s.main_folder, "/sim\\");
  EXPECT_EQ(f.StatusPanel.text, "Current Campaign Directory = /sim/qzd_campaign/Guadalcanal");
  EXPECT_EQ(f.CampImage.picture_version(), 2);  // the campaign's cimage.jpg replaced the stored one
  ExpectIni(kFullIni);

  // Later activations leave everything as it is, even with another qzd.ini current.
  host->CreateFolder("/elsewhere");
  host->WriteFile("/elsewhere/qzd.ini", Ini({"x", "y.LOG"}));
  host->SetCurrentFolder("/elsewhere");
  f.core.face.title = "Mission Generated:  04/10/1942, 09:00 hrs.";
  f.ShowState();
  f.core.random(10);
  const std::uint32_t seed = f.core.random.seed();
  f.Activate();
  EXPECT_EQ(f.Panel1.caption, "Mission Generated:  04/10/1942, 09:00 hrs.");
  EXPECT_EQ(s.campaign_folder, "/sim/qzd_campaign/Guadalcanal");
  EXPECT_EQ(s.main_folder, "/sim\\");
  EXPECT_EQ(f.core.random.seed(), seed);
  EXPECT_EQ(host->ReadFile("/elsewhere/qzd.ini"), Ini({"x", "y.LOG"}));
}

TEST_F(MainFormTest, StartUpWithAShortIni) {
  // A lower-case ".log" path is kept but gives no pilot caption at start-up; the
  // missing lines read as empty: unchecked marks, empty density texts, numbers kept.
  MainForm& f = Start({"/sim/qzd_campaign/Guadalcanal", "C:\\CFS2\\PilotLog\\Smith.log", "True"});
  const Settings& s = f.core.settings;
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(s.pilot_log_path, "C:\\CFS2\\PilotLog\\Smith.log");
  EXPECT_EQ(f.Panel1.caption, "No Pilot Chosen");
  EXPECT_TRUE(f.ActionWarp.checked);
  for (const formkit::MenuItem* item :
       {&f.Clouds1, &f.TakeOffs, &f.Landings, &f.FrontMovement, &f.SquadSize, &f.Night, &f.SetSkill, &f.PilotNames})
    EXPECT_FALSE(item->checked) << item->name();
  EXPECT_EQ(f.SqDensityBox.text, "");
  EXPECT_EQ(s.squadron_density, 0);
  EXPECT_EQ(s.object_density, 0);
  ExpectIni({"/sim/qzd_campaign/Guadalcanal", "C:\\CFS2\\PilotLog\\Smith.log", "True", "False", "False", "False",
             "False", "False", "False", "False", "False", "", ""});

  // The campaign choice shows the caption for the same path.
  f.SelectCamp.Click();
  f.CampListBox.UserChoose("qzd_campaign\\Guadalcanal");
  EXPECT_EQ(f.Panel1.caption, "Pilot: Smith");
}

// The last step of the start-up reads the country file; without one, the start-up ends
// with its message after everything else has been done.
TEST_F(MainFormTest, StartUpReadsTheCountryFileLast) {
  MainForm& f = Start(kFullIni);
  EXPECT_EQ(SetCountry(f.core, 3), "United States");
  EXPECT_EQ(f.core.nations.Alliance(3), 1);

  host->DeleteFile("/sim/country.cfg");
  MainFormTest::form.reset();
  MainForm& g = Start(kFullIni);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "The CFS2 Country.Cfg file is not found.");
  EXPECT_EQ(g.Panel1.caption, "Pilot: Smith");
  EXPECT_EQ(g.StatusPanel.text, "Current Campaign Directory = /sim/qzd_campaign/Guadalcanal");
  EXPECT_EQ(g.core.settings.main_folder, "/sim\\");
  EXPECT_EQ(g.core.nations.Alliance(3), 0);
}

TEST_F(MainFormTest, StartUpWithoutIniShowsFileNotFoundAndStops) {
  MainForm& f = Start(nullptr);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "qzd");
  EXPECT_EQ(boxes()[0].text, "File not found.\nqzd.ini");  // named from the folder QZD started in
  EXPECT_EQ(f.Panel1.caption, "Sarvane Beta 6.31");
  EXPECT_EQ(f.core.settings.main_folder, "");
  EXPECT_EQ(f.StatusPanel.text, "");
  EXPECT_FALSE(host->FileExists("/sim/qzd.ini"));
  EXPECT_EQ(f.CampImage.picture_version(), 1);
  // Run again at the next activation, with qzd.ini read from the folder QZD started in
  // whatever folder a list has made current since.
  host->WriteFile("/sim/qzd.ini", Ini(kFullIni));
  host->SetCurrentFolder("/sim/qzd_campaign");
  f.Activate();
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(f.core.settings.campaign_folder, "/sim/qzd_campaign/Guadalcanal");
  EXPECT_EQ(f.core.settings.main_folder, "/sim\\");
  EXPECT_EQ(f.Panel1.caption, "Pilot: Smith");
  ExpectIni(kFullIni);
  EXPECT_FALSE(host->FileExists("/sim/qzd_campaign/qzd.ini"));
}

// Each of the start-up's rewrites of qzd.ini holds the values read from it: a program
// stopped between two of them leaves the user's settings.
TEST_F(MainFormTest, EveryStartUpRewriteHoldsTheUsersValues) {
  struct IniWatch : platform::HostWrapper {
    using HostWrapper::HostWrapper;
    void WriteFile(const std::string& name, const std::string& bytes) override {
      HostWrapper::WriteFile(name, bytes);
      if (platform::BaseName(name) == "qzd.ini") written.push_back(bytes);
    }
    std::vector<std::string> written;
  } watch(*host);
  host->WriteFile("/sim/qzd.ini", Ini(kFullIni));
  formkit::Application watched_app(watch, "qzd");
  MainForm f(watched_app);
  f.Activate();
  EXPECT_TRUE(watched_app.recorded_boxes().shown.empty());
  EXPECT_EQ(watch.written, (std::vector<std::string>{Ini(kFullIni), Ini(kFullIni)}));
}

TEST_F(MainFormTest, EveryOptionToggleRewritesIni) {
  MainForm& f = Start(kFullIni);
  struct Toggle {
    formkit::MenuItem* item;
    std::size_t line;  // 0-based line of qzd.ini
  };
  formkit::MenuItem& options = *f.menu.Find("&Options");
  formkit::MenuItem& weather = *f.menu.Find("&Weather");
  const Toggle toggles[] = {
      {options.Find("Action &Warp"), 2}, {weather.Find("&Clouds On"), 3},       {options.Find("&Take Offs"), 4},
      {options.Find("AI &Landings"), 5}, {options.Find("&Front Movement"), 6},  {options.Find("&Small Squadrons"), 7},
      {weather.Find("&Night"), 8},       {options.Find("Fix S&quad Skill"), 9}, {options.Find("&Pilot Names"), 10},
  };
  std::vector<std::string> expected = kFullIni;
  for (const Toggle& t : toggles) {
    ASSERT_NE(t.item, nullptr);
    const bool was = t.item->checked;
    t.item->Click();
    EXPECT_EQ(t.item->checked, !was) << t.item->name();
    expected[t.line] = was ? "False" : "True";
    ExpectIni(expected);
    host->DeleteFile("/sim/qzd.ini");  // each click writes the file again
  }
  // Twice leaves a mark as it was.
  f.Night.Click();
  f.Night.Click();
  EXPECT_EQ(f.Night.checked, expected[8] == "True");
  ExpectIni(expected);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(MainFormTest, DensitySettings) {
  MainForm& f = Start(kFullIni);
  f.ShowDensitySettings.Click();
  EXPECT_TRUE(f.ShowDensitySettings.checked);
  EXPECT_TRUE(f.DensityPanel.visible);
  EXPECT_TRUE(f.DensityPanel.enabled);
  EXPECT_EQ(f.SqDensityBox.items, (std::vector<std::string>{"Full", "Dense", "Moderate", "Sparse"}));
  host->DeleteFile("/sim/qzd.ini");
  f.ShowDensitySettings.Click();  // the mark itself is not stored
  EXPECT_FALSE(f.DensityPanel.visible);
  EXPECT_FALSE(f.DensityPanel.enabled);
  EXPECT_FALSE(host->FileExists("/sim/qzd.ini"));
  f.ShowDensitySettings.Click();

  const struct {
    const char* text;
    int squadron;
    int object;
  } cases[] = {{"Moderate", 4, 3}, {"Sparse", 7, 6}, {"Full", 0, 0}, {"Dense", 2, 2}, {"Thin", 2, 2}, {"", 2, 2}};
  for (const auto& c : cases) {
    f.SqDensityBox.UserType(c.text);
    f.ObDensityBox.UserType(c.text);
    EXPECT_EQ(f.core.settings.squadron_density, c.squadron) << c.text;
    EXPECT_EQ(f.core.settings.object_density, c.object) << c.text;
    std::vector<std::string> expected = kFullIni;
    expected[11] = expected[12] = c.text;  // an unknown text is still written
    ExpectIni(expected);
  }
  f.SqDensityBox.UserChoose(2);
  EXPECT_EQ(f.core.settings.squadron_density, 4);
  EXPECT_EQ(IniLines()[11], "Moderate");
}

TEST_F(MainFormTest, CampaignFoldersAcceptedAndRefused) {
  host->CreateFolder("/games/qzd_campaign/Far");
  host->WriteFile("/games/qzd_campaign/Far/campaign.qzd", "");
  host->CreateFolder("/sim2/qzd_campaign/Next");
  host->WriteFile("/sim2/qzd_campaign/Next/campaign.qzd", "");
  const struct {
    const char* folder;
    const char* stored;  // nullptr: refused
  } cases[] = {
      // Below the main folder: stored relative to it, with "\" between the folders.
      {"qzd_campaign\\Guadalcanal", "qzd_campaign\\Guadalcanal"},
      {"qzd_campaign/Other", "qzd_campaign\\Other"},  // any "*.qzd" file, in any case
      // Anywhere else: stored in full (a folder beside the main one whose name begins alike too).
      {"/games/qzd_campaign/Far", "/games/qzd_campaign/Far"},
      {"/sim2/qzd_campaign/Next", "/sim2/qzd_campaign/Next"},
      {"qzd_campaign\\Empty", nullptr},     // no "*.qzd" file
      {"campaigns\\Loose", nullptr},        // "*.qzd" files but no "qzd_camp" in the path
      {"old\\QZD_CAMPAIGN\\Upper", nullptr},  // the word in capitals only
  };
  for (const auto& c : cases) {
    host->SetCurrentFolder("/sim");
    MainForm& f = Start({"", "C:\\CFS2\\PilotLog\\Jones.LOG"});
    f.SelectCamp.Click();
    ASSERT_TRUE(f.CampListBox.visible);
    f.core.face.title = "before";
    host->DeleteFile("/sim/qzd.ini");
    f.CampListBox.UserChoose(c.folder);
    const std::string folder = host->CurrentFolder();  // choosing made it current
    EXPECT_EQ(folder, f.CampListBox.folder());
    EXPECT_TRUE(boxes().empty()) << c.folder;                   // a refusal gives no message
    ASSERT_TRUE(host->FileExists("/sim/qzd.ini")) << c.folder;  // written in both cases
    if (c.stored) {
      EXPECT_EQ(f.core.settings.campaign_folder, c.stored) << c.folder;
      EXPECT_EQ(host->Resolve(f.core.settings.CampaignFile("campaign.qzd")), folder + "/campaign.qzd") << c.folder;
      EXPECT_EQ(f.StatusPanel.text, std::string("Current Campaign Directory = ") + c.stored);  // as stored
      EXPECT_FALSE(f.CampListBox.visible);
      EXPECT_EQ(f.Panel1.caption, "Pilot: Jones");
      EXPECT_EQ(IniLines()[0], c.stored);
    } else {
      EXPECT_EQ(f.core.settings.campaign_folder, "") << c.folder;
      EXPECT_EQ(f.StatusPanel.text, "Current Campaign Directory = ");
      EXPECT_TRUE(f.CampListBox.visible);
      EXPECT_EQ(f.Panel1.caption, "before");
      EXPECT_EQ(IniLines()[0], "");
    }
  }
}

// A campaign chosen in the list and stored relative is read back at the next start, and
// names the campaign of whichever simulator folder QZD starts in.
TEST_F(MainFormTest, ACampaignStoredRelativeNamesTheCampaignOfTheFolderQzdStartsIn) {
  MainForm& f = Start({"", "C:\\"});
  f.SelectCamp.Click();
  f.CampListBox.UserChoose("qzd_campaign\\Guadalcanal");
  ASSERT_EQ(IniLines()[0], "qzd_campaign\\Guadalcanal");
  const std::string ini = host->ReadFile("/sim/qzd.ini");
  form.reset();

  // The whole folder copied: the copy's qzd.ini names the copy's campaign.
  host->CreateFolder("/copy/qzd_campaign/Guadalcanal");
  host->WriteFile("/copy/qzd.ini", ini);
  host->WriteFile("/copy/country.cfg", host->ReadFile("/sim/country.cfg"));
  host->WriteFile("/copy/qzd_campaign/Guadalcanal/campaign.qzd", "");
  host->WriteFile("/copy/qzd_campaign/Guadalcanal/cimage.jpg", SampleJpeg());
  host->SetCurrentFolder("/copy");
  MainForm g(app);
  g.Activate();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(g.core.settings.main_folder, "/copy\\");
  EXPECT_EQ(g.core.settings.campaign_folder, "qzd_campaign\\Guadalcanal");
  EXPECT_EQ(host->Resolve(g.core.settings.CampaignFile("campaign.qzd")), "/copy/qzd_campaign/Guadalcanal/campaign.qzd");
  EXPECT_EQ(g.StatusPanel.text, "Current Campaign Directory = qzd_campaign\\Guadalcanal");
  EXPECT_EQ(g.CampImage.picture_version(), 2);  // the copy's cimage.jpg
  EXPECT_EQ(host->ReadFile("/copy/qzd.ini"), ini);
}

TEST_F(MainFormTest, CampaignPictureClickAndOtherListsFolders) {
  MainForm& f = Start({"", "C:\\"});
  f.SelectCamp.Click();
  f.CampListBox.UserChoose("qzd_campaign");  // no "*.qzd" here: refused
  EXPECT_EQ(f.core.settings.campaign_folder, "");
  EXPECT_EQ(f.CampImage.picture_version(), 1);

  // Another list made a folder with "*.qzd" files current: a click on the picture
  // tests that folder for them and the campaign list's folder for "qzd_camp".
  host->SetCurrentFolder("/sim/campaigns/Loose");
  f.CampImage.Click();
  EXPECT_EQ(f.core.settings.campaign_folder, "qzd_campaign");
  EXPECT_EQ(f.Panel1.caption, "No Pilot Chosen");  // "C:\" names no pilot
  EXPECT_EQ(f.CampImage.picture_version(), 1);     // no cimage.jpg there: the picture stays

  // The picture clicked while the list shows an acceptable folder: accepted again.
  f.SelectCamp.Click();
  f.CampListBox.UserChoose("Guadalcanal");
  EXPECT_EQ(f.CampImage.picture_version(), 2);
  host->DeleteFile("/sim/qzd.ini");
  f.CampImage.Click();
  EXPECT_EQ(IniLines()[0], "qzd_campaign\\Guadalcanal");
  EXPECT_EQ(f.CampImage.picture_version(), 3);

  // Files > Campaign does nothing while the squadron editor is open.
  f.core.face.editor_panel = true;
  f.ShowState();
  f.SelectCamp.Click();
  EXPECT_FALSE(f.CampListBox.visible);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(MainFormTest, IniThatCannotBeWrittenKeepsTheToggle) {
  MainForm& f = Start(kFullIni);
  f.core.settings.main_folder = "/gone\\";
  f.core.face.title = "last text";
  const bool was = f.Night.checked;
  f.Night.Click();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Path not found.\n/gone/qzd.ini");
  EXPECT_EQ(f.Night.checked, !was);  // shown after the failure too
  EXPECT_EQ(f.Panel1.caption, "last text");
}

TEST_F(MainFormTest, AboutNamesTheReleaseAndDate) {
  MainForm& f = Start(kFullIni);
  f.About1.Click();
  EXPECT_NE(f.Panel1.caption.find("Beta 6.31"), std::string::npos);
  EXPECT_NE(f.Panel1.caption.find("July 2004"), std::string::npos);
}

TEST(QzdIni, PilotCaption) {
  EXPECT_EQ(PilotCaption("C:\\CFS2\\PilotLog\\Smith.LOG"), "Pilot: Smith");
  EXPECT_EQ(PilotCaption("/x/PilotLog/smith.log"), "Pilot: smith");
  EXPECT_EQ(PilotCaption("C:\\"), "No Pilot Chosen");
  EXPECT_EQ(PilotCaption(""), "No Pilot Chosen");
  EXPECT_EQ(PilotCaption("a.lo"), "No Pilot Chosen");
}

}  // namespace
}  // namespace qzd
