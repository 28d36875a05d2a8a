// The report writers. RTF is read back by an independent reader (LibreOffice
// converts it to HTML, which is then inspected as a document); HTML is read
// back with its pictures; PDF pages are counted by poppler; failed saves must
// leave no trace and no damage.
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <QtTest>

#include <unistd.h>

#include "report/htmlwriter.h"
#include "report/pdfwriter.h"
#include "report/reportdocument.h"
#include "report/reportlayout.h"
#include "report/rtftext.h"
#include "report/rtfwriter.h"
#include "report/titleblock.h"
#include "report/tests/fullfs.h"

namespace {

// The path is joined at compile time by string-literal concatenation, so the build must define
// LADARIT_DATA_DIR as a string literal.
const QString kQfcTemplate = QStringLiteral(LADARIT_DATA_DIR "/Templates/QFC.tpl");

// The QFC report with a few values filled in, "м³" among them.
bool loadQfcReport(QTextDocument& doc)
{
    // Returns false only when the template cannot be loaded; substitution itself has no failure to
    // report.
    if (!report::loadTemplate(doc, kQfcTemplate))
        return false;
    // Parallel lists again: names and values pair up by index, and "Объем активатора, м³" puts a
    // character beyond Latin-1 into the report.
    report::ReplaceTextRTF(doc,
                           {"varName1", "varName2", "varName5", "varNames1", "varNames4", "varNames5", "varNames6"},
                           {"15", "горизонтальная", "Объем активатора, м³", "0.342", "1.234", "27.5", "12.5"});
    return true;
}

// The fixture is built to cover alignments, character formats, RTF's own characters { } \, a
// character beyond 16 bits, a <br>, a table nested in a cell, a colspan and a rowspan, and two
// kinds of list; the slots below search for these exact texts.
const char* const kFixture = R"(<p align="center">Заголовок по центру</p><p align="right">Справа</p>
<p align="justify">Выровнено по ширине.</p>
<p>Обычный <b>жирный</b> <i>курсив</i> <u>подчёркнутый</u> <span style="color:#c00000">красный</span>
объём 0,342 м³ — «кавычки» {скобки} \ 😀; строка 1<br>строка 2</p>
<table border="1" width="100%" cellpadding="4"><tr><td width="30%" bgcolor="#dde5ef">Внешняя 1</td>
<td width="70%">Внешняя 2<table border="1" width="80%"><tr><td>Вложенная A</td><td>Вложенная B</td></tr>
<tr><td>Вложенная C</td><td>Вложенная D</td></tr></table>после</td></tr>
<tr><td>Внешняя 3</td><td>Внешняя 4</td></tr><tr><td colspan="2">Объединенная</td></tr></table>
<table border="1" width="50%"><tr><td rowspan="2">Две строки</td><td>Правая 1</td></tr><tr><td>Правая 2</td></tr></table>
<ul><li>пункт</li></ul><ol><li>первый</li></ol><p>Конец</p>)";

