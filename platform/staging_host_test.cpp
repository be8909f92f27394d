// StagingHost: changes seen but not made until the commit; refusals where the other host
// would refuse; a commit cut off at any change, or refused by a full disk, leaves the
// files as before or (after the next start's recovery) as after, and nothing beside them.
#include "platform/staging_host.h"

#include <gtest/gtest.h>

#include <map>

#include "testsupport/cutting_host.h"
#include "testsupport/failure_of.h"

using testsupport::FailureOf;

namespace platform {
namespace {

using V = std::vector<std::string>;
using Files = std::map<std::string, std::string>;

const Journal kJournal{"/m\\journal.new", "/m\\journal"};

// The files a test looks at: the campaign's, the mission beside it, the journal and the
// scratch files of a commit.
const V kWatched = {"/m/c/campaign.qzd", "/m/c/ships.qzd",     "/m/c/old.bak",      "/m/c/new.qzd",
                    "/m/m/Mission.mis",  "/m/journal.new",     "/m/journal",        "/m/c/.~campaign.qzd.commit",
                    "/m/c/.~ships.qzd.commit", "/m/c/.~new.qzd.commit", "/m/m/.~Mission.mis.commit"};

Files Snapshot(const Host& host) {
  Files files;
  for (const std::string& name : kWatched)
    if (host.FileExists(name)) files[name] = host.ReadFile(name);
  return files;
}

std::unique_ptr<Host> StartFiles() {
  auto host = NewMemoryHost();
  host->CreateFolder("/m/c");
  host->CreateFolder("/m/m");
  host->WriteFile("/m/c/campaign.qzd", "date=01/01/1942\r\n");
  host->WriteFile("/m/c/Ships.qzd", "ships one\r\n");
  host->WriteFile("/m/c/old.bak", "backup\r\n");
  host->SetCurrentFolder("/m/c");
  return host;
}

// One command's changes: a rewrite, a rewrite through another case, a rename of a file
// over a new name, a deletion, and a new file in another folder.
void Command(Host& h) {
  h.WriteFile("campaign.qzd", "date=02/01/1942\r\n");
  h.WriteFile("ships.qzd", "ships two\r\n");
  h.RenameFile("old.bak", "new.qzd");
  h.WriteFile("\\m\\m\\Mission.mis", "[mission]\r\n");
  h.WriteFile("\\m\\m\\Mission.mis", "[mission] 2\r\n");
}

Files After() {
  return {{"/m/c/campaign.qzd", "date=02/01/1942\r\n"},
          {"/m/c/ships.qzd", "ships two\r\n"},
          {"/m/c/new.qzd", "backup\r\n"},
          {"/m/m/Mission.mis", "[mission] 2\r\n"}};
}

TEST(StagingHost, ChangesAreSeenButMadeOnlyByTheCommit) {
  auto disk = StartFiles();
  const Files before = Snapshot(*disk);
  StagingHost h(*disk);
  h.Stage();
  Command(h);
  EXPECT_EQ(h.ReadFile("CAMPAIGN.QZD"), "date=02/01/1942\r\n");
  EXPECT_EQ(h.ReadFile("/m/m/mission.MIS"), "[mission] 2\r\n");
  EXPECT_EQ(h.Resolve("ships.qzd"), "/m/c/Ships.qzd");
  EXPECT_FALSE(h.FileExists("old.bak"));
  EXPECT_EQ(FailureOf([&] { h.ReadFile("old.bak"); }), "File not found");
  EXPECT_EQ(h.FindFiles("*"), (V{"campaign.qzd", "new.qzd", "Ships.qzd"}));
  EXPECT_EQ(h.FindFiles("\\m\\m\\*.mis"), V{"Mission.mis"});
  EXPECT_EQ(Snapshot(*disk), before);

  h.Commit(kJournal);
  EXPECT_EQ(Snapshot(*disk), After());
  EXPECT_FALSE(h.Staging());
  // Outside a stage every change is made at once.
  h.WriteFile("campaign.qzd", "x");
  EXPECT_EQ(disk->ReadFile("campaign.qzd"), "x");
}

TEST(StagingHost, ADiscardedCommandChangesNothing) {
  auto disk = StartFiles();
  const Files before = Snapshot(*disk);
  StagingHost h(*disk);
  {
    StagedCommand command(h);
    Command(h);
  }
  EXPECT_FALSE(h.Staging());
  EXPECT_EQ(Snapshot(*disk), before);
  EXPECT_TRUE(h.FileExists("old.bak"));
}

TEST(StagingHost, RefusesAChangeAsTheOtherHostWould) {
  auto disk = StartFiles();
  StagingHost h(*disk);
  h.Stage();
  EXPECT_EQ(FailureOf([&] { h.WriteFile("\\m\\none\\x.qzd", "x"); }), "Path not found");
  EXPECT_EQ(FailureOf([&] { h.WriteFile("\\m\\c", "x"); }), "File access denied");
  EXPECT_EQ(FailureOf([&] { h.DeleteFile("none.qzd"); }), "File not found");
  EXPECT_EQ(FailureOf([&] { h.RenameFile("old.bak", "campaign.qzd"); }), "File exists");
  EXPECT_EQ(FailureOf([&] { h.RenameOver("none.qzd", "campaign.qzd"); }), "File not found");
  h.DeleteFile("campaign.qzd");
  EXPECT_EQ(FailureOf([&] { h.DeleteFile("campaign.qzd"); }), "File not found");
  // A deleted name can be taken again.
  h.RenameFile("old.bak", "campaign.qzd");
  EXPECT_EQ(h.ReadFile("campaign.qzd"), "backup\r\n");
  // A file made and deleted within the command leaves nothing.
  h.WriteFile("made.qzd", "x");
  h.DeleteFile("made.qzd");
  h.Commit(kJournal);
  EXPECT_EQ(disk->FindFiles("\\m\\c\\*"), (V{"campaign.qzd", "Ships.qzd"}));
  EXPECT_EQ(disk->ReadFile("campaign.qzd"), "backup\r\n");
}

// A commit cut off at each of its changes in turn, then the next start's recovery: the
// files as before or as after, every time, with no journal and no scratch file left.
TEST(StagingHost, ACommitCutOffAnywhereIsUndoneOrFinished) {
  std::size_t changes = 0;
  {
    auto disk = StartFiles();
    testsupport::CuttingHost counting(*disk, testsupport::kNoCut);
    StagingHost h(counting);
    h.Stage();
    Command(h);
    h.Commit(kJournal);
    changes = counting.changes();
  }
  ASSERT_GT(changes, 8u);
  int undone = 0, finished = 0;
  for (std::size_t cut = 0; cut < changes; ++cut) {
    SCOPED_TRACE("cut at change " + std::to_string(cut));
    auto disk = StartFiles();
    const Files before = Snapshot(*disk);
    {
      testsupport::CuttingHost cutting(*disk, cut);
      StagingHost h(cutting);
      h.Stage();
      Command(h);
      EXPECT_THROW(h.Commit(kJournal), testsupport::Cut);
    }
    // Cut before its journal was written, a commit has left nothing to recover.
    EXPECT_EQ(RecoverCommit(*disk, {"\\m\\journal.new", "\\m\\journal"}), cut > 0);
    const Files now = Snapshot(*disk);
    if (now == before) ++undone;
    if (now == After()) ++finished;
    EXPECT_TRUE(now == before || now == After());
    EXPECT_FALSE(RecoverCommit(*disk, kJournal));
  }
  EXPECT_GT(undone, 0);
  EXPECT_GT(finished, 0);
}

// A disk that refuses one write of the commit: the failure names the file being written
// for, and every file is as it was, nothing left beside.
class FullAt : public HostWrapper {
 public:
  FullAt(Host& target, int write) : HostWrapper(target), left_(write) {}
  void WriteFile(const std::string& name, const std::string& bytes) override {
    if (left_-- == 0) throw Failure("Disk full", 101, target().Resolve(name));
    HostWrapper::WriteFile(name, bytes);
  }

 private:
  int left_;
};

TEST(StagingHost, ACommitRefusedByAFullDiskChangesNothing) {
  const V named = {"/m/journal.new", "/m/c/campaign.qzd", "/m/c/new.qzd", "/m/c/Ships.qzd", "/m/m/Mission.mis"};
  for (int write = 0; write < static_cast<int>(named.size()); ++write) {
    SCOPED_TRACE("write " + std::to_string(write));
    auto disk = StartFiles();
    const Files before = Snapshot(*disk);
    FullAt full(*disk, write);
    StagingHost h(full);
    h.Stage();
    Command(h);
    try {
      h.Commit(kJournal);
      ADD_FAILURE() << "the commit went through";
    } catch (const Failure& failure) {
      EXPECT_STREQ(failure.what(), "Disk full");
      EXPECT_EQ(failure.file(), named[static_cast<std::size_t>(write)]);
    }
    EXPECT_EQ(Snapshot(*disk), before);
  }
}

}  // namespace
}  // namespace platform
