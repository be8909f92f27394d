// The listing test for squadz.qzd and the option marks of the outgoing squadron file.
#include "preproc/squadron_exchange.h"

#include "preproc/folder_listing.h"

namespace zorv {

bool ListingShowsAlternateFile(const Lines& listing) {
  for (const std::string& line : listing) {
    if (!line.starts_with("SQUADZ")) continue;
    const auto entry = ReadListingLine(line);
    if (entry && !entry->folder && entry->short_name == "SQUADZ.QZD") return true;
  }
  return false;
}

std::string ReadOptionMarks(const Lines& squadrons) {
  std::string marks = "-----";
  for (const std::string& line : squadrons)
    if (line.starts_with("name=>")) marks = line.substr(5, 5);
  return marks;
}

}  // namespace zorv
