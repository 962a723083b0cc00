#include "screen/screen_table.h"

// Screens of the curve-number procedure: the introduction (entries 73-77), the
// subarea selection screen (79-80) with the procedure's field table (81), the
// frame of the land-use pages (82-83), the soils window (84), the help page for
// the land-use pages (89-93) and the identification-data help shared by every
// method (105-108). Rows 19-23 of the identification help stay empty for the
// area-units and subarea-name lines laid over it on the curve-number help.

namespace {

constexpr ScreenEntry entries[] = {
    // Screen 10: introduction; the key line at row 22 is drawn by the painter.
    {73,
     "99|"
     "0403The runoff curve number (CN) is the land sensitive coefficient that dictates|"
     "0503how much of a storm's rainfall becomes direct runoff.  It depends on the|"
     "0603hydrologic soil group (A to D) of the soil, the cover type and treatment,|"},
    {74,
     "0703the hydrologic condition of the land and the antecedent runoff condition.|"
     "0803Cover files normally give CNs for the average antecedent runoff condition.|"
     "0903This routine divides a watershed into as many as 10 subareas.  For each|"},
    {75,
     "1003subarea the area of every land cover is entered under its soil group on|"
     "1103eight pages of cover descriptions read from the file COVER.DAT.  A weighted|"
     "1203CN and the total area are kept for each subarea as entries are made; areas|"},
    {76,
     "1303are given in acres, square miles or percent of the subarea.  F9 on a land|"
     "1403use page adds a user-defined urban land use built from its impervious area.|"
     "1603The subarea areas and weighted CNs are taken over by the TABULAR method|"},
    {77,
     "1703(subareas 1 to 10).  GRAPHIC and STORAGE each work on a single watershed|"
     "1803CN; to compute it with this routine for either of them, the user|"
     "1903must call CN directly from that module.|"
     "00|"},

    // Screen 11: subarea selection and summary; the identification labels are
    // the common overlay. Highlighted items come last: a colour item holds to
    // the end of the pass.
    {79,
     "99|"
     "0923>>>>> Subarea Selection and Summary <<<<<|"
     "1001Area Units|"
     "1101(Acres,SqMi,Percent)|"
     "1133Subareas|"
     "1149Accum. |"
     "1168Weighted CN|"
     "1330# 1|1430# 2|1530# 3|1630# 4|1730# 5|"
     "1830# 6|1930# 7|2030# 8|2130# 9|2230#10|"},
    {80,
     "1301Select appropriate Area|"
     "1401Units (A,S, or P above).|"
     "1501Then place cursor on line|"
     "1601for desired subarea. Key|"
     "1701in name, if blank, and|"
     "1801press PgDn to bring up |"
     "1901first land use-CN screen.|"
     "2001Use PgUp and PgDn to|"
     "2101loop through the land uses,|"
     "2201Esc to return here.|"
     "78|1102A|1108S|1113P|"
     "00|"},

    // Field table of the procedure, 22 rows: identification block, area units,
    // ten subarea names, the park position, then the template of the four soil
    // group fields that every cover line of a land-use page copies (row 6 is
    // replaced by the line's row when a page is painted).
    {81, IDENT_FIELD_ROWS "7,10,65,-1,-3,1,1,1|"
                          "11,22,1,-1,-1,1,1,1|"
                          "13,34,6,-1,-1,1,1,1|"
                          "14,34,6,-1,-1,1,1,1|"
                          "15,34,6,-1,-1,1,1,1|"
                          "16,34,6,-1,-1,1,1,1|"
                          "17,34,6,-1,-1,1,1,1|"
                          "18,34,6,-1,-1,1,1,1|"
                          "19,34,6,-1,-1,1,1,1|"
                          "20,34,6,-1,-1,1,1,1|"
                          "21,34,6,-1,-1,1,1,1|"
                          "22,34,6,-1,-1,1,1,1|"
                          "22,41,1,-1,-1,0,0,4|"
                          "6,43,4,-1,-4,1,4,2|"
                          "6,52,4,-1,-4,1,4,2|"
                          "6,61,4,-1,-4,1,4,2|"
                          "6,70,4,-1,-4,1,4,2|"},

    // Screen 12: land-use page frame, painted without clearing the screen.
    {82,
     "0101Project name - |"
     "0150Area & (Curve numbers) for|"
     "0230Area in |"
     "0252Hydrologic Soil Group|"
     "0305COVER DESCRIPTION|"
     "0349A        B        C        D|"},
    {83,
     "88040180-|"
     "88210180-|"
     "2202Page|"
     "2209of 8|"
     "2218ACCUMULATED AREA |"
     "2254WEIGHTED CURVE NUMBER|"
     "00|"},

    // Screen 16: soils window texts, laid on the window frame (rows 5-17,
    // columns 45-79) in the window colours.
    {84,
     "73|"
     "0556 Soils Table |"
     "0650Soil Name|"
     "0674HSG|"
     "1748 PgUp/PgDn-display, Esc-Exit |"
     "74|1749PgUp|1754PgDn|1768Esc|"
     "00|"},

    // Screen 15: help for the land-use pages.
    {89,
     "99|"
     "0219>>>>> HELP for Cover Description Pages <<<<<|"
     "0402Each page lists cover descriptions of COVER.DAT with, in brackets, the CN of|"
     "0502each hydrologic soil group A, B, C and D.  Type the area of a cover in the|"
     "0602field left of the bracketed CN of the soil group it lies on.|"},
    {90,
     "0802AREA      Up to 4 characters, in the units chosen on the Subarea Selection|"
     "0912screen (Acres, Sq miles or Percent of the subarea).  A value of 0 is|"
     "1012refused; emptying a field removes its entry.  Where the CN reads (**)|"
     "1112the cover has no CN for that soil group and no area can be entered.|"},
    {91,
     "1202ENTRIES   At most 15 cover/soil group entries per subarea, on any pages.|"
     "1302TOTALS    Row 22 shows the subarea's accumulated area and its weighted CN,|"
     "1412the area-weighted mean of the entered CNs rounded to a whole number.|"
     "1512In Percent the total may not exceed 100 and no area is handed back.|"
     "1612A weighted CN outside 40 to 98 is not passed to the calling method.|"},
    {92,
     "1702F9 IMPERV Adds a user-defined urban land use line on page 3 from the|"
     "1812% impervious area I (0-100), % unconnected impervious area U (0-100),|"
     "1912the soil group and the pervious area CN Pcn (1-98):|"
     "2004CN = Pcn + I (98 - Pcn) (1 - U/200) / 100   (U counted only if I < 30)|"},
    {93,
     "2102F10 SOILS Shows SOILS.TYP (if present): up to 100 soil names with their|"
     "2212hydrologic soil groups, a guide to the soil group of each map unit.|"
     "2302PgDn/PgUp turn the pages (page 8 is followed by 1); Esc leaves the pages.|"
     "00|"},

    // Screens 14, 25, 34, 44 and 53: help for the identification data.
    {105,
     "99|"
     "0221>>>>> HELP for Identification Data <<<<<|"
     "0402The identification data head every report and are shared by all methods.|"
     "0602USER      Up to 4 characters: initials of the person doing the work.|"
     "0702DATE      8 characters, MM-DD-YY; - or / separate the parts.  The month|"},
    {106,
     "0812must be 1 to 12, the day valid for the month (29 February only in|"
     "0912leap years), the year 00 to 99: 85-99 are 1985-1999, 00-84 are|"
     "10122000-2084.  A wrong date is refused; the cursor stays in the field.|"
     "1102PROJECT   Up to 30 characters naming the project.|"},
    {107,
     "1202COUNTY    Up to 20 characters, spelled as in the county rainfall file.|"
     "1312With the STATE it selects the county's record of COUNTY.xx (xx = the|"
     "1412STATE; if that file is missing, COUNTY.RF).  Its 24-hour rainfalls|"
     "1512become the default storm frequencies and depths of the methods; its|"
     "16122-year rainfall is the default 2-year rain of the Tc/Tt routine.|"},
    {108,
     "1702STATE     2 characters, the postal abbreviation (VA selects COUNTY.VA).|"
     "1802SUBTITLE  Up to 65 characters (70 in TABULAR) describing this run.|"
     "00|"},
};

}  // namespace

std::span<const ScreenEntry> curveNumberScreenEntries() { return entries; }
