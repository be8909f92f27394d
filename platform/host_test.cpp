// Both hosts on the same cases: case-insensitive names, wildcard search, whole-file
// reads and atomic rewrites, delete and rename; name helpers and text lines.
#include "platform/host.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace platform {
namespace {

// Every behaviour is checked on both hosts: the disk in a temporary folder and memory.
struct HostCase {
  const char* label;
  bool disk;
};
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.label; }

class HostTest : public ::testing::TestWithParam<HostCase> {
 protected:
  void SetUp() override {
    if (GetParam().disk) {
      temp_ = std::make_unique<testsupport::TempFolder>();
      host_ = NewDiskHost();
      host_->SetCurrentFolder(temp_->path());
    } else {
      host_ = NewMemoryHost();
      host_->CreateFolder("/work");
      host_->SetCurrentFolder("/work");
    }
  }
  Host& host() { return *host_; }

  std::unique_ptr<testsupport::TempFolder> temp_;
  std::unique_ptr<Host> host_;
};

TEST_P(HostTest, NamesResolveWithoutRegardToCaseAndEitherSeparator) {
  host().CreateFolder("Sim\\Aircraft\\Zero");
  host().WriteFile("Sim/Aircraft/Zero/Zero.DP", "dp");
  EXPECT_EQ(host().ReadFile("sim\\aircraft\\zero\\zero.dp"), "dp");
  EXPECT_EQ(host().ReadFile("SIM/AIRCRAFT\\ZERO/zero.Dp"), "dp");
  EXPECT_TRUE(host().FileExists("sim\\aircraft\\zero\\ZERO.dp"));
  EXPECT_FALSE(host().FileExists("sim\\aircraft\\zero"));  // a folder is not a file
  EXPECT_TRUE(host().FolderExists("sim\\aircraft\\zero"));
  EXPECT_FALSE(host().FolderExists("sim\\aircraft\\zero\\zero.dp"));
  EXPECT_EQ(BaseName(host().Resolve("sim\\aircraft\\zero\\zero.dp")), "Zero.DP");
  // An absolute name works from anywhere.
  const std::string abs = host().Resolve("Sim") + "\\aircraft\\ZERO\\zero.dp";
  host().SetCurrentFolder("Sim\\Aircraft");
  EXPECT_EQ(host().ReadFile(abs), "dp");
  EXPECT_EQ(host().ReadFile("..\\aircraft\\.\\zero\\zero.dp"), "dp");
}

TEST_P(HostTest, ExactMatchWinsAndWritingNeverCreatesATwin) {
  host().WriteFile("Mission.MIS", "upper");
  host().WriteFile("mission.mis", "rewritten");  // writes the existing file
  EXPECT_EQ(host().FindFiles("*.mis"), std::vector<std::string>{"Mission.MIS"});
  EXPECT_EQ(host().ReadFile("Mission.MIS"), "rewritten");
  if (GetParam().disk) {
    // Two names differing in case only: the exact one is taken.
    temp_->Write("ships.qzd", "lower");
    temp_->Write("Ships.qzd", "mixed");
    EXPECT_EQ(host().ReadFile("Ships.qzd"), "mixed");
    EXPECT_EQ(host().ReadFile("ships.qzd"), "lower");
    // Neither exact: the first in the listing's order, whatever order the folder gives.
    EXPECT_EQ(host().ReadFile("SHIPS.QZD"), "mixed");
    const KeptFolders kept(host());
    EXPECT_EQ(host().ReadFile("SHIPS.QZD"), "mixed");
    EXPECT_EQ(BaseName(host().Resolve("sHIPS.qzd")), "Ships.qzd");
  }
}

TEST_P(HostTest, WildcardSearchIsSortedCaseInsensitiveAndFilesOnly) {
  host().WriteFile("b.qzd", "");
  host().WriteFile("A.QZD", "");
  host().WriteFile("c.qzd.bak", "");
  host().WriteFile("campaign.qzd", "");
  host().CreateFolder("folder.qzd");
  EXPECT_EQ(host().FindFiles("*.qzd"), (std::vector<std::string>{"A.QZD", "b.qzd", "campaign.qzd"}));
  EXPECT_EQ(host().FindFiles("?.qzd"), (std::vector<std::string>{"A.QZD", "b.qzd"}));
  EXPECT_EQ(host().FindFiles("CAMP*"), (std::vector<std::string>{"campaign.qzd"}));
  EXPECT_TRUE(host().FindFiles("nowhere\\*.qzd").empty());
  EXPECT_EQ(host().ListFolders("."), std::vector<std::string>{"folder.qzd"});
}

