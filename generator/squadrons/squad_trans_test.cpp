// Tests of the squadron move.
#include "generator/squadrons/squad_trans.h"

#include <gtest/gtest.h>

#include "generator/campaign/airfields.h"
#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "platform/textlines.h"
#include "testsupport/campaign_records_fixture.h"

namespace qzd {
namespace {

std::vector<std::string> Record(const std::string& number, const std::string& name,
                                const std::string& pilot0 = "John Smith") {
  return testsupport::SquadronRecordLines(
      {.number = std::stoi(number),
       .name = name,
       .roster = {"2 1 000 000 000 " + pilot0, "3 0 000 000 000 Bill Jones", "1 2 000 000 000 Carl Wise",
                  "0 0 000 000 000 Al Brown", "4 1 000 000 000 Ed Gray", "2 1 000 000 000 Tom Hill",
                  "2 1 000 000 000 Sam Ray", "2 1 000 000 000 Joe Dunn"}});
}

std::vector<std::string> File(std::initializer_list<std::vector<std::string>> records) {
  std::vector<std::string> out = {
      "[player squadron]", "name=VF-1",      "allegiance=3", "type_id=f4f", "update=15/03/1943",
      "type_id=none",      "base=Henderson", "skill=2",      "planes=6",    ""};
  for (const auto& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

// Lines that differ between two files of equal length, as "index:new text".
std::vector<std::string> Changes(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> out;
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i] != after[i]) out.push_back(std::to_string(i) + ":" + after[i]);
  return out;
}

TEST(MoveSquadronBase, MovesOnlyTheRecordWhoseNameLineIsExactlyTheName) {
  const auto before =
      File({Record("0", "VF-1"), Record("1", "VF-11"), Record("2", "VF-3", "VF-1_2"), Record("3", " VF-1")});
  struct Case {
    std::string name;
    std::vector<std::string> changes;
  };
  const Case cases[] = {
      // VF-11, a pilot named "VF-1_2" and the name with a leading blank all contain "VF-1".
      {"VF-1", {"17:base=Rabaul"}},
      {"VF-11", {"36:base=Rabaul"}},
      // A replacement pilot named after his squadron keeps his roster line.
      {"VF-3", {"55:base=Rabaul"}},
      // The player: the record under the header, even though the player's squadron is
      // also called VF-1.
      {kPlayerSquadronName, {"6:base=Rabaul"}},
      {"VF-", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Changes(before, MoveSquadronBase(before, c.name, "Rabaul")), c.changes);
  }
}

TEST(MoveSquadronBase, FindsRecordsAsTheUpdateReadsThem) {
  // A record right after the player's record (no empty line) and one right after the
  // previous roster; a comment line mentioning the name is no record.
  auto a = Record("0", "VF-5");
  a.pop_back();
  std::vector<std::string> lines = {"[player squadron]", "name=P",       "allegiance=3",   "type_id=f4f",
                                    "update=15/03/1943", "type_id=none", "base=Henderson", "skill=2",
                                    "planes=6"};
  lines.insert(lines.end(), a.begin(), a.end());
  lines.push_back("name=VF-6 ; old comment");
  lines.push_back("name=VF-6");
  const auto b = Record("1", "VF-6");
  lines.insert(lines.end(), b.begin(), b.end());
  const auto moved = MoveSquadronBase(lines, "VF-6", "Buin");
  EXPECT_EQ(Changes(lines, moved), std::vector<std::string>{"36:base=Buin"});
  EXPECT_EQ(Changes(lines, MoveSquadronBase(lines, "VF-5", "Buin")), std::vector<std::string>{"16:base=Buin"});
}

TEST(MoveSquadronBase, ARecordCutShortBeforeItsBaseLineIsLeftAlone) {
  std::vector<std::string> lines = File({});
  lines.insert(lines.end(), {"[squadron.0]", "name=VF-9", "startdt=01/08/1942"});
  EXPECT_EQ(MoveSquadronBase(lines, "VF-9", "Buin"), lines);
  EXPECT_EQ(MoveSquadronBase({"[player squadron]"}, kPlayerSquadronName, "Buin"),
            std::vector<std::string>{"[player squadron]"});
}

// The file's text is moved as its lines are, whatever its line ends, written at once or
// held for a generation's run of moves (the text left is the same either way).
TEST(SquadTrans, TheTextMovesAsItsLines) {
  std::vector<std::string> lines = File({});
  for (const char* n : {"0", "1"}) {
    const auto r = Record(n, std::string("VF-") + n);
    lines.insert(lines.end(), r.begin(), r.end());
  }
  const std::string crlf = platform::JoinLines(lines);
  std::string lf = crlf;
  std::erase(lf, '\r');
  const std::string cr_ends = "[player squadron]\r\r\nname=VF-1\r\r\n\r\nbase=Henderson\r";
  for (const std::string& text : {crlf, lf, lf.substr(0, lf.size() - 1), crlf.substr(0, 200), cr_ends, std::string()})
    for (const bool held : {false, true}) {
      auto host = platform::NewMemoryHost();
      Qzd q(*host);
      q.settings.campaign_folder = "/c";
      host->CreateFolder("/c");
      const std::string file = q.settings.CampaignFile("squadrons.qzd");
      host->WriteFile(file, text);
      AppendAirfield(q.airfields, "Buin");
      AppendAirfield(q.airfields, "Munda");
      for (const std::string& name :
           {std::string("VF-1"), std::string("VF-0"), std::string("VF-9"), kPlayerSquadronName})
        q.work.NewRow().name = name;
      if (held) q.held_squadrons.Hold(file);
      std::vector<std::string> expected = platform::SplitLines(text);
      for (int row = 0; row < 4; ++row)
        for (int airfield = 0; airfield < 2; ++airfield) {
          SquadTrans(q, row, airfield);
          expected = MoveSquadronBase(expected, q.work.At(row).name, q.airfields.entries[airfield].name);
          EXPECT_EQ(q.held_squadrons.Read(*host, file), platform::JoinLines(expected))
              << held << " " << row << " " << text.size();
        }
      q.held_squadrons.Release(*host);
      EXPECT_EQ(host->ReadFile(file), platform::JoinLines(expected)) << held << " " << text.size();
    }
}

TEST(SquadTrans, RewritesSquadronsQzdForTheRowsSquadronOnly) {
  auto host = platform::NewMemoryHost();
  host->CreateFolder("sim");
  host->CreateFolder("sim\\qzd_campaign");
  host->CreateFolder("sim\\qzd_campaign\\G");
  Qzd q(*host);
  q.settings.campaign_folder = "sim\\qzd_campaign\\G";
  const std::string file = q.settings.CampaignFile("squadrons.qzd");
  const auto before = File({Record("0", "VF-1"), Record("1", "VF-11")});
  platform::WriteLines(*host, file, before);
  AppendAirfield(q.airfields, "Henderson");
  AppendAirfield(q.airfields, "Fighter Two");
  // No task force: the first squadron takes row 0.
  q.work.NewRow().name = "VF-1";
  q.work.NewRow().name = "VF-11";

  SquadTrans(q, 0, 1);
  EXPECT_EQ(Changes(before, platform::ReadLines(*host, file)), std::vector<std::string>{"17:base=Fighter Two"});

  q.work.At(1).name = kPlayerSquadronName;
  SquadTrans(q, 1, 1);
  EXPECT_EQ(Changes(before, platform::ReadLines(*host, file)),
            (std::vector<std::string>{"6:base=Fighter Two", "17:base=Fighter Two"}));

  EXPECT_THROW(SquadTrans(q, 0, 2), platform::Failure);
  EXPECT_THROW(SquadTrans(q, 0, -1), platform::Failure);
  EXPECT_THROW(SquadTrans(q, 65, 0), platform::Failure);
}

}  // namespace
}  // namespace qzd
