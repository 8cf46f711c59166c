/*
 * Lists, prints or deletes the game files that match a directory and pattern chosen in the picker.
 * The two listings run alike: picker, choice of output, a loop over the found files through a
 * ReportWriter, then the file channel is closed and the printer job sent. Their loops stop for the
 * user on the screen and run straight through otherwise. The purge works on the screen alone and
 * hands a file to PURGE after a "Y".
 */
#include "stats/file_utilities.h"

#include <vector>

#include "base/text.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "game/game_headings.h"
#include "report/choose_output.h"
#include "report/print_header.h"
#include "report/report_run.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr const char* kListingExtension = "LST";
constexpr size_t kNameField = 12;
constexpr int kNamesPerPause = 10;
constexpr int kSecondColumn = 40;
constexpr int kHeadingSeparator = 70;
constexpr int kAttrVolume = 0x08;
// One of these bits is enough to keep a file from being deleted.
constexpr int kNotPurged = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrVolume | kAttrDirectory;

// The utility's title at the top of a cleared message window.
void Title(Pc& pc, const std::string& title, const std::string& directory) {
  ClearMessageWindow(pc);
  pc.screen().printLine(title + ShownName(directory));
}

// The game picker for a listing: the directory and pattern it gives are kept. False when
// the user cancelled.
bool PickListing(const Ui& ui, Settings& settings, PickerMemory& memory) {
  const FileSpec picked =
      PICKGAME(ui, FileSpec{settings.gameDirectory, memory.listingPattern, "GAM"});
  // Leaving before the assignments keeps the former directory and pattern after a cancel.
  if (picked.cancelled()) return false;
  settings.gameDirectory = picked.directory;
  memory.listingPattern = picked.name;
  return true;
}

std::string Searched(const Settings& settings, const PickerMemory& memory) {
  return settings.gameDirectory + memory.listingPattern + ".GAM";
}

std::string NameField(const std::string& name) {
  std::string field = ShownName(name);
  // Pads but never cuts: a shown name of 5 characters gets 7 blanks, one of 12 or more stays
  // whole.
  if (field.size() < kNameField) field.resize(kNameField, ' ');
  return field;
}

