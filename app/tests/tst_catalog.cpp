// The grounder catalogue: its rows and real row indices, pictures and texts,
// collapsing and expanding, and what a click on a row does in the main window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

#include "app/TCatalogTable.h"
#include "app/TForm1.h"
#include "app/THtmlViewer.h"
#include "pages/common/testsupport/guitest.h"
#include "app/modelcatalog.h"
#include "app/startup.h"
#include "pages/common/TFormHtmlResult.h"

namespace {
// Heading texts expected in column 1: the first four belong to the family rows, the last two to
// the use rows under them.
const QString kFerro = QStringLiteral("Ферросилидовые анодные заземлители");
const QString kMagn = QStringLiteral("Магнетитовые анодные заземлители");
const QString kLow = QStringLiteral("Малорастворимые анодные заземлители");
const QString kExt = QStringLiteral("Протяженные анодные заземлители");
const QString kSurface = QStringLiteral("Поверхностные заземлители");
const QString kDeep = QStringLiteral("Глубинные заземлители");

// Both ends are included, so range(0, 23) gives all 24 rows; from > to gives an empty list.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

// Counts the valid ancestors of the index. A family row is at depth 0, a use row at 1, and a model
// under a use row at 2.
int depthOf(QModelIndex index)
{
    int depth = 0;
    while ((index = index.parent()).isValid())
        ++depth;
    return depth;
}

// Rebuilds the column-2 text expected for a model row from the same ModelCatalog entry and
// TCatalogTable::HtmlText; entry must be 0…13.
QString modelText(int entry)
{
    const ModelEntry& e = ModelCatalog[entry];
    return TCatalogTable::HtmlText(QString::fromUtf8(e.name), QString::fromUtf8(e.description),
                                   QString::fromUtf8(e.designation));
}
}  // namespace

// GUI tests of the grounder catalogue inside a freshly shown main window for each test. Rows are
// addressed by real row index through indexOfRealRow, so clicks hit the intended model even while
// groups are collapsed. Every box shown is collected by the fixture, and cleanup fails any test
// that leaves one uncleared.
class TestCatalog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void htmlText();
    void keysOpenTheRow_data();
    void keysOpenTheRow();
    void placeInTheWindow();
    void rows_data();
    void rows();
    void clickRow_data();
    void clickRow();
    void collapsedGroupKeepsRealRows();
    void doubleClickTogglesHeading_data();
    void doubleClickTogglesHeading();
    void modelClickKeepsReferenceTabInFront();
    void collapseAndExpandAll();
    void treeLines();
    void dataFilesExist();
    void missingPicturesFolder();
    void missingOrDamagedFilesAreNamed();
    void screenshots();

private:
    QPoint rowPoint(int row, int column = 2) const;
    void clickRow(int row, int column = 2);
    void doubleClickRow(int row);
    // cleanup requires its messages and modalDialogs lists to be empty. A test that expects an
    // error box must therefore clear them itself once it has checked them.
    std::unique_ptr<GuiTestFixture> fixture;
    std::unique_ptr<TForm1> form;
    // Borrowed from form; set to nullptr before the form is destroyed.
    TCatalogTable* table = nullptr;
};

void TestCatalog::initTestCase() { setupProcess(); }

void TestCatalog::init()
{
    // Each test gets a new fixture and window, so collapsed groups, the chosen model and the front
    // tab never carry over between tests.
    fixture = std::make_unique<GuiTestFixture>();
    form = std::make_unique<TForm1>();
    form->show();
    // Waiting for exposure means visualRect and mouse clicks act on laid-out rows.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    table = form->Table;
}

void TestCatalog::cleanup()
{
    // Lists leftover boxes joined by '|' in the failure text.
    QVERIFY2(fixture->messages.isEmpty(), qPrintable(fixture->messages.join('|')));
    QVERIFY2(fixture->modalDialogs.isEmpty(), qPrintable(fixture->modalDialogs.join('|')));
    table = nullptr;
    // The window goes before the fixture that watches its boxes.
    form.reset();
    fixture.reset();
}

