#include "import/convert_ascii_file.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/text.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "game/game_file.h"
#include "import/marked_up_conversion.h"
#include "import/move_words.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "ui/pc/import_decoding.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

// What a field takes: the base name any character a file name can hold, but not "-" first
// (a name starting with "-" reads as an option to the commands that list the files); the
// starting number digits.
bool BaseNameChar(char c, size_t position) {
  constexpr std::string_view kNotInName = " ./\\:*?\"<>|";
  const auto code = static_cast<unsigned char>(c);
  return code > ' ' && code != 127 && kNotInName.find(c) == std::string_view::npos &&
         !(position == 0 && c == '-');
}
bool DigitChar(char c, size_t) { return c >= '0' && c <= '9'; }

// A field of the prompt: where it stands, the columns a click on it counts as Enter, the
// characters it holds and takes, and whether Enter may leave it empty.
struct Field {
  int row, col, lastClickCol;
  size_t width;
  bool (*takes)(char, size_t);
  bool emptyAllowed;
};
constexpr Field kBaseField{23, 33, 36, 4, BaseNameChar, false};
constexpr Field kNumberField{24, 23, 24, 4, DigitChar, true};

// Waits at a field: Enter, or a click on the field's area, keeps the text shown; Escape
// cancels; another key clears the field and starts editing it, that key's character first.
// The field holds as many characters as its area; a key it cannot take is refused with a
// beep, and so is an Enter on an empty field where empty is not allowed.
std::optional<std::string> AskField(const Ui& ui, const Field& field, const std::string& shown) {
  const auto [row, col, lastCol, width, takes, emptyAllowed] = field;
  std::string text;
  for (;;) {
    const KeyMouse reply = WaitKeyMouse(ui);
    if (reply.click()) {
      const TextCell cell = MouseCell(ui.pc);
      if (cell.row == row && cell.col >= col && cell.col <= lastCol) return shown;
      continue;
    }
    if (reply.character == kCharEnter) return shown;
    if (reply.character == kCharEscape) return std::nullopt;
    const char c = static_cast<char>(reply.character);
    if (reply.character > ' ' && takes(c, 0)) {
      text = std::string(1, c);
    } else if (reply.character != 0) {
      ui.pc.beep();
    }
    break;
  }
  for (;;) {
    WriteAt(ui.pc, row, col, text + "_" + repeat(' ', static_cast<int>(width - text.size())));
    const KeyMouse key = WaitKeyMouse(ui.withoutMouse());
    const char c = static_cast<char>(key.character);
    if (key.character == kCharEscape) return std::nullopt;
    if (key.character == kCharEnter && (emptyAllowed || !text.empty())) {
      WriteAt(ui.pc, row, col, text + repeat(' ', static_cast<int>(width - text.size()) + 1));
      return text;
    }
    if (key.character == kCharBackspace && !text.empty()) {
      text.pop_back();
    } else if (key.character >= ' ' && text.size() < width && takes(c, text.size())) {
      text += c;
    } else if (key.character != 0 || key.scan == 0) {
      ui.pc.beep();
    }
  }
}

// Files each game in the input's directory under the first free number, and shows the
// notes. The directory is listed once and each name checked there without regard to letter
// case (so a long conversion does not list it again for every game); each file is created
// only where no file of that name exists, so no game file, the input included, is ever
// replaced.
class DirectoryTarget : public ConversionTarget {
 public:
  DirectoryTarget(Pc& pc, std::string directory, std::string base)
      : pc_(pc),
        directory_(std::move(directory)),
        base_(std::move(base)),
        systemDir_(pc.dos().resolve(directory_)) {
    FileSystem& fs = pc.dos().fileSystem();
    if (!fs.isDirectory(systemDir_)) return;  // the write reports it
    for (const DirEntry& entry : fs.list(systemDir_)) taken_.insert(upperCase(entry.name));
  }

  int game(int number, const ConverterRecord& record) override {
    FillConvertedGameRecord(record, game_);
    const std::string bytes = FormatGameFile(game_);
    FileSystem& fs = pc_.dos().fileSystem();
    for (int n = number; n <= kLastFileNumber; ++n) {
      const std::string name = SystemName(base_ + FileNumberPart(n) + ".GAM");
      if (!taken_.insert(upperCase(name)).second) continue;
      const std::string path = directory_ + HeldName(name);
      if (n != number) {
        note(ShownName(directory_ + base_ + FileNumberPart(number) + ".GAM") +
             " exists: the game goes to the next free number");
      }
      pc_.screen().printLine("Writing " + ShownName(path) + repeat(' ', 40));
      // A file made under the name since the listing (or a link there) keeps it.
      if (fs.createFile(systemDir_ + "/" + name, bytes)) return n;
    }
    return 0;
  }
  void note(const std::string& line) override { pc_.screen().printLine(line); }

