// ScratchHolder: scratch files seen by every call but kept off the other host until they
// take a lasting file's place or the command ends; refusals as the write would give.
#include "platform/scratch_holder.h"

#include <gtest/gtest.h>

#include <functional>

#include "testsupport/failure_of.h"

using testsupport::FailureOf;

namespace platform {
namespace {

using V = std::vector<std::string>;

// A memory host with one lasting file, "/c/Mission.mis", in current folder "/c"; the holder
// borrows disk_ by reference, and disk_, declared first, is destroyed after the holder.
class ScratchHolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    disk_ = NewMemoryHost();
    disk_->CreateFolder("/c");
    disk_->SetCurrentFolder("/c");
    disk_->WriteFile("Mission.mis", "qzd\r\n");
    holder_ = std::make_unique<ScratchHolder>(*disk_);
  }
  std::unique_ptr<Host> disk_;
  std::unique_ptr<ScratchHolder> holder_;
};

// A held name is found in any case and listed under matching patterns, while the disk never sees
// it.
TEST_F(ScratchHolderTest, AHeldFileIsSeenButNotOnTheDisk) {
  holder_->WriteScratchFile("Missionx", "one\r\n");
  EXPECT_TRUE(holder_->FileExists("MISSIONX"));
  EXPECT_EQ(holder_->ReadFile("missionx"), "one\r\n");
  EXPECT_EQ(holder_->Resolve("MISSIONX"), "/c/Missionx");
  // The held file joins the disk's listing only when the pattern matches it.
  EXPECT_EQ(holder_->FindFiles("Mission*"), (V{"Mission.mis", "Missionx"}));
  EXPECT_EQ(holder_->FindFiles("*.mis"), V{"Mission.mis"});
  // A pattern with a backslash folder in lower case still finds the file, listed in the spelling
  // it was held under.
  EXPECT_EQ(holder_->FindFiles("\\c\\missionx"), V{"Missionx"});
  EXPECT_FALSE(disk_->FileExists("Missionx"));
  EXPECT_EQ(disk_->FindFiles("*"), V{"Mission.mis"});
}

TEST_F(ScratchHolderTest, RenamesDeletesAndTheRenameOverALastingFile) {
  holder_->WriteScratchFile("Missionx", "one\r\n");
  holder_->WriteScratchFile("Missionxx", "two\r\n");
  // Both names are held, so the target exists in memory and the rename is refused.
  EXPECT_EQ(FailureOf([&] { holder_->RenameFile("Missionxx", "Missionx"); }), "File exists");
  // A disk file cannot be renamed onto a held name, even though the disk has no file there.
  EXPECT_EQ(FailureOf([&] { holder_->RenameFile("Mission.mis", "Missionx"); }), "File exists");
  holder_->DeleteFile("Missionx");
  holder_->RenameFile("Missionxx", "Missionx");
  EXPECT_EQ(holder_->ReadFile("Missionx"), "two\r\n");
  EXPECT_FALSE(holder_->FileExists("Missionxx"));
  // The rename stayed in memory.
  EXPECT_FALSE(disk_->FileExists("Missionx"));

  // A held file renamed over a lasting one is written to the disk, and the held name is gone.
  holder_->RenameOver("Missionx", "Mission.mis");
  EXPECT_EQ(disk_->ReadFile("Mission.mis"), "two\r\n");
  EXPECT_FALSE(holder_->FileExists("Missionx"));
  EXPECT_EQ(disk_->FindFiles("*"), V{"Mission.mis"});
  holder_->PutOnDisk();
  // Nothing is left held, so PutOnDisk adds no file.
  EXPECT_EQ(disk_->FindFiles("*"), V{"Mission.mis"});
}

TEST_F(ScratchHolderTest, AHeldFileStandsForTheDisksFileOfItsName) {
  disk_->WriteFile("Missionx", "an earlier run's copy\r\n");
  // Held in another case, it stands for the disk's "Missionx" and hides that file's bytes.
  holder_->WriteScratchFile("missionX", "new\r\n");
  EXPECT_EQ(holder_->ReadFile("Missionx"), "new\r\n");
  // Listed once, not once for the disk and once for the hold.
  EXPECT_EQ(holder_->FindFiles("Missionx"), V{"Missionx"});
  holder_->DeleteFile("Missionx");
  EXPECT_FALSE(holder_->FileExists("Missionx"));
  EXPECT_FALSE(disk_->FileExists("Missionx"));  // deleted with the held copy

  disk_->WriteFile("Missionxx", "an earlier run's copy\r\n");
  holder_->WriteScratchFile("Missionxx", "new\r\n");
  // The disk's "Missionxx" goes with the rename, and the new name stays off the disk.
  holder_->RenameFile("Missionxx", "Missionx");
  EXPECT_FALSE(disk_->FileExists("Missionxx"));
  EXPECT_FALSE(disk_->FileExists("Missionx"));
  EXPECT_EQ(holder_->ReadFile("Missionx"), "new\r\n");
}

