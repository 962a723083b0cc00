#pragma once

#include <array>
#include <string>

#include "screen/procedure_form.h"

// What the curve-number procedure holds while it runs; built anew on every entry.

constexpr int cnIntroPage = 0;      // form pages: the introduction,
constexpr int cnSelectionPage = 1;  // the subarea selection, then land-use pages 1..8
constexpr int cnFieldCount = 83;    // 82 fields and the park slot after a full page

struct CurveNumberRun {
  ProcedureDescription description;
  ProcedureForm form;
  std::string caller;                                // `returnLabel` on entry
  int landUsePage = 1;                               // 1..8: the land-use page last shown
  std::array<std::string, cnFieldCount + 1> pageCN;  // the curve number beside each entry field
};

/// The form page of land-use page 1..8.
inline int formPageOf(int landUsePage) { return landUsePage + 1; }
/// The land-use page 1..8 of a form page, 0 for the introduction and the selection.
inline int landUsePageOf(int formPage) { return formPage > cnSelectionPage ? formPage - 1 : 0; }
/// True when the caller works with the selection screen ("Menu", "Tabular").
inline bool selectsSubareas(const CurveNumberRun& run) {
  return run.caller == "Menu" || run.caller == "Tabular";
}
