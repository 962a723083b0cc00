#pragma once

#include "curvenumber/curve_number_run.h"
#include "screen/field_table.h"

// The screens of the curve-number procedure: the introduction, the subarea
// selection and summary, and the land-use pages, whose entry fields are laid
// out from the cover records of the page on show.

/// The procedure's fields: the 22 rows of its table with the soil-group template copied
/// to fields 19-82, and the park slot 83.
FieldTable curveNumberFieldTable();

/// Paints the page of run.form on show with its fields.
void paintCurveNumberPage(CurveNumberRun& run);

/// The units text and the area and curve number of subareas 1-10 on the selection screen.
void drawSelectionSummary();

/// Row 22 of a land-use page: page number, total and weighted curve number.
void drawLandUseTotal(int landUsePage);

/// The user-defined land use of soilGroup 1..4 of the current subarea on rows 11-14.
void drawUrbanLandUse(int soilGroup);
