// Tests of the fields of a file: which failures gain its name and line, and which pass.
#include "generator/core/file_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "generator/core/coords.h"
#include "platform/failure.h"
#include "platform/host.h"

namespace qzd {
namespace {

TEST(FileFields, AConversionFailureNamesTheFileAndTheLine) {
  const std::unique_ptr<platform::Host> host = platform::NewMemoryHost();
  host->CreateFolder("\\sim");
  host->WriteFile("\\sim\\ships.qzd", "[squadron.0]\r\n");
  const FileFields fields(*host, "\\sim\\ships.qzd");
  const std::string file = host->Resolve("\\sim\\ships.qzd");
  struct Case {
    const char* what;
    std::function<void()> read;
    std::string message;
    std::string file;  // "" when the failure names none
    std::size_t line;
  };
  const Case cases[] = {
      {"an integer, line index 4", [&] { fields.Int(4, "x"); }, "'x' is not a valid integer value", file, 5},
      {"a decimal number", [&] { fields.Line(0, [] { return StrToFloat("1,5"); }); },
       "'1,5' is not a valid floating point value", file, 1},
      {"a coordinate", [&] { fields.Line(6, [] { return FFloat("S9* 2x.00'"); }); },
       "'2x' is not a valid integer value", file, 7},
      {"a line past the end of the file", [&] { fields.Int(40, ""); }, "'' is not a valid integer value", file, 41},
      // A conversion of another file read inside keeps that file and line.
      {"another file's failure",
       [&] { fields.Line(2, [&] { return FileFields(*host, "\\sim\\kagero.dp").Int(3, "1x"); }); },
       "'1x' is not a valid integer value", host->Resolve("\\sim\\kagero.dp"), 4},
      // A failure that is no conversion passes as it is.
      {"another failure",
       [&] { fields.Line(2, []() -> int { throw platform::Failure("The ships.qzd file is missing."); }); },
       "The ships.qzd file is missing.", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.read();
      ADD_FAILURE() << "no failure";
    } catch (const platform::Failure& f) {
      EXPECT_EQ(f.what(), c.message);
      EXPECT_EQ(f.file(), c.file);
      EXPECT_EQ(f.line(), c.line);
    }
  }
  // A field that converts gives its value.
  EXPECT_EQ(fields.Int(1, "12"), 12);
  EXPECT_EQ(fields.Line(1, [] { return std::string("kept"); }), "kept");
}

}  // namespace
}  // namespace qzd
