#include "pgn/pgn_writer.h"

namespace mdx {

std::string TagPairLine(const PgnTag& tag) {
  std::string line = "[" + tag.name + " \"";
  for (char c : tag.value) {
    if (c == '\\' || c == '"') line += '\\';
    line += c;
  }
  return line + "\"]\n";
}

void MovetextWriter::piece(std::string_view text, bool breakable) {
  if (lineLength_ == 0) {
    out_.append(text);
    lineLength_ = text.size();
    return;
  }
  // A line never starts with "%", which would make it an escape line.
  if (breakable && lineLength_ + 1 + text.size() > kPgnLineWidth && text.front() != '%') {
    out_ += '\n';
    out_.append(text);
    lineLength_ = text.size();
    return;
  }
  out_ += ' ';
  out_.append(text);
  lineLength_ += 1 + text.size();
}

void MovetextWriter::word(std::string_view text) {
  if (!text.empty()) piece(text, true);
}

void MovetextWriter::comment(std::string_view text) {
  std::string body = "{";
  for (char c : text) body += c == '}' ? ')' : c;
  body += '}';
  // Pieces are the runs between single blanks; a run of blanks stays inside a piece.
  size_t start = 0;
  for (size_t i = 1; i + 1 < body.size(); ++i) {
    if (body[i] == ' ' && body[i - 1] != ' ' && body[i + 1] != ' ') {
      piece(std::string_view(body).substr(start, i - start), true);
      start = i + 1;
    }
  }
  piece(std::string_view(body).substr(start), true);
}

std::string MovetextWriter::finish() {
  if (lineLength_ > 0) out_ += '\n';
  lineLength_ = 0;
  return std::move(out_);
}

}  // namespace mdx
