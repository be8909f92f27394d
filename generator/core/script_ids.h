// The ids and names the script blocks of one generation have taken, so that Mission.dyn
// never holds two blocks of one kind under one id, nor two blocks under one name (an
// event's "input id", an "action { id }" and an "area ... id" must each name one block).
//
// Every writer asks for the id its owner is numbered by (a unit's N, N + 100, ...; a
// row's b + 400, ...; the player's 997 to 999; the goal's 9999) and gets it back unless an
// earlier block of the same kind holds it: then it gets the first number from kMovedIds
// up that no block of that kind holds. A name is given back unless an earlier block holds
// it: then it gets "_2", "_3", ... appended, the first that no block holds. So a mission in
// which no two owners' numbers meet is written with every id and name as numbered, and a
// block that must move keeps its place in the file, with its references following it
// (its writer uses what it is given). The kinds keep apart: the goal's trigger, event and
// action all take 9999.
#pragma once

#include <array>
#include <string>
#include <unordered_set>

namespace qzd {

class ScriptIds {
 public:
  enum Kind { kArea, kTrigger, kEvent, kAction, kKinds };
  // Where moved ids start: above the goal's 9999, the highest id an owner is numbered by
  // (unit numbers reach it only in a mission of thousands of units).
  static constexpr int kMovedIds = 10000;

  // `wanted`, or the first free id from kMovedIds up when a block of `kind` holds it.
  int Take(Kind kind, int wanted);
  // `wanted`, or `wanted` + "_" + the first number from 2 that no block's name holds.
  std::string TakeName(const std::string& wanted);
  // Forgets every id and name: a new generation's script.
  void Clear();

 private:
  std::array<std::unordered_set<int>, kKinds> taken_;
  std::array<int, kKinds> next_moved_{kMovedIds, kMovedIds, kMovedIds, kMovedIds};
  std::unordered_set<std::string> names_;
};

}  // namespace qzd
