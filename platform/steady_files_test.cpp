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

// What is made for a key is kept like what is made of a file: once per command for each
// kind and key, at every call outside one, by no failure, forgotten with the command;
// a kind and key never meet a file's name.
TEST(SteadyFiles, KeptMadeOncePerCommandKindAndKey) {
  const auto memory = NewMemoryHost();
  SteadyFiles files;
  memory->WriteFile("f4f4", "lines\r\n");
  int made = 0;
  auto make = [&](const std::string& key) {
    return [&made, key] {
      ++made;
      if (key == "bad") throw Failure("no such key");
      return key + "!";
    };
  };

  EXPECT_EQ(*files.Kept<std::string>("file", "f4f4", make("f4f4")), "f4f4!");
  EXPECT_EQ(*files.Kept<std::string>("file", "f4f4", make("f4f4")), "f4f4!");
  EXPECT_EQ(made, 2);  // no command: made every time
  {
    const SteadyFiles::Command command(*memory, files);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*files.Kept<std::string>("file", "f4f4", make("f4f4")), "f4f4!");
    EXPECT_EQ(*files.Kept<std::string>("file", "zero", make("zero")), "zero!");
    EXPECT_EQ(*files.Kept<std::string>("other", "f4f4", make("other")), "other!");
    EXPECT_EQ(made, 5);
    EXPECT_THROW(files.Kept<std::string>("file", "bad", make("bad")), Failure);
    EXPECT_THROW(files.Kept<std::string>("file", "bad", make("bad")), Failure);
    EXPECT_EQ(made, 7);
    // A kind named like a file's derived kind keeps its own value.
    EXPECT_EQ(
        files.Derived<std::string>(*memory, "f4f4", "file", [](const auto& lines) { return lines.front(); })->size(),
        5u);
    EXPECT_EQ(*files.Kept<std::string>("file", "f4f4", make("f4f4")), "f4f4!");
  }
  const SteadyFiles::Command command(*memory, files);
  EXPECT_EQ(*files.Kept<std::string>("file", "f4f4", make("f4f4")), "f4f4!");
  EXPECT_EQ(made, 8);
}

}  // namespace
}  // namespace platform
