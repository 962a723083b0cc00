#pragma once

#include <string>

// Why the storage procedure cannot compute or print now.

/// The first missing input of a storage compute, "" when none: " Peak Inflow",
/// replaced by the first of " Drainage Area", " Rainfall-Type", " Rainfall
/// Frequency", and by the runoff mode " 24-Hour Rainfall" or " Curve Number" (runoff
/// computed) or " Runoff Volume" (runoff given); followed by " missing".
std::string storageMissingInput();
