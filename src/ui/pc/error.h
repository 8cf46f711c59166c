#pragma once
// Failures of the machine. Every one carries the code of the program's error table and is
// thrown where it happens; the recovery areas of the shell catch it.

#include <stdexcept>
#include <string>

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

[[noreturn]] void RaiseError(int code, int location = 0);

// Maps an errno value to the error table: ENOENT 53, ENOTDIR 76,
// EACCES/EPERM/EROFS/EISDIR/ENXIO/ELOOP 75, ENOSPC/EDQUOT/EFBIG 61, EIO 72,
// ENAMETOOLONG/EINVAL 64, EMFILE/ENFILE 67; anything else 72.
int ErrorCodeFromErrno(int err);

// Thrown by a blocking wait when no input will ever come again (a headless key script
// that ran out). main turns it into exit status 3.
struct InputExhausted {};

}  // namespace mdx
