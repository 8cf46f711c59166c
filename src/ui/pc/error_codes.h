#pragma once
// The codes of the error table, each under one name. A PcError carries one of them; the
// report shows the table's message for it, or "Error #" with the code and the place it arose
// for the codes marked "no message". The numbers are the table's and appear on the screen.

namespace mdx {

// A value outside its range in a screen, colour or display-mode operation.
inline constexpr int kErrorIllegalFunctionCall = 5;
// A number read from a file that does not fit its field (no message).
inline constexpr int kErrorOverflow = 6;
// No memory left; also a file too large to be held whole.
inline constexpr int kErrorOutOfMemory = 7;
// A count or index outside its list, or an unexpected failure of the program (no message).
inline constexpr int kErrorSubscriptOutOfRange = 9;
// Not a number where a number line is expected (no message).
inline constexpr int kErrorTypeMismatch = 13;
// The printer did not take the output in time.
inline constexpr int kErrorDeviceTimeout = 24;
// The printer or its spooler refused the job.
inline constexpr int kErrorDeviceFault = 25;
inline constexpr int kErrorOutOfPaper = 27;
// A channel number that is not valid or not open, or an output channel without a name.
inline constexpr int kErrorBadFileName = 52;
inline constexpr int kErrorFileNotFound = 53;
// A channel used against the way it was opened (no message).
inline constexpr int kErrorBadFileMode = 54;
// A channel opened a second time (no message).
inline constexpr int kErrorFileAlreadyOpen = 55;
inline constexpr int kErrorFileAlreadyExists = 58;
// No space or quota left.
inline constexpr int kErrorDiskFull = 61;
// Reading went past the end of a file.
inline constexpr int kErrorInputPastEnd = 62;
// A file name the system refuses: too long, or not valid.
inline constexpr int kErrorMalformedFileName = 64;
inline constexpr int kErrorTooManyFiles = 67;
// No printer spooler or device.
inline constexpr int kErrorDeviceUnavailable = 68;
inline constexpr int kErrorDiskNotReady = 71;
// An input or output error of the medium.
inline constexpr int kErrorDiskMedia = 72;
// The file or path cannot be used: permission, a read-only target, a directory for a file.
inline constexpr int kErrorNoAccess = 75;
// A directory on the path does not exist.
inline constexpr int kErrorPathNotFound = 76;

}  // namespace mdx