// A4 with 20 mm margins on every side, the page the RTF writer uses, in either orientation.
QPageLayout a4(QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

// An unreadable file and an empty one both give an empty string, which the callers treat as
// failure.
QString readText(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written; the destructor closes the file before anyone reads it.
bool writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and system entries are included so that a leftover temporary file cannot escape notice;
// QDir's default sort by name makes the lists comparable.
QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The top-level tables of a document as "rows x columns".
QStringList tableShapes(const QTextDocument& doc)
{
    // Only direct children of the root frame are counted, so a table nested in a cell is not a
    // shape of its own; the fixture gives "3x2" and "2x2", not three entries.
    QStringList shapes;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            shapes << QStringLiteral("%1x%2").arg(table->rows()).arg(table->columns());
    return shapes;
}

// LibreOffice's HTML as Qt's reader should take it: LibreOffice styles every
// paragraph "background: transparent", and Qt's reader lets that paint over
// the background of the cell holding the paragraph.
QString readable(QString html) { return html.remove(QStringLiteral("; background: transparent")); }

// Character format of the last character of the first occurrence of `text`.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // find() returns a cursor that selects the match, and a selecting cursor's charFormat belongs
    // to its last character; when nothing matches, a default format makes the checks fail instead
    // of crashing.
    const QTextCursor found = doc.find(text);
    return found.isNull() ? QTextCharFormat() : found.charFormat();
}

// Runs a poppler tool on a PDF and returns its output.
QString poppler(const QString& tool, const QStringList& args, QString* error)
{
    // The tool is looked up on PATH; a missing tool becomes an error message for the test to fail
    // with.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        *error = tool + QStringLiteral(" (poppler-utils) is not installed: run scripts/deps test");
        return {};
    }
    QProcess process;
    process.start(program, args);
    // A run is given 60 s to finish.
    if (!process.waitForFinished(60000)) {
        *error = tool + QStringLiteral(" did not finish");
        return {};
    }
    // Only standard output is returned, and the exit status is not checked.
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Qt Test runs every slot on this one object, so the members below carry the conversion over from
// one slot to the next.
class TestWriters : public QObject {
    Q_OBJECT
private slots:
    void rtfText_data();
    void rtfText();
    void rtfQfcReportReadByLibreOffice();
    void rtfNestingAndFormatsReadByLibreOffice();
    void htmlPictures_data();
    void htmlPictures();
    void htmlQfcRoundTrip();
    void pdfPagesMatchTheLayout_data();
    void pdfPagesMatchTheLayout();
    void failedSaveLeavesNoTrace_data();
    void failedSaveLeavesNoTrace();
    void fullDiskKeepsTheOldFiles_data();
    void fullDiskKeepsTheOldFiles();
    void rtfTitleBlock();

private:
    bool convertWithLibreOffice();

    // Holds the RTF files and LibreOffice's output for as long as the test object lives.
    QTemporaryDir work_;
    // Set before the first attempt, so a conversion that failed is not tried again and
    // conversionError_ is reported every time instead.
    bool converted_ = false;
    QString conversionError_;
    QString qfcHtml_;      // the QFC report, saved as RTF, as LibreOffice reads it
    QString fixtureHtml_;  // the same for kFixture
};

// Saves the QFC report and the fixture as RTF and has LibreOffice convert
// both to HTML in one run (it takes seconds). Its exit code means nothing:
// only the files it writes count.
bool TestWriters::convertWithLibreOffice()
{
    // A later call repeats the first result without starting LibreOffice again.
    if (converted_)
        return conversionError_.isEmpty();
    converted_ = true;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        conversionError_ = QStringLiteral("LibreOffice (soffice) is not installed: run scripts/deps test");
        return false;
    }
    QTextDocument qfc, fixture;
    fixture.setHtml(QString::fromUtf8(kFixture));
    const QString qfcRtf = work_.filePath(QStringLiteral("qfc.rtf"));
    const QString fixtureRtf = work_.filePath(QStringLiteral("fixture.rtf"));
    // Both files are written without a title block, so the body alone is what is compared.
    if (!loadQfcReport(qfc) || !report::writeRtf(qfc, qfcRtf) || !report::writeRtf(fixture, fixtureRtf)) {
        conversionError_ = QStringLiteral("could not write the RTF files");
        return false;
    }
    // A profile of its own: two runs sharing one fail without a word.
    const QTemporaryDir profile;
    // LibreOffice names each output after its input, so qfc.rtf becomes converted/qfc.html.
    const QString out = work_.filePath(QStringLiteral("converted"));
    QProcess process;
    // UserInstallation takes a URL, hence fromLocalFile(); both files go through one run to pay
    // the start-up cost only once.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("html"),
                            QStringLiteral("--outdir"), out, qfcRtf, fixtureRtf});
    // After 240 s the process is killed; whatever HTML files exist by then are still read below.
    if (!process.waitForFinished(240000))
        process.kill();
    qfcHtml_ = readText(out + QStringLiteral("/qfc.html"));
    fixtureHtml_ = readText(out + QStringLiteral("/fixture.html"));
    // Either file missing counts as a failure, reported with LibreOffice's standard error.
    if (qfcHtml_.isEmpty() || fixtureHtml_.isEmpty())
        conversionError_ =
            QStringLiteral("LibreOffice wrote no HTML: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return conversionError_.isEmpty();
}