TEST_P(HostTest, RenameRefusesAnExistingTargetAndDeleteNeedsAFile) {
  host().WriteFile("Missionx", "new");
  host().WriteFile("Mission.mis", "old");
  try {
    host().RenameFile("Missionx", "MISSION.MIS");
    FAIL() << "rename replaced a file";
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "File exists");
  }
  EXPECT_EQ(host().ReadFile("Mission.mis"), "old");
  host().DeleteFile("mission.MIS");
  host().RenameFile("missionX", "Mission.mis");
  EXPECT_EQ(host().ReadFile("Mission.mis"), "new");
  EXPECT_FALSE(host().FileExists("Missionx"));
  EXPECT_THROW(host().DeleteFile("Missionx"), Failure);
  EXPECT_THROW(host().RenameFile("Missionx", "y"), Failure);
}

// Each failure names the file it concerns: the host path, the folders spelled as they
// stand, a missing name as the program gave it.
TEST_P(HostTest, FailuresCarryTheTextsTheUserSeesAndTheirFile) {
  auto failure = [](const std::function<void()>& f) -> std::string {
    try {
      f();
    } catch (const Failure& e) {
      return std::string(e.what()) + "|" + e.file();
    }
    return "no failure";
  };
  const std::string here = host().CurrentFolder();
  host().CreateFolder("Campaigns");
  host().WriteFile("Campaigns/Mission.mis", "m");
  host().WriteFile("Campaigns/Missionx", "x");
  host().CreateFolder("dir");
  const struct {
    const char* what;
    std::function<void()> call;
    std::string expected;
  } cases[] = {
      {"read a missing file", [&] { host().ReadFile("campaigns\\TIME"); },
       "File not found|" + here + "/Campaigns/TIME"},
      {"write in a missing folder", [&] { host().WriteFile("no\\such\\folder\\qzd.ini", "x"); },
       "Path not found|" + here + "/no/such/folder/qzd.ini"},
      {"enter a missing folder", [&] { host().SetCurrentFolder("no\\such"); }, "Path not found|" + here + "/no/such"},
      {"read a folder", [&] { host().ReadFile("DIR"); }, "File access denied|" + here + "/dir"},
      {"delete a missing file", [&] { host().DeleteFile("campaigns\\capcfg"); },
       "File not found|" + here + "/Campaigns/capcfg"},
      {"rename a missing file", [&] { host().RenameFile("campaigns\\Missionxx", "campaigns\\y"); },
       "File not found|" + here + "/Campaigns/Missionxx"},
      {"rename onto a file", [&] { host().RenameFile("campaigns\\missionx", "campaigns\\MISSION.MIS"); },
       "File exists|" + here + "/Campaigns/Mission.mis"},
      {"rename over a folder", [&] { host().RenameOver("campaigns\\missionx", "dir"); },
       "File access denied|" + here + "/dir"},
  };
  for (const auto& c : cases) EXPECT_EQ(failure(c.call), c.expected) << c.what;
}

TEST_P(HostTest, RewriteReplacesWholeAndLeavesNoScratchFile) {
  WriteLines(host(), "campaign.qzd", {"a", "b"});
  WriteLines(host(), "Campaign.qzd", {"c"});
  EXPECT_EQ(host().ReadFile("campaign.qzd"), "c\r\n");
  EXPECT_EQ(host().FindFiles("*"), std::vector<std::string>{"campaign.qzd"});
  if (GetParam().disk) {
    EXPECT_EQ(host().ListFolders(".").size(), 0u);
  }
}

TEST_P(HostTest, RenameOverReplacesInOneStep) {
  host().WriteFile("Missionxx", "new");
  host().WriteFile("Mission.MIS", "old");
  host().RenameOver("missionXX", "mission.mis");  // the existing file of that name
  EXPECT_EQ(host().FindFiles("*"), std::vector<std::string>{"Mission.MIS"});
  EXPECT_EQ(host().ReadFile("Mission.MIS"), "new");
  host().WriteFile("task.qzd", "t");
  host().RenameOver("task.qzd", "taskforces.qzd");  // no file to replace: a plain rename
  EXPECT_EQ(host().ReadFile("taskforces.qzd"), "t");
  EXPECT_THROW(host().RenameOver("absent", "Mission.mis"), Failure);
  host().CreateFolder("dir");
  host().WriteFile("x", "x");
  EXPECT_THROW(host().RenameOver("x", "dir"), Failure);
  EXPECT_THROW(host().CheckWritable("dir"), Failure);
  EXPECT_THROW(host().CheckWritable("nowhere\\x"), Failure);
  host().CheckWritable("x");
  host().CheckWritable("not yet there");
  EXPECT_FALSE(host().FileExists("not yet there"));
}

