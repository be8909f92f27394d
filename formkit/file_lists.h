// Folder list and file list. The folder list shows one folder and its sub-folders;
// the user's choice of a folder makes it the host's current folder, moves a linked
// file list to it (which lists it again) and then fires on_change. The file list shows
// the regular files of its folder that match its mask (such as "*.dp"), sorted.
// Both lists are shown over the window when needed: Escape in one closes it (it hides)
// and then fires on_close, where the list's owner closes whatever belongs with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formkit/control.h"

namespace formkit {

class FileList : public Control {
 public:
  // Starts in the host's current folder with the mask "*.*".
  FileList(Container& owner, std::string name, Bounds bounds);

  const std::string& folder() const { return folder_; }
  // Code moves the list to a folder (a host path) and lists it again; no event.
  void SetFolder(const std::string& folder);
  // Lists the folder again with the current mask; the choice is cleared.
  void Refresh();
  const std::vector<std::string>& items() const { return items_; }
  int item_index() const { return item_index_; }
  // The chosen file's full name (folder + "\" + file), or "" when none is chosen.
  std::string FileName() const;

  // The user chooses item `index` (out of range: nothing happens): runs on_change.
  void UserChoose(int index);
  // The user presses Escape in the list: it hides, then on_close runs (nothing when the
  // list is hidden or disabled).
  void UserEscape();

  std::string mask = "*.*";
  std::function<void()> on_change;
  std::function<void()> on_close;

 private:
  std::string folder_;
  std::vector<std::string> items_;
  int item_index_ = -1;
};

class FolderList : public Control {
 public:
  // Starts showing the host's current folder.
  FolderList(Container& owner, std::string name, Bounds bounds);

  // The folder shown, as a host path ("/" separators, no trailing "/").
  const std::string& folder() const { return folder_; }
  // The entries the user can choose from: ".." (except at the root), then the
  // sub-folders of the folder shown, sorted.
  std::vector<std::string> Entries() const;

  // The user chooses a folder: an entry of Entries(), another name relative to the
  // folder shown, or an absolute one. It becomes the host's current folder and the
  // folder shown, the linked file list moves there, then on_change runs. A folder
  // that does not exist fails with the host's "Path not found".
  void UserChoose(const std::string& entry);
  // The user presses Escape in the list: it hides, then on_close runs (nothing when the
  // list is hidden or disabled). The folder shown and the current folder stay.
  void UserEscape();

  FileList* file_list = nullptr;
  std::function<void()> on_change;
  std::function<void()> on_close;

 private:
  std::string folder_;
};

}  // namespace formkit
