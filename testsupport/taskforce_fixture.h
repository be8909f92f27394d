// Test fixture shared by the ship-squadron and task-force tests: a small simulator folder
// in memory with ship and vehicle description files, two nations with name pools, and
// helpers that write ships.qzd and taskforces.qzd records.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/campaign_records_fixture.h"
#include "testsupport/crlf.h"
#include "testsupport/failure_of.h"

namespace qzd::testfixture {

// Ends with a backslash, so a file name appends directly, as in kMain +
// "ships\\kagero\\kagero.dp".
inline const std::string kMain = "\\sim\\";
inline const std::string kCampaign = "\\sim\\qzd_campaign\\Test";

using testsupport::Crlf;

// One ships.qzd record in the file's layout.
inline std::string ShipRecord(int n, const std::string& name, const std::string& date, int country, int skill,
                              int waypoint, int ships, const std::vector<std::string>& ship_lines) {
  // Crlf joins the record's lines with CR LF line ends.
  return Crlf(testsupport::ShipRecordLines({.number = n,
                                            .name = name,
                                            .startdt = date,
                                            .allegiance = country,
                                            .skill = skill,
                                            .waypoint = waypoint,
                                            .ships = ships,
                                            .ship_lines = ship_lines}));
}

// One taskforces.qzd block with `points` path points; point i lies at S(9 + i/10)* i.00',
// E(159 + i/10)* (30 - i).00' so that every point can be told apart.
inline std::string PathPointText(int i) {
  // Point i = 0 gives "S8* 10.00',E158* 50.00'", and i = 13 gives "S9* 22.00',E159* 41.00'". Each
  // ten points add a degree, and the minutes step by 4 and by -3 within each ten.
  return "S" + std::to_string(8 + i / 10) + "* " + std::to_string(10 + i % 10 * 4) + ".00'" + ",E" +
         std::to_string(158 + i / 10) + "* " + std::to_string(50 - i % 10 * 3) + ".00'";
}
// The block's waypoint= is the index of its last point. With points = 3 it reads waypoint=2,
// followed by lines waypoint.0 to waypoint.2.
inline std::string TaskforceBlock(int n, const std::string& dp, int family, int points) {
  std::string out = Crlf({"[unit_type." + std::to_string(n) + "]", "name=" + dp,
                          "unit_family=" + std::to_string(family), "category=15", "allegiance=4",
                          "waypoint=" + std::to_string(points - 1), "[waypoint_path." + std::to_string(n) + "]"});
  for (int i = 0; i < points; ++i) out += "waypoint." + std::to_string(i) + "=" + PathPointText(i) + "\r\n";
  // The empty CR LF line closes the block, so several blocks can be joined into one file.
  return out + "\r\n";
}

class ShipsFixture : public ::testing::Test {
 protected:
  ShipsFixture() : host(platform::NewMemoryHost()), q(*host) {
    // Each parent folder stands before its children in this list.
    for (const char* f : {"\\sim", "\\sim\\ships", "\\sim\\objects_dp", "\\sim\\qzd_campaign", kCampaign.c_str()})
      host->CreateFolder(f);
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
    // Arguments are family, category and cruise speed. The two kagero files differ only in speed,
    // 35 against 33.
    Dp("ships\\kagero\\kagero.dp", 5, 15, 35);
    Dp("ships\\kagero2\\kagero2.dp", 5, 15, 33);
    Dp("ships\\cv_yorktown\\cv_yorktown.dp", 7, 14, 32);
    Dp("ships\\fletcher\\fletcher.dp", 5, 15, 36);
    Dp("ships\\SubChaser\\SubChaser.dp", 5, 16, 20);
    Dp("objects_dp\\truck.dp", 3, 20, 12);
    Dp("objects_dp\\lcm.dp", 5, 22, 9);
    q.campaign.day = 10;
    q.campaign.month = 10;
    q.campaign.year = 1942;
    q.campaign.player_base = "Henderson";
    q.campaign.orientation = "NS";
    q.campaign.front_sign = 1;
    q.campaign.front_pos = "S9* 20.00";
    q.campaign.player_alliance = 1;
    Nation& us = *q.nations.Find(3);
    us.name = "USA";
    us.alliance = 1;
    us.first_names[0] = "Jack";
    us.last_names[0] = "Reed";
    Nation& japan = *q.nations.Find(4);
    japan.name = "Japan";
    japan.alliance = -1;
    japan.first_names[0] = "Taro";
    japan.last_names[0] = "Sato";
    // A fixed seed makes every draw of a test repeatable.
    q.random.set_seed(1942);
  }

  // Writes a file of the simulator folder, creating its folder.
  void Write(const std::string& name, const std::string& text) {
    // Only the file's own folder is created. "ships\\kagero\\kagero.dp" needs \sim\ships\kagero,
    // whose parent \sim\ships the constructor has already made.
    const std::string folder = platform::FolderOf(kMain + name);
    if (!host->FolderExists(folder)) host->CreateFolder(folder);
    host->WriteFile(kMain + name, text);
  }
  void Dp(const std::string& name, int family, int category, int speed) {
    Write(name, Crlf({"[general]", "category=" + std::to_string(category), "unit_family=" + std::to_string(family),
                      "cruise_speed=" + std::to_string(speed), "[damage]"}));
  }
  // Ships and Taskforces replace the whole campaign file with the given text.
  void Ships(const std::string& text) { host->WriteFile(kCampaign + "\\ships.qzd", text); }
  void Taskforces(const std::string& text) { host->WriteFile(kCampaign + "\\taskforces.qzd", text); }
  std::string ShipsFile() const { return host->ReadFile(kCampaign + "\\ships.qzd"); }

  // Lets a test call FailureOf without the testsupport qualifier.
  template <typename F>
  std::string FailureOf(F f) {
    return testsupport::FailureOf(f);
  }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

}  // namespace qzd::testfixture
