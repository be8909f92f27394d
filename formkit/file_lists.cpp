// Directory and file list boxes: folder listing, the file mask, the current folder.
#include "formkit/file_lists.h"

#include "formkit/form.h"

namespace formkit {

namespace {

// Escape in a list that is in view: the list hides, then its owner's on_close runs.
void CloseList(Control& list, const std::function<void()>& on_close) {
  // The same gate as Button::Click: a disabled list, or one that is not showing, takes no Escape.
  if (!list.enabled || !list.Showing()) return;
  list.app().Run([&] {
    // The list is hidden before on_close runs, so the handler sees it hidden.
    list.visible = false;
    if (on_close) on_close();
  });
}

}  // namespace

FileList::FileList(Container& owner, std::string name, Bounds b)
    : Control(owner, Kind::kFileList, std::move(name), b), folder_(app().host().CurrentFolder()) {}

void FileList::SetFolder(const std::string& folder) {
  folder_ = folder;
  Refresh();
}

void FileList::Refresh() {
  items_ = app().host().FindFiles(platform::JoinName(folder_, mask));
  // Old indexes refer to the previous listing, so the choice is dropped.
  item_index_ = -1;
}

std::string FileList::FileName() const {
  if (item_index_ < 0) return "";
  return platform::JoinName(folder_, items_[static_cast<std::size_t>(item_index_)]);
}

void FileList::UserChoose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  app().Run([&] {
    item_index_ = index;
    if (on_change) on_change();
  });
}

void FileList::UserEscape() { CloseList(*this, on_close); }

FolderList::FolderList(Container& owner, std::string name, Bounds b)
    : Control(owner, Kind::kFolderList, std::move(name), b), folder_(app().host().CurrentFolder()) {}

std::vector<std::string> FolderList::Entries() const {
  std::vector<std::string> entries;
  // The root has no parent, so ".." is left out there.
  if (folder_ != "/") entries.push_back("..");
  for (const std::string& sub : app().host().ListFolders(folder_)) entries.push_back(sub);
  return entries;
}

void FolderList::UserChoose(const std::string& entry) {
  app().Run([&] {
    std::string target;
    if (entry == "..") {
      target = platform::FolderOf(folder_);
      // When the parent comes back empty, the root stands in.
      if (target.empty()) target = "/";
    } else if (!entry.empty() && (entry[0] == '/' || entry[0] == '\\')) {
      target = entry;
    } else {
      target = platform::JoinName(folder_, entry);
    }
    platform::Host& host = app().host();
    // A missing folder throws here, before folder_, the file list or on_change are touched.
    host.SetCurrentFolder(target);
    // Read back from the host, so the shown folder takes the host's spelling: choosing "AIRCRAFT"
    // under "/sim" shows "/sim/aircraft".
    folder_ = host.CurrentFolder();
    // Refreshed before on_change, so the handler sees the new folder's files.
    if (file_list) file_list->SetFolder(folder_);
    if (on_change) on_change();
  });
}

void FolderList::UserEscape() { CloseList(*this, on_close); }

}  // namespace formkit
