// Tests of the two nation lists behind the nation table and of the table's choice of
// list by release.
#include "generator/core/nation_table.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/failure.h"

namespace qzd {
namespace {

TEST(FixedNationListTest, NamesAlliancesAndNumbersItDoesNotHold) {
  const FixedNationList list;
  struct Case {
    int country;
    const char* name;
    int alliance;
    int known_alliance;
  };
  const Case cases[] = {
      {0, "None", 0, 0},         {1, "Britain", 1, 1},    {2, "Germany", -1, -1}, {3, "United States", 1, 1},
      {4, "Japan", -1, -1},      {5, "Russia", 1, 1},     {6, "Italy", -1, -1},   {10, "Australia", 1, 1},
      {13, "Poland", 1, 1},      {16, "Romania", -1, -1}, {7, "", 7, 0},          {15, "", 15, 0},
      {19, "", 19, 0},           {20, "", 20, 0},         {99, "", 99, 0},        {-3, "", -3, 0},
      {INT_MAX, "", INT_MAX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    EXPECT_EQ(list[c.country].name, c.name);
    EXPECT_EQ(list.Alliance(c.country), c.alliance);
    EXPECT_EQ(list.KnownAlliance(c.country), c.known_alliance);
  }
}

TEST(FixedNationListTest, PoolsForCountriesZeroToNineteenStartEmpty) {
  FixedNationList list;
  for (int c = 0; c < FixedNationList::kCountries; ++c) {
    ASSERT_NE(list.Find(c), nullptr) << c;
    EXPECT_TRUE(list[c].first_names[0].empty()) << c;
    EXPECT_TRUE(list[c].last_names[30].empty()) << c;
  }
  EXPECT_EQ(list.Find(20), nullptr);
  EXPECT_EQ(list.Find(-1), nullptr);
  list.Find(4)->first_names[3] = "Saburo";
  EXPECT_EQ(list[4].first_names[3], "Saburo");
}

TEST(NamePoolTest, PlacesNeverStoredReadEmptyAndPlace100IsRefused) {
  NamePool pool;
  pool[3] = "Ed";
  EXPECT_EQ(pool[3], "Ed");
  const NamePool& read = pool;
  EXPECT_EQ(read[0], "");
  EXPECT_EQ(read[99], "");
  EXPECT_EQ(read[100], "");
  pool[99] = "Zed";
  EXPECT_EQ(read[99], "Zed");
  EXPECT_THROW(pool[100] = "X", platform::Failure);
  pool = {"A", "B"};
  EXPECT_EQ(read[1], "B");
  EXPECT_EQ(read[3], "");
  EXPECT_EQ(read[99], "");
}

TEST(FixedNationListTest, CountryOfANameMapsOnlyTheNineNames) {
  const struct {
    const char* name;
    int country;
  } cases[] = {{"Britain", 1}, {"Germany", 2},    {"United States", 3}, {"Japan", 4},    {"Russia", 5},
               {"Italy", 6},   {"Australia", 10}, {"Poland", 13},       {"Romania", 16}, {"None", -1},
               {"", -1},       {"britain", -1},   {"Britain ", -1}};
  for (const auto& c : cases) EXPECT_EQ(FixedNationList::CountryOf(c.name), c.country) << c.name;
}

// The squadron editor's save: a nation name back to a country number.
TEST(NationTableTest, CountryNamedByTheReleasesNames) {
  Release release = Release::k631;
  NationTable table(release);
  table.Find(3)->name = "United States";
  table.Find(12)->name = "Poland";
  table.Find(14)->name = "Poland";
  table.Find(21)->name = "  ";
  for (int c = 0; c < kNationCount; ++c)
    if (c != 3 && c != 12 && c != 14 && c != 20 && c != 21) table.Find(c)->name = "Unknown";
  const struct {
    Release release;
    const char* name;
    int country;  // the record's number before the save
    int saved;
  } cases[] = {
      {Release::k631, "United States", 9, 3},
      {Release::k631, "Poland", 9, 14},  // the last of equal names
      {Release::k631, "Russia", 9, 9},   // not in the table: unchanged
      // Names the nation box leaves out never give a number: the record keeps its own.
      {Release::k631, "", 9, 9},
      {Release::k631, "  ", 9, 9},
      {Release::k631, "Unknown", 9, 9},
      {Release::k61, "United States", 9, 3},
      {Release::k61, "Poland", 9, 13},
      {Release::k61, "Russia", 9, 5},
      {Release::k61, "Romania", 0, 16},
      {Release::k61, "None", 9, 9},
      {Release::k61, "", 9, 9},
      {Release::k61, "Unknown", 9, 9},
  };
  for (const auto& c : cases) {
    release = c.release;
    EXPECT_EQ(table.CountryNamed(c.name, c.country), c.saved) << c.name << " " << static_cast<int>(c.release);
  }
}

TEST(NationTableTest, ForwardsToTheListOfTheRelease) {
  Release release = Release::k631;
  NationTable table(release);
  // Release 6.31: an empty country file table; country 7 has alliance 0 until the file says.
  EXPECT_EQ(table.Alliance(5), 0);
  EXPECT_EQ(table.Alliance(7), 0);
  EXPECT_EQ(table[1].name, "");
  ASSERT_NE(table.Find(24), nullptr);
  table.Find(7)->alliance = -1;
  table.Find(7)->name = "Seven";
  EXPECT_EQ(table.Alliance(7), -1);
  EXPECT_EQ(table.KnownAlliance(7), -1);
  EXPECT_EQ(table.KnownAlliance(30), 0);

  // The release is read at every lookup.
  release = Release::k61;
  EXPECT_EQ(table.Alliance(5), 1);
  EXPECT_EQ(table.Alliance(7), 7);
  EXPECT_EQ(table.KnownAlliance(7), 0);
  EXPECT_EQ(table[1].name, "Britain");
  EXPECT_EQ(table[7].name, "");
  EXPECT_EQ(table.Find(24), nullptr);

  release = Release::k631;
  EXPECT_EQ(table[7].name, "Seven");  // the country file's table kept its entries

  // An assigned table takes the lists and keeps reading its own release.
  Release other_release = Release::k61;
  NationTable other(other_release);
  other = table;
  EXPECT_EQ(other[7].name, "");
  EXPECT_EQ(other.Alliance(7), 7);
  other_release = Release::k631;
  EXPECT_EQ(other[7].name, "Seven");
}

}  // namespace
}  // namespace qzd
