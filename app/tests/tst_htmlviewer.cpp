// The reference page viewer puts off laying its page out while it is not on
// screen; what it shows must still be laid out for the width it has.
#include <QAbstractTextDocumentLayout>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>

#include "app/THtmlViewer.h"

class TestHtmlViewer : public QObject {
    Q_OBJECT

private slots:
    void layoutFollowsTheShownWidth();
};

namespace {
QString longPage()
{
    QString html = QStringLiteral("<h1>Анодные заземлители</h1>");
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p>Сопротивление растеканию тока зависит от удельного сопротивления грунта, "
                               "длины и числа заземлителей, расстояния между ними.</p>");
    return html;
}

// The width the viewer's page is laid out for, against the width it shows.
void checkLaidOutForViewport(const THtmlViewer& viewer)
{
    QCOMPARE(viewer.document()->pageSize().width(), qreal(viewer.viewport()->width()));
    QVERIFY(viewer.document()->documentLayout()->documentSize().height() > viewer.viewport()->height());
}
}  // namespace

void TestHtmlViewer::layoutFollowsTheShownWidth()
{
    // As in the main window: the viewer on one tab of a tab widget, its page
    // set before the window is shown.
    QTabWidget tabs;
    auto* viewer = new THtmlViewer;
    tabs.addTab(viewer, QStringLiteral("Справочная информация"));
    tabs.addTab(new QWidget, QStringLiteral("QFC"));
    viewer->setHtml(longPage());
    tabs.resize(700, 500);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCoreApplication::processEvents();
    checkLaidOutForViewport(*viewer);

    // Resized while another tab is shown, the viewer lays its page out for
    // the new width when its tab comes back.
    tabs.setCurrentIndex(1);
    tabs.resize(420, 500);
    QCoreApplication::processEvents();
    tabs.setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY(viewer->viewport()->width() < 420);
    checkLaidOutForViewport(*viewer);

    // Resized on screen: laid out at once.
    tabs.resize(900, 500);
    QCoreApplication::processEvents();
    checkLaidOutForViewport(*viewer);
}

QTEST_MAIN(TestHtmlViewer)
#include "tst_htmlviewer.moc"
