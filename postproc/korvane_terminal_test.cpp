// The terminal face for real: korvane runs inside tmux (a private server socket per
// test), keys go in with send-keys and the screen comes back with capture-pane.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/host.h"
#include "platform/testsupport/temp_folder.h"

namespace {

std::string Fixture(const std::string& name) {
  return platform::NewDiskHost()->ReadFile(std::string(SUITE_SOURCE_DIR) + "/postproc/testdata/" + name);
}

std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class Tmux {
 public:
  Tmux() : socket_("korvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++)) {}
  ~Tmux() {
    Run("kill-server");
    const char* dir = std::getenv("TMUX_TMPDIR");
    std::string socketPath = std::string(dir && *dir ? dir : "/tmp") + "/tmux-" + std::to_string(::getuid()) + "/" + socket_;
    ::unlink(socketPath.c_str());
  }

  int Run(const std::string& args) const {
    return std::system(("tmux -L " + socket_ + " " + args + " >/dev/null 2>&1").c_str());
  }
  std::string Output(const std::string& args) const {
    std::string out;
    FILE* p = ::popen(("tmux -L " + socket_ + " " + args + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
  }
  bool Start(const std::string& command) const {
    return Run("-f /dev/null new-session -d -s k -x 80 -y 25 -c / " + Quote(command)) == 0;
  }
  std::string Screen() const { return Output("capture-pane -p -t k"); }
  void Keys(const std::string& keys) const { Run("send-keys -t k " + keys); }
  bool Alive() const { return Run("has-session -t k") == 0; }
  // Waits until the screen shows `text`; false after 30 seconds.
  bool WaitFor(const std::string& text) const {
    for (int i = 0; i < 300; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  bool WaitForEnd() const {
    for (int i = 0; i < 300; ++i) {
      if (!Alive()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

 private:
  static inline int counter_ = 0;
  std::string socket_;
};

const std::string kProgram = std::string(SUITE_BINARY_DIR) + "/postproc/korvane";

// A campaigns folder with the program linked into it, as a user sets it up.
void Campaigns(const testsupport::TempFolder& temp, bool withMission) {
  if (withMission) temp.Write("sim/campaigns/Mission.mis", CrLf(Fixture("mission_basic.mis")));
  temp.Write("sim/campaigns/TIME", "time=09:00\r\n");
  ASSERT_EQ(::symlink(kProgram.c_str(), temp.At("sim/campaigns/korvane").c_str()), 0);
}

bool HaveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

TEST(KorvaneTerminal, AWholeRunThroughTheLinkInTheCampaignsFolder) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempFolder temp;
  Campaigns(temp, true);
  Tmux tmux;
  ASSERT_TRUE(tmux.Start(temp.At("sim/campaigns/korvane")));
  ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
  EXPECT_EQ(tmux.Screen().substr(0, 40), "-------------------\nKORVANE version 8.0\n");
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("just hit ENTER at the prompt.")) << tmux.Screen();
  tmux.Keys("Up Left 1 , Enter");  // cursor keys and the comma do nothing
  ASSERT_TRUE(tmux.WaitFor("The current mission plan")) << tmux.Screen();
  std::string plan = tmux.Screen();
  EXPECT_NE(plan.find("\nHawks : escort to:  S8* 19.50 E157* 15.80\n"), std::string::npos) << plan;
  EXPECT_NE(plan.find("\nY : YOUR SQUADRON : combat air patrol at:  S9* 8.00 E159* 50.00\n"), std::string::npos);
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("player payload=1")) << tmux.Screen();
  tmux.Keys("9 BSpace Enter");
  ASSERT_TRUE(tmux.WaitFor("wingman  2  payload=1")) << tmux.Screen();
  tmux.Keys("4 Enter");
  ASSERT_TRUE(tmux.WaitFor("Press any key to continue")) << tmux.Screen();
  std::string last = tmux.Screen();
  EXPECT_NE(last.find("desired payload (hit ENTER for no change)? 4\n"), std::string::npos) << last;
  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitForEnd());
  EXPECT_EQ(temp.Read("sim/campaigns/Mission.mis"), CrLf(Fixture("mission_basic_after.mis")));
  EXPECT_FALSE(temp.Exists("sim/campaigns/Missionx"));
  EXPECT_FALSE(temp.Exists("sim/campaigns/Missionxx"));
  EXPECT_EQ(temp.Read("sim/campaigns/capcfg"), " 1 \r\n");
}

TEST(KorvaneTerminal, TheErrorBoxIsAnsweredWithYOrN) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempFolder temp;
  Campaigns(temp, false);
  Tmux tmux;
  ASSERT_TRUE(tmux.Start(temp.At("sim/campaigns/korvane")));
  ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Unhandled Error #53")) << tmux.Screen();
  std::string box = tmux.Screen();
  EXPECT_NE(box.find("Line:200"), std::string::npos) << box;
  EXPECT_NE(box.find("File not found"), std::string::npos) << box;
  EXPECT_NE(box.find("Continue?"), std::string::npos) << box;
  tmux.Keys("q y");  // other keys do not answer
  ASSERT_TRUE(tmux.WaitFor("Unhandled Error #52")) << tmux.Screen();
  tmux.Keys("n");
  ASSERT_TRUE(tmux.WaitForEnd());
  EXPECT_FALSE(temp.Exists("sim/campaigns/capcfg"));  // ended at once
}

TEST(KorvaneTerminal, AHangUpClosesTheWindow) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempFolder temp;
  Campaigns(temp, true);
  Tmux tmux;
  ASSERT_TRUE(tmux.Start(temp.At("sim/campaigns/korvane")));
  ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
  std::string pid = tmux.Output("display-message -p -t k '#{pane_pid}'");
  int process = std::atoi(pid.c_str());
  ASSERT_GT(process, 0);
  tmux.Run("kill-session -t k");  // the terminal goes away: SIGHUP
  bool gone = false;
  for (int i = 0; i < 300 && !gone; ++i) {
    gone = ::kill(process, 0) != 0;
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(gone);
  EXPECT_EQ(temp.Read("sim/campaigns/Mission.mis"), CrLf(Fixture("mission_basic.mis")));
  EXPECT_FALSE(temp.Exists("sim/campaigns/Missionx"));
}

}  // namespace
