/*
 * Packs tag pairs into one annotation line and unpacks them again. The writer, the recogniser and
 * the reader share Head(), so its text must stay the same for saved games to be read; likewise the
 * reader undoes exactly the escaping the writer adds.
 */
#include "game/kept_tags.h"

#include <algorithm>

#include "game/annotation.h"

namespace mdx {

namespace {

constexpr std::string_view kMark = "PGN tags";

// " 999:PGN tags"
std::string Head() { return AnnotationPrefix(kKeptTagsPly) + std::string(kMark); }

}  // namespace

KeptTags KeptTagsAnnotation(const std::vector<PgnTag>& tags) {
  KeptTags kept;
  std::string line = Head();
  for (const PgnTag& tag : tags) {
    std::string pair = " [" + tag.name + " \"";
    for (char c : tag.value) {
      if (c == '\\' || c == '"') pair += '\\';
      pair += c;
    }
    pair += "\"]";
    // A tag is dropped whole, yet later ones are still tried: at 990 bytes a pair of 12 is left
    // out, but a following pair of 10 fits.
    if (line.size() + pair.size() > kKeptTagsLineLimit) {
      ++kept.dropped;
      continue;
    }
    line += pair;
  }
  if (line.size() > Head().size()) kept.annotation = std::move(line);
  return kept;
}

bool IsKeptTagsAnnotation(std::string_view annotation) {
  const std::string head = Head();
  // The head must end the line or be followed by a blank, so "PGN tagsets" is ordinary text.
  return annotation.starts_with(head) &&
         (annotation.size() == head.size() || annotation[head.size()] == ' ');
}

std::vector<PgnTag> KeptTagsOf(const GameRecord& game) {
  std::vector<PgnTag> tags;
  const int count = std::min(game.annotationCount, kAnnotationCapacity);
  // The search runs from the end, where the tags stand, and only the first match is read.
  for (int i = count; i >= 1; --i) {
    const std::string& annotation = game.annotations[static_cast<size_t>(i)];
    if (!IsKeptTagsAnnotation(annotation)) continue;
    // [Name "value"] pairs, the value's quotes and backslashes escaped.
    size_t at = Head().size();
    for (;;) {
      at = annotation.find('[', at);
      if (at == std::string::npos) break;
      const size_t blank = annotation.find(" \"", at);
      if (blank == std::string::npos) break;
      PgnTag tag{annotation.substr(at + 1, blank - at - 1), ""};
      size_t k = blank + 2;
      for (; k < annotation.size() && annotation[k] != '"'; ++k) {
        // A backslash makes the next character literal, so an escaped quote does not end the
        // value.
        if (annotation[k] == '\\' && k + 1 < annotation.size()) ++k;
        tag.value += annotation[k];
      }
      if (!tag.name.empty() && tag.name.find_first_of(" []\"") == std::string::npos)
        tags.push_back(std::move(tag));
      // Resuming at the closing quote keeps a "[" inside a value from starting another tag.
      at = k;
    }
    break;
  }
  return tags;
}

}  // namespace mdx
