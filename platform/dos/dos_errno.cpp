// The mapping of errno values to DOS error codes and critical errors.
#include "platform/dos/dos_errno.h"

#include <cerrno>

#include "platform/dos/dos_kernel.h"

namespace tessalum {

namespace {

DosFailure Plain(uint16_t code, uint16_t extended = 0) { return {code, extended != 0 ? extended : code, {}}; }

DosFailure Critical(uint8_t criticalCode) {
  // DOS reports a critical error as extended error 19 + its code.
  return {dos_code::kFailOnCritical, static_cast<uint16_t>(19 + criticalCode), criticalCode};
}

}  // namespace

DosFailure DosFailureFromErrno(int error, ErrnoContext context) {
  switch (error) {
    case ENOENT:
      return Plain(context == ErrnoContext::kFile ? dos_code::kFileNotFound : dos_code::kPathNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return Plain(dos_code::kPathNotFound);
    case EMFILE:
    case ENFILE:
      return Plain(dos_code::kTooManyOpenFiles);
    case EBADF:
      return Plain(dos_code::kInvalidHandle);
    case EXDEV:
      return Plain(dos_code::kNotSameDevice);
    case ETXTBSY:
      return Plain(dos_code::kAccessDenied, dos_code::kSharingViolation);
    case EAGAIN:
      return Plain(dos_code::kAccessDenied, dos_code::kLockViolation);
    case EROFS:
      return Critical(critical_code::kWriteProtected);
    case EIO:
      return Critical(critical_code::kGeneralFailure);
#ifdef ENOMEDIUM
    case ENOMEDIUM:
      return Critical(critical_code::kDriveNotReady);
#endif
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENOSPC:
    case EDQUOT:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
    default:
      // DOS answers a full directory, a refused file and anything it has no word for alike.
      return Plain(dos_code::kAccessDenied);
  }
}

}  // namespace tessalum
