#include "TFormHtmlResult.h"

#include <QTextEdit>

TFormHtmlResult::TFormHtmlResult(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormHtmlResult"));
    RichViewEditQFS = newEditor(QStringLiteral("QFS"));
    RichViewEditQFC = newEditor(QStringLiteral("QFC"));
    RichViewEditQFD = newEditor(QStringLiteral("QFD"));
    RichViewEditQFDB = newEditor(QStringLiteral("QFDB"));
    RichViewEditQFCD = newEditor(QStringLiteral("QFCD"));
    RichViewEditQNS = newEditor(QStringLiteral("QNS"));
    RichViewEditQNC = newEditor(QStringLiteral("QNC"));
    RichViewEditQND = newEditor(QStringLiteral("QND"));
    RichViewEditQNCD = newEditor(QStringLiteral("QNCD"));
    RichViewEditQLCS = newEditor(QStringLiteral("QLCS"));
    RichViewEditQLCD = newEditor(QStringLiteral("QLCD"));
    RichViewEditQE = newEditor(QStringLiteral("QE"));
    RichViewEditQLS = newEditor(QStringLiteral("QLS"));
    RichViewEditQLD = newEditor(QStringLiteral("QLD"));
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
