// The user's cycle on a copy of the sample simulator folder, as a player runs it, two
// turns in a row: ZORV in the campaign folder, then QZD's window (start-up, Files >
// Pilot in the first turn, Generate Mission), then KORVANE in the campaigns folder on
// the mission QZD wrote. Each program sees the folder it runs in as the Host's current
// folder; error boxes and the open dialog are the scripted ones of the window layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "testsupport/answering_window.h"
#include "testsupport/files_under.h"
#include "testsupport/temp_folder.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace {

bool ShowsRow(const std::vector<std::vector<std::string>>& screens, const std::string& row) {
  for (const auto& screen : screens)
    if (std::find(screen.begin(), screen.end(), row) != screen.end()) return true;
  return false;
}

// The "time=" lines of a mission, with their line numbers; the first is the mission's own.
std::vector<std::pair<std::size_t, std::string>> TimeLines(const std::string& mission) {
  std::vector<std::pair<std::size_t, std::string>> found;
  const std::vector<std::string> lines = platform::SplitLines(mission);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("time=", 0) == 0) found.emplace_back(i, lines[i]);
  return found;
}

// The aircraft and payload number of every AI unit that flies a patrol or an escort in a
// mission (formation directive 32 or 16): a flight's units stand right before its formation,
// the unit types after all flights.
std::vector<std::pair<std::string, std::string>> PatrolPayloads(const std::string& mission) {
  std::map<std::string, std::string> aircraft;             // type id -> aircraft name
  std::vector<std::pair<std::string, std::string>> units;  // (type id, payload) of the next formation
  std::vector<std::pair<std::string, std::string>> patrols;
  std::string section, type_id;
  const std::vector<std::string> lines = platform::SplitLines(mission);
  for (const std::string& line : lines) {
    if (line.rfind("[", 0) == 0) section = line.substr(0, line.find('.'));
    if (line.rfind("type_id=", 0) == 0) type_id = line.substr(8);
    if (section == "[unit_type" && line.rfind("name=", 0) == 0) aircraft[type_id] = line.substr(5);
  }
  for (const std::string& line : lines) {
    if (line.rfind("[", 0) == 0) {
      if (section == "[formation") units.clear();
      section = line.substr(0, line.find('.'));
    }
    if (line.rfind("type_id=", 0) == 0) type_id = line.substr(8);
    // The player's own flight (unit type 3800) carries the payload the player chose.
    if (section == "[unit" && line.rfind("payload=", 0) == 0 && type_id != "3800")
      units.emplace_back(type_id, line.substr(8));
    if (section == "[formation" && (line == "directive=32" || line == "directive=16"))
      for (const auto& [type, payload] : units) patrols.emplace_back(aircraft.at(type), payload);
  }
  return patrols;
}

bool ShowsText(const std::vector<std::vector<std::string>>& screens, const std::string& text) {
  for (const auto& screen : screens)
    for (const std::string& row : screen)
      if (row.find(text) != std::string::npos) return true;
  return false;
}

class SuiteCycle : public ::testing::Test {
 protected:
  SuiteCycle() : host(platform::NewDiskHost()) {
    tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
    // qzd.ini's campaign folder as the sample ships it and the folder list stores a folder
    // below the main one: relative to the main folder, so it names the copy's campaign.
    EXPECT_EQ(platform::ReadLines(*host, tmp.At("sim/qzd.ini")).at(0), "qzd_campaign\\Guadalcanal");
  }

  // ZORV in the campaign folder: Enter at the instructions, a key at the end.
  void RunZorv() {
    SCOPED_TRACE("ZORV");
    host->SetCurrentFolder(campaign);
    textfile::ScriptedWindow window("\rx");
    textfile::Runtime rt(*host, window);
    EXPECT_EQ(textfile::RunProgram(rt, zorv::ZorvMain), textfile::Outcome::kEndPrompt);
    for (const std::string& box : window.Boxes()) ADD_FAILURE() << box;
    EXPECT_EQ(window.LastScreen().back(), "Press any key to continue");
  }

  // QZD started in the simulator folder; the pilot log chosen in Files > Pilot when
  // `pilot` is given; then Generate Mission. Returns the title panel's text.
  std::string RunQzd(const std::string& pilot, const std::string& caption_at_start) {
    SCOPED_TRACE("QZD");
    host->SetCurrentFolder(tmp.At("sim"));
    formkit::Application app(*host, "QZD.exe");
    qzd::MainForm form(app);
    form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
    form.Activate();
    EXPECT_EQ(form.Panel1.caption, caption_at_start);
    if (!pilot.empty()) {
      app.scripted_chooser().answers.push_back(form.core.settings.main_folder + "PilotLog\\" + pilot);
      form.Pilot1.Click();
      EXPECT_EQ(form.Panel1.caption, "Pilot: " + pilot.substr(0, pilot.size() - 4));
    }
    form.MissionButton.Click();
    for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
    return form.Panel1.caption;
  }

  // KORVANE in the campaigns folder: Enter at every question and at the end, but "7" at
  // the first payload question (the player's own aircraft).
  std::vector<std::vector<std::string>> RunKorvane() {
    SCOPED_TRACE("KORVANE");
    host->SetCurrentFolder(tmp.At("sim/campaigns"));
    testsupport::AnsweringWindow window({{"desired payload (hit ENTER for no change)", "7"}}, 40);
    textfile::Runtime rt(*host, window);
    korvane::Korvane program(rt);
    EXPECT_EQ(textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); }), textfile::Outcome::kEndPrompt);
    for (const std::string& box : window.Boxes()) ADD_FAILURE() << box;
    EXPECT_EQ(window.LastScreen().back(), "Press any key to continue");
    return window.Snapshots();
  }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  const std::string campaign = tmp.At("sim/qzd_campaign/Guadalcanal");
};

