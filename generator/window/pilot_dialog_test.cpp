// Files > Pilot: confirming a file in the dialog stores it in qzd.ini and loads the log.
#include "generator/window/pilot_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "testsupport/failure_of.h"
#include "testsupport/pilot_log_fixture.h"

namespace qzd {
namespace {

using testsupport::FailureOf;

// Counts the writes of qzd.ini and otherwise passes everything to the memory host.
class IniCountingHost : public platform::HostWrapper {
 public:
  explicit IniCountingHost(platform::Host& inner) : HostWrapper(inner) {}
  void WriteFile(const std::string& n, const std::string& bytes) override {
    if (platform::BaseName(n) == "qzd.ini") ini_lines.push_back(platform::SplitLines(bytes));
    HostWrapper::WriteFile(n, bytes);
  }

  std::vector<std::vector<std::string>> ini_lines;  // every qzd.ini written, as lines
};

TEST_F(PilotLogTest, ConfirmingTheDialogStoresThePathAndLoadsTheLog) {
  IniCountingHost counting(*host);
  Qzd c(counting);
  c.settings = q.settings;
  auto pilot_lines = [&] {
    std::vector<std::string> paths;
    for (const auto& lines : counting.ini_lines) paths.push_back(lines.at(1));
    counting.ini_lines.clear();
    return paths;
  };

  // A file that is no pilot log: "C:\" stored, qzd.ini written twice, nothing loaded.
  const std::string other = kMain + "PilotLog\\notes.log";
  host->WriteFile(other, Crlf({"shopping list"}));
  EXPECT_EQ(FailureOf([&] { OpenPilotCanClose(c, other); }), "Not a valid Pilot Log File.");
  EXPECT_EQ(c.settings.pilot_log_path, "C:\\");
  EXPECT_EQ(pilot_lines(), (std::vector<std::string>{"PilotLog\\notes.log", "C:\\"}));
  EXPECT_EQ(host->ReadFile(kMain + "qzd.ini").substr(0, kCampaign.size() + 5), kCampaign + "\r\nC:\\");
  EXPECT_EQ(CampaignFile(), kCampaignFile);
  EXPECT_EQ(host->ReadFile(other), Crlf({"shopping list"}));

  // A name of no file: stored, written once, nothing else happens.
  const std::string missing = kMain + "PilotLog\\Nobody.log";
  OpenPilotCanClose(c, missing);
  EXPECT_EQ(c.settings.pilot_log_path, "PilotLog\\Nobody.log");
  EXPECT_EQ(pilot_lines(), (std::vector<std::string>{"PilotLog\\Nobody.log"}));
  EXPECT_EQ(CampaignFile(), kCampaignFile);

  // A pilot log: stored and loaded, which runs the campaign step.
  host->WriteFile(kLog, Crlf({"[pilot info]", "name=Briggs", "allegiance=3"}));
  OpenPilotCanClose(c, kLog);
  EXPECT_EQ(c.settings.pilot_log_path, "PilotLog\\Briggs.log");
  EXPECT_EQ(pilot_lines(), (std::vector<std::string>{"PilotLog\\Briggs.log"}));
  EXPECT_EQ(c.face.title, "Pilot: Briggs");
  EXPECT_EQ(c.pilot.allegiance_line, "allegiance=3");
  EXPECT_NE(CampaignFile(), kCampaignFile);
}

// A log below the main folder is stored relative to it, in the separators of the campaign
// folder, so that a copy of the simulator folder names its own log; a log anywhere else is
// stored as chosen. The log stored is the one loaded, whatever folder the dialog made
// current.
TEST_F(PilotLogTest, ALogBelowTheMainFolderIsStoredRelativeToIt) {
  const struct {
    std::string chosen;
    std::string stored;
  } cases[] = {
      {"\\sim\\PilotLog\\Briggs.log", "PilotLog\\Briggs.log"},
      {"/sim/PilotLog/Briggs.log", "PilotLog\\Briggs.log"},  // as the window's dialog names it
      {"\\sim\\Briggs.log", "Briggs.log"},
      {"\\sim\\old\\PilotLog\\Briggs.log", "old\\PilotLog\\Briggs.log"},
      // Elsewhere: a folder beside the main one whose name begins alike, or through "..".
      {"\\logs\\Briggs.log", "\\logs\\Briggs.log"},
      {"\\sim2\\PilotLog\\Briggs.log", "\\sim2\\PilotLog\\Briggs.log"},
      {"\\sim\\PilotLog\\..\\..\\logs\\Briggs.log", "\\sim\\PilotLog\\..\\..\\logs\\Briggs.log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    host->CreateFolder(platform::FolderOf(c.chosen));
    host->WriteFile(c.chosen, Crlf({"[pilot info]", "name=Briggs", "allegiance=" + std::to_string(&c - cases)}));
    host->SetCurrentFolder(platform::FolderOf(c.chosen));  // as the dialog leaves it
    Qzd p(*host);
    p.settings = q.settings;
    OpenPilotCanClose(p, c.chosen);
    EXPECT_EQ(p.settings.pilot_log_path, c.stored);
    EXPECT_EQ(platform::ReadLines(*host, kMain + "qzd.ini").at(1), c.stored);
    EXPECT_EQ(p.face.title, "Pilot: Briggs");
    EXPECT_EQ(p.pilot.allegiance_line, "allegiance=" + std::to_string(&c - cases));
    EXPECT_EQ(host->Resolve(p.settings.PilotLogFile()), host->Resolve(c.chosen));
  }
}

}  // namespace
}  // namespace qzd
