#pragma once
// A game's headings and owner as PGN tags, and back. Texts on both sides are code page
// 437 here; the callers convert the PGN side.
//
//   Event             heading 1 (tournament)
//   Date / Round      heading 2: a date ("1989-12-31", "1989.12", "1989") as Date
//                     "YYYY.MM.DD" with "??" for what is unknown, anything else as Round
//   White, Black      the owner and heading 3 (the opponent), by heading 6 (the owner's
//                     colour; the owner is White unless it is "Black")
//   WhiteElo/BlackElo headings 8 (the owner's rating) and 4 (the opponent's), numbers only
//   Opening           heading 5, unless "Not defined"
//   Result            heading 7 (the owner's "Win", "Loss", "Draw") with heading 6

#include <string>
#include <string_view>
#include <vector>

#include "game/game_record.h"
#include "pgn/pgn_reader.h"

namespace mdx {

inline constexpr std::string_view kNotDefined = "Not defined";

// The Seven Tag Roster (unknown values "?", "????.??.??"), then WhiteElo, BlackElo and
// Opening when they have a value.
std::vector<PgnTag> TagsOfHeadings(const GameRecord& game);

// Heading 2 read as a date: "YYYY.MM.DD" with "??" for unknown parts, or "" when it is no
// date. The year has four digits; month and day, when given, one or two (or "??"); the
// parts are separated by "-", "." or "/".
std::string PgnDateOfHeading(std::string_view heading);
// A PGN date as heading 2: "1989.12.31" gives "1989-12-31", "1989.12.??" "1989-12",
// "1989.??.??" "1989"; an unknown or unreadable date gives "".
std::string HeadingOfPgnDate(std::string_view date);

// The result of a game for its owner ("Win", "Loss", "Draw", "?") from a PGN result.
std::string OwnerResult(std::string_view pgnResult, bool ownerIsWhite);

// Headings 1 to 8 and the owner line of the tags (last values win; absent tags count as
// unknown). owner is the settings' owner name: matched without regard to case against
// White and Black, it gives the owner's colour; otherwise the owner is White. The owner
// line takes the owner's name as the tags spell it. termination stands in for a missing
// or unreadable Result tag.
void HeadingsOfTags(const std::vector<PgnTag>& tags, std::string_view owner,
                    std::string_view termination, GameRecord& game);

}  // namespace mdx
