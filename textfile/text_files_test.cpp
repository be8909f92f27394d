// Text files on an in-memory host: line ends and byte 26, items, write, delete, rename,
// whole-file replacement, and the failure code of each misuse.
#include "textfile/text_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "textfile/error_codes.h"

namespace textfile {
namespace {

class TextFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = platform::NewMemoryHost();
    host_->CreateFolder("/w");
    host_->SetCurrentFolder("/w");
    files_ = std::make_unique<TextFiles>(*host_);
  }
  // All lines of `bytes` as ReadLine gives them until the end test says yes; when
  // `views` is set, as ReadLineView gives them, every view kept until the file closes.
  std::vector<std::string> Lines(const std::string& bytes, bool views = false) {
    host_->WriteFile("f.txt", bytes);
    EXPECT_EQ(files_->OpenForReading("f.txt", 1), 0);
    std::vector<std::string> out;
    std::vector<std::string_view> viewed;
    bool end = false;
    while (files_->AtEnd(1, end) == 0 && !end) {
      std::string line;
      if (views) {
        std::string_view view;
        EXPECT_EQ(files_->ReadLineView(1, view), 0);
        viewed.push_back(view);
      } else {
        EXPECT_EQ(files_->ReadLine(1, line), 0);
      }
      out.push_back(line);
    }
    for (std::size_t i = 0; i < viewed.size(); ++i) out[i] = viewed[i];
    files_->CloseAll();
    return out;
  }
  std::unique_ptr<platform::Host> host_;
  std::unique_ptr<TextFiles> files_;
};

using V = std::vector<std::string>;

