// Fuzz target: ZORV's folder listing (director), read through the text-file layer as
// the program reads it and searched for the alternate squadron file's entry; every
// line read as a listing entry.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "preproc/folder_listing.h"
#include "preproc/squadron_exchange.h"
#include "textfile/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<platform::Host> host = [] {
    auto memory = platform::NewMemoryHost();
    memory->CreateFolder("/z");
    return memory;
  }();
  host->WriteFile("/z/director", fuzz::Bytes(data, size));
  host->SetCurrentFolder("/z");
  textfile::TextFiles files(*host);
  zorv::Lines lines;
  files.OpenForReading("director", 1);
  bool end = false;
  while (files.AtEnd(1, end) == 0 && !end) files.ReadLine(1, lines.emplace_back());
  files.CloseAll();
  zorv::ListingShowsAlternateFile(lines);
  for (const std::string& line : lines) zorv::ReadListingLine(line);
  return 0;
}
