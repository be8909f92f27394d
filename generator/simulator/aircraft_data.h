// Aircraft data and payloads, read from the simulator's description files (.dp).
// Aircraft are looked for as main folder + aircraft\<name>\<name>.dp, else the first
// *.dp of that folder (by the host's listing order); other objects as
// objects_dp\<name>.dp, ships\<name>\<name>.dp, then aircraft\<name>\<name>.dp. An
// empty name names no file. A key is found anywhere in a line, the last line holding
// it wins, and its value is taken at fixed character positions.
//
// The payload code is two characters: the payload number (the 15th character of a
// line containing "payload_name") and a class letter: N (no long-range gun payload,
// "0N"), D (long-range gun payload), B (bombs), T (torpedo), R (rockets).
#pragma once

#include <string>

namespace qzd {

struct Qzd;

// The values the generator reads from an aircraft's description file, with their
// defaults for an aircraft whose file gives none.
struct AircraftData {
  std::string speed = "300";   // cruise speed x 0.66, truncated, as text
  int cruise_altitude = 5000;  // cruise altitude x 2, truncated
  std::string speed_read;      // the cruise speed as the file gives it ("" when no line does)
  std::string altitude_read;   // the cruise altitude likewise
  int category = 1;            // 1: the fighter class
  std::string unit_family = "1";
  int crew = 1;
};

// The aircraft's description file name, or "" when there is none.
std::string FindAircraftDp(const Qzd& q, const std::string& aircraft);
// A ship's or vehicle's description file: main folder + ships\<name>\<name>.dp, else
// objects_dp\<name>.dp; "" when neither exists or the name is empty.
std::string FindShipDp(const Qzd& q, const std::string& name);

// Reads an aircraft's data; false (and the defaults) when it has no description file.
// Fails with the conversion messages for a value that is no number, and with a message
// naming the aircraft, the file and the value when the cruise speed or cruise altitude
// leaves the aircraft a speed or altitude of 0 or below: no flight is planned with it.
bool ReadAircraftData(Qzd& q, const std::string& aircraft, AircraftData& data);

// Reads the description of the aircraft of work-state row `row` into the row (speed,
// cruise altitude, category, unit family, crew) and shows "Getting Aircraft
// Information from DP". Returns false when no description file is found: the row then
// keeps the defaults, is marked missing (aircraft_missing) and missing_aircraft holds
// the aircraft's name for the aircraft picker; an empty name is missing too but leaves
// missing_aircraft empty, so there is never an empty name to replace. Never fails for
// a missing file; the callers stop with their own message.
bool PlaneInfo(Qzd& q, int row);

// The message that stops a command when PlaneInfo finds no aircraft folder: "No aircraft
// folder found for " + aircraft + "." and three lines asking for a substitute, joined by CR LF.
std::string NoAircraftFolderMessage(const std::string& aircraft);
// Asks for the aircraft picker with the missing aircraft's name and stops the command with
// NoAircraftFolderMessage.
[[noreturn]] void StopForMissingAircraft(Qzd& q, const std::string& aircraft);

// Characters 12 and 13 of the object's last "allegiance=" line; "" when the object
// has no description file or no such line.
std::string InfrastructureInfo(Qzd& q, const std::string& name);
// Characters 10 to 12 of the object's last "category=" line; "" likewise.
std::string CategoryInfo(Qzd& q, const std::string& name);

// "0N", or the number of the aircraft's long-range gun payload followed by "D" (a
// payload line holding "gun" and "long range", or "mit hoher", in any case; the last
// such line wins). Fails with "No dp found for <aircraft>." when the aircraft has no
// description file.
std::string CheckLongRange(Qzd& q, const std::string& aircraft);

// The payload for a flight of `aircraft` (unit family `family`) against a target of
// code `code` (MissionState as decimal text, compared as text; "222" rules out medium
// and heavy bombs and torpedoes): the long-range gun payload unless a payload line of
// higher rank is taken by the keyword rules. Draws Random(2) twice for every payload
// line. Fails as CheckLongRange does.
std::string GetPayload(Qzd& q, const std::string& aircraft, const std::string& family, const std::string& code);

}  // namespace qzd
