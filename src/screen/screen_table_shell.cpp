#include "screen/screen_table.h"

// The shell's and general screens: main menu, method assistant, key help,
// function-key page and its method overlays, title, identification labels,
// help additions and the load dialog frame. CP437 line characters are written
// as escapes; a string break follows an escape wherever a hex digit would.

namespace {

constexpr ScreenEntry entries[] = {
    // Screen 1, main menu (the shell draws the box and the items).
    {48, "0238QW-40|0322URBAN WATERSHED STORMWATER HYDROLOGY|0434Version 2.00|1922SELECTION = |"},
    {49,
     "2220Press 1-6 or <> to Select, then press <\xC4\xD9"
     "Enter|"
     "2508Help        Print        Load        Save         DOS         Zero |"
     "77|2505 F1|2518F2|2531F3|2543F4|2556F5|2568F6|00|"},

    // Screen 7, method-selection assistant.
    {50,
     "99|0121QW-40 ASSISTANCE FOR METHOD SELECTION|"
     "0217(Answer each question Y for yes or N for no)|"},
    {51, "2325Press ESC to return to menu|"},
    {52, "0501Are data available to estimate Time of Concentration? |00|"},

    // Screen 2, key help page 1.
    {53,
     "99|0303KEY|0333ACTION|"
     "0501<ESC>         Escape from the current process back to the previous|"
     "0615process.  EXAMPLE: Pressing ESC now will take you back|"
     "0715to the main menu.|"},
    {54,
     "0901<PgDn>        Page Down will move to the next page within a process.|"
     "1015EXAMPLE:  Pressing PgDn now will take you to help |"
     "1115screen #2 of the help process.|"},
    {55,
     "1301<PgUp>        Page Up will move to the previous page within a process.|"
     "1415PgUp and PgDn also initiate data entry.|"
     "1601<INS>         Allows characters to be inserted until turned off by a|"
     "1715carriage return, arrow up/down/left/right, tab, shift/tab,|"
     "1815a function key, or another INS.|"},
    {56,
     "2001<DEL>         Deletes character at cursor and closes space.|"
     "2201<BACKSPACE>   Destroys character left of cursor and closes the space.|00|"},

    // Screen 3, key help page 2.
    {57,
     "99|0310The following keys initiate data entry whenever used.|0503KEY|0533ACTION|"
     "0701<RETURN,TAB>  Advances cursor to first column of next data field|"
     "0815on screen.|"},
    {58,
     "1001<ARROW UP>    Moves cursor to first column of a data field in line|"
     "1115above current data line.|"
     "1301<ARROW DOWN>  Moves cursor to first column of a data field in line|"
     "1415below current data line.|"},
    {59,
     "1601<HOME>        Home moves the cursor to the first field on the screen.|"
     "1801<END>         End moves the cursor to the park position following|"
     "1915the last field on the screen.|"},
    {60,
     "2101<PgUp,PgDn>   Proceeds to next/prior screen in a process.  Data for the |"
     "2215current field is entered whenever an input screen is exited.|00|"},

    // Screen 4, key help page 3.
    {61,
     "99|0301The following keys initiate data entry whenever their use causes the cursor|"
     "0401to move from one input field to a different input field.|0603KEY|0633ACTION|"},
    {62,
     "0801<ARROW RIGHT> Advances one character space.  Does not destroy|"
     "0915anything already in the space.  If cursor is in last|"
     "1015column of data field or beyond entered data then it|"
     "1115advances to the first column of the next field.|"},
    {63,
     "1301<ARROW LEFT>  Backs up one character space.  Does not destroy|"
     "1415anything already in the space.  If cursor is in first|"
     "1515column of data field, cursor positions to previous field.|"},
    {64,
     "1701<SHIFT/TAB>   If cursor is at the leftmost position of a field |"
     "1815the cursor moves to the first column of previous data field,|"
     "1915otherwise it moves to the leftmost position of the current field.|00|"},

    // Screens 5, 13, 24, 33, 43, 52: the function-key page.
    {65, "99|0303KEY|0333ACTION|0501<Esc> ...     Return control to invoking program ...|"},
    {66,
     "0701<F1>  HELP    Comments to assist user|"
     "0801<F2>  PRINT   Print summary of input and results|"
     "1001<F3>  LOAD    Read previously entered and SAVEd data from a file|"
     "1101<F4>  SAVE    Write current input data to a file|"},
    {67,
     "1301<F5>  DOS     Return control to MS-DOS system|"
     "1401<F6>  ZERO    Initialize all variables as blanks or appropriate defaults|"},
    {68,
     "1601<F7>          Not used by this method|1701<F8>          Not used by this method|"
     "1901<F9>          Not used by this method|2001<F10>         Not used by this method|00|"},

    // Screen 6, title with disclaimer (the shell draws the box).
    // An entry must not end with an item ending in "00", or the screen would end there.
    {69, "0238QW-40|0434Version 2.00|0322URBAN WATERSHED STORMWATER HYDROLOGY|"},
    {70, "88081552-|0835 DISCLAIMER |"},
    {71,
     "1015Although QW40 has been tested by its developers, NO|"
     "1115warranty, expressed or implied, is made as to the|"
     "1215accuracy and functioning of the program and related|"
     "1315program material nor shall the fact of distribution|"
     "1415constitute any such warranty, and NO responsibility|"
     "1515is assumed by the developers in connection therewith.|"},
    {72, "77|2024--- Press any key to continue ---|00|"},

    // Overlay of the first input screen of every method: identification labels.
    {78,
     "0301User|0323>>>>> Identification Data <<<<<|0366Date|0501Project|0543County|0572State|"
     "0701Subtitle|00|"},

    // Overlay of screen 13: the curve-number procedure's F9 and F10.
    {85,
     "1907IMPERV  Add a unique urban land use|"
     "2007SOILS   Display the SOILS.TYP file (if present).  This file contains|"
     "2115up to 100 user-supplied soil name/HSG combinations.|00|"},
    // Screens 98 and 99: the Esc line of the land-use pages and the Tc/Tt screens.
    {86, "0501<Esc> SELECT  Switch from Land Use screens to the Subarea Selection screen|00|"},
    {87, "0501<Esc> SELECT  Switch from Tc/Tt screen to Subarea Selection screen|00|"},
    // Overlay of screen 14: the area units and subarea names of the curve-number
    // selection screen. Whole rows 19-23, so the lines replace whatever the page
    // has there.
    {88,
     "1901 AREA UNITS  A (Acres), S (Sq miles) or P (Percent of the subarea) for all      |"
     "2001           land-use areas.  A change converts the areas already entered; from   |"
     "2101           P to A or S it erases all land use, if confirmed with Y.             |"
     "2201 SUBAREA NAME  Up to 6 characters, no two alike (case ignored).  PgDn on a name |"
     "2301           enters its land uses; erasing it clears the area and curve number.   |00|"},

    // Overlay of screen 33: the graphical procedure's F7, F9 and F10.
    {129,
     "1601<F7>  COMPUTE Process the input data to produce peak discharge(s)|"
     "1901<F9>  CN      Branch to CN routine to generate a watershed curve number|"
     "2001<F10> TcTt    Branch to TcTt routine to generate the time of concentration|00|"},
    // Overlay of screen 43: the tabular procedure's F7, F9 and F10.
    {150,
     "1601<F7>  COMPUTE Process the input data, produce subarea and composite hydrographs|"
     "1901<F9>  CN      Branch to CN routine to generate curve number(s)|"
     "2001<F10> TcTt    Branch to TcTt routine to generate time(s) of concentration|"
     "2115and travel time(s)|00|"},
    // Overlay of screen 52: the storage procedure's F7 and F9; the F9 text takes
    // two rows, so the F10 line moves down to row 21.
    {170,
     "1601<F7>  COMPUTE Process the input data, produce peak outflow or basin storage|"
     "1901<F9>  CN      Branch to CN routine to generate a curve number.  F9 is inactive|"
     "2001              if runoff is available from the GRAPHIC or TABULAR method.|"
     "2101<F10>         Not used by this method|00|"},

    // The overlay of screens that have none.
    {180, "00|"},

    // Screen 74, the load, save and print dialog frame; the dialog writes its
    // mode over "Load" at row 1 column 33 and row 25 column 45.
    {181, "99|0115            QW-40 Load Data Routine           |0301Device   Directory|"},
    {182, "88040178-|"},
    {183, "2524F1-Help     Esc-Exit Load Routine|77|2524F1|2536Esc|00|"},
};

}  // namespace

std::span<const ScreenEntry> shellScreenEntries() { return entries; }
