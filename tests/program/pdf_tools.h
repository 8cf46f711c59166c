#pragma once
// Reading PDF files back with poppler's tools, as a user's viewer would show them.

#include <cstdio>
#include <string>

namespace mdx::test {

// Runs a command and gives back its standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, pipe)) > 0) out.append(block, got);
    ::pclose(pipe);
  }
  return out;
}

// The text of a PDF file in reading order, each run of blanks and line ends as one blank
// (how far apart the text tool sets words varies).
inline std::string PdfWords(const std::string& path) {
  std::string text;
  for (char c : CommandOutput("pdftotext -layout '" + path + "' - 2>&1")) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!text.empty() && text.back() != ' ')) text += blank ? ' ' : c;
  }
  return text;
}

}  // namespace mdx::test
