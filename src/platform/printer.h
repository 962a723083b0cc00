#pragma once

#include <string>
#include <string_view>
#include <vector>

// The printer device "LPT1:": a print command (default `lp`) run without a
// shell that receives the printed text on its standard input. A headless
// session captures the text instead.

/// Sets the print command and its arguments.
void setPrinterCommand(std::vector<std::string> argv);
/// Captures printed text into *capture instead of running a command (nullptr: stop capturing).
void setPrinterCapture(std::string* capture);

/// Opens the printer; 0 or a positive error number (command missing or not startable).
int printerOpen();
/// Sends text (CP437 bytes; character 12 is a form feed); 0 or an error number.
int printerWrite(std::string_view text);
/// Closes the printer and waits for the command; an error number when it exits non-zero.
int printerClose();
