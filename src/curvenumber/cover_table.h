#pragma once

#include <string>

#include "platform/dos_files.h"

// The cover table of the shared record, read from COVER.DAT: per record an
// 80-character text (the description ended by the end marker, the condition
// text from column 41) and the four two-character curve numbers of soil
// groups A to D.

constexpr int coverRecordCount = 95;
constexpr char coverEndMarker = '\x80';

/// True when the table holds a loaded file: record 2 carries its end marker.
bool coverTableLoaded();

/// Reads records 1..95 from file into the table, each set to blanks before it is read;
/// false at the first record that cannot be read (the records before it stay).
bool readCoverRecords(InputFile& file);

/// What a read of COVER.DAT found.
enum class CoverRead { loaded, missing, unreadable };

/// Reads COVER.DAT from the first configured device that holds it into the table.
CoverRead readCoverTable();

/// The line a land-use page shows for record: the description up to its end marker, at
/// most 40 columns (the first 40 when it has none or is empty), then the text from column
/// 41 without trailing blanks.
std::string coverLineText(int record);

/// True when record carries curve numbers (its soil group A text is not two blanks).
bool coverHasCurveNumbers(int record);

/// The two-character curve-number text of record for soil group 1..4.
std::string coverCurveNumber(int record, int soilGroup);