QPoint TestCatalog::rowPoint(int row, int column) const
{
    // Maps the real row to its current model index and scrolls it into view so its rectangle lies
    // on screen. The default column 2 is the text cell.
    const QModelIndex index = table->indexOfRealRow(row, column);
    table->scrollTo(index);
    return table->visualRect(index).center();
}

void TestCatalog::clickRow(int row, int column)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowPoint(row, column));
}

void TestCatalog::doubleClickRow(int row)
{
    // What a user's double-click delivers: a click, then a second press
    // reported as a double-click, then its release.
    const QPoint p = rowPoint(row);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, p);
}

void TestCatalog::htmlText()
{
    // The "%1" designation proves the third argument is put in literally and not treated as a
    // placeholder.
    QCOMPARE(TCatalogTable::HtmlText(QStringLiteral("A"), QStringLiteral("b c"), QStringLiteral("%1")),
             QStringLiteral("<FONT size=\"12\" color=\"#0000FF\" >A</FONT><BR><FONT size=\"10\">b c</FONT><BR>"
                            "<FONT size=\"10\">%1</FONT>"));

    // The two QN rows: same name and designation, different descriptions.
    const QStringList surface = table->indexOfRealRow(10, 2).data().toString().split(QStringLiteral("<BR>"));
    // Rows 10 and 13 are the QN model under the magnetite surface and deep headings.
    const QStringList deep = table->indexOfRealRow(13, 2).data().toString().split(QStringLiteral("<BR>"));
    QCOMPARE(surface.size(), 3);
    QCOMPARE(surface[0], deep[0]);
    QVERIFY(surface[0].contains(QStringLiteral(">«Ладарит»-QN<")));
    QVERIFY(surface[1] != deep[1]);
    QCOMPARE(surface[2], deep[2]);
}

void TestCatalog::keysOpenTheRow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestCatalog::keysOpenTheRow()
{
    // The arrow keys move to a model row; Enter or Space there does what a
    // click does: its reference page and its tab.
    QFETCH(int, key);
    // Focus is needed for the key press to reach the table; the current cell is the picture cell
    // of row 3.
    table->setFocus();
    table->setCurrentIndex(table->indexOfRealRow(3, 1));  // «Ладарит»-QFC
    // Tab 1 is hidden beforehand, so its showing afterwards comes from the key alone.
    QVERIFY(!form->PageControl1->isTabVisible(1));
    QTest::keyClick(table, Qt::Key(key));
    QVERIFY(form->PageControl1->isTabVisible(1));
    QCOMPARE(form->PreviewName, QStringLiteral("qfc.tpl"));
}

void TestCatalog::placeInTheWindow()
{
    QCOMPARE(form->sSplitter1->widget(0), table);
    QCOMPARE(form->sSplitter1->widget(1), form->PageControl1);
    QCOMPARE(table->objectName(), QStringLiteral("Table"));
    // 530 pixels wide on a wide window; on a narrower one it gives up width
    // to the page (down to 280 pixels), so a page's inputs and report fit.
    form->setWindowState(Qt::WindowNoState);
    // Catalogue width for each window width, e.g. 1024 gives 285 and 1366 gives 381. From 1920 up
    // it is capped at 530, with 2 pixels of tolerance.
    for (const auto& [w, catalogue] :
         {std::pair{1024, 285}, std::pair{1366, 381}, std::pair{1920, 530}, std::pair{2400, 530}}) {
        form->resize(w, 800);
        // QTRY waits for the layout to settle after the resize.
        QTRY_COMPARE(form->sSplitter1->width(), form->centralWidget()->width());
        QVERIFY2(qAbs(table->width() - catalogue) <= 2, qPrintable(QString::number(table->width())));
        // Catalogue, page control and splitter handle together fill the splitter exactly.
        QCOMPARE(table->width() + form->PageControl1->width() + form->sSplitter1->handleWidth(),
                 form->sSplitter1->width());
    }
    // Once the user moves the line between them, it stays where it was put.
    form->sSplitter1->setSizes({450, form->sSplitter1->width() - 450});
    // The signal is emitted by hand, as a drag would, so the window treats 450 as the user's
    // choice.
    emit form->sSplitter1->splitterMoved(450, 1);
    form->resize(1500, 800);
    QTRY_COMPARE(form->sSplitter1->width(), form->centralWidget()->width());
    // Even at 1500 pixels the catalogue stays at 450 instead of following the width rule above.
    QCOMPARE(table->width(), 450);
    QCOMPARE(table->columnWidth(0), 40);
    QCOMPARE(table->columnWidth(1), 90);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    // All groups expanded, lines shown in the full style, as the menu says.
    QCOMPARE(table->displayedRows(), range(0, 23));
    QVERIFY(table->showTree());
    QVERIFY(table->showTreeFull());
}

