#pragma once
// Filling of the pages' drop-down lists. Each helper clears the list, appends
// its items and selects item 0; changing a list from the program raises no
// page handler.

#include <QString>
#include <QStringList>

class QComboBox;

// Replaces the items of a list by `items` and selects the first.
void FillListItems(QComboBox* cb, const QStringList& items);
// Formatted values start … ends (see rules::valueList), pattern `value`.
void FillListValue(QComboBox* DeepCB, double start, double ends, double step, const QString& value);

// Spacings from the value selected in DeepCB up to it + endValue, in `step`s.
void FillListLA(QComboBox* DeepCB, QComboBox* LenCB, double step, int endValue);

// Whole numbers start … ends in `step`s.
void FillListCountAnod(QComboBox* cb, int start, int ends, int step);

// The seven casing outer diameters, mm.
void FillListCasingDiameters(QComboBox* cb);
