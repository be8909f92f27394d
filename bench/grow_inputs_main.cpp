// grow_inputs <sample folder> <new folder>: copies the sample simulator folder and grows
// its campaign to the formats' limits; writes Mission.mis of 55 flights of 8 aircraft into
// the copy's campaigns folder (KORVANE's largest mission).
#include <cstdio>
#include <filesystem>

#include "bench/grown_inputs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grow_inputs <sample folder> <new folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  try {
    fs::copy(argv[1], argv[2], fs::copy_options::recursive);
    const auto host = platform::NewDiskHost();
    const std::string main_folder = fs::absolute(argv[2]).string();
    bench::GrowCampaign(*host, main_folder);
    host->WriteFile(platform::JoinName(main_folder, "campaigns\\Mission.mis"), bench::MissionText(bench::kMaxFlights, bench::kMaxAircraft));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "grow_inputs: %s\n", e.what());
    return 1;
  }
  return 0;
}
