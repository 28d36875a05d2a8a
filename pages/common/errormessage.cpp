#include "pages/common/errormessage.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {
ErrorPresenter& currentPresenter()
{
    static ErrorPresenter presenter;
    return presenter;
}

QuestionPresenter& currentQuestionPresenter()
{
    static QuestionPresenter presenter;
    return presenter;
}
}  // namespace

void setErrorPresenter(ErrorPresenter presenter) { currentPresenter() = std::move(presenter); }

void setQuestionPresenter(QuestionPresenter presenter) { currentQuestionPresenter() = std::move(presenter); }

bool askQuestion(QWidget* owner, const QString& text)
{
    if (currentQuestionPresenter())
        return currentQuestionPresenter()(owner, text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), text, QMessageBox::Yes | QMessageBox::No,
                    owner ? owner->window() : nullptr);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& text)
{
    // The texts carry Windows-style line breaks ("\r\n", and "\n\r" in one
    // message); the box shows each of them as a single line break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.remove(QLatin1Char('\r'));
    return std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Ошибка"), shown, QMessageBox::Ok,
                                         owner ? owner->window() : nullptr);
}

void showErrorBox(QWidget* owner, const QString& text) { makeErrorBox(owner, text)->exec(); }

void ErrorMessage(QWidget* owner, const QString& text)
{
    if (currentPresenter())
        currentPresenter()(owner, text);
    else
        showErrorBox(owner, text);
}
