#pragma once

#include "files/report_channel.h"

// The print run: the offers of the five reports and the recovery from printer
// errors, over the report frame.

/// How printReports takes its offers: asking the user each time, or taking every one
/// without a question (the batch report, which also gives up at a failed write).
enum class ReportOffers { ask, acceptAll };

/// Offers each report whose data exist and prints the accepted ones on channel, which must
/// be open; after a failed write asks whether to go on and restarts with the first offer
/// or gives up. Closes the channel, keeping a print file only when all went well; returns
/// the error (0 = printed, or every offer declined).
int printReports(ReportChannel& channel, ReportOffers offers = ReportOffers::ask);
