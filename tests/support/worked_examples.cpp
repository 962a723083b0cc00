/*
 * Puts inputs for the graphical, tabular and storage methods into the shared record by plain
 * assignment. None of the functions clears the record first, so fields they do not name keep their
 * values.
 */
#include "support/worked_examples.h"

#include <cstdint>

#include "hydrology/runoff.h"
#include "record/shared_data.h"

void enterGraphicWorkedExample() {
  shared.graphicArea = 640;
  shared.graphicAreaUnits = 1;
  shared.graphicCN = 75;
  shared.graphicTc = 1.5f;
  shared.rainTypeName = "II";
  shared.rainTypeIndex = 3;
  // The single storm goes in slot 1, with its rain as text, unlike the number in storageRain24.
  shared.stormFrequency[1] = "100";
  shared.stormRain[1] = "5.0";
}

void enterTabularWorkedExample() {
  shared.tabRainType = "II";
  shared.tabFrequency = "100";
  shared.tabInterpolate = 2;
  struct Subarea {
    const char* name;
    const char* downstream;
    float area;
    int16_t cn;
    float travel;
  };
  const Subarea subareas[] = {{"ONE", "THREE", .386f, 75, 0.f},
                              {"TWO", "THREE", .193f, 65, 0.f},
                              {"THREE", "", .927f, 70, .2f}};
  int k = 0;
  for (const Subarea& s : subareas) {
    // Index 0 is skipped. The empty downstream name leaves THREE, at index 3, draining to no other
    // subarea.
    ++k;
    shared.subareaName[k] = s.name;
    shared.tabDownstream[k] = s.downstream;
    shared.tabArea[k] = s.area;
    shared.tabCN[k] = s.cn;
    shared.tabTc[k] = .5f;
    shared.tabTt[k] = s.travel;
    shared.tabRain[k] = 5.9f;
  }
}

void enterStorageWorkedExample() {
  shared.storageArea = 640;
  shared.storageAreaUnits = 1;
  shared.storageFrequency = "100";
  shared.storageTypeName = "II";
  shared.storageTypeIndex = 3;
  shared.storageRain24 = 5.0f;
  shared.storageCN = 75;
  // Sizing the string first makes index 41 valid even when it was empty; marks already within the
  // 44 are kept.
  shared.computedMarks.resize(44, ' ');
  shared.computedMarks[41] = '*';
  shared.storageRunoffMode = 1;
  // Computed from the same rain and curve number as set above, so the three values agree.
  shared.storageRunoff = computeRunoff(5.0f, 75).runoff;
  shared.storagePeakInflow = 100;
  shared.storagePeakOutflow = 40;
  shared.storageRoutingMode = 1;
}
