#include "pages/common/errormessage.h"

#include <QMessageBox>
#include <QWidget>

namespace {
ErrorPresenter& currentPresenter()
{
    static ErrorPresenter presenter;
    return presenter;
}
}  // namespace

void setErrorPresenter(ErrorPresenter presenter) { currentPresenter() = std::move(presenter); }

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
