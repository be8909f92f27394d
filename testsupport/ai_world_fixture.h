// A small campaign world in memory for the AI planning and flight tests: four airfields
// and a place around a north-south front, a handful of aircraft description files,
// ships.qzd and squadrons.qzd, the nation table; rows are added by each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/ai/ai_planning.h"
#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/textlines.h"

namespace qzd {

// Each test gets its own in-memory host and Qzd, built by the constructor below; a test adds task
// forces and squadrons as rows, then runs PlanRow on a row and reads the result through Plan,
// Field and SquadronsFile.
class AiWorld : public ::testing::Test {
 protected:
  // q_ is built from *host_, which works only because host_ is declared before q_ among the
  // fields, so it is constructed first.
  AiWorld() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim");
    host_->CreateFolder("/sim/camp");
    // Campaign files are named as campaign_folder plus a backslash and the file name, as in
    // "/sim/camp\\ships.qzd" below.
    q_.settings.main_folder = "/sim\\";
    q_.settings.campaign_folder = "/sim/camp";
    Aircraft("f4f4", {"cruise_speed=240", "cruise_alt=15000", "category=1", "unit_family=1", "crew=1",
                      "payload_name.00=Guns", "payload_name.01=Guns long range 2 x 58 gal drop tanks"});
    Aircraft("p39",
             {"cruise_speed=240", "cruise_alt=12000", "category=1", "unit_family=1", "crew=1", "payload_name.00=Guns"});
    Aircraft("zero",
             {"cruise_speed=200", "cruise_alt=16000", "category=1", "unit_family=1", "crew=1", "payload_name.00=Guns"});
    Aircraft("sbd3", {"cruise_speed=185", "cruise_alt=12000", "category=2", "unit_family=2", "crew=2",
                      "payload_name.00=Guns", "payload_name.01=Bombs light 2 x 100 lb"});
    Aircraft("g4m1", {"cruise_speed=196", "cruise_alt=14000", "category=4", "unit_family=2", "crew=7",
                      "payload_name.00=Guns", "payload_name.01=Torpedo Type 91"});
    Aircraft("h6k", {"cruise_speed=180", "cruise_alt=10000", "category=5", "unit_family=2", "crew=9",
                     "payload_name.00=Guns", "payload_name.01=Bombs medium 2 x 250 kg"});
    Aircraft("c47",
             {"cruise_speed=150", "cruise_alt=8000", "category=9", "unit_family=2", "crew=3", "payload_name.00=None"});
    platform::WriteLines(*host_, "/sim/camp\\ships.qzd", {"[squadron.0]", "name=yorktown Yorktown"});

    // Nation 3 gets the player's alliance (1), so AddSquadron's default country puts a squadron on
    // the player's side; nation 4 gets the other side (-1).
    q_.nations.Find(3)->alliance = 1;
    q_.nations.Find(4)->alliance = -1;
    CampaignState& c = q_.campaign;
    c.day = 10;
    c.month = 10;
    c.year = 1942;
    c.orientation = "NS";
    // With the front at S8* 50.00, Henderson and Fighter Two (S9*) lie south of it and Buin (S6*)
    // and Rabaul (S4*) north of it.
    c.front_pos = "S8* 50.00";
    c.front_sign = 1;
    c.player_alliance = 1;
    q_.work.player.base = "Henderson";
    q_.work.player.aircraft = "f4f4";
    q_.settings.squadron_density = 0;

    // Henderson and Fighter Two south of the front (Allied), Buin and Rabaul north of it.
    AddAirfield("Henderson", "S9* 25.70", "E160* 3.30", "2102", "dirt");
    AddAirfield("Fighter Two", "S9* 26.00", "E160* 5.00", "2106", "dirt");
    AddAirfield("Buin", "S6* 49.00", "E155* 43.80", "2104", "dirt");
    AddAirfield("Rabaul", "S4* 12.90", "E152* 11.20", "2103", "paved");
    AddAirfield("Savo Island", "S9* 8.00", "E159* 48.50", "NONE", "");
    q_.work.formation_counter = -1;
    q_.work.unit_type_counter = -1;
    q_.work.script.Reset();
  }

  void Aircraft(const std::string& name, const std::vector<std::string>& lines) {
    host_->CreateFolder("/sim/aircraft/" + name);
    platform::WriteLines(*host_, "/sim/aircraft/" + name + "/" + name + ".dp", lines);
  }

  RunwayRecord& AddAirfield(const std::string& name, const std::string& lat, const std::string& lon,
                            const std::string& runway, const std::string& surface) {
    // Every airfield gets the same altitude "8"; a test can change any field through the returned
    // reference.
    RunwayRecord& a = AppendAirfield(q_.airfields, name);
    a.base_lat = lat;
    a.base_lon = lon;
    a.runway_id = runway;
    a.surface = surface;
    a.base_alt = "8";
    return a;
  }

