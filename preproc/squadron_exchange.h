// The squadron-file exchange. When the folder listing shows the alternate squadron file
// squadz.qzd itself (its short name SQUADZ.QZD, not a folder), the run exchanges the
// contents of squadrons.qzd and squadz.qzd. The option marks come from the last name
// line beginning "name=>" of the outgoing squadrons.qzd: the ">" and up to four
// characters after it; characters 3 (cap planes by installations), 4 (advance ship
// routes) and the last one (also ships in port) steer the later passes, "+" meaning on.
#pragma once

#include <string>

#include "preproc/pass_support.h"

namespace zorv {

// True when a line of the listing is the entry of the file squadz.qzd.
bool ListingShowsAlternateFile(const Lines& listing);

// "-----", or characters 6 to 10 of the last line beginning "name=>".
std::string ReadOptionMarks(const Lines& squadrons);

}  // namespace zorv
