#pragma once
// Values of the QFC report.

#include "rules/report_values.h"

namespace rules::qfc {

struct ReportInput {
    int type;                                                                      // 0: type 23, 1: type 43
    int placement;                                                                 // 0: vertical, 1: horizontal
    QString depthLabel, resistivityLabel, anodeLabel, currentLabel, spacingLabel;  // label captions
    QString depth, resistivity, anodes, current, spacing;                          // control texts as they stand
    double outOm, outYear, OutLen;                                                 // ohm, years, m
};

// The fifteen words varName1 … varName9, varNames1 … varNames6 and their values.
ReportValues reportValues(const ReportInput& in);

}  // namespace rules::qfc
