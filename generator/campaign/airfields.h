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
// A number or coordinate that is none (a date of runways.qzd, a heading, altitude or
// coordinate of the airbase data file, a coordinate of Locations.qzd) stops the building
// with the conversion's message, naming the file and the line.
#pragma once

#include <string>

#include "generator/core/airfield_list.h"

namespace qzd {

struct Qzd;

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