void TestCatalog::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("entry");  // ModelCatalog entry of a model row
    const int F = int(CatalogRowKind::Family), U = int(CatalogRowKind::Use), M = int(CatalogRowKind::Model);
    // Heading rows carry entry -1; model rows carry their ModelCatalog index, counting 0…13 down
    // the catalogue.
    QTest::newRow("0 ferro") << 0 << F << 0 << kFerro << -1;
    QTest::newRow("1 surface") << 1 << U << 1 << kSurface << -1;
    QTest::newRow("2 QFS") << 2 << M << 2 << QString() << 0;
    QTest::newRow("3 QFC") << 3 << M << 2 << QString() << 1;
    QTest::newRow("4 deep") << 4 << U << 1 << kDeep << -1;
    QTest::newRow("5 QFD") << 5 << M << 2 << QString() << 2;
    QTest::newRow("6 QFDB") << 6 << M << 2 << QString() << 3;
    QTest::newRow("7 QFCD") << 7 << M << 2 << QString() << 4;
    QTest::newRow("8 magnetite") << 8 << F << 0 << kMagn << -1;
    QTest::newRow("9 surface") << 9 << U << 1 << kSurface << -1;
    QTest::newRow("10 QN surface") << 10 << M << 2 << QString() << 5;
    QTest::newRow("11 QNC") << 11 << M << 2 << QString() << 6;
    QTest::newRow("12 deep") << 12 << U << 1 << kDeep << -1;
    QTest::newRow("13 QN deep") << 13 << M << 2 << QString() << 7;
    QTest::newRow("14 QNCD") << 14 << M << 2 << QString() << 8;
    QTest::newRow("15 low-soluble") << 15 << F << 0 << kLow << -1;
    QTest::newRow("16 surface") << 16 << U << 1 << kSurface << -1;
    QTest::newRow("17 QLS") << 17 << M << 2 << QString() << 9;
    QTest::newRow("18 QLCS") << 18 << M << 2 << QString() << 10;
    QTest::newRow("19 deep") << 19 << U << 1 << kDeep << -1;
    QTest::newRow("20 QLD") << 20 << M << 2 << QString() << 11;
    QTest::newRow("21 QLCD") << 21 << M << 2 << QString() << 12;
    QTest::newRow("22 extended") << 22 << F << 0 << kExt << -1;
    // QE sits directly under its family heading with no use heading between, so its level is 1
    // instead of 2.
    QTest::newRow("23 QE under its family") << 23 << M << 1 << QString() << 13;
}

void TestCatalog::rows()
{
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(QString, heading);
    QFETCH(int, entry);
    const QModelIndex index = table->indexOfRealRow(row);
    QVERIFY(index.isValid());
    // realRowAt inverts indexOfRealRow for both the tree column and the text column.
    QCOMPARE(table->realRowAt(index), row);
    QCOMPARE(table->realRowAt(table->indexOfRealRow(row, 2)), row);
    // With every group expanded, a row's position on screen equals its real row.
    QCOMPARE(table->displayedRows().indexOf(row), row);
    QCOMPARE(int(table->rowKind(row)), kind);
    QCOMPARE(depthOf(index), level);
    // The table's nodes, catalogRow's headings and modelEntryOfRow's -1 must all agree row by row.
    QCOMPARE(table->isNode(row), entry < 0);
    QCOMPARE(catalogRow(row).isHeading, entry < 0);
    QCOMPARE(modelEntryOfRow(row), entry);
    const QPixmap picture = table->indexOfRealRow(row, 1).data(Qt::DecorationRole).value<QPixmap>();
    if (entry < 0) {
        QCOMPARE(table->indexOfRealRow(row, 1).data().toString(), heading);
        QVERIFY(picture.isNull());
        // Headings are 30 pixels high; model rows are 64, the height of their 90×64 picture.
        QCOMPARE(table->visualRect(index).height(), 30);
    } else {
        QCOMPARE(table->indexOfRealRow(row, 2).data().toString(), modelText(entry));
        QCOMPARE(picture.size(), QSize(90, 64));
        QCOMPARE(table->visualRect(index).height(), 64);
    }
}

