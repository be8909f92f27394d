// Record headers in other letter case. The generator finds the records of its campaign
// files by header texts written exactly: "[squadron." in squadrons.qzd and ships.qzd,
// "[player squadron]" (the player's record, which a transfer finds by its text),
// "[unit_type." in taskforces.qzd and "[runway" in runways.qzd. A line that holds one of
// them in other letter case ("[Squadron.1]" for "[squadron.1]") is no header to it: the
// record would be passed by without a word (a squadron and its pilots gone at the next
// rewrite, a task force sailing on the route of another). Such a line stops the command
// with a message that names the file and the line, before anything is written.
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct Qzd;

// squadrons.qzd, from the lines the campaign step reads.
void CheckSquadronHeaders(const std::vector<std::string>& lines);

// ships.qzd, taskforces.qzd and runways.qzd, at the start of Generate Mission; a missing
// file is left to the step that reads it.
void CheckRecordHeaders(Qzd& q);

}  // namespace qzd
