// The user's cycle over several campaign days on a copy of the sample simulator folder,
// for both releases of QZD: each day ZORV runs in the campaign folder, QZD generates a
// mission in its real Qt window (offscreen; the Generate Mission button pressed through
// Qt), KORVANE rewrites the mission in the campaigns folder, and then the flight is
// simulated: the test writes the debrief text and the event log as the simulator does,
// naming units of the written mission as lost (an AI flight's pilots, ships, an
// installation), and raises the counts of the pilot log. With two squadron files QZD
// then generates once more without flying. Each flight's results are taken once, by the
// first generation that finds them. QZD is left open for two days at a time, so
// the front also moves by the bonus of the last flight it read.
//
// After each program the campaign files and the mission are checked against the rules
// the programs promise, computed from the files before and after the step: squadron
// files exchanged and capped, losses applied, rosters refilled, ships sunk, sunk task
// forces pruned and routes advanced, the clock and the front advanced, the pilot log's
// wingmen raised, the flights sized, KORVANE's time line and patrol count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "formkit/qt/qt_window.h"
#include "generator/simulator/nations.h"
#include "generator/window/main_form.h"
#include "generator/window/window_program.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "tests/multiday/campaign_reading.h"
#include "testsupport/answering_window.h"
#include "testsupport/files_under.h"
#include "testsupport/hang_limit.h"
#include "testsupport/qt_test_main.h"
#include "testsupport/temp_folder.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace qzd {
// The release a test runs as, by its number.
inline void PrintTo(Release release, std::ostream* os) { *os << (release == Release::k61 ? "6.1" : "6.31"); }
}  // namespace qzd

namespace {

using namespace cycle;
using qzd::Release;

// QZD's window, started in the simulator folder and activated so that its start-up runs.
struct QzdSession {
  QzdSession(platform::Host& host, qzd::Program program, std::uint32_t seed)
      : app(host, program.name), form(app, program.release), window(form), folder(host.CurrentFolder()) {
    form.seed_random = [seed](qzd::Random& r) { r.set_seed(seed); };
    window.widget().show();
    window.widget().activateWindow();
    testsupport::WaitUntil([&] { return !form.core.settings.main_folder.empty(); },
                           [] { QApplication::processEvents(QEventLoop::AllEvents, 50); });
  }

  // Presses Generate Mission in QZD's own current folder (the other programs ran in
  // theirs meanwhile); returns the title panel's text.
  std::string Generate() {
    app.host().SetCurrentFolder(folder);
    static_cast<QPushButton*>(window.WidgetFor(form.MissionButton))->click();
    for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
    app.recorded_boxes().shown.clear();
    return form.Panel1.caption;
  }

  formkit::Application app;
  qzd::MainForm form;
  formkit_qt::Window window;
  std::string folder;  // the folder QZD started in
};

// The campaign's hour and date after `steps` campaign steps from `c`, every draw tried
// (Night off: a step adds 4 to 6 hours; past 14 it is the next day, 5 to 8 hours).
std::set<std::string> ReachableClock(const Campaign& c, int steps) {
  struct Clock {
    int hour, day, month, year;
  };
  std::vector<Clock> clocks = {{c.hour, c.day, c.month, c.year}};
  for (int s = 0; s < steps; ++s) {
    std::vector<Clock> next;
    for (const Clock& k : clocks)
      for (int r = 0; r < 3; ++r) {
        const int f = k.hour + 4 + r;
        if (f <= 14) {
          next.push_back({f, k.day, k.month, k.year});
          continue;
        }
        for (int h = 5; h <= 8; ++h) {
          Clock n{h, k.day + 1, k.month, k.year};
          if (n.day > 28) n = {h, 1, n.month + 1, n.year};
          if (n.month > 12) n = {h, n.day, 1, n.year + 1};
          next.push_back(n);
        }
      }
    clocks = next;
  }
  std::set<std::string> texts;
  for (const Clock& k : clocks) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:00 %02d/%02d/%04d", k.hour, k.day, k.month, k.year);
    texts.insert(text);
  }
  return texts;
}

std::string ClockText(const Campaign& c) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:00 %02d/%02d/%04d", c.hour, c.day, c.month, c.year);
  return text;
}

// The squadron whose first pilots fly `flight`, in slot order (names may repeat across
// squadrons, the whole flight does not); nullptr when none does.
const Squadron* FlownBy(const SquadronFile& file, const std::vector<FlightUnit>& flight) {
  for (const Squadron& s : file.squadrons)
    if (flight.size() <= s.roster.size() &&
        std::equal(flight.begin(), flight.end(), s.roster.begin(),
                   [](const FlightUnit& unit, const Pilot& p) { return unit.name == p.name; }))
      return &s;
  return nullptr;
}

// Whether `value` lies within `slack` of one of `targets`.
bool Near(std::int64_t value, const std::vector<std::int64_t>& targets, std::int64_t slack) {
  return std::any_of(targets.begin(), targets.end(), [&](std::int64_t t) { return std::llabs(value - t) <= slack; });
}

// A front coordinate read and written back loses up to 0.01 minute per conversion.
constexpr std::int64_t kConversionSlack = 400;

