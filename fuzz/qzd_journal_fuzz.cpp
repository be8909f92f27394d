// Fuzz target: the journal of a generation's changes (qzd.journal in the main folder), as
// a generation cut off while it made its changes leaves it; QZD's start-up finishes it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "generator/window/main_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Host& host = fuzz::SampleWith("qzd.journal", fuzz::Bytes(data, size));
  formkit::Application app(host, "QZD.exe");
  qzd::MainForm form(app);
  form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
  form.Activate();  // failures end in the recorded error box
  return 0;
}
