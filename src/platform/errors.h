#pragma once

// Positive error numbers reported by file, directory and printer operations.
// They follow the classic MS-DOS error numbering that the messages show.
constexpr int errNone = 0;
constexpr int errOverflow = 6;
constexpr int errItemTooLong = 23;  // an item of a data file longer than any text held
constexpr int errTypeMismatch = 13;
constexpr int errDeviceTimeout = 24;
constexpr int errDeviceFault = 25;
constexpr int errBadFileMode = 54;
constexpr int errFileNotFound = 53;
constexpr int errDeviceIo = 57;
constexpr int errFileExists = 58;
constexpr int errDiskFull = 61;
constexpr int errInputPastEnd = 62;
constexpr int errBadRecordNumber = 63;
constexpr int errBadFileName = 64;
constexpr int errDamagedFile = 66;   // data after the last field, or a last line not ended
constexpr int errFileTooLarge = 67;  // a file larger than any the program writes
constexpr int errDeviceUnavailable = 68;
constexpr int errPermissionDenied = 70;
constexpr int errDiskNotReady = 71;
constexpr int errPathAccess = 75;
constexpr int errPathNotFound = 76;