class MultiDayCycle : public ::testing::TestWithParam<Release> {
 protected:
  MultiDayCycle() : host(platform::NewDiskHost()) {
    tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
    // The campaign folder as the sample ships it and the folder list stores a folder below
    // the main one (relative to it); the pilot log as Files > Pilot stores a log below the
    // main folder (relative to it too).
    std::vector<std::string> ini = platform::ReadLines(*host, tmp.At("sim/qzd.ini"));
    EXPECT_EQ(ini.at(0), "qzd_campaign\\Guadalcanal");
    ini.at(1) = "PilotLog\\Briggs.LOG";
    platform::WriteLines(*host, tmp.At("sim/qzd.ini"), ini);
    country_cfg = tmp.Read("sim/country.cfg");
    // Release 6.1 has its nations built in and reads no country file.
    if (release() == Release::k61) std::filesystem::remove(tmp.At("sim/country.cfg"));
    // VMF-121 comes back from heavy losses with one aircraft, so that a squadron with
    // fewer aircraft than a full flight flies (the releases size its flight apart).
    std::string squadrons = Campaign("squadrons.qzd");
    const std::size_t planes = squadrons.find("planes=", squadrons.find("name=VMF-121"));
    squadrons.replace(planes, 8, "planes=1");
    tmp.Write("sim/qzd_campaign/Guadalcanal/squadrons.qzd", squadrons);
  }

  Release release() const { return GetParam(); }
  std::string Campaign(const std::string& file) const { return tmp.Read("sim/qzd_campaign/Guadalcanal/" + file); }

  void RunZorv() {
    host->SetCurrentFolder(campaign);
    textfile::ScriptedWindow window("\rx");
    textfile::Runtime rt(*host, window);
    EXPECT_EQ(textfile::RunProgram(rt, zorv::ZorvMain), textfile::Outcome::kEndPrompt);
    for (const std::string& box : window.Boxes()) ADD_FAILURE() << box;
  }

