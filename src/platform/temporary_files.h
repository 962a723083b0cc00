#pragma once

#include <string>

// The temporary files this process has open, so that an interrupt or a
// termination (SIGINT, SIGTERM, SIGHUP) removes them before the signal takes
// its usual course. While one is registered the signals go through a handler
// of ours that then hands them to whatever handled them before.

/// Registers hostPath; the slot to release, or -1 when all slots are taken.
int registerTemporary(const std::string& hostPath);
/// Forgets the file of slot (from registerTemporary; -1 is ignored).
void releaseTemporary(int slot);
