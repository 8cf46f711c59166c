/*
 * Talks to a chess engine in a child process by writing lines and reading its replies. start()
 * does the handshake and must succeed before go(), which sends a position and a search and returns
 * without waiting. poll() then reads lines into report_ until "bestmove" ends the search, so a
 * caller keeps calling it while it returns kThinking. state_ ties the methods together: errors
 * pass through fail(), which ends the child and leaves kFailed, and from there only start() leads
 * back.
 */
#include "engine/uci_engine.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <sstream>

namespace mdx {

namespace {

// So many lines in a row that are no UCI, and the engine is taken to write nonsense.
constexpr int kNonsenseLimit = 1000;

constexpr char kDefaultEngine[] = "/usr/games/stockfish";

// The whole word must be a number: "12x" returns false although value has already become 12, so
// callers use value only after true.
bool ReadInt(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splitting on whitespace also drops a carriage return at the line's end. A blank line gives no
// words, so callers test for that before looking at words[0].
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The first words of the lines an engine may write.
bool IsUciWord(const std::string& word) {
  static constexpr std::array<std::string_view, 8> kWords{
      "info", "bestmove", "id", "option", "uciok", "readyok", "copyprotection", "registration"};
  for (std::string_view known : kWords)
    if (word == known) return true;
  return false;
}

}  // namespace

std::vector<std::string> EngineCommand(const char* variable) {
  std::vector<std::string> words;
  if (variable != nullptr) {
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char* c = variable; *c != '\0'; ++c) {
      // Inside quotes only the same quote character ends the quoting; blanks and the other quote
      // are taken as they are.
      if (quote != 0) {
        if (*c == quote)
          quote = 0;
        else
          word += *c;
      } else if (*c == '"' || *c == '\'') {
        quote = *c;
        // Set at the opening quote, so that "" counts as an empty word instead of vanishing.
        inWord = true;
      } else if (*c == ' ' || *c == '\t') {
        if (inWord) words.push_back(word);
        word.clear();
        inWord = false;
      } else {
        word += *c;
        inWord = true;
      }
    }
    // The last word has no blank after it to close it; a quote left open ends here too.
    if (inWord) words.push_back(word);
  }
  if (words.empty()) {
    words.push_back(::access(kDefaultEngine, X_OK) == 0 ? kDefaultEngine : "stockfish");
  }
  return words;
}

bool ReadInfoLine(const std::string& line, SearchReport& report) {
  const std::vector<std::string> words = Words(line);
  if (words.empty() || words[0] != "info") return false;
  bool told = false;
  // Fields are read into a copy that starts from the earlier report: what this line leaves out
  // keeps its old value, and a line given up halfway, such as one with "multipv 2" after its
  // depth, changes nothing.
  SearchReport read = report;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    int value = 0;
    if (word == "string") break;  // free text to the end of the line
    if (word == "multipv" && i + 1 < words.size()) {
      // Only the best line is followed.
      if (ReadInt(words[++i], value) && value != 1) return false;
    } else if (word == "depth" && i + 1 < words.size()) {
      if (ReadInt(words[++i], value) && value >= 0) {
        read.depth = value;
        told = true;
      }
    } else if (word == "score" && i + 2 < words.size()) {
      const std::string& kind = words[++i];
      // Worked out before i moves on to the number. In "score cp 35 lowerbound" i stands on "cp",
      // so i + 2 is "lowerbound": a mere bound, which must not replace an exact score.
      const bool exact =
          i + 2 >= words.size() || (words[i + 2] != "lowerbound" && words[i + 2] != "upperbound");
      if ((kind == "cp" || kind == "mate") && ReadInt(words[++i], value) && exact) {
        read.hasScore = true;
        read.score = {kind == "mate", value};
        told = true;
      }
    } else if (word == "pv") {
      // The moves run to the end of the line, so fields after "pv" would be taken as moves.
      read.line.assign(words.begin() + static_cast<long>(i) + 1, words.end());
      told = told || !read.line.empty();
      break;
    }
  }
  if (told) report = std::move(read);
  return told;
}