void TestCatalog::clickRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Tabs 0…13 are the model calculations; tab 14 is the reference tab that stays in front after
    // a heading click.
    QTest::addColumn<int>("page");  // visible calculation tab, -1 for none
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("preview");
    // Heading rows load a reference page but open no calculation tab and clear the preview name.
    QTest::newRow("family heading") << 8 << 2 << -1 << ""
                                    << "az-magn.html"
                                    << "";
    QTest::newRow("use heading") << 12 << 2 << -1 << ""
                                 << "az-glub.html"
                                 << "";
    QTest::newRow("QFC") << 3 << 2 << 1 << "Расчет «Ладарит»-QFC"
                         << "qfc.html"
                         << "qfc.tpl";
    QTest::newRow("QN surface") << 10 << 2 << 5 << "Расчет «Ладарит»-QN поверхностные"
                                << "qns.html"
                                << "qns.tpl";
    // Column 1 is the picture cell, which must act like the text cell.
    QTest::newRow("QN deep, picture") << 13 << 1 << 7 << "Расчет «Ладарит»-QN глубинные"
                                      << "qnd.html"
                                      << "qnd.tpl";
    QTest::newRow("QE") << 23 << 2 << 13 << "Расчет «Ладарит»-QE"
                        << "qe.html"
                        << "qe.tpl";
}

void TestCatalog::clickRow()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, details);
    QFETCH(QString, preview);
    // Choosing QFS first gives a prior state. Resetting PreviewChanged lets the check below show
    // whether this click alone set it.
    clickRow(2);  // another model chosen before
    QCOMPARE(form->PreviewName, QStringLiteral("qfs.tpl"));
    form->PreviewChanged = false;

    clickRow(row, column);
    const bool model = page >= 0;
    // Exactly the chosen model's tab is visible for a model row, and none for a heading.
    for (int i = 0; i < 14; ++i)
        QCOMPARE(form->PageControl1->isTabVisible(i), i == page);
    QCOMPARE(form->PageControl1->currentIndex(), model ? page : 14);
    if (model) {
        QCOMPARE(form->TabSheets[page]->Tag, row);
        QCOMPARE(form->PageControl1->tabText(page), caption);
    }
    QCOMPARE(form->HtmlViewer1->source().fileName(), details);
    // The reference page was actually read, not just named.
    QVERIFY(!form->HtmlViewer1->toPlainText().isEmpty());
    QCOMPARE(form->PreviewName, preview);
    QCOMPARE(form->PreviewChanged, model);
    // Printing, saving and the scale controls are enabled only while a model is chosen.
    QCOMPARE(form->MenuPrints->isEnabled(), model);
    QCOMPARE(form->MenuSaveAs->isEnabled(), model);
    QCOMPARE(form->sComboBoxScale->isEnabled(), model);
    QCOMPARE(form->sLabelScale->isEnabled(), model);
    // The whole row is chosen.
    QVERIFY(
        table->selectionModel()->isRowSelected(table->indexOfRealRow(row).row(), table->indexOfRealRow(row).parent()));
}

void TestCatalog::collapsedGroupKeepsRealRows()
{
    // Collapsing the ferrosilicon family hides rows 1…7.
    doubleClickRow(0);
    QVERIFY(!table->isNodeExpanded(0));
    QList<int> shown{0};
    shown << range(8, 23);
    QCOMPARE(table->displayedRows(), shown);
    // The first magnetite model is now the fourth row on screen.
    QCOMPARE(table->displayedRows().at(3), 10);
    clickRow(10);
    QVERIFY(form->PageControl1->isTabVisible(5));
    QCOMPARE(form->PageControl1->currentIndex(), 5);
    QCOMPARE(form->TabSheets[5]->Tag, 10);
    QCOMPARE(form->HtmlViewer1->source().fileName(), QStringLiteral("qns.html"));
    QCOMPARE(form->PreviewName, QStringLiteral("qns.tpl"));

    // With the magnetite surface group collapsed as well, the deep QN row
    // still opens its own page.
    doubleClickRow(9);
    // With row 9 collapsed too, rows 10 and 11 are hidden, so the screen shows 0, 8, 9, 12, 13 and
    // row 13 sits at position 4.
    QCOMPARE(table->displayedRows().indexOf(13), 4);
    clickRow(13);
    QCOMPARE(form->PageControl1->currentIndex(), 7);
    QCOMPARE(form->PreviewName, QStringLiteral("qnd.tpl"));
}

