// What must hold of the campaign and mission files after any interrupted run and the
// uninterrupted run after it. Each check returns the problems found ("" none), worded
// for a test failure.
#pragma once

#include <string>
#include <vector>

#include "crashsafety/file_tree.h"

namespace crashsafety {

using Problems = std::vector<std::string>;

// Every file that held bytes at the start still exists and holds bytes.
Problems FilesLostOrEmptied(const Files& start, const Files& end);
// Scratch files of the atomic rewrite still lying about.
Problems ScratchFilesLeft(const Files& end);

// A squadron file's roster: its lines without the aircraft counts ("planes=" lines),
// which ZORV caps.
std::vector<std::string> Roster(const std::string& squadron_file);
// squadrons.qzd and squadz.qzd of a campaign folder hold the two rosters they held at
// the start exchanged once, in the order of the turn (or, when `as_before_too`, as they
// were at the start): none lost, none in both files, none exchanged back.
Problems RostersOutOfTurn(const Files& start, const Files& end, const std::string& campaign, bool as_before_too);

// ships.qzd is made of whole 16-line records and its k-th record still goes with the
// task-force section (taskforces.qzd) that went with it at the start, for every k.
Problems ShipsAndRoutesUnpaired(const Files& start, const Files& end, const std::string& campaign);

// The squadron names of squadrons.qzd and the ship-squadron names of ships.qzd are
// those of the start (QZD never adds or removes one).
Problems CampaignRecordsChanged(const Files& start, const Files& end, const std::string& campaign);

// Bytes with every "time=" line's value blanked (KORVANE alternates it from run to run).
std::string WithoutTimes(const std::string& mission);
// KORVANE's TIME (in the mission's folder) holds the time line that follows the one it
// held at the start ("time=09:00" and "time=13:00" take turns), and every time line of
// Mission.mis whose hour is before 17 is that line.
Problems TimesOutOfTurn(const Files& start, const Files& end);

// qzd.ini holds the user's settings of the start: every line but the pilot log path
// (line 2), which Files > Pilot sets.
Problems SettingsLost(const Files& start, const Files& end);

}  // namespace crashsafety
