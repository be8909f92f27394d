// The open dialog: title, filter, initial folder and the can-close event.
#include "formkit/open_dialog.h"

namespace formkit {

bool OpenDialog::Execute() {
  platform::Host& host = form_.app().host();
  for (;;) {
    std::optional<std::string> chosen = form_.app().file_chooser().Choose(*this);
    if (!chosen) return false;
    file_name = *chosen;
    const std::string folder = platform::FolderOf(file_name);
    if (!no_change_dir && !folder.empty() && host.FolderExists(folder)) host.SetCurrentFolder(folder);
    bool can_close = true;
    if (on_can_close) on_can_close(can_close);
    if (can_close) return true;
  }
}

}  // namespace formkit
