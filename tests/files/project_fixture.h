#pragma once

#include "record/shared_data.h"

// A project that holds data of every procedure, for the project-file tests
// and the fuzz seeds: land uses (one slot with three, slot 11 with one), Tc/Tt
// segments, storms, tabular subareas with hydrographs, and storage results.
// Numbers include fractions that need all nine digits of a single; texts
// include commas, blanks at both ends and characters beyond ASCII.

/// Fills every saved field of data; fields the file does not hold are not touched.
/// graphic and tabular choose which method's data (and state 2) the project has.
void fillProject(SharedProjectData& data, bool graphic, bool tabular);
