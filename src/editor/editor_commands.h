#pragma once
// The game editor's command words, the single-letter short forms a reply is turned into,
// and the results the end-of-game commands write into heading 7.

#include <optional>
#include <string>
#include <string_view>

namespace mdx {

enum class EditorCommand {
  Discard,  // a reply sorting before "0" or after "z": the entry is emptied
  Draw,
  Lost,   // RESIGN, FORFEIT, TIME, MATE: the side to move has lost
  Score,  // 1-0, 0-1
  Annotate,
  SwitchNotation,
  TurnBoard,
  Goto,
  Jump,
  Memorize,
  NewGame,
  CapturedPieces,
  Insert,
  Delete,
  Exit,  // EXIT, STOP, QUIT
  Pass,
  Opening,       // F2: the opening of the position on the board
  PositionTree,  // F3: the collection's tree of the position
  Move,          // anything else is a move text
};

// The replies of the editor's function keys: a NUL and a word, texts that neither typing
// nor a game file gives, so such a key is never taken for a move text or stored as an
// entry; F4 and F5 are acted on only as typed.
inline constexpr std::string_view kOpeningReply{"\0OPENING", 8};
inline constexpr std::string_view kPositionTreeReply{"\0TREE", 5};
inline constexpr std::string_view kEngineKeyReply{"\0ENGINE", 7};
inline constexpr std::string_view kAnalyseKeyReply{"\0ANALYSE", 8};

// What a command text (already upper-cased when typed; as stored during a replay) asks
// for. Words are compared exactly, so a stored "resign" is a move text.
EditorCommand ClassifyCommand(std::string_view text);

// The command word a one-letter reply stands for ("q" -> "Exit", "G" -> "Goto move"), or
// nothing when the reply is not a short form.
std::optional<std::string> ShortFormCommand(std::string_view reply);

// Heading 7 after the side to move lost: "Loss" or "Win" for the owner by heading 6
// ("White"/"Black"); any other heading 6 keeps the result as it is.
std::string ResultAfterLoss(const std::string& ownerColour, int sideToMove,
                            const std::string& result);

// Heading 7 after a score "1-0" or "0-1": "Win" or "Loss" for the owner by heading 6; any
// other heading 6 keeps the result as it is.
std::string ResultOfScore(const std::string& ownerColour, std::string_view score,
                          const std::string& result);

}  // namespace mdx
