/*
 * Converts between a record's numbered headings, which are seen from the owner's side, and PGN
 * tags, which are seen from White's and Black's. Each direction first settles the owner's colour
 * and then swaps names, ratings and result by that one flag. Dates pass through the same parser
 * both ways, and heading 2 holds either a date or a round. The functions share no state;
 * everything passes through their arguments and results.
 */
#include "pgn/heading_tags.h"

#include <array>

#include "base/text.h"

namespace mdx {

namespace {

bool IsResult(std::string_view text) {
  return text == "1-0" || text == "0-1" || text == "1/2-1/2" || text == "*";
}

bool IsNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool Unknown(std::string_view text) { return text.empty() || text == "?" || text == "-"; }

bool OwnerIsBlack(const GameRecord& game) {
  return lowerCase(trimRight(trimLeft(game.headings[6]))) == "black";
}

// A date part: digits within low..high written with up to width digits, or question marks;
// "" when it is neither. Known parts come back zero-padded to width.
std::string DatePart(std::string_view text, size_t width, int low, int high) {
  if (text.size() == width && text.find_first_not_of('?') == std::string_view::npos)
    return std::string(width, '?');
  // The length test comes before the sum, so value has at most width digits and cannot overflow.
  if (text.empty() || text.size() > width || !IsNumber(text)) return "";
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  if (value < low || value > high) return "";
  std::string out(width - text.size(), '0');
  return out + std::string(text);
}

// The parts of a date text split at "-", "." or "/"; more than three gives none.
std::vector<std::string_view> DateParts(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the end so that the last part is stored too. An empty text therefore gives
  // one empty part, not none.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '-' || text[i] == '.' || text[i] == '/') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
      if (parts.size() > 3) return {};
    }
  }
  return parts;
}

std::string_view StrippedView(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

std::string Stripped(std::string_view text) { return std::string(StrippedView(text)); }

}  // namespace

std::string PgnDateOfHeading(std::string_view heading) {
  // Kept in a named string because the parts are views into it.
  const std::string text = Stripped(heading);
  const std::vector<std::string_view> parts = DateParts(text);
  if (parts.empty()) return "";
  const std::string year = DatePart(parts[0], 4, 0, 9999);
  // DatePart would pad "89" to "0089", so the year's length is checked separately.
  if (year.empty() || (parts[0].size() != 4)) return "";
  std::string month = "??", day = "??";
  if (parts.size() > 1 && (month = DatePart(parts[1], 2, 1, 12)).empty()) return "";
  if (parts.size() > 2 && (day = DatePart(parts[2], 2, 1, 31)).empty()) return "";
  return year + "." + month + "." + day;
}

std::string HeadingOfPgnDate(std::string_view date) {
  const std::string normal = PgnDateOfHeading(date);
  if (normal.empty()) return "";
  // A date that was accepted is 10 characters long, "YYYY.MM.DD", so the parts sit at fixed
  // offsets.
  std::array<std::string, 3> parts{normal.substr(0, 4), normal.substr(5, 2), normal.substr(8, 2)};
  size_t last = 3;
  while (last > 0 && parts[last - 1].find_first_not_of('?') == std::string::npos) --last;
  std::string heading;
  for (size_t i = 0; i < last; ++i) heading += (i > 0 ? "-" : "") + parts[i];
  return heading;
}

std::string OwnerResult(std::string_view pgnResult, bool ownerIsWhite) {
  if (pgnResult == "1/2-1/2") return "Draw";
  if (pgnResult == "1-0") return ownerIsWhite ? "Win" : "Loss";
  if (pgnResult == "0-1") return ownerIsWhite ? "Loss" : "Win";
  return "?";
}

