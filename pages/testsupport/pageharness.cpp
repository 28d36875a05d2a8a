#include "pages/testsupport/pageharness.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

#include "pages/common/TFormHtmlResult.h"
#include "pages/common/calcpage.h"
#include "pages/common/radiogroup.h"
#include "pages/pagefactory.h"

PageHarness::PageHarness(const QString& code)
    : m_reports(std::make_unique<TFormHtmlResult>()), m_page(createPage(code))
{
    Q_ASSERT_X(m_page, "PageHarness", "no page for this model code");
    m_page->setDataPath(QCoreApplication::applicationDirPath() + QStringLiteral("/Datas/"));
    m_page->setEditor(m_reports->editorFor(code));
    // The main window's start-up steps for one page.
    m_page->fillStartupLists();
    m_page->setReportShown(false);
    m_page->disableUnofferedChoices();
    m_page->startupCountChange();
    m_page->show();
    m_fixture.clear();
}

PageHarness::~PageHarness() = default;

bool PageHarness::set(const QString& word, const QString& text)
{
    QWidget* control = m_page->inputControl(word);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        return true;
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo)
        return false;
    if (combo->isEditable()) {
        combo->lineEdit()->setText(text);
        return true;
    }
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

bool PageHarness::choose(const QString& name, int index)
{
    TRadioGroup* group = m_page->optionGroup(name);
    if (!group || index < 0 || index >= group->count() || !group->isItemEnabled(index))
        return false;
    group->clickItem(index);
    return true;
}

void PageHarness::calculate() { m_page->calcButton->click(); }

QString PageHarness::reportText() const { return m_page->editor()->document()->toPlainText(); }
