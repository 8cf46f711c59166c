#include "import/document_text.h"

#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// Characters a token may look at past its run: "(Q)" and the character that ends it.
constexpr size_t kTokenLookahead = 4;
// Characters no longer needed are dropped once there are this many.
constexpr size_t kForgetRun = size_t{1} << 16;

}  // namespace

bool DocumentText::load() {
  if (ended_) return false;
  DecodedText piece;
  std::string raw;
  if (!reader_.next(piece, raw)) {
    ended_ = true;
    return false;
  }
  const size_t offset = raw_.size();
  text_.raw.pop_back();
  for (size_t r : piece.raw) text_.raw.push_back(offset + r);
  text_.text += piece.text;
  raw_ += raw;
  if (text_.text.size() > kMaxFileSize) {
    throw FileError(kErrorOutOfMemory, path_, "a word longer than any a document may hold");
  }
  return true;
}

bool DocumentText::has(size_t i) {
  while (i >= end()) {
    if (!load()) return false;
  }
  return true;
}

DocumentToken DocumentText::token(size_t begin) {
  for (;;) {
    DocumentToken token = ReadDocumentToken(text_.text, begin - base_);
    const bool complete = token.next() + kTokenLookahead <= text_.text.size();
    if (complete || !load()) {
      token.begin += base_;
      token.end += base_;
      return token;
    }
  }
}

std::string_view DocumentText::chars(size_t begin, size_t end) const {
  return std::string_view(text_.text).substr(begin - base_, end - begin);
}

std::string DocumentText::bytes(size_t begin, size_t end) const {
  const size_t from = begin == 0 ? 0 : rawAt(begin);
  return raw_.substr(from - rawBase_, rawAt(end) - from);
}

void DocumentText::forget(size_t i) {
  // Dropped in large runs only: each drop moves what stays.
  if (i < base_ + kForgetRun) return;
  const size_t count = i - 1 - base_;
  const size_t rawCut = text_.raw[count];
  raw_.erase(0, rawCut);
  text_.text.erase(0, count);
  text_.raw.erase(text_.raw.begin(), text_.raw.begin() + static_cast<std::ptrdiff_t>(count));
  for (size_t& r : text_.raw) r -= rawCut;
  base_ += count;
  rawBase_ += rawCut;
}

}  // namespace mdx
