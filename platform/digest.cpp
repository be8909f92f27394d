// Digest of a file's bytes (see digest.h).
#include "platform/digest.h"

#include <cstdint>
#include <cstdio>

namespace platform {

std::string Digest(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char text[48];
  std::snprintf(text, sizeof text, "%zu %016llx", bytes.size(), static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace platform
