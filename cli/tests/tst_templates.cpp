// The report templates against their builders, through the built ladarit-calc:
// for every model and template variant the template holds exactly the
// placeholder words its builder fills (each inside one run), and the written
// report holds every value of the builder, the computed resistance and
// service life, no placeholder word, on one page.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// Any word of the placeholder scheme, and numbered words beyond it, so that a
// stray "varNames12" or "var7" is caught as well.
const QRegularExpression kPlaceholder(QStringLiteral("var(?:Names?)?(?:_1|[0-9]+)"));

QStringList placeholdersIn(const QString& text)
{
    QStringList words;
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    words.removeDuplicates();
    words.sort();
    return words;
}

QByteArray calc(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(LADARIT_CALC), args);
    if (!p.waitForFinished(60000))
        qFatal("ladarit-calc did not finish");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning("ladarit-calc %s: %s", qPrintable(args.join(' ')), p.readAllStandardError().constData());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestTemplates : public QObject {
    Q_OBJECT
private slots:
    void report_data();
    void report();
};

void TestTemplates::report_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("templateName");

    QTest::newRow("QFS vertical, local soil") << QStringList{"QFS", "bedding=local"} << "QFS.tpl";
    QTest::newRow("QFS trench, local soil")
        << QStringList{"QFS", "placement=horizontal", "bedding=local"} << "QFS2.tpl";
    QTest::newRow("QFS vertical, activator") << QStringList{"QFS", "type=43", "ne=4", "d=0.250"} << "QFS3.tpl";
    QTest::newRow("QFS trench, activator")
        << QStringList{"QFS", "placement=horizontal", "type=43", "ne=6"} << "QFS4_1.tpl";
    QTest::newRow("QNC") << QStringList{"QNC", "ne=8", "pg=35.5"} << "QNC.tpl";
    QTest::newRow("QLCS trench") << QStringList{"QLCS", "placement=horizontal"} << "QLCS.tpl";
    QTest::newRow("QNS trench, local soil") << QStringList{"QNS", "placement=horizontal", "bedding=local"} << "QNS.tpl";
    QTest::newRow("QNS vertical, activator") << QStringList{"QNS", "ne=6"} << "QNSCocsV.tpl";
    QTest::newRow("QNS trench, activator") << QStringList{"QNS", "placement=horizontal", "v=0.125"} << "QNSCocsH.tpl";
    QTest::newRow("QLS vertical, local soil") << QStringList{"QLS", "bedding=local"} << "QLS.tpl";
    QTest::newRow("QLS vertical, activator") << QStringList{"QLS", "d=0.300"} << "QLSCocsV.tpl";
    QTest::newRow("QLS trench, activator") << QStringList{"QLS", "placement=horizontal", "ne=10"} << "QLSCocsH.tpl";
    QTest::newRow("QFD local soil, two wells") << QStringList{"QFD", "bedding=local", "nc=2"} << "QFDGround_1.tpl";
    QTest::newRow("QFD activator, one well") << QStringList{"QFD", "hc=20"} << "QFDCocs_1.tpl";
    QTest::newRow("QFDB local soil") << QStringList{"QFDB", "bedding=local", "ne=4"} << "QFDBGround.tpl";
    QTest::newRow("QFDB activator, three wells")
        << QStringList{"QFDB", "hc=20", "dc=0.300", "nc=3"} << "QFDBCocs_1.tpl";
    QTest::newRow("QFCD two wells") << QStringList{"QFCD", "nc=2", "ne=3"} << "QFCDGround.tpl";
    QTest::newRow("QNCD one well") << QStringList{"QNCD"} << "QNCDGround.tpl";
    QTest::newRow("QLCD four wells") << QStringList{"QLCD", "nc=4"} << "QLCDGround.tpl";
    QTest::newRow("QND closed, two wells") << QStringList{"QND", "nc=2", "nei=3"} << "QNDClose.tpl";
    QTest::newRow("QND open") << QStringList{"QND", "well=open"} << "QNDOpen.tpl";
    QTest::newRow("QLD closed") << QStringList{"QLD", "dc=325", "s=8"} << "QLDClose.tpl";
    // The well less 3 m is shorter than the chain: the report says so.
    QTest::newRow("QLD open, well too shallow") << QStringList{"QLD", "well=open", "hc=5", "nc=2"} << "QLDOpen.tpl";
    QTest::newRow("QE wells") << QStringList{"QE", "nc=2", "le=20"} << "QEClose.tpl";
    QTest::newRow("QE trench") << QStringList{"QE", "placement=horizontal", "js=3"} << "QEHorizontalGround.tpl";
}

void TestTemplates::report()
{
    QFETCH(QStringList, args);
    QFETCH(QString, templateName);
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("report.html"));
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));

    const QJsonObject run =
        QJsonDocument::fromJson(calc(args + QStringList{"--format", "json", "--report", html})).object();
    QVERIFY(!run.isEmpty());
    QCOMPARE(run.value("template").toString(), templateName);
    QStringList names, values;
    for (const QJsonValue& item : run.value("report").toArray()) {
        names << item.toObject().value("name").toString();
        values << item.toObject().value("value").toString();
    }
    QVERIFY(!names.isEmpty());

    // The template beside the program holds exactly the words of its builder.
    const QString tpl = QString::fromUtf8(
        readAll(QFileInfo(QStringLiteral(LADARIT_CALC)).absolutePath() + "/Datas/Templates/" + templateName));
    QVERIFY(!tpl.isEmpty());
    QStringList filled = names;
    filled.sort();
    QCOMPARE(placeholdersIn(tpl), filled);

    // The report as text: every value in, no word left, and the figures as
    // computed.
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(readAll(html)));
    const QString text = doc.toPlainText();
    QCOMPARE(placeholdersIn(text), QStringList());
    for (qsizetype i = 0; i < values.size(); ++i)
        QVERIFY2(text.contains(values.at(i)), qPrintable(names.at(i) + " = " + values.at(i)));
    const QJsonObject results = run.value("results").toObject();
    const QStringList cells = text.split('\n');
    QVERIFY(cells.contains(QString::number(results.value("outOm").toDouble(), 'f', 2)));
    QVERIFY(cells.contains(QString::number(results.value("outYear").toDouble(), 'f', 0)));

    // All on one page; the program's note on a flagged design may take a
    // second.
    QVERIFY(!calc(args + QStringList{"--report", pdf}).isNull());
    const QByteArray bytes = readAll(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
    const bool noted = !run.value("warnings").toArray().isEmpty();
    QVERIFY2(pages >= 1 && pages <= (noted ? 2 : 1), qPrintable(QString::number(pages)));
}

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
