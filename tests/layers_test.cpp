// The layers of the source tree: every #include of a project header points down or
// sideways, never up. Below everything the host layer (platform/); above it the window
// controls (formkit/) and the text window (textfile/); then the three programs, which
// never include one another. Inside QZD the domain folders stand in this order, each
// allowed to include only its own and lower folders:
//   core, simulator, campaign, squadrons, taskforces, ai, player, installations,
//   pipeline, window
// and only the window includes the window controls. Test code (*_test.cpp, testsupport/)
// may include anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kDomains = {"core", "simulator", "campaign",      "squadrons", "taskforces",
                                           "ai",   "player",    "installations", "pipeline",  "window"};

// The layer name of a path relative to the source root: "generator/<domain>" inside QZD,
// else its top folder.
std::string LayerOf(const std::string& path) {
  const std::string top = path.substr(0, path.find('/'));
  if (top != "generator") return top;
  const std::size_t next = path.find('/', top.size() + 1);
  return next == std::string::npos ? top : path.substr(0, next);
}

int DomainRank(const std::string& layer) {
  for (std::size_t i = 0; i < kDomains.size(); ++i)
    if (layer == "generator/" + kDomains[i]) return static_cast<int>(i);
  return -1;
}

// Whether code of layer `from` may include a header of layer `to`.
bool Allowed(const std::string& from, const std::string& to) {
  if (from == to || to == "platform") return true;
  const std::map<std::string, std::set<std::string>> tops = {
      {"platform", {}}, {"formkit", {}}, {"textfile", {}}, {"postproc", {"textfile"}}, {"preproc", {"textfile"}},
  };
  if (tops.count(from)) return tops.at(from).count(to) > 0;
  const int f = DomainRank(from);
  if (f < 0) return true;  // tools and cross-program tests
  if (to == "formkit") return from == "generator/window";
  const int t = DomainRank(to);
  return t >= 0 && t <= f;
}

TEST(Layers, NoIncludePointsUp) {
  const fs::path root = SUITE_SOURCE_DIR;
  const std::regex include("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  int checked = 0;
  for (const std::string top : {"platform", "formkit", "textfile", "generator", "postproc", "preproc"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = fs::relative(entry.path(), root).generic_string();
      if (rel.ends_with("_test.cpp") || rel.find("_fixture") != std::string::npos) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        if (target.find('/') == std::string::npos) continue;
        ++checked;
        EXPECT_TRUE(Allowed(LayerOf(rel), LayerOf(target))) << rel << " includes " << target;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(Layers, TheRuleItself) {
  EXPECT_TRUE(Allowed("generator/pipeline", "generator/core"));
  EXPECT_TRUE(Allowed("generator/taskforces", "generator/squadrons"));
  EXPECT_FALSE(Allowed("generator/core", "generator/campaign"));
  EXPECT_FALSE(Allowed("generator/pipeline", "generator/window"));
  EXPECT_FALSE(Allowed("generator/pipeline", "formkit"));
  EXPECT_TRUE(Allowed("generator/window", "formkit"));
  EXPECT_FALSE(Allowed("postproc", "preproc"));
  EXPECT_FALSE(Allowed("platform", "textfile"));
}

}  // namespace
