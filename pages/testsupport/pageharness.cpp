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

PageHarness::PageHarness(const QString& code) : m_reports(std::make_unique<TFormHtmlResult>()), m_page(createPage(code))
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

bool PageHarness::set(const QString& word, const QString& text) { return m_page->setInput(word, text); }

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
