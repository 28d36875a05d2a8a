#include "pages/common/testsupport/guitest.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "pages/common/errormessage.h"

GuiTestFixture::GuiTestFixture() : m_watchdog(new QTimer(this))
{
    setErrorPresenter([this](QWidget* owner, const QString& text) {
        messages << text;
        owners << owner;
    });
    setQuestionPresenter([this](QWidget*, const QString& text) {
        questions << text;
        return answer;
    });
    m_watchdog->setInterval(20);
    connect(m_watchdog, &QTimer::timeout, this, &GuiTestFixture::closeModal);
    m_watchdog->start();
}

GuiTestFixture::~GuiTestFixture()
{
    setErrorPresenter({});
    setQuestionPresenter({});
}

void GuiTestFixture::clear()
{
    messages.clear();
    owners.clear();
    questions.clear();
    modalDialogs.clear();
}

void GuiTestFixture::closeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    modalDialogs << modal->windowTitle();
    if (onModal)
        onModal(modal);
    if (!modal->isVisible())
        return;  // the hook answered the dialog itself
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
