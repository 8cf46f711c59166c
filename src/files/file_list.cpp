#include "files/file_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/input.h"
#include "ui/screen_write.h"

namespace mdx {
namespace {

constexpr uint8_t kArrowUp = 24;
constexpr uint8_t kArrowDown = 25;
constexpr uint8_t kArrowUpDown = 18;  // the bar of a one-row list
constexpr uint8_t kTrack = 178;
constexpr uint8_t kThumb = 177;
constexpr int kLastTopRow = 23;
constexpr int kLastListRow = 24;
// An entry ("  " + NAME.EXT) owns columns K + 2 to K + 16; the bar column K is kept far
// enough left for them to stay on the row.
constexpr int kEntryWidth = 15;
constexpr size_t kShownNameWidth = kEntryWidth - 2;
constexpr char kCutMark = '~';
constexpr int kLastBarColumn = TextScreen::kCols - kEntryWidth - 1;
// Between two repeats of a held button; long enough for a release to arrive, short enough
// to scroll a dozen rows a second.
constexpr int kRepeatPauseMs = 60;

enum class Action { None, Up, Down, PageUp, PageDown, Home, End, Drag, Choose, Cancel };

struct ExtendedKey {
  int scan;
  Action action;
};
constexpr ExtendedKey kExtendedKeys[] = {
    {kScanUp, Action::Up},         {kScanDown, Action::Down},
    {kScanPageUp, Action::PageUp}, {kScanPageDown, Action::PageDown},
    {kScanHome, Action::Home},     {kScanEnd, Action::End},
};

// What the list reacts to: a key, a press, or a button still held (a repeat).
struct ListEvent {
  enum class Kind { Nothing, Key, Press, Repeat } kind = Kind::Nothing;
  int character = 0;
  int scan = 0;
};

class FileList {
 public:
  FileList(const Ui& ui, std::vector<std::string> entries, int top, int bar)
      : ui_(ui),
        screen_(ui.pc.screen()),
        entries_(std::move(entries)),
        count_(static_cast<int>(entries_.size())),
        top_(top),
        bottom_(std::min(top + count_ - 1, kLastListRow)),
        bar_(bar),
        selectedRow_(top),
        thumb_(top + 1),
        dragStep_(count_ / (bottom_ - top_ + 1) + 1) {}

  // Shows the list and runs it until an entry is chosen; returns that entry's name, or ""
  // when the user pressed Escape.
  std::string run();

 private:
  int visibleRows() const { return bottom_ - top_ + 1; }
  // The entry shown on a list row, 1-based.
  int entryOnRow(int row) const { return selected_ + row - selectedRow_; }
  void writeEntry(int row);
  void drawFrame();
  void redrawRows();
  void moveThumb(int row);
  void placeThumb();
  ListEvent nextEvent();
  Action keyAction(const ListEvent& event) const;
  Action mouseAction(bool repeat);
  void apply(Action action);
  void drag();

