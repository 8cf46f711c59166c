/*
 * Turns reply texts into editor commands and works out the owner's result when a game ends.
 * ShortFormCommand widens a single letter to a mixed-case phrase, while ClassifyCommand matches
 * upper-case words exactly, so the phrase must be upper-cased in between. The two result functions
 * only compute a text; storing it is left to the caller.
 */
#include "editor/editor_commands.h"

#include <array>

namespace mdx {

namespace {

struct CommandWord {
  std::string_view word;
  EditorCommand command;
};

constexpr std::array<CommandWord, 20> kCommandWords = {{
    {"DRAW", EditorCommand::Draw},
    {"RESIGN", EditorCommand::Lost},
    {"FORFEIT", EditorCommand::Lost},
    {"TIME", EditorCommand::Lost},
    {"MATE", EditorCommand::Lost},
    {"1-0", EditorCommand::Score},
    {"0-1", EditorCommand::Score},
    {"ANNOTATE GAME", EditorCommand::Annotate},
    {"SWITCH NOTATION", EditorCommand::SwitchNotation},
    {"TURN BOARD", EditorCommand::TurnBoard},
    {"GOTO MOVE", EditorCommand::Goto},
    {"JUMP TO MOVE", EditorCommand::Jump},
    {"MEMORIZE POSITION", EditorCommand::Memorize},
    {"NEW GAME", EditorCommand::NewGame},
    {"CAPTURED PIECES", EditorCommand::CapturedPieces},
    {"INSERT", EditorCommand::Insert},
    {"DELETE", EditorCommand::Delete},
    {"EXIT", EditorCommand::Exit},
    {"STOP", EditorCommand::Exit},
    {"QUIT", EditorCommand::Exit},
}};

struct ShortForm {
  std::string_view letters;
  const char* command;
};

// No letter stands in two entries, so their order is free. "D" means Delete; Draw has no short
// form and must be typed out.
constexpr std::array<ShortForm, 11> kShortForms = {{
    {"Aa", "Annotate game"},
    {"Gg", "Goto move"},
    {"Jj", "Jump to move"},
    {"Tt", "Turn board"},
    {"Ss", "Switch notation"},
    {"QqEe", "Exit"},
    {"Cc", "Captured pieces"},
    {"Dd", "Delete"},
    {"Ii", "Insert"},
    {"Mm", "Memorize position"},
    {"Nn", "New Game"},
}};

// Character order as the bytes compare, codes above 127 sorting after "z".
bool SortsOutsideMoves(std::string_view text) {
  if (text.empty()) return true;
  auto first = static_cast<unsigned char>(text[0]);
  if (first < '0') return true;
  // A lone "z" still passes, but "za" sorts after it and is outside.
  return first > 'z' || (first == 'z' && text.size() > 1);
}

}  // namespace

// The function-key replies start with NUL, which sorts below "0", so they must be matched before
// the range check or they would be discarded.
EditorCommand ClassifyCommand(std::string_view text) {
  if (text == kOpeningReply) return EditorCommand::Opening;
  if (text == kPositionTreeReply) return EditorCommand::PositionTree;
  if (SortsOutsideMoves(text)) return EditorCommand::Discard;
  if (text == "PASS") return EditorCommand::Pass;
  for (const CommandWord& entry : kCommandWords)
    if (entry.word == text) return entry.command;
  // Unknown words end up here too, leaving it to the caller to reject a text that is no move.
  return EditorCommand::Move;
}

std::optional<std::string> ShortFormCommand(std::string_view reply) {
  if (reply.size() != 1) return std::nullopt;
  for (const ShortForm& form : kShortForms)
    if (form.letters.find(reply[0]) != std::string_view::npos) return std::string(form.command);
  return std::nullopt;
}

// sideToMove is 0 for White: a White owner gets "Loss" at 0 and "Win" at 1.
std::string ResultAfterLoss(const std::string& ownerColour, int sideToMove,
                            const std::string& result) {
  if (ownerColour == "White") return sideToMove == 0 ? "Loss" : "Win";
  if (ownerColour == "Black") return sideToMove == 1 ? "Loss" : "Win";
  return result;
}

std::string ResultOfScore(const std::string& ownerColour, std::string_view score,
                          const std::string& result) {
  // Only the first character decides, so "1-0" gives a White owner "Win" and a Black owner "Loss".
  const bool whiteWon = !score.empty() && score[0] == '1';
  if (ownerColour == "White") return whiteWon ? "Win" : "Loss";
  if (ownerColour == "Black") return score.starts_with("0") ? "Win" : "Loss";
  return result;
}

}  // namespace mdx
