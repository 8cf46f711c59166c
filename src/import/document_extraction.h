#pragma once
// The document extraction step (ExtractNextReply): in the editor's document mode the
// replies come from a text document on channel 8. The document is echoed in the message
// area and cut into tokens; a token that cannot be a move is copied to the output copy on
// channel 9 as its own bytes, and each move candidate stops for the user: Enter takes it,
// Escape or S copies it and goes on, a typed or clicked text replaces it, a digit drops it,
// and N, M, R, B, Q, Insert are the step's commands (new game, memorize and restore a
// position, the board editor, quit, insert moves of one's own before the token).
//
// An accepted move goes to the copy as its entry (trailing blanks removed) followed by the
// ending character of the token it stands for (a blank for an inserted move); so with
// Enter at every stop and no translation the copy equals the document.

#include <string>

#include "editor/reply_source.h"
#include "game/game_record.h"
#include "game/session.h"
#include "import/document_text.h"
#include "import/import_values.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

inline constexpr const char* kExtractionMenuLine =
    "(Q)uit (N)ew (S)kip (M)emorize (R)estore (B)oard edit";

// One character of a digit prompt: a key gives its character; a click the character shown
// under the pointer when it is a digit 1 to 9, otherwise Enter.
char ReadDigitKey(const Ui& ui);

class DocumentExtraction : public ReplySource {
 public:
  // Channel 9 is open; the document is read from document as the extraction goes.
  DocumentExtraction(const Ui& ui, const Settings& settings, GameRecord& game, EditorState& editor,
                     ExtractionState& state, DocumentText& document);

  std::string nextReply(std::string& entry, bool confirmAgain) override;
  void accepted(const std::string& entry) override;

 private:
  bool readCandidate(std::string& entry, std::string& reply);
  void echo(size_t begin, size_t end);
  void copy(size_t begin, size_t end);
  bool pauseAsksQuit();
  std::string confirm(std::string& entry);
  std::string replyKey();
  void showStatus();
  void menuLine();
  int askBoardNumber(const std::string& prompt);
  void memorize();
  void restore();
  bool onTheGamesMoves(size_t slot) const;

  const Ui ui_;
  const Settings& settings_;
  GameRecord& game_;
  EditorState& editor_;
  ExtractionState& state_;
  DocumentText& text_;  // the document, as the program reads it
  size_t next_ = 0;     // the next character of it to read
  // The token offered now: its characters, and where its ending character lies (none at
  // the document's end).
  size_t tokenBegin_ = 0, tokenEnd_ = 0, tokenNext_ = 0;
  bool tokenPending_ = false;  // offered and not yet copied
  bool spaceBar_ = false;      // the last reply was the space bar
};

}  // namespace mdx
