// Short names, listing lines and the command line stand-in of ZORV's folder listing.
#include "preproc/folder_listing.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "preproc/squadron_exchange.h"

namespace zorv {
namespace {

// Each long name below is shortened with no alias taken. A valid 8.3 name only changes case.
// Otherwise the base is cut to six characters and "~1" is added, as "squadrons" becomes
// "SQUADR~1", and the extension is cut to three, as "jpeg" becomes "JPE".
TEST(ShortName, MadeTheWindowsWay) {
  const struct {
    const char* long_name;
    const char* short_name;
  } cases[] = {
      {"squadz.qzd", "SQUADZ.QZD"},  // a valid 8.3 name is kept, in capitals
      {"director", "DIRECTOR"},
      {"Ships.QZD", "SHIPS.QZD"},
      {"squadrons.qzd", "SQUADR~1.QZD"},  // the aliases the campaign files had
      {"taskforces.qzd", "TASKFO~1.QZD"},
      {"infrastructures.qzd", "INFRAS~1.QZD"},
      {"Locations.qzd", "LOCATI~1.QZD"},
      {"Historic", "HISTORIC"},
      {"Historic Missions", "HISTOR~1"},
      {"cimage.jpeg", "CIMAGE~1.JPE"},     // extension cut to three
      {"my mission.mis", "MYMISS~1.MIS"},  // blanks dropped
      {"a+b.qzd", "A_B~1.QZD"},            // unusable characters become "_"
      {"old.squadz.qzd", "OLDSQU~1.QZD"},  // dots before the last one dropped
      {".hidden", "HIDDEN~1"},
  };
  // The long name is streamed after a failed check so the message names its case.
  for (const auto& c : cases) EXPECT_EQ(ShortName(c.long_name), c.short_name) << c.long_name;
}

// Each alias already taken pushes the number up by one.
TEST(ShortName, NumberedPastNamesTaken) {
  EXPECT_EQ(ShortName("squadrons.qzd", {"SQUADR~1.QZD"}), "SQUADR~2.QZD");
  std::set<std::string> taken;
  // SQUADR~1 to SQUADR~9 are all taken, so the next number has two digits. The prefix then shrinks
  // to five letters to keep eight characters: "SQUAD~10".
  for (int i = 1; i <= 9; ++i) taken.insert("SQUADR~" + std::to_string(i) + ".QZD");
  EXPECT_EQ(ShortName("squadrons.qzd", taken), "SQUAD~10.QZD");
}

// A "dir" redirected into a file lists every entry of the current folder, including the file it
// writes to, one line per entry.
TEST(FolderListing, DirRedirectedWritesOneLinePerEntry) {
  auto host = platform::NewMemoryHost();
  host->CreateFolder("/camp");
  host->SetCurrentFolder("/camp");
  host->WriteFile("squadrons.qzd", "abc\r\n");
  host->WriteFile("squadz.qzd", "");
  host->WriteFile("squadz.bak", "");
  host->WriteFile("Squadronsold.qzd", "");
  host->CreateFolder("Historic Missions");

  RunCommandLine(*host, "dir > director");
  const auto lines = platform::ReadLines(*host, "director");
  // Five entries were made above, and the sixth is director itself, which the redirection creates.
  ASSERT_EQ(lines.size(), 6u);  // the five entries and director itself
  std::set<std::string> names;
  for (const auto& line : lines) {
    const auto entry = ReadListingLine(line);
    ASSERT_TRUE(entry) << line;
    // Folders get a "/" so a folder and a file of the same short name stay apart in the set.
    names.insert(entry->short_name + (entry->folder ? "/" : ""));
  }
  EXPECT_EQ(names, (std::set<std::string>{"DIRECTOR", "HISTOR~1/", "SQUADR~1.QZD", "SQUADR~2.QZD", "SQUADZ.BAK",
                                          "SQUADZ.QZD"}));
  // squadz.qzd has its own entry here, so the exchange test must find it.
  EXPECT_TRUE(ListingShowsAlternateFile(lines));
  for (const auto& line : lines) {
    if (line.find("squadrons.qzd") != std::string::npos) {
      // The short name is split into an 8-character base and a 3-character extension. Then come
      // the size, 5 bytes for "abc\r\n", and the long name.
      EXPECT_EQ(line, "SQUADR~1 QZD             5 squadrons.qzd");
    }
  }
}

// A host that counts the files written through it.
class WriteCounter : public platform::HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  // Each WriteFile call is counted before it is passed on, so a test sees how many files a command
  // wrote.
  void WriteFile(const std::string& name, const std::string& bytes) override {
    ++writes;
    HostWrapper::WriteFile(name, bytes);
  }
  int writes = 0;
};

// The expected listing comes from a twin folder in which director was made empty by hand. The
// command must give the same text with a single write.
TEST(FolderListing, TheTargetIsWrittenOnceAndListsItselfEmpty) {
  // Each folder as it stands before "dir > director", in a folder of its own or at the
  // root; the listing must be what it is once the redirection has made the file empty.
  const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> cases = {
      {"/camp", {}},
      {"/camp", {{"director", "an older listing\r\n"}, {"squadz.qzd", "x"}}},
      {"/camp", {{"DIRECTOR", "in capitals\r\n"}, {"dir", "1"}, {"directory.txt", "22"}, {"Dirt", ""}}},
      {"/camp", {{"a long name.qzd", "abc"}, {"director.bak", "abcd"}, {"DIRECT~1", ""}, {"zz", ""}}},
      {"/", {{"b", "1"}, {"e", "12"}}},
  };
  for (const auto& [folder, files] : cases) {
    // Each call builds a fresh memory host, so the twin and the host under test start out alike.
    auto setup = [&, &folder = folder, &files = files] {
      auto host = platform::NewMemoryHost();
      host->CreateFolder(folder);
      host->SetCurrentFolder(folder);
      for (const auto& [name, bytes] : files) host->WriteFile(name, bytes);
      host->CreateFolder("Historic Missions");
      return host;
    };
    auto twin = setup();
    // This stands in for the empty file the redirection makes, so the twin's listing shows
    // director at size 0.
    twin->WriteFile("director", "");
    const std::string expected = platform::JoinLines(ListingLines(*twin));

    auto host = setup();
    WriteCounter counter(*host);
    RunCommandLine(counter, "dir > director");
    // One write means the empty target is not written on its own before the listing.
    EXPECT_EQ(counter.writes, 1) << folder << " " << files.size();
    EXPECT_EQ(host->ReadFile("director"), expected) << folder << " " << files.size();
    // Both folders hold the same entries, so the command made nothing besides director.
    EXPECT_EQ(host->FindFiles("*"), twin->FindFiles("*"));
  }
}

TEST(FolderListing, NoListingWhenTheTargetCannotBeWritten) {
  auto host = platform::NewMemoryHost();
  // A folder named director sits where the target file would go.
  host->CreateFolder("/camp/director");
  host->SetCurrentFolder("/camp");
  WriteCounter counter(*host);
  RunCommandLine(counter, "dir > director");
  // No write is tried, and the folder is left in place.
  EXPECT_EQ(counter.writes, 0);
  EXPECT_TRUE(host->FolderExists("director"));
  // Here the target lies in a folder that does not exist. Nothing is written, and that folder is
  // not created.
  RunCommandLine(counter, "dir > missing\\director");
  EXPECT_EQ(counter.writes, 0);
  EXPECT_FALSE(host->FolderExists("missing"));
}

TEST(FolderListing, OnlyTheDirListingIsKnown) {
  auto host = platform::NewMemoryHost();
  // Capitals, no blanks around ">", and extra blanks are all accepted.
  for (const char* line : {"DIR>director", "  dir >  director  "}) {
    RunCommandLine(*host, line);
    EXPECT_TRUE(host->FileExists("director")) << line;
    // director is deleted so the next line starts without it.
    host->DeleteFile("director");
  }
  // Another command, "dir" without a target, two redirections, and a redirected other command each
  // fail with code 5 and write no director.
  for (const char* line : {"del *.qzd", "dir", "dir > a > b", "copy a b > director"}) {
    try {
      RunCommandLine(*host, line);
      ADD_FAILURE() << line;
    } catch (const platform::Failure& failure) {
      EXPECT_EQ(failure.code(), 5) << line;
    }
    EXPECT_FALSE(host->FileExists("director")) << line;
  }
}

TEST(FolderListing, TheExchangeNeedsSquadzQzdItself) {
  const struct {
    std::vector<std::string> listing;
    bool shows;
  } cases[] = {
      {{"SQUADZ   QZD            12 squadz.qzd"}, true},
      {{"SQUADZ   BAK            12 squadz.bak"}, false},  // begins with SQUADZ, other file
      {{"SQUADZ~1 QZD            12 squadz-old.qzd"}, false},
      {{"SQUADZ   QZD <DIR>         squadz.qzd"}, false},  // a folder of that name
      {{"squadz   qzd            12 squadz.qzd"}, false},  // capitals compared exactly
      {{"  SQUADZ QZD            12 squadz.qzd"}, false},  // not at the start of the line
      {{"SHIPS    QZD            12 ships.qzd", "SQUADZ   QZD            12 squadz.qzd"}, true},
      {{}, false},
  };
  // The last listing line names the case; an empty listing streams "".
  for (const auto& c : cases)
    EXPECT_EQ(ListingShowsAlternateFile(c.listing), c.shows) << (c.listing.empty() ? "" : c.listing.back());
}

}  // namespace
}  // namespace zorv
