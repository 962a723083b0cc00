#pragma once

#include <cstdint>
#include <string_view>

#include "files/report_channel.h"

// The frame of every printed document: the header block, page breaks, the line
// counter and the state of a failed write. The report bodies write through the
// helpers below.
//
// Lines end with CR LF; a page ends with a form feed and no line end. A text
// placed at column n is preceded by blanks up to column n, or starts a new
// line first when the line has already passed n. A form feed starts the next
// page at column 1, so the title of a following header keeps its column.

struct ReportRun {
  ReportChannel* channel = nullptr;
  int16_t fileError = 0;         // first failed write since the start or the last retry
  int16_t lineCount = 0;         // lines on the current page; 7 after a header
  int titleIndex = 0;            // methodTitle entry of the report being printed
  int column = 1;                // column of the next character on the current line
  bool tabularFootnote = false;  // a printed time was taken over by the tabular method
};

/// The state of the running print.
extern ReportRun report;

/// Header block for methodTitle(titleIndex); lineCount becomes 7.
void reportHeader(int titleIndex);
/// Page end (with the Tc/Tt report's page footnote when it applies), form feed, and the
/// same header on the next page.
void reportPageBreak();

/// text from column (see above).
void reportAt(int column, std::string_view text);
/// text from column as a cell of a table: one blank after the text before it when that
/// reaches column, so that no two cells run together.
void reportCellAt(int column, std::string_view text);
/// text at the current position.
void reportText(std::string_view text);
/// Ends the current line (CR LF).
void reportLineEnd();
/// text, then the line end.
void reportLine(std::string_view text);
/// An empty line.
void reportEmptyLine();
/// Ends the page with a form feed and no line end.
void reportFormFeed();
/// Two carriage returns and "* - Generated for use by " + method, then the line end.
void reportGeneratedFor(std::string_view method);
/// True once a write has failed.
bool reportFailed();
