// Tests of the country file, the nation box and the pilot-name draws.
#include "generator/simulator/nations.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/textlines.h"

namespace qzd {
namespace {

// Each test gets its own in-memory host and a Qzd on it with main folder /sim, where
// WriteCountryCfg puts the country file.
class NationsTest : public ::testing::Test {
 protected:
  NationsTest() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim");
    q_.settings.main_folder = "/sim\\";
  }
  void WriteCountryCfg(const std::vector<std::string>& lines) {
    platform::WriteLines(*host_, "/sim/country.cfg", lines);
  }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

TEST_F(NationsTest, ReadsAlliancesNamesAndPools) {
  // Lines starting with ';' are skipped whole, so the header inside the comment sets no alliance;
  // the header and country tests ignore case.
  WriteCountryCfg({
      "; Nations of the simulator",
      "; [alliance.1] in a comment changes nothing",
      "country.12=12",  // before either header: alliance 0
      "[Alliance.0]",
      "country.4=4",
      "[ALLIANCE.1]",
      "Country.3=3",
      "[country.3]",
      "name=United States",
      "first_names=Jack, Bill, Tom, Ed, Frank",
      "last_names=Smith, Jones, Brown, Davis, Hill",
      "[country.4]",
      "name=  Japan  ",
      "first_names=Saburo, Hiroshi,",
      "[country.12]",
      "name=Twelve",
      "[country.7]",
      "name=Seven",
  });
  CountryCfg(q_);
  EXPECT_EQ(q_.nations.Alliance(3), 1);
  EXPECT_EQ(q_.nations.Alliance(4), -1);
  EXPECT_EQ(q_.nations.Alliance(12), 0);  // named but in no alliance
  EXPECT_EQ(SetCountry(q_, 3), "United States");
  EXPECT_EQ(SetCountry(q_, 4), "Japan");
  EXPECT_EQ(SetCountry(q_, 12), "Twelve");
  EXPECT_EQ(SetCountry(q_, 7), "Seven");

  // A range is the last stored place less 1 for first names and less 2 for surnames: five names
  // end at place 4, giving 3 and 2.
  const Nation& us = q_.nations[3];
  EXPECT_EQ(us.first_names[4], "Frank");
  EXPECT_EQ(us.first_name_range, 3);  // five names: the last two are never drawn
  EXPECT_EQ(us.last_names[4], "Hill");
  EXPECT_EQ(us.last_name_range, 2);
  // A list ending in a comma stores no empty name at its end.
  const Nation& japan = q_.nations[4];
  EXPECT_EQ(japan.first_names[1], "Hiroshi");
  EXPECT_EQ(japan.first_names[2], "");
  // Two names end at place 1, so the range is 1 - 1 = 0.
  EXPECT_EQ(japan.first_name_range, 0);
  EXPECT_EQ(q_.face.trace[2], "Hiroshi4  4");
}

// Only places 0 to 99 of the 120 names are kept, so the range is 99 - 1 = 98; the header on the
// last line has no name line after it.
TEST_F(NationsTest, KeepsAtMostOneHundredNamesAndReadsANameLineAtTheEnd) {
  std::string list;
  for (int i = 0; i < 120; ++i) list += (i ? ", N" : "N") + std::to_string(i);
  WriteCountryCfg({"[country.5]", "name=Russia", "first_names=" + list, "[country.6]"});
  CountryCfg(q_);
  EXPECT_EQ(q_.nations[5].first_names[99], "N99");
  EXPECT_EQ(q_.nations[5].first_name_range, 98);
  EXPECT_EQ(q_.nations[6].name, "");  // the file ends where its name line would be
}

// The line after a section header is always taken as its name line, from its sixth character on,
// and is then also read as a name list.
TEST_F(NationsTest, NameLineIsAlsoTestedForNameLists) {
  WriteCountryCfg({"[country.2]", "first_names=Hans, Otto, Karl"});
  CountryCfg(q_);
  EXPECT_EQ(q_.nations[2].name, "_names=Hans, Otto, Karl");
  EXPECT_EQ(q_.nations[2].first_names[2], "Karl");
}

// The second file writes places 0 and 1 and sets the range to 0; places 2 and 3 and the alliance
// from the first file remain.
TEST_F(NationsTest, ReadingAgainOverwritesButNeverClears) {
  WriteCountryCfg({"[alliance.1]", "country.1=1", "[country.1]", "name=Britain", "first_names=A, B, C, D"});
  CountryCfg(q_);
  WriteCountryCfg({"[country.1]", "name=Britain", "first_names=E, F"});
  CountryCfg(q_);
  const Nation& n = q_.nations[1];
  EXPECT_EQ(n.alliance, 1);
  EXPECT_EQ(n.first_names[0], "E");
  EXPECT_EQ(n.first_names[3], "D");
  EXPECT_EQ(n.first_name_range, 0);
}

// A missing file fails with its own message; a country number that is no integer fails after
// Britain's section was stored, before Germany's is reached.
TEST_F(NationsTest, MissingFileAndBadNumbers) {
  try {
    CountryCfg(q_);
    FAIL();
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(), "The CFS2 Country.Cfg file is not found.");
  }
  WriteCountryCfg({"[country.1]", "name=Britain", "country.2=x", "[country.2]", "name=Germany"});
  try {
    CountryCfg(q_);
    FAIL();
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(), "'x' is not a valid integer value");
  }
  EXPECT_EQ(q_.nations[1].name, "Britain");  // read before the failure
  EXPECT_EQ(q_.nations[2].name, "");
}