void TestWriters::rtfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");
    // Braces and the backslash are RTF syntax, so each is escaped with a backslash.
    QTest::newRow("RTF's own characters") << QStringLiteral("a{b}\\c") << QByteArray("a\\{b\\}\\\\c");
    // "О" is U+041E, which is 1054 in decimal, and "м" is U+043C, which is 1084.
    QTest::newRow("Cyrillic with its code-page byte") << QStringLiteral("Ом") << QByteArray("\\u1054\\'ce\\u1084\\'ec");
    // "³" is U+00B3, which is 179; it has no byte in the code page, so its fallback is "?".
    QTest::newRow("no byte in the code page") << QStringLiteral("м³") << QByteArray("\\u1084\\'ec\\u179?");
    QTest::newRow("typography of the code page")
        << QStringLiteral("«—»№") << QByteArray("\\u171\\'ab\\u8212\\'97\\u187\\'bb\\u8470\\'b9");
    // U+1F600 is the surrogate pair D83D DE00; read as signed 16-bit numbers these are 55357 −
    // 65536 = −10179 and 56832 − 65536 = −8704.
    QTest::newRow("beyond 16 bits, unit by unit") << QStringLiteral("😀") << QByteArray("\\u-10179?\\u-8704?");
    // U+2028 becomes \line and a tab becomes \tab; the space after each control word only ends the
    // word and is not text.
    QTest::newRow("line break and tab") << QStringLiteral("a\u2028b\tc") << QByteArray("a\\line b\\tab c");
}

void TestWriters::rtfText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    // Starting from an empty array makes out exactly the encoded text, so nothing else can hide in
    // it.
    QByteArray out;
    report::appendRtfText(out, text);
    QCOMPARE(out, rtf);
}

void TestWriters::rtfQfcReportReadByLibreOffice()
{
    QVERIFY2(convertWithLibreOffice(), qPrintable(conversionError_));
    QTextDocument source;
    QVERIFY(loadQfcReport(source));
    QTextDocument read;
    read.setHtml(readable(qfcHtml_));
    const QString text = read.toPlainText();
    // The template's fixed texts and the substituted values must all survive the trip through RTF
    // and LibreOffice.
    for (const QString& value : {QStringLiteral("Расчет анодного заземления"), QStringLiteral("«Ладарит»-QFC(15)"),
                                 QStringLiteral("горизонтальная"), QStringLiteral("Объем активатора, м³"),
                                 QStringLiteral("0.342"), QStringLiteral("1.234"), QStringLiteral("27.5"),
                                 QStringLiteral("12.5"), QStringLiteral("Ом"), QStringLiteral("лет")})
        QVERIFY2(text.contains(value), qPrintable(value));

    // Every table with its rows and cells.
    QCOMPARE(tableShapes(read), tableShapes(source));
    // rows × columns counts grid places, while the raw HTML counts every <tr> and <td>, nested
    // tables included; the two agree only if the QFC tables have neither merged cells nor nested
    // tables.
    int rows = 0, cells = 0;
    for (QTextFrame* frame : source.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            rows += table->rows();
            cells += table->rows() * table->columns();
        }
    QCOMPARE(int(qfcHtml_.count(QStringLiteral("<tr"))), rows);
    QCOMPARE(int(qfcHtml_.count(QStringLiteral("<td"))), cells);

    // A4 with 20 mm margins; a table of the full text width (170 mm) keeps
    // its 75 % : 25 % columns.
    QVERIFY(qfcHtml_.contains(QStringLiteral("size: 8.27in 11.69in")));
    // A 20 mm margin is 20 / 25.4 ≈ 0.787 in, which LibreOffice writes as 0.79in.
    QVERIFY(qfcHtml_.contains(QStringLiteral("margin: 0.79in")));
    const QTextCursor data = read.find(QStringLiteral("Модель и типоразмер заземлителя"));
    QTextTable* table = data.currentTable();
    QVERIFY(table);
    // The text width is 210 − 2 × 20 = 170 mm, and 170 / 25.4 × 96 ≈ 642.5 px at 96 px per inch,
    // with up to 3 px allowed for rounding.
    QVERIFY(qAbs(table->format().width().rawValue() - 170 / 25.4 * 96) < 3);
    const QList<QTextLength> columns = table->format().columnWidthConstraints();
    QCOMPARE(columns.size(), 2);
    // The first column's share of the two; 75 : 25 gives 0.75, and 0.72 to 0.78 is accepted.
    const qreal share = columns[0].rawValue() / (columns[0].rawValue() + columns[1].rawValue());
    QVERIFY2(share > 0.72 && share < 0.78, qPrintable(QString::number(share)));

    // Runs keep their formats, cells their backgrounds.
    QVERIFY(formatOf(read, QStringLiteral("1.234")).fontWeight() >= QFont::Bold);
    QVERIFY(formatOf(read, QStringLiteral("Ом")).fontWeight() < QFont::DemiBold);
    QCOMPARE(formatOf(read, QStringLiteral("Расчет анодного заземления")).foreground().color(), QColor(0x0a3a8c));
    const QTextCursor header = read.find(QStringLiteral("Параметр"));
    QVERIFY(header.currentTable());
    // cellAt() with a cursor finds the cell holding "Параметр", whose own background must survive.
    QCOMPARE(header.currentTable()->cellAt(header).format().background().color(), QColor(0xdde5ef));

    // The picture, at the size it has in the report.
    const QRegularExpressionMatch img =
        QRegularExpression(QStringLiteral(R"re(<img[^>]*width="(\d+)"[^>]*height="(\d+)")re")).match(qfcHtml_);
    QVERIFY2(img.hasMatch(), "no picture");
    QVERIFY(qAbs(img.captured(1).toInt() - 90) <= 1);
    QVERIFY(qAbs(img.captured(2).toInt() - 64) <= 1);
}

