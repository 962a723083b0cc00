#pragma once

// The five report bodies. Each prints its header block, its pages and its
// closing form feed through the report frame, reading only the shared record.

void printCurveNumberReport();
void printTcTtReport();
void printGraphicReport();
void printTabularReport();
void printStorageReport();
