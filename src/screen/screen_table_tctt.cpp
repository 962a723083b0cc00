/*
 * Holds the fixed wording and the input field layout of a group of screens as constant data and
 * hands it out through one read-only view; nothing is computed here. An entry pairs a number with
 * a string of records, each closed by '|'. Text records place words at screen positions, while
 * entry 99 lists the input fields that lie among those words, so a label and its field must be
 * moved together. The text of one screen may run over several consecutive entries, the first
 * opening with "99|" and the last closing with "00|". Limits and formulas in the help pages are
 * wording only; editing them changes no computation.
 */
#include "screen/screen_table.h"

// Screens of the Tc/Tt procedure: the introduction (entries 94-97), the subarea
// selection screen (98), the procedure's field table (99), the Tc screen
// (100-102), the Tt screen (103-104) and its help pages: subarea selection
// (109-112), sheet and shallow concentrated flow (113-117), open channel flow
// (118-121).

namespace {

// Text starts after exactly four digits, row then column, so it may itself begin with a digit:
// "06152 Year" puts "2 Year" at row 6, column 15. Field rows in entry 99 start with row, column
// and width: "13,34,6" is the six-character name beside the label "1330# 1". Their next four
// numbers are relative moves within the table (back, up, forward, down), 0 meaning none: row 33
// (13,47) has -3 up to row 30 (12,41) and 6 down to row 39 (14,47). Adding, removing or reordering
// a field row therefore means recounting every move that crosses it.
constexpr ScreenEntry entries[] = {
    // Screen 20: introduction; the key line at row 22 is drawn by the painter.
    {94,
     "99|"
     "0303Time of concentration (Tc) and travel time (Tt) thru a subarea are computed|"
     "0403here from the segments of the subarea's flow path.  Tc is the time runoff|"
     "0503takes from the hydraulically most distant point of the subarea to its|"},
    {95,
     "0603outlet; Tt is the time flow takes to pass through the subarea on its way|"
     "0703to the watershed outlet.  Each segment time is computed as it is entered:|"
     "0905Sheet flow           Manning's kinematic solution with the 2-year 24-hour|"
     "1026rainfall, for flow over plane surfaces up to 300 feet.|"},
    {96,
     "1105Shallow concen-      average velocity from the slope of the flow path,|"
     "1205trated flow          for paved or unpaved surfaces.|"
     "1305Open channel flow    Manning's equation from the bankfull area, wetted|"
     "1426perimeter, slope and n, or a known velocity.|"},
    {97,
     "1603Tc is the sum of up to two sheet, two shallow concentrated and two open|"
     "1703channel segments; Tt the sum of up to two shallow concentrated and two open|"
     "1803channel segments.  Up to 10 subareas are described.  GRAPHIC uses the Tc|"
     "1903of subarea 1 only (when called from GRAPHIC only Tc is entered); TABULAR|"
     "2003uses the Tc and Tt data from all ten subareas.|"
     "00|"},

    // Screen 21: subarea selection and summary; the identification labels are
    // the common overlay.
    {98,
     "99|"
     "0923>>>>> Subarea Selection and Summary<<<<<|"
     "1133Subareas      Tc        Tt thru Subarea|"
     "1301Place cursor on line for|"
     "1401desired subarea. Key in|"
     "1501name, if blank, and press|"
     "1601PgDn to bring up Tc data|"
     "1701entry screen. Use PgUp |"
     "1801and PgDn to toggle between|"
     "1901Tc and Tt entry screens,|"
     "2001Esc to return here.|"
     "1330# 1|1430# 2|1530# 3|1630# 4|1730# 5|"
     "1830# 6|1930# 7|2030# 8|2130# 9|2230#10|"
     "00|"},

    // Field table of the procedure, 62 rows: identification block, ten subarea
    // names and the selection park (1-17); the Tc screen: 2-year rainfall,
    // sheet segments 1-2, shallow segments 3-4, channel segments 5-6 and its
    // park (18-43); the Tt screen: shallow segments 7-8, channel segments 9-10
    // and its park (44-62). Up and Down keep the column where a line has a
    // field in it; park positions hold the cursor on their screen.
    {99, IDENT_FIELD_ROWS "7,10,65,-1,-3,1,1,1|"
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
                          "22,42,1,-1,-1,0,0,4|"
                          "9,16,4,0,0,1,4,2|"
                          "9,23,5,-1,0,1,3,2|"
                          "9,31,5,-1,0,1,3,2|"
                          "9,41,1,-1,0,1,3,5|"
                          "10,23,5,-1,-3,1,3,2|"
                          "10,31,5,-1,-3,1,3,2|"
                          "10,41,1,-1,-3,1,3,5|"
                          "11,23,5,-1,-3,1,3,2|"
                          "11,31,5,-1,-3,1,3,2|"
                          "11,41,1,-1,-3,1,3,6|"
                          "12,23,5,-1,-3,1,3,2|"
                          "12,31,5,-1,-3,1,3,2|"
                          "12,41,1,-1,-3,1,3,6|"
                          "13,23,5,-1,-3,1,6,2|"
                          "13,31,5,-1,-3,1,6,2|"
                          "13,47,4,-1,-3,1,6,2|"
                          "13,53,4,-1,-4,1,6,2|"
                          "13,60,4,-1,-5,1,6,2|"
                          "13,68,4,-1,-6,1,6,2|"
                          "14,23,5,-1,-6,1,6,2|"
                          "14,31,5,-1,-6,1,5,2|"
                          "14,47,4,-1,-6,1,4,2|"
                          "14,53,4,-1,-6,1,3,2|"
                          "14,60,4,-1,-6,1,2,2|"
                          "14,68,4,-1,-6,1,1,2|"
                          "15,50,1,-1,-1,0,0,4|"
                          "11,23,5,0,0,1,3,2|"
                          "11,31,5,-1,0,1,3,2|"
                          "11,41,1,-1,0,1,3,6|"
                          "12,23,5,-1,-3,1,3,2|"
                          "12,31,5,-1,-3,1,3,2|"
                          "12,41,1,-1,-3,1,3,6|"
                          "13,23,5,-1,-3,1,6,2|"
                          "13,31,5,-1,-3,1,6,2|"
                          "13,47,4,-1,-3,1,6,2|"
                          "13,53,4,-1,-4,1,6,2|"
                          "13,60,4,-1,-5,1,6,2|"
                          "13,68,4,-1,-6,1,6,2|"
                          "14,23,5,-1,-6,1,6,2|"
                          "14,31,5,-1,-6,1,5,2|"
                          "14,47,4,-1,-6,1,4,2|"
                          "14,53,4,-1,-6,1,3,2|"
                          "14,60,4,-1,-6,1,2,2|"
                          "14,68,4,-1,-6,1,1,2|"
                          "15,50,1,-1,-1,0,0,4|"},

    // Screen 22: Tc computation; rows 3-5 carry the project heading written by
    // the procedure, times stand at column 74.
    {100,
     "99|"
     "0223TIME OF CONCENTRATION COMPUTATION|"
     "06152 Year  Length  Slope  Surface   n    Area    Wp   Velocity  Time|"
     "0701Tc Flow Type|"
     "0716Rain    (ft)   (ft/ft)  Code        (Sq Ft) (Ft)  (ft/sec)  (hr)|"
     "88080180\xC4|"},
    {101,
     "0901Sheet |"
     "1001Sheet |"
     "1101Shallow Concentrated |"
     "1201Shallow Concentrated |"
     "1301Open Channel|"
     "1401Open Channel|"
     "1566TOTAL =|"
     "88160180\xC4|"},
    {102,
     "1705--- Sheet Flow Surface Codes ---|"
     "1801A Smooth Surface|"
     "1901B Fallow (No Res.)|"
     "2001C Cultivated < 20 % Res.|"
     "2101D Cultivated > 20 % Res.|"
     "2201E Grass-Range,Short|"
     "1828F Grass, Dense|"
     "1928G Grass, Burmuda|"
     "2028H Woods, Light|"
     "2128I Woods, Dense|"
     "2228J Range, Natural|"
     "1852--- Shallow Concentrated ---|"
     "1952---     Surface Codes    ---|"
     "2062P Paved|"
     "2162U Unpaved|"
     "00|"},

    // Screen 23: travel time thru the subarea.
    {103,
     "99|"
     "0222TRAVEL TIME THRU SUBAREA COMPUTATION|"
     "0623Length  Slope  Surface   n    Area    Wp   Velocity  Time|"
     "0701Tt Flow Type|"
     "0724(ft)   (ft/ft)  Code        (Sq Ft) (Ft)  (ft/sec)  (hr)|"
     "88080180\xC4|"},
    {104,
     "1101Shallow Concentrated |"
     "1201Shallow Concentrated |"
     "1301Open Channel|"
     "1401Open Channel|"
     "1566TOTAL =|"
     "88160180\xC4|"
     "1852--- Shallow Concentrated ---|"
     "1952---     Surface Codes    ---|"
     "2062P Paved|"
     "2162U Unpaved|"
     "00|"},

    // Screen 26: help for the subarea selection screen.
    {109,
     "99|"
     "0222>>>>> HELP for Subarea Selection <<<<<|"
     "0402The Subarea Selection and Summary screen lists up to 10 subareas with their|"
     "0502time of concentration (Tc) and travel time thru the subarea (Tt), in hours.|"},
    {110,
     "0702SUBAREA NAME  Up to 6 characters.  A name must differ from the other nine|"
     "0816(letter case is ignored).  The names are shared with the CN and|"
     "0916TABULAR routines.  A subarea may be selected with its name blank;|"
     "1016emptying a name keeps the subarea's times.|"},
    {111,
     "1202To enter a flow path, place the cursor on the subarea's line and press PgDn:|"
     "1302its Tc screen appears.  PgUp and PgDn then switch between its Tc and Tt|"
     "1402screens; Esc returns here.  Esc on this screen leaves the routine.|"
     "1602Tc  The sum of the segment times of the Tc screen, to 0.01 hour.|"
     "1702Tt  The sum of the segment times of the Tt screen, to 0.01 hour.|"},
    {112,
     "1902The times are taken over by the calling methods when they are usable:|"
     "2004GRAPHIC takes the Tc of subarea 1 when it is 10 hours or less; TABULAR|"
     "2104takes Tc and Tt of each subarea when they are 2 hours or less and Tt does|"
     "2204not exceed Tc.  A warning on the message line names a value not taken.|"
     "00|"},

    // Screen 27: help for sheet and shallow concentrated flow.
    {113,
     "99|"
     "0213>>>>> HELP for Sheet and Shallow Concentrated Flow <<<<<|"
     "04022-YR RAIN 2-year 24-hour rainfall, inches, up to 4 characters, at most 12.|"
     "0512The default is the 2-year value of the county rainfall file; it is|"
     "0612used by the sheet flow segments only.|"},
    {114,
     "0702SHEET FLOW  Flow over plane surfaces at the head of the flow path (Tc|"
     "0814screen, 2 segments):  T = 0.007 (n L)^0.8 / (P2^0.5 s^0.4) hours.|"
     "0904LENGTH  Feet, up to 5 characters; both sheet lengths together at most 300.|"
     "1004SLOPE   Land slope, ft/ft (.01 = 1 %), up to 5 characters; above 1 warns.|"},
    {115,
     "1104CODE    Surface code A to J of the legend; it sets Manning's n:|"
     "1212A .011  B .05  C .06  D .17  E .15  F .24  G .41  H .40  I .80  J .13|"},
    {116,
     "1402SHALLOW CONCENTRATED FLOW  Flow in rills and gullies after sheet flow (2|"
     "1504segments on each screen):  V = 16.1345 s^0.5 ft/s unpaved, 20.3282 s^0.5|"
     "1604paved;  T = L / (3600 V) hours.|"
     "1704LENGTH  Feet, up to 5 characters; over 1000 feet gives a warning.|"},
    {117,
     "1804SLOPE   Ft/ft, up to 5 characters; outside .005 to .5 the velocity is|"
     "1912extrapolated and a warning is shown.|"
     "2004CODE    U (unpaved) or P (paved), either case.|"
     "2202A segment lacking its length, slope or code has a time of 0.|"
     "00|"},

    // Screen 28: help for open channel flow.
    {118,
     "99|"
     "0222>>>>> HELP for Open Channel Flow <<<<<|"
     "0402Open channel segments (2 on the Tc screen, 2 on the Tt screen) carry flow in|"
     "0502defined channels.  Manning's equation gives the bankfull velocity:|"
     "0606V = 1.49 r^(2/3) s^0.5 / n,   r = Area / Wp,   T = L / (3600 V) hours.|"},
    {119,
     "0802LENGTH    Channel flow length, feet, up to 5 characters; always needed.|"
     "0902SLOPE     Channel slope, ft/ft, up to 5 characters; above 1.0 warns.|"
     "1002n         Manning's roughness coefficient, up to 4 characters; above|"
     "1112.2 gives a warning.|"},
    {120,
     "1202AREA      Bankfull cross-section flow area, square feet, 4 characters.|"
     "1302WP        Wetted perimeter at bankfull, feet, 4 characters.  Area / Wp|"
     "1412outside .25 to 20 gives a warning.|"
     "1502VELOCITY  Ft/sec, 4 characters.  A known velocity is entered with the|"
     "1612length alone: slope, n, area and Wp are then cleared, and entering|"
     "1712any of them clears the velocity again.|"},
    {121,
     "1902Channel data come from surveyed cross sections, channel drawings or field|"
     "2002observation of the bankfull stage; n from tables for the channel lining.|"
     "2202TOTAL     Tc or Tt of the screen: the sum of its segment times, 0.01 hour.|"
     "00|"},
};

}  // namespace

// The view refers to the array itself and copies nothing; it stays valid for the whole run because
// the array has static storage, and its length follows the array when entries are added. The array
// is private to this source file, so this function is the way in from outside. A position in the
// view is not an entry number: the numbers start at 94 and jump from 104 to 109, so position 0
// holds entry 94, position 10 holds 104 and position 11 holds 109. An entry has to be found by its
// stored number, not by subtracting 94.
std::span<const ScreenEntry> tcTtScreenEntries() { return entries; }
