// SteadyFiles: the lines of the files that nothing writes while a command runs (the
// simulator's description files and airbase data, a campaign's route file during a
// generation), read once per command instead of once per use. While a Command lives the
// lines of each name are kept, and the host keeps its folders (Host::KeepFolders); when
// it ends both are forgotten, so the next command sees the files as they are then.
// Outside a command every call reads the file afresh. Reading fails as ReadLines does,
// and a failed read is not kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

class SteadyFiles {
 public:
  using Lines = std::shared_ptr<const std::vector<std::string>>;

  // The lines of `name` (as ReadLines gives them); the name is the key, as given.
  Lines Read(const Host& host, const std::string& name);

  class Command {
   public:
    Command(Host& host, SteadyFiles& files);
    ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

   private:
    KeptFolders folders_;
    SteadyFiles& files_;
  };

 private:
  int open_ = 0;
  std::map<std::string, Lines> kept_;
};

}  // namespace platform
