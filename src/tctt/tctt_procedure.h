#pragma once

// The time of concentration and travel time procedure (menu item 3, F10 of the
// graphical and tabular procedures): introduction, subarea selection and
// summary, the Tc and Tt entry screens of each subarea with their running
// segment times and totals, and the hand-back of the times.

/// Runs the procedure for the caller named in `returnLabel` ("Menu", "Tabular":
/// all ten subareas; "Graphic": the Tc screen of subarea 1 only). On leaving by Esc
/// `subareaTc` and `subareaTt` are rounded to 2 decimals, their marks in
/// `computedMarks` are blank where the time is 0, `message` is "2" and
/// `returnLabel` "TcTt"; after a confirmed reset or a load `message` holds the request.
void runTcTt();