// On the disk: a file without write permission for its owner is write-protected, for
// root too: it is neither deleted, rewritten nor replaced by a rename, with its folder
// kept or not, and a write elsewhere in the folder between two refusals changes nothing.
TEST(DiskHost, WriteProtectedFilesStayAsTheyAre) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "folders kept" : "folders not kept");
    testsupport::TempFolder temp;
    auto host = NewDiskHost();
    host->SetCurrentFolder(temp.path());
    temp.Write("Mission.mis", "flown");
    temp.Write("Missionxx", "new");
    ASSERT_EQ(::chmod(temp.At("Mission.mis").c_str(), 0444), 0);
    std::optional<KeptFolders> kept;
    if (keep) kept.emplace(*host);
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { host->DeleteFile("Mission.mis"); }, [&] { host->WriteFile("Mission.mis", "x"); },
             [&] { host->RenameOver("Missionxx", "Mission.mis"); }, [&] { host->CheckWritable("Mission.mis"); }}) {
      try {
        change();
        ADD_FAILURE() << "changed";
      } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), "File access denied");
      }
      host->WriteFile("TIME", "time=09:00\r\n");
    }
    EXPECT_EQ(temp.Read("Mission.mis"), "flown");
    EXPECT_EQ(temp.Read("TIME"), "time=09:00\r\n");
    // A file written anew keeps its mode; a new file is made readable by all.
    ASSERT_EQ(::chmod(temp.At("Missionxx").c_str(), 0640), 0);
    host->WriteFile("Missionxx", "newer");
    struct stat st {};
    ASSERT_EQ(::stat(temp.At("Missionxx").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(temp.At("TIME").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
  }
}

// Scratch files that a rewrite cut off by a kill left beside the file are never listed,
// and the next rewrite of the same file removes them (those of other files stay).
TEST(DiskHost, StaleScratchFilesOfARewriteAreHiddenAndRemoved) {
  testsupport::TempFolder temp;
  auto host = NewDiskHost();
  host->SetCurrentFolder(temp.path());
  temp.Write("ships.qzd", "old");
  temp.Write(".~ships.qzd.Ab12Cd", "cut");
  temp.Write(".~ships.qzd.Zz99Yy", "cut");
  temp.Write(".~squadrons.qzd.Qq11Ww", "cut");
  EXPECT_EQ(host->FindFiles("*"), std::vector<std::string>{"ships.qzd"});
  EXPECT_EQ(host->FindFiles(".~*"), std::vector<std::string>{});
  host->WriteFile("ships.qzd", "new");
  EXPECT_EQ(temp.Read("ships.qzd"), "new");
  EXPECT_FALSE(temp.Exists(".~ships.qzd.Ab12Cd"));
  EXPECT_FALSE(temp.Exists(".~ships.qzd.Zz99Yy"));
  EXPECT_TRUE(temp.Exists(".~squadrons.qzd.Qq11Ww"));
  EXPECT_TRUE(IsRewriteScratch(".~ships.qzd.Ab12Cd"));
  EXPECT_FALSE(IsRewriteScratch(".~ships.qzd"));
  EXPECT_FALSE(IsRewriteScratch("ships.qzd.Ab12Cd"));
}

// While a command keeps the folders, every name the program creates, renames or deletes
// through the host is seen at once, in any case of its letters.
TEST_P(HostTest, KeptFoldersSeeEveryChangeMadeThroughTheHost) {
  const KeptFolders kept(host());
  EXPECT_FALSE(host().FileExists("a.txt"));
  EXPECT_TRUE(host().FindFiles("*.txt").empty());
  host().WriteFile("A.txt", "a");
  EXPECT_TRUE(host().FileExists("a.txt"));
  EXPECT_EQ(host().FindFiles("*.txt"), std::vector<std::string>{"A.txt"});
  host().WriteFile("a.txt", "a");  // the same file again: listed once, in its own case
  EXPECT_EQ(host().FindFiles("*.txt"), std::vector<std::string>{"A.txt"});
  EXPECT_FALSE(host().FolderExists("sub\\deeper"));
  host().CreateFolder("Sub\\Deeper");
  EXPECT_TRUE(host().FolderExists("sub\\deeper"));
  EXPECT_EQ(host().ListFolders("."), std::vector<std::string>{"Sub"});
  host().RenameFile("a.txt", "sub\\deeper\\B.txt");
  EXPECT_FALSE(host().FileExists("a.txt"));
  EXPECT_TRUE(host().FindFiles("*.txt").empty());
  EXPECT_EQ(host().ReadFile("SUB\\DEEPER\\b.TXT"), "a");
  host().DeleteFile("sub\\deeper\\b.txt");
  EXPECT_FALSE(host().FileExists("sub\\deeper\\b.txt"));
  EXPECT_THROW(host().ReadFile("sub\\deeper\\b.txt"), Failure);
  // A refused change leaves what is kept true.
  host().WriteFile("c.txt", "c");
  EXPECT_THROW(host().RenameFile("c.txt", "Sub"), Failure);
  EXPECT_TRUE(host().FileExists("C.TXT"));
  EXPECT_TRUE(host().FolderExists("sub"));
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostTest, ::testing::Values(HostCase{"disk", true}, HostCase{"memory", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TextLines, LineEndsAndReadingPastTheEnd) {
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  // The first lines alone are the first of all the lines.
  for (const char* bytes : {"a\r\nb\nc", "a\r\n\r\n", "", "\n\r\nx\r"})
    for (std::size_t n = 0; n < 5; ++n) {
      const std::vector<std::string> all = SplitLines(bytes);
      const std::string text = bytes;  // the views point into it
      const std::vector<std::string_view> views = SplitLineViews(text);
      EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), all);
      EXPECT_EQ(SplitFirstLines(bytes, n),
                std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(std::min(n, all.size()))))
          << n;
    }
  EXPECT_EQ(JoinLines({"x", ""}), "x\r\n\r\n");
  const std::vector<std::string> lines{"one"};
  EXPECT_EQ(LineAt(lines, 0), "one");
  EXPECT_EQ(LineAt(lines, 5), "");
}

