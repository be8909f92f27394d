// A held file: its rewrites read back from memory and written once at the release;
// other names and unheld files written at once.
#include "platform/held_file.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/host_wrapper.h"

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

}  // namespace
}  // namespace platform
