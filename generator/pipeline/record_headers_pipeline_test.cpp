// Record headers whose letters differ in case only: Generate Mission stops at once, naming
// the file and the line, and no file is written.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "generator/pipeline/pipeline.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "testsupport/files_under.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// Every file under the copy of the simulator folder with its bytes.
std::map<std::string, std::string> Tree(const testsupport::TempFolder& tmp) {
  std::map<std::string, std::string> files;
  for (const std::string& name : testsupport::FilesUnder(tmp.At("sim"))) files[name] = tmp.Read("sim/" + name);
  return files;
}

// The names of the files that differ between two trees, added or gone.
std::string Changed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string names;
  for (const auto& [name, bytes] : after)
    if (!before.count(name) || before.at(name) != bytes) names += name + " ";
  for (const auto& [name, bytes] : before)
    if (!after.count(name)) names += name + " ";
  return names;
}

TEST(RecordHeaders, AHeaderInOtherLetterCaseStopsTheGenerationBeforeAnythingIsWritten) {
  struct Case {
    const char* file;
    std::string header;  // as the file holds it
    std::string slip;    // the same header in other letter case
    int line;
    std::string header_text;  // what the generator looks for
  };
  const Case cases[] = {
      {"squadrons.qzd", "[squadron.0]", "[Squadron.0]", 11, "[squadron."},
      {"squadrons.qzd", "[player squadron]", "[Player Squadron]", 1, "[player squadron]"},
      {"ships.qzd", "[squadron.0]", "[SQUADRON.0]", 1, "[squadron."},
      {"taskforces.qzd", "[unit_type.0]", "[Unit_type.0]", 1, "[unit_type."},
      {"runways.qzd", "[runway.1]", "[Runway.1]", 6, "[runway"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.slip);
    testsupport::TempFolder tmp;
    auto host = platform::NewDiskHost();
    Qzd q(*host);
    UsePipelineSim(q, tmp, 7);
    CountryCfg(q);
    const std::string name = std::string("sim/qzd_campaign/Test/") + c.file;
    std::string text = tmp.Read(name);
    ASSERT_NE(text.find(c.header + "\r\n"), std::string::npos);
    text.replace(text.find(c.header + "\r\n"), c.header.size(), c.slip);
    tmp.Write(name, text);
    const auto before = Tree(tmp);

    std::string message = "(generated)";
    try {
      MissionButtonClick(q);
    } catch (const platform::Failure& f) {
      message = f.what();
    }
    EXPECT_EQ(message, "Line " + std::to_string(c.line) + " of " + c.file + ", \"" + c.slip +
                           "\", is the record header \"" + c.header_text +
                           "\" in other letter case: QZD finds its records by the header as written here and "
                           "would pass this record by.\r\nPlease correct the line in a text editor and generate "
                           "again.  No file has been changed.");
    EXPECT_EQ(Changed(before, Tree(tmp)), "");
  }
}

}  // namespace
}  // namespace qzd
