#pragma once

#include <string>
#include <string_view>

#include "hydrology/exact_outlet.h"
#include "record/shared_data.h"

// The computed results of a project as CSV tables (RFC 4180: CR LF line ends, a
// field quoted when it holds a comma, a quote or a line end, quotes doubled).
// Every table has one header row whose column names carry their units, then one
// row per storm, time or result. Each row also holds the inputs that produced it
// (the same in every row) and ends with a `given` field: the names of the row's
// columns whose values were entered, separated by semicolons; every other value was
// computed. A value that does not apply is an empty field. Texts are UTF-8 and numbers
// keep every digit of the stored single-precision value.

/// A field of a CSV record, quoted when it must be.
std::string csvField(std::string_view text);
/// The text of a number in a CSV field: the fewest digits that read back to value ("0.5").
std::string csvNumber(float value);

/// storm, frequency_yr, rainfall_in, runoff_in, ia_p, ia_p_used, unit_peak_csm_per_in,
/// peak_cfs, then the watershed (rainfall_type, drainage_area_ac, curve_number, tc_h,
/// pond_swamp_ac, pond_swamp_pct, pond_factor) and given: one row per storm whose frequency
/// and rainfall were entered.
std::string graphicStormsCsv(const SharedProjectData& data);
/// time_h, NAME_cfs for every named subarea and outlet_cfs, then the storm (rainfall_type,
/// frequency_yr, rainfall_24h_in, ia_p_interpolated), every subarea's NAME_area_sq_mi,
/// NAME_curve_number, NAME_rainfall_in, NAME_tc_h, NAME_tt_h, NAME_downstream, and given:
/// one row per time point. With exact hydrographs (available), NAME_exact_cfs per subarea
/// and outlet_exact_cfs follow outlet_cfs, to a tenth of a cfs.
std::string tabularHydrographCsv(const SharedProjectData& data, const ExactOutlet* exact = nullptr);
/// One row of the storage method's inputs and result (rainfall_type, frequency_yr,
/// rainfall_24h_in, curve_number, drainage_area_ac, runoff_in, peak_inflow_cfs, routing,
/// peak_outflow_cfs, storage_in, storage_ac_ft, given); the rainfall and curve number are
/// empty when the runoff was typed.
std::string storageResultCsv(const SharedProjectData& data);