  const Ui ui_;
  TextScreen& screen_;
  std::vector<std::string> entries_;  // NAME.EXT as found; entry i at index i - 1
  int count_;                         // n
  int top_, bottom_;                  // rows T and B
  int bar_;                           // column K
  int selected_ = 1;                  // s
  int selectedRow_;                   // r
  int thumb_;
  int dragStep_;
};

void FileList::writeEntry(int row) {
  const std::string& entry = entries_[static_cast<size_t>(entryOnRow(row) - 1)];
  WriteAt(ui_.pc, row, bar_ + 2, "  " + ShownFileName(ShownName(entry)));
}

void FileList::drawFrame() {
  for (int row = top_; row <= bottom_; ++row) {
    const uint8_t mark = top_ == bottom_  ? kArrowUpDown
                         : row == top_    ? kArrowUp
                         : row == bottom_ ? kArrowDown
                                          : kTrack;
    screen_.put(row, bar_, mark);
    screen_.put(row, bar_ + 1, ' ');
    writeEntry(row);
  }
}

void FileList::redrawRows() {
  for (int row = top_; row <= bottom_; ++row) {
    WriteAt(ui_.pc, row, bar_ + 2, std::string(kEntryWidth, ' '));
    writeEntry(row);
  }
}

void FileList::moveThumb(int row) {
  screen_.put(thumb_, bar_, kTrack);
  thumb_ = row;
  screen_.put(thumb_, bar_, kThumb);
}

// The thumb stands on the track in proportion to the selected entry; with an empty track
// (two rows) it stays on the row below the top arrow; a one-row list has none.
void FileList::placeThumb() {
  if (visibleRows() < 2) return;
  const int track = bottom_ - top_ - 2;
  moveThumb(top_ + 1 + std::max(0, track * selected_ / count_));
}

ListEvent FileList::nextEvent() {
  ListEvent event;
  if (ui_.mouseFlag == 0) {
    const KeyMouse key = WaitKeyMouse(ui_);
    return {ListEvent::Kind::Key, key.character, key.scan};
  }
  ShowMouse(ui_.pc);
  const MouseButtons held = GetMouseButtons(ui_.pc);
  if ((held.left != 0 || held.right != 0) && !ui_.pc.inputPending()) {
    // A held button repeats its action; the pause lets time pass and a release arrive.
    // A key typed meanwhile is read first.
    ui_.pc.waitFor(kRepeatPauseMs);
    const MouseButtons still = GetMouseButtons(ui_.pc);
    if (still.left != 0 || still.right != 0) event.kind = ListEvent::Kind::Repeat;
  } else {
    const KeyMouse input = WaitKeyMouse(ui_);
    if (input.click()) {
      event.kind = ListEvent::Kind::Press;
    } else {
      event = {ListEvent::Kind::Key, input.character, input.scan};
    }
  }
  HideMouse(ui_.pc);
  return event;
}

Action FileList::keyAction(const ListEvent& event) const {
  switch (event.character) {
    case kCharEnter:
    case 'L':
    case 'l':
      return Action::Choose;
    case kCharEscape:
      return Action::Cancel;
    case 0:
      for (const ExtendedKey& key : kExtendedKeys) {
        if (key.scan == event.scan) return key.action;
      }
      return Action::None;
    default:
      return Action::None;
  }
}

// The scroll bar acts on its arrows, thumb and the track rows next to the arrows; a press
// (not a repeat) on a shown entry chooses it. Every other cell does nothing.
Action FileList::mouseAction(bool repeat) {
  const TextCell cell = MouseCell(ui_.pc);
  if (cell.col == bar_) {
    if (cell.row == top_) return Action::Up;
    if (cell.row == bottom_) return Action::Down;
    if (cell.row == thumb_) return Action::Drag;
    if (cell.row == top_ + 1) return Action::PageUp;
    if (cell.row == bottom_ - 1) return Action::PageDown;
    return Action::None;
  }
  const bool onEntry =
      cell.col > bar_ && cell.col <= bar_ + kEntryWidth && cell.row >= top_ && cell.row <= bottom_;
  if (onEntry && !repeat) {
    selected_ = entryOnRow(cell.row);
    selectedRow_ = cell.row;
    return Action::Choose;
  }
  return Action::None;
}

void FileList::apply(Action action) {
  const int page = bottom_ - top_;
  switch (action) {
    case Action::Up:
      if (selected_ == 1) return;
      --selected_;
      if (selectedRow_ > top_) {
        --selectedRow_;
      } else {
        redrawRows();
      }
      return;
    case Action::Down:
      if (selected_ == count_) return;
      ++selected_;
      if (selectedRow_ < bottom_) {
        ++selectedRow_;
      } else {
        redrawRows();
      }
      return;
    case Action::PageUp:
      selected_ = std::max(1, selected_ - page);
      selectedRow_ = top_;
      redrawRows();
      return;
    case Action::PageDown:
      selected_ = std::min(count_, selected_ + page);
      selectedRow_ = bottom_;
      redrawRows();
      return;
    case Action::Home:
      selected_ = 1;
      selectedRow_ = top_;
      redrawRows();
      return;
    case Action::End:
      selected_ = count_;
      selectedRow_ = bottom_;
      redrawRows();
      return;
    case Action::Drag:
      drag();
      return;
    case Action::None:
    case Action::Choose:
    case Action::Cancel:
      return;
  }
}

// Follows the pointer's row with the thumb while a button is held, showing the part of
// the list that the thumb stands for. Keys typed meanwhile are kept for after the drag;
// further presses belong to the drag.
void FileList::drag() {
  if (visibleRows() < 3) return;  // no track to drag on
  HideMouse(ui_.pc);
  const int lastFirst = count_ - visibleRows() + 1;
  std::vector<KeyEvent> typed;
  const auto setAside = [&] {
    while (auto key = ui_.pc.keyboard().pop()) typed.push_back(*key);
    ui_.pc.mouse().takeLeftPresses();
    ui_.pc.mouse().takeRightPresses();
  };
  for (;;) {
    setAside();
    const int row = std::clamp(MouseCell(ui_.pc).row, top_ + 1, bottom_ - 1);
    if (row != thumb_) {
      moveThumb(row);
      selected_ = std::clamp((row - top_ - 1) * dragStep_ + 1, 1, lastFirst);
      selectedRow_ = top_;
      redrawRows();
    }
    const MouseButtons held = GetMouseButtons(ui_.pc);
    if (held.left == 0 && held.right == 0) break;
    ui_.pc.waitAnyEvent();
  }
  setAside();
  for (const KeyEvent& key : typed) ui_.pc.keyboard().push(key);
  ShowMouse(ui_.pc);
}

std::string FileList::run() {
  drawFrame();
  for (;;) {
    screen_.put(selectedRow_, bar_ + 2, '>');
    placeThumb();
    const ListEvent event = nextEvent();
    screen_.put(selectedRow_, bar_ + 2, ' ');
    Action action = Action::None;
    switch (event.kind) {
      case ListEvent::Kind::Key:
        action = keyAction(event);
        break;
      case ListEvent::Kind::Press:
      case ListEvent::Kind::Repeat:
        action = mouseAction(event.kind == ListEvent::Kind::Repeat);
        break;
      case ListEvent::Kind::Nothing:
        break;
    }
    if (action == Action::Choose) break;
    if (action == Action::Cancel) return "";
    apply(action);
  }
  return entries_[static_cast<size_t>(selected_ - 1)];
}

}  // namespace

std::string ShownFileName(const std::string& name) {
  if (name.size() <= kShownNameWidth) return name;
  // The extension stays whole when it is a short one; otherwise the whole name is cut.
  const size_t dot = name.rfind('.');
  const bool keepExtension = dot != std::string::npos && dot > 0 && name.size() - dot <= 4;
  const std::string extension = keepExtension ? name.substr(dot) : std::string();
  const std::string base = name.substr(0, name.size() - extension.size());
  const size_t room = kShownNameWidth - extension.size();
  const size_t tail = (room - 1) / 2;
  const size_t head = room - 1 - tail;
  return base.substr(0, head) + kCutMark + base.substr(base.size() - tail) + extension;
}

std::string DIRLOAD(const Ui& ui, const std::string& pattern, SingleMatch single) {
  TextScreen& screen = ui.pc.screen();
  const int top = std::min(screen.row(), kLastTopRow);
  const int bar = std::min(screen.col(), kLastBarColumn);

  std::vector<std::string> entries;
  for (const FoundFile& file : ui.pc.dos().find(pattern, 0)) {
    if (static_cast<int>(entries.size()) == kMaxListedFiles) break;
    entries.push_back(file.name);
  }

  if (entries.empty()) {
    WriteAt(ui.pc, top, bar, "File not found");
    screen.locate(top + 1, bar);
    PAUSE(ui.pc);
    return "";
  }
  if (entries.size() == 1 && single == SingleMatch::Take) return entries.front();
  return FileList(ui, std::move(entries), top, bar).run();
}

}  // namespace mdx
