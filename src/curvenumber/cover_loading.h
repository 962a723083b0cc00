#pragma once

// Loading the cover table where the user can mend a missing or unreadable file.

/// Shown after the user gave up loading the cover table.
inline constexpr const char* coverLoadFailedText = " Load of Cover Description File failed ";

/// Reads COVER.DAT, asking the user to retry while it is missing or unreadable; false
/// after Esc.
bool loadCoverTable();
