#pragma once

// Unit constants shared by every procedure, report and export.

/// Acres in one square mile.
inline constexpr float acresPerSqMi = 640;
