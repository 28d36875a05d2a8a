// The main window started without its data folder: it says once, after it
// is shown, which folder it looked for, and stays usable. This test runs
// from a folder of its own that holds no "Datas/".
#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "app/TForm1.h"
#include "pages/common/TFormHtmlResult.h"
#include "pages/common/testsupport/guitest.h"

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void missingFolderIsSaidOnce();
};

void TestDataFolder::missingFolderIsSaidOnce()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Datas");
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder + " must not exist for this test"));
    GuiTestFixture fixture;
    TForm1 form;
    TFormHtmlResult reports;
    form.attachReportForm(&reports);
    QVERIFY(fixture.messages.isEmpty());  // not before the window is up
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(fixture.messages.size(), 1);
    QCOMPARE(fixture.owners.value(0), static_cast<QWidget*>(&form));
    QCOMPARE(fixture.messages[0],
             QStringLiteral("Не найдена папка данных программы:\r\n") + QDir::toNativeSeparators(folder)
                 + QStringLiteral("\r\nРисунки, справочные сведения и шаблоны отчетов недоступны."));

    // Usable without it: the catalogue, the tabs and the pages' lists go on,
    // and nothing repeats the message.
    form.TableClickCell(3, 0);
    form.ShowHideTabs(3, QStringLiteral("«Ладарит»-QFC"));
    form.PageControl1->setCurrentIndex(1);
    QTest::qWait(50);
    QCOMPARE(fixture.messages.size(), 1);
    QVERIFY2(fixture.modalDialogs.isEmpty(), qPrintable(fixture.modalDialogs.join('|')));
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
