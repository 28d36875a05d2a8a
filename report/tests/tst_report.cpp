// Placeholder substitution on small fixture documents, template loading and
// the page layout.
#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include <memory>

#include "report/datafolder.h"
#include "report/reportdocument.h"
#include "report/reportlayout.h"
#include "report/reportnote.h"

using report::ReplaceTextRTF;

class TestReport : public QObject {
    Q_OBJECT
private slots:
    // Each slot whose name ends in _data fills a table of rows; Qt Test then runs the slot of the
    // same name without the suffix once per row, with QFETCH reading that row's columns.
    void substitution_data();
    void substitution();
    void nestedCells();
    void runKeepsItsFormat();
    void loadTemplateResolvesImagesAndUnicode();
    void unreadableTemplateGivesEmptyDocument_data();
    void unreadableTemplateGivesEmptyDocument();
    void pagesOnPaperMatchTheLayout();
    void dataFolderBesideOrInstalled_data();
    void dataFolderBesideOrInstalled();
    void headingKeptWithWhatFollows_data();
    void headingKeptWithWhatFollows();
    void noteAfterTheContent();
};

// Builds a fresh document, substitutes, and returns only the plain text, so rows compare text and
// not formats; toPlainText joins paragraphs with a newline, which the "several paragraphs" row
// relies on.
static QString plain(const QString& html, const QStringList& names, const QStringList& values)
{
    QTextDocument doc;
    doc.setHtml(html);
    ReplaceTextRTF(doc, names, values);
    return doc.toPlainText();
}

// The names and values columns are parallel lists: the value at index i replaces every occurrence
// of the name at index i.
void TestReport::substitution_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("word twice in one run")
        << "<p>varName1 и снова varName1</p>" << QStringList{"varName1"} << QStringList{"23"} << "23 и снова 23";
    // Names that share a prefix each keep their own value; "varName1" is not a substring of
    // "varNames1" or "varName_1", so each token gets exactly its own letter.
    QTest::newRow("varName1 next to varNames1")
        << "<p>varName1|varNames1|varName_1</p>" << QStringList{"varName1", "varNames1", "varName_1"}
        << QStringList{"A", "B", "C"} << "A|B|C";
    // The bold run holds "varNa" and the plain run holds "me3", so the first word is split across
    // two format runs and stays as it is; only the copy lying inside one run becomes "м".
    QTest::newRow("split across two runs stays")
        << "<p><b>varNa</b>me3 и varName3</p>" << QStringList{"varName3"} << QStringList{"м"} << "varName3 и м";
    // The value contains the name itself; each of the two occurrences is replaced once, so the
    // result has four copies of "var1" and not an ever-growing text.
    QTest::newRow("inserted text is not scanned again")
        << "<p>var1 var1</p>" << QStringList{"var1"} << QStringList{"var1var1"} << "var1var1 var1var1";
    // Each word is replaced everywhere before the next one is looked for.
    QTest::newRow("list order") << "<p>varName1</p>" << QStringList{"varName1", "varName2"}
                                << QStringList{"varName2", "X"} << "X";
    // Matching is exact, so neither the capitalised nor the lower-case spelling counts as
    // "varName1".
    QTest::newRow("case-sensitive") << "<p>VarName1 varname1</p>" << QStringList{"varName1"} << QStringList{"x"}
                                    << "VarName1 varname1";
    // Two names but only one value: the second name has no partner and is left in the text
    // unchanged.
    QTest::newRow("word without value stays")
        << "<p>varName1 varName2</p>" << QStringList{"varName1", "varName2"} << QStringList{"a"} << "a varName2";
    QTest::newRow("Unicode values") << "<p>V = varNames1 м³</p>" << QStringList{"varNames1"} << QStringList{"0.342"}
                                    << "V = 0.342 м³";
    // Every paragraph is scanned, not only the first, and Cyrillic values go in as they are.
    QTest::newRow("several paragraphs") << "<p>varName1</p><p>x varName1 y</p>" << QStringList{"varName1"}
                                        << QStringList{"вертикальная"} << "вертикальная\nx вертикальная y";
}

