#pragma once
// PGN tags that no heading holds (Site, Round beside a Date, ECO, TimeControl, Annotator,
// ...), kept in the game file as one annotation that no screen or report reaches: it
// stands at ply 999, past any ply a game holds, and last in the list, so the editor's
// pointer never arrives at it and the printed listings, which stop at the first
// annotation whose ply is never met, never print it. Its text is "PGN tags" and the tag
// pairs as PGN writes them, in code page 437:
//    999:PGN tags [Site "Wijk aan Zee"] [Round "3.1"] [ECO "C42"]
// Saving the game from the editor keeps it, and export gives the tags back. A set-up's FEN
// stands first where the InitAnnotation's board does not give all of it (stored_game.h).

#include <string>
#include <string_view>
#include <vector>

#include "game/game_record.h"

namespace mdx {

// A PGN tag pair.
struct PgnTag {
  std::string name, value;  // the value unescaped, as the file's bytes
};

inline constexpr int kKeptTagsPly = 999;
// The longest line the annotation is made: tags past it are dropped (and counted).
inline constexpr size_t kKeptTagsLineLimit = 1000;

struct KeptTags {
  std::string annotation;  // "" when there is nothing to keep
  int dropped = 0;         // tags that did not fit
};
// The annotation of tags (values in code page 437).
KeptTags KeptTagsAnnotation(const std::vector<PgnTag>& tags);

// Whether an annotation line is the kept tags'.
bool IsKeptTagsAnnotation(std::string_view annotation);
// The tags a game keeps (values in code page 437), in their order; none without them.
std::vector<PgnTag> KeptTagsOf(const GameRecord& game);

}  // namespace mdx