  // A task force at sea (rows before any squadron).
  Row& AddTaskforce(const std::string& name, int alliance, const std::vector<Position>& route) {
    // The row is recorded as the last task force right after NewRow, while current_row still names
    // it.
    Row& row = q_.work.NewRow();
    q_.work.last_taskforce_row = q_.work.current_row;
    row.name = name;
    row.alliance = alliance;
    row.unit_family = "5";
    row.speed = "15";
    row.plan.active = 1;
    row.plan.flight_size = 7;
    // The route fills row.route from index 0 onward.
    for (std::size_t i = 0; i < route.size(); ++i) row.route[i] = route[i];
    row.slots[0].name = "DD " + name;
    row.slots[1].name = "DD Second";
    return row;
  }

  // A squadron of four planes; the latest one is the player's row.
  Row& AddSquadron(const std::string& name, const std::string& aircraft, const std::string& base, int country = 3) {
    Row& row = q_.work.NewRow();
    // Every call moves player_row to the new row, so the squadron added last is the player's.
    q_.work.player_row = q_.work.current_row;
    row.name = name;
    row.aircraft = aircraft;
    row.base = base;
    row.start_date = "01/08/1942";
    row.allegiance_line = "allegiance=" + std::to_string(country);
    row.plan.flight_size = 3;
    for (int k = 0; k < 8; ++k) row.slots[static_cast<std::size_t>(k)].name = name + " pilot " + std::to_string(k);
    // Each record below adds 18 lines (header, name, five fixed lines, base, skill, planes, eight
    // roster lines), so size / 18 counts the records so far: the first squadron is [squadron.0],
    // and the second, with 18 lines already there, is [squadron.1].
    squadrons_.push_back("[squadron." + std::to_string(squadrons_.size() / 18) + "]");
    squadrons_.push_back("name=" + name);
    for (const char* line : {"startdt=01/08/1942", "allegiance=3", "type_id=f4f4", "update=01/01/1943", "type_id=none"})
      squadrons_.push_back(line);
    squadrons_.push_back("base=" + base);
    squadrons_.push_back("skill=2");
    squadrons_.push_back("planes=4");
    for (int k = 0; k < 8; ++k) squadrons_.push_back("2 1 000 000 000 Pilot");
    // The whole file is rewritten on each call, so squadrons.qzd holds every squadron added so far
    // after the player's record.
    WriteSquadrons();
    return row;
  }

  // A fresh work state for the next case, with the player's values of the world.
  void ResetWork() {
    // Only the work state and the row state are cleared; the airfields, nations, campaign date and
    // front, and squadrons_ with squadrons.qzd keep what earlier cases added.
    q_.work = WorkState();
    q_.work.player.base = "Henderson";
    q_.work.player.aircraft = "f4f4";
    q_.work.script.Reset();
    s_ = AiRowState();
  }

  void WriteSquadrons() {
    std::vector<std::string> lines = {"[player squadron]", "name=VMF-121",      "allegiance=3",
                                      "type_id=f4f4",      "update=01/01/1943", "type_id=none",
                                      "base=Henderson",    "skill=2",           "planes=4"};
    lines.insert(lines.end(), squadrons_.begin(), squadrons_.end());
    platform::WriteLines(*host_, "/sim/camp\\squadrons.qzd", lines);
  }

  std::string SquadronsFile() { return host_->ReadFile("/sim/camp\\squadrons.qzd"); }

  // The set-up of row b and every planning stage up to (not including) the output.
  bool PlanRow(int b) {
    // When the set-up declines the row, no later stage runs and the caller sees false.
    if (!AiRowSetUp(q_, b, s_)) return false;
    AiShipStrike(q_, b, s_);
    AiBaseStrike(q_, b, s_);
    AiFighterCap(q_, b, s_);
    AiBugOut(q_, b, s_);
    AiTransfer(q_, b, s_);
    AiLongRangePatrol(q_, b, s_);
    // The player's range code is forced to "1" just before the player-escort stage, so that stage
    // always sees this value, whatever the earlier stages left.
    s_.player_range_code = "1";
    AiPlayerEscort(q_, b, s_);
    AiSetWaypoints(q_, b, s_);
    AiSetStartPoint(q_, b, s_);
    // Escorts are planned last, after the waypoints and the start point are set.
    AiEscorts(q_, b, s_);
    return true;
  }

  // at() throws std::out_of_range for an index past the airfield list.
  RunwayRecord& Field(int m) { return q_.airfields.entries.at(static_cast<std::size_t>(m)); }
  const SquadronPlan& Plan(int b) { return q_.work.At(b).plan; }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
  AiRowState s_;
  std::vector<std::string> squadrons_;
  std::vector<Random::Draw> draws_;
};

}  // namespace qzd