 private:
  Pc& pc_;
  std::string directory_, base_;
  std::string systemDir_;
  std::unordered_set<std::string> taken_;  // upper-cased names in the directory
  GameRecord game_;                        // each game's file record, reused
};

// The closing summary in the cleared message window: the games written and those not
// written, by reason; it stays until a key or click.
void ShowSummary(const Ui& ui, const ConversionSummary& summary) {
  TextScreen& screen = ui.pc.screen();
  ClearMessageWindow(ui.pc);
  screen.locate(20, 1);
  const auto games = [](int n) { return std::to_string(n) + (n == 1 ? " game" : " games"); };
  std::string line = "Conversion done: " + games(summary.written) + " written";
  if (summary.renumbered > 0)
    line += " (" + std::to_string(summary.renumbered) + " under a later number)";
  const int notWritten = summary.notWrittenTotal();
  screen.printLine(line + ", " + std::to_string(notWritten) + " not written" +
                   (notWritten > 0 ? ":" : "."));
  for (const auto& [reason, count] : summary.notWritten)
    screen.printLine("  " + std::to_string(count) + " not written: " + reason);
  PAUSE2(ui);
}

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

void ConvertAsciiFile(const Ui& ui, ImportValues& values) {
  std::string base = "ASC-";
  int number = 1;
  TextScreen& screen = ui.pc.screen();

  ClearMessageArea(ui);
  WriteAt(ui.pc, 20, 1, "ASCII conversion routine");
  WriteAt(ui.pc, 21, 1, "Directory = " + ShownName(values.directory));
  screen.locate(22, 1);
  const FileSpec chosen = DOSFILES(ui, FileSpec{values.directory, values.name, values.extension});
  if (chosen.cancelled()) return;
  values.directory = chosen.directory;
  values.name = chosen.name;
  values.extension = chosen.extension;
  const std::string input = values.directory + values.name + "." + values.extension;

  ClearMessageWindow(ui.pc);
  WriteAt(ui.pc, 20, 1, "ASCII conversion routine");
  WriteAt(ui.pc, 22, 1, "Convert " + ShownName(input));
  WriteAt(ui.pc, kBaseField.row, 1, "Base name for extracted files = " + base);
  const std::optional<std::string> typedBase = AskField(ui, kBaseField, base);
  if (!typedBase) return;
  base = (*typedBase + "----").substr(0, 4);

  // Only a whole number that gives a four-character name part is taken.
  for (;;) {
    WriteAt(ui.pc, kNumberField.row, 1,
            "Starting filenumber =" + numberText(number) + repeat(' ', 20));
    const std::optional<std::string> field = AskField(ui, kNumberField, std::to_string(number));
    if (!field) return;
    const int value = ParseStartingFileNumber(*field);
    if (value != 0) {
      number = value;
      break;
    }
    ui.pc.beep();
  }

  ClearMessageWindow(ui.pc);
  screen.locate(20, 1);
  screen.printLine("Beginning extraction process!");

  // Read in pieces, so that a file of any size converts; a line ends at CR, LF or CR LF
  // wherever the pieces were cut.
  ImportTextReader reader = OpenImportText(ui.pc.dos(), input);
  DirectoryTarget target(ui.pc, values.directory, base);
  MarkedUpConversion conversion(values.converter, number, target);
  BulkWrites bulk(ui.pc.dos().fileSystem());  // the games made durable once, at the end
  bool going = true;
  bool afterCr = false;
  std::string line;
  DecodedText piece;
  std::string raw;
  while (going && reader.next(piece, raw)) {
    const std::string_view text = piece.text;
    size_t at = 0;
    if (afterCr && !text.empty() && text[0] == '\n') at = 1;  // the LF of a CR LF cut apart
    afterCr = false;
    while (going && at < text.size()) {
      const size_t end = text.find_first_of("\r\n", at);
      line.append(text.substr(at, end == std::string_view::npos ? end : end - at));
      if (line.size() > kMaxFileSize) {
        throw FileError(kErrorOutOfMemory, input, "a line longer than any game holds");
      }
      if (end == std::string_view::npos) break;
      going = conversion.line(line);
      line.clear();
      at = end + 1;
      if (text[end] == '\r') {
        if (at < text.size() && text[at] == '\n') {
          ++at;
        } else if (at == text.size()) {
          afterCr = true;
        }
      }
    }
  }
  if (going && !line.empty()) going = conversion.line(line);
  if (going) conversion.finish();
  bulk.finish();
  ShowSummary(ui, conversion.summary());
}

}  // namespace mdx
