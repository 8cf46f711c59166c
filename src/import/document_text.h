#pragma once
// The document Edit > Document reads, of any size: decoded a piece at a time and held only
// from the point the extraction still needs (what it has neither echoed nor copied yet) to
// as far as it has read. Characters are counted from the start of the document.

#include <string>
#include <string_view>

#include "import/document_token.h"
#include "ui/pc/import_decoding.h"

namespace mdx {

class DocumentText {
 public:
  // path is the document's name as the program holds it, for the message of a limit.
  DocumentText(ImportTextReader reader, std::string path)
      : reader_(std::move(reader)), path_(std::move(path)) {}

  // True when the document has character i (read on as far as needed).
  bool has(size_t i);
  // The token that starts at character begin (which the document has), read on until it
  // and what may belong to it have come in. A token longer than any file the program reads
  // whole is refused (out of memory, naming the document).
  DocumentToken token(size_t begin);
  // Characters begin..end (held).
  std::string_view chars(size_t begin, size_t end) const;
  char at(size_t i) const { return text_.text[i - base_]; }
  // The document's own bytes of characters begin..end; from the first character on, every
  // byte before it too.
  std::string bytes(size_t begin, size_t end) const;
  // Characters before i are no longer needed (the one just before it is kept, for the line
  // end it may start).
  void forget(size_t i);
  // One past the last character read so far.
  size_t end() const { return base_ + text_.text.size(); }

 private:
  bool load();
  size_t rawAt(size_t i) const { return rawBase_ + text_.raw[i - base_]; }

  ImportTextReader reader_;
  std::string path_;
  std::string raw_;            // the bytes of the characters held, and any after them
  DecodedText text_{"", {0}};  // the characters held; text_.raw counts in raw_
  size_t base_ = 0;            // the document's character text_.text[0]
  size_t rawBase_ = 0;         // the document's byte raw_[0]
  bool ended_ = false;         // the reader has given everything
};

}  // namespace mdx