void TestReport::substitution()
{
    QFETCH(QString, html);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(plain(html, names, values), expected);
}

// Substitution must reach a table nested in another table's cell, and also a paragraph whose image
// ("missing.png") cannot be loaded.
void TestReport::nestedCells()
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>varName1</p><table border=1><tr><td>ρ = varName2</td><td>"
                               "<table border=1><tr><td>n = varName3</td><td>varName2</td></tr></table>"
                               "</td></tr></table><p><img src=\"missing.png\"> varName3</p>"));
    ReplaceTextRTF(doc, {"varName1", "varName2", "varName3"}, {"QFC", "50", "2"});
    // Walks every block in document order, including those inside table cells, and returns the
    // first whose whole text matches; an invalid block means no match, which the QVERIFY calls
    // below catch.
    auto blockWith = [&doc](const QString& text) {
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            if (b.text() == text)
                return b;
        return QTextBlock();
    };
    const QTextBlock outerCell = blockWith(QStringLiteral("ρ = 50"));
    const QTextBlock innerCell = blockWith(QStringLiteral("n = 2"));
    QVERIFY(outerCell.isValid());
    QVERIFY(innerCell.isValid());
    // currentTable() gives the innermost table around the cursor, so two different pointers show
    // the two cells lie in different tables.
    QTextTable* outer = QTextCursor(outerCell).currentTable();
    QTextTable* inner = QTextCursor(innerCell).currentTable();
    QVERIFY(outer && inner && inner != outer);
    // The parent-frame check proves the inner table sits directly inside the outer one, not merely
    // elsewhere in the same document.
    QCOMPARE(inner->parentFrame(), static_cast<QTextFrame*>(outer));
    // The inner table's second cell held the second "varName2", so it must now read "50".
    QCOMPARE(inner->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("50"));
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("QFC"));
    // The picture stays in its paragraph, the text after it is replaced.
    QCOMPARE(doc.lastBlock().text(), QString(QChar::ObjectReplacementCharacter) + QStringLiteral(" 2"));
}

// The replaced text must take the format of the run it stood in: colour, weight and size of the
// span, not the paragraph's plain format.
void TestReport::runKeepsItsFormat()
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>Ток: <span style=\"color:#ff0000; font-weight:bold; font-size:14pt\">"
                               "varNames2</span> А</p>"));
    ReplaceTextRTF(doc, {"varNames2"}, {"12.5"});
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("Ток: 12.5 А"));
    QTextCursor c(&doc);
    // A cursor reports the format of the character before its position: "Ток: " takes indices 0 to
    // 4, so position 7 reads index 6, the "2" of "12.5".
    c.setPosition(7);  // inside "12.5"
    const QTextCharFormat f = c.charFormat();
    QCOMPARE(f.foreground().color(), QColor(0xff, 0, 0));
    QCOMPARE(f.fontWeight(), int(QFont::Bold));
    QCOMPARE(f.fontPointSize(), 14.0);
    // Position 3 reads index 2, the last letter of "Ток", which is outside the span and must not
    // be bold.
    c.setPosition(3);
    QVERIFY(c.charFormat().fontWeight() != int(QFont::Bold));
}

