// Image: a picture control. Its picture is loaded from a file through the host, the
// decoder chosen by the file's extension (".jpg" and ".jpeg": JPEG); or set from code
// (a picture stored with the window). Drawn stretched to the control, or centred.
#pragma once

#include <functional>
#include <string>

#include "formkit/control.h"
#include "platform/host.h"
#include "platform/jpeg.h"

namespace formkit {

// Reads and decodes a picture file; fails with "File not found" and the like, with
// "Unknown picture file extension (<ext>)" for an extension it has no decoder for,
// and with the decoder's error on bad data; every failure names the file.
platform::Picture LoadPictureFile(const platform::Host& host, const std::string& name);

class Image : public Control {
 public:
  Image(Container& owner, std::string name, Bounds bounds) : Control(owner, Kind::kImage, std::move(name), bounds) {}

  // Loads the picture from a file (see LoadPictureFile); on failure the old one stays.
  void LoadFromFile(const std::string& name);
  void SetPicture(platform::Picture picture);
  const platform::Picture& picture() const { return picture_; }
  // Counts the picture's changes, so a drawing knows when to redraw it.
  int picture_version() const { return version_; }

  // The user clicks the picture: runs on_click.
  void Click();

  bool stretch = false;
  bool center = false;
  std::function<void()> on_click;

 private:
  platform::Picture picture_;
  int version_ = 0;
};

}  // namespace formkit
