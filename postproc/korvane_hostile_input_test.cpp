// KORVANE on damaged inputs: copies of real missions (the hand-made ones of this folder
// and one QZD writes), capcfg and TIME cut short, emptied, missing, with lines removed
// or doubled, numbers made huge, negative or non-numbers, values 300 characters long;
// and damaged replies typed at every prompt. Every run must end at the end prompt or
// through an error box answered No: no crash, no sanitizer report, no hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <regex>

#include "platform/host.h"
#include "platform/textlines.h"
#include "postproc/korvane.h"
#include "testsupport/file_damage.h"
#include "testsupport/hang_watch.h"
#include "testsupport/korvane_mission_fixture.h"
#include "textfile/scripted_window.h"

namespace korvane {
namespace {

struct Case {
  std::string name;
  std::optional<std::string> mission, capcfg, time;  // nullopt: the file is missing
  std::string reply;                                 // typed at every prompt
  std::vector<std::string> leftovers = {};           // scratch names present beforehand
  bool leftoverFolders = false;                      // ... as folders rather than files
};

using Lines = std::vector<std::string>;

using testsupport::damage::CutAfter;
using testsupport::damage::LongValue;
using testsupport::damage::Without;

std::string Numbers(const std::string& line, const std::string& with) {
  return testsupport::damage::ReplaceNumbers(line, with);
}

// Every line of `lines` changed by `change`, joined again.
std::string EveryLine(const Lines& lines, const testsupport::damage::LineChange& change) {
  return platform::JoinLines(testsupport::damage::EveryLine(lines, change));
}

// The file with its sections from the first line beginning with `from` up to the
// first one after it beginning with `to` repeated `times` times ("" when it has none).
std::string Repeated(const Lines& lines, const std::string& from, const std::string& to, int times) {
  auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
  if (first == lines.end()) return "";
  auto last = std::find_if(first + 1, lines.end(), [&](const std::string& l) { return l.rfind(to, 0) == 0; });
  Lines copy(lines.begin(), first);
  for (int i = 0; i < times; ++i) copy.insert(copy.end(), first, last);
  copy.insert(copy.end(), last, lines.end());
  return platform::JoinLines(copy);
}

// The damaged copies of one file. The whole file: empty, without its last line end,
// with CR line ends, repeated ten times, its units and flights or its runways repeated
// until the tables overflow, every number huge / negative / a non-number, every value
// long, NUL and high bytes on every line. Single lines: cut after, removed, doubled,
// numbers huge / negative / non-numbers, made long; each damage on every `step`-th line,
// each from its own starting line so that together they reach most lines.
std::vector<std::pair<std::string, std::string>> Damaged(const std::string& bytes, std::size_t step) {
  const Lines lines = platform::SplitLines(bytes);
  std::string tenTimes;
  for (int i = 0; i < 10; ++i) tenTimes += bytes;
  const std::string crOnly = testsupport::damage::JoinedWith(lines, "\r");
  std::vector<std::pair<std::string, std::string>> out = {
      {"empty", ""},
      {"no line end", bytes.substr(0, bytes.size() - 2)},
      {"CR line ends", crOnly},
      {"ten times", tenTimes},
      {"units 30 times", Repeated(lines, "[unit.", "[unit_type", 30)},
      {"runways 60 times", Repeated(lines, "[runway.", "[", 60)},
      {"all huge", EveryLine(lines, [](const std::string& l) { return Numbers(l, "99999999999"); })},
      {"all negative", EveryLine(lines, [](const std::string& l) { return Numbers(l, "-7"); })},
      {"all non-number", EveryLine(lines, [](const std::string& l) { return Numbers(l, "x"); })},
      {"all long", EveryLine(lines, [](const std::string& l) { return LongValue(l); })},
      {"all with NUL and high bytes",
       EveryLine(lines, [](const std::string& l) { return l + std::string("\0\xff\xe9", 3); })},
  };
  auto with = [&](std::size_t i, const std::string& replacement) {
    Lines copy = lines;
    copy[i] = replacement;
    return platform::JoinLines(copy);
  };
  const std::vector<std::pair<std::string, std::function<std::optional<std::string>(std::size_t)>>> kinds = {
      {"cut after",
       [&](std::size_t i) -> std::optional<std::string> { return platform::JoinLines(CutAfter(lines, i + 1)); }},
      {"removed", [&](std::size_t i) -> std::optional<std::string> { return platform::JoinLines(Without(lines, i)); }},
      {"doubled",
       [&](std::size_t i) -> std::optional<std::string> {
         return platform::JoinLines(testsupport::damage::Repeated(lines, i, 2));
       }},
      {"long", [&](std::size_t i) -> std::optional<std::string> { return with(i, LongValue(lines[i])); }},
      {"huge", [&](std::size_t i) -> std::optional<std::string> { return with(i, Numbers(lines[i], "99999999999")); }},
      {"negative", [&](std::size_t i) -> std::optional<std::string> { return with(i, Numbers(lines[i], "-7")); }},
      {"non-number", [&](std::size_t i) -> std::optional<std::string> { return with(i, Numbers(lines[i], "x")); }},
  };
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    for (std::size_t i = k % step; i < lines.size(); i += step) {
      std::optional<std::string> text = kinds[k].second(i);
      if (k >= 4 && Numbers(lines[i], "") == lines[i]) continue;  // no number on the line
      out.push_back({kinds[k].first + " line " + std::to_string(i + 1), *text});
    }
  }
  return out;
}

std::vector<Case> Cases() {
  const std::string basic = fixtures::Mission("mission_basic.mis");
  const std::string qzd = platform::NewDiskHost()->ReadFile(
      std::string(SUITE_SOURCE_DIR) + "/generator/pipeline/testdata/pipeline/expected/Mission.mis");
  const std::string capcfg = " 1 \r\n";
  const std::string time = "time=09:00\r\n";
  std::vector<Case> cases;
  for (const auto& [name, text] : Damaged(basic, 12))
    cases.push_back({"basic mission " + name, text, capcfg, time, "1"});
  for (const auto& [name, text] : Damaged(qzd, 1)) cases.push_back({"QZD mission " + name, text, capcfg, time, "1"});
  cases.push_back({"missing mission", std::nullopt, capcfg, time, "1"});

  // The settings files, with an empty answer so that capcfg is read as it stands.
  const std::vector<std::pair<std::string, std::string>> settings = {
      {"empty", ""},
      {"huge", "99999999999\r\n"},
      {"negative", "-7\r\n"},
      {"non-number", "x\r\n"},
      {"long", std::string(300, '9') + "\r\n"},
      {"comma", "1,2\r\n"},
      {"quote", "\"\r\n"},
      {"quoted", "\"time=09:00\"\r\n"},
      {"byte 26", "\x1a"},
      {"no line end", "time=13:00"},
      {"long time", "time=" + std::string(300, '1') + "\r\n"},
  };
  for (const auto& [name, text] : settings) {
    cases.push_back({"capcfg " + name, basic, text, time, ""});
    cases.push_back({"TIME " + name, basic, capcfg, text, "1"});
  }
  cases.push_back({"missing capcfg", basic, std::nullopt, time, ""});
  cases.push_back({"missing TIME", basic, capcfg, std::nullopt, "1"});

  // Scratch files left by a run that was ended half-way, or folders in their place.
  for (bool folders : {false, true}) {
    const std::string kind = folders ? "folder" : "file";
    cases.push_back({"left " + kind + " Missionx", basic, capcfg, time, "1", {"Missionx"}, folders});
    cases.push_back({"left " + kind + " Missionxx", basic, capcfg, time, "1", {"Missionxx"}, folders});
    cases.push_back(
        {"left " + kind + "s Missionx, Missionxx", basic, capcfg, time, "1", {"Missionx", "Missionxx"}, folders});
  }
  cases.push_back({"folder capcfg", basic, std::nullopt, time, "1", {"capcfg"}, true});
  cases.push_back({"folder TIME", basic, capcfg, std::nullopt, "1", {"TIME"}, true});

  // Replies typed at every prompt (CAP count, plan, payloads).
  const std::vector<std::string> replies = {"",           "99999999999", "-7",  "x",      std::string(300, '7'),
                                            "1,2",        "\"1,2\"",     "\"",  "\"\"",   "1e38",
                                            "&HFFFFFFFF", "0",           "999", "\t\t\t", "1d99999",
                                            "\xff\xe9"};
  for (const auto& reply : replies) {
    cases.push_back({"reply '" + reply.substr(0, 20) + "'", basic, capcfg, time, reply});
    cases.push_back({"reply '" + reply.substr(0, 20) + "' QZD mission", qzd, capcfg, time, reply});
  }
  return cases;
}

TEST(KorvaneHostileInput, EveryDamagedRunEndsThroughTheErrorBoxOrTheEndPrompt) {
  constexpr int kBoxes = 20000;  // Yes to the first boxes (all of them in a sound run), then No
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto host = platform::NewMemoryHost();
    host->CreateFolder("/sim");
    host->CreateFolder("/sim/campaigns");
    host->SetCurrentFolder("/sim/campaigns");
    if (c.mission) host->WriteFile("Mission.mis", *c.mission);
    if (c.capcfg) host->WriteFile("capcfg", *c.capcfg);
    if (c.time) host->WriteFile("TIME", *c.time);
    for (const std::string& name : c.leftovers) {
      if (c.leftoverFolders)
        host->CreateFolder(name);
      else
        host->WriteFile(name, *c.mission);
    }

    // Enter at the banner, then the reply at every prompt, then Enter at every prompt
    // (a reply that is no whole number, or a negative payload, is asked again until one
    // comes), then a key at the end.
    std::string keys = "\r";
    for (int i = 0; i < 400; ++i) keys += c.reply + "\r";
    keys += std::string(400, '\r') + "k";
    textfile::ScriptedWindow window(keys, std::deque<bool>(kBoxes, true));
    textfile::Runtime rt(*host, window);
    Korvane program(rt);
    textfile::Outcome outcome;
    {
      // A run that does not end fails the test, naming the case.
      testsupport::HangWatch watch(c.name);
      outcome = textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); });
    }

    EXPECT_NE(outcome, textfile::Outcome::kClosed) << "ran out of keys";
    if (outcome == textfile::Outcome::kDeclined) {
      EXPECT_EQ(window.Boxes().size(), kBoxes + 1u);
    }
    for (const std::string& box : window.Boxes()) {
      EXPECT_EQ(box.rfind("Unhandled Error #", 0), 0u) << box;
      EXPECT_NE(box.find("\nContinue?"), std::string::npos) << box;
    }
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace korvane
