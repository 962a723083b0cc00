#pragma once

#include <string>

// Recomputes a loaded project without its screens, with the cores and data files
// the procedures use: every method whose data were entered (state above 0) is
// computed again and its state becomes 2.

/// Recomputes the graphical, tabular and storage methods of `shared` in that order; "" when
/// all went through, else the method and the reason the procedure would show.
std::string recomputeProject();
