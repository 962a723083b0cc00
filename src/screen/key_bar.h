#pragma once

// The function-key bar drawn under a method screen.

/// Kind 10: the introduction line at row 22; kinds 1-5: the key bar on row 25
/// (2 adds Imperv/Soils, 4 Compute/CN, 5 also Tc; 3 is as 1); 0 and any other
/// kind draw nothing. Leaves the normal colour selected.
void drawKeyBar(int kind);