bool UciEngine::send(const std::string& line) {
  if (child_.writeLine(line)) return true;
  fail("the engine stopped reading its commands");
  return false;
}

EngineState UciEngine::fail(const std::string& why) {
  error_ = why;
  quit();
  return state_ = EngineState::kFailed;
}

// The deadline is fixed once, so an engine that keeps writing other lines cannot stretch the wait.
// Those lines are dropped, except that "id name" sets name_.
bool UciEngine::awaitWord(const std::string& word) {
  const Clock::time_point deadline = Clock::now() + settings_.answerTime;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      fail("the engine did not answer \"" + std::string(word == "uciok" ? "uci" : "isready") +
           "\" in time");
      return false;
    }
    std::string line;
    switch (child_.readLine(left, line)) {
      case ChildProcess::Read::kLine: {
        const std::vector<std::string> words = Words(line);
        if (words.empty()) break;
        if (words[0] == word) return true;
        // The 5 skips "name" and one blank: in "id name Foo" the word is found at 3 and the name
        // starts at 8.
        if (words.size() > 2 && words[0] == "id" && words[1] == "name")
          name_ = line.substr(line.find("name") + 5);
        break;
      }
      case ChildProcess::Read::kTimeout:
      case ChildProcess::Read::kInterrupted:
        break;
      case ChildProcess::Read::kClosed:
        fail("the engine ended before it answered \"" +
             std::string(word == "uciok" ? "uci" : "isready") + "\"");
        return false;
      case ChildProcess::Read::kTooLong:
        fail("the engine wrote a line too long to be UCI");
        return false;
    }
  }
}

// state_ stays kFailed through the handshake and becomes kIdle only after "readyok", so a
// half-started engine is never taken for a ready one. A running engine that has not failed is kept
// as it is.
bool UciEngine::start() {
  if (child_.running() && state_ != EngineState::kFailed) return true;
  quit();
  std::string why;
  if (!child_.start(settings_.command, why)) {
    error_ = kNoEngineMessage;
    state_ = EngineState::kFailed;
    return false;
  }
  name_.clear();
  if (!send("uci") || !awaitWord("uciok")) return false;
  if (!send("setoption name Threads value " + std::to_string(settings_.threads))) return false;
  if (!send("isready") || !awaitWord("readyok")) return false;
  state_ = EngineState::kIdle;
  return true;
}

void UciEngine::newGame() {
  if (state_ == EngineState::kFailed) return;
  if (state_ == EngineState::kThinking) {
    stop();
    // This ends even if the engine hangs: stop() has set a deadline, and poll() fails once it
    // passes.
    while (poll(settings_.graceTime, {}) == EngineState::kThinking) {
    }
    if (state_ == EngineState::kFailed) return;
  }
  if (send("ucinewgame") && send("isready") && awaitWord("readyok")) state_ = EngineState::kIdle;
}

void UciEngine::go(const std::string& startFen, const std::vector<std::string>& moves,
                   const SearchLimits& limits) {
  if (state_ == EngineState::kThinking) {
    // The last search's best move must be read before a new search starts, or it would be
    // taken for the new one's.
    stop();
    while (poll(settings_.graceTime, {}) == EngineState::kThinking) {
    }
  }
  if (state_ == EngineState::kFailed) return;
  std::string position = "position fen " + startFen;
  if (!moves.empty()) {
    position += " moves";
    for (const std::string& move : moves) position += " " + move;
  }
  // ReadInfoLine adds to what is there, so the last search's depth, score and line must go first.
  report_ = {};
  stopSent_ = false;
  nonsense_ = 0;
  byTime_ = limits.movetimeMs > 0;
  const Clock::time_point now = Clock::now();
  lastHeard_ = now;
  // With a movetime of 5000 and a grace of 1000 ms, "stop" goes out after 6000 ms and the search
  // fails after about 7000. A search by depth ignores this deadline.
  deadline_ = now + std::chrono::milliseconds(limits.movetimeMs) + settings_.graceTime;
  const std::string go = byTime_            ? "go movetime " + std::to_string(limits.movetimeMs)
                         : limits.depth > 0 ? "go depth " + std::to_string(limits.depth)
                                            : std::string("go infinite");
  if (send(position) && send(go)) state_ = EngineState::kThinking;
}