TEST_F(TextFilesTest, LineEndsAndByte26) {
  struct Case {
    std::string bytes;
    V lines;
  } cases[] = {
      {"abc", {"abc"}},
      {"\x1a"
       "abc\r\n",
       {}},
      {"a\r\nb\n\rc\r\rd", {"a", "b", "c", "", "d"}},
      {"abc\r\n\x1a", {"abc"}},
      {"abc\r\n\x1a"
       "def\r\n",
       {"abc"}},
      {"ab\x1a"
       "cd\r\nef",
       {"ab"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {" lead and trail \t\r\n", {" lead and trail \t"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes;
    EXPECT_EQ(Lines(c.bytes, true), c.lines) << c.bytes;
  }
}

// Lines are cut several bytes at a time: a stop byte at any place in a long line is
// found, control and high bytes that are no stop stay in the line.
TEST_F(TextFilesTest, LineEndsAnywhereInALongLine) {
  const std::string body = "waypoint.3=\t\x01\x19\x1b\x7f\x80\xff\xe9,N11* 45.36',E159* 57.02'";
  for (std::size_t at = 0; at <= body.size(); ++at) {
    const std::string head = body.substr(0, at);
    for (const char* end : {"\r\nnext", "\nnext", "\rnext", "\x1anext"}) {
      V expected{head, "next"};
      if (end[0] == 26) expected = head.empty() ? V{} : V{head};  // a first byte 26: an empty file
      EXPECT_EQ(Lines(head + end), expected) << at << " " << static_cast<int>(end[0]);
      EXPECT_EQ(Lines(head + end, true), expected) << at << " " << static_cast<int>(end[0]);
    }
    EXPECT_EQ(Lines(head), head.empty() ? V{} : V{head}) << at;
    EXPECT_EQ(Lines(head, true), head.empty() ? V{} : V{head}) << at;
  }
}

TEST_F(TextFilesTest, ReadFailures) {
  std::string line;
  std::string_view view = "stale";
  bool end = false;
  EXPECT_EQ(files_->OpenForReading("missing", 1), kFileNotFound);
  EXPECT_EQ(files_->OpenForReading("nofolder\\x", 1), kPathNotFound);
  EXPECT_EQ(files_->AtEnd(1, end), kBadFileNameOrNumber);
  EXPECT_TRUE(end);  // the failed test counts as true
  EXPECT_EQ(files_->ReadLine(1, line), kBadFileNameOrNumber);
  EXPECT_EQ(files_->ReadLineView(1, view), kBadFileNameOrNumber);
  EXPECT_EQ(view, "");
  EXPECT_EQ(files_->OpenForReading("bad|name", 1), kBadFileName);
  EXPECT_EQ(files_->OpenForReading("", 1), kBadFileName);
  host_->WriteFile("one", "x");
  EXPECT_EQ(files_->OpenForReading("ONE", 1), 0);  // names resolve without regard to case
  EXPECT_EQ(files_->OpenForReading("one", 1), kFileAlreadyOpen);
  EXPECT_EQ(files_->WriteLine(1, "y"), kBadFileMode);
  EXPECT_EQ(files_->ReadLine(1, line), 0);
  line = "stale";
  EXPECT_EQ(files_->ReadLine(1, line), kInputPastEnd);
  EXPECT_EQ(line, "");
  view = "stale";
  EXPECT_EQ(files_->ReadLineView(1, view), kInputPastEnd);
  EXPECT_EQ(view, "");
  Number n = 7;
  EXPECT_EQ(files_->ReadNumberItem(1, n), kInputPastEnd);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(files_->OpenForWriting("out", 2), 0);
  EXPECT_EQ(files_->ReadLine(2, line), kBadFileMode);
  EXPECT_EQ(files_->ReadLineView(2, view), kBadFileMode);
  EXPECT_EQ(files_->AtEnd(2, end), kBadFileMode);
  EXPECT_EQ(files_->CloseAll(), 0);
  EXPECT_EQ(files_->CloseAll(), 0);
}

TEST_F(TextFilesTest, WritingReplacesAtTheCloseAndEndsLinesWithCrLf) {
  host_->WriteFile("Out.TXT", "old contents");
  EXPECT_EQ(files_->OpenForWriting("out.txt", 1), 0);
  files_->WriteLine(1, "a");
  files_->WriteLine(1, "");
  // Until the close the file keeps what it held: a run cut off here loses nothing.
  EXPECT_EQ(host_->ReadFile("Out.TXT"), "old contents");
  EXPECT_EQ(files_->OpenForWriting("new.txt", 2), 0);
  EXPECT_FALSE(host_->FileExists("new.txt"));
  files_->CloseAll();
  EXPECT_EQ(host_->ReadFile("new.txt"), "");
  EXPECT_EQ(host_->ReadFile("Out.TXT"), "a\r\n\r\n");
  EXPECT_EQ(host_->FindFiles("*.txt"), (V{"new.txt", "Out.TXT"}));  // the same file, no twin
  EXPECT_EQ(files_->OpenForWriting("nofolder\\x", 1), kPathNotFound);
  EXPECT_EQ(files_->WriteLine(1, "x"), kBadFileNameOrNumber);
}

TEST_F(TextFilesTest, Items) {
  host_->WriteFile("items", "  time=09:00 , rest\r\n\"a, \"\"b\" junk,c\r\n 3 \r\n-2.5x,7\r\nlast");
  ASSERT_EQ(files_->OpenForReading("items", 1), 0);
  std::string item;
  Number n = 0;
  EXPECT_EQ(files_->ReadTextItem(1, item), 0);
  EXPECT_EQ(item, "time=09:00");
  EXPECT_EQ(files_->ReadTextItem(1, item), 0);
  EXPECT_EQ(item, "rest");
  EXPECT_EQ(files_->ReadTextItem(1, item), 0);
  EXPECT_EQ(item, "a, ");  // quoted item, rest up to the comma skipped
  EXPECT_EQ(files_->ReadTextItem(1, item), 0);
  EXPECT_EQ(item, "c");
  EXPECT_EQ(files_->ReadNumberItem(1, n), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(files_->ReadNumberItem(1, n), 0);
  EXPECT_EQ(n, -2.5f);
  EXPECT_EQ(files_->ReadNumberItem(1, n), 0);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(files_->ReadTextItem(1, item), 0);
  EXPECT_EQ(item, "last");
  bool end = false;
  files_->AtEnd(1, end);
  EXPECT_TRUE(end);
  EXPECT_EQ(files_->ReadTextItem(1, item), kInputPastEnd);
  files_->CloseAll();

  // A number line as WriteNumberLine writes it reads back.
  host_->WriteFile("capcfg", " 999 \r\n");
  ASSERT_EQ(files_->OpenForReading("capcfg", 1), 0);
  EXPECT_EQ(files_->ReadNumberItem(1, n), 0);
  EXPECT_EQ(n, 999);
  files_->CloseAll();
}

// A byte 26 ends an item and the file, whichever kind of item is read.
TEST_F(TextFilesTest, ItemsEndAtByte26) {
  struct Case {
    const char* bytes;
    bool number;
    const char* text;
    Number value;
  };
  const Case cases[] = {
      {"abc \x1a,def\r\n", false, "abc", 0},
      {"\"q\"x\x1ay,z", false, "q", 0},
      {"5\x1a"
       "7,8\r\n",
       true, "", 5},
      {"\x1a"
       "9",
       true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    host_->WriteFile("items", c.bytes);
    ASSERT_EQ(files_->OpenForReading("items", 1), 0);
    std::string item;
    Number n = -1;
    if (c.number) {
      EXPECT_EQ(files_->ReadNumberItem(1, n), c.bytes[0] == 26 ? kInputPastEnd : 0);
      EXPECT_EQ(n, c.value);
    } else {
      EXPECT_EQ(files_->ReadTextItem(1, item), 0);
      EXPECT_EQ(item, c.text);
    }
    bool end = false;
    files_->AtEnd(1, end);
    EXPECT_TRUE(end);
    files_->CloseAll();
  }
}

TEST_F(TextFilesTest, DeleteAndRename) {
  host_->WriteFile("Missionx", "1");
  host_->WriteFile("missionxx", "2");
  host_->WriteFile("other.txt", "3");
  EXPECT_EQ(files_->DeleteFiles("nothing*"), kFileNotFound);
  EXPECT_EQ(files_->DeleteFiles("MISSION?X"), 0);
  EXPECT_FALSE(host_->FileExists("Missionxx"));
  EXPECT_TRUE(host_->FileExists("Missionx"));
  EXPECT_EQ(files_->DeleteFiles("mission*"), 0);
  EXPECT_FALSE(host_->FileExists("Missionx"));

  EXPECT_EQ(files_->RenameFile("absent", "x"), kFileNotFound);
  host_->WriteFile("a", "A");
  EXPECT_EQ(files_->RenameFile("a", "other.TXT"), kPathFileAccessError);  // target exists
  EXPECT_EQ(files_->RenameFile("a", "b|c"), kBadFileName);
  EXPECT_EQ(files_->RenameFile("A", "Mission.mis"), 0);
  EXPECT_EQ(host_->ReadFile("mission.MIS"), "A");

  ASSERT_EQ(files_->OpenForReading("other.txt", 1), 0);
  EXPECT_EQ(files_->DeleteFiles("other.txt"), kFileAlreadyOpen);  // in use
  EXPECT_EQ(files_->RenameFile("other.txt", "z"), kPathFileAccessError);
  files_->CloseAll();
}

TEST_F(TextFilesTest, ReplaceFileIsOnePieceOrNothing) {
  host_->WriteFile("data.qzd", "old\r\n");
  EXPECT_EQ(files_->ReplaceFile("DATA.QZD", "new\r\n"), 0);  // the file of that name, any case
  EXPECT_EQ(host_->ReadFile("data.qzd"), "new\r\n");
  EXPECT_EQ(host_->FindFiles("*"), (V{"data.qzd"}));

  host_->CreateFolder("sub");
  EXPECT_EQ(files_->ReplaceFile("sub", "x"), kPathFileAccessError);
  EXPECT_EQ(files_->ReplaceFile("nowhere\\data.qzd", "x"), kPathNotFound);
  EXPECT_EQ(files_->ReplaceFile("a|b", "x"), kBadFileName);
  ASSERT_EQ(files_->OpenForReading("data.qzd", 1), 0);
  EXPECT_EQ(files_->ReplaceFile("data.qzd", "x"), kFileAlreadyOpen);
  files_->CloseAll();
  EXPECT_EQ(host_->ReadFile("data.qzd"), "new\r\n");
}

}  // namespace
}  // namespace textfile
