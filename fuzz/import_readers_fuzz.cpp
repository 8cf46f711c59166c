// The importer's readers over any bytes: decoding, move words and document tokens never
// crash or hang; the tokens tile the text exactly (so skipping every stop copies a
// document unchanged); every character's bytes lie in order inside the file; no word is
// empty or holds a word break; every game the converter writes reads back as written; and
// Edit > Document with Escape (skip) at every stop copies the document exactly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/game_file.h"
#include "game/session.h"
#include "import/document_token.h"
#include "import/edit_document.h"
#include "import/marked_up_conversion.h"
#include "import/move_words.h"
#include "ui/pc/backend.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "ui/pc/import_decoding.h"
#include "ui/pc/pc.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Formats each game and reads it back.
struct ReadBack : mdx::ConversionTarget {
  int game(int number, const mdx::ConverterRecord& record) override {
    Check(number >= 1 && number <= mdx::kLastFileNumber);
    const mdx::GameRecord game = mdx::ConvertedGameRecord(record);
    Check(mdx::ParseGameFile(mdx::FormatGameFile(game)) == game);
    return number;
  }
  void note(const std::string&) override {}
};

// Enter for the picker, then Escape whenever the program waits; a look finds nothing, so
// the streaming text never pauses.
class SkipEveryStop : public mdx::Backend {
 public:
  void present(const mdx::Pc&) override {}
  bool deliverInput(mdx::Pc& pc, bool wait) override {
    if (!wait) return true;
    if (++waits_ > 1000000) return false;
    pc.keyboard().push(waits_ == 1 ? mdx::KeyEvent{13, 28} : mdx::KeyEvent{27, 1});
    return true;
  }

 private:
  int waits_ = 0;
};

void CheckSkippedDocument(std::string_view bytes) {
  SkipEveryStop backend;
  auto* fs = new mdx::MemoryFileSystem;
  mdx::PcOptions options;
  options.mouse = false;
  options.printer.clear();
  mdx::Pc pc(backend, std::unique_ptr<mdx::FileSystem>(fs), options);
  fs->replaceFile("/work/Document.DAT", std::string(bytes));
  mdx::Settings settings;
  settings.displayMode = mdx::DisplayMode::Monochrome;
  settings.translation = "None";
  mdx::GameContext ctx;
  mdx::ImportValues values;
  values.documentDirectory = "./";
  mdx::EditDocument(mdx::Ui{pc, 0, settings.displayMode}, ctx, settings, values);
  // The document is read up to an end-of-file mark, as every text file is.
  const std::string_view read = bytes.substr(0, bytes.find('\x1A'));
  Check(fs->readFile("/work/Document.EDT") == read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const mdx::DecodedText decoded = mdx::DecodeImportText(bytes);
  Check(decoded.raw.size() == decoded.text.size() + 1);
  Check(decoded.raw.back() == size);
  for (size_t i = 0; i + 1 < decoded.raw.size(); ++i) Check(decoded.raw[i] < decoded.raw[i + 1]);

  const std::string_view text = decoded.text;
  size_t at = 0;
  while (at < text.size()) {
    const mdx::DocumentToken token = mdx::ReadDocumentToken(text, at);
    Check(token.begin == at && token.end <= text.size() && token.next() > at);
    Check(token.ended == (token.end < text.size()));
    at = token.next();
  }
  Check(at == text.size());

  mdx::ConverterRecord record;
  ReadBack target;
  mdx::MarkedUpConversion conversion(record, 9990, target);
  for (std::string_view line : mdx::SplitTextLines(text)) {
    conversion.line(line);
    Check(line.find_first_of("\r\n") == std::string_view::npos);
    for (const std::string& word : mdx::SplitMoveWords(line)) {
      Check(!word.empty());
      for (char c : word) Check(!mdx::IsWordBreak(static_cast<unsigned char>(c)));
    }
  }
  conversion.finish();
  CheckSkippedDocument(bytes);
  return 0;
}
