#include "pages/common/TFormHtmlResult.h"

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

QTextEdit* TFormHtmlResult::editorForTab(int tab) const
{
    static const char* const codes[15] = {"QFS", "QFC", "QFD", "QFDB", "QFCD", "QNS", "QNC", "QND",
                                          "QNCD", "QLS", "QLCS", "QLD", "QLCD", "QE", "Info"};
    return tab >= 0 && tab < 15 ? editorFor(QLatin1String(codes[tab])) : nullptr;
}