std::vector<PgnTag> TagsOfHeadings(const GameRecord& game) {
  const auto& h = game.headings;
  const bool ownerBlack = OwnerIsBlack(game);
  const auto orUnknown = [](std::string text) { return text.empty() ? std::string("?") : text; };
  const std::string date = PgnDateOfHeading(h[2]);
  const std::string owner = Stripped(game.ownerName), opponent = Stripped(h[3]);

  // Stays "*" for any heading 7 other than the three words below.
  std::string result = "*";
  const std::string ownerResult = lowerCase(Stripped(h[7]));
  if (ownerResult == "draw") result = "1/2-1/2";
  if (ownerResult == "win") result = ownerBlack ? "0-1" : "1-0";
  if (ownerResult == "loss") result = ownerBlack ? "1-0" : "0-1";

  // Heading 2 fills one of Date and Round: a readable date leaves Round at "?", and any other text
  // goes to Round with the date unknown.
  std::vector<PgnTag> tags{
      {"Event", orUnknown(Stripped(h[1]))},
      {"Site", "?"},
      {"Date", date.empty() ? "????.??.??" : date},
      {"Round", date.empty() ? orUnknown(Stripped(h[2])) : "?"},
      {"White", orUnknown(ownerBlack ? opponent : owner)},
      {"Black", orUnknown(ownerBlack ? owner : opponent)},
      {"Result", result},
  };
  const std::string ownerElo = Stripped(h[8]), opponentElo = Stripped(h[4]);
  const std::string& whiteElo = ownerBlack ? opponentElo : ownerElo;
  const std::string& blackElo = ownerBlack ? ownerElo : opponentElo;
  if (IsNumber(whiteElo)) tags.push_back({"WhiteElo", whiteElo});
  if (IsNumber(blackElo)) tags.push_back({"BlackElo", blackElo});
  const std::string opening = Stripped(h[5]);
  if (!opening.empty() && opening != kNotDefined) tags.push_back({"Opening", opening});
  return tags;
}

void HeadingsOfTags(const std::vector<PgnTag>& tags, std::string_view owner,
                    std::string_view termination, GameRecord& game) {
  // One pass over the tags: the last value of each name that maps, blanks stripped.
  enum Name { kEvent, kDate, kRound, kWhite, kBlack, kWhiteElo, kBlackElo, kOpening, kResult };
  static constexpr std::array<std::string_view, 9> kNames{
      "Event", "Date", "Round", "White", "Black", "WhiteElo", "BlackElo", "Opening", "Result"};
  // Views into the caller's tags; the text is copied only when a heading is assigned.
  std::array<std::string_view, 9> values{};
  for (const PgnTag& tag : tags)
    for (size_t i = 0; i < kNames.size(); ++i)
      if (tag.name == kNames[i]) values[i] = StrippedView(tag.value);
  // Unknown values become empty here, so the code below has just one case to test.
  for (std::string_view& v : values)
    if (Unknown(v)) v = {};
  const std::string_view white = values[kWhite], black = values[kBlack];
  const std::string ownerName = lowerCase(StrippedView(owner));
  // When both players carry the owner's name, the owner counts as White.
  const bool ownerBlack =
      !ownerName.empty() && lowerCase(black) == ownerName && lowerCase(white) != ownerName;
  auto& h = game.headings;
  h[1] = values[kEvent];
  h[2] = HeadingOfPgnDate(values[kDate]);
  // The round is used only when no date could be read; with both present, the date wins.
  if (h[2].empty()) h[2] = values[kRound];
  h[3] = ownerBlack ? white : black;
  const std::string_view ownerElo = ownerBlack ? values[kBlackElo] : values[kWhiteElo];
  const std::string_view opponentElo = ownerBlack ? values[kWhiteElo] : values[kBlackElo];
  h[4] = IsNumber(opponentElo) ? opponentElo : std::string_view();
  // Written even without an Opening tag; TagsOfHeadings leaves this text out again.
  h[5] = values[kOpening].empty() ? kNotDefined : values[kOpening];
  h[6] = ownerBlack ? "Black" : "White";
  // A Result of "*" is a valid result, so termination does not replace it. It becomes "?" in
  // heading 7, which the import takes as a game that goes on.
  const std::string_view result = IsResult(values[kResult]) ? values[kResult] : termination;
  h[7] = OwnerResult(result, !ownerBlack);
  h[8] = IsNumber(ownerElo) ? ownerElo : std::string_view();
  game.ownerName = ownerBlack ? black : white;
}

}  // namespace mdx
