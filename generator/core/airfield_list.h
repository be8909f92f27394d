// The airfield list's entries (RunwayRecord) and the list itself, at most 65 entries:
// land airfields, then places, then the carriers of the active task forces. Filled by the
// airfield steps and the task-force output; read by the planning of every flight.
//
// DateTest is the start-date test shared by airfields, squadrons and task forces.
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct Qzd;

// A start date has come when it is not later than the campaign date.
bool DateTest(int day, int month, int year, int campaign_day, int campaign_month, int campaign_year);
// The same against the campaign date of this generation (the campaign step's).
bool DateTest(const Qzd& q, int day, int month, int year);

// One entry of the airfield list.
struct RunwayRecord {
  std::string name;
  std::string runway_id;  // 4 characters of the simulator's data; "NONE" for a place
  std::string base_lat;   // CoordinateText with the hemisphere letter
  std::string base_lon;
  std::string base_alt;         // text of a whole number
  std::string surface;          // surface word of runways.qzd ("dirt", "sea", ...)
  int side = 0;                 // +1, -1 or 0; set by the planning and the carriers
  std::string allegiance_line;  // carriers only
  std::string carrier_flag;     // "Y" for a carrier
  std::string patrol_flag;      // "Y" once a combat air patrol is given to it
  int scramble_counter = 0;
};

constexpr int kMaxAirfields = 65;

struct AirfieldList {
  std::vector<RunwayRecord> entries;  // index 0 .. LastIndex()

  int LastIndex() const { return static_cast<int>(entries.size()) - 1; }
};

// Appends an empty entry and returns it; fails with a clear message when the list
// already holds 65 entries (runways, places and carriers together).
RunwayRecord& AppendAirfield(AirfieldList& list, const std::string& name);

}  // namespace qzd