// The found name without its ".GAM" (the search matches no other extension).
std::string BaseName(const std::string& name) {
  // The length test keeps the unsigned subtraction from wrapping. "GAME1.GAM" has 9 characters, so
  // the first 5 remain.
  return name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace

void DirectoryUtility(const Ui& ui, Settings& settings, PickerMemory& memory) {
  PrinterJob job(ui.pc);
  Title(ui.pc, "Directory Utility: ", settings.gameDirectory);
  if (!PickListing(ui, settings, memory)) return;
  // Built after the picker, which may have changed both the directory and the pattern.
  const std::string searched = Searched(settings, memory);
  ClearMessageWindow(ui.pc);
  ui.pc.screen().printLine("Directory of " + ShownName(searched));
  const std::optional<int> channel =
      ChooseOutput(ui, settings.gameDirectory, "DIRECT", kListingExtension);
  if (!channel) return;
  ReportWriter out(ui.pc, *channel);

  // Two names a line, at columns 1 and 40; a name after a pause starts a new line.
  int count = 0;
  bool broken = false;
  for (const FoundFile& file : ui.pc.dos().find(searched, 0)) {
    // The count is still that of the names before this one: 0 goes to column 1 and leaves the line
    // open, 1 goes to column 40 and ends it.
    if (count % 2 == 0) {
      out.tab(1);
      out.text(NameField(file.name));
    } else {
      out.tab(kSecondColumn);
      out.line(NameField(file.name));
    }
    ++count;
    // Ten is even, so the pause falls after five full lines; an odd number would put it in the
    // middle of one.
    if (out.onScreen() && count % kNamesPerPause == 0) {
      out.text("(B)reak or ");
      if (upperCase(PAUSE2(ui)) == "B") {
        broken = true;
        break;
      }
    }
  }
  if (out.onScreen()) {
    if (!broken) {
      out.line();
      out.text("Directory end. ");
      PAUSE2(ui);
    }
  } else if (count % 2 == 1) {
    out.line();  // every line of a listing ends, a last name alone too
  }
  if (*channel == kChannelPrinter) out.text("\f");
  ui.pc.channels().closeIfOpen(kChannelFile);
  job.send();
}

std::optional<RecalledGame> HeadingListing(const Ui& ui, Settings& settings, PickerMemory& memory) {
  PrinterJob job(ui.pc);
  Title(ui.pc, "List Game Headings Utility: ", settings.gameDirectory);
  if (!PickListing(ui, settings, memory)) return std::nullopt;
  const std::string searched = Searched(settings, memory);
  ClearMessageWindow(ui.pc);
  ui.pc.screen().printLine("Headings for " + ShownName(searched));
  const std::optional<int> channel =
      ChooseOutput(ui, settings.gameDirectory, "HEADINGS", kListingExtension);
  if (!channel) return std::nullopt;
  ReportWriter out(ui.pc, *channel);

  std::optional<RecalledGame> recalled;
  GameRecord listed;  // the heading block's game
  for (const FoundFile& file : ui.pc.dos().find(searched, 0)) {
    const std::string path = settings.gameDirectory + file.name;
    // The progress note reuses one row, and the trailing blanks wipe what a path up to ten
    // characters longer left there.
    if (*channel == kChannelFile)
      WriteAt(ui.pc, kMessageBottom, 1, "Reading heading for " + ShownName(path) + repeat(' ', 10));
    SetHeadings(listed, ReadGameHeadings(ui.pc.dos(), file, path));
    PrintHeader(out, listed);
    if (!out.onScreen()) {
      out.line(std::string(kHeadingSeparator, '-'));
      continue;
    }
    out.text("(B)reak, (R)ecall, or ");
    const std::string reply = upperCase(PAUSE2(ui));
    if (reply == "B") break;
    if (reply == "R") {
      // Leaves by break, not return, so that the closing and sending below still happen.
      recalled = RecalledGame{BaseName(file.name), path};
      break;
    }
  }
  ui.pc.channels().closeIfOpen(kChannelFile);
  job.send();
  return recalled;
}

void PurgeUtility(const Ui& ui, const Settings& settings, const std::string& gameName) {
  Title(ui.pc, "Purge Game Utility: ", settings.gameDirectory);
  // The picker works on copies: the game directory and name stay as they are.
  const FileSpec picked = PICKGAME(ui, FileSpec{settings.gameDirectory, gameName, "GAM"});
  if (picked.cancelled()) return;
  std::vector<FoundFile> found = ui.pc.dos().find(picked.directory + picked.name + ".GAM", 0);
  // The cut comes before the backward walk: of 600 matches the last 100 are dropped and the 500th
  // is offered first.
  if (found.size() > kMaxPurgeFiles) found.resize(kMaxPurgeFiles);

  ReportWriter out(ui.pc, kChannelScreen);
  GameRecord listed;  // the heading block's game
  for (auto file = found.rbegin(); file != found.rend(); ++file) {
    const std::string path = picked.directory + file->name;
    SetHeadings(listed, ReadGameHeadings(ui.pc.dos(), *file, path));
    PrintHeader(out, listed);
    out.text("Delete " + ShownName(path) + " (Yes/<No>)");
    // Any key but "Y" or "y" keeps the file, and files already deleted stay deleted if a later one
    // fails.
    if (upperCase(ONEKEY2(ui)) == "Y") PURGE(ui.pc.dos(), path);
  }
}

bool PURGE(Dos& dos, const std::string& path) {
  try {
    const std::optional<FoundFile> entry = dos.exactEntry(path);
    // The entry is looked up afresh at the moment of deletion, and the missing case is tested
    // before its attributes are read.
    if (!entry || (entry->attributes & kNotPurged) != 0) return false;
    dos.removeEntry(*entry);
    return true;
  } catch (const PcError& error) {
    // Lookup and removal share this handler, so a failure of either carries the path into the
    // error report.
    throw GameFileError(error, path);
  }
}

}  // namespace mdx
