#include "pages/deep/TDeepFrame.h"

#include <QComboBox>

#include "pages/common/listhelpers.h"
#include "pages/common/spinedit.h"
#include "rules/lists.h"

TDeepFrame::TDeepFrame(const QString& code, QString (*limitsLabel)(const rules::CurrentLimits&), QWidget* parent)
    : TCalcPage(code, parent), m_limitsLabel(limitsLabel)
{
}

void TDeepFrame::sComboBoxneChange()
{
    if (showCurrentLimits(m_limitsLabel))
        RecalcDeep();
}

void TDeepFrame::sComboBoxncChange()
{
    sComboBoxla->setEnabled(sComboBoxnc->currentIndex() != 0);
    if (!sEdithc->text().isEmpty()) {
        FillLA(sEdithc->text());
        sComboBoxneChange();
    }
    if (!sComboBoxla->isEnabledTo(this))
        sComboBoxla->clear();
}

void TDeepFrame::sEdithcChange()
{
    if (!sEdithc->text().isEmpty())
        FillLA(sEdithc->text());
}

void TDeepFrame::sEditiaChange() { checkLoadCurrent(); }

void TDeepFrame::FillLA(const QString& hc)
{
    sComboBoxla->clear();
    if (!sComboBoxla->isEnabledTo(this))
        return;
    FillListItems(sComboBoxla, rules::wellSpacingItems(hc));
}