void TestWriters::rtfNestingAndFormatsReadByLibreOffice()
{
    QVERIFY2(convertWithLibreOffice(), qPrintable(conversionError_));
    QTextDocument read;
    read.setHtml(readable(fixtureHtml_));
    const QString text = read.toPlainText();
    // In C++ source "\\" is a single backslash, so the line checks the escaped RTF characters and
    // the surrogate pair coming back as one text.
    for (const QString& value : {QStringLiteral("объём 0,342 м³ — «кавычки» {скобки} \\ 😀;"),
                                 QStringLiteral("Вложенная D"), QStringLiteral("Конец")})
        QVERIFY2(text.contains(value), qPrintable(value));
    const QString lines = read.find(QStringLiteral("строка 1")).block().text();
    // The <br> must come back as a line break inside one paragraph, which Qt keeps in the block
    // text as U+2028.
    QVERIFY2(lines.contains(QStringLiteral("строка 1\u2028строка 2")), qPrintable(lines));

    // Masked down to the horizontal bits only, so that flags such as AlignAbsolute do not affect
    // the comparison.
    auto alignment = [&read](const QString& s) {
        return read.find(s).block().blockFormat().alignment() & ~Qt::AlignAbsolute & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment(QStringLiteral("Заголовок по центру")), Qt::AlignHCenter);
    QCOMPARE(alignment(QStringLiteral("Справа")), Qt::AlignRight);
    QCOMPARE(alignment(QStringLiteral("Выровнено по ширине.")), Qt::AlignJustify);

    QVERIFY(formatOf(read, QStringLiteral("жирный")).fontWeight() >= QFont::Bold);
    QVERIFY(formatOf(read, QStringLiteral("курсив")).fontItalic());
    QVERIFY(formatOf(read, QStringLiteral("подчёркнутый")).fontUnderline());
    QCOMPARE(formatOf(read, QStringLiteral("красный")).foreground().color(), QColor(0xc00000));
    QVERIFY(formatOf(read, QStringLiteral("Обычный")).fontWeight() < QFont::DemiBold);

    // Two tables at the top, a third inside a cell of the first; cells
    // spanning columns and rows.
    QCOMPARE(tableShapes(read), (QStringList{QStringLiteral("3x2"), QStringLiteral("2x2")}));
    QTextTable* outer = read.find(QStringLiteral("Внешняя 1")).currentTable();
    QTextTable* inner = read.find(QStringLiteral("Вложенная A")).currentTable();
    QVERIFY(outer && inner && inner != outer);
    QCOMPARE(inner->rows(), 2);
    QCOMPARE(inner->columns(), 2);
    QCOMPARE(inner->parentFrame(), static_cast<QTextFrame*>(outer));
    // The inner table's first position must lie in column 1 of the outer table, the cell that
    // reads "Внешняя 2".
    QCOMPARE(outer->cellAt(inner->firstPosition()).column(), 1);
    // "после" follows the nested table yet must stay in the outer table's cell.
    QCOMPARE(read.find(QStringLiteral("после")).currentTable(), outer);
    QCOMPARE(read.find(QStringLiteral("Вложенная C")).currentTable(), inner);
    QCOMPARE(outer->cellAt(0, 0).format().background().color(), QColor(0xdde5ef));
    // Row 2 is the colspan row, one cell across both columns.
    QCOMPARE(outer->cellAt(2, 0).columnSpan(), 2);
    const QTextCursor tall = read.find(QStringLiteral("Две строки"));
    QCOMPARE(tall.currentTable()->cellAt(tall).rowSpan(), 2);
    // Two top-level tables and the one nested in a cell.
    QCOMPARE(int(fixtureHtml_.count(QStringLiteral("<table"))), 3);
    // 2 + 2 + 1 cells in the outer table, 4 in the nested one and 3 in the rowspan table make 12.
    QCOMPARE(int(fixtureHtml_.count(QStringLiteral("<td"))), 12);

    // The list markers must be there as text in front of their items.
    QVERIFY(QRegularExpression(QStringLiteral("•\\s+пункт")).match(text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("1\\.\\s+первый")).match(text).hasMatch());
}

