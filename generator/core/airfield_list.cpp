// The airfield list's bound and the start-date test.
#include "generator/core/airfield_list.h"

#include "generator/core/qzd.h"
#include "platform/failure.h"

namespace qzd {

// Compares year, then month, then day. 15/3/1942 against a campaign date of 1/4/1942 is true,
// since month 3 is below 4, and a later day in the same month is false; the same date counts as
// come.
bool DateTest(int day, int month, int year, int campaign_day, int campaign_month, int campaign_year) {
  if (year != campaign_year) return year < campaign_year;
  if (month != campaign_month) return month < campaign_month;
  return day <= campaign_day;
}

bool DateTest(const Qzd& q, int day, int month, int year) {
  return DateTest(day, month, year, q.campaign.day, q.campaign.month, q.campaign.year);
}

RunwayRecord& AppendAirfield(AirfieldList& list, const std::string& name) {
  // The bound is checked before emplace_back, so a failed append leaves the list at 65 entries.
  if (static_cast<int>(list.entries.size()) >= kMaxAirfields)
    throw platform::Failure("Too many airfields: \"" + name +
                            "\" cannot be added.  Runways, locations and carriers together "
                            "may not exceed 65 airfields.");
  list.entries.emplace_back();
  list.entries.back().name = name;
  return list.entries.back();
}

}  // namespace qzd
