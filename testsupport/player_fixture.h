// Test fixture of the player's planning: a simulator folder in memory with a few aircraft,
// a squadrons.qzd whose player's record SquadTrans can move, two nations, a campaign front
// along latitude N10 (the player's side, FrontSign +1, lies north of it), an airfield list
// and a work state as the AI planning would leave it: one task force (row 0), two AI
// squadrons (rows 1 and 2) and the player's row 3.
//
// Airfields (index: name, position, side): 0 Home N11*, E150* (own, the player's base);
// 1 Far N14*, E150* (own place without runway, 3 degrees away); 2 Near N12*, E150* (own
// airfield); 3 Munda N9*, E150* 30' (enemy); 4 Vila N8*, E151* (enemy); 5 CV-6 N9* 30', E150*
// (a carrier, own).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/player/player_orders.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/failure_of.h"
#include "testsupport/seed_for.h"

namespace qzd::playertest {

inline const std::string kCampaign = "/sim/qzd_campaign/Test";

class PlayerFixture : public ::testing::Test {
 protected:
  PlayerFixture() : host(platform::NewMemoryHost()), q(*host) {
    host->CreateFolder("/sim");
    host->CreateFolder("/sim/qzd_campaign");
    host->CreateFolder(kCampaign);
    q.settings.main_folder = "/sim\\";
    q.settings.campaign_folder = kCampaign;
    q.settings.small_squadrons = false;
    q.settings.night = false;
    Aircraft("f4f", {"cruise_speed=250", "cruise_alt=5000", "category=1", "unit_family=1", "payload_name.00=Guns"});
    Aircraft("p38", {"cruise_speed=300", "cruise_alt=6000", "category=1", "unit_family=1", "payload_name.00=Guns",
                     "payload_name.01=Guns long range drop tanks"});
    Aircraft("sbd", {"cruise_speed=200", "cruise_alt=4000", "category=2", "unit_family=2", "payload_name.00=Guns",
                     "payload_name.01=Bombs medium 1 x 500 lb"});
    Aircraft("b26", {"cruise_speed=250", "cruise_alt=4000", "category=4", "unit_family=2", "payload_name.00=Guns",
                     "payload_name.01=Torpedo Mk 13"});
    platform::WriteLines(*host, kCampaign + "\\squadrons.qzd",
                         {"[player squadron]",
                          "name=VMF-1",
                          "allegiance=3",
                          "type_id=f4f",
                          "update=01/01/1950",
                          "type_id=none",
                          "base=Home",
                          "skill=2",
                          "planes=6",
                          "",
                          "[squadron.0]",
                          "name=VMF-1",
                          "startdt=01/01/1942",
                          "allegiance=3",
                          "type_id=f4f",
                          "update=01/01/1950",
                          "type_id=none",
                          "base=Home",
                          "skill=2",
                          "planes=6"});

    q.campaign.year = 1942;
    q.campaign.orientation = "NS";
    q.campaign.front_sign = 1;
    q.campaign.front_pos = "N10* 0.00";
    q.nations.Find(3)->alliance = 1;
    q.nations.Find(4)->alliance = -1;

    Airfield("Home", "N11* 0.00", "E150* 0.00", "R001", "dirt", 1);
    Airfield("Far", "N14* 0.00", "E150* 0.00", "NONE", "", 1);
    Airfield("Near", "N12* 0.00", "E150* 0.00", "R002", "dirt", 1);
    Airfield("Munda", "N9* 0.00", "E150* 30.00", "R003", "dirt", -1);
    Airfield("Vila", "N8* 0.00", "E151* 0.00", "R004", "dirt", -1);
    Airfield("CV-6", "N9* 30.00", "E150* 0.00", "1000", "", 1).carrier_flag = "Y";

    WorkState& w = q.work;
    w.ResetForGeneration();
    w.script.Reset();
    w.player.base = "Home";
    w.player.alliance = 1;
    w.player.aircraft = "f4f";
    w.player.allegiance_line = "allegiance=3";
    w.player.planes = 6;
    w.last_taskforce_row = 0;
    w.player_row = 3;
    w.current_row = 3;
    w.formation_counter = 4;

    Row& tf = w.At(0);
    tf.name = "TF Tanaka";
    tf.alliance = -1;
    tf.unit_family = "5";
    tf.speed = "30";
    tf.slots[0].name = "Kagero";
    tf.plan.active = 1;

    for (int i = 1; i <= 3; ++i) {
      Row& r = w.At(i);
      r.name = "Squadron " + std::to_string(i);
      r.country = i == 1 ? 4 : 3;
      r.allegiance_line = r.country == 4 ? "allegiance=4" : "allegiance=3";
      r.aircraft = "f4f";
      r.base = i == 1 ? "Munda" : "Home";
      r.planes = 8;
      r.category = 1;
      r.slots[0].name = "Al Brown";
    }
  }

  void Aircraft(const std::string& name, const std::vector<std::string>& lines) {
    host->CreateFolder("/sim/aircraft");
    host->CreateFolder("/sim/aircraft/" + name);
    platform::WriteLines(*host, "/sim/aircraft/" + name + "/" + name + ".dp", lines);
  }

  RunwayRecord& Airfield(const std::string& name, const std::string& lat, const std::string& lon,
                         const std::string& runway, const std::string& surface, int side) {
    RunwayRecord& a = AppendAirfield(q.airfields, name);
    a.base_lat = lat;
    a.base_lon = lon;
    a.base_alt = "10";
    a.runway_id = runway;
    a.surface = surface;
    a.side = side;
    return a;
  }

  // Runs the stages of the player's orders up to the player's airfield (stages 1 to 5).
  void UpToTheAirfield() {
    q.work.formation_counter = 4;  // the player's formation is 5
    PlayerOrdersInitialization(q);
    PlayerEscortChoice(q);
    CarrierSafeZone(q);
    CarrierSunkTransfer(q);
  }

  Row& Player() { return q.work.At(3); }
  std::string Message(const std::function<void()>& f) { return testsupport::FailureOf(f); }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

}  // namespace qzd::playertest
