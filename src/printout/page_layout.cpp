/*
 * Splits a printer job into pages and recognises the two kinds of printed board in it. Sections
 * first turns the events of ReadJob into lines, grouped by form feed. LayOutJob then walks each
 * section and tries DiagramAt and PostcardAt on every line as a possible top frame. A match
 * decides how many lines should stay together, and the board is recorded on its page while its
 * text lines are kept as well, so whoever draws the page has to hide them.
 */
#include "printout/page_layout.h"

#include <optional>

#include "printout/job_text.h"

namespace mdx {

namespace {

// The frames as the reports print them.
constexpr char32_t kDoubleDownRight = U'\u2554', kDoubleHorizontal = U'\u2550',
                   kDoubleDownLeft = U'\u2557', kDoubleVertical = U'\u2551',
                   kDoubleUpRight = U'\u255a', kDoubleUpLeft = U'\u255d',
                   kDownSingleDouble = U'\u2564', kLightVertical = U'\u2502',
                   kLightHorizontal = U'\u2500';

// The box diagram: its frame from column 15 (index 14) to 47, 17 lines, a cell every four
// columns on every other line; then an empty line and the file letters.
constexpr BoardGeometry kDiagram{17, 14, 33, 14.5, 0.5, 4, 2, 19};
// The postcard's board: its frame from column 30 (index 29) to 47, 10 lines, a cell every
// two columns on each of the eight lines inside; then the file letters.
constexpr BoardGeometry kPostcard{10, 29, 18, 29.5, 1, 2, 1, 11};

// Lines have no trailing padding, so a column past the end reads as a blank. The column must not
// be negative.
char32_t At(const PageLine& line, int column) {
  return column < static_cast<int>(line.size()) ? line[static_cast<size_t>(column)].character
                                                : U' ';
}

// A piece letter as the square's code (' ' for empty), or nullopt when it is none.
std::optional<char> PieceOf(const PageLine& line, int column, char32_t empty) {
  const char32_t c = At(line, column);
  if (c == empty) return ' ';
  for (char letter : {'P', 'R', 'N', 'B', 'Q', 'K'}) {
    if (c != static_cast<char32_t>(letter)) continue;
    // Indexing is in range here: a match with a letter means At found a real cell, not the blank
    // it gives past the end.
    const bool black = line[static_cast<size_t>(column)].underline;
    return black ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return std::nullopt;
}

bool Repeats(const PageLine& line, int from, int count, char32_t c) {
  for (int i = 0; i < count; ++i)
    if (At(line, from + i) != c) return false;
  return true;
}

// Matches the frame cell by cell and reads the squares on the way; one wrong cell rejects the
// whole block. With left at 14, file f has its joint at column 18 + 4f and its piece at 16 + 4f,
// so file 7 is read at column 44, just inside the right frame at 46.
std::optional<PageBoard> DiagramAt(const std::vector<PageLine>& lines, size_t top) {
  // Must come first: the reads below go as far as lines[top + 16].
  if (top + kDiagram.lines > lines.size()) return std::nullopt;
  const int left = kDiagram.firstColumn, right = left + kDiagram.columns - 1;
  const PageLine& first = lines[top];
  if (At(first, left) != kDoubleDownRight || At(first, right) != kDoubleDownLeft) return {};
  for (int f = 0; f < 8; ++f) {
    if (!Repeats(first, left + 1 + 4 * f, 3, kDoubleHorizontal)) return {};
    if (f < 7 && At(first, left + 4 + 4 * f) != kDownSingleDouble) return {};
  }
  PageBoard board{PageBoard::Kind::Diagram, static_cast<int>(top), {}};
  for (int k = 0; k < 8; ++k) {
    const PageLine& rank = lines[top + 1 + 2 * static_cast<size_t>(k)];
    if (At(rank, left) != kDoubleVertical || At(rank, right) != kDoubleVertical) return {};
    for (int f = 0; f < 8; ++f) {
      if (f < 7 && At(rank, left + 4 + 4 * f) != kLightVertical) return {};
      const std::optional<char> piece = PieceOf(rank, left + 2 + 4 * f, U' ');
      if (!piece) return {};
      // k counts rows from the top, the array from the bottom: k = 0, f = 0 goes to index 56, and
      // k = 7, f = 0 to index 0.
      board.squares[static_cast<size_t>((7 - k) * 8 + f)] = *piece;
    }
    // The last row is followed by the bottom frame, not by a separating line.
    if (k == 7) break;
    const PageLine& between = lines[top + 2 + 2 * static_cast<size_t>(k)];
    if (At(between, left) != kDoubleVertical || At(between, left + 1) != kLightHorizontal ||
        At(between, right) != kDoubleVertical)
      return {};
  }
  const PageLine& bottom = lines[top + 16];
  if (At(bottom, left) != kDoubleUpRight || At(bottom, right) != kDoubleUpLeft) return {};
  return board;
}

std::optional<PageBoard> PostcardAt(const std::vector<PageLine>& lines, size_t top) {
  if (top + kPostcard.lines > lines.size()) return std::nullopt;
  const int left = kPostcard.firstColumn, right = left + kPostcard.columns - 1;
  const PageLine& first = lines[top];
  if (At(first, left) != kDoubleDownRight || At(first, right) != kDoubleDownLeft ||
      !Repeats(first, left + 1, 16, kDoubleHorizontal))
    return {};
  PageBoard board{PageBoard::Kind::Postcard, static_cast<int>(top), {}};
  for (int k = 0; k < 8; ++k) {
    const PageLine& rank = lines[top + 1 + static_cast<size_t>(k)];
    if (At(rank, left) != kDoubleVertical || At(rank, right) != kDoubleVertical) return {};
    for (int f = 0; f < 8; ++f) {
      const std::optional<char> piece = PieceOf(rank, left + 1 + 2 * f, U'*');
      // A blank must follow each square; for f = 7 that is column 45, the last one inside the
      // frame.
      if (!piece || At(rank, left + 2 + 2 * f) != U' ') return {};
      board.squares[static_cast<size_t>((7 - k) * 8 + f)] = *piece;
    }
  }
  const PageLine& bottom = lines[top + 9];
  if (At(bottom, left) != kDoubleUpRight || At(bottom, right) != kDoubleUpLeft) return {};
  return board;
}

// The lines of the job, a form feed ending a section (the sections, each its lines).
std::vector<std::vector<PageLine>> Sections(std::string_view job) {
  std::vector<std::vector<PageLine>> sections(1);
  // Set again after each new section, because growing the outer vector can move its elements.
  std::vector<PageLine>* lines = &sections.back();
  PageLine line;
  size_t column = 0;
  bool open = false;  // the line has been started (by a character or a return)
  const auto endLine = [&] {
    lines->push_back(std::move(line));
    // A moved-from vector has no specified content, so it is cleared before it is filled again.
    line.clear();
    column = 0;
    open = false;
  };
  ReadJob(job, [&](const JobEvent& event) {
    switch (event.kind) {
      case JobEvent::Kind::Character:
        // The wrap waits for the next character: 80 characters and a line end give one line, with
        // no empty one after it.
        if (column == kPageColumns) endLine();
        // After a return the new characters replace the old cells one by one: "AB", a return and
        // "C" leave "CB". The column is never beyond the line's size, so push_back puts the cell
        // at that column.
        if (column < line.size()) {
          line[column] = {event.character, event.underline};
        } else {
          line.push_back({event.character, event.underline});
        }
        ++column;
        open = true;
        break;
      case JobEvent::Kind::LineEnd:
        endLine();
        break;
      case JobEvent::Kind::Return:
        column = 0;
        open = true;
        break;
      case JobEvent::Kind::PageEnd:
        // A line left unfinished before the form feed is kept; right after a line end nothing is
        // added.
        if (open) endLine();
        sections.emplace_back();
        lines = &sections.back();
        break;
    }
  });
  if (open) endLine();
  // Drops the section opened by a final form feed. The size test keeps the single empty section of
  // an empty job, which becomes its one page.
  if (sections.size() > 1 && sections.back().empty()) sections.pop_back();
  return sections;
}

}  // namespace

const BoardGeometry& GeometryOf(PageBoard::Kind kind) {
  return kind == PageBoard::Kind::Diagram ? kDiagram : kPostcard;
}

std::vector<Page> LayOutJob(std::string_view job, int linesPerPage) {
  std::vector<Page> pages;
  for (std::vector<PageLine>& section : Sections(job)) {
    pages.emplace_back();
    for (size_t i = 0; i < section.size(); ++i) {
      std::optional<PageBoard> board = DiagramAt(section, i);
      if (!board) board = PostcardAt(section, i);
      const int keep = board ? GeometryOf(board->kind).keepTogether : 1;
      const int used = static_cast<int>(pages.back().lines.size());
      // At the end of a section fewer lines may be left than the block asks for, and only those
      // count.
      const int needed = std::min(keep, static_cast<int>(section.size() - i));
      // With 60 lines per page and 45 used, a diagram that needs 19 would reach 64, so it starts a
      // new page. The test of used keeps an empty page from being left behind.
      if (used > 0 && used + (keep <= linesPerPage ? needed : 1) > linesPerPage)
        pages.emplace_back();
      Page& page = pages.back();
      if (board && GeometryOf(board->kind).lines <= linesPerPage) {
        // The finders set the line within the section; from here it counts from the top of the
        // page.
        board->line = static_cast<int>(page.lines.size());
        page.boards.push_back(*board);
      }
      // Moving the line out is possible because the finders read only from line i onwards, never
      // back.
      page.lines.push_back(std::move(section[i]));
    }
  }
  return pages;
}

}  // namespace mdx
