/*
 * Sends the text of a print to the printer, a replacing file or a string in memory, as chosen by
 * the flags the opening functions set. Each opening function first closes what the channel held,
 * discarding an unfinished file, and sets open last, so a failed opening leaves the channel
 * closed.
 */
#include "files/report_channel.h"

#include "platform/errors.h"
#include "platform/printer.h"

ReportChannel::~ReportChannel() { closeChannel(*this, false); }

int openPrinterChannel(ReportChannel& channel) {
  closeChannel(channel, false);
  if (int error = printerOpen()) return error;
  channel.toPrinter = true;
  channel.toMemory = false;
  channel.open = true;
  return errNone;
}

int openFileChannel(ReportChannel& channel, const std::string& hostPath) {
  closeChannel(channel, false);
  if (int error = openReplacingPath(hostPath, channel.file)) return error;
  channel.toPrinter = false;
  channel.toMemory = false;
  channel.open = true;
  return errNone;
}

void openMemoryChannel(ReportChannel& channel) {
  closeChannel(channel, false);
  channel.toPrinter = false;
  channel.toMemory = true;
  channel.text.clear();
  channel.open = true;
}

int writeChannel(ReportChannel& channel, std::string_view text) {
  if (!channel.open) return errBadFileMode;
  if (channel.toPrinter) return printerWrite(text);
  if (channel.toMemory) {
    channel.text += text;
    return errNone;
  }
  return writeReplacing(channel.file, text);
}

int closeChannel(ReportChannel& channel, bool keep) {
  if (!channel.open) return errNone;
  // Cleared before the output is closed, so a later close, such as the destructor's, does nothing
  // even if this one fails.
  channel.open = false;
  if (channel.toPrinter) return printerClose();
  if (channel.toMemory) return errNone;
  if (!keep) {
    abandonReplacing(channel.file);
    return errNone;
  }
  return commitReplacing(channel.file, false);
}

int reopenChannel(ReportChannel& channel) {
  if (!channel.open || !channel.toPrinter) return errNone;
  // open stays true if the printer cannot be opened again, so the caller can try once more.
  printerClose();
  return printerOpen();
}
