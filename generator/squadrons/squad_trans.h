// SquadTrans: moves a squadron to another airfield by rewriting the base line of its
// record in squadrons.qzd; the other lines stay as they are, and while the file is held
// (a generation's run of moves) a move changes that line alone, not the whole text.
//
// The record is found by its name line, which must be exactly "name=" + the
// squadron's name; a name that merely contains it (VF-1 inside VF-11) or a roster
// line that happens to hold it is left alone. The player's record, the file's first
// record under its "[player squadron]" header, is moved when the row carries the
// name "player squadron" (the planning sets it so before the call).
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct Qzd;

// The name that selects the player's record.
inline const std::string kPlayerSquadronName = "player squadron";

// The lines of squadrons.qzd with the base line of the matching record(s) replaced by
// "base=" + base. Every record whose name line is exactly "name=" + name is moved
// (names are meant to be unique); `name` kPlayerSquadronName moves the player's.
std::vector<std::string> MoveSquadronBase(std::vector<std::string> lines, const std::string& name,
                                          const std::string& base);

// Rewrites squadrons.qzd with the squadron of `row` based at airfield `airfield` of
// the airfield list: JoinLines(MoveSquadronBase(SplitLines(file), ...)), whatever the
// file's line ends. An airfield index outside the list fails with a clear message.
// While Qzd::held_squadrons holds the file, the rewrite is kept there until its release.
void SquadTrans(Qzd& q, int row, int airfield);

}  // namespace qzd
