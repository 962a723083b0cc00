#pragma once

#include <string_view>

#include "platform/one_based.h"

// Travel time of one flow segment of a subarea: sheet flow (segments 1, 2),
// shallow concentrated flow (3, 4, 7, 8) and open channel (5, 6, 9, 10).
// Times are hours; 0 means the segment cannot be computed from its inputs.

/// Kind of segment k: 1 sheet, 2 shallow concentrated, 3 open channel; 0 outside 1..10.
int segmentKind(int k);
/// Channel slot (1..4) of channel segment k (5, 6, 9, 10); 0 for other segments.
int channelSlot(int k);

/// Manning's n for sheet flow, by surface code A..J.
extern const Array1<float, 10> sheetFlowN;

/// Sheet-flow time, hours: (n L)^0.8 / (S^0.4 P^0.5) x 0.007 with n from the one-letter
/// code A..J (either case), length L (ft), slope S (ft/ft) and 2-year 24-hour rainfall
/// P (in); 0 when the code is not one of them or L, S or P is not above 0.
float sheetFlowTime(std::string_view code, float length, float slope, float rain2yr);
/// Shallow concentrated time, hours: L / (S^0.5 x 58084.203125) for code U/u (unpaved),
/// L / (S^0.5 x 73181.515625) for P/p (paved); 0 for another code or when L or S is not
/// above 0.
float shallowFlowTime(std::string_view code, float length, float slope);
/// Open-channel time, hours: L / (V x 3600) with the given velocity V (ft/s) when it is
/// above 0, else V = (A / Wp)^(2/3) S^0.5 / n x 1.49; 0 when L, or without a velocity
/// S, n, A or Wp, is not above 0.
float channelFlowTime(float length, float slope, float manningN, float area, float wettedPerimeter,
                      float velocity);

/// Recomputes `shared.segTime`(k, s) from the segment's texts (and `rain2yr`(s) for sheet
/// flow); returns the new time, hours.
float computeSegmentTime(int s, int k);