// Country numbers outside 0 to 24 read as a nation with no name and alliance 0; the
// country file's lines with such numbers, and the name lists of such a section, are
// ignored (they must not land in the previous nation).
TEST_F(NationsTest, CountryNumbersOutsideTheTableAreIgnored) {
  // Section 30's lists come right after nation 3's; nation 3's surnames staying empty shows they
  // were not stored there.
  WriteCountryCfg({
      "[alliance.1]",
      "country.3=3",
      "country.25=25",
      "country.-1=-1",
      "[country.3]",
      "name=United States",
      "first_names=Jack, Bill, Tom",
      "[country.30]",
      "name=Nowhere",
      "first_names=X, Y, Z",
      "last_names=X, Y, Z",
      "[country.99]",
      "name=Elsewhere",
  });
  CountryCfg(q_);
  EXPECT_EQ(q_.nations[3].first_names[0], "Jack");
  EXPECT_EQ(q_.nations[3].last_names[0], "");
  for (int c : {-1, 25, 30, 99, 1000}) {
    EXPECT_EQ(q_.nations.Alliance(c), 0) << c;
    EXPECT_EQ(SetCountry(q_, c), "") << c;
    // With no pools the draws find empty names, so the name falls back to the row name, an
    // underscore and the slot.
    EXPECT_EQ(GetPilotName(q_, c, "VF-5", 2), "VF-5_2") << c;
  }
  EXPECT_EQ(BuildNationBox(q_).items, std::vector<std::string>{"United States"});
}

// A name of blanks only and the name Unknown are left out; a fresh Qzd with no country file read
// gives index -1.
TEST_F(NationsTest, NationBoxLeavesOutEmptyAndUnknown) {
  WriteCountryCfg({"[country.0]", "name=   ", "[country.1]", "name=Unknown", "[country.2]", "name=Germany",
                   "[country.3]", "name=United States"});
  CountryCfg(q_);
  const NationBox box = BuildNationBox(q_);
  EXPECT_EQ(box.items, (std::vector<std::string>{"Germany", "United States"}));
  EXPECT_EQ(box.item_index, 0);
  EXPECT_EQ(q_.face.trace[3], "NationBox");
  Qzd empty(*host_);
  EXPECT_EQ(BuildNationBox(empty).item_index, -1);
}

