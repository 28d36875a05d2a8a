#pragma once
// Rules and report of the complete surface grounder pages QNC (magnetite) and
// QLCS (low-soluble): twins of the QFC page without the type choice, each
// described by a constants table.

#include <QString>
#include <QStringList>

#include "rules/current.h"
#include "rules/report_values.h"
#include "rules/surface_common.h"

namespace rules::completesurface {

struct Page {
    const char* code;        // "QNC", "QLCS"
    const char* title;       // sLabel8
    const char* anodeLabel;  // sLabel3
    CurrentFactors current;  // a, b per anode, A
    int anodesTo;            // anodes 2 … anodesTo by 2
    double spacingStep;      // spacing list step, m
    int spacingEnd;          // spacing list reaches depth + spacingEnd, m
    const char* templateName;
};

inline constexpr Page kQNC{
    "QNC", "«Ладарит»-QNC", "Количество анодов в анодном заземлителе \"Ладарит\"-QNC, шт.:", {5.0, 4.0}, 26, 0.5,
    10,    "QNC.tpl"};
inline constexpr Page kQLCS{
    "QLCS", "«Ладарит»-QLCS", "Количество анодов в анодном заземлителе \"Ладарит\"-QLCS, шт.:", {6.0, 5.0}, 20, 1.0,
    4,      "QLCS.tpl"};

const NumberedList& anodeCountList(const Page& page);
QStringList spacingList(const Page& page, double depth);

QString defaultResistivity();  // "50"

struct ReportInput {
    int placement;                                                                 // 0: vertical, 1: horizontal
    QString depthLabel, resistivityLabel, anodeLabel, currentLabel, spacingLabel;  // sLabel1, 2, 3, 4, 5
    QString depth, resistivity, anodes, current, spacing;                          // control texts as they stand
    double outOm = 0, outYear = 0, OutLen = 0;                                     // ohm, years, m
};

// QNCRTF and QLCSRTF: the 14 words varName1 … varName8, varNames1 … varNames6.
ReportValues reportValues(const ReportInput& in);

}  // namespace rules::completesurface
