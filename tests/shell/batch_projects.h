#pragma once

#include <string>

#include "support/temp_drive.h"

// Project files as the screens leave them, for the batch commands: inputs entered,
// methods not yet computed (state 1), so that only a recompute gives results.

enum class BatchProject {
  graphic,         // four storms of type II, with a storage basin fed by storm 2
  tabular,         // three subareas of type II, one flowing through another, with storage
  curveNumberOnly  // land uses of two subareas and the times of one, nothing computed
};

/// Fills `shared` (initialised first) with the project's data.
void fillBatchProject(BatchProject project);
/// Writes `shared` as it stands to NAME in drive's directory; returns its host path.
std::string writeSharedProject(const TempDrive& drive, const std::string& name);
/// Writes the project to NAME in drive's directory; returns its host path.
std::string writeBatchProject(const TempDrive& drive, const std::string& name,
                              BatchProject project);
