// A conversion failure raised again naming the file and line its text came from.
#include "generator/core/file_fields.h"

namespace qzd {

void FileFields::Raise(const ConversionFailure& failure, std::size_t index) const {
  throw ConversionFailure(failure.what(), failure.code(), host_->Resolve(name_), index + 1);
}

}  // namespace qzd
