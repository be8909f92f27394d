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

  // What `make` makes of the lines of `name`, kept with them under `kind` (one kind per
  // type T): made once per command, or at every call outside one. When `make` fails,
  // nothing is kept.
  template <typename T, typename Make>
  std::shared_ptr<const T> Derived(const Host& host, const std::string& name, const std::string& kind, Make make) {
    const Lines lines = Read(host, name);
    if (open_ == 0) return std::make_shared<const T>(make(*lines));
    std::shared_ptr<const void>& kept = SlotOf(derived_, kind, name);
    if (!kept) kept = std::make_shared<const T>(make(*lines));
    return std::static_pointer_cast<const T>(kept);
  }

  // What `make()` makes for `key`, kept under `kind` (one kind per type T) for the command
  // like the lines of the files: for what depends on nothing but steady files and the
  // folders the command keeps. Made at every call outside a command; when `make` fails,
  // nothing is kept.
  template <typename T, typename Make>
  std::shared_ptr<const T> Kept(const std::string& kind, const std::string& key, Make make) {
    if (open_ == 0) return std::make_shared<const T>(make());
    std::shared_ptr<const void>& kept = SlotOf(made_, kind, key);
    if (!kept) kept = std::make_shared<const T>(make());
    return std::static_pointer_cast<const T>(kept);
  }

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
  // What is kept under a kind and a name or key, found without making a text.
  using Values = std::map<std::string, std::shared_ptr<const void>, std::less<>>;
  using Kinds = std::map<std::string, Values, std::less<>>;
  static std::shared_ptr<const void>& SlotOf(Kinds& kinds, const std::string& kind, const std::string& key) {
    auto values = kinds.find(kind);
    if (values == kinds.end()) values = kinds.emplace(kind, Values()).first;
    auto value = values->second.find(key);
    if (value == values->second.end()) value = values->second.emplace(key, nullptr).first;
    return value->second;
  }

  std::map<std::string, Lines> kept_;
  Kinds derived_;  // Derived: kind, file name
  Kinds made_;     // Kept: kind, key
};

}  // namespace platform
