#pragma once

// The published three-subarea worked example of the tabular method, as the
// input screens leave it in the shared record: type II, 100-year storm of
// 5.9 in, Tc .5 h, subareas ONE (.386 sq mi, CN 75) and TWO (.193, CN 65)
// draining to THREE (.927, CN 70, .2 h of travel time), answer "N" (the nearest
// Ia/P column).
void enterTabularWorkedExample();
