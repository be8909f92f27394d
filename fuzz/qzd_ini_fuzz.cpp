// Fuzz target: qzd.ini, read by QZD's start-up (the form's activation: the settings
// lines, the densities, the campaign picture it names and country.cfg), with no window.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "generator/window/main_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Host& host = fuzz::SampleWith("qzd.ini", fuzz::Bytes(data, size));
  formkit::Application app(host, "QZD.exe");
  qzd::MainForm form(app);
  form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
  form.Activate();  // failures end in the recorded error box
  return 0;
}