// A box names a file relative to the folder the program was started in when it lies
// below it, else by its whole path.
TEST(Names, ShownFileNames) {
  EXPECT_EQ(ShownFileName("/home/pilot/sim/campaigns/TIME", "/home/pilot/sim"), "campaigns/TIME");
  EXPECT_EQ(ShownFileName("/home/pilot/sim/campaigns/TIME", "/home/pilot/sim/campaigns"), "TIME");
  EXPECT_EQ(ShownFileName("/home/pilot/sim/campaigns/TIME", "/home/pilot/si"), "/home/pilot/sim/campaigns/TIME");
  EXPECT_EQ(ShownFileName("/home/pilot/sim", "/home/pilot/sim"), "/home/pilot/sim");
  EXPECT_EQ(ShownFileName("/gone/qzd.ini", "/home/pilot/sim"), "/gone/qzd.ini");
  EXPECT_EQ(ShownFileName("/sim/qzd.ini", "/"), "/sim/qzd.ini");
  EXPECT_EQ(ShownFileName("/sim/qzd.ini", ""), "/sim/qzd.ini");
  // With the line of the file a failure was met in, when it has one.
  EXPECT_EQ(
      ShownPlace(Failure("'x' is not a valid integer value", 0, "/home/pilot/sim/country.cfg", 12), "/home/pilot/sim"),
      "country.cfg, line 12");
  EXPECT_EQ(ShownPlace(Failure("File not found", 2, "/home/pilot/sim/country.cfg"), "/home/pilot/sim"), "country.cfg");
  EXPECT_EQ(ShownPlace(Failure("Done"), "/home/pilot/sim"), "");
}

TEST(Names, JoinBaseAndFolder) {
  EXPECT_EQ(JoinName("C:\\sim\\", "qzd.ini"), "C:\\sim\\qzd.ini");
  EXPECT_EQ(JoinName("/sim", "qzd.ini"), "/sim\\qzd.ini");
  EXPECT_EQ(BaseName("C:\\sim\\PilotLog\\Joe.log"), "Joe.log");
  EXPECT_EQ(FolderOf("C:\\sim/PilotLog\\Joe.log"), "C:\\sim/PilotLog");
  EXPECT_EQ(FolderOf("Joe.log"), "");
}

// A cause the programs have no text of their own for is told in words after its number,
// with the file named: a link that leads to itself.
TEST(DiskHost, ALinkLoopIsToldInWords) {
  testsupport::TempFolder temp;
  auto host = NewDiskHost();
  host->SetCurrentFolder(temp.path());
  ASSERT_EQ(::symlink("squadrons.qzd", temp.At("squadrons.qzd").c_str()), 0);
  try {
    host->ReadFile("squadrons.qzd");
    ADD_FAILURE() << "read";
  } catch (const Failure& f) {
    EXPECT_STREQ(f.what(), "I/O error 40: too many levels of symbolic links");
    EXPECT_EQ(f.file(), temp.At("squadrons.qzd"));
  }
}

// Kept folders last for one command: a file made behind the host's back (by another
// program) is seen once the command has ended.
TEST(DiskHostTest, KeptFoldersAreForgottenWhenTheCommandEnds) {
  testsupport::TempFolder temp;
  const auto host = NewDiskHost();
  host->SetCurrentFolder(temp.path());
  {
    const KeptFolders kept(*host);
    EXPECT_FALSE(host->FileExists("outside.txt"));
    temp.Write("Outside.TXT", "x");
  }
  EXPECT_TRUE(host->FileExists("outside.txt"));
  EXPECT_EQ(host->ReadFile("outside.txt"), "x");
}

}  // namespace
}  // namespace platform