// The template lives in a Templates subfolder and names its picture as "../icon.png", so the
// relative path has to be resolved against the template's own folder.
void TestReport::loadTemplateResolvesImagesAndUnicode()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Templates")));
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    QVERIFY(icon.save(dir.filePath(QStringLiteral("icon.png"))));
    QFile file(dir.filePath(QStringLiteral("Templates/T.tpl")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("<html><body><p><img src=\"../icon.png\"> объем varNames1 м³</p></body></html>").toUtf8());
    file.close();
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>old</p>"));
    // The document is pre-filled with "old"; loading must succeed before substitution is checked.
    QVERIFY(report::loadTemplate(doc, file.fileName()));
    ReplaceTextRTF(doc, {"varNames1"}, {"0.150"});
    QVERIFY(doc.toPlainText().endsWith(QStringLiteral("объем 0.150 м³")));
    // The picture travels with copies of the document (layout, printing).
    std::unique_ptr<QTextDocument> copy(doc.clone());
    // The lookup uses the src exactly as written in the template, so the picture must be
    // registered under that relative name and survive clone().
    const QVariant image = copy->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../icon.png")));
    QVERIFY(image.isValid());
}

void TestReport::unreadableTemplateGivesEmptyDocument_data()
{
    // Two sentinel values are not file contents: "<dir>" makes a folder at the template's path and
    // "<missing>" creates nothing.
    QTest::addColumn<QByteArray>("content");  // "<dir>": a folder in the template's place
    QTest::addColumn<bool>("readable");
    const QByteArray whole = QStringLiteral("<html><body><p>Отчет varName1</p></body></html>").toUtf8();
    // Only the complete HTML document counts as readable; every other row must make loadTemplate()
    // return false.
    QTest::newRow("whole document") << whole << true;
    QTest::newRow("missing") << QByteArray("<missing>") << false;
    QTest::newRow("a folder") << QByteArray("<dir>") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Only the first half of the UTF-8 bytes of the whole document, so the markup is cut off
    // mid-way.
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << false;
    QTest::newRow("binary") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << false;
    QTest::newRow("not UTF-8") << QByteArray("<html><body>\xcf\xf0\xe8</body></html>") << false;
    QTest::newRow("text, no document") << QByteArray("varName1 varName2") << false;
}

void TestReport::unreadableTemplateGivesEmptyDocument()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("T.tpl"));
    // mkpath on the template's own name puts a folder where the file would be.
    if (content == "<dir>") {
        QVERIFY(QDir().mkpath(name));
    } else if (content != "<missing>") {
        // The QFile is destroyed at the end of this branch, which closes the file and flushes its
        // bytes before loadTemplate() reads them.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>old</p>"));
    QCOMPARE(report::loadTemplate(doc, name), readable);
    // A failed load must clear the earlier "old" text, not leave it standing.
    if (!readable)
        QVERIFY(doc.toPlainText().isEmpty());
    else
        QVERIFY(doc.toPlainText().contains(QStringLiteral("Отчет varName1")));
}

