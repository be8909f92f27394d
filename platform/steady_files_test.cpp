// Steady files: read once per command, read afresh outside commands and after one.
#include "platform/steady_files.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/host_wrapper.h"

namespace platform {
namespace {

class CountingHost : public HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  std::string ReadFile(const std::string& name) const override {
    ++reads;
    return HostWrapper::ReadFile(name);
  }
  mutable int reads = 0;
};

TEST(SteadyFiles, ReadOncePerCommandAndAfreshOutside) {
  const auto memory = NewMemoryHost();
  CountingHost host(*memory);
  SteadyFiles files;
  host.WriteFile("a.dp", "one\r\ntwo\r\n");

  EXPECT_EQ(*files.Read(host, "a.dp"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(*files.Read(host, "a.dp"), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(host.reads, 2);  // no command: every call reads

  {
    const SteadyFiles::Command command(host, files);
    const auto first = files.Read(host, "a.dp");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(*files.Read(host, "a.dp"), *first);
    EXPECT_EQ(host.reads, 3);
    // A file that cannot be read fails every time and is not kept.
    EXPECT_THROW(files.Read(host, "b.dp"), Failure);
    EXPECT_THROW(files.Read(host, "b.dp"), Failure);
    host.WriteFile("b.dp", "b");
    EXPECT_EQ(*files.Read(host, "b.dp"), std::vector<std::string>{"b"});
  }

  // The next command sees the file as it is then.
  host.WriteFile("a.dp", "three\r\n");
  const SteadyFiles::Command command(host, files);
  EXPECT_EQ(*files.Read(host, "a.dp"), std::vector<std::string>{"three"});
}

// What is made of a file's lines is kept with them: made once per command for each
// kind, made at every call outside one, kept by no failure, forgotten with the command.
TEST(SteadyFiles, DerivedMadeOncePerCommandAndKind) {
  const auto memory = NewMemoryHost();
  SteadyFiles files;
  memory->WriteFile("a.dp", "one\r\ntwo\r\n");
  int made = 0;
  auto count = [&](const std::vector<std::string>& lines) {
    ++made;
    return lines.size();
  };
  bool failed = false;
  auto fail_once = [&](const std::vector<std::string>& lines) {
    if (!failed) {
      failed = true;
      throw Failure("not now");
    }
    return lines.front();
  };

  EXPECT_EQ(*files.Derived<std::size_t>(*memory, "a.dp", "count", count), 2u);
  EXPECT_EQ(*files.Derived<std::size_t>(*memory, "a.dp", "count", count), 2u);
  EXPECT_EQ(made, 2);  // no command: made every time
  {
    const SteadyFiles::Command command(*memory, files);
    EXPECT_EQ(*files.Derived<std::size_t>(*memory, "a.dp", "count", count), 2u);
    EXPECT_EQ(*files.Derived<std::size_t>(*memory, "a.dp", "count", count), 2u);
    EXPECT_EQ(made, 3);
    EXPECT_THROW(files.Derived<std::string>(*memory, "a.dp", "first", fail_once), Failure);
    EXPECT_EQ(*files.Derived<std::string>(*memory, "a.dp", "first", fail_once), "one");
    EXPECT_THROW(files.Derived<std::size_t>(*memory, "b.dp", "count", count), Failure);
    EXPECT_EQ(made, 3);
  }
  memory->WriteFile("a.dp", "three\r\n");
  const SteadyFiles::Command command(*memory, files);
  EXPECT_EQ(*files.Derived<std::size_t>(*memory, "a.dp", "count", count), 1u);
  EXPECT_EQ(made, 4);
}

}  // namespace
}  // namespace platform
