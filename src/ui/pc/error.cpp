#include "ui/pc/error.h"

#include <cerrno>

namespace mdx {

PcError::PcError(int code, int location)
    : std::runtime_error("error " + std::to_string(code)), code_(code), location_(location) {}

void RaiseError(int code, int location) { throw PcError(code, location); }

int ErrorCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return 53;
    case ENOTDIR:
      return 76;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:  // a FIFO without a reader, a device that is not there
    case ELOOP:
      return 75;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // over the file-size limit of the process
      return 61;
    case EIO:
      return 72;
    case ENAMETOOLONG:
    case EINVAL:
      return 64;
    case EMFILE:
    case ENFILE:
      return 67;
    default:
      return 72;
  }
}

}  // namespace mdx