// 120 paragraphs spill over several pages; the count that pageCount() predicts must equal the
// pages that paintPages() actually produces in the PDF.
void TestReport::pagesOnPaperMatchTheLayout()
{
    QString html;
    for (int i = 0; i < 120; ++i)
        html += QStringLiteral("<p>Строка отчета %1</p>").arg(i);
    QTextDocument doc;
    doc.setHtml(html);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("r.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    const int pages = report::pageCount(doc, &printer);
    QVERIFY(pages >= 2);
    report::paintPages(doc, &printer);
    QFile pdf(printer.outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Each page object holds "/Type /Page" followed by a newline; the trailing newline keeps the
    // page tree's "/Type /Pages" from being counted as well.
    QCOMPARE(int(bytes.count("/Type /Page\n")), pages);
    // Wider margins leave less room: more pages, never fewer.
    printer.setPageMargins(QMarginsF(20, 80, 20, 80), QPageLayout::Millimeter);
    QVERIFY(report::pageCount(doc, &printer) > pages);
}

void TestReport::headingKeptWithWhatFollows_data()
{
    // What comes after the heading: one row pins it to a table, the other to an ordinary
    // paragraph.
    QTest::addColumn<QString>("follows");
    QTest::newRow("table") << QStringLiteral("<table border=\"1\"><tr><td>Параметр</td><td>1</td></tr></table>");
    QTest::newRow("paragraph") << QStringLiteral("<p>Текст раздела</p>");
}

// The heading moves down line by line through the foot of the first page; at
// no place may it stand on a page before what follows it.
void TestReport::headingKeptWithWhatFollows()
{
    QFETCH(QString, follows);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // Page index of a block, taken from its vertical centre divided by the page height and
    // truncated; a centre at 1.2 page heights gives page 1, counting from 0.
    const auto pageOf = [](const QTextDocument& d, const QTextBlock& b) {
        return int(d.documentLayout()->blockBoundingRect(b).center().y() / d.pageSize().height());
    };
    // The first block with a non-zero heading level, which here is the h2; if there is none, the
    // invalid block ends the walk.
    const auto heading = [](const QTextDocument& d) {
        QTextBlock b = d.begin();
        while (b.isValid() && b.blockFormat().headingLevel() == 0)
            b = b.next();
        return b;
    };
    int stranded = 0;  // layouts where the heading would have stood alone
    // Each count from 20 to 44 adds one more line above the heading, sliding it down through the
    // foot of the first page.
    for (int lines = 20; lines < 45; ++lines) {
        QString html;
        for (int i = 0; i < lines; ++i)
            html += QStringLiteral("<p>Строка отчета %1</p>").arg(i);
        QTextDocument doc;
        doc.setHtml(html + QStringLiteral("<h2>3. Результаты расчета</h2>") + follows
                    + QStringLiteral("<p>Примечание</p>"));

        // The control: a clone laid out without the printer's paint device, on pages the size of
        // those laidOutPages() uses, so that none of laidOutPages()' own adjustments apply.
        std::unique_ptr<QTextDocument> plain(doc.clone());
        plain->documentLayout()->setPaintDevice(nullptr);
        // The unique_ptr returned here is a temporary and lives until the end of the full
        // expression, so pageSize() is read before that copy is destroyed.
        plain->setPageSize(report::laidOutPages(doc, &printer)->pageSize());
        // This counts the layouts where, without the adjustments, the heading would end a page and
        // its follower start the next.
        if (pageOf(*plain, heading(*plain)) < pageOf(*plain, heading(*plain).next()))
            ++stranded;

        const std::unique_ptr<QTextDocument> pages = report::laidOutPages(doc, &printer);
        const QTextBlock h = heading(*pages);
        QVERIFY(h.isValid());
        // With laidOutPages(), every line count must keep the heading on the same page as the
        // block after it.
        QCOMPARE(pageOf(*pages, h), pageOf(*pages, h.next()));
        // pageCount() and the laid-out copy must agree on the number of pages.
        QCOMPARE(report::pageCount(doc, &printer), pages->pageCount());
        // The document shown in the editor keeps its own formats.
        QVERIFY(!(heading(doc).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
    }
    // Without at least one stranded control, the loop could pass without ever reaching the case it
    // exists to test.
    QVERIFY2(stranded > 0, "no layout put the heading at the foot of a page");
}

void TestReport::dataFolderBesideOrInstalled_data()
{
    // Each path is created under a temporary prefix that stands in for an install root; the
    // expected result keeps a trailing slash.
    QTest::addColumn<QStringList>("folders");  // made below a prefix
    QTest::addColumn<QString>("found");
    QTest::newRow("build tree") << QStringList{"bin/Datas"} << "bin/Datas/";
    QTest::newRow("installed") << QStringList{"share/ladarit/Datas"} << "share/ladarit/Datas/";
    // When both folders exist, the one beside the program's bin folder wins.
    QTest::newRow("beside first") << QStringList{"bin/Datas", "share/ladarit/Datas"} << "bin/Datas/";
    // Neither: the folder beside, which the missing-folder message names.
    QTest::newRow("missing") << QStringList{} << "bin/Datas/";
}

void TestReport::dataFolderBesideOrInstalled()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, found);
    QTemporaryDir prefix;
    // bin always exists, because it plays the program's own folder passed to dataFolderFor().
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString& f : folders)
        QVERIFY(QDir(prefix.path()).mkpath(f));
    // The comparison is on exact strings, so the trailing slash and the prefix's spelling must
    // both match.
    QCOMPARE(report::dataFolderFor(prefix.filePath(QStringLiteral("bin"))), prefix.filePath(found));
}

// The program's note follows a report's own content (a table last here, as
// in the templates), parted by a rule, its heading bold; no notes, nothing.
void TestReport::noteAfterTheContent()
{
    QTextDocument doc;
    doc.setHtml(
        QStringLiteral("<p style=\"font-size:11pt\">Отчет</p><table><tr><td>R, Ом</td><td>17.03</td></tr></table>"));
    const QString before = doc.toPlainText();
    const int blocks = doc.blockCount();
    // An empty list of notes must change nothing: the same text and the same block count.
    report::appendNote(doc, {});
    QCOMPARE(doc.toPlainText(), before);
    QCOMPARE(doc.blockCount(), blocks);

    report::appendNote(doc, {QStringLiteral("Первое."), QStringLiteral("Второе.")});
    QVERIFY(doc.toPlainText().startsWith(before));
    // Walking back from the end: the two notes in order, then the heading, then an empty block.
    QTextBlock last = doc.lastBlock();
    QCOMPARE(last.text(), QStringLiteral("Второе."));
    last = last.previous();
    QCOMPARE(last.text(), QStringLiteral("Первое."));
    last = last.previous();
    QCOMPARE(last.text(), report::noteHeading());
    QVERIFY(last.charFormat().fontWeight() >= QFont::Bold);
    last = last.previous();
    // The rule between the report and the note is an empty paragraph carrying a horizontal ruler
    // property.
    QVERIFY(last.text().isEmpty());
    QVERIFY(last.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    // Outside the table: the note is the document's own paragraphs.
    QVERIFY(!QTextCursor(last).currentTable());
    // The note's text is plain: the heading's bold does not carry over.
    QVERIFY(doc.lastBlock().begin().fragment().charFormat().fontWeight() < QFont::Bold);

    // Laid out into pages, the heading never stands at the foot of a page
    // with the note's text on the next, wherever the report ends.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The page of a one-line paragraph's line (a line that does not fit at
    // the foot of a page is moved down within its block).
    const auto pageOf = [](const QTextDocument& d, const QTextBlock& b) {
        return int((d.documentLayout()->blockBoundingRect(b).top() + b.layout()->lineAt(0).y())
                   / d.pageSize().height());
    };
    // The report's end moves down pixel by pixel through the foot of the page.
    QString html;
    // The body stays fixed at 34 lines; only the top margin of the final paragraph varies, which
    // pushes it and the note after it down.
    for (int i = 0; i < 34; ++i)
        html += QStringLiteral("<p>Строка отчета %1</p>").arg(i);
    for (int shift = 0; shift < 60; ++shift) {
        QTextDocument filled;
        filled.setHtml(html + QStringLiteral("<p style=\"margin-top:%1px\">Конец отчета</p>").arg(shift));
        report::appendNote(filled, {QStringLiteral("Первое."), QStringLiteral("Второе.")});
        const std::unique_ptr<QTextDocument> pages = report::laidOutPages(filled, &printer);
        // The last block is "Второе." and the one before it "Первое.", so the heading is two
        // blocks before the end.
        QTextBlock heading = pages->lastBlock().previous().previous();
        QCOMPARE(heading.text(), report::noteHeading());
        // The heading's first line and the first note line must fall on the same page at every
        // shift.
        QCOMPARE(pageOf(*pages, heading), pageOf(*pages, heading.next()));
    }
}

// QTEST_MAIN supplies main() and the application object that text layout and QPrinter need, then
// runs every private slot in turn.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
