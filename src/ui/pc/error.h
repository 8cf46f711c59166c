#pragma once
// Failures of the machine. Every one carries a code of the program's error table (named in
// error_codes.h) and is thrown where it happens; the recovery areas of the shell catch it.

#include <stdexcept>
#include <string>

#include "ui/pc/error_codes.h"

namespace mdx {

class PcError : public std::runtime_error {
 public:
  explicit PcError(int code, int location = 0);
  int code() const { return code_; }
  // Where in the program the error arose, for codes without a message of their own.
  int location() const { return location_; }

 private:
  int code_;
  int location_;
};

// A failure tied to one file, which the report names: the path as the program holds it
// (code page 437) and, where the code's message alone would not say why, a note ("a link
// to a file that does not exist").
class FileError : public PcError {
 public:
  FileError(int code, std::string path, std::string note = "", int location = 0)
      : PcError(code, location), path_(std::move(path)), note_(std::move(note)) {}
  const std::string& path() const { return path_; }
  const std::string& note() const { return note_; }

 private:
  std::string path_;
  std::string note_;
};

[[noreturn]] void RaiseError(int code, int location = 0);

// Maps an errno value to the error table: ENOENT a missing file, ENOTDIR a missing path,
// EACCES/EPERM/EROFS/EISDIR/ENXIO/ELOOP no access, ENOSPC/EDQUOT/EFBIG a full disk, EIO a
// media error, ENAMETOOLONG/EINVAL a malformed name, EMFILE/ENFILE too many files; anything
// else a media error.
int ErrorCodeFromErrno(int err);

// Thrown by a blocking wait when no input will ever come again (a headless key script
// that ran out). main turns it into exit status 3.
struct InputExhausted {};

// Thrown by a wait when the user closed the window: the program takes it as its Quit, with
// the same questions, wherever it was waiting.
struct CloseRequested {};

// Thrown by a wait when the terminal has gone (hung up, or its input ended): nobody can
// answer a question any more. The shell writes a game with changes not saved to a file of
// its own first and says where (or why it could not); main then ends the run.
struct TerminalGone {
  std::string rescuedTo;    // the game file written, "" for none
  std::string rescueError;  // why a game with changes could not be written, "" if it was
};

}  // namespace mdx
