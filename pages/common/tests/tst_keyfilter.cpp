// Key filters of the numeric fields, typed and pasted, and the error box.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include "pages/common/errormessage.h"
#include "pages/common/keyfilter.h"
#include "pages/common/testsupport/guitest.h"

Q_DECLARE_METATYPE(KeyFilterKind)

class TestKeyFilter : public QObject {
    Q_OBJECT
private slots:
    void typed_data();
    void typed();
    void pasted_data();
    void pasted();
    void clipboardShortcutsDropped();
    void editableComboFiltered();
    void defaultBoxIsCaptionedError();
};

// Types `keys` into an edit holding `initial` with the caret at `caret`;
// "\b" in `keys` is backspace.
static void typeInto(QLineEdit& edit, const QString& keys)
{
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else if (c == QLatin1Char('\r'))
            QTest::keyClick(&edit, Qt::Key_Return);
        else
            QTest::keyClick(&edit, c.toLatin1());
    }
}

void TestKeyFilter::typed_data()
{
    QTest::addColumn<KeyFilterKind>("kind");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    const auto two = KeyFilterKind::DecimalTwoPlaces, one = KeyFilterKind::DecimalOnePlace,
               free = KeyFilterKind::DecimalFree, whole = KeyFilterKind::WholeNumber;
    QTest::newRow("comma becomes point") << two << "" << 0 << "1,5"
                                         << "1.5";
    QTest::newRow("letters and signs dropped") << free << "" << 0 << "a1-b+2 e"
                                               << "12";
    QTest::newRow("two places: third place dropped") << two << "" << 0 << "12.345"
                                                     << "12.34";
    QTest::newRow("one place holding 2.5: digit at end dropped") << one << "2.5" << 3 << "7"
                                                                 << "2.5";
    QTest::newRow("one place holding 2.5: digit in front dropped") << one << "2.5" << 0 << "1"
                                                                   << "2.5";
    QTest::newRow("one place: backspace frees the place") << one << "2.5" << 3 << "\b7"
                                                          << "2.7";
    QTest::newRow("two places holding 1.25: before the point dropped") << two << "1.25" << 1 << "9"
                                                                       << "1.25";
    QTest::newRow("one place: point into text without point") << one << "25" << 1 << "."
                                                              << "2.5";
    QTest::newRow("second point is not stopped") << free << "1.5" << 3 << ".2"
                                                 << "1.5.2";
    QTest::newRow("free: many places") << free << "" << 0 << "0.0125"
                                       << "0.0125";
    QTest::newRow("whole: comma and point dropped") << whole << "" << 0 << "1,2.3"
                                                    << "123";
    // Enter inserts nothing; it reaches the edit, whose page runs "Расчет".
    QTest::newRow("enter inserts nothing") << free << "4" << 1 << "\r5"
                                           << "45";
}

void TestKeyFilter::typed()
{
    QFETCH(KeyFilterKind, kind);
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QLineEdit edit(initial);
    KeyFilter::install(&edit, kind);
    edit.setCursorPosition(caret);
    QSignalSpy enter(&edit, &QLineEdit::returnPressed);
    typeInto(edit, keys);
    QCOMPARE(edit.text(), expected);
    QCOMPARE(enter.count(), keys.count(QLatin1Char('\r')));
}

void TestKeyFilter::pasted_data()
{
    QTest::addColumn<KeyFilterKind>("kind");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    const auto two = KeyFilterKind::DecimalTwoPlaces, one = KeyFilterKind::DecimalOnePlace,
               whole = KeyFilterKind::WholeNumber;
    QTest::newRow("valid number") << one << ""
                                  << "3.5"
                                  << "3.5";
    QTest::newRow("comma converted") << two << ""
                                     << "1,25"
                                     << "1.25";
    QTest::newRow("too many places refused") << one << ""
                                             << "2.55"
                                             << "";
    QTest::newRow("letters refused") << two << "7"
                                     << "abc"
                                     << "7";
    QTest::newRow("minus refused") << two << ""
                                   << "-5"
                                   << "";
    QTest::newRow("whole: point refused") << whole << ""
                                          << "1.5"
                                          << "";
}

// Paste through the edit's own paste() (the context menu's route).
void TestKeyFilter::pasted()
{
    QFETCH(KeyFilterKind, kind);
    QFETCH(QString, initial);
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    QLineEdit edit(initial);
    KeyFilter::install(&edit, kind);
    edit.end(false);
    QApplication::clipboard()->setText(clip);
    edit.paste();
    QCOMPARE(edit.text(), expected);
}

void TestKeyFilter::clipboardShortcutsDropped()
{
    QLineEdit edit;
    KeyFilter::install(&edit, KeyFilterKind::DecimalFree);
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit.text(), QString());
}

void TestKeyFilter::editableComboFiltered()
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("2.0"), QStringLiteral("2.5")});
    KeyFilter::install(&combo, KeyFilterKind::DecimalFree);
    combo.lineEdit()->clear();
    typeInto(*combo.lineEdit(), QStringLiteral("3,x75\r"));
    QCOMPARE(combo.currentText(), QStringLiteral("3.75"));
    QCOMPARE(combo.count(), 2);  // nothing inserted into the list
}

void TestKeyFilter::defaultBoxIsCaptionedError()
{
    // No presenter installed: the real box opens modally; the watchdog of the
    // fixture closes it and records its caption.
    QWidget owner;
    GuiTestFixture fixture;
    fixture.expectModal(QStringLiteral("Ошибка"));
    setErrorPresenter({});
    ErrorMessage(&owner, QStringLiteral("Пустые значения полей не допускаются!"));
    QCOMPARE(fixture.modalDialogs, QStringList{QStringLiteral("Ошибка")});
    QVERIFY(fixture.messages.isEmpty());
}

QTEST_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
