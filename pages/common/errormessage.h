#pragma once
// The error box of the calculation pages. Every message goes through one
// replaceable presenter, so tests can record messages instead of opening a
// modal box.

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// Shows `text` for `owner` (the page whose window owns the box).
using ErrorPresenter = std::function<void(QWidget* owner, const QString& text)>;

// Installs a presenter; an empty one restores the modal critical box.
void setErrorPresenter(ErrorPresenter presenter);

// The box captioned "Ошибка" with the error icon and one OK button, owned by
// the owner's window.
std::unique_ptr<QMessageBox> makeErrorBox(QWidget* owner, const QString& text);

// Shows that box modally.
void showErrorBox(QWidget* owner, const QString& text);

// Reports `text` through the current presenter.
void ErrorMessage(QWidget* owner, const QString& text);

// A yes-or-no question for `owner`: true for yes. Replaceable like the error
// box, so tests answer it instead of a modal box.
using QuestionPresenter = std::function<bool(QWidget* owner, const QString& text)>;
void setQuestionPresenter(QuestionPresenter presenter);
bool askQuestion(QWidget* owner, const QString& text);
