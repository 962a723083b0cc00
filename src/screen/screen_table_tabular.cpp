#include "screen/screen_table.h"

// Screens of the tabular hydrograph procedure: the description (entries
// 140-143), input screen 1 (144-145), input screen 2 (146-147), the results
// screen (148), the flow-path screen (149), the procedure's field table (151)
// and the help pages for the basic watershed data (152-155) and the subarea
// data (156-160, continued 161-164).

namespace {

constexpr ScreenEntry entries[] = {
    // Screen 40: description; the key line at row 22 is drawn by the painter.
    {140,
     "99|"
     "0305Composite flood hydrographs are developed from hydrograph tables for up|"
     "0405to 10 watershed subareas.  The subareas are then summed for the entire|"},
    {141,
     "0505watershed.  While each pass analyzes only one storm and watershed|"
     "0605configuration, additional passes can be made with modification to only|"
     "0705the rainfall amount or a subarea.|"},
    {142,
     "0905The method applies where :|"
     "1110Watershed can be divided into 10 subareas or less.|"
     "1310Subarea time of concentration is between 0.1 and 2 hours.|"},
    {143,
     "1510Travel time from upper most subarea to watershed outlet does not|"
     "1615exceed 3 hours.|"
     "1810All discharges flow at the same velocity in a reach.|"
     "2010No valley or reservoir routing is required.|"
     "00|"},

    // Screen 41: identification data (common overlay) and basic watershed
    // data; the procedure closes the type list at row 11, column 27.
    {144,
     "99|"
     "0923>>>>> Basic Watershed Data <<<<<|"
     "1101Rainfall-Type (I,IA,II,III|"
     "1301Rainfall Frequency      years|"},
    {145,
     "1501If constant rainfall over entire watershed, 24-Hour Rain       in.|"
     "1605(If rainfall varies by subarea enter on next screen.)|"
     "1801Interpolate hydrograph tables based on Ia/P ratio|"
     "1905(Enter Y for yes and N for no)|"
     "00|"},

    // Screen 42: subarea data, one row per subarea on rows 13-22; rows 3-4
    // carry the identification data written by the procedure.
    {146,
     "99|"
     "0629>>>>> Subarea Data <<<<<|"
     "0830Time of|"
     "0910Drainage|0922Runoff|0930Concen-|0941Travel|096224-Hour|"},
    {147,
     "1012Area|1023Curve|1030tration|1042Thru|1050Downstream|1064Rain|"
     "1101Subarea|1111(sq mi)|1122Number|1131(hrs)|1140Subarea|1153Name|1164(in)|"
     "88120180\xC4|"
     "00|"},

    // Screen 48: subarea contributions and total discharge at the outlet; the
    // times and flows are written by the procedure.
    {148,
     "99|"
     "0312SUBAREA CONTRIBUTIONS AND TOTAL DISCHARGE (CFS) AT OUTLET|"
     "0544 Time |"
     "0602Subarea|"
     "88210180\xC4|"
     "2202Total|"
     "2507Exit compute process      Display earlier time       Display later time|"
     "77|2503Esc|2531\x1B|2558\x1A|"
     "00|"},

    // Screen 75: downstream flow paths after a failed compute; rows 3-4 carry
    // the identification data, row 24 the reason.
    {149,
     "99|"
     "0601Subarea   Travel|"
     "0618Subareas in Downstream Flow Path|"
     "0702Name   Time(hr)  |"
     "88080180\xC4|"
     "2012PRESS ANY KEY TO EXIT TO INPUT SCREEN 2 FOR CORRECTIONS|"
     "00|"},

    // Field table text of the procedure, 19 rows: fields 1-11 of input screen
    // 1, the seven fields of subarea row 1 (12-18) and the park field of input
    // screen 2 (82). The procedure copies the subarea row down to rows 2-10.
    {151, IDENT_FIELD_ROWS "7,10,70,-1,-3,1,1,1|"
                           "11,34,4,-1,-1,1,1,1|"
                           "13,20,4,-1,-1,1,1,2|"
                           "15,59,4,-1,-1,1,1,2|"
                           "18,51,1,-1,-1,1,1,1|"
                           "19,76,1,-1,-2,0,0,4|"
                           "13,1,6,-1,-7,1,7,1|"
                           "13,12,5,-1,-7,1,7,2|"
                           "13,24,2,-1,-7,1,7,2|"
                           "13,32,4,-1,-7,1,7,2|"
                           "13,42,4,-1,-7,1,7,2|"
                           "13,52,6,-1,-7,1,7,1|"
                           "13,64,4,-1,-7,1,7,2|"
                           "22,72,1,-1,-1,0,0,4|"},

    // Screen 45: help for the basic watershed data.
    {152,
     "99|"
     "0220>>>>> HELP for Basic Watershed Data <<<<<|"
     "0402RAINFALL-TYPE  Up to 4 characters: the 24-hour rainfall distribution I, IA,|"
     "0517II or III, or a user-supplied one identified in DISTRIB.RF (its|"
     "0617name then completes the list).  Its hydrograph table file, as|"
     "0717TYPEII.TBL for type II, must be on one of the configured drives.|"},
    {153,
     "0902FREQUENCY      Return period, years, up to 4 characters, 1 to 100.  When|"
     "1017the county rainfall file has this frequency for the county of|"
     "1117the identification data, its 24-hour rain fills the 24-HOUR|"
     "1217RAIN field and the rain of all ten subareas.|"},
    {154,
     "140224-HOUR RAIN   Inches, up to 4 characters, at most 26.  When the rainfall is|"
     "1517the same over the whole watershed, enter it here: it is copied|"
     "1617to all subareas.  When it varies, leave it empty and enter the|"
     "1717rain of each subarea on input screen 2.|"},
    {155,
     "1902INTERPOLATE    Y or N, 1 character.  Y: the hydrograph tables are|"
     "2017interpolated linearly for the Ia/P of the subarea.  N: the|"
     "2117table of the closest Ia/P is used.|"
     "00|"},

    // Screen 46: help for the subarea data.
    {156,
     "99|"
     "0224>>>>> HELP for Subarea Data <<<<<|"
     "0402One line per subarea; only one line is required and up to 10 are allowed,|"
     "0502filled from the first line on without a gap.  A value computed by the CN|"
     "0602function (F9) or the TcTt function (F10) is marked with a '*' after its|"},
    {157,
     "0702field; typing over it removes the mark.|"
     "0902SUBAREA NAME   Up to 6 characters, different from the other nine names|"
     "1017(letter case is ignored).  Shared with the CN and TcTt routines.|"},
    {158,
     "1202DRAINAGE AREA  Square miles, up to 5 characters.  No subarea may be more|"
     "1317than 5 times larger or smaller than any other.  Areas in acres|"
     "1417from the CN routine are converted to square miles.|"},
    {159,
     "1602RUNOFF CURVE   Up to 2 characters, 40 to 98.  F9 computes a weighted CN|"
     "1702NUMBER         from land use and soils for each subarea.|"},
    {160,
     "1902TIME OF CON-   Hours, up to 4 characters, above 0 and at most 2, and not|"
     "2002CENTRATION     less than the travel time thru the subarea.  F10 computes|"
     "2117Tc from the subarea's flow path.  Continued on the next page.|"
     "00|"},

    // Screen 47: help for the subarea data, continued.
    {161,
     "99|"
     "0218>>>>> HELP for Subarea Data (continued) <<<<<|"
     "0402TRAVEL TIME    Hours, up to 4 characters, at most the subarea's Tc: the time|"
     "0502THRU SUBAREA   flow from upstream subareas takes to pass through this one.|"
     "0617It is not used for a subarea with no subarea upstream of it.|"},
    {162,
     "0802DOWNSTREAM     Up to 6 characters: the name of the subarea this one drains|"
     "0902NAME           into.  Every subarea except those adjacent to the watershed|"
     "1017outlet needs one; leave it empty where the subarea drains to the|"
     "1117outlet.  A subarea may not name itself.|"},
    {163,
     "130224-HOUR RAIN   Inches, up to 4 characters, at most 26.  Filled from the|"
     "1417basic watershed data; a different value for one subarea empties|"
     "1517the 24-HOUR RAIN field of input screen 1.|"},
    {164,
     "1702F7 checks that every named line has area, CN, Tc and rain, then sums the|"
     "1802subarea hydrographs, each taken from the tables by its Tc, its travel time|"
     "1902to the outlet along the downstream names, and Ia/P.  The results show the|"
     "2002flow of each subarea and the total at the outlet, ten times at a time; the|"
     "2102arrow keys move through the times.|"
     "00|"},
};

}  // namespace

std::span<const ScreenEntry> tabularScreenEntries() { return entries; }
