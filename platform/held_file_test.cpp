// A held file: its rewrites read back from memory and written once at the release;
// other names and unheld files written at once.
#include "platform/held_file.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/host_wrapper.h"
#include "platform/textlines.h"

namespace platform {
namespace {

class CountingHost : public HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  void WriteFile(const std::string& name, const std::string& bytes) override {
    ++writes[name];
    HostWrapper::WriteFile(name, bytes);
  }
  std::map<std::string, int> writes;
};

TEST(HeldFile, RewritesAreReadBackAndWrittenOnceAtTheRelease) {
  const auto memory = NewMemoryHost();
  CountingHost host(*memory);
  HeldFile held;
  host.WriteFile("s.qzd", "first");
  host.writes.clear();

  // Nothing held: written at once.
  held.Write(host, "s.qzd", "second");
  EXPECT_EQ(host.ReadFile("s.qzd"), "second");
  EXPECT_EQ(host.writes["s.qzd"], 1);

  held.Hold("s.qzd");
  EXPECT_EQ(held.Read(host, "s.qzd"), "second");  // nothing kept yet: the host's bytes
  held.Write(host, "s.qzd", "third");
  held.Write(host, "s.qzd", "fourth");
  held.Write(host, "other", "x");  // another name goes through
  EXPECT_EQ(held.Read(host, "s.qzd"), "fourth");
  EXPECT_EQ(host.ReadFile("s.qzd"), "second");
  EXPECT_EQ(host.writes["s.qzd"], 1);
  EXPECT_EQ(host.writes["other"], 1);

  held.Release(host);
  EXPECT_EQ(host.ReadFile("s.qzd"), "fourth");
  EXPECT_EQ(host.writes["s.qzd"], 2);
  held.Release(host);  // nothing held any more
  EXPECT_EQ(host.writes["s.qzd"], 2);

  // Held but never rewritten: the release writes nothing.
  held.Hold("s.qzd");
  held.Release(host);
  EXPECT_EQ(host.writes["s.qzd"], 2);
}

TEST(HeldFile, AHeldWriteIsRefusedWhereTheWriteWouldBe) {
  const auto host = NewMemoryHost();
  host->CreateFolder("/c/s.qzd");  // a folder in the way
  for (const std::string name : {"/c/s.qzd", "/nowhere/s.qzd"}) {
    HeldFile held;
    held.Hold(name);
    EXPECT_THROW(held.Write(*host, name, "x"), Failure) << name;
    held.Release(*host);  // nothing was kept
  }
  EXPECT_TRUE(host->FolderExists("/c/s.qzd"));
  EXPECT_FALSE(host->FolderExists("/nowhere"));
}

// Edits of the lines leave the bytes that a Write of the edited lines leaves, held or
// not; held, they reach the disk once, at the release.
TEST(HeldFile, LineEditsLeaveWhatWritesOfTheLinesLeave) {
  const auto memory = NewMemoryHost();
  CountingHost host(*memory);
  auto edit = [](const std::string& text) {
    return [text](std::vector<std::string>& lines) {
      if (lines.size() > 1) lines[1] = text;
    };
  };
  for (const std::string start : {"a\r\nb\r\nc\r\n", "a\nb\nc", "a\r\r\nb\r", "", "a\n\n"}) {
    const std::string expected = JoinLines([&] {
      std::vector<std::string> lines = SplitLines(start);
      edit("x")(lines);
      edit("y")(lines);
      return lines;
    }());
    // Not held: each edit written at once.
    host.WriteFile("s.qzd", start);
    host.writes.clear();
    HeldFile held;
    held.EditLines(host, "s.qzd", edit("x"));
    held.EditLines(host, "s.qzd", edit("y"));
    EXPECT_EQ(host.ReadFile("s.qzd"), expected);
    EXPECT_EQ(host.writes["s.qzd"], 2);

    // Held: read back between the edits, written once.
    host.WriteFile("s.qzd", start);
    host.writes.clear();
    held.Hold("s.qzd");
    held.EditLines(host, "s.qzd", edit("x"));
    held.EditLines(host, "s.qzd", edit("y"));
    EXPECT_EQ(held.Read(host, "s.qzd"), expected);
    EXPECT_EQ(host.ReadFile("s.qzd"), start);
    held.Release(host);
    EXPECT_EQ(host.ReadFile("s.qzd"), expected);
    EXPECT_EQ(host.writes["s.qzd"], 1);  // the release alone

    // Held after a held write, and a write after edits replaces them.
    held.Hold("s.qzd");
    held.Write(host, "s.qzd", start);
    held.EditLines(host, "s.qzd", edit("x"));
    held.EditLines(host, "s.qzd", edit("y"));
    EXPECT_EQ(held.Read(host, "s.qzd"), expected);
    held.Write(host, "s.qzd", "w");
    EXPECT_EQ(held.Read(host, "s.qzd"), "w");
    held.Release(host);
    EXPECT_EQ(host.ReadFile("s.qzd"), "w");
  }
}

TEST(HeldFile, ARefusedLineEditKeepsTheLinesAsTheyWere) {
  const auto host = NewMemoryHost();
  host->CreateFolder("/c");
  host->WriteFile("/c/s.qzd", "a\r\nb\r\n");
  HeldFile held;
  held.Hold("/c/s.qzd");
  held.EditLines(*host, "/c/s.qzd", [](std::vector<std::string>& lines) { lines[0] = "x"; });
  host->DeleteFile("/c/s.qzd");
  host->CreateFolder("/c/s.qzd");  // now a folder in the way
  EXPECT_THROW(held.EditLines(*host, "/c/s.qzd", [](std::vector<std::string>& lines) { lines[1] = "y"; }), Failure);
  EXPECT_EQ(held.Read(*host, "/c/s.qzd"), "x\r\nb\r\n");
  EXPECT_THROW(held.Release(*host), Failure);
}

}  // namespace
}  // namespace platform
