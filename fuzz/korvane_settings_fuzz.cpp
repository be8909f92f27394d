// Fuzz target: KORVANE's one-value files capcfg and TIME, read through the text-file
// layer: the input as a file read item by item as numbers (capcfg), line by line
// (TIME) and item by item as texts, each line's number value and its number text.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "textfile/number.h"
#include "textfile/text_files.h"

namespace {

// Reads file number 1 to its end with `read`, at most `limit` times.
template <typename Read>
void ReadAll(textfile::TextFiles& files, const char* name, Read read, int limit = 100000) {
  files.OpenForReading(name, 1);
  bool end = false;
  for (int i = 0; i < limit && files.AtEnd(1, end) == 0 && !end; ++i) read(files);
  files.CloseAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<platform::Host> host = [] {
    auto memory = platform::NewMemoryHost();
    memory->CreateFolder("/k");
    return memory;
  }();
  host->WriteFile("/k/capcfg", fuzz::Bytes(data, size));
  host->SetCurrentFolder("/k");
  textfile::TextFiles files(*host);
  ReadAll(files, "capcfg", [](textfile::TextFiles& f) {
    textfile::Number value = 0;
    f.ReadNumberItem(1, value);
    textfile::NumberText(value);
  });
  ReadAll(files, "capcfg", [](textfile::TextFiles& f) {
    std::string line;
    f.ReadLine(1, line);
    textfile::NumberText(textfile::NumberValue(line));
  });
  ReadAll(files, "capcfg", [](textfile::TextFiles& f) {
    std::string item;
    f.ReadTextItem(1, item);
  });
  return 0;
}
