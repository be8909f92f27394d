#include "generator/ai/ai_output.h"

#include "generator/core/text.h"

namespace qzd {

int RegisterAircraftType(SectionCounters& counters, std::string& unit_type_text, const std::string& aircraft,
                         const std::string& unit_family) {
  const int found = counters.aircraft_types.FindLast(aircraft);
  if (found >= 0) return found;
  const int n = ++counters.unit_type_counter;
  counters.aircraft_types.Set(n, aircraft);
  AppendLine(unit_type_text, "[unit_type." + IntToStr(n + 1) + "]");
  AppendLine(unit_type_text, "type_id=" + IntToStr(3801 + n));
  AppendLine(unit_type_text, "unit_family=" + unit_family);
  AppendLine(unit_type_text, "name=" + aircraft);
  AppendLine(unit_type_text, "");
  return n;
}

int AppendAircraftUnit(SectionCounters& counters, std::string& air_text, MissionScript& script, const Row& row,
                       int type, int k, bool pilot_names) {
  const int u = ++counters.unit_counter;
  const std::string n = IntToStr(u);
  const std::string id = IntToStr(9078 + u);
  const Slot& slot = row.slots[static_cast<std::size_t>(k)];
  AppendLine(air_text, "[unit." + n + "]");
  AppendLine(air_text, "id=" + id);
  AppendLine(air_text, "type_id=" + IntToStr(3801 + type));
  AppendLine(air_text, "name=%name_string." + n + "%");
  AppendLine(air_text, row.allegiance_line);
  counters.unit_names.Set(u, pilot_names ? slot.name : row.name + " " + IntToStr(k + 1));
  AppendLine(air_text, "skill=" + IntToStr(slot.skill));
  AppendLine(air_text, "aggression=" + IntToStr(slot.aggression));

  script.triggers +=
      ScriptBlock("trigger id " + n, {"name " + Quoted("Trigger" + n), "unit " + id, "unit_health le 1"});
  script.triggers +=
      ScriptBlock("trigger id " + IntToStr(u + 300), {"name " + Quoted("Speed" + n), "unit " + id, "speed gt 0"});
  script.events += ScriptBlock("event id " + IntToStr(u + 200),
                               {"name " + Quoted("Event" + n), "input id " + n + " and id " + IntToStr(u + 300),
                                "action { id " + IntToStr(u + 100) + "}", "desc " + Quoted("")});
  script.actions +=
      ScriptBlock("action id " + IntToStr(u + 100),
                  {"type debrief_text", "string " + Quoted(counters.unit_names.Get(u) + " was shot down.")});
  return u;
}

}  // namespace qzd
