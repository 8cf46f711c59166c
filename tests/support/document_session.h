#pragma once
// What Edit > Document works on, held together for the tests and benchmarks: the settings,
// the game in memory and the importer's remembered values.

#include "game/session.h"
#include "import/edit_document.h"
#include "import/import_values.h"
#include "ui/pc/pc.h"

namespace mdx::test {

struct DocumentSession {
  Settings settings;
  int mouseFlag = 0;
  GameContext ctx;
  ImportValues import;

  void edit(Pc& pc) { EditDocument(Ui{pc, mouseFlag}, ctx, settings, import); }
};

}  // namespace mdx::test
