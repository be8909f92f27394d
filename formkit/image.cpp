// The image control: a picture loaded from a file, decoder chosen by the extension.
#include "formkit/image.h"

#include "formkit/form.h"
#include "platform/failure.h"

namespace formkit {

namespace {

// Works on the base name from platform::BaseName, so only that part's last dot counts; it returns
// the extension with its dot, lowercased for ASCII letters. "Photo.JPG" gives ".jpg", and a name
// with no dot gives an empty string.
std::string LowerExtension(const std::string& name) {
  const std::string base = platform::BaseName(name);
  const std::size_t dot = base.rfind('.');
  if (dot == std::string::npos) return "";
  std::string ext = base.substr(dot);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

}  // namespace

platform::Picture LoadPictureFile(const platform::Host& host, const std::string& name) {
  const std::string ext = LowerExtension(name);
  // The extension is checked before the file is read, so an unknown type fails without any file
  // access.
  if (ext != ".jpg" && ext != ".jpeg")
    throw platform::Failure("Unknown picture file extension (" + ext + ")", 0, host.Resolve(name));
  const std::string bytes = host.ReadFile(name);
  try {
    return platform::DecodeJpeg(bytes);
  } catch (const platform::Failure& e) {
    // The decoder's message and code are kept, and the resolved file name is added.
    throw platform::Failure(e.what(), e.code(), host.Resolve(name));  // the picture named
  }
}

void Image::LoadFromFile(const std::string& name) { SetPicture(LoadPictureFile(app().host(), name)); }

void Image::SetPicture(platform::Picture picture) {
  picture_ = std::move(picture);
  // Every set bumps the version, even for an equal picture, so a drawing that compares versions
  // redraws.
  ++version_;
}

void Image::Click() {
  if (!enabled || !Showing()) return;
  app().Run(on_click);
}

}  // namespace formkit
