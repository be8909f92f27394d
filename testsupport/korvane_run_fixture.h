// The whole KORVANE run on a folder of the memory host (or of the real disk) with the
// scripted window, and what the tests of postproc/ look at in its result: the basic
// hand-made mission, a text changed in it, the directives of the formations, the lines
// of a waypoint path and the screen that shows a text. For the tests of postproc/.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/textlines.h"
#include "postproc/korvane.h"
#include "testsupport/korvane_mission_fixture.h"
#include "testsupport/temp_folder.h"
#include "textfile/scripted_window.h"

namespace korvane::fixtures {

inline std::string Basic() { return fixtures::Mission("mission_basic.mis"); }

inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t p = text.find(from);
  EXPECT_NE(p, std::string::npos) << from;
  if (p != std::string::npos) text.replace(p, from.size(), to);
  return text;
}

// The directive line of every formation, in file order.
inline std::vector<std::string> Directives(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool inFormation = false;
  for (const auto& l : lines) {
    if (l.rfind("[formation.", 0) == 0) inFormation = true;
    if (inFormation && l.rfind("directive=", 0) == 0) {
      out.push_back(l.substr(10));
      inFormation = false;
    }
  }
  return out;
}

// The lines of waypoint path section `n`.
inline std::vector<std::string> Path(const std::vector<std::string>& lines, int n) {
  std::vector<std::string> out;
  bool in = false;
  for (const auto& l : lines) {
    if (l == "[waypoint_path." + std::to_string(n) + "]") {
      in = true;
      continue;
    }
    if (in && l.empty()) break;
    if (in && l.rfind("waypoint.", 0) == 0) out.push_back(l);
  }
  return out;
}

// Keys of a run of the basic mission: Enter at the banner, the answer, Enter at the
// plan, Enter for both of the player's payloads, a key at the end.
inline std::string Keys(const std::string& answer) { return "\r" + answer + "\r\r\r\rk"; }

using V = std::vector<std::string>;

class KorvaneRun : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = platform::NewMemoryHost();
    host_->CreateFolder("/sim");
    host_->CreateFolder("/sim/campaigns");
    host_->SetCurrentFolder("/sim/campaigns");
  }
  void Mission(const std::string& text) { host_->WriteFile("Mission.mis", text); }
  // The run on a fresh folder of the real disk instead.
  void OnDisk() {
    temp_ = std::make_unique<testsupport::TempFolder>();
    host_ = platform::NewDiskHost();
    host_->SetCurrentFolder(temp_->path());
  }
  // `start_folder`: where the user started the program, when not in its own folder.
  textfile::Outcome Run(const std::string& keys, std::deque<bool> answers = {}, const std::string& start_folder = "") {
    window_ = std::make_unique<textfile::ScriptedWindow>(keys, std::move(answers));
    rt_ = std::make_unique<textfile::Runtime>(*host_, *window_);
    if (!start_folder.empty()) rt_->SetStartFolder(start_folder);
    Korvane program(*rt_);
    return textfile::RunProgram(*rt_, [&](textfile::Runtime&) { program.Run(); });
  }
  std::vector<std::string> Lines(const std::string& name) { return platform::SplitLines(host_->ReadFile(name)); }
  // The snapshot that shows `text` on some row, or an empty list.
  std::vector<std::string> ScreenWith(const std::string& text) const {
    for (const auto& snap : window_->Snapshots())
      for (const auto& row : snap)
        if (row.find(text) != std::string::npos) return snap;
    return {};
  }

  std::unique_ptr<testsupport::TempFolder> temp_;
  std::unique_ptr<platform::Host> host_;
  std::unique_ptr<textfile::ScriptedWindow> window_;
  std::unique_ptr<textfile::Runtime> rt_;
};

}  // namespace korvane::fixtures
