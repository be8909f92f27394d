// ZORV run whole on damaged copies of a campaign folder: the sample campaign's files it
// reads (infrastructures.qzd, empty in the sample, from the fixtures) and the folder
// listing it makes, each one in turn missing, empty, cut after a line, short of a line,
// repeated, or with a line's numbers made huge, negative or no number, or the line made
// very long; the folder also gets entries with awkward names. Every run must end
// through the error box (answered Yes up to a cap, then No) or at the end prompt: no
// exception, no hang, nothing for the sanitizers.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "preproc/zorv_program.h"
#include "testsupport/file_damage.h"
#include "testsupport/hang_watch.h"
#include "testsupport/zorv_campaign_fixture.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace zorv {
namespace {

using fixtures::Lines;

const std::string kListing = "director";
const std::vector<std::string> kInputs = {"squadrons.qzd",       "squadz.qzd",  "ships.qzd", "taskforces.qzd",
                                          "infrastructures.qzd", "runways.qzd", kListing};

// What a case does to one file: its new lines, or nothing for a missing file.
using Damage = std::function<std::optional<Lines>(const Lines&)>;

// A memory host in which the listing that the folder-listing command writes is damaged
// on its way to the file (or refused, for a missing listing).
class ListingHost : public platform::HostWrapper {
 public:
  ListingHost() : HostWrapper(platform::NewMemoryHost()) {}
  Damage listing_damage;

