/*
 * Fills the shared record's tabular inputs from a small table of three subareas, adding the type,
 * frequency, Tc and rain they have in common.
 */
#include "support/tabular_example.h"

#include <cstdint>

#include "shell/shared_data.h"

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
    // Counting up first puts ONE at index 1 and THREE at index 3; index 0 is left alone.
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
