#pragma once

#include <string>
#include <string_view>
#include <vector>

// The printer device "LPT1:": a print command (default `lp`) run without a
// shell that receives the printed text on its standard input. A headless
// session captures the text instead.

/// Sets the print command and its arguments (looked up in PATH, run without a shell; its own
/// output is discarded). Takes effect at the next printerOpen.
void setPrinterCommand(std::vector<std::string> argv);
/// Captures printed text into *capture (appended) instead of running a command, from the next
/// printerOpen on (nullptr: run the command again).
void setPrinterCapture(std::string* capture);

/// Headless capture only: the first write that would take the capture past afterBytes
/// bytes fails with errDeviceFault and captures nothing, as a printer that runs out of
/// paper; later writes go through again (paper loaded). Negative: no fault.
void setPrinterCaptureFault(long afterBytes);

/// Opens the printer (closing an open one first); 0, or errDeviceUnavailable when the command is
/// missing or cannot be started.
int printerOpen();
/// Sends text (CP437 bytes; character 12 is a form feed); errBadFileMode when not open,
/// errDeviceFault when the command stopped reading, errDeviceTimeout when it took no text for
/// the printer timeout, errDeviceIo otherwise.
int printerWrite(std::string_view text);
/// Closes the printer once the command has read every byte sent, and waits for it to end.
/// errDeviceFault when it let go of its input with text unread or refused a write of this
/// open, exits non-zero or is killed; errDeviceTimeout when a write timed out, it read nothing more
/// for the printer timeout, or it did not end within the printer timeout after the last byte (the
/// command then stopped); 0 when the printer was not open.
int printerClose();
/// Longest wait in milliseconds for the command to take more text, and for it to end after the
/// last byte (30000 unless changed).
void setPrinterTimeout(int milliseconds);
