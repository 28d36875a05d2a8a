#include "pages/common/testsupport/guitest.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>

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

void GuiTestFixture::expectModal(const QString& title) { m_expected << title; }

void GuiTestFixture::clear()
{
    messages.clear();
    owners.clear();
    questions.clear();
    modalDialogs.clear();
    m_expected.clear();
}

void GuiTestFixture::closeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    const QString title = modal->windowTitle();
    modalDialogs << title;
    const bool expected = m_expected.removeOne(title);
    if (!expected) {
        // Fails the test function that is running (the dialog's exec() runs
        // inside it) and closes the dialog so that the test goes on and ends.
        const QString text = QStringLiteral("unexpected modal dialog \"%1\" (%2)")
                                 .arg(title, QLatin1String(modal->metaObject()->className()));
        QTest::qFail(qPrintable(text), __FILE__, __LINE__);
    } else if (onModal) {
        onModal(modal);
    }
    if (!modal->isVisible())
        return;  // the hook answered the dialog itself
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
