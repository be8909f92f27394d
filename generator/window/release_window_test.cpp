// The two releases side by side in the main form, on a copy of the sample simulator
// folder: the start-up (title, country file), the About text, the title panel's edge,
// the squadron editor's nation box, its nation check on loading and its save of the
// chosen nation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "generator/simulator/nations.h"
#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/sample_start_folder.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

const std::vector<std::string> kSixOneNations = {"Britain", "Germany",   "United States", "Japan",  "Russia",
                                                 "Italy",   "Australia", "Poland",        "Romania"};
const std::vector<std::string> kSampleNations = {"Britain", "Germany", "United States", "Japan", "Italy", "Australia"};

constexpr const char* kSquadrons = "sim/qzd_campaign/Guadalcanal/squadrons.qzd";

class ReleaseWindowTest : public ::testing::Test {
 protected:
  ReleaseWindowTest() : host(testsupport::SampleStartFolder(tmp, "Briggs.LOG")), app(*host, "QZD.exe") {}

  MainForm& Start(Release release) {
    form.reset();
    app.recorded_boxes().shown.clear();
    host->SetCurrentFolder(tmp.At("sim"));
    form = std::make_unique<MainForm>(app, release);
    form->seed_random = [](Random& r) { r.set_seed(1942); };
    form->Activate();
    return *form;
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const formkit::ShownBox& box : app.recorded_boxes().shown) texts.push_back(box.text);
    return texts;
  }
  static void ChooseSquadron(SquadronEditor& ed, const std::string& id) {
    const auto at = std::find(ed.SquadBox.items.begin(), ed.SquadBox.items.end(), id);
    ASSERT_NE(at, ed.SquadBox.items.end());
    ed.SquadBox.UserChoose(static_cast<int>(at - ed.SquadBox.items.begin()));
    ASSERT_EQ(ed.SquadBox.text, id);
  }
  // The allegiance line of record "[squadron.<n>]" in squadrons.qzd.
  std::string Allegiance(int n) {
    const std::vector<std::string> lines = platform::ReadLines(*host, tmp.At(kSquadrons));
    const auto at = std::find(lines.begin(), lines.end(), "[squadron." + std::to_string(n) + "]");
    return at == lines.end() || lines.end() - at < 4 ? "" : *(at + 3);
  }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  formkit::Application app;
  std::unique_ptr<MainForm> form;
};

TEST_F(ReleaseWindowTest, StartUpTitleCountryFileAboutAndTitlePanel) {
  struct Case {
    Release release;
    const char* title;            // the title panel when qzd.ini is missing
    const char* about_release;    // in the About line
    const char* about_date;       //
    const char* no_country_box;   // the box for a missing country.cfg, "" for none
    int russia;                   // the alliance of country 5 after the start-up
    int country7;                 // and of country 7
    bool single_border;           // Panel1's edge
    formkit::Bevel outer, inner;  //
    const char* generation_box;   // Generate Mission without a country file, "" for none
  } cases[] = {
      {Release::k631, "Sarvane Beta 6.31", "Beta 6.31", "July 2004", "The CFS2 Country.Cfg file is not found.", 0, 0,
       true, formkit::Bevel::kRaised, formkit::Bevel::kNone, "The CFS2 Country.Cfg file is not found."},
      {Release::k61, "Sarvane Beta 6.1", "Beta 6.1", "January 2002", "", 1, 7, false, formkit::Bevel::kLowered,
       formkit::Bevel::kLowered, ""},
  };
  const std::string country_cfg = tmp.Read("sim/country.cfg");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    tmp.Write("sim/country.cfg", country_cfg);

    // Without qzd.ini the start-up stops after putting the release's title up.
    const std::string ini = tmp.Read("sim/qzd.ini");
    host->DeleteFile(tmp.At("sim/qzd.ini"));
    EXPECT_EQ(Start(c.release).Panel1.caption, c.title);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"File not found.\nqzd.ini"});  // named where QZD started
    tmp.Write("sim/qzd.ini", ini);

    // The edge of the title panel.
    EXPECT_EQ(form->Panel1.single_border, c.single_border);
    EXPECT_EQ(form->Panel1.bevel_outer, c.outer);
    EXPECT_EQ(form->Panel1.bevel_inner, c.inner);

    // A missing country.cfg stops release 6.31 only, after everything else.
    host->DeleteFile(tmp.At("sim/country.cfg"));
    MainForm& f = Start(c.release);
    const std::string box = c.no_country_box;
    EXPECT_EQ(BoxTexts(), box.empty() ? std::vector<std::string>{} : std::vector<std::string>{box});
    EXPECT_EQ(f.Panel1.caption, "Pilot: Briggs");
    EXPECT_EQ(f.core.nations.Alliance(5), c.russia);
    EXPECT_EQ(f.core.nations.Alliance(7), c.country7);

    // About: one line naming the release and its date.
    f.About1.Click();
    EXPECT_NE(f.Panel1.caption.find(c.about_release), std::string::npos) << f.Panel1.caption;
    EXPECT_NE(f.Panel1.caption.find(c.about_date), std::string::npos) << f.Panel1.caption;
    EXPECT_EQ(f.Panel1.caption.find('\n'), std::string::npos);

    // Without a country file the start-up of release 6.31 has not completed: Generate
    // Mission runs it again, which stops at the country file before the campaign is
    // touched; release 6.1 generates the mission, its name pools filled on the way.
    app.recorded_boxes().shown.clear();
    f.MissionButton.Click();
    const std::string stop = c.generation_box;
    EXPECT_EQ(BoxTexts(), stop.empty() ? std::vector<std::string>{} : std::vector<std::string>{stop});
    EXPECT_EQ(f.Panel1.caption.rfind("Mission Generated", 0) == 0, stop.empty()) << f.Panel1.caption;
    EXPECT_EQ(f.core.nations[3].first_names[0].empty(), !stop.empty());
  }
}

