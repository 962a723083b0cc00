#pragma once

#include <string>
#include <string_view>

#include "platform/replacing_file.h"

// The open output of a print: the printer device, or a print file that is
// written under a temporary name in its own directory and renamed into place
// only when the print is kept, so that a failed print leaves an older file whole;
// or a text in memory, which the batch commands write out themselves.
struct ReportChannel {
  bool toPrinter = false;
  bool toMemory = false;
  std::string text;    // what a memory channel was given
  ReplacingFile file;  // the print file being written
  bool open = false;
  ReportChannel() = default;
  ReportChannel(const ReportChannel&) = delete;
  ReportChannel& operator=(const ReportChannel&) = delete;
  ~ReportChannel();  // discards a print file still open
};

/// Opens the printer; 0 or the printer's error (platform/errors.h).
int openPrinterChannel(ReportChannel& channel);
/// Starts a print file to become hostPath; errors as openReplacingPath (errPathNotFound when
/// its directory is missing, errPermissionDenied when it cannot be written there).
int openFileChannel(ReportChannel& channel, const std::string& hostPath);
/// Starts an empty text in memory (channel.text); it cannot fail.
void openMemoryChannel(ReportChannel& channel);
/// Writes text as it is (CP437 bytes, line ends and form feeds included); errBadFileMode
/// when not open, errDiskFull, errDeviceIo, or the printer's error.
int writeChannel(ReportChannel& channel, std::string_view text);
/// Closes the channel: a kept print file replaces its target, a discarded one is removed.
/// 0, or the error of the last flush, close or rename (the file is then discarded); 0 when
/// not open.
int closeChannel(ReportChannel& channel, bool keep);
/// For the printer, closes and opens it again (a new print job) after the user has put
/// it right; a print file goes on where it stood. 0 or the error of the opening.
int reopenChannel(ReportChannel& channel);