// The draws of GetPilotName, against a generator that runs the same draws beside it.
TEST_F(NationsTest, PilotNameDraws) {
  WriteCountryCfg({"[country.3]", "name=United States", "first_names=Jack, Bill, Tom, Ed, Frank",
                   "last_names=Smith, Jones, Brown, Davis, Hill", "[country.4]", "name=Japan", "first_names=Saburo",
                   "last_names=Sakai, Iwamoto", "[country.5]", "name=Russia", "first_names=Ivan, , Boris, Oleg",
                   "last_names=Petrov, Popov"});
  CountryCfg(q_);
  const char* first[] = {"Jack", "Bill", "Tom"};
  const char* last[] = {"Smith", "Jones"};
  // The twin runs the same two draws: a first name over range 3 (Jack, Bill, Tom) and a surname
  // over range 2 (Smith, Jones); equal seeds afterwards show no further draw was made.
  for (std::uint32_t seed : {0u, 1u, 77u, 123456u, 0xdeadbeefu}) {
    q_.random.set_seed(seed);
    Random twin(seed);
    const int f = twin(3), s = twin(2);
    EXPECT_EQ(GetPilotName(q_, 3, "VF-5", 1), std::string(first[f]) + " " + last[s]);
    EXPECT_EQ(q_.random.seed(), twin.seed());
  }
  // Ranges below 1 (one first name: -1; two surnames: 0) still draw and give place 0.
  q_.random.set_seed(5);
  Random twin(5);
  // The twin mirrors the draws over -1 and 0 with draws over 1, so these are expected to move the
  // seed alike.
  twin(1), twin(1);
  EXPECT_EQ(GetPilotName(q_, 4, "Tainan", 0), "Saburo Sakai");
  EXPECT_EQ(q_.random.seed(), twin.seed());
  // No lists at all: four draws and the fallback.
  EXPECT_EQ(GetPilotName(q_, 0, "VF-5", 7), "VF-5_7");
  twin(1), twin(1), twin(1), twin(1);
  EXPECT_EQ(q_.random.seed(), twin.seed());
  // An empty name drawn first: both are drawn again, halved (place 1 holds no name).
  int seen[2] = {0, 0};
  // Russia's first names put an empty name at place 1 (range 2); its two surnames give range -1,
  // so the surname is always Petrov, mirrored by t(0).
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    q_.random.set_seed(seed);
    Random t(seed);
    const int f = t(2);
    t(0);
    // When place 1 is drawn both are drawn again, and the halved first-name draw over 2 always
    // gives place 0, so the result is always Ivan Petrov.
    if (f == 1) t(2), t(0);
    EXPECT_EQ(GetPilotName(q_, 5, "Reds", 3), "Ivan Petrov");
    EXPECT_EQ(q_.random.seed(), t.seed());
    ++seen[f];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

// Writes into the slot of the current row; country 9 has no pools, so the row name is used, and
// slot 8 lies outside 0 to 7 and throws.
TEST_F(NationsTest, PilotNameIntoTheCurrentRow) {
  WriteCountryCfg({"[country.3]", "name=United States", "first_names=Jack", "last_names=Smith"});
  CountryCfg(q_);
  Row& row = q_.work.NewRow();
  row.name = "VMF-121";
  row.country = 3;
  row.slots[2].name = "Old Name";
  row.slots[3].name = "Keep";
  GetPilotName(q_, 2);
  EXPECT_EQ(row.slots[2].name, "Jack Smith");
  EXPECT_EQ(row.slots[3].name, "Keep");
  row.country = 9;
  GetPilotName(q_, 3);
  EXPECT_EQ(row.slots[3].name, "VMF-121_3");
  EXPECT_THROW(GetPilotName(q_, 8), platform::Failure);
}

TEST_F(NationsTest, DefaultPoolsHoldThirtyOneDistinctNamesEach) {
  const struct {
    Release release;
    std::set<int> with_pools;
  } cases[] = {
      {Release::k631, {1, 2, 3, 4, 5, 6, 13, 15, 16}},
      {Release::k61, {1, 2, 3, 4, 5, 6, 13, 16}},  // no pools for 15, none for Australia (10)
  };
  // After two calls, nations with pools hold 31 distinct non-empty names at places 0 to 30 and
  // nothing at 31, the others only empty names, and no range is set.
  for (const auto& c : cases) {
    q_.release = c.release;
    NameGenerator(q_);
    NameGenerator(q_);  // refills with the same names
    for (int country = 0; country < kNationCount; ++country) {
      SCOPED_TRACE(testing::Message() << "release " << static_cast<int>(c.release) << " country " << country);
      const Nation& n = q_.nations[country];
      const bool has = c.with_pools.count(country) > 0;
      for (const auto* pool : {&n.first_names, &n.last_names}) {
        std::set<std::string> names;
        for (std::size_t place = 0; place < 31; ++place) names.insert((*pool)[place]);
        EXPECT_EQ(names.size(), has ? 31u : 1u);
        EXPECT_EQ((*pool)[31], "");
        for (const auto& name : names) EXPECT_EQ(name.empty(), !has);
      }
      EXPECT_EQ(n.first_name_range, 0);
      EXPECT_EQ(n.last_name_range, 0);
    }
  }
}

// Release 6.1 takes names from the built-in list without a country file; numbers it does not hold
// give no name.
TEST_F(NationsTest, ReleaseSixOneNamesComeFromTheBuiltInList) {
  q_.release = Release::k61;  // no country file at all
  const struct {
    int country;
    const char* name;
  } cases[] = {{0, "None"}, {1, "Britain"}, {5, "Russia"}, {10, "Australia"}, {16, "Romania"},
               {7, ""},     {15, ""},       {24, ""},      {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(SetCountry(q_, c.country), c.name) << c.country;
}

}  // namespace
}  // namespace qzd