TEST_F(ReleaseWindowTest, NationBoxLoadingAndSavingInTheSquadronEditor) {
  // Squadron.1 (4th Kokutai, Japan) becomes country 7, which neither nation list holds.
  std::string squadrons = tmp.Read(kSquadrons);
  const std::size_t at = squadrons.find("name=4th Kokutai\r\nstartdt=01/08/1942\r\nallegiance=4");
  ASSERT_NE(at, std::string::npos);
  squadrons.replace(squadrons.find("allegiance=4", at), 12, "allegiance=7");
  tmp.Write(kSquadrons, squadrons);

  struct Case {
    Release release;
    std::vector<std::string> nations_at_start;  // the nation box before Files > Edit
    std::vector<std::string> nations;           // after it
    const char* country7_box;                   // loading the record of country 7
    const char* country7_name;                  // the nation shown for it
  } cases[] = {
      {Release::k631, {}, kSampleNations, "The nation begin played by the player is not in the Country.cfg file.", ""},
      {Release::k61, kSixOneNations, kSixOneNations, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.release));
    tmp.Write(kSquadrons, squadrons);
    MainForm& f = Start(c.release);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{});
    SquadronEditor& ed = f.editor;
    EXPECT_EQ(ed.NationComboBox.items, c.nations_at_start);
    f.Edit1.Click();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(ed.NationComboBox.items, c.nations);
    EXPECT_EQ(ed.NationComboBox.text, "United States");

    ChooseSquadron(ed, "Squadron.1");
    const std::string box = c.country7_box;
    EXPECT_EQ(BoxTexts(), box.empty() ? std::vector<std::string>{} : std::vector<std::string>{box});
    EXPECT_EQ(ed.NationComboBox.text, c.country7_name);
    EXPECT_EQ(ed.NationComboBox.items, c.nations);  // loading a record never refills the box
  }
}

// Saving turns the chosen name into a country number through the release's names; a
// name it does not know leaves the number as it was.
TEST_F(ReleaseWindowTest, SavingMapsTheChosenNationByTheReleasesNames) {
  const std::string squadrons = tmp.Read(kSquadrons);
  const struct {
    Release release;
    const char* nation;
    const char* saved;
  } cases[] = {
      {Release::k631, "Britain", "allegiance=1"}, {Release::k631, "Australia", "allegiance=10"},
      {Release::k631, "Poland", "allegiance=4"},  // not in the sample's country file
      {Release::k61, "Poland", "allegiance=13"},  {Release::k61, "Russia", "allegiance=5"},
      {Release::k61, "Romania", "allegiance=16"}, {Release::k61, "None", "allegiance=4"},
      {Release::k61, "Unknown", "allegiance=4"},  {Release::k61, "japan", "allegiance=4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.nation) + " " + std::to_string(static_cast<int>(c.release)));
    tmp.Write(kSquadrons, squadrons);
    MainForm& f = Start(c.release);
    f.Edit1.Click();
    SquadronEditor& ed = f.editor;
    ChooseSquadron(ed, "Squadron.1");  // Japan
    ed.NationComboBox.UserType(c.nation);
    ed.UpButton.Click();
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(Allegiance(1), c.saved);
  }
}

}  // namespace
}  // namespace qzd