  void RunKorvane() {
    host->SetCurrentFolder(tmp.At("sim/campaigns"));
    testsupport::AnsweringWindow window({{"Please enter your recommended minimum number of CAP's you want", "0"}}, 60);
    textfile::Runtime rt(*host, window);
    korvane::Korvane program(rt);
    EXPECT_EQ(textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); }), textfile::Outcome::kEndPrompt);
    for (const std::string& box : window.Boxes()) ADD_FAILURE() << box;
  }

  // ZORV: with two squadron files it exchanges them, taking the option marks from the
  // file that becomes the alternate one; it caps the aircraft of squadrons at airfields
  // of runways.qzd at 8, or by their side's intact installations when mark 3 is on;
  // removes the task forces whose eight ships are all lost, with their sections of
  // taskforces.qzd, and numbers the rest from 0; and with mark 4 on moves every task
  // force (at sea, or also in port with mark 5) to the furthest route position of its
  // nation digit.
  void CheckZorv(const std::string& ships, const std::string& taskforces, const std::string& squadrons,
                 const std::string& squadz) {
    SCOPED_TRACE("ZORV");
    const bool two_files = !squadz.empty();
    std::string marks;
    if (two_files) {
      marks = "-----";
      for (const std::string& line : LinesOf(squadrons))
        if (StartsWith(line, "name=>")) marks = line.substr(5, 5);
      EXPECT_EQ(LinesOf(Campaign("squadz.qzd")), LinesOf(squadrons));
    }
    if (marks.size() >= 3 && marks[2] == '+') ++capped_by_installations;
    const Lines capped = CappedSquadrons(two_files ? squadz : squadrons, marks);
    if (capped != LinesOf(two_files ? squadz : squadrons)) ++planes_capped;
    EXPECT_EQ(LinesOf(Campaign("squadrons.qzd")), capped);

    const std::vector<TaskForce> before = ReadShips(ships);
    const std::vector<Lines> sections = ReadTaskforceSections(taskforces);
    Lines kept_ships, kept_sections;
    int number = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
      if (std::count(before[k].labels.begin(), before[k].labels.end(), "Sunk") == 8) {
        ++pruned;
        continue;
      }
      Lines record = before[k].lines;
      record[0] = "[squadron." + std::to_string(number) + "]";
      kept_ships.insert(kept_ships.end(), record.begin(), record.end());
      Lines section = sections.at(k);
      for (std::string& line : section) {
        if (StartsWith(line, "[unit_type.")) line = "[unit_type." + std::to_string(number) + "]";
        if (StartsWith(line, "[waypoint_path.")) line = "[waypoint_path." + std::to_string(number) + "]";
      }
      kept_sections.insert(kept_sections.end(), section.begin(), section.end());
      ++number;
    }
    const Lines advanced = AdvancedShips(kept_ships, marks);
    if (advanced != kept_ships) ++routes_advanced;
    EXPECT_EQ(LinesOf(Campaign("ships.qzd")), advanced);
    EXPECT_EQ(LinesOf(Campaign("taskforces.qzd")), kept_sections);
  }

  // The squadron file as ZORV's caps leave it.
  Lines CappedSquadrons(const std::string& squadrons, const std::string& marks) const {
    // Each side's share of intact installations (1 without installations).
    std::map<int, int> units, intact;
    int side = 0;
    bool inside = false;
    for (const std::string& line : LinesOf(Campaign("infrastructures.qzd"))) {
      if (StartsWith(line, "allegiance=")) side = std::stoi(line.substr(11));
      if (StartsWith(line, "[unit.")) {
        inside = true;
        ++units[side];
      }
      if (line.size() == 1 && inside) intact[side] += line[0] - '0';
      if (StartsWith(line, "position_pbh")) inside = false;
    }
    std::set<std::string> airfields;
    for (const std::string& line : LinesOf(Campaign("runways.qzd")))
      if (StartsWith(line, "name=")) airfields.insert(line.substr(5));
    Lines lines = LinesOf(squadrons);
    bool at_airfield = false;
    for (std::string& line : lines) {
      if (StartsWith(line, "allegiance=")) side = std::stoi(line.substr(11));
      if (StartsWith(line, "base=")) at_airfield = airfields.count(line.substr(5)) > 0;
      if (!at_airfield || !StartsWith(line, "planes=")) continue;
      int cap = 8;
      if (marks.size() >= 3 && marks[2] == '+') {
        const float ratio = units[side] == 0 ? 1.0f : static_cast<float>(intact[side]) / units[side];
        cap = std::max(static_cast<int>(std::floor(ratio * 8 + 0.5f)) - 1, 0);
      }
      const int planes = std::isdigit(static_cast<unsigned char>(line.back())) ? line.back() - '0' : 0;
      line = "planes=" + std::to_string(std::min(planes, cap));
    }
    return lines;
  }

  // ships.qzd as ZORV's route advance leaves it.
  static Lines AdvancedShips(Lines lines, const std::string& marks) {
    if (marks.size() < 4 || marks[3] != '+') return lines;
    std::map<int, int> furthest;
    int digit = 0;
    for (const std::string& line : lines) {
      if (StartsWith(line, "allegiance=")) digit = line.back() - '0';
      if (StartsWith(line, "waypoint=")) furthest[digit] = std::max(furthest[digit], std::stoi(line.substr(9)));
    }
    for (std::string& line : lines) {
      if (StartsWith(line, "allegiance=")) digit = line.back() - '0';
      if (StartsWith(line, "waypoint=") && !(StartsWith(line, "waypoint=0") && marks.back() != '+'))
        line = "waypoint=" + std::to_string(furthest[digit]);
    }
    return lines;
  }

  // The clock moved by two campaign steps; the front by two moves of 25,000 millionths
  // of a degree at most each (1942) plus twice the bonus in effect, along a line of
  // constant latitude; the mission shows the front as it stood between the two moves.
  void CheckClockAndFront(const cycle::Campaign& before, std::int64_t bonus, const std::string& mission) {
    SCOPED_TRACE("clock and front");
    const cycle::Campaign after = ReadCampaign(Campaign("campaign.qzd"));
    EXPECT_TRUE(ReachableClock(before, 2).count(ClockText(after))) << ClockText(before) << " -> " << ClockText(after);
    const std::string mission_clock =
        mission.substr(mission.find("\r\ntime=") + 7, 5) + " " + mission.substr(mission.find("\r\ndate=") + 7, 10);
    EXPECT_EQ(mission_clock, ClockText(after));
    EXPECT_EQ(after.first0, after.first1);
    EXPECT_EQ(after.second0, before.second0);
    EXPECT_EQ(after.second1, before.second1);
    const std::int64_t from = MicroDegrees(before.first0);
    const std::int64_t to = MicroDegrees(after.first0);
    EXPECT_TRUE(Near(to - from - 2 * bonus, {-50000, -25000, 0, 25000, 50000}, kConversionSlack))
        << before.first0 << " -> " << after.first0 << " with bonus " << bonus;
    if (std::llabs(to - from) > kConversionSlack) ++front_moves;
    const std::size_t at = mission.find("[frontline.0]\r\nwaypoint.0=");
    ASSERT_NE(at, std::string::npos);
    std::string first, second;
    SplitPoint(mission.substr(at + 15, mission.find("\r\n", at + 15) - at - 15), first, second);
    const std::int64_t between = MicroDegrees(first);
    EXPECT_TRUE(Near(between - from - bonus, {-25000, 0, 25000}, kConversionSlack)) << first;
    EXPECT_TRUE(Near(to - between - bonus, {-25000, 0, 25000}, kConversionSlack)) << first;
  }

  // Each squadron's pilots named in the debrief, and those without a name, are replaced
  // by new pilots, and a lost pilot flies in no unit of the mission; the count of aircraft
  // follows the release's rule; the player's count loses the friendly aircraft of the
  // event log.
  void CheckSquadrons(const std::string& before_text, const Lines& debrief, const Lines& events,
                      const std::string& mission) {
    SCOPED_TRACE("squadrons.qzd");
    const SquadronFile before = ReadSquadrons(before_text);
    const SquadronFile after = ReadSquadrons(Campaign("squadrons.qzd"));
    const std::vector<std::string> shot_down = Entries(debrief, " was shot down.");
    int player = before.player_planes - FriendlyLosses(events) + 1;
    player = std::min(std::max(player, 2), 4);  // Small Squadrons is on
    EXPECT_EQ(after.player_planes, player);
    const std::vector<std::string> units = NameStrings(mission);
    std::set<std::string> pilots;
    for (const Squadron& s : after.squadrons)
      for (const Pilot& p : s.roster) pilots.insert(p.name);
    ASSERT_EQ(after.squadrons.size(), before.squadrons.size());
    for (std::size_t r = 0; r < before.squadrons.size(); ++r) {
      const Squadron& was = before.squadrons[r];
      const Squadron& now = after.squadrons[r];
      SCOPED_TRACE(was.name);
      EXPECT_EQ(now.name, was.name);
      EXPECT_EQ(now.allegiance, was.allegiance);
      int losses = 0, rehits = 0;
      for (int slot = 0; slot < 8; ++slot) {
        const Pilot& p = was.roster[slot];
        const Pilot& n = now.roster[slot];
        // The first entry naming the pilot replaces him; each later entry is tested against
        // the new name, which may be named there too (a name drawn twice) and count again.
        std::size_t first = 0;
        while (first < shot_down.size() && !Contains(shot_down[first], p.name)) ++first;
        const int hits = first < shot_down.size() || Trimmed(p.name).empty() ? 1 : 0;
        if (first < shot_down.size()) rehits += static_cast<int>(shot_down.size() - 1 - first);
        losses += hits;
        EXPECT_EQ(now.roster_lines[slot].substr(3, 13), " 000 000 000 ");
        EXPECT_TRUE(n.aggression >= 0 && n.aggression <= 2) << now.roster_lines[slot];
        if (hits == 0) {
          EXPECT_EQ(n.name, p.name);
          EXPECT_TRUE(n.skill >= p.skill && n.skill <= std::min(p.skill + 1, 4)) << now.roster_lines[slot];
          EXPECT_LE(std::abs(n.aggression - p.aggression), 1) << now.roster_lines[slot];
          continue;
        }
        ++replaced;
        if (!pilots.count(p.name)) {
          EXPECT_EQ(std::count(units.begin(), units.end(), p.name), 0) << p.name;
        }
        EXPECT_LE(n.skill, was.skill + 1) << now.roster_lines[slot];
        EXPECT_LE(n.aggression, 1) << now.roster_lines[slot];
        CheckNewName(n.name, std::stoi(was.allegiance));
      }
      if (rehits == 0) {
        EXPECT_EQ(now.planes, Planes(was.planes, losses)) << losses << " lost";
      } else {
        EXPECT_TRUE(now.planes <= Planes(was.planes, losses) && now.planes >= Planes(was.planes, losses + rehits))
            << losses << " lost, " << rehits << " more entries after them";
      }
    }
  }

  // Every AI flight of the mission is flown by pilots of one squadron's roster, in slot
  // order, with their skills and aggressions, as many as the squadron's flight size allows: at most 4 with Small
  // Squadrons; release 6.31 flies no more aircraft than the squadron has, 6.1 draws its flight sizes whatever the
  // count.
  void CheckFlights(const std::string& mission) {
    SCOPED_TRACE("flights");
    const SquadronFile file = ReadSquadrons(Campaign("squadrons.qzd"));
    for (const std::vector<FlightUnit>& flight : AiFlights(mission)) {
      ASSERT_FALSE(flight.empty());
      const Squadron* squadron = FlownBy(file, flight);
      ASSERT_NE(squadron, nullptr) << flight[0].name;
      SCOPED_TRACE(squadron->name);
      for (std::size_t k = 0; k < flight.size(); ++k) {
        EXPECT_EQ(flight[k].skill, squadron->roster[k].skill) << flight[k].name;
        EXPECT_EQ(flight[k].aggression, squadron->roster[k].aggression) << flight[k].name;
      }
      const int size = release() == Release::k61 ? 4 : std::min(squadron->planes, 4);
      EXPECT_EQ(static_cast<int>(flight.size()), size) << squadron->planes << " aircraft";
      if (squadron->planes < 4) ++weak_flights;
      ++flights;
    }
  }

  // A replacement pilot's name: "first name" + " " + "surname". Release 6.31 draws them
  // from the country file's pools (never the last two first names nor the last three
  // surnames); 6.1 from places 0 to 29 of its built-in pools.
  void CheckNewName(const std::string& name, int country) {
    std::vector<std::string> first, last;
    if (release() == Release::k631) {
      first = NamePool(country_cfg, country, "first_names=");
      last = NamePool(country_cfg, country, "last_names=");
      first.resize(first.size() - 2);
      last.resize(last.size() - 3);
    } else {
      qzd::Qzd pools(*host, Release::k61);
      qzd::NameGenerator(pools);
      for (std::size_t place = 0; place < 30; ++place) {
        first.push_back(pools.nations[country].first_names[place]);
        last.push_back(pools.nations[country].last_names[place]);
      }
    }
    const std::size_t blank = name.find(' ');
    ASSERT_NE(blank, std::string::npos) << name;
    EXPECT_NE(std::find(first.begin(), first.end(), name.substr(0, blank)), first.end()) << name;
    EXPECT_NE(std::find(last.begin(), last.end(), name.substr(blank + 1)), last.end()) << name;
  }

  // Aircraft of a squadron after a generation: 6.31 adds the replacement before it caps
  // at 8 and takes the losses off after; 6.1 takes the losses off first.
  int Planes(int planes, int losses) const {
    if (release() == Release::k61) return std::clamp(planes - losses + 1, 0, 8);
    return std::max(std::min(planes + 1, 8) - losses, 0);
  }

  // A ship named in the debrief is lost ("Sunk"); ships afloat follow the release's rule;
  // a task force at sea advances 3 to 5 points and is back in port at its path's end. The
  // mission holds the ships still afloat of the task forces at sea, and no other.
  void CheckShips(const std::string& before_text, const Lines& debrief, const std::string& mission) {
    SCOPED_TRACE("ships.qzd");
    const std::vector<TaskForce> before = ReadShips(before_text);
    const std::vector<TaskForce> after = ReadShips(Campaign("ships.qzd"));
    const std::vector<Lines> sections = ReadTaskforceSections(Campaign("taskforces.qzd"));
    std::vector<std::string> knocked_out = Entries(debrief, " was knocked out.");
    for (const std::string& entry : Entries(debrief, " was sunk.")) knocked_out.push_back(entry);
    const std::vector<std::string> units = NameStrings(mission);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
      const TaskForce& was = before[k];
      const TaskForce& now = after[k];
      SCOPED_TRACE(was.name);
      int losses = 0;
      for (int slot = 0; slot < 8; ++slot) {
        bool lost = was.labels[slot].empty();
        for (const std::string& entry : knocked_out) lost = lost || Contains(entry, was.labels[slot]);
        if (lost && was.labels[slot] != "Sunk") ++sunk;
        losses += lost;
        EXPECT_EQ(now.labels[slot], lost ? "Sunk" : was.labels[slot]);
        const bool sails = now.labels[slot] != "Sunk" && now.waypoint > 0;
        EXPECT_EQ(std::count(units.begin(), units.end(), now.labels[slot]), sails ? 1 : 0) << now.labels[slot];
      }
      const int ships = release() == Release::k61 ? std::clamp(was.ships - losses + 1, 0, 8)
                                                  : std::max(std::min(was.ships + 1, 8) - losses, 0);
      EXPECT_EQ(now.ships, ships) << losses << " lost";
      const int last = LastPathIndex(sections.at(k));
      std::set<int> positions;
      if (was.waypoint <= 0) positions.insert(was.waypoint);
      for (int step = 3; step <= 5; ++step) positions.insert(was.waypoint + step >= last ? 0 : was.waypoint + step);
      EXPECT_TRUE(positions.count(now.waypoint)) << was.waypoint << " -> " << now.waypoint;
    }
  }

  // Each wingman's skill is raised to the square root of his score, at most 4 and not
  // below the player squadron's skill (2); the other lines of the log stay.
  void CheckPilotLog(const Lines& before) {
    SCOPED_TRACE("pilot log");
    const Lines after = LinesOf(tmp.Read("sim/PilotLog/Briggs.LOG"));
    ASSERT_EQ(after.size(), before.size());
    const std::vector<Wingman> was = ReadWingmen(before);
    const std::vector<Wingman> now = ReadWingmen(after);
    ASSERT_EQ(now.size(), was.size());
    Lines expected = before;
    for (const Wingman& w : was) {
      const int root = static_cast<int>(std::sqrt(static_cast<double>(w.a + w.b + w.c / 2)));
      const int skill = std::max(std::min(std::max(w.skill, root), 4), 2);
      expected[w.at + 6] = "skill=" + std::to_string(skill);
      if (skill > w.skill) ++raised;
    }
    EXPECT_EQ(after, expected);
  }

  // An installation intact before stays intact unless the debrief names it; one the
  // debrief names is not placed in the new mission.
  void CheckInstallations(const std::string& before_text, const Lines& debrief, const std::string& script) {
    SCOPED_TRACE("infrastructures.qzd");
    const Lines before = LinesOf(before_text);
    const Lines after = LinesOf(Campaign("infrastructures.qzd"));
    ASSERT_EQ(after.size(), before.size());
    const std::vector<std::string> destroyed = Entries(debrief, " was destroyed.");
    const std::vector<std::string> placed = DebriefTexts(script);
    for (std::size_t i = 0; i + 1 < before.size(); ++i) {
      if (!StartsWith(before[i], "[unit.")) {
        if (i == 0 || !StartsWith(before[i - 1], "[unit.")) {
          EXPECT_EQ(after[i], before[i]);
        }
        continue;
      }
      bool named = false;
      for (const std::string& entry : destroyed) named = named || Contains(entry, before[i]);
      if (named) {
        EXPECT_TRUE(after[i + 1] == "0" || after[i + 1] == "1") << before[i];
        EXPECT_EQ(std::count(placed.begin(), placed.end(), before[i] + " was destroyed."), 0) << before[i];
      } else if (before[i + 1] == "1") {
        EXPECT_EQ(after[i + 1], "1") << before[i];
      }
    }
  }

  // KORVANE gives every time line of the mission before 17:00 the new time of day (the
  // mission's own and the flights' start times alike) and every visibility line one
  // fixed visibility; it keeps their number. It turns patrols, and nothing else, into
  // escorts; every other flight keeps its directive.
  void CheckKorvaneLines(const std::string& generated, const std::string& time_line) {
    SCOPED_TRACE("KORVANE");
    EXPECT_TRUE(time_line == "time=09:00" || time_line == "time=13:00") << time_line;
    auto count = [](const Lines& lines, const std::string& key) {
      return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return StartsWith(l, key); });
    };
    const Lines before = LinesOf(generated);
    const Lines after = LinesOf(tmp.Read("sim/campaigns/Mission.mis"));
    EXPECT_EQ(count(after, "time="), count(before, "time="));
    EXPECT_EQ(count(after, "visibility"), count(before, "visibility"));
    EXPECT_GT(count(after, "time="), 0);
    const std::vector<std::string> was = FormationDirectives(generated);
    const std::vector<std::string> now = FormationDirectives(tmp.Read("sim/campaigns/Mission.mis"));
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t f = 0; f < was.size(); ++f) {
      if (now[f] == "directive=16" && was[f] == "directive=32") {
        ++escorts;
        continue;
      }
      EXPECT_EQ(now[f], was[f]) << "formation " << f;
    }
    for (const std::string& line : after) {
      const bool early =
          StartsWith(line, "time=") && line.size() >= 5 && std::atoi(line.substr(line.size() - 5, 2).c_str()) < 17;
      if (early) {
        EXPECT_EQ(line, time_line);
      }
      if (StartsWith(line, "visibility")) {
        EXPECT_EQ(line, "visibility.0=24140,0.00,18000.00");
      }
    }
  }

  // The flight: the simulator reports the pilots of one AI flight shot down (the flight
  // of the squadron with the fewest aircraft, so that losses bite), from the second
  // day on every ship of the mission sunk, its first installation destroyed, and the player's objective achieved on odd
  // days only (the last line decides); the event log holds one enemy and `friendly` friendly aircraft lost; the first
  // wingman of the pilot log flies and scores.
  void Fly(int day, int friendly) {
    SCOPED_TRACE("flight");
    const std::vector<std::string> texts = DebriefTexts(tmp.Read("sim/campaigns/Mission.dyn"));
    const SquadronFile file = ReadSquadrons(Campaign("squadrons.qzd"));
    std::vector<FlightUnit> victims;
    std::string victims_squadron;
    int fewest = 9;
    for (const std::vector<FlightUnit>& flight : AiFlights(tmp.Read("sim/campaigns/Mission.mis"))) {
      const Squadron* s = FlownBy(file, flight);
      if (s && s->planes < fewest) {
        fewest = s->planes;
        victims = flight;
        victims_squadron = s->name;
      }
    }
    Lines debrief = {"Mission Debriefing"};
    shot_down.clear();
    for (const FlightUnit& unit : victims)
      if (std::count(texts.begin(), texts.end(), unit.name + " was shot down.")) {
        debrief.push_back(unit.name + " was shot down.");
        shot_down.emplace_back(victims_squadron, unit.name);
      }
    for (const std::string& t : texts)
      if (Contains(t, " was sunk.") && day > 1) debrief.push_back(t);
    for (const std::string& t : texts)
      if (Contains(t, " was destroyed.")) {
        debrief.push_back(t);
        break;
      }
    if (day % 2 == 1)
      debrief.push_back("Objectives achieved.  Good work!");
    else
      debrief.insert(debrief.end(), {"Objectives achieved.  Good work!", "Mission Complete"});
    tmp.Write("sim/missions/debrief.txt", platform::JoinLines(debrief));

    Lines events = {
        "[event.0]", "time=00:10:00", "killer_id=9080", "victim_id=9090", "victim_type=1", "isfriendly=False", ""};
    for (int f = 0; f < friendly; ++f)
      events.insert(events.end(), {"[event." + std::to_string(f + 1) + "]", "time=00:20:00", "killer_id=9090",
                                   "victim_id=9099", "victim_type=1", "isfriendly=True", ""});
    tmp.Write("sim/events.log", platform::JoinLines(events));

    // The pilot log: the first wingman flew and shot down two aircraft.
    Lines log = LinesOf(tmp.Read("sim/PilotLog/Briggs.LOG"));
    const Wingman w = ReadWingmen(log).at(0);
    log[w.at + 2] = log[w.at + 2].substr(0, 15) + std::to_string(w.a + 1);
    log[w.at + 3] = log[w.at + 3].substr(0, 14) + std::to_string(w.b + 2);
    tmp.Write("sim/PilotLog/Briggs.LOG", platform::JoinLines(log));
  }

  void GenerateAndCheck(QzdSession& qzd);
  void Cycle(int days);

  // The AI pilots shot down in the last flight are in neither squadron file any more:
  // the squadron that flew holds new pilots in their places.
  void CheckLostPilotsReplaced() {
    SCOPED_TRACE("the last flight's lost pilots replaced");
    for (const std::string& file : {"squadrons.qzd", "squadz.qzd"}) {
      if (!tmp.Exists("sim/qzd_campaign/Guadalcanal/" + file)) continue;
      for (const Squadron& s : ReadSquadrons(Campaign(file)).squadrons)
        for (const auto& [squadron, pilot] : shot_down)
          if (s.name == squadron) {
            EXPECT_TRUE(std::none_of(s.roster.begin(), s.roster.end(), [&](const Pilot& p) { return p.name == pilot; }))
                << pilot << " of " << squadron << " still flies in " << file;
          }
    }
    lost_and_replaced += static_cast<int>(shot_down.size());
  }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  std::int64_t bonus = 0;  // the bonus the next generation's front moves add
  const std::string campaign = tmp.At("sim/qzd_campaign/Guadalcanal");
  std::string country_cfg;
  // What the cycle showed, so that the test proves it saw each effect.
  int escorts = 0, planes_capped = 0, capped_by_installations = 0, routes_advanced = 0, flights = 0, weak_flights = 0,
      pruned = 0, front_moves = 0, replaced = 0, sunk = 0, raised = 0, lost_and_replaced = 0;
  std::vector<std::pair<std::string, std::string>> shot_down;  // (squadron, pilot) lost in the last flight
  std::string taken_results;  // the debrief and event log the last generation found
  int untaken = 0;            // generations that found results taken before
};