void TestWriters::htmlPictures_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("options");
    // The attribute value to expect; an empty string stands for no attribute at all, which matches
    // the null string captured(1) returns when the regex finds nothing.
    QTest::addColumn<QString>("width");  // empty: no attribute
    QTest::addColumn<QString>("height");
    QTest::newRow("sizes written") << QStringLiteral("<img src=\"pic.png\">") << int(report::HtmlImageSizes)
                                   << QStringLiteral("30") << QStringLiteral("20");
    // Given only width 60 of a 30 × 20 picture, the height must follow as 60 × 20 / 30 = 40.
    QTest::newRow("one side given, the other in proportion")
        << QStringLiteral("<img src=\"pic.png\" width=\"60\">") << int(report::HtmlImageSizes) << QStringLiteral("60")
        << QStringLiteral("40");
    QTest::newRow("sizes not asked for") << QStringLiteral("<img src=\"pic.png\">") << 0 << QString() << QString();
}

// Pictures go beside the page under the next free "img" name, each once.
void TestWriters::htmlPictures()
{
    QFETCH(QString, tag);
    QFETCH(int, options);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QTemporaryDir dir;
    // img1.png is taken in advance, so the writer must skip it and use the next free name,
    // img2.png, without touching the occupied file.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("img1.png")), "occupied"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QTextDocument doc;
    // The picture is added as a resource before setHtml(), so the document has it without any file
    // on disk.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png")), picture);
    doc.setHtml(QStringLiteral("<p>Рисунок %1 и снова %1</p>").arg(tag));
    const QString page = dir.filePath(QStringLiteral("r.html"));
    QVERIFY(report::writeHtml(doc, page, QStringLiteral("T"), QStringLiteral("img"), options));

    QCOMPARE(readBytes(dir.filePath(QStringLiteral("img1.png"))), QByteArray("occupied"));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("img2.png"))).size(), QSize(30, 20));
    // The same picture used twice is written only once; the sorted listing must hold exactly these
    // three files.
    QCOMPARE(listing(dir.path()), (QStringList{"img1.png", "img2.png", "r.html"}));
    const QString html = readText(page);
    const QRegularExpression imgTag(QStringLiteral("<img [^>]*>"));
    int tags = 0;
    for (const QRegularExpressionMatch& m : imgTag.globalMatch(html)) {
        ++tags;
        const QString img = m.captured();
        QVERIFY2(img.contains(QStringLiteral("src=\"img2.png\"")), qPrintable(img));
        QCOMPARE(QRegularExpression(QStringLiteral("width=\"(\\d+)\"")).match(img).captured(1), width);
        QCOMPARE(QRegularExpression(QStringLiteral("height=\"(\\d+)\"")).match(img).captured(1), height);
    }
    // Both tags must be present and point to the same file.
    QCOMPARE(tags, 2);
}

