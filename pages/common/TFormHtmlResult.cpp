#include "pages/common/TFormHtmlResult.h"

#include <QTextEdit>

TFormHtmlResult::TFormHtmlResult(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("FormHtmlResult")); }

QTextEdit* TFormHtmlResult::editorFor(const QString& code) const
{
    for (std::size_t i = 0; i < rules::kPages.size(); ++i)
        if (code == QLatin1String(rules::kPages[i].code))
            return editorForTab(int(i));
    return code == QLatin1String("Info") ? editorForTab(int(rules::kPages.size())) : nullptr;
}

QTextEdit* TFormHtmlResult::editorForTab(int tab) const
{
    if (tab < 0 || tab >= int(m_editors.size()))
        return nullptr;
    QTextEdit*& editor = m_editors[std::size_t(tab)];
    if (!editor) {
        const bool info = tab == int(rules::kPages.size());
        editor = new QTextEdit(const_cast<TFormHtmlResult*>(this));
        editor->setObjectName(
            QStringLiteral("RichViewEdit")
            + (info ? QStringLiteral("Info") : QString::fromLatin1(rules::kPages[std::size_t(tab)].code)));
        editor->setReadOnly(true);
        editor->hide();
    }
    return editor;
}