void TestCatalog::doubleClickTogglesHeading_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("collapsed");  // rows shown while it is collapsed
    // Collapsing family 8 hides rows 9…14, use heading 4 hides 5…7, and family 22 hides only 23.
    QTest::newRow("family") << 8 << (range(0, 8) << range(15, 23));
    QTest::newRow("use") << 4 << (range(0, 4) << range(8, 23));
    QTest::newRow("extended family") << 22 << range(0, 22);
    // A model row is no node: a double-click changes nothing, and isNodeExpanded stays false.
    QTest::newRow("model row") << 13 << range(0, 23);
}

void TestCatalog::doubleClickTogglesHeading()
{
    QFETCH(int, row);
    QFETCH(QList<int>, collapsed);
    doubleClickRow(row);
    QCOMPARE(table->displayedRows(), collapsed);
    QVERIFY(!table->isNodeExpanded(row));
    doubleClickRow(row);
    QCOMPARE(table->displayedRows(), range(0, 23));
    // After the second double-click a heading is expanded again, while a model row still reports
    // false.
    QCOMPARE(table->isNodeExpanded(row), table->isNode(row));
}

void TestCatalog::modelClickKeepsReferenceTabInFront()
{
    clickRow(3);
    QCOMPARE(form->PageControl1->currentIndex(), 1);
    QTabBar* bar = form->PageControl1->tabBar();
    // The user brings the reference tab to the front, and LastSelectedPage records it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(14).center());
    QCOMPARE(form->LastSelectedPage, 14);

    // Choosing another model swaps the visible calculation tab but keeps tab 14 in front. On that
    // tab print and save stay enabled while the scale controls are disabled.
    clickRow(5);
    QVERIFY(form->PageControl1->isTabVisible(2));
    QVERIFY(!form->PageControl1->isTabVisible(1));
    QCOMPARE(form->PageControl1->currentIndex(), 14);
    QVERIFY(form->MenuPrints->isEnabled());
    QVERIFY(form->MenuSaveAs->isEnabled());
    QVERIFY(!form->sComboBoxScale->isEnabled());
    QVERIFY(!form->sLabelScale->isEnabled());
    QCOMPARE(form->PreviewName, QStringLiteral("qfd.tpl"));
}

