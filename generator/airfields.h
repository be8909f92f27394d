// The airfield list: the places from which squadrons fly and which they attack,
// patrol or transfer to. Rebuilt by every generation from runways.qzd (land
// airfields whose start date has come, completed from the simulator's
// info\airbases.dat), then the places of the optional Locations.qzd, then the
// carriers of the active task forces (appended by the task-force output).
// At most 65 entries; AppendAirfield refuses a 66th with a clear message.
//
// Both generators also build their mission pieces in the work state: the runway
// text (one "[runway.N]" section per land airfield) and the location text (the
// Locations.qzd records as they stand).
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

// Empties the list and the runway text, then fills both from runways.qzd and the
// airbase data file: the airfields whose start date has come by the campaign date
// of this generation (the campaign step must have run).
void RunwayGenerator(Qzd& q);
// The same against a given campaign date.
void RunwayGenerator(Qzd& q, int campaign_day, int campaign_month, int campaign_year);

// Empties the location text and, when Locations.qzd exists, appends its places to
// the list and their records to the location text.
void LocationsGenerator(Qzd& q);

}  // namespace qzd