// One generation in the open window, checked against the files before it.
void MultiDayCycle::GenerateAndCheck(QzdSession& qzd) {
  SCOPED_TRACE("QZD");
  const cycle::Campaign clock = ReadCampaign(Campaign("campaign.qzd"));
  const std::string squadrons = Campaign("squadrons.qzd");
  const std::string ships = Campaign("ships.qzd");
  const std::string installations = Campaign("infrastructures.qzd");
  const Lines pilot_log = LinesOf(tmp.Read("sim/PilotLog/Briggs.LOG"));
  // A flight's results are taken by the first generation that finds them, and by no
  // other: a second press, the morning's press after the exchange of the squadron files.
  const std::string results = tmp.Read("sim/missions/debrief.txt") + tmp.Read("sim/events.log");
  const bool takes = results != taken_results;
  taken_results = results;
  if (!takes) ++untaken;
  const Lines debrief = takes ? LinesOf(tmp.Read("sim/missions/debrief.txt")) : Lines{};
  const Lines events = takes ? LinesOf(tmp.Read("sim/events.log")) : Lines{};
  const std::string caption = qzd.Generate();
  const std::string mission = tmp.Read("sim/campaigns/Mission.mis");
  const std::string script = tmp.Read("sim/campaigns/Mission.dyn");
  ASSERT_EQ(caption.rfind("Mission Generated:  ", 0), 0u) << caption;
  EXPECT_EQ(tmp.Read("sim/missions/Mission.mis"), mission);
  EXPECT_EQ(tmp.Read("sim/missions/Mission.dyn"), script);
  CheckClockAndFront(clock, bonus, mission);
  CheckSquadrons(squadrons, debrief, events, mission);
  CheckShips(ships, debrief, mission);
  CheckFlights(mission);
  CheckPilotLog(pilot_log);
  CheckInstallations(installations, debrief, script);
  // The front moves of the next generation of this run add the bonus of this debrief,
  // taken with it: none when it was taken before.
  if (!takes) bonus = 0;
  if (!debrief.empty()) bonus = Contains(debrief.back(), "Objectives achieved.") ? 50000 : 0;
}

