#include "pages/deep/TFrameQFD.h"

#include "pages/common/radiogroup.h"

TFrameQFD::TFrameQFD(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQFD, parent) {}

void TFrameQFD::buildReport(const QString& templateName)
{
    if (RadioGroup1->itemIndex() == rules::Activator)
        QFDCocsRTF(templatePath(templateName));
    else
        QFDGroundRTF(templatePath(templateName));
}

TFrameQFDB::TFrameQFDB(QWidget* parent) : TWellFieldFrame(rules::wellfield::kQFDB, parent) {}

void TFrameQFDB::buildReport(const QString& templateName)
{
    if (RadioGroup1->itemIndex() == rules::Activator)
        QFDBCocsRTF(templatePath(templateName));
    else
        QFDBGroundRTF(templatePath(templateName));
}