void TestCatalog::collapseAndExpandAll()
{
    // Menu shortcuts reach the active window only (so on a real display too).
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(table->displayedRows(), (QList<int>{0, 8, 15, 22}));
    for (int row : {0, 1, 4, 8, 9, 12, 15, 16, 19, 22})
        QVERIFY2(!table->isNodeExpanded(row), qPrintable(QString::number(row)));
    QTest::keyClick(form.get(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(table->displayedRows(), range(0, 23));
    for (int row : {0, 1, 4, 8, 9, 12, 15, 16, 19, 22})
        QVERIFY2(table->isNodeExpanded(row), qPrintable(QString::number(row)));
}

void TestCatalog::treeLines()
{
    // The tree column as drawn in each line setting.
    auto treeColumn = [this] {
        // Grabs the 40-pixel tree column, the width of column 0, over the whole viewport height.
        return table->viewport()->grab(QRect(0, 0, 40, table->viewport()->height())).toImage();
    };
    const QImage full = treeColumn();
    // Turning off the full style first, then the lines themselves, disables the full-style menu
    // item.
    form->MenuShowTreeFull->trigger();
    QVERIFY(!table->showTreeFull());
    const QImage plain = treeColumn();
    form->MenuShowTree->trigger();
    QVERIFY(!table->showTree());
    QVERIFY(!form->MenuShowTreeFull->isEnabled());
    const QImage none = treeColumn();
    QVERIFY(full != plain);
    QVERIFY(plain != none);
    QVERIFY(full != none);

    form->MenuShowTree->trigger();
    QVERIFY(table->showTree());
    QVERIFY(form->MenuShowTreeFull->isEnabled());
    // Turning each setting back on gives the same pixels as before, so the drawing depends only on
    // the two settings.
    QCOMPARE(treeColumn(), plain);
    form->MenuShowTreeFull->trigger();
    QVERIFY(table->showTreeFull());
    QCOMPARE(treeColumn(), full);
}

void TestCatalog::dataFilesExist()
{
    // Every file the catalogue and the reference page can ask for is delivered.
    const QDir data(QStringLiteral(LADARIT_SOURCE_DATA));
    // Heading rows also need their reference page; previews are checked only for model rows.
    for (int row = 0; row < kCatalogRows; ++row) {
        const CatalogRow r = catalogRow(row);
        QVERIFY2(data.exists(QStringLiteral("Details/") + r.detailsPage), qPrintable(r.detailsPage));
        if (!r.isHeading)
            QVERIFY2(data.exists(QStringLiteral("Preview/") + r.previewName), qPrintable(r.previewName));
    }
    for (const char* key : ModelIconKeys) {
        const QString file = data.filePath(QStringLiteral("PreviewIcons/%1.png").arg(QLatin1String(key)));
        // Each icon must match the 90×64 picture cell.
        QCOMPARE(QImage(file).size(), QSize(90, 64));
    }
}

void TestCatalog::missingPicturesFolder()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // A catalogue built on an empty folder still shows every row and its model text, only without
    // pictures, and can be painted.
    TCatalogTable t;
    t.InitTable(empty.path() + QLatin1Char('/'));
    t.resize(530, 700);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QCOMPARE(t.displayedRows(), range(0, 23));
    for (int row = 0; row < kCatalogRows; ++row) {
        QVERIFY(t.indexOfRealRow(row, 1).data(Qt::DecorationRole).value<QPixmap>().isNull());
        if (!t.isNode(row))
            QCOMPARE(t.indexOfRealRow(row, 2).data().toString(), modelText(modelEntryOfRow(row)));
    }
    QVERIFY(!t.viewport()->grab().isNull());
    // The missing pictures are named together, in one box.
    QStringList missing;
    for (const char* key : ModelIconKeys)
        missing << empty.path() + QStringLiteral("/PreviewIcons/%1.png").arg(QLatin1String(key));
    // The fourteen missing icons are named in ModelIconKeys order after the plural heading, one
    // CRLF-separated box from dataFilesText. QTRY waits because the box comes from the event loop.
    QTRY_COMPARE(fixture->messages, QStringList{QStringLiteral("Не удалось найти файлы:\r\n") + missing.join("\r\n")});
    fixture->clear();

    // A single missing picture in the program's own folder leaves its cell
    // empty and is named once, however often it is asked for.
    const QString file = form->Path + QStringLiteral("PreviewIcons/no-such-model.png");
    // Two requests for the same absent picture before the box appears still yield one single-file
    // message.
    table->DrawImageFromFile(1, 2, QStringLiteral("no-such-model"));
    table->DrawImageFromFile(1, 4, QStringLiteral("no-such-model"));
    QVERIFY(table->indexOfRealRow(2, 1).data(Qt::DecorationRole).value<QPixmap>().isNull());
    QTRY_COMPARE(fixture->messages, QStringList{QStringLiteral("Не удалось найти файл:\r\n") + file});
    // A third request after the box names nothing, since the file is already recorded; the wait
    // gives any queued box time to appear.
    table->DrawImageFromFile(1, 2, QStringLiteral("no-such-model"));
    QTest::qWait(20);
    QCOMPARE(fixture->messages.size(), 1);
    fixture->clear();
}

// A reference page that is missing or no readable page is named the first
// time its row is chosen (its pane stays blank); a product sheet that is
// missing or damaged is named at each print command, which otherwise would
// do nothing.
void TestCatalog::missingOrDamagedFilesAreNamed()
{
    TFormHtmlResult reports;
    // The report form is attached so the print commands below have somewhere to go.
    form->attachReportForm(&reports);
    QTemporaryDir data;
    QDir dir(data.path());
    QVERIFY(dir.mkpath(QStringLiteral("Details")) && dir.mkpath(QStringLiteral("Preview")));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    QFile page(form->Path + QStringLiteral("Details/qfs.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The first 300 bytes of the real QFS page make a cut-short copy; the template bytes are not
    // valid UTF-8.
    write(QStringLiteral("Details/qfs.html"), page.readAll().left(300));                         // cut short
    write(QStringLiteral("Preview/qfs.tpl"), QByteArray("<html><body>\xff\xfe</body></html>"));  // not UTF-8
    // Path switches to the temporary folder only after the files are written there. The QFC files
    // are simply absent.
    form->Path = data.path() + QLatin1Char('/');
    const QString qfcPage = form->Path + QStringLiteral("Details/qfc.html");
    const QString qfsPage = form->Path + QStringLiteral("Details/qfs.html");

    clickRow(3);  // QFC: no reference page
    QTRY_COMPARE(fixture->messages, QStringList{QStringLiteral("Не удалось найти файл:\r\n") + qfcPage});
    QVERIFY(form->HtmlViewer1->toPlainText().isEmpty());
    clickRow(2);  // QFS: a damaged one
    QTRY_COMPARE(fixture->messages.size(), 2);
    QCOMPARE(fixture->messages[1], QStringLiteral("Не удалось прочитать файл:\r\n") + qfsPage);
    QVERIFY(form->HtmlViewer1->toPlainText().isEmpty());
    // Choosing both rows again names nothing more, because reference pages are named once.
    clickRow(3);
    clickRow(2);
    QTest::qWait(20);
    QCOMPARE(fixture->messages.size(), 2);
    fixture->clear();

    // On the reference tab "Печать" prints the chosen model's sheet.
    form->PageControl1->setCurrentIndex(14);
    form->MenuPrintsClick();  // QFS: damaged
    QCOMPARE(fixture->messages, QStringList{QStringLiteral("Не удалось прочитать файл:\r\n") + form->Path
                                            + QStringLiteral("Preview/qfs.tpl")});
    clickRow(3);
    form->PageControl1->setCurrentIndex(14);
    form->MenuPrintsClick();  // QFC: missing
    // Printing twice names the missing sheet twice; messages[0] is the damaged QFS sheet.
    form->MenuPrintsClick();
    const QString sheet = QStringLiteral("Не удалось найти файл:\r\n") + form->Path + QStringLiteral("Preview/qfc.tpl");
    QCOMPARE(fixture->messages.mid(1), (QStringList{sheet, sheet}));
    // A failed sheet opens no print dialog.
    QVERIFY(fixture->modalDialogs.isEmpty());
    fixture->clear();
    // The window goes before the report form it was given.
    table = nullptr;
    // The form is destroyed here, while the local report form still exists; cleanup then finds
    // form already empty.
    form.reset();
}

void TestCatalog::screenshots()
{
    // Review pictures of the catalogue, written only on request.
    const QString dir = qEnvironmentVariable("LADARIT_SHOTS");
    // Writes PNG files into that folder only when the variable is set; otherwise the test is
    // skipped.
    if (dir.isEmpty())
        QSKIP("LADARIT_SHOTS is not set");
    form->setWindowState(Qt::WindowNoState);
    form->resize(1280, 1000);
    QVERIFY(form->grab().save(dir + QStringLiteral("/catalog-start.png")));
    // Collapses the ferrosilicon family and chooses the deep QN model, so the picture shows a
    // collapsed group with a model chosen.
    doubleClickRow(0);
    clickRow(13);
    QVERIFY(form->grab().save(dir + QStringLiteral("/catalog-ferro-collapsed.png")));
    table->scrollToBottom();
    form->MenuShowTreeFull->trigger();
    QVERIFY(form->grab().save(dir + QStringLiteral("/catalog-plain-lines.png")));
}

// QTEST_MAIN provides main with the QApplication that these widget tests need.
QTEST_MAIN(TestCatalog)
#include "tst_catalog.moc"
