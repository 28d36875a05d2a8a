#pragma once
// The hidden report form: one rich-text editor per calculation page, named
// "RichViewEdit" + the page's model code, in page order (and one for printing
// the reference page). A page always reuses its own editor, so a new report
// replaces that page's previous one; printing and saving read the report from
// there. An editor is made when it is first asked for: at start-up no page
// has a report yet.

#include <QWidget>

#include <array>

#include "rules/pagetable.h"

class QTextEdit;

class TFormHtmlResult : public QWidget {
    Q_OBJECT
public:
    explicit TFormHtmlResult(QWidget* parent = nullptr);

    // The editor of a page by its model code ("QFC", "QNS" …, "Info" for the
    // reference page's preview document); nullptr for any other code.
    QTextEdit* editorFor(const QString& code) const;
    // The editor of a tab of the main window (0 … 13 the calculation pages,
    // 14 the reference page), nullptr for any other index.
    QTextEdit* editorForTab(int tab) const;

private:
    // By tab: RichViewEditQFS …, then RichViewEditInfo; null until asked for.
    mutable std::array<QTextEdit*, rules::kPageCount + 1> m_editors{};
};
