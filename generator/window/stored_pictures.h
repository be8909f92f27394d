// The pictures stored with QZD's window, as JPEG bytes built into the program: the
// background that fills the window and the campaign picture shown until a campaign's
// own cimage.jpg is loaded. Made from generator/window/pictures/*.jpg when the build is set up.
#pragma once

#include <string_view>

namespace qzd {

std::string_view StoredBackgroundJpeg();
std::string_view StoredCampaignJpeg();

}  // namespace qzd
