#include "ui/pc/import_decoding.h"

#include "ui/pc/cp437.h"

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

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return true;
  bool multiByte = false;
  char32_t code = 0;
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = Utf8Sequence(bytes, i, code);
    if (length == 0) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  return multiByte;
}

DecodedText DecodeImportText(std::string_view bytes) {
  DecodedText out;
  if (!IsUtf8Text(bytes)) {
    out.text.assign(bytes);
    out.raw.resize(bytes.size() + 1);
    for (size_t i = 0; i <= bytes.size(); ++i) out.raw[i] = i;
    return out;
  }
  out.text.reserve(bytes.size());
  out.raw.reserve(bytes.size() + 1);
  size_t i = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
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

}  // namespace mdx
