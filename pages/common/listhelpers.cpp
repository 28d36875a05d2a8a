#include "pages/common/listhelpers.h"

#include <QComboBox>

#include "rules/lists.h"
#include "text/numtext.h"

void FillListItems(QComboBox* cb, const QStringList& items)
{
    cb->clear();
    cb->addItems(items);
    cb->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void FillListValue(QComboBox* DeepCB, double start, double ends, double step, const QString& value)
{
    FillListItems(DeepCB, rules::valueList(start, ends, step, value));
}

void FillListLA(QComboBox* DeepCB, QComboBox* LenCB, double step, int endValue)
{
    double depth = 0;
    if (!numtext::tryParse(DeepCB->currentText(), depth)) {
        FillListItems(LenCB, {});
        return;
    }
    FillListItems(LenCB, rules::spacingList(depth, step, endValue));
}

void FillListCountAnod(QComboBox* cb, int start, int ends, int step)
{
    FillListItems(cb, rules::countList(start, ends, step));
}

void FillListCasingDiameters(QComboBox* cb) { FillListItems(cb, rules::casingDiameterList()); }
