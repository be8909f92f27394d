// Digest: one line that tells apart two versions of a file's bytes, "<length> <hash>",
// the hash a 64-bit FNV-1a in 16 lower-case hex digits. Stable from run to run and from
// machine to machine, so it may be stored (a note beside a file, a test's record).
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string Digest(std::string_view bytes);

}  // namespace platform
