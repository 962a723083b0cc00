#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hydrology/storage_curve.h"
#include "plot/plot_chart.h"

// The plot of a storage compute: the storage curve of the rainfall type over
// the range of peak outflow to inflow the method allows, with the computed
// basin marked on it.

/// (Qo/Qi, Vs/Vr) of the last compute in the shared record; empty when it has none (no
/// runoff or no peak inflow).
std::optional<std::pair<double, double>> computedStorageRatios();

/// The chart of the curve of rainfall type typeIndex of table and the computed point.
Chart storageChart(const StorageCoefficients& table, int typeIndex);

/// The lines of the plot's help page.
std::vector<std::string> storagePlotHelp();