void TestWriters::htmlQfcRoundTrip()
{
    QTextDocument doc;
    QVERIFY(loadQfcReport(doc));
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("отчет.htm"));
    // The title contains <, > and &, which the page must escape as entities.
    const QString title = QStringLiteral("Ладарит — расчет <QFC> & Co");
    QVERIFY(report::writeHtml(doc, page, title, QStringLiteral("img"), report::HtmlImageSizes));

    const QString html = readText(page);
    QCOMPARE(int(html.count(QStringLiteral("<title>"))), 1);
    QVERIFY(html.contains(QStringLiteral("<title>Ладарит — расчет &lt;QFC&gt; &amp; Co</title>")));
    QVERIFY(html.contains(QStringLiteral("charset=\"utf-8\""), Qt::CaseInsensitive));
    const QRegularExpression img(QStringLiteral(R"re(<img src="img1.png"[^>]* width="90" height="64")re"));
    QVERIFY(img.match(html).hasMatch());
    // The file keeps the picture's own size, while the tag carries the size shown in the report.
    QCOMPARE(QImage(dir.filePath(QStringLiteral("img1.png"))).size(),
             QImage(QStringLiteral(LADARIT_DATA_DIR "/PreviewIcons/qfc.png")).size());

    QTextDocument back;
    // With the page as base URL, "img1.png" resolves to the file beside it when the page is read
    // back.
    back.setBaseUrl(QUrl::fromLocalFile(page));
    back.setHtml(html);
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    QCOMPARE(back.metaInformation(QTextDocument::DocumentTitle), title);
    QCOMPARE(tableShapes(back), tableShapes(doc));
    const QVariant image = back.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("img1.png")));
    QVERIFY(image.isValid());
}

void TestWriters::pdfPagesMatchTheLayout_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("size");
    // A4 in PDF points: 210 mm × 72 / 25.4 ≈ 595 and 297 mm × 72 / 25.4 ≈ 842; landscape swaps the
    // two.
    QTest::newRow("portrait") << int(QPageLayout::Portrait) << QStringLiteral("595 x 842 pts");
    QTest::newRow("landscape") << int(QPageLayout::Landscape) << QStringLiteral("842 x 595 pts");
}

void TestWriters::pdfPagesMatchTheLayout()
{
    QFETCH(int, orientation);
    QFETCH(QString, size);
    QTextDocument doc;
    QVERIFY(loadQfcReport(doc));
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    // 40 extra paragraphs make sure the report runs to at least two pages.
    for (int i = 0; i < 40; ++i)
        end.insertHtml(QStringLiteral("<p>Дополнительная строка отчета %1</p>").arg(i));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(report::writePdf(doc, file, a4(QPageLayout::Orientation(orientation))));

    // A separate printer with the same page layout gives the page count that the PDF must match.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(a4(QPageLayout::Orientation(orientation)));
    const int pages = report::pageCount(doc, &printer);
    QVERIFY(pages >= 2);
    QString error;
    const QString info = poppler(QStringLiteral("pdfinfo"), {file}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // pdfinfo prints a "Pages:" line; its number must equal pageCount().
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt(), pages);
    QVERIFY2(info.contains(size), qPrintable(info));
    // The PDF carries the report's own title.
    QVERIFY2(info.contains(QStringLiteral("Title:           Расчет анодного заземления «Ладарит»-QFC")),
             qPrintable(info));
    const QString text = poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}, &error);
    QVERIFY(text.contains(QStringLiteral("«Ладарит»-QFC(15)")));
    // Only the PDF may be left in the folder, with no temporary file beside it.
    QCOMPARE(listing(dir.path()), QStringList{QStringLiteral("report.pdf")});
}

