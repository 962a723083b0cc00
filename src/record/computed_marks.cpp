/*
 * Reads and writes single characters of the record's mark text by position.
 */
#include "record/computed_marks.h"

#include <cstddef>

#include "record/shared_data.h"

char computedMark(int position) {
  // Position 0 wraps to a huge index, so it reads as a blank.
  const auto index = static_cast<std::size_t>(position - 1);
  return index < shared.computedMarks.size() ? shared.computedMarks[index] : ' ';
}

void setComputedMark(int position, char mark) {
  if (shared.computedMarks.size() < computedMarkCount)
    shared.computedMarks.resize(computedMarkCount, ' ');
  shared.computedMarks[static_cast<std::size_t>(position - 1)] = mark;
}