// Only asks: the state stays kThinking until poll() reads the best move. Setting byTime_ puts a
// depth search under the deadline too, and stopSent_ keeps a second call from extending it.
void UciEngine::stop() {
  if (state_ != EngineState::kThinking || stopSent_) return;
  stopSent_ = true;
  byTime_ = true;
  deadline_ = Clock::now() + settings_.graceTime;
  send("stop");
}

// Returns when the search ends or fails, when the wait is over, or when the read is interrupted;
// kThinking means the search goes on and poll() must be called again.
EngineState UciEngine::poll(std::chrono::milliseconds wait,
                            const std::function<void(const SearchReport&)>& onUpdate) {
  const Clock::time_point until = Clock::now() + wait;
  int linesLate = 0;  // lines read after the wait was over: an engine that floods is left
  while (state_ == EngineState::kThinking) {
    const Clock::time_point now = Clock::now();
    // The deadline serves twice: first it sends "stop", which sets a new one, and when that passes
    // as well the engine is given up.
    if (byTime_ && now >= deadline_) {
      if (stopSent_) return fail("the engine did not end its search when told to stop");
      stop();
      continue;
    }
    if (!byTime_ && now - lastHeard_ >= settings_.silenceTime)
      return fail("the engine stopped answering during its search");
    // Sleeps until the engine's own limit or the end of the caller's wait, whichever comes first.
    Clock::time_point next = byTime_ ? deadline_ : lastHeard_ + settings_.silenceTime;
    if (until < next) next = until;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - now);
    std::string line;
    switch (child_.readLine(std::max(left, std::chrono::milliseconds(0)), line)) {
      case ChildProcess::Read::kLine: {
        lastHeard_ = Clock::now();
        const std::vector<std::string> words = Words(line);
        if (words.empty()) break;
        if (!IsUciWord(words[0])) {
          if (++nonsense_ > kNonsenseLimit) return fail("the engine writes nonsense");
          break;
        }
        nonsense_ = 0;
        if (words[0] == "bestmove") {
          if (words.size() < 2) return fail("the engine's \"bestmove\" names no move");
          report_.bestMove = words[1];
          return state_ = EngineState::kDone;
        }
        if (ReadInfoLine(line, report_) && onUpdate) onUpdate(report_);
        break;
      }
      case ChildProcess::Read::kTimeout:
        // The timeout may belong to the engine's limit instead of the caller's wait; then the loop
        // goes round and the checks at its top decide.
        if (Clock::now() >= until) return state_;
        break;
      case ChildProcess::Read::kInterrupted:
        return state_;
      case ChildProcess::Read::kClosed:
        return fail("the engine ended during its search");
      case ChildProcess::Read::kTooLong:
        return fail("the engine wrote a line too long to be UCI");
    }
    // Lines already waiting are still read after the time is up, but the 201st late one returns
    // control to the caller.
    if (Clock::now() >= until && ++linesLate > 200) return state_;
  }
  return state_;
}

// Writes to the child directly, because send() would call fail() on an error and that calls quit()
// again. error_ is left alone, so the reason fail() stored survives.
void UciEngine::quit() {
  if (child_.running()) {
    child_.writeLine("quit");
    child_.finish(std::chrono::milliseconds(1000));
  }
  if (state_ != EngineState::kFailed) state_ = EngineState::kFailed;
}

}  // namespace mdx
