/*
 * Joins a key script, an in-memory file system and a Pc.
 */
#include "ui/backend/headless/scripted_pc.h"

namespace mdx {

namespace {

PcOptions inMemoryPrinter(PcOptions options) {
  options.printer.clear();
  return options;
}

}  // namespace

std::unique_ptr<FileSystem> ScriptedPc::makeFs(MemoryFileSystem*& out) {
  auto fs = std::make_unique<MemoryFileSystem>();
  out = fs.get();
  return fs;
}

// fs_ must stay declared before pc: makeFs fills it while pc is built, and a later nullptr would
// wipe it.
ScriptedPc::ScriptedPc(const std::string& script, PcOptions options)
    : backend(ParseKeyScript(script)),
      fs_(nullptr),
      pc(backend, makeFs(fs_), inMemoryPrinter(std::move(options))) {}

}  // namespace mdx
