// Fuzz target: the mission file as KORVANE reads it (Mission.MIS in its folder). KORVANE
// is one list of steps whose scans are not apart from the run, so the input goes through
// the run's steps in memory on a scripted window: Enter at every question, Yes to the
// first 50 error boxes; capcfg and TIME as a previous run left them.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "postproc/korvane.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<platform::Host> host = [] {
    auto memory = platform::NewMemoryHost();
    memory->CreateFolder("/k");
    return memory;
  }();
  host->WriteFile("/k/Mission.mis", fuzz::Bytes(data, size));
  host->WriteFile("/k/capcfg", " 2 \r\n");
  host->WriteFile("/k/TIME", "time=13:00\r\n");
  host->SetCurrentFolder("/k");
  textfile::ScriptedWindow window(std::string(40, '\r'), std::deque<bool>(50, true));
  textfile::Runtime rt(*host, window);
  korvane::Korvane program(rt);
  textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); });
  return 0;
}
