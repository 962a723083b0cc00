#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/one_based.h"

// Flow paths of the subareas of a tabular watershed down to its outlet.

constexpr int maxPathLength = 10;

/// Subareas from one subarea down to the last one traced, the subarea itself first.
struct FlowPath {
  Array1<int16_t, maxPathLength> subarea{};
  int16_t length = 0;
};

/// Flow paths of all subareas and what they give.
struct FlowTrace {
  Array1<FlowPath, 10> path;
  Array1<bool, 10> reachesOutlet{};  // the trace ended at a subarea without a downstream name
  Array1<float, 10> timeToOutlet{};  // hours, sum of the travel times below the subarea
  Array1<bool, 10> fromTcTt{};       // a travel time below the subarea came from the TcTt routine
  int16_t error = 0;                 // 0, 1 a path of more than ten subareas, 3 a name not found
  int16_t failingSubarea = 0;        // error 3: the last subarea whose downstream name was unknown
  std::string missingName;           // error 3: that downstream name
};

/// Traces subareas 1..count through their downstream names (compared upper-cased) to the
/// outlet. marks are the four-per-subarea transfer markers; "*" at 4p marks subarea p's
/// travel time as supplied by the TcTt routine. Every subarea is traced; the last error wins.
FlowTrace traceFlowPaths(int count, const Array1<std::string, 11>& names,
                         const Array1<std::string, 10>& downstream,
                         const Array1<float, 10>& travelTime, std::string_view marks);
