#pragma once

#include <string>
#include <string_view>

#include "hydrology/exact_outlet.h"
#include "record/shared_data.h"

// The computed results of a project as CSV tables (RFC 4180: CR LF line ends, a
// field quoted when it holds a comma, a quote or a line end, quotes doubled).
// Every table has one header row whose column names carry their units, then one
// row per storm, time or result; texts are UTF-8 and numbers keep every digit of
// the stored single-precision value.

/// A field of a CSV record, quoted when it must be.
std::string csvField(std::string_view text);
/// The text of a number in a CSV field: the fewest digits that read back to value ("0.5").
std::string csvNumber(float value);

/// storm, frequency_yr, rainfall_in, runoff_in, ia_p, ia_p_used, unit_peak_csm_per_in,
/// peak_cfs: one row per storm whose frequency and rainfall were entered.
std::string graphicStormsCsv(const SharedProjectData& data);
/// time_h, then NAME_cfs for every named subarea and outlet_cfs: one row per time point.
/// With exact hydrographs (available), then NAME_exact_cfs per subarea and
/// outlet_exact_cfs, to a tenth of a cfs.
std::string tabularHydrographCsv(const SharedProjectData& data, const ExactOutlet* exact = nullptr);
/// One row of the storage method's inputs and result.
std::string storageResultCsv(const SharedProjectData& data);
