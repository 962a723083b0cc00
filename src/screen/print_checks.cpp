/*
 * Decides whether the print dialog may open and, if not, builds the text that says why.
 * printRefusal picks the rules by screen number: a result still waiting for its compute, here a
 * state of 1, blocks printing and is named in the refusal. An empty string means printing may
 * start.
 */
#include "screen/print_checks.h"

#include "record/shared_data.h"
#include "screen/messages.h"

namespace {

// The method name is lent to shared.message only while text 1 is built.
std::string computeFirst(const char* method) {
  const std::string kept = shared.message;
  shared.message = method;
  std::string text = messageText(1);
  shared.message = kept;
  return text;
}

// A procedure's own state (no data, changed since its compute, computed),
// unless another method it depends on waits for its compute.
std::string procedureRefusal(int16_t state, const char* pendingMethod) {
  // A pending method outranks the procedure's own state: with state 0 and storage at 1, the answer
  // names STORAGE instead of giving text 2.
  if (pendingMethod) return computeFirst(pendingMethod);
  if (state == 0) return messageText(2);
  if (state == 1) return messageText(3);
  return "";
}

const char* pendingStorage() { return shared.storageState == 1 ? "STORAGE" : nullptr; }

}  // namespace

std::string printRefusal(int method) {
  switch (method) {
    case 3:
      if (shared.graphicState == 1) return computeFirst("GRAPHIC");
      if (shared.tabularState == 1) return computeFirst("TABULAR");
      return "";
    case 4:
      return procedureRefusal(shared.graphicState, pendingStorage());
    case 5:
      return procedureRefusal(shared.tabularState, pendingStorage());
    case 6: {
      const char* pending = shared.tabularState == 1   ? "TABULAR"
                            : shared.graphicState == 1 ? "GRAPHIC"
                                                       : nullptr;
      return procedureRefusal(shared.storageState, pending);
    }
    default:
      if (shared.graphicState == 1) return computeFirst("GRAPHIC");
      if (shared.tabularState == 1) return computeFirst("TABULAR");
      if (shared.storageState == 1) return computeFirst("STORAGE");
      return "";
  }
}
