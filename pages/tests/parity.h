#pragma once
// The rows of the parity test, one function per family of pages. Each adds
// rows to the data table of columns model (QString: model code), options
// (QString: "name=index …", chosen in order) and inputs (QString:
// "word=text|…", set in order after the options, as the user changes them).

#include <QtTest>

void addSurfaceParityRows();
void addDeepParityRows();
void addExtendedParityRows();
