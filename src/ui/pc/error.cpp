#include "ui/pc/error.h"

#include <cerrno>

namespace mdx {

PcError::PcError(int code, int location)
    : std::runtime_error("error " + std::to_string(code)), code_(code), location_(location) {}

void RaiseError(int code, int location) { throw PcError(code, location); }

int ErrorCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
      return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:  // a FIFO without a reader, a device that is not there
    case ELOOP:
      return kErrorNoAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // over the file-size limit of the process
      return kErrorDiskFull;
    case EIO:
      return kErrorDiskMedia;
    case ENAMETOOLONG:
    case EINVAL:
      return kErrorMalformedFileName;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyFiles;
    default:
      return kErrorDiskMedia;
  }
}

}  // namespace mdx
