// The fields of one file as a reader converts them: a number conversion that fails while
// the reader takes a field from a line of the file names that file and that line, which
// the error box shows under the conversion's message ("<file>, line <n>"), as it shows
// the file of a failure of the file layer. A failure that names its file already (the
// reading of another file inside) keeps it; any other failure passes as it is.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "generator/core/text.h"
#include "platform/host.h"

namespace qzd {

class FileFields {
 public:
  // `name`: the file as the program names it; resolved to its host path only when a
  // conversion fails.
  FileFields(const platform::Host& host, std::string name) : host_(&host), name_(std::move(name)) {}

  // Runs `read`, which converts fields of line `index` (0-based; a line past the end of
  // the file reads as empty) and returns what it made of them.
  template <class Read>
  decltype(auto) Line(std::size_t index, Read&& read) const {
    try {
      return std::forward<Read>(read)();
    } catch (const ConversionFailure& failure) {
      if (!failure.file().empty()) throw;
      Raise(failure, index);
    }
  }
  // StrToInt of a field of line `index`.
  int Int(std::size_t index, const std::string& field) const {
    return Line(index, [&] { return StrToInt(field); });
  }

  const std::string& name() const { return name_; }

 private:
  [[noreturn]] void Raise(const ConversionFailure& failure, std::size_t index) const;

  const platform::Host* host_;
  std::string name_;
};

}  // namespace qzd
