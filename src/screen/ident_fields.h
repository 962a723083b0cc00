#pragma once

#include <string>

// The six identification fields of every method's first input screen (User,
// Date, Project, County, State, Subtitle) and the county rainfall look-up that
// a changed County or State starts.

/// Stores text (trimmed) of identification field 1..6 in `identData`. A date
/// (MM-DD-YY; 85..99 are 1985..1999, 00..84 are 2000..2084) with a bad part is
/// refused with its message: `identData` [2] keeps its value and newField is set to
/// field 2 (the editor keeps the cursor's column). A changed County or State looks the
/// county up in the county rainfall file (lookUpCountyRainfall). newPosition is left
/// as the editor set it.
void acceptIdentField(const std::string& text, int field, int& newField, int& newPosition);

/// Looks `identData` [4] (upper-cased) up in "COUNTY." + State, else "COUNTY.RF", on the
/// devices of `driveList`. A match fills `countyRain`, `countyFreqCount`, the storm texts
/// and `rain2yrDefault`; otherwise `countyFreqCount` is 0 and the message line says why.
/// A frequency count outside 1..7 ends the program (ProgramExit).
void lookUpCountyRainfall();
