/*
 * Holds the page text and input field layout of the graphical peak discharge procedure as
 * compile-time data; nothing is drawn, checked or computed here. A page runs over consecutively
 * numbered entries: its first entry opens with the item 99, its last closes with the item 00, and
 * the items between them pair a screen position with a text. One entry is instead a table of
 * numbers that places the input fields in the gaps left by the page labels. Labels, field table
 * and help text describe the same inputs, so they have to be changed together. The accessor at the
 * end exposes the table as a read-only view.
 */
#include "screen/screen_table.h"

// Screens of the graphical peak discharge procedure: the description (entries
// 122-125), input screen 1 (126), the procedure's field table (127), input
// screen 2 (128) and the help pages for the basic procedure data (130-133), the
// adjustment parameter data (134-135) and the rainfall-frequency data (136-139).

namespace {

// An item is two digits of row, two of column, then text up to the bar. The split is by width:
// 081810000 puts 10000 at row 8, column 18. Adjacent literals are joined, so a piece without its
// bar would run into the next. In entry 127 each row starts with row, column and width: 13,21,2
// sits right after the 20-character curve number label at column 1. Its 25 rows plus five from
// IDENT_FIELD_ROWS make 30. Storm n uses fields 14+2n and 15+2n on row 8+2n, so storm 3 has fields
// 20 and 21 on row 14.
constexpr ScreenEntry entries[] = {
    // Screen 30: description; the key line at row 22 is drawn by the painter.
    {122,
     "99|"
     "0310Peak discharge is determined based on watershed characteristics|"
     "0410(time of concentration, drainage area and curve number) and a 24-hour|"
     "0510rainfall amount and distribution. Peak discharge can be adjusted|"},
    {123,
     "0610for ponds and swampy areas not located on the Tc flow path.  The|"
     "0710maximum allowable adjustment occurs when the pond and swampy area|"
     "0810is 5% of the watershed.|"},
    {124,
     "1010The method applies where :|"
     "1215Watershed is accurately represented by a single curve number.|"
     "1415Time of concentration is from 0.1 to 10 hours.|"},
    {125,
     "1615Watershed has one main stream, or if more, all have about the|"
     "1720same time of concentration.|"
     "1915No valley or reservoir routing in required.|"
     "00|"},

    // Screen 31: identification data (common overlay), basic procedure data
    // and adjustment parameter data.
    {126,
     "99|"
     "0923>>>>> Basic Procedure Data <<<<<|"
     "1101Drainage Area|"
     "1122Acres     or |"
     "1142Sq.Mi.|"
     "1301Runoff Curve Number |"
     "1501Time of Concentration|"
     "1530Hours|"
     "1819>>>>> Adjustment Parameter Data <<<<<|"
     "2001Pond and Swamp Area      Acres ,      Sq.Mi. ,|"
     "2119or      % of drainage area|"
     "00|"},

    // Field table of the procedure, 30 rows: input screen 1 (1-14) and input
    // screen 2 (15-30). The park positions hold the cursor on their screen.
    {127, IDENT_FIELD_ROWS "7,10,65,-1,-3,1,1,1|"
                           "11,15,4,-1,-1,1,2,2|"
                           "11,35,4,-1,-3,1,1,2|"
                           "13,21,2,-1,-2,1,1,2|"
                           "15,23,4,-1,-1,1,1,2|"
                           "20,21,4,-1,-1,1,2,2|"
                           "20,34,4,-1,-2,1,1,2|"
                           "21,22,4,-1,-2,1,1,2|"
                           "22,78,1,-1,-1,0,0,4|"
                           "7,15,4,15,0,1,1,1|"
                           "10,37,4,-1,-1,1,2,2|"
                           "10,49,4,-1,-2,1,2,2|"
                           "12,37,4,-1,-2,1,2,2|"
                           "12,49,4,-1,-2,1,2,2|"
                           "14,37,4,-1,-2,1,2,2|"
                           "14,49,4,-1,-2,1,2,2|"
                           "16,37,4,-1,-2,1,2,2|"
                           "16,49,4,-1,-2,1,2,2|"
                           "18,37,4,-1,-2,1,2,2|"
                           "18,49,4,-1,-2,1,2,2|"
                           "20,37,4,-1,-2,1,2,2|"
                           "20,49,4,-1,-2,1,2,2|"
                           "22,37,4,-1,-2,1,1,2|"
                           "22,49,4,-1,-2,1,1,2|"
                           "22,54,1,-1,-1,0,0,4|"},

    // Screen 32: rainfall-frequency data; the storm numbers, the compact
    // identification lines and the results are written by the procedure.
    {128,
     "99|"
     "0519>>>>> Rainfall-Frequency Data <<<<<|"
     "0701Rainfall-Type|"
     "0734Frequency   24-Hr Rain|"
     "0801(I,IA,II,III)|"
     "0836(yrs)|"
     "0849(in)|"
     "00|"},

    // Screen 35: help for the basic procedure data.
    {130,
     "99|"
     "0220>>>>> HELP for Basic Procedure Data <<<<<|"
     "0402DRAINAGE AREA   Acres or square miles, up to 4 characters each.  Only the|"
     "0518last one entered is kept: typing one empties the other.  F9|"},
    {131,
     "0618branches to the CN routine; the area it gives for subarea 1 is|"
     "0718taken in acres or square miles (not percent) when it is below|"
     "081810000 and is then marked with a '*'.|"
     "1002CURVE NUMBER    Up to 2 characters, 40 to 98, one CN that represents the|"},
    {132,
     "1118whole watershed.  F9 computes an area-weighted CN from land use|"
     "1218and soils; the value taken is marked with a '*'.|"
     "1402TIME OF         Hours, up to 4 characters, 0.1 to 10.  F10 branches to the|"
     "1502CONCENTRATION   TcTt routine to compute the Tc of subarea 1; a value over|"
     "1618ten hours is not taken.  The value taken is marked with a '*'.|"},
    {133,
     "1802Typing over a value marked with a '*' replaces it and removes the mark.|"
     "1902F7 computes when drainage area, CN, Tc, the rainfall type and at least one|"
     "2002storm are given; peak discharge qp = qu Am Q Fp, with qu the unit peak|"
     "2102discharge for Tc, rainfall type and Ia/P, Am the area in square miles, Q|"
     "2202the runoff in inches and Fp the pond and swamp factor.|"
     "00|"},

    // Screen 36: help for the adjustment parameter data.
    {134,
     "99|"
     "0218>>>>> HELP for Adjustment Parameter Data <<<<<|"
     "0402Ponds and swampy areas spread over the watershed and not on the Tc flow|"
     "0502path reduce the peak discharge by the factor Fp.  The percentage of the|"
     "0602drainage area selects the nearest row of the table; there is no|"
     "0702interpolation:|"
     "0906Pond and swamp area, %      0     0.2     1.0     3.0     5.0|"
     "1006Fp                        1.00    0.97    0.87    0.75    0.72|"},
    {135,
     "1202POND AND SWAMP  Acres, square miles or percent of the drainage area, up to|"
     "1302AREA            4 characters each.  All three are shown, but only the last|"
     "1418one entered is kept; the other two are computed from it.  The|"
     "1518area may not exceed the drainage area, nor the percent 100.|"
     "1618Above 5 % a warning is shown: the adjustment is largest at 5 %.|"
     "1802Areas larger than 5 % of the watershed, or lying on the Tc flow path,|"
     "1902should be routed through storage instead.  Leave the fields empty when|"
     "2002the watershed has no ponds or swamps (Fp = 1.00).|"
     "00|"},

    // Screen 37: help for the rainfall-frequency data.
    {136,
     "99|"
     "0219>>>>> HELP for Rainfall-Frequency Data <<<<<|"
     "0402RAINFALL-TYPE   Up to 4 characters: the 24-hour rainfall distribution I,|"
     "0518IA, II or III of the project location, or the name of the type|"
     "0618supplied in the file TYPE.RF (then shown in the list).|"},
    {137,
     "0802FREQUENCY       Return period of the storm, years, up to 4 characters, 1|"
     "0918to 100.  When the county rainfall file holds this frequency for|"
     "1018the county entered on input screen 1, its 24-hour rainfall is|"
     "1118filled in as the default.|"},
    {138,
     "130224-HR RAIN      24-hour rainfall depth, inches, up to 4 characters, at|"
     "1418most 26; from the county file or from rainfall-frequency maps.|"
     "1602Only one frequency and 24-hour rainfall pair is required; up to 7 are|"
     "1702allowed.  A storm with only one of the two is refused by F7.|"},
    {139,
     "1902After F7 the peak discharge (cfs) and runoff (in) of every storm are shown|"
     "2002beside it.  After any change of the input, F7 is needed again before the|"
     "2102results can be printed.|"
     "00|"},
};

}  // namespace

// The array converts to a span that takes its length from the initializer, so an added entry needs
// no count to be updated. The entries have static storage, so the view stays valid for the whole
// run and the caller has nothing to free. The unnamed namespace lets the other screen tables use
// the name entries too, which leaves this function as the way in from outside. Look entries up by
// number, not by subscript: 128 is at subscript 6, but 130 is at 7, because number 129, the
// function-key overlay of this procedure, is kept in the shell table.
std::span<const ScreenEntry> graphicScreenEntries() { return entries; }
