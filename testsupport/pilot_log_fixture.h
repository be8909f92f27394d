// PilotLogTest: a memory host with a main folder, a campaign of one player squadron
// (VMF-223 at Henderson, f4f) and the path of a pilot log "Briggs" that a test writes;
// Wingman() builds one wingman section as the simulator writes it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "testsupport/crlf.h"

namespace qzd {
namespace {

const std::string kMain = "\\sim\\";
const std::string kCampaign = "\\sim\\qzd_campaign\\Guadalcanal";
const std::string kLog = "\\sim\\PilotLog\\Briggs.log";

using testsupport::Crlf;

const std::string kCampaignFile =
    Crlf({"time=08:00", "date=10/10/1942", "end_date=28/02/1943", "side=North", "", "[frontline.0]",
          "waypoint.0=S9* 20.00',E159* 0.00'", "waypoint.1=S9* 20.00',E161* 0.00'", ""});

// A wingman section as the simulator writes it: the three counts stand after keys of
// 15, 14 and 13 characters.
std::vector<std::string> Wingman(int n, int a, int b, int c, int skill) {
  return {"[wingman." + std::to_string(n) + "]", "name=Wingman " + std::to_string(n),
          "missions_flown=" + std::to_string(a), "air_victories=" + std::to_string(b),
          "ground_kills=" + std::to_string(c),   "status=0",
          "skill=" + std::to_string(skill)};
}

class PilotLogTest : public ::testing::Test {
 protected:
  PilotLogTest() : host(platform::NewMemoryHost()), q(*host) {
    for (const char* f : {"\\sim", "\\sim\\PilotLog", "\\sim\\aircraft", "\\sim\\aircraft\\f4f", "\\sim\\qzd_campaign",
                          "\\sim\\qzd_campaign\\Guadalcanal"})
      host->CreateFolder(f);
    host->WriteFile(kMain + "aircraft\\f4f\\f4f.dp", Crlf({"[general]", "category=1"}));
    Squadron("1");
    host->WriteFile(kCampaign + "\\campaign.qzd", kCampaignFile);
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
    q.settings.pilot_log_path = kLog;
  }
  void Squadron(const std::string& skill) {
    host->WriteFile(kCampaign + "\\squadrons.qzd",
                    Crlf({"[player squadron]", "name=VMF-223", "allegiance=3", "type_id=f4f", "update=01/01/1950",
                          "type_id=none", "base=Henderson", "skill=" + skill, "planes=8"}));
  }
  std::string Log() { return host->ReadFile(kLog); }
  std::string CampaignFile() { return host->ReadFile(kCampaign + "\\campaign.qzd"); }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

}  // namespace
}  // namespace qzd
