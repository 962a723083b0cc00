#pragma once

#include <string>

#include "hydrology/storage_curve.h"

// The storage procedure's compute on the shared record, and the runoff and peak
// inflow it takes over from the tabular results.

/// Compute by `shared.storageRoutingMode`: 1 (peak outflow given) sets
/// `storageResultInches` = runoff x Vs/Vr and `storageResultAcreFeet` = inches x acres / 12;
/// 2 or 3 (storage given) sets `storageResultInches` = `storageVolumeInches` and
/// `storageResultOutflow` = Qi x Qo/Qi from the inverse curve. Returns "" when Qo/Qi lies
/// in .1 to .8 (to within 1e-7), else the refusal, to be shown followed by
/// " - compute aborted ": " Computed Qo/Qi ratio outside range of .1 to .8", or for an
/// undefined ratio " Runoff Volume is 0 - no peak outflow can be found",
/// " Qo/Qi cannot be found on the <type> storage curve", " Peak Inflow missing",
/// " Rainfall type is not one available", first of all " Frequency is outside 1 to 100 year
/// range" for a frequency the field would refuse (mode 0 gives " Enter Peak Outflow or a Storage
/// Volume before computation ", shown as it is). Results stored before a refusal stay, but a
/// result that would not be finite gives " Drainage area or runoff too large" with the three
/// results 0; `storageState` is left to the caller.
std::string computeStorage(const StorageCoefficients& table);

/// Takes over from the tabular results: `storageRunoff` = the area-weighted mean of `tabRunoff`
/// over `tabArea` of the subareas named from row 1 on, those of the tabular compute (0 when
/// the areas add up to 0), and `storagePeakInflow` = `hydroFlow`(11, `hydroPeakIndex`(11)) in
/// cfs, 0 when above 9999 or when there is no peak index.
void takeOverTabularRunoff();
