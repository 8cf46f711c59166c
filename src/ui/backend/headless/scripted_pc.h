#pragma once
// A Pc driven by a key script on an in-memory file system, for unit tests of the layers
// above the PC:
//
//   auto t = MakeScriptedPc("abc<Enter>");
//   t->fs().replaceFile("/work/GAME.GAM", "...");   // the working directory is /work
//   RunTheThing(t->pc);                              // waits throw InputExhausted at the end
//   EXPECT_EQ(t->row(20).substr(0, 5), "Hello");     // code-page-437 bytes of the model
//   EXPECT_EQ(t->printed(), "...");                  // what channel 3 sent
//
// The printer keeps its jobs in memory (no device is touched).

#include <memory>
#include <string>

#include "ui/backend/headless/headless_backend.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace mdx {

class ScriptedPc {
 public:
  // options.printer is ignored: the printer of a scripted PC keeps its jobs in memory.
  explicit ScriptedPc(const std::string& script, PcOptions options = {});
  ScriptedPc(const ScriptedPc&) = delete;
  ScriptedPc& operator=(const ScriptedPc&) = delete;

  MemoryFileSystem& fs() { return *fs_; }
  // Screen row r (1..25) of the model as 80 code-page-437 bytes, and columns c..c+n-1.
  std::string row(int r) const { return pc.screen().rowText(r); }
  std::string text(int r, int c, int n) const { return pc.screen().text(r, c, n); }
  // Everything the printer sent so far, flushed jobs one after the other.
  std::string printed() const { return pc.printer().sent(); }
  // More keys for the same run.
  void type(const std::string& script) { backend.append(ParseKeyScript(script)); }

  HeadlessBackend backend;

 private:
  MemoryFileSystem* fs_;

 public:
  Pc pc;

 private:
  static std::unique_ptr<FileSystem> makeFs(MemoryFileSystem*& out);
};

inline std::unique_ptr<ScriptedPc> MakeScriptedPc(const std::string& script,
                                                  PcOptions options = {}) {
  return std::make_unique<ScriptedPc>(script, std::move(options));
}

}  // namespace mdx
