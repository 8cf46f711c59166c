#include "textedit/text_rows.h"

#include <algorithm>

#include "base/text.h"

namespace mdx {

namespace {

constexpr size_t kWidth = kTextColumns;
constexpr size_t npos = std::string_view::npos;

std::string Trim(std::string_view text) { return trimLeft(trimRight(text)); }

}  // namespace

bool TextRows::joinsNext(int r) const {
  const std::string& row = line[static_cast<size_t>(r)];
  return glued[static_cast<size_t>(r)] && !row.empty() && row.back() != ' ';
}

RowSplit TakeLastWord(std::string_view row) {
  RowSplit split;
  const size_t lastChar = row.find_last_not_of(' ');
  if (lastChar == npos) {  // blanks only: nothing to take but blanks
    split.keep = std::string(row.substr(0, std::min(row.size(), kWidth)));
    return split;
  }
  const size_t end = lastChar + 1;
  const size_t blankBefore = row.find_last_of(' ', lastChar);
  const size_t wordStart = blankBefore == npos ? 0 : blankBefore + 1;
  const size_t before = wordStart == 0 ? npos : row.find_last_not_of(' ', wordStart - 1);
  if (before != npos) {
    split.keep = std::string(row.substr(0, before + 1)) + " ";
    split.moved = std::string(row.substr(wordStart));
  } else if (end <= kWidth) {
    split.keep = std::string(row.substr(0, std::min({row.size(), end + 1, kWidth})));
  } else {
    split.keep = std::string(row.substr(0, kWidth));
    split.moved = std::string(row.substr(kWidth));
    split.glued = true;
  }
  return split;
}

std::string_view FirstWord(std::string_view row) {
  const size_t start = row.find_first_not_of(' ');
  if (start == npos) return {};
  const size_t blank = row.find(' ', start);
  return blank == npos ? row : row.substr(0, blank + 1);
}

namespace {

TextRows LayOutOnce(const std::string& t, int first) {
  TextRows rows;
  rows.first = first;
  int r = first;
  for (size_t i = 0; i < t.size(); ++i) {
    const char ch = t[i];
    std::string& row = rows.line[static_cast<size_t>(r)];
    if (row.empty() && ch == ' ') continue;  // a row starts at a word
    row += ch;
    const bool lastChar = i + 1 == t.size();
    if (row.size() <= kWidth || (ch != ' ' && !lastChar)) continue;
    while (rows.line[static_cast<size_t>(r)].size() > kWidth) {
      RowSplit split = TakeLastWord(rows.line[static_cast<size_t>(r)]);
      rows.line[static_cast<size_t>(r)] = std::move(split.keep);
      rows.glued[static_cast<size_t>(r)] = split.glued;
      if (r == kLastTextRow) {
        rows.tail = trimLeft(split.moved + t.substr(i + 1));
        if (rows.tail.empty()) rows.glued[static_cast<size_t>(r)] = false;
        i = t.size();
        break;
      }
      ++r;
      rows.line[static_cast<size_t>(r)] = std::move(split.moved);
    }
  }
  if (r > first && rows.line[static_cast<size_t>(r)].empty()) --r;
  rows.line[static_cast<size_t>(r)] = trimRight(rows.line[static_cast<size_t>(r)]);
  rows.last = r;
  return rows;
}

}  // namespace

// A blank run at a row break becomes one blank, and with it a later word may fit where it
// did not: the text is laid out again until its rows give back the text they were laid
// out from, so that editing a text without a change leaves it as it is. Each round only
// shortens the text.
TextRows LayOutText(std::string_view text, int first) {
  std::string t = Trim(text);
  TextRows rows = LayOutOnce(t, first);
  for (std::string joined = JoinRows(rows); joined != t; joined = JoinRows(rows)) {
    t = std::move(joined);
    rows = LayOutOnce(t, first);
  }
  return rows;
}

std::string JoinRows(const TextRows& rows) {
  // Each row break is a blank unless the row joins the next; an empty row adds nothing but
  // its own break, and breaks in a row count once.
  std::string out;
  bool blank = false;
  const auto add = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (blank && !out.empty()) out += ' ';
    out += piece;
    blank = false;
  };
  for (int r = rows.first; r <= rows.last; ++r) {
    add(trimRight(rows.line[static_cast<size_t>(r)]));
    const bool joins = r == kLastTextRow ? rows.joinsNext(r) : r < rows.last && rows.joinsNext(r);
    if (!joins) blank = true;
  }
  add(rows.tail);
  return Trim(out);
}

}  // namespace mdx
