// The pages' whole-number field: what leaving it, Enter, another window and
// the arrow keys do to the number typed, and what reaches the page.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QtTest>

#include "pages/common/spinedit.h"
#include "pages/common/testsupport/guitest.h"

namespace {
// The page around the field: counts the Enter presses that reach it (a page
// runs "Расчет" on them).
class Page : public QWidget {
public:
    int enters = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return)
            ++enters;
    }
};

void sendFocusOut(QWidget* w, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusOut, reason);
    QApplication::sendEvent(w, &event);
}
}  // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT
private slots:
    void afterTyping_data();
    void afterTyping();

private:
    GuiTestFixture m_fixture;
};

void TestSpinEdit::afterTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("action");  // leave, enter, window, up, down
    QTest::addColumn<QString>("text");    // the field's text afterwards
    QTest::addColumn<int>("exits");       // exited() raised
    QTest::addColumn<int>("enters");      // Enter presses that reached the page
    // A field of 7 … 200, at most three digits (a well depth).
    QTest::newRow("left below the bound") << "4" << false << "leave"
                                          << "7" << 1 << 0;
    QTest::newRow("left above the bound") << "999" << false << "leave"
                                          << "200" << 1 << 0;
    QTest::newRow("left with leading zeros") << "037" << false << "leave"
                                             << "37" << 1 << 0;
    QTest::newRow("left empty") << "" << false << "leave"
                                << "" << 1 << 0;
    // Enter runs the calculation with the number as leaving would leave it;
    // the user has not left the field.
    QTest::newRow("Enter below the bound") << "4" << false << "enter"
                                           << "7" << 0 << 1;
    QTest::newRow("Enter within the bounds") << "12" << false << "enter"
                                             << "12" << 0 << 1;
    // A message box or another program taking over is no leaving.
    QTest::newRow("another window") << "4" << false << "window"
                                    << "4" << 0 << 0;
    QTest::newRow("Up") << "12" << false << "up"
                        << "13" << 0 << 0;
    QTest::newRow("Up from empty starts at the bound") << "" << false << "up"
                                                       << "7" << 0 << 0;
    QTest::newRow("Down at the lower bound") << "7" << false << "down"
                                             << "7" << 0 << 0;
    QTest::newRow("Up at the upper bound") << "200" << false << "up"
                                           << "200" << 0 << 0;
    QTest::newRow("read-only: Up ignored") << "10" << true << "up"
                                           << "10" << 0 << 0;
}

void TestSpinEdit::afterTyping()
{
    QFETCH(QString, typed);
    QFETCH(bool, readOnly);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(int, exits);
    QFETCH(int, enters);
    Page page;
    auto* field = new TSpinEdit("sEdithc", 7, 7, 200, 3, false);
    field->setParent(&page);
    QCOMPARE(field->objectName(), QStringLiteral("sEdithc"));
    QCOMPARE(field->text(), QStringLiteral("7"));
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);
    field->setReadOnly(readOnly);
    QSignalSpy exited(field, &TSpinEdit::exited);
    if (action == QLatin1String("leave"))
        sendFocusOut(field, Qt::TabFocusReason);
    else if (action == QLatin1String("window"))
        sendFocusOut(field, Qt::ActiveWindowFocusReason);
    else if (action == QLatin1String("enter"))
        QTest::keyClick(field, Qt::Key_Return);
    else
        QTest::keyClick(field, action == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(field->text(), text);
    QCOMPARE(exited.size(), exits);
    QCOMPARE(page.enters, enters);
    QVERIFY(m_fixture.messages.isEmpty());
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