void TestWriters::failedSaveLeavesNoTrace_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("situation");
    // 3 formats times 3 obstacles make 9 rows.
    for (const char* format : {"rtf", "html", "pdf"})
        for (const char* situation : {"read-only file", "read-only folder", "missing folder"})
            QTest::addRow("%s, %s", format, situation) << QString::fromLatin1(format) << QString::fromLatin1(situation);
}

// A save that cannot be completed returns false, leaves an existing file as
// it was and no temporary file or picture behind; once the obstacle is gone
// the same save succeeds.
void TestWriters::failedSaveLeavesNoTrace()
{
    QFETCH(QString, format);
    QFETCH(QString, situation);
    const bool readOnlyFolder = situation == QLatin1String("read-only folder");
    // The administrator bypasses folder permissions; the read-only file is still tested under
    // root, because saveFileSafely() checks the permission bits itself.
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("the administrator writes into read-only folders");
    QTextDocument doc;
    QVERIFY(loadQfcReport(doc));
    auto save = [&](const QString& file) {
        if (format == QLatin1String("rtf"))
            return report::writeRtf(doc, file);
        if (format == QLatin1String("html"))
            return report::writeHtml(doc, file, QStringLiteral("T"), QStringLiteral("img"), report::HtmlImageSizes);
        return report::writePdf(doc, file, a4());
    };
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("reports"));
    // The target sits in a subfolder of its own, so that folder's permissions can be changed
    // without touching the temporary parent.
    const QString target = folder + QStringLiteral("/report.") + format;
    const QByteArray old("old report bytes");
    if (situation != QLatin1String("missing folder")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeBytes(target, old));
    }
    // readOnly has no write bit at all, which saveFileSafely() treats as never to be replaced;
    // usual adds only the owner's write.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions usual = readOnly | QFileDevice::WriteOwner;
    if (situation == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(target, readOnly));
    // Read and execute without write: the folder can be listed and entered, but no temporary file
    // can be created in it beside the target.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                  | QFileDevice::ExeOther));
    // For a missing folder the second listing is empty, and so must the folder stay.
    const QStringList before = listing(dir.path()) + listing(folder);

    const bool saved = save(target);
    const QStringList after = listing(dir.path()) + listing(folder);
    const QByteArray bytes = readBytes(target);
    // Make the folder ours again before any check can end the test.
    QFile::setPermissions(folder, usual | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(after, before);
    if (situation != QLatin1String("missing folder"))
        QCOMPARE(bytes, old);

    // The second half: recreate a missing folder and make the file writable again; the very same
    // save must now succeed and replace the old bytes.
    QVERIFY(QDir().mkpath(folder));
    if (QFile::exists(target))
        QVERIFY(QFile::setPermissions(target, usual));
    QVERIFY(save(target));
    QVERIFY(readBytes(target) != old);
}

void TestWriters::fullDiskKeepsTheOldFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<qint64>("free");
    // No room at all: even small buffered writes fail only when flushed. With
    // a little room the pictures may fit and only the page fail.
    for (const char* format : {"rtf", "html", "pdf"})
        for (qint64 free : {0, 8192})
            QTest::addRow("%s, %lld bytes free", format, free) << QString::fromLatin1(format) << free;
}

