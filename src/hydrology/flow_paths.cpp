/*
 * Follows each subarea's downstream names to the outlet and sums the travel times passed on the
 * way. traceFlowPaths starts afresh from every subarea and lets findSubarea turn each name into an
 * index, until a name is empty or unknown or the path is full. An error ends only that subarea's
 * trace, which then keeps reachesOutlet false and zero hours.
 */
#include "hydrology/flow_paths.h"

#include "platform/text_case.h"

namespace {

// First subarea 1..count whose name matches wanted (already upper-cased); 0 for none.
// An empty name marks the outlet and matches nothing.
int findSubarea(int count, const Array1<std::string, 11>& names, const std::string& wanted) {
  if (wanted.empty()) return 0;
  // With duplicate names the lowest index wins.
  for (int j = 1; j <= count; ++j)
    if (upperCased(names[j]) == wanted) return j;
  return 0;
}

}  // namespace

FlowTrace traceFlowPaths(int count, const Array1<std::string, 11>& names,
                         const Array1<std::string, 10>& downstream,
                         const Array1<float, 10>& travelTime, std::string_view marks) {
  FlowTrace trace;
  for (int k = 1; k <= count; ++k) {
    FlowPath& path = trace.path[k];
    path.subarea[1] = static_cast<int16_t>(k);
    path.length = 1;
    while (true) {
      const std::string& below = downstream[path.subarea[path.length]];
      const int j = findSubarea(count, names, upperCased(below));
      if (j != 0) {
        // Ten subareas cannot make a longer path without passing one twice.
        if (path.length == maxPathLength) {
          trace.error = 1;
          break;
        }
        path.subarea[++path.length] = static_cast<int16_t>(j);
        continue;
      }
      if (!below.empty()) {
        trace.error = 3;
        trace.failingSubarea = static_cast<int16_t>(k);
        trace.missingName = below;
        break;
      }
      double hours = 0;
      bool supplied = false;
      // Starts at 2 because a subarea's own travel time does not count: path 1, 3, 5 adds those of
      // 3 and 5.
      for (int e = 2; e <= path.length; ++e) {
        const int p = path.subarea[e];
        hours += travelTime[p];
        // Zero-based place of the marker: p = 3 gives 11, the twelfth character. Beyond the end of
        // marks a subarea counts as unmarked.
        const std::size_t mark = 4 * static_cast<std::size_t>(p) - 1;
        if (mark < marks.size() && marks[mark] == '*') supplied = true;
      }
      trace.reachesOutlet[k] = true;
      trace.timeToOutlet[k] = static_cast<float>(hours);
      trace.fromTcTt[k] = supplied;
      break;
    }
  }
  return trace;
}
