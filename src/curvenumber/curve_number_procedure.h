#pragma once

// The runoff-curve-number procedure: land use per subarea on eight cover
// pages, its weighted curve numbers and their hand-back to the caller named in
// `returnLabel` ("Menu", "Tabular", "Graphic" on subarea 1, "Storage" on
// subarea 11), which finds "CN" there on return.
void runCurveNumber();
