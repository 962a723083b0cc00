#pragma once

#include "hydrology/flow_paths.h"

// The two screens a tabular compute ends on: the subarea and composite flows
// at ten consecutive times (48), and after a failed compute the downstream
// flow paths of the subareas (75).

constexpr int windowColumns = 10;

/// First time index of the results window: the composite peak in the sixth column where
/// possible, never past the last time, never before the first.
int firstWindowColumn(int peakIndex, int timeCount);
/// The window start after an arrow: one time later while the last column stays within
/// timeCount, one earlier while above 1; start itself when it cannot move.
int scrolledWindow(int start, int timeCount, bool later);

/// Paints the results screen with the window from time index start: the times, the flow of
/// every named subarea and the composite flow.
void drawResultsScreen(int start);
/// Paints the flow-path screen: the identification lines, and for every named subarea its
/// time to the outlet and the subareas below it on its path.
void drawFlowPathScreen(const FlowTrace& trace);
