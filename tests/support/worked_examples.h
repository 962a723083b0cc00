#pragma once

// The worked examples as the input screens leave them in the shared record,
// entered but not computed (the method states are the caller's).

/// The graphical method: 640 acres, CN 75, Tc 1.5 h, type II, the 100-year storm of 5.0 in.
void enterGraphicWorkedExample();

/// The published three-subarea example of the tabular method: type II, 100-year storm of
/// 5.9 in, Tc .5 h, subareas ONE (.386 sq mi, CN 75) and TWO (.193, CN 65) draining to
/// THREE (.927, CN 70, .2 h of travel time), answer "N" (the nearest Ia/P column).
void enterTabularWorkedExample();

/// A detention basin on the graphical example's watershed: 100 cfs in, 40 cfs out.
void enterStorageWorkedExample();
