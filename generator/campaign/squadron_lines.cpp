// squadrons.qzd's lines, refused when they end in a CR alone.
#include "generator/campaign/squadron_lines.h"

#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

// Counts LF bytes and CRs with no LF right after them, a CR as the last byte included. "a\rb\rc\n"
// gives 2 lone CRs against 1 feed and is refused, while "a\r\nb\rc\r\n" gives 1 against 2 and
// passes. Empty bytes give 0 against 0 and pass.
bool LinesEndInCrAlone(const std::string& bytes) {
  std::size_t lone = 0;
  std::size_t feeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') ++feeds;
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ++lone;
  }
  return lone > feeds;
}

std::vector<std::string> ReadSquadronLines(const platform::Host& host, const std::string& name) {
  const std::string bytes = host.ReadFile(name);
  // The check runs on the whole bytes before SplitLines, so no caller gets any line of a refused
  // file.
  if (LinesEndInCrAlone(bytes))
    throw platform::Failure(std::string(files::kSquadrons) +
                                " has lines ended by a carriage return alone (CR without LF), as some editors save "
                                "them: QZD reads such lines as one and finds none of the squadron records in them." +
                                platform::kCrLf + "Please save " + files::kSquadrons +
                                " with CR LF line ends (as a Windows text file) and run again.",
                            0, host.Resolve(name));
  return platform::SplitLines(bytes);
}

}  // namespace qzd
