#pragma once

#include <string>
#include <vector>

#include "hydrology/hydrograph_table.h"

// What must hold before the tabular compute runs.

/// The first reason the compute cannot start, "" when it can: a named row without area,
/// CN, Tc or rain text, no named row, no rainfall type, no table for it (loaded into table
/// when it is there), a gap between the named rows. texts are the field texts (1-based).
std::string tabularComputeRefusal(HydrographTable& table, const std::vector<std::string>& texts);