// The user's cycle for `days` days, as ZORV's screen and the README give it: ZORV, QZD's
// Generate Mission, KORVANE, the flight and, with two squadron files, Generate Mission
// once more without flying, so that the losses reach the file that flew (the next ZORV
// exchanges the files, and the next morning's press takes nothing of that flight, so the
// other file's player squadron keeps its planes and pilots). On the third day the
// player presses Generate Mission twice. QZD is started on odd days and left open for
// the next. The AI pilots lost in a day's flight are replaced by the next day's first
// generation at the latest.
void MultiDayCycle::Cycle(int days) {
  const bool two_files = tmp.Exists("sim/qzd_campaign/Guadalcanal/squadz.qzd");
  const std::set<std::string> files = testsupport::FilesUnder(tmp.At("sim"));
  std::unique_ptr<QzdSession> qzd;
  std::string time = tmp.Read("sim/campaigns/TIME");
  for (int day = 1; day <= days; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const std::string ships = Campaign("ships.qzd");
    const std::string taskforces = Campaign("taskforces.qzd");
    const std::string squadrons = Campaign("squadrons.qzd");
    const std::string squadz = two_files ? Campaign("squadz.qzd") : "";
    RunZorv();
    CheckZorv(ships, taskforces, squadrons, squadz);

    if (day % 2 == 1) {
      qzd.reset();
      host->SetCurrentFolder(tmp.At("sim"));
      qzd = std::make_unique<QzdSession>(*host, release() == Release::k61 ? qzd::kQzd61 : qzd::kQzd, 1942 + day);
      bonus = 0;
    }
    GenerateAndCheck(*qzd);
    CheckLostPilotsReplaced();
    // On the third day the player asks for another mission: the flight is not taken twice.
    if (day == 3) GenerateAndCheck(*qzd);

    // KORVANE: the mission's time of day alternates between 09:00 and 13:00; the patrols
    // to keep at each base are the count typed (0: every patrol is free to escort the
    // strikes of its base), or 1 when the player's name carries the mark of two squadron
    // files.
    const std::string generated = tmp.Read("sim/campaigns/Mission.mis");
    const bool marked = StartsWith(ReadSquadrons(Campaign("squadrons.qzd")).player_name, ">+");
    RunKorvane();
    const std::string now = tmp.Read("sim/campaigns/TIME");
    EXPECT_NE(now, time);
    time = now;
    CheckKorvaneLines(generated, LinesOf(now).at(0));
    EXPECT_EQ(tmp.Read("sim/campaigns/capcfg"), marked ? " 1 \r\n" : " 0 \r\n");
    EXPECT_EQ(tmp.Read("sim/missions/Mission.mis"), generated);

    Fly(day, day == 2 ? 3 : 1);
    if (two_files) GenerateAndCheck(*qzd);
  }
  // The programs left no scratch file behind: only the missions, KORVANE's patrol count
  // and ZORV's listing were added, and nothing went missing.
  EXPECT_EQ(testsupport::FilesAdded(tmp.At("sim"), files), testsupport::SampleCycleFiles());
  EXPECT_EQ(testsupport::FilesGone(tmp.At("sim"), files), std::set<std::string>{});
  // The cycle showed every effect it checks.
  EXPECT_GT(pruned, 0);
  EXPECT_GT(front_moves, 0);
  EXPECT_GT(replaced, 0);
  EXPECT_GT(lost_and_replaced, 0);
  EXPECT_GT(sunk, 0);
  EXPECT_GT(raised, 0);
  EXPECT_GT(flights, 0);
  EXPECT_GT(weak_flights, 0);
  EXPECT_GT(escorts, 0);
  EXPECT_GE(untaken, two_files ? days : 1);
  if (two_files) {
    EXPECT_GT(capped_by_installations, 0);
    EXPECT_GT(routes_advanced, 0);
    EXPECT_GT(planes_capped, 0);
  }
}

