/*
 * Writes fixed colours and titles straight into the shared record, so a test can have them without
 * reading a configuration file.
 */
#include "support/test_colours.h"

#include "record/shared_data.h"

void useTestColours() {
  shared.colorNormalFg = testColours::normalFg;
  shared.colorBg = testColours::background;
  shared.colorHighlightFg = testColours::highlightFg;
  shared.colorKeyFg = testColours::keyFg;
  shared.colorMessageFg = testColours::messageFg;
  shared.colorMessageBg = testColours::messageBg;
}

void useMethodTitles() {
  // The empty item 0 makes the index equal the method's number: the tabular method's title is at
  // 5.
  shared.methodTitle = {"",
                        "HELP TO SELECT METHOD",
                        "RUNOFF CURVE NUMBER COMPUTATION",
                        "TIME OF CONCENTRATION AND TRAVEL TIME",
                        "GRAPHICAL PEAK DISCHARGE METHOD",
                        "TABULAR HYDROGRAPH METHOD",
                        "STORAGE VOLUME FOR DETENTION BASINS"};
  shared.versionText = "Version 2.00";
}
