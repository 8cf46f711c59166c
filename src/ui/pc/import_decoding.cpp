#include "ui/pc/import_decoding.h"

#include "ui/pc/cp437.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the valid UTF-8 sequence at i and its code point, or 0 when none starts
// there (overlong forms, surrogates and values past U+10FFFF are not valid).
size_t Utf8Sequence(std::string_view s, size_t i, char32_t& code) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The code-page-437 text of one decoded character: "" for a pawn figurine.
std::string_view Cp437Form(char32_t c, char& scratch) {
  if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212) return "-";
  switch (c) {
    case 0x00D7:
      return "x";
    case 0x00A0:
      return " ";
    case 0x2654:
    case 0x265A:
      return "K";
    case 0x2655:
    case 0x265B:
      return "Q";
    case 0x2656:
    case 0x265C:
      return "R";
    case 0x2657:
    case 0x265D:
      return "B";
    case 0x2658:
    case 0x265E:
      return "N";
    case 0x2659:
    case 0x265F:
      return "";
    default:
      break;
  }
  const int byte = c < 0x80 ? static_cast<int>(c) : UnicodeToCp437(c);
  scratch = byte < 0 ? '?' : static_cast<char>(byte);
  return {&scratch, 1};
}

// The length of the bytes at the end of s that begin a UTF-8 sequence the rest of a text
// may complete (a lead byte and the continuation bytes after it, fewer than it needs); 0
// when s ends at a character's end.
size_t CutSequenceLength(std::string_view s) {
  for (size_t back = 1; back <= 3 && back <= s.size(); ++back) {
    const auto b = static_cast<unsigned char>(s[s.size() - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const size_t needed = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return needed > back ? back : 0;
  }
  return 0;
}

// Whether bytes (a whole text, or its start when more follows) are valid UTF-8 so far, and
// whether a multi-byte sequence was among them.
bool ValidUtf8(std::string_view bytes, bool& multiByte) {
  char32_t code = 0;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8Sequence(bytes, i, code);
    if (length == 0) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  return true;
}

// Decodes bytes as UTF-8 (the mark at their start dropped when asked) or takes them as
// code page 437.
DecodedText DecodePiece(std::string_view bytes, bool utf8, bool dropMark) {
  DecodedText out;
  if (!utf8) {
    out.text.assign(bytes);
    out.raw.resize(bytes.size() + 1);
    for (size_t i = 0; i <= bytes.size(); ++i) out.raw[i] = i;
    return out;
  }
  out.text.reserve(bytes.size());
  out.raw.reserve(bytes.size() + 1);
  size_t i = dropMark && bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  size_t pending = 0;  // where the bytes not yet given to a character begin
  char scratch = 0;
  char32_t code = 0;
  while (i < bytes.size()) {
    size_t length = Utf8Sequence(bytes, i, code);
    if (length == 0) length = 1, code = 0xFFFD;  // cannot happen once the text is valid
    const std::string_view form = Cp437Form(code, scratch);
    i += length;
    if (form.empty()) continue;
    out.text += form;
    out.raw.push_back(pending);
    pending = i;
  }
  out.raw.push_back(bytes.size());
  return out;
}

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return true;
  bool multiByte = false;
  return ValidUtf8(bytes, multiByte) && multiByte;
}

DecodedText DecodeImportText(std::string_view bytes) {
  return DecodePiece(bytes, IsUtf8Text(bytes), true);
}

ImportTextReader::ImportTextReader(std::unique_ptr<FileReader> file) : file_(std::move(file)) {
  std::string block;
  if (!readBlock(block)) return;
  if (block.starts_with(kByteOrderMark)) {
    utf8_ = true;
  } else {
    bool multiByte = false, valid = true;
    std::string text = std::move(block);
    for (;;) {
      const size_t cut = CutSequenceLength(text);
      valid = ValidUtf8(std::string_view(text).substr(0, text.size() - cut), multiByte);
      if (!valid || !readBlock(block)) {
        valid = valid && (cut == 0);
        break;
      }
      text.erase(0, text.size() - cut);
      text += block;
    }
    utf8_ = valid && multiByte;
  }
  file_->rewind();
  marked_ = false;
}

bool ImportTextReader::readBlock(std::string& block) {
  constexpr size_t kBlock = 64 * 1024;
  constexpr char kEndOfFileMark = 26;
  block.clear();
  if (marked_) return false;
  block.resize(kBlock);
  block.resize(file_->read(block.data(), kBlock));
  const size_t mark = block.find(kEndOfFileMark);
  if (mark != std::string::npos) {
    block.resize(mark);
    marked_ = true;
  }
  return !block.empty();
}

bool ImportTextReader::next(DecodedText& piece, std::string& raw) {
  std::string block;
  const bool more = readBlock(block);
  raw = std::move(carry_);
  carry_.clear();
  raw += block;
  if (raw.empty()) return false;
  if (utf8_ && more) {
    const size_t cut = CutSequenceLength(raw);
    carry_ = raw.substr(raw.size() - cut);
    raw.resize(raw.size() - cut);
  }
  piece = DecodePiece(raw, utf8_, first_);
  first_ = false;
  return true;
}

ImportTextReader OpenImportText(Dos& dos, const std::string& path) {
  try {
    return ImportTextReader(dos.fileSystem().openReader(dos.resolve(path)));
  } catch (const FileError&) {
    throw;
  } catch (const PcError& error) {
    throw FileError(error.code(), path, "", error.location());
  }
}

}  // namespace mdx
