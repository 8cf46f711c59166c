#pragma once
// A file as the picker hands it around: directory, name and extension, and
// the helpers that split a typed file name and turn a short name into a name pattern.

#include <string>
#include <string_view>

namespace mdx {

// The extension the picker gives back when the user cancelled.
inline constexpr std::string_view kCancelExtension = "Escape";

struct FileSpec {
  std::string directory;  // "" or a directory ending in "/"; never shown by the picker
  std::string name;       // the part before the last dot
  std::string extension;  // the part after it, without the dot; "Escape" after a cancel
  // True when name and extension are a file the user chose in the list, spelled as the
  // directory holds it: it is opened or replaced as it is, not looked up as a pattern.
  bool listed = false;

  bool cancelled() const { return extension == kCancelExtension; }
  bool operator==(const FileSpec&) const = default;
};

// Splits a typed file name into `file`, in place: everything up to and including the
// last '/' (a '\' counts as one and is stored as '/') becomes the directory; the rest up
// to its last '.' becomes the name, and what follows that dot the extension (so a name
// may hold dots: "my.game.GAM" is my.game and GAM). The directory and the extension are
// replaced only when the text holds them; the name always.
void SPLITSPEC(std::string_view spec, FileSpec& file);

// The pattern a typed name stands for: a name shorter than 8 characters matches every
// name that begins with it, however long ("AB" -> "AB*", "" -> "*"); a name of 8
// characters or more matches as it is.
std::string NamePattern(std::string_view name);

}  // namespace mdx