TEST_F(ScratchHolderTest, RefusalsComeAsTheWriteWouldGiveThem) {
  // A folder sits where the file would go.
  disk_->CreateFolder("/c/Missionx");
  EXPECT_EQ(FailureOf([&] { holder_->WriteScratchFile("Missionx", "x"); }), "File access denied");
  EXPECT_EQ(FailureOf([&] { holder_->WriteScratchFile("nowhere\\Missionx", "x"); }), "Path not found");
  holder_->WriteScratchFile("Missionxx", "x");
  // The refusal comes from the target's CheckWritable, before anything moves.
  EXPECT_EQ(FailureOf([&] { holder_->RenameOver("Missionxx", "Missionx"); }), "File access denied");
  EXPECT_EQ(FailureOf([&] { holder_->RenameFile("Missionxx", "nowhere\\y"); }), "Path not found");
  EXPECT_TRUE(holder_->FileExists("Missionxx"));  // still held after the refusals
}

TEST_F(ScratchHolderTest, PutOnDiskLeavesWhatTheCommandLeftAndWritingALastingFileStopsHolding) {
  holder_->WriteScratchFile("Missionx", "one\r\n");
  holder_->WriteScratchFile("Missionxx", "two\r\n");
  // WriteFile goes to the disk at once and ends the hold, so PutOnDisk leaves this file alone.
  holder_->WriteFile("Missionxx", "lasting\r\n");
  EXPECT_EQ(disk_->ReadFile("Missionxx"), "lasting\r\n");
  holder_->PutOnDisk();
  EXPECT_EQ(disk_->ReadFile("Missionx"), "one\r\n");
  EXPECT_EQ(disk_->ReadFile("Missionxx"), "lasting\r\n");
  EXPECT_FALSE(holder_->Holds("Missionx"));
}

TEST_F(ScratchHolderTest, WhileFoldersAreKeptAFileIsReadOnceUntilTheProgramChangesIt) {
  // What reaches the disk behind the holder's back (nothing does while a command runs)
  // shows which bytes are kept.
  holder_->KeepFolders(true);
  EXPECT_EQ(holder_->ReadFile("Mission.mis"), "qzd\r\n");
  disk_->WriteFile("Mission.mis", "behind\r\n");
  // The disk's change is not seen, and another case of the name reaches the same kept bytes.
  EXPECT_EQ(holder_->ReadFile("MISSION.MIS"), "qzd\r\n");
  const auto shared = holder_->Bytes("Mission.mis");
  // Both calls give the same shared string.
  EXPECT_EQ(shared.get(), holder_->Bytes("Mission.mis").get());  // one copy, shared

  // Each case changes the file through the holder and reads it back at once; PutOnDisk then writes
  // anything still held, so the next case starts from a lasting file.
  const struct {
    const char* change;
    std::function<void(ScratchHolder&)> make;
    const char* then;
  } cases[] = {
      {"written", [](ScratchHolder& h) { h.WriteFile("mission.mis", "written\r\n"); }, "written\r\n"},
      {"held over", [](ScratchHolder& h) { h.WriteScratchFile("Mission.mis", "held\r\n"); }, "held\r\n"},
      {"renamed over",
       [](ScratchHolder& h) {
         // Neither "other" nor, after the last PutOnDisk, the target is held, so the rename goes
         // to the disk.
         h.WriteFile("other", "renamed\r\n");
         h.RenameOver("other", "Mission.mis");
       },
       "renamed\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.make(*holder_);
    EXPECT_EQ(holder_->ReadFile("Mission.mis"), c.then);
    holder_->PutOnDisk();
  }
  holder_->DeleteFile("Mission.mis");
  // The delete forgot the kept bytes, so the read reaches the disk and fails.
  EXPECT_EQ(FailureOf([&] { holder_->ReadFile("Mission.mis"); }), "File not found");

  // Folders no longer kept: every read goes to the disk.
  disk_->WriteFile("Mission.mis", "one\r\n");
  // Folders are still kept here, so this read is stored; KeepFolders(false) then brings the count
  // to 0 and drops it.
  EXPECT_EQ(holder_->ReadFile("Mission.mis"), "one\r\n");
  holder_->KeepFolders(false);
  disk_->WriteFile("Mission.mis", "two\r\n");
  EXPECT_EQ(holder_->ReadFile("Mission.mis"), "two\r\n");
  disk_->WriteFile("Mission.mis", "three\r\n");
  EXPECT_EQ(holder_->ReadFile("Mission.mis"), "three\r\n");
}

}  // namespace
}  // namespace platform
