// The project named in the title block of every report.
#include <QDate>
#include <QLineEdit>

#include "app/TForm1.h"
#include "app/TProjectDialog.h"
#include "app/startup.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/calcpage.h"

report::TitleBlock TForm1::titleBlock() const
{
    report::TitleBlock block;
    block.object = m_project.object;
    block.organisation = m_project.organisation;
    block.author = m_project.author;
    block.program = QStringLiteral("«Ладарит», версия ") + programVersion();
    block.date = QDate::currentDate();
    return block;
}

void TForm1::setProject(const Project& project)
{
    m_project = project;
    const report::TitleBlock block = titleBlock();
    for (int i = 0; i < kCalcPages; ++i)
        if (TCalcPage* page = builtPage(i))
            page->setTitleBlock(block);
    if (FormPrints)
        FormPrints->setTitleBlock(block);
}

void TForm1::MenuProjectClick()
{
    TProjectDialog dialog(this);
    dialog.EditObject->setText(m_project.object);
    dialog.EditOrganisation->setText(m_project.organisation);
    dialog.EditAuthor->setText(m_project.author);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setProject({dialog.EditObject->text().trimmed(), dialog.EditOrganisation->text().trimmed(),
                dialog.EditAuthor->text().trimmed()});
}
