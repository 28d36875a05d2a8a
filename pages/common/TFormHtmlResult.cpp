#include "pages/common/TFormHtmlResult.h"

#include <QTextEdit>

TFormHtmlResult::TFormHtmlResult(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormHtmlResult"));
    for (std::size_t i = 0; i < rules::kPages.size(); ++i)
        RichViewEdit[i] = newEditor(QLatin1String(rules::kPages[i].code));
    RichViewEditInfo = newEditor(QStringLiteral("Info"));
}

QTextEdit* TFormHtmlResult::newEditor(const QString& code)
{
    auto* editor = new QTextEdit(this);
    editor->setObjectName(QStringLiteral("RichViewEdit") + code);
    editor->setReadOnly(true);
    editor->hide();
    return editor;
}

QTextEdit* TFormHtmlResult::editorFor(const QString& code) const
{
    return findChild<QTextEdit*>(QStringLiteral("RichViewEdit") + code, Qt::FindDirectChildrenOnly);
}

QTextEdit* TFormHtmlResult::editorForTab(int tab) const
{
    if (tab >= 0 && tab < int(RichViewEdit.size()))
        return RichViewEdit[std::size_t(tab)];
    return tab == int(RichViewEdit.size()) ? RichViewEditInfo : nullptr;
}
