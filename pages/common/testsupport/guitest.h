#pragma once
// Fixture of the GUI tests: records the pages' error messages and questions
// instead of showing boxes, and closes any modal dialog that opens anyway, so
// a test can never hang on a box. A modal dialog is a fault unless the test
// declared it with expectModal(): an unexpected one fails the running test.

#include <QObject>
#include <QStringList>

#include <functional>

class QTimer;
class QWidget;

class GuiTestFixture : public QObject {
    Q_OBJECT
public:
    GuiTestFixture();
    ~GuiTestFixture() override;

    // Messages shown through ErrorMessage since the last clear().
    QStringList messages;
    // Owners passed with those messages.
    QList<QWidget*> owners;
    // Questions asked through askQuestion since the last clear(), and the
    // answer each gets (yes by default).
    QStringList questions;
    bool answer = true;
    // Titles of the modal dialogs the watchdog closed since the last clear(),
    // expected or not, in the order they opened.
    QStringList modalDialogs;

    // Declares that a modal dialog titled `title` is to open once more. Only
    // declared dialogs are answered quietly (through onModal, then closed as a
    // user's Cancel); any other fails the running test.
    void expectModal(const QString& title);
    // Titles declared by expectModal() that have not opened yet.
    QStringList expectedModals() const { return m_expected; }

    // Called with an expected modal dialog before the watchdog closes it, so a
    // test can look at the dialog while it is open (or answer it itself).
    std::function<void(QWidget*)> onModal;

    // Forgets the recorded messages, questions and dialogs and the expected
    // dialogs that have not opened.
    void clear();

private:
    void closeModal();
    QTimer* m_watchdog;
    QStringList m_expected;
};
