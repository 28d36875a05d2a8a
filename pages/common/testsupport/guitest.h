#pragma once
// Fixture of the GUI tests: records the pages' error messages instead of
// showing boxes, and closes (and reports) any modal dialog that opens anyway,
// so a test can never hang on a box.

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
    // Titles of modal dialogs that opened and were closed by the watchdog.
    QStringList modalDialogs;

    // Called with a modal dialog before the watchdog closes it, so a test can
    // look at the dialog while it is open (or answer it itself, e.g. accept).
    std::function<void(QWidget*)> onModal;

    void clear();

private:
    void closeModal();
    QTimer* m_watchdog;
};