  void WriteFile(const std::string& name, const std::string& bytes) override {
    if (listing_damage && platform::BaseName(name) == kListing) {
      const auto damaged = listing_damage(platform::SplitLines(bytes));
      if (!damaged) throw platform::Failure("File access denied", 5);
      if (!bytes.empty()) return HostWrapper::WriteFile(name, platform::JoinLines(*damaged));
    }
    HostWrapper::WriteFile(name, bytes);
  }
};

struct Case {
  std::string name;
  std::string file;  // the file damaged ("" for none)
  Damage damage;
  std::vector<std::string> extra_files;  // further entries of the folder
  std::vector<std::string> extra_folders;
};

// The campaign: the sample's files, and installations of two nations from the fixtures.
// `exchanged` (the arrangement the single-line cases run on) swaps the contents of squadrons.qzd and squadz.qzd, so the
// outgoing file carries the option marks and the plane caps and the route advance are on.
std::vector<std::pair<std::string, Lines>> CampaignFiles(bool exchanged) {
  const std::string folder = std::string(SUITE_SOURCE_DIR) + "/sample/qzd_campaign/Guadalcanal/";
  const auto disk = platform::NewDiskHost();
  std::vector<std::pair<std::string, Lines>> files;
  for (const std::string& name : kInputs) {
    if (name == kListing) continue;
    std::string source = name;
    if (exchanged && name == "squadrons.qzd") source = "squadz.qzd";
    if (exchanged && name == "squadz.qzd") source = "squadrons.qzd";
    Lines lines = platform::SplitLines(disk->ReadFile(folder + source));
    if (name == "infrastructures.qzd" && lines.empty()) {
      lines = fixtures::InfrastructureRecord(0, 0, 3, "1101");
      fixtures::Append(lines, fixtures::InfrastructureRecord(1, 4, 4, "10"));
    }
    files.emplace_back(name, lines);
  }
  return files;
}

// Every number of a line (a run of digits) replaced by `by`.
using testsupport::damage::ReplaceNumbers;

// The cases; `line_by_line` adds the cases of single lines (every line of a short file,
// every second line of a long one).
std::vector<Case> Cases(const std::vector<std::pair<std::string, Lines>>& campaign, const Lines& listing,
                        bool line_by_line) {
  std::vector<Case> cases;
  cases.push_back({"untouched", "", nullptr, {}, {}});
  auto lines_of = [&](const std::string& file) {
    for (const auto& [name, lines] : campaign)
      if (name == file) return lines;
    return listing;
  };
  const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> line_damages = {
      {"huge", [](const std::string& l) { return ReplaceNumbers(l, "99999999999"); }},
      {"overflowing", [](const std::string& l) { return ReplaceNumbers(l, "9E99"); }},
      {"negative", [](const std::string& l) { return ReplaceNumbers(l, "-$&"); }},
      {"no number", [](const std::string& l) { return ReplaceNumbers(l, "x#"); }},
      {"very long", [](const std::string& l) { return testsupport::damage::LongLine(l); }},
  };
  for (const std::string& file : kInputs) {
    const Lines original = lines_of(file);
    cases.push_back({"missing", file, [](const Lines&) { return std::nullopt; }, {}, {}});
    cases.push_back({"empty", file, [](const Lines&) { return Lines{}; }, {}, {}});
    cases.push_back(
        {"repeated 40 times", file, [](const Lines& l) { return testsupport::damage::Repeated(l, 40); }, {}, {}});
    // Odd bytes: line ends of one kind only, an end-of-file byte or NUL bytes inside.
    auto joined = [](const std::string& end) {
      return [end](const Lines& l) { return Lines{testsupport::damage::JoinedWith(l, end)}; };
    };
    cases.push_back({"CR line ends", file, joined("\r"), {}, {}});
    cases.push_back({"LF CR line ends", file, joined("\n\r"), {}, {}});
    cases.push_back({"NUL bytes", file, joined(std::string("\0\r\n", 3)), {}, {}});
    cases.push_back({"end-of-file byte inside",
                     file,
                     [](const Lines& l) {
                       Lines damaged = l;
                       if (!damaged.empty()) damaged[damaged.size() / 2].insert(2, 1, '\x1a');
                       return damaged;
                     },
                     {},
                     {}});
    for (const auto& [what, change] : line_damages)
      cases.push_back({"every line " + what,
                       file,
                       [change](const Lines& l) { return testsupport::damage::EveryLine(l, change); },
                       {},
                       {}});
    const std::size_t step = original.size() > 40 ? 2 : 1;
    for (std::size_t at = 0; line_by_line && at < original.size(); at += step) {
      const std::string where = "line " + std::to_string(at + 1);
      cases.push_back(
          {"cut after " + where, file, [at](const Lines& l) { return testsupport::damage::CutAfter(l, at); }, {}, {}});
      cases.push_back(
          {"without " + where, file, [at](const Lines& l) { return testsupport::damage::Without(l, at); }, {}, {}});
      for (const auto& [what, change] : line_damages) {
        if (change(original[at]) == original[at]) continue;
        cases.push_back({where + " " + what,
                         file,
                         [at, change](const Lines& l) {
                           Lines damaged = l;
                           if (at < damaged.size()) damaged[at] = change(damaged[at]);
                           return damaged;
                         },
                         {},
                         {}});
      }
    }
  }
  // Entries whose names make the listing awkward.
  const std::string long_name = std::string(300, 'q') + ".qzd";
  cases.push_back({"awkward names",
                   "",
                   nullptr,
                   {long_name, "....", " .x", "squadz.qzd.bak", "squadz~1.qzd", "a.b.c.d", "\xC3\xA4\xC3\xB6.qzd",
                    "=+,;[].qzd", "squadzqzd", "SQUADZ"},
                   {std::string(300, 'f'), "..x", "squadz.qzd.d"}});
  cases.push_back({"a folder in place of the listing", "", nullptr, {}, {kListing}});
  cases.push_back(
      {"a folder in place of squadz.qzd", "squadz.qzd", [](const Lines&) { return std::nullopt; }, {}, {"squadz.qzd"}});
  std::vector<std::string> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back("squadzfile " + std::to_string(i) + ".qzd");
  cases.push_back({"many numbered short names", "", nullptr, crowd, {}});
  return cases;
}

// Runs ZORV once on the case's folder: Enter at the instruction screen, a key at the
// end prompt, Yes to the first `kYesCap` error boxes, then No.
constexpr int kYesCap = 60;

void RunCase(const Case& c, const std::vector<std::pair<std::string, Lines>>& campaign) {
  SCOPED_TRACE(c.file + ": " + c.name);
  ListingHost host;
  host.CreateFolder("/campaign");
  host.SetCurrentFolder("/campaign");
  for (const auto& [name, lines] : campaign) {
    if (name != c.file) {
      host.WriteFile(name, platform::JoinLines(lines));
    } else if (const auto damaged = c.damage(lines)) {
      host.WriteFile(name, platform::JoinLines(*damaged));
    }
  }
  for (const std::string& folder : c.extra_folders) host.CreateFolder(folder);
  for (const std::string& file : c.extra_files) host.WriteFile(file, "x\r\n");
  if (c.file == kListing) host.listing_damage = c.damage;

  textfile::ScriptedWindow window("\rx", std::deque<bool>(kYesCap, true));
  textfile::Runtime rt(host, window);
  textfile::Outcome outcome = textfile::Outcome::kClosed;
  try {
    // A run that does not end fails the test, naming the case.
    testsupport::HangWatch watch(c.file + ": " + c.name);
    outcome = textfile::RunProgram(rt, ZorvMain);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "escaped: " << e.what();
    return;
  } catch (...) {
    ADD_FAILURE() << "escaped: an exception of no known type";
    return;
  }
  EXPECT_TRUE(outcome == textfile::Outcome::kEndPrompt || outcome == textfile::Outcome::kDeclined)
      << "the run asked for more keys than Enter and the end prompt's";
  if (outcome == textfile::Outcome::kDeclined) {
    EXPECT_GT(window.Boxes().size(), std::size_t{kYesCap});
  }
  for (const std::string& box : window.Boxes()) {
    EXPECT_EQ(box.rfind("Unhandled Error #", 0), 0u) << box;
    EXPECT_EQ(box.find("Unknown error"), std::string::npos) << box;
  }
}

class ZorvHostileInput : public ::testing::TestWithParam<bool> {};

TEST_P(ZorvHostileInput, EveryDamagedCampaignEndsThroughTheErrorBoxOrTheEndPrompt) {
  const auto campaign = CampaignFiles(GetParam());
  // The listing of the untouched folder, as the program makes it, for the line cases.
  ListingHost host;
  host.CreateFolder("/campaign");
  host.SetCurrentFolder("/campaign");
  for (const auto& [name, lines] : campaign) host.WriteFile(name, platform::JoinLines(lines));
  host.WriteFile(kListing, "");
  Lines listing;
  {
    textfile::ScriptedWindow window("\rx");
    textfile::Runtime rt(host, window);
    ASSERT_EQ(textfile::RunProgram(rt, ZorvMain), textfile::Outcome::kEndPrompt);
    listing = platform::SplitLines(host.ReadFile(kListing));
  }
  ASSERT_GE(listing.size(), campaign.size());

  for (const Case& c : Cases(campaign, listing, /*line_by_line=*/GetParam())) {
    RunCase(c, campaign);
    if (::testing::Test::HasFailure()) break;  // the first damaged case tells enough
  }
}

INSTANTIATE_TEST_SUITE_P(SampleAndExchangedSquadronFiles, ZorvHostileInput, ::testing::Bool());

}  // namespace
}  // namespace zorv