// The player keeps one squadron file: the sample's alternate file is taken away.
TEST_P(MultiDayCycle, FourDaysWithOneSquadronFile) {
  std::filesystem::remove(campaign + "/squadz.qzd");
  Cycle(4);
}

// The sample's two squadron files, exchanged by ZORV every day (five days, so that a task
// force sunk whole is pruned after the routes have been advanced); the marks of the
// alternate file's player name cap planes by installations and advance the routes of
// the ships at sea and, with its fifth mark made "+", of those in port.
TEST_P(MultiDayCycle, FiveDaysWithTwoSquadronFiles) {
  std::string squadz = Campaign("squadz.qzd");
  squadz.replace(squadz.find("name=>+++-"), 10, "name=>++++");
  tmp.Write("sim/qzd_campaign/Guadalcanal/squadz.qzd", squadz);
  Cycle(5);
}

// A flight's results go to the campaign that flew it, once, whatever campaign the player
// chooses meanwhile in Files > Campaign. Small Squadrons is off, so that the player's
// count shows the event log's friendly losses.
TEST_P(MultiDayCycle, ACampaignSwitchTakesNothingOfTheOtherCampaign) {
  host->SetCurrentFolder(tmp.At("sim"));
  QzdSession qzd(*host, release() == Release::k61 ? qzd::kQzd61 : qzd::kQzd, 1942);
  qzd.form.SquadSize.Click();
  const auto choose = [&](const std::string& name) {
    qzd.form.SelectCamp.Click();
    qzd.form.CampListBox.UserChoose(tmp.At("sim/qzd_campaign/" + name));
    ASSERT_FALSE(qzd.form.CampListBox.visible) << name;
  };
  const auto file = [&](const std::string& name, const std::string& f) {
    return tmp.Read("sim/qzd_campaign/" + name + "/" + f);
  };
  const auto hayashio_sunk = [&](const std::string& name) {
    const std::vector<TaskForce> ships = ReadShips(file(name, "ships.qzd"));
    return std::none_of(ships.begin(), ships.end(), [](const TaskForce& tf) {
      return std::count(tf.labels.begin(), tf.labels.end(), "Hayashio") > 0;
    });
  };
  const auto player_planes = [&](const std::string& name) {
    return ReadSquadrons(file(name, "squadrons.qzd")).player_planes;
  };

  // Guadalcanal takes the flight the sample's files report (DD Hayashio sunk).
  ASSERT_EQ(qzd.Generate().rfind("Mission Generated:  ", 0), 0u);
  EXPECT_TRUE(hayashio_sunk("Guadalcanal"));

  // Cactus takes nothing of it.
  choose("Cactus");
  int cactus = player_planes("Cactus");
  ASSERT_EQ(qzd.Generate().rfind("Mission Generated:  ", 0), 0u);
  EXPECT_FALSE(hayashio_sunk("Cactus"));
  EXPECT_EQ(player_planes("Cactus"), std::min(cactus + 1, 8));

  // A flight of Cactus's mission: two friendly aircraft and DD Hayashio lost. Guadalcanal,
  // chosen before Cactus generates again, takes nothing of it; Cactus then takes it.
  tmp.Write("sim/missions/debrief.txt", "Mission Debriefing\r\nDD Hayashio was sunk.\r\n");
  std::string events;
  for (int f = 0; f < 2; ++f)
    events += "[event." + std::to_string(f) + "]\r\nvictim_type=1\r\nisfriendly=True\r\n\r\n";
  tmp.Write("sim/events.log", events);
  choose("Guadalcanal");
  const int guadalcanal = player_planes("Guadalcanal");
  ASSERT_EQ(qzd.Generate().rfind("Mission Generated:  ", 0), 0u);
  EXPECT_EQ(player_planes("Guadalcanal"), std::min(guadalcanal + 1, 8));

  choose("Cactus");
  cactus = player_planes("Cactus");
  ASSERT_EQ(qzd.Generate().rfind("Mission Generated:  ", 0), 0u);
  EXPECT_TRUE(hayashio_sunk("Cactus"));
  EXPECT_EQ(player_planes("Cactus"), std::clamp(cactus - 2 + 1, 2, 8));

  // Once only: the next press takes nothing again.
  cactus = player_planes("Cactus");
  ASSERT_EQ(qzd.Generate().rfind("Mission Generated:  ", 0), 0u);
  EXPECT_EQ(player_planes("Cactus"), std::min(cactus + 1, 8));
}

INSTANTIATE_TEST_SUITE_P(Releases, MultiDayCycle, ::testing::Values(Release::k631, Release::k61),
                         [](const auto& info) { return std::string(info.param == Release::k61 ? "R61" : "R631"); });

}  // namespace

int main(int argc, char** argv) { return testsupport::QtTestMain(argc, argv); }