TEST_F(SuiteCycle, TwoTurnsOnACopyOfTheSample) {
  const std::set<std::string> sample_files = testsupport::FilesUnder(tmp.At("sim"));

  struct Turn {
    std::string pilot;          // chosen in Files > Pilot ("": kept from qzd.ini)
    std::string start_caption;  // the title panel after start-up
    bool marked;                // the active squadron file carries the option marks
    std::string time;           // the time line KORVANE gives the mission
    bool ai_flights;            // AI patrols and strikes fly (the smaller file's squadrons stay home)
  };
  const Turn turns[] = {
      {"Briggs.LOG", "No Pilot Chosen", true, "time=09:00", false},
      // After a restart the stored log, named as the simulator names pilot logs, shows.
      {"", "Pilot: Briggs", false, "time=13:00", true},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.time);
    // ZORV exchanges the two squadron files of the sample.
    const std::string active = tmp.Read("sim/qzd_campaign/Guadalcanal/squadrons.qzd");
    RunZorv();
    EXPECT_EQ(tmp.Read("sim/qzd_campaign/Guadalcanal/squadz.qzd"), active);

    const std::string caption = RunQzd(turn.pilot, turn.start_caption);
    // Below the main folder the log is kept relative to it, as the campaign folder is.
    EXPECT_EQ(platform::ReadLines(*host, tmp.At("sim/qzd.ini")).at(1), "PilotLog\\Briggs.LOG");
    const std::string generated = tmp.Read("sim/campaigns/Mission.mis");
    EXPECT_EQ(generated, tmp.Read("sim/missions/Mission.mis"));
    EXPECT_EQ(tmp.Read("sim/campaigns/Mission.dyn"), tmp.Read("sim/missions/Mission.dyn"));
    EXPECT_EQ(generated.find("\r\n\"summary_string\"=  >+") != std::string::npos, turn.marked);
    // The title panel names the mission's date and hour.
    const auto before = TimeLines(generated);
    ASSERT_FALSE(before.empty());
    const std::size_t date_at = generated.find("\r\ndate=");
    ASSERT_NE(date_at, std::string::npos);
    EXPECT_EQ(caption,
              "Mission Generated:  " + generated.substr(date_at + 7, 10) + ", " + before[0].second.substr(5) + " hrs.");

    const auto screens = RunKorvane();
    // The AI patrols of QZD: KORVANE keeps one at each base (the count stored by the first
    // turn), and the second turn's patrols are one per base, so none is freed as an escort
    // (the cycle over several days shows escorts).
    const std::string processed = tmp.Read("sim/campaigns/Mission.mis");
    EXPECT_EQ(generated.find("\r\ndirective=32\r\n") != std::string::npos, turn.ai_flights);
    EXPECT_EQ(processed.find("\r\ndirective=32\r\n") != std::string::npos, turn.ai_flights);
    EXPECT_EQ(processed.find("\r\ndirective=16\r\n"), std::string::npos);
    // Every patrol flies with a load a patrol carries: guns, not bombs.
    const auto patrols = PatrolPayloads(processed);
    EXPECT_EQ(patrols.empty(), !turn.ai_flights);
    for (const auto& [aircraft, payload] : patrols) {
      const std::string dp = tmp.Read("sim/aircraft/" + aircraft + "/" + aircraft + ".dp");
      const std::size_t at = dp.find("payload_name.0" + payload + "=");
      ASSERT_NE(at, std::string::npos) << aircraft << " payload " << payload;
      const std::string load = dp.substr(at, dp.find('\r', at) - at);
      EXPECT_EQ(load.find("Bombs"), std::string::npos) << load;
      EXPECT_NE(load.find("Guns"), std::string::npos) << load;
    }
    EXPECT_EQ(ShowsRow(screens, "Multiple 'squadrons' files detected - CAP code adjusted accordingly"), turn.marked);
    // The plan of the player's airfield names the player's flight, and the player's
    // payload is the one typed.
    EXPECT_TRUE(ShowsText(screens, ": YOUR SQUADRON "));
    EXPECT_EQ(generated.find("\r\npayload=7\r\n"), std::string::npos);
    EXPECT_NE(processed.find("\r\npayload=7\r\n"), std::string::npos);
    // The mission's time line is set; the copy in missions\ stays as QZD wrote it.
    const auto after = TimeLines(tmp.Read("sim/campaigns/Mission.mis"));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].first, before[0].first);
    EXPECT_EQ(after[0].second, turn.time);
    EXPECT_EQ(tmp.Read("sim/campaigns/TIME"), turn.time + "\r\n");
    EXPECT_EQ(tmp.Read("sim/missions/Mission.mis"), generated);
  }

  // Nothing but the missions, KORVANE's patrol count and ZORV's listing was added, and
  // nothing went missing.
  EXPECT_EQ(testsupport::FilesAdded(tmp.At("sim"), sample_files), testsupport::SampleCycleFiles());
  EXPECT_EQ(testsupport::FilesGone(tmp.At("sim"), sample_files), std::set<std::string>{});
}

}  // namespace
