/*
 * Provides the storage procedure's description, input labels, field positions and help as constant
 * data, leaving painting, input checks and the calculation to other code. Each page is a run of
 * entries that ends at the item 00, so the order and the split of a run matter. The input page
 * leaves rows 1 to 8 free of its own text, because the identification labels come from an overlay
 * shared by the methods. The field table then places the inputs of both parts, and the help pages
 * state the limits for them.
 */
#include "screen/screen_table.h"

// Screens of the detention-basin storage procedure: the description (entries
// 165-167), the input screen (168-169), the procedure's field table (171) and
// the help pages for the basic data (172-176, continued 177-179).

namespace {

// Gaps inside a label line are input space: in entry 168 the eight blanks after Drainage Area
// cover columns 14 to 21, and field 11,15,4 fills 15 to 18. Changing the blanks shifts the unit
// names, so entry 171 must follow. The digits before a text are fixed in width: 15184 characters
// means row 15, column 18 and the text 4 characters. The runoff limit of 25.76 inches in entry 177
// matches the SCS runoff equation at the other limits, 26 inches of rain and CN 98: S = 0.204, and
// 25.96 squared / 26.16 = 25.76.
constexpr ScreenEntry entries[] = {
    // Screen 50: description; the key line at row 22 is drawn by the painter.
    {165,
     "99|"
     "0310Depending on what information is provided, either the required|"
     "0410detention basin storage or peak outflow is estimated.  Basin storage|"
     "0510volume is determined from peak inflow rate, volume of storm runoff|"},
    {166,
     "0610and desired outflow rate.  Peak outflow rate is determined from|"
     "0710peak inflow rate, volume of storm runoff and basin storage.|"
     "1010The method applies where :|"},
    {167,
     "1215Shortcut flood routing is based on average storage and|"
     "1315routing effects.|"
     "1515The ratio of qo/qi does not approach unity.|"
     "1715Errors in basin storage volume of up to 25 percent are|"
     "1815acceptable.|"
     "00|"},

    // Screen 51: identification data (common overlay) and basic data; the
    // procedure closes the type list at row 13, column 27.
    {168,
     "99|"
     "0927>>>>> Basic Data <<<<<|"
     "1101Drainage Area        Acres  or        Sq.Mi.|"
     "1301Rainfall-Type (I,IA,II,III)|"},
    {169,
     "1501Rainfall Frequency     years         24-Hour Rainfall      inches|"
     "1701Runoff       inches                  Runoff Curve Number|"
     "1901Peak Inflow        cfs               Peak Outflow        cfs|"
     "2101Detention Basin Storage Volume      inches  or       acre-feet|"
     "00|"},

    // Field table of the procedure, 18 rows; the park position holds the
    // cursor on the screen.
    {171, IDENT_FIELD_ROWS "7,10,65,-1,-3,1,1,1|"
                           "11,15,4,-1,-1,1,2,2|"
                           "11,32,4,-1,-3,1,1,2|"
                           "13,34,4,-1,-2,1,1,1|"
                           "15,20,3,-1,-1,1,2,2|"
                           "15,55,4,-1,-2,1,2,2|"
                           "17,8,4,-1,-2,1,2,2|"
                           "17,58,2,-1,-2,1,2,2|"
                           "19,13,6,-1,-2,1,2,2|"
                           "19,51,6,-1,-2,1,2,2|"
                           "21,32,4,-1,-2,1,1,2|"
                           "21,49,4,-1,-2,1,1,2|"
                           "21,78,1,-1,-1,0,0,4|"},

    // Screen 54: help for the basic data.
    {172,
     "99|"
     "0225>>>>> HELP for Basic Data <<<<<|"
     "0402DRAINAGE AREA   Acres or square miles, up to 4 characters each, .001 to|"
     "05189999; only the last one entered is kept.  It is taken from the|"},
    {173,
     "0618GRAPHIC or TABULAR data when they exist; otherwise F9 gives|"
     "0718the area and a weighted CN from the CN routine, marked by '*'.|"
     "0902RAINFALL-TYPE   Up to 4 characters: I, IA, II or III, or the user type|"
     "1018supplied in VOLUME.RF (then shown in the list).|"},
    {174,
     "1202FREQUENCY       Years, up to 3 characters, 1 to 100.  A frequency that|"
     "1318matches a GRAPHIC storm as typed takes its rainfall, or its|"
     "1418runoff and peak inflow once GRAPHIC has computed; otherwise|"
     "1518the county rainfall file gives the 24-hour rainfall for it.|"},
    {175,
     "170224-HOUR         Inches, up to 4 characters, above 0 and at most 26.  The|"
     "1802RAINFALL        default comes from the county rainfall file.  Not used|"
     "1918when a runoff is entered instead.|"},
    {176,
     "2102CURVE NUMBER    Up to 2 characters, 40 to 98.  With the 24-hour rainfall it|"
     "2218gives the runoff.  Continued on the next page.|"
     "00|"},

    // Screen 55: help for the basic data, continued.
    {177,
     "99|"
     "0219>>>>> HELP for Basic Data (continued) <<<<<|"
     "0402RUNOFF          Inches, up to 4 characters, at most 25.76.  Not used when|"
     "0518the 24-hour rainfall and the CN are entered: give either the|"
     "0618runoff or the rainfall and CN.|"
     "0802PEAK INFLOW     Cfs, up to 6 characters, above 0 and below 10000: the peak|"
     "0918discharge of the watershed without the basin, from GRAPHIC or|"
     "1018TABULAR when they have computed.|"},
    {178,
     "1202PEAK OUTFLOW    Cfs, up to 6 characters, at most the peak inflow.  When a|"
     "1318peak outflow is entered, the storage volume is computed.|"
     "1402STORAGE VOLUME  Inches of runoff over the drainage area or acre-feet, up to|"
     "15184 characters each; not more than the runoff volume.  When a|"
     "1618storage volume is entered, the peak outflow is computed.|"},
    {179,
     "1802Only one of peak outflow and storage volume is kept: entering one empties|"
     "1902the other.  F7 computes; the ratio of peak outflow to peak inflow must lie|"
     "2002between .1 and .8.  Acre-feet = inches x drainage area (acres) / 12.|"
     "00|"},
};

}  // namespace

// Returns a view of the constant array without copying it, valid as long as the program runs. The
// entries come in the order written above, ascending by number but with a step: 169 is at
// subscript 4 and 171 at subscript 5, since number 170, the F7 and F9 overlay, is in the shell
// table. A search therefore has to compare the numbers and cannot subtract 165. Keep new numbers
// distinct from those of the other tables, where the neighbouring ranges are already in use.
std::span<const ScreenEntry> storageScreenEntries() { return entries; }
