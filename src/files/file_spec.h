#pragma once
// A file as the picker hands it around: directory, name and extension, and
// the helpers that split a typed file name and turn a short name into a name pattern.

#include <string>
#include <string_view>

namespace mdx {

// The extension the picker gives back when the user cancelled with Escape.
inline constexpr std::string_view kCancelExtension = "Escape";

struct FileSpec {
  std::string directory;  // "" or a directory ending in "/"; never shown by the picker
  std::string name;       // the part before the dot
  std::string extension;  // the part after the dot, without it; "Escape" after a cancel

  bool cancelled() const { return extension == kCancelExtension; }
  bool operator==(const FileSpec&) const = default;
};

// Splits a typed file name into `file`, in place: everything up to and including the
// last '/' (a '\' counts as one and is stored as '/') becomes the directory; the rest up
// to its first '.' becomes the name, and what follows that dot the extension. The
// directory and the extension are replaced only when the text holds them; the name always.
void SPLITSPEC(std::string_view spec, FileSpec& file);

// A name shorter than 8 characters padded with '?' to 8 ("AB" -> "AB??????", "" ->
// "????????"); longer names stay as they are.
std::string NamePattern(std::string_view name);

}  // namespace mdx
