// Every layer includes only the layers below it. The include root is shared, so the build
// alone would let an upward include compile; this test reads the #include lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The layer a file belongs to, by its path below src/.
std::string LayerOf(const std::string& rel) {
  // The most specific prefix is tested first, as backend and pc paths also start with "ui/". The
  // 11 is the length of "ui/backend/", so the search finds the slash after the backend's own name
  // and each backend is a separate layer.
  if (rel.rfind("ui/backend/", 0) == 0) {
    auto end = rel.find('/', 11);
    return rel.substr(0, end);
  }
  if (rel.rfind("ui/pc/", 0) == 0) return "ui/pc";
  if (rel.rfind("ui/", 0) == 0) return "ui";
  auto slash = rel.find('/');
  // A path without a slash belongs to main, so a lower layer that includes a bare file name is
  // reported.
  return slash == std::string::npos ? "main" : rel.substr(0, slash);
}

// Each set is written out in full, since the test does not follow includes transitively. A layer
// is absent from its own set because the test skips includes within a layer.
const std::map<std::string, std::set<std::string>>& Allowed() {
  static const std::map<std::string, std::set<std::string>> allowed = [] {
    std::map<std::string, std::set<std::string>> a;
    a["base"] = {};
    a["rules"] = {"base"};
    a["ui/pc"] = {"base"};
    a["ui"] = {"base", "ui/pc"};
    a["ui/backend/headless"] = {"base", "ui/pc"};
    a["ui/backend/terminal"] = {"base", "ui/pc"};
    a["game"] = {"base", "rules", "ui/pc"};
    a["pgn"] = {"base", "rules", "ui/pc", "game"};
    std::set<std::string> low = {"base", "rules", "ui/pc", "ui", "game"};
    // These three share one set that names none of them, so they may not include each other.
    a["display"] = low;
    a["files"] = low;
    a["textedit"] = low;
    auto mid = low;
    mid.insert({"display", "files", "textedit"});
    a["report"] = mid;
    auto ed = mid;
    ed.insert("report");
    a["editor"] = ed;
    a["stats"] = ed;
    auto top = ed;
    top.insert("editor");
    a["boarddb"] = top;
    a["import"] = top;
    auto shell = top;
    shell.insert({"boarddb", "stats", "import"});
    a["shell"] = shell;
    auto all = shell;
    // Only main may include pgn, shell or a backend from outside that layer.
    all.insert({"shell", "pgn", "ui/backend/headless", "ui/backend/terminal"});
    a["main"] = all;
    return a;
  }();
  return allowed;
}

}  // namespace

TEST(Layering, IncludesPointDownOnly) {
  fs::path src = fs::path(MDX_SOURCE_DIR) / "src";
  // Matches quoted includes alone; system headers in angle brackets are handled by the text search
  // further down.
  std::regex include_re("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    std::string rel = fs::relative(entry.path(), src).generic_string();
    std::string layer = LayerOf(rel);
    // Must stop the test here, because Allowed().at(layer) below would throw for a directory
    // without an entry. A new layer has to be added to the table first.
    ASSERT_TRUE(Allowed().count(layer)) << "unknown layer for " << rel;
    std::ifstream in(entry.path());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      std::smatch m;
      if (!std::regex_search(line, m, include_re)) continue;
      std::string target = LayerOf(m[1].str());
      if (target == layer) continue;
      EXPECT_TRUE(Allowed().at(layer).count(target))
          << rel << ":" << n << " (" << layer << ") includes " << m[1] << " (" << target << ")";
    }
    // No curses or SDL outside the backends.
    if (layer.rfind("ui/backend/", 0) != 0) {
      // The first stream has been read to its end, so the file is opened again. The search covers
      // the whole text, comments included, and the open-ended patterns also catch headers in
      // subdirectories, such as <SDL2/SDL.h>.
      std::ifstream again(entry.path());
      std::string text((std::istreambuf_iterator<char>(again)), {});
      EXPECT_EQ(text.find("<curses.h>"), std::string::npos) << rel;
      EXPECT_EQ(text.find("<ncurses"), std::string::npos) << rel;
      EXPECT_EQ(text.find("<SDL"), std::string::npos) << rel;
    }
  }
  // Without this, a source directory holding no C++ files would pass.
  EXPECT_GT(files, 0);
}

TEST(Layering, LayerOfPaths) {
  EXPECT_EQ(LayerOf("ui/backend/terminal/x.cpp"), "ui/backend/terminal");
  EXPECT_EQ(LayerOf("ui/pc/pc.h"), "ui/pc");
  EXPECT_EQ(LayerOf("ui/widgets.h"), "ui");
  EXPECT_EQ(LayerOf("rules/board.h"), "rules");
  EXPECT_EQ(LayerOf("main.cpp"), "main");
}