// On a full disk every writer reports the failure, keeps the old report and
// its old pictures as they were and leaves nothing it wrote behind.
void TestWriters::fullDiskKeepsTheOldFiles()
{
    QFETCH(QString, format);
    QFETCH(qint64, free);
    // A 64 KiB tmpfs by default; without root, or when mounting fails, the test is skipped with
    // the reason.
    testsupport::FullFileSystem fs;
    if (!fs.usable())
        QSKIP(qPrintable(fs.whyNot()));
    QTextDocument doc;
    QVERIFY(loadQfcReport(doc));
    const QString target = fs.filePath(QStringLiteral("report.") + format);
    // An old picture under the name the HTML writer starts with; a failed save must leave it byte
    // for byte as it was.
    const QString oldPicture = fs.filePath(QStringLiteral("img1.png"));
    const QByteArray old("old report bytes"), oldPng("old picture bytes");
    QVERIFY(writeBytes(target, old));
    QVERIFY(writeBytes(oldPicture, oldPng));
    // Filling happens only after the old files were written, so they are already on the disk in
    // full.
    QVERIFY(fs.fill(free));
    // The listing leaves out the filler, so only files the writer might leave behind can change
    // it.
    const QStringList before = fs.listing();

    // Starting at true means a save that never ran would still fail the check below.
    bool saved = true;
    if (format == QLatin1String("rtf"))
        saved = report::writeRtf(doc, target);
    else if (format == QLatin1String("html"))
        saved = report::writeHtml(doc, target, QStringLiteral("T"), QStringLiteral("img"), report::HtmlImageSizes);
    else
        saved = report::writePdf(doc, target, a4());
    QVERIFY(!saved);
    QCOMPARE(fs.listing(), before);
    QCOMPARE(readBytes(target), old);
    QCOMPARE(readBytes(oldPicture), oldPng);
}

// The project's title block as the RTF header and footer: the object,
// organisation and author over each page, and the program, the date and the
// word processor's own page fields under it; nothing without a project.
void TestWriters::rtfTitleBlock()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Отчет"));
    report::TitleBlock block;
    block.program = QStringLiteral("«Ладарит», версия 1");
    block.date = QDate(2026, 12, 14);
    // A program and a date alone make no header, and the result must equal the one produced
    // without any block.
    QVERIFY(!report::toRtf(doc, &block).contains("\\header"));  // no project named
    QCOMPARE(report::toRtf(doc, &block), report::toRtf(doc));
    block.object = QStringLiteral("КП 12");
    block.author = QStringLiteral("Иванов");
    // Parts are joined by three spaces, a middle dot and three spaces.
    QCOMPARE(block.headerLine(), QStringLiteral("Объект: КП 12   ·   Составил: Иванов"));
    QCOMPARE(block.footerLine(2, 3), QStringLiteral("«Ладарит», версия 1   ·   14.12.2026   ·   Лист 2 из 3"));
    const QByteArray rtf = report::toRtf(doc, &block);
    QByteArray header, footer, text;
    report::appendRtfText(header, block.headerLine());
    // The footer's text before the page fields, encoded the same way the writer encodes it, so the
    // raw bytes can be searched.
    report::appendRtfText(footer, block.footerPrefix());
    report::appendRtfText(text, QStringLiteral("Отчет"));
    // lastIndexOf finds the body's own text even if the same bytes occurred earlier in the file.
    const qsizetype h = rtf.indexOf("{\\header"), f = rtf.indexOf("{\\footer"), body = rtf.lastIndexOf(text);
    QVERIFY(h > 0 && f > h);
    QVERIFY(rtf.indexOf(header, h) > h && rtf.indexOf(header, h) < f);
    QVERIFY(rtf.indexOf(footer, f) > f);
    // The page number and the page count are the word processor's own fields inside the footer,
    // not numbers written in advance.
    QVERIFY(rtf.indexOf("{\\field{\\*\\fldinst PAGE}", f) > f);
    QVERIFY(rtf.indexOf("{\\field{\\*\\fldinst NUMPAGES}", f) > f);
    QVERIFY(body > f);  // before the text, as RTF wants it
}

// One main() runs all slots on a single TestWriters object, so the LibreOffice conversion is
// shared.
QTEST_MAIN(TestWriters)
#include "tst_writers.moc"
