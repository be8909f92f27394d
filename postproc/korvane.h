// KORVANE, the mission post-processor: one run over Mission.mis in the program's
// folder (the Runtime's Host current folder), as a list of numbered steps on the text
// window (textfile/runtime.h). The step numbers shown after "Line:" in the error box
// are fixed per phase: 100 start and banner, 200 summary scan and CAP question,
// 300 TIME, 400 runway scan, 500 first rewrite pass (Mission.mis to Missionx),
// 600 bases and display names, 700 strike route collection, 800 CAP counting,
// keeping and escort assignment, 900 directive pass, 1000 payload pass, 1100 summary
// texts, 1200 start-point pass, 1300 target points, 1400 plan screen, 1500 payload
// dialogue, 1600 final replacement, 1700 end prompt.
//
// Files: Mission.mis (found as "Mission.MIS" at the start, the exact name winning over a
// twin in another case, and that one file read by every pass; replaced at the end by
// one rename of the finished result over it, and only when every pass read and wrote
// its files whole), capcfg (the number of patrols to keep per base; 999 keeps half,
// rounded up), TIME (the time line given to the previous mission), scratch files
// Missionx and Missionxx (none left after a complete run). Every pass writes its copy
// as a scratch file, which the run holds in memory (textfile::TextFiles): the payload
// dialogue's Missionxx reaches the disk, durably and in one piece, when it is renamed
// over the mission; a run that ends otherwise leaves its scratch files on the disk as
// they stand, and a run cut off leaves none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textfile/runtime.h"
#include "textfile/table.h"

namespace korvane {

using textfile::Number;

class Korvane {
 public:
  explicit Korvane(textfile::Runtime& rt);
  // The whole run, ending with the end prompt (or earlier, see Runtime).
  void Run();

 private:
  // One strike flight's route: the base id it flies from, where its entries stand in
  // the route list, how many waypoint lines it collected and the flight given to it as
  // escort (0 for none).
  struct RouteBlock {
    Number head = 0;
    std::string base_id;
    Number lines = 0;
    Number escort = 0;
  };

  void ResetState();
  void Banner();
  void CapQuestion();
  void MissionTime();
  void RunwayScan();
  void FirstRewritePass();
  void BasesAndNames();
  void CollectStrikeRoutes();
  void AssignEscorts();
  void DirectivePass();
  void PayloadPass();
  void SummaryTexts();
  void StartPointPass();
  void TargetPoints();
  void PlanScreen();
  void PayloadDialogue();
  void ReplaceMission();
  // Puts back a finished mission that an interrupted run left only in Missionxx; true
  // when it did (the run then ends).
  bool RestoreInterruptedResult();
  // After a file step of the mission's passes: a failure there means the result is not
  // whole and the mission is not replaced in this run, whatever the answers.
  void CheckFiles();

  // Latitude and longitude texts of a "waypoint.3=" line; false when it has no "+".
  static bool PointOf(std::string_view line, std::string& lat, std::string& lon);

  textfile::Runtime& rt_;
  // State of one run.
  std::string mission_;  // the mission file's name as found at the start
  bool result_whole_ = true;
  std::string summary_marks_;
  std::string answer_;
  Number minimum_cap_count_ = 0;
  std::string new_time_line_;
  textfile::Table2<std::string> runways_;  // rows 0-55: id, base_lat, base_lon
  Number runway_count_ = 0;
  textfile::Table2<std::string> units_;  // rows 0-55, columns 0-7
  textfile::Table2<Number> base_caps_;   // rows 0-55: 1 base id, 2 CAP count, 3 to keep
  Number base_count_ = 0;
  Number flight_count_ = 0;
  Number player_flight_ = 0;
  textfile::Table<std::string> routes_;  // entries 1-400
  Number route_count_ = 0;
  std::vector<RouteBlock> blocks_;
  textfile::Table<Number> seven_points_;  // 1 when the flight's path holds waypoints 0 to 6
};

}  // namespace korvane
