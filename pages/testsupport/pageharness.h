#pragma once
// A calculation page as the main window sets it up, for tests: built from its
// model code, with its editor on a hidden report form, the data folder beside
// the test executable, the start-up steps run, the error boxes recorded. Inputs
// are set by their input words the way a user changes them.

#include <QString>

#include <memory>

#include "pages/common/testsupport/guitest.h"

class TCalcPage;
class TFormHtmlResult;

class PageHarness {
public:
    explicit PageHarness(const QString& code);
    ~PageHarness();

    TCalcPage* page() const { return m_page.get(); }
    template <class Page> Page* as() const { return qobject_cast<Page*>(m_page.get()); }
    GuiTestFixture& fixture() { return m_fixture; }
    QStringList messages() const { return m_fixture.messages; }

    // Sets the text of the input bound to `word`: an edit's text (its change
    // handler runs), the text typed into an editable list, or the item of a
    // list chosen as the user does (its change handler runs). False when the
    // page has no such input or the list no such item.
    bool set(const QString& word, const QString& text);
    // Chooses item `index` of the option group `name` as the user does.
    bool choose(const QString& name, int index);
    // "Расчет".
    void calculate();

    // The text of the report in the page's editor.
    QString reportText() const;

private:
    GuiTestFixture m_fixture;
    std::unique_ptr<TFormHtmlResult> m_reports;
    std::unique_ptr<TCalcPage> m_page;
};
