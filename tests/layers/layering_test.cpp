// Every layer includes only the layers it links. The include root is shared, so the build
// alone would let an unlinked include compile; this test reads the #include lines and holds
// them against the layer graph that CMake writes from the targets' links.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string dir;    // below src/, "." for src/ itself
  bool flat = false;  // only the files directly in dir, not its subdirectories
  std::vector<std::string> links;
};

// The graph's text: "TARGET DIR FLAT|TREE LINKED..." a line, "#" lines ignored.
std::map<std::string, Layer> ParseGraph(const std::string& text) {
  std::map<std::string, Layer> graph;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name, extent;
    Layer layer;
    if (!(words >> name) || name[0] == '#') continue;
    words >> layer.dir >> extent;
    layer.flat = extent == "FLAT";
    for (std::string link; words >> link;) layer.links.push_back(link);
    graph[name] = layer;
  }
  return graph;
}

// The layer that owns a path below src/: the one with the deepest directory holding it,
// "" when none does.
std::string LayerOf(const std::map<std::string, Layer>& graph, const std::string& rel) {
  const fs::path parent = fs::path(rel).parent_path();
  const std::string dir = parent.empty() ? "." : parent.generic_string();
  std::string best;
  size_t bestLength = 0;
  for (const auto& [name, layer] : graph) {
    const bool owns =
        layer.flat ? dir == layer.dir : dir == layer.dir || dir.rfind(layer.dir + "/", 0) == 0;
    if (owns && (best.empty() || layer.dir.size() > bestLength)) {
      best = name;
      bestLength = layer.dir.size();
    }
  }
  return best;
}

// The layers a layer may include: those it links, directly or through others.
std::set<std::string> Reachable(const std::map<std::string, Layer>& graph,
                                const std::string& from) {
  std::set<std::string> seen;
  std::vector<std::string> todo = {from};
  while (!todo.empty()) {
    const std::string name = todo.back();
    todo.pop_back();
    auto it = graph.find(name);
    if (it == graph.end()) continue;
    for (const std::string& link : it->second.links) {
      if (seen.insert(link).second) todo.push_back(link);
    }
  }
  return seen;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Layering, IncludesFollowTheLinksOfTheBuild) {
  const auto graph = ParseGraph(ReadFile(MDX_LAYER_GRAPH));
  ASSERT_FALSE(graph.empty()) << "no layer graph at " << MDX_LAYER_GRAPH;
  const fs::path src = fs::path(MDX_SOURCE_DIR) / "src";
  const std::regex include_re("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    const std::string rel = fs::relative(entry.path(), src).generic_string();
    const std::string layer = LayerOf(graph, rel);
    ASSERT_FALSE(layer.empty()) << rel << " is in no layer of src/CMakeLists.txt";
    const auto allowed = Reachable(graph, layer);
    std::istringstream lines(ReadFile(entry.path()));
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include_re)) continue;
      const std::string target = LayerOf(graph, m[1].str());
      if (target == layer) continue;
      EXPECT_TRUE(allowed.count(target))
          << rel << ":" << n << " (" << layer << ") includes " << m[1] << " ("
          << (target.empty() ? "no layer" : target) << "), which " << layer << " does not link";
    }
    // No curses or SDL outside the backends.
    if (rel.rfind("ui/backend/", 0) != 0) {
      const std::string text = ReadFile(entry.path());
      for (const char* header : {"<curses.h>", "<ncurses", "<SDL"}) {
        EXPECT_EQ(text.find(header), std::string::npos) << rel << " includes " << header;
      }
    }
  }
  EXPECT_GT(files, 0);
}

TEST(Layering, GraphOwnersAndReach) {
  const auto graph = ParseGraph(
      "# comment\n"
      "base base TREE\n"
      "pc ui/pc FLAT base\n"
      "ui ui FLAT pc\n"
      "headless ui/backend/headless TREE pc\n"
      "top top TREE ui\n"
      "main . FLAT top headless\n");
  struct Case {
    const char* path;
    const char* layer;
  } cases[] = {
      {"base/text.h", "base"},
      {"base/deep/more.h", "base"},  // a tree takes in its subdirectories
      {"ui/pc/pc.h", "pc"},
      {"ui/widgets.h", "ui"},
      {"ui/backend/headless/key_script.h", "headless"},
      {"ui/backend/window/window.h", ""},  // a flat layer does not take in subdirectories
      {"ui/pc/extra/x.h", ""},
      {"main.cpp", "main"},
      {"basement/x.h", ""},  // a name that only begins like a layer's
  };
  for (const auto& c : cases) EXPECT_EQ(LayerOf(graph, c.path), c.layer) << c.path;
  EXPECT_EQ(Reachable(graph, "top"), (std::set<std::string>{"ui", "pc", "base"}));
  EXPECT_EQ(Reachable(graph, "main"),
            (std::set<std::string>{"top", "ui", "pc", "base", "headless"}));
  EXPECT_EQ(Reachable(graph, "base"), std::set<std::string>{});
}

}  // namespace
