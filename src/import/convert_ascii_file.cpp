#include "import/convert_ascii_file.h"

#include <unordered_map>

#include "base/text.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "game/game_file.h"
#include "import/marked_up_conversion.h"
#include "import/move_words.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/pc/file_system.h"
#include "ui/pc/import_decoding.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr int kInputChannel = 5;
constexpr int kBaseRow = 23, kBaseCol = 33, kBaseLastCol = 36;
constexpr int kNumberRow = 24, kNumberCol = 23, kNumberLastCol = 24;

// Waits at a field: Enter, or a click on the field's area, keeps the text shown; another
// key clears the field and starts the line editor on it, that key's character first.
std::string AskField(Pc& pc, int mouseFlag, int row, int col, int lastCol,
                     const std::string& shown) {
  for (;;) {
    const KeyMouse reply = WaitKeyMouse(pc, mouseFlag);
    if (reply.click()) {
      const TextCell cell = MouseCell(pc);
      if (cell.row == row && cell.col >= col && cell.col <= lastCol) return shown;
      continue;
    }
    if (reply.character == kCharEnter) return shown;
    WriteAt(pc, row, col, "     ");
    std::string text;
    if (reply.character > ' ') text = std::string(1, static_cast<char>(reply.character));
    pc.screen().locate(row, col);
    GETSTR(pc, text);
    return text;
  }
}

// Files each game in the input's directory, and shows the notes. The directory is listed
// once: each game's name is looked up there without regard to letter case (an existing
// file keeps its spelling), so a long conversion does not list it again for every game. A
// game whose name matches the input's would replace it and is not written.
class DirectoryTarget : public ConversionTarget {
 public:
  DirectoryTarget(Pc& pc, std::string directory, std::string base, const std::string& input)
      : pc_(pc),
        directory_(std::move(directory)),
        base_(std::move(base)),
        input_(upperCase(SystemName(input))),
        systemDir_(pc.dos().resolve(directory_)) {
    FileSystem& fs = pc.dos().fileSystem();
    if (!fs.isDirectory(systemDir_)) return;  // the write reports it
    for (const DirEntry& entry : fs.list(systemDir_)) {
      auto [at, added] = spellings_.emplace(upperCase(entry.name), entry.name);
      if (!added && entry.name < at->second) at->second = entry.name;
    }
  }

  void game(int number, const ConverterRecord& record) override {
    const std::string name = base_ + FileNumberPart(number) + ".GAM";
    const std::string path = directory_ + name;
    const std::string key = upperCase(SystemName(name));
    if (key == input_) {
      note("Game " + FileNumberPart(number) + " not written: " + ShownName(path) +
           " is the file being converted");
      return;
    }
    const auto [at, added] = spellings_.emplace(key, SystemName(name));
    pc_.screen().printLine("Writing " + ShownName(path) + repeat(' ', 40));
    FillConvertedGameRecord(record, game_);
    pc_.dos().fileSystem().replaceFile(systemDir_ + "/" + at->second, FormatGameFile(game_));
  }
  void note(const std::string& line) override { pc_.screen().printLine(line); }

 private:
  Pc& pc_;
  std::string directory_, base_, input_;
  std::string systemDir_;
  std::unordered_map<std::string, std::string> spellings_;  // upper-cased name -> spelling
  GameRecord game_;                                         // each game's file record, reused
};

}  // namespace

int ParseStartingFileNumber(std::string_view field) {
  const std::string text = trimLeft(trimRight(field));
  if (text.empty()) return 1;
  if (text.size() > 4) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= kLastFileNumber ? value : 0;
}

void WriteConvertedGame(Pc& pc, const std::string& path, const ConverterRecord& record) {
  pc.screen().printLine("Writing " + ShownName(path) + repeat(' ', 40));
  WriteGameFile(pc.dos(), path, ConvertedGameRecord(record));
}

void ConvertAsciiFile(Pc& pc, int mouseFlag, DisplayMode displayMode, ImportValues& values) {
  std::string base = "ASC-";
  int number = 1;
  TextScreen& screen = pc.screen();

  ClearMessageArea(pc, displayMode);
  WriteAt(pc, 20, 1, "ASCII conversion routine");
  WriteAt(pc, 21, 1, "Directory = " + ShownName(values.directory));
  screen.locate(22, 1);
  const FileSpec chosen =
      DOSFILES(pc, mouseFlag, FileSpec{values.directory, values.name, values.extension});
  if (chosen.cancelled()) return;
  values.directory = chosen.directory;
  values.name = chosen.name;
  values.extension = chosen.extension;
  const std::string input = values.directory + values.name + "." + values.extension;

  ClearMessageWindow(pc);
  WriteAt(pc, 20, 1, "ASCII conversion routine");
  WriteAt(pc, 22, 1, "Convert " + ShownName(input));
  WriteAt(pc, kBaseRow, 1, "Base name for extracted files = " + base);
  base = AskField(pc, mouseFlag, kBaseRow, kBaseCol, kBaseLastCol, base);
  base = (base + "----").substr(0, 4);

  // Only a whole number that gives a four-character name part is taken.
  for (;;) {
    WriteAt(pc, kNumberRow, 1, "Starting filenumber =" + numberText(number) + repeat(' ', 20));
    const std::string field =
        AskField(pc, mouseFlag, kNumberRow, kNumberCol, kNumberLastCol, std::to_string(number));
    const int value = ParseStartingFileNumber(field);
    if (value != 0) {
      number = value;
      break;
    }
    pc.beep();
  }

  ClearMessageWindow(pc);
  screen.locate(20, 1);
  screen.printLine("Beginning extraction process!");

  Channels& channels = pc.channels();
  channels.open(kInputChannel, input, OpenMode::Input);
  const DecodedText decoded = DecodeImportText(channels.inputData(kInputChannel));
  DirectoryTarget target(pc, values.directory, base, values.name + "." + values.extension);
  MarkedUpConversion conversion(values.converter, number, target);
  BulkWrites bulk(pc.dos().fileSystem());  // the games made durable once, at the end
  bool going = true;
  for (std::string_view line : SplitTextLines(decoded.text)) {
    if (!(going = conversion.line(line))) break;
  }
  if (going) conversion.finish();
  bulk.finish();
  channels.close(kInputChannel);
  if (!going) PAUSE2(pc, mouseFlag);
}

}  // namespace mdx
