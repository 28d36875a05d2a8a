// Model evaluations as the pages perform them: start-up defaults, derived
// fields, refusals of what a page could not hold, and the order of checks.
#include <QtTest>

#include <algorithm>
#include <bit>

#include "rules/messages.h"
#include "rules/current.h"
#include "rules/models.h"
#include "rules/selection.h"
#include "tests/support/localerun.h"
#include "rules/tests/tst_rules.h"

using namespace rules;
using namespace rules::models;

// "placement=horizontal hc=2" → a request for `model`.
Request request(const Model& model, const QString& args)
{
    Request req;
    for (const QString& token : args.split(' ', Qt::SkipEmptyParts)) {
        const QString name = token.section('=', 0, 0), value = token.section('=', 1);
        bool option = false;
        for (const OptionSpec& o : model.options)
            if (o.name == name) {
                req.options.insert(name, int(o.values.indexOf(value)));
                option = true;
            }
        if (!option)
            req.inputs << qMakePair(name, value);
    }
    return req;
}

Evaluation evaluate(const QString& code, const QString& args)
{
    const Model* model = findModel(code);
    if (!model)
        qFatal("unknown model %s", qPrintable(code));
    return model->evaluate(request(*model, args));
}

namespace {

QString inputText(const Evaluation& ev, const QString& name)
{
    for (const Field& f : ev.inputs)
        if (f.name == name)
            return f.text;
    return QStringLiteral("<absent>");
}

double result(const Evaluation& ev, const QString& name)
{
    for (const Result& r : ev.results)
        if (r.name() == name)
            return r.value;
    return qQNaN();
}

QString loadCurrentMessage(const char* allowed, const char* recommended)
{
    return messageText(loadCurrentError(CurrentLimits{QString(allowed).toDouble(), QString(recommended).toDouble()}));
}

}  // namespace

void TestModels::initTestCase() { testsupport::useEnvironmentLocale(); }

void TestModels::defaults_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("args");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("results");
    const int ok = int(Outcome::Ok), failed = int(Outcome::Failed);
    const QStringList plain{"outOm", "outYear", "OutLen"}, plainLower{"outOm", "outYear", "outLen"};
    const QStringList activator = plainLower + QStringList{"Vqfsv2", "Mqfsv2"};
    const QStringList chain = plainLower + QStringList{"Vkma", "Mkma"};
    QTest::newRow("QFC") << "QFC"
                         << "" << ok << "QFC.tpl" << plain;
    QTest::newRow("QFC 43 horizontal") << "QFC"
                                       << "type=43 placement=horizontal" << ok << "QFC.tpl" << plain;
    QTest::newRow("QFS") << "QFS"
                         << "" << ok << "QFS3.tpl" << activator;
    QTest::newRow("QFS local") << "QFS"
                               << "bedding=local" << ok << "QFS.tpl" << plainLower;
    QTest::newRow("QFS trench") << "QFS"
                                << "placement=horizontal" << ok << "QFS4_1.tpl" << plainLower + QStringList{"Vqfsv2"};
    QTest::newRow("QFS 43 trench local") << "QFS"
                                         << "type=43 placement=horizontal bedding=local" << ok << "QFS2.tpl"
                                         << plainLower;
    QTest::newRow("QNC") << "QNC"
                         << "" << ok << "QNC.tpl" << plain;
    QTest::newRow("QLCS horizontal") << "QLCS"
                                     << "placement=horizontal" << ok << "QLCS.tpl" << plain;
    QTest::newRow("QNS") << "QNS"
                         << "" << ok << "QNSCocsV.tpl" << plain + QStringList{"Vqfsv2", "Mqfsv2"};
    QTest::newRow("QNS trench") << "QNS"
                                << "placement=horizontal" << ok << "QNSCocsH.tpl" << plain + QStringList{"Vqfsv2"};
    QTest::newRow("QLS local") << "QLS"
                               << "bedding=local" << ok << "QLS.tpl" << plain;
    // At start-up the activator wells are too shallow for the formula.
    QTest::newRow("QFD") << "QFD"
                         << "" << failed << "" << QStringList{};
    QTest::newRow("QFD 11 m") << "QFD"
                              << "hc=11" << ok << "QFDCocs_1.tpl" << activator;
    QTest::newRow("QFD local") << "QFD"
                               << "bedding=local" << ok << "QFDGround_1.tpl" << plainLower;
    QTest::newRow("QFDB") << "QFDB"
                          << "" << failed << "" << QStringList{};
    QTest::newRow("QFDB 4 m") << "QFDB"
                              << "hc=4" << ok << "QFDBCocs_1.tpl" << activator;
    QTest::newRow("QFCD") << "QFCD"
                          << "" << ok << "QFCDGround.tpl" << plainLower;
    QTest::newRow("QNCD") << "QNCD"
                          << "" << ok << "QNCDGround.tpl" << plainLower;
    QTest::newRow("QLCD") << "QLCD"
                          << "" << ok << "QLCDGround.tpl" << plainLower;
    QTest::newRow("QND") << "QND"
                         << "" << ok << "QNDClose.tpl" << chain;
    QTest::newRow("QND open") << "QND"
                              << "well=open" << ok << "QNDOpen.tpl" << chain;
    QTest::newRow("QLD open") << "QLD"
                              << "well=open" << ok << "QLDOpen.tpl" << chain;
    QTest::newRow("QE") << "QE"
                        << "" << ok << "QEClose.tpl" << chain;
    QTest::newRow("QE horizontal") << "QE"
                                   << "placement=horizontal" << ok << "QEHorizontalGround.tpl" << plainLower;
}

void TestModels::defaults()
{
    QFETCH(QString, model);
    QFETCH(QString, args);
    QFETCH(int, outcome);
    QFETCH(QString, templateName);
    QFETCH(QStringList, results);
    const Evaluation ev = evaluate(model, args);
    QVERIFY2(int(ev.outcome) == outcome, qPrintable(ev.refusal + messageText(ev.error)));
    QCOMPARE(ev.templateName, templateName);
    QStringList names;
    for (const Result& r : ev.results)
        names << r.name();
    QCOMPARE(names, results);
    QCOMPARE(ev.report.Names.size(), ev.report.Values.size());
    QCOMPARE(ev.report.Names.isEmpty(), outcome != int(Outcome::Ok));
    if (outcome != int(Outcome::Ok))
        QCOMPARE(messageText(ev.error), QStringLiteral("Расчет не выполнен!\n\rУточните исходные данные!"));
}

void TestModels::derivedDefaults()
{
    // The default current follows the given counts, with the label.
    Evaluation ev = evaluate("QFC", "ne=10");
    QCOMPARE(inputText(ev, "ia"), QStringLiteral("12.5"));
    QVERIFY(ev.report.Values.contains(
        "Величина снимаемой токовой нагрузки с анодного заземления (допустимые значения не более 50, "
        "рекомендуемые значения не более 25), А:"));
    QCOMPARE(inputText(evaluate("QFS", "type=43 ne=2"), "ia"), QStringLiteral("2.5"));
    // The spacing starts at the depth.
    QCOMPARE(inputText(evaluate("QNC", "hc=3.5"), "la"), QStringLiteral("3.5"));
    // More anodes raise the well depth to its minimum.
    ev = evaluate("QFD", "ne=3 bedding=local");
    QCOMPARE(inputText(ev, "hc"), QStringLiteral("20"));
    QCOMPARE(inputText(ev, "ia"), QStringLiteral("21"));
    // Two wells enable the spacing list, its first item is the depth.
    ev = evaluate("QFCD", "nc=2");
    QCOMPARE(inputText(ev, "la"), QStringLiteral("3.00"));
    QCOMPARE(inputText(ev, "ia"), QStringLiteral("4"));
    // With one well the spacing list is disabled and empty.
    ev = evaluate("QFCD", "");
    QCOMPARE(inputText(ev, "la"), QString());
    QVERIFY(
        std::any_of(ev.inputs.cbegin(), ev.inputs.cend(), [](const Field& f) { return f.name == "la" && !f.enabled; }));
    QCOMPARE(inputText(evaluate("QFS", "bedding=local"), "d"), QStringLiteral("<absent>"));
    QCOMPARE(inputText(evaluate("QND", "nc=2"), "la"), QStringLiteral("200.00"));
    // On QFD the hidden spacing list stays at the depth: 0.2·2 + 11 = 11.4 m.
    ev = evaluate("QFD", "nc=2 hc=11 la=11");
    QCOMPARE(ev.outcome, Outcome::Ok);
    QCOMPARE(inputText(ev, "la"), QStringLiteral("11.00"));
    QCOMPARE(result(ev, "outLen"), 11.4);
    // An open well offers one casing and a fixed wall.
    ev = evaluate("QND", "well=open");
    QCOMPARE(inputText(ev, "dc"), QStringLiteral("245"));
    QCOMPARE(inputText(ev, "s"), QStringLiteral("10"));
    QCOMPARE(inputText(evaluate("QLD", ""), "ia"), QStringLiteral("2.25"));
    QCOMPARE(inputText(evaluate("QE", ""), "ia"), QStringLiteral("3.75"));
    // The structure length follows the required current.
    ev = evaluate("QE", "placement=horizontal js=3");
    QCOMPARE(inputText(ev, "ls"), QStringLiteral("20"));
    QCOMPARE(inputText(evaluate("QE", "placement=horizontal js="), "js"), QStringLiteral("1"));
    // A list value given as a number names its item.
    QCOMPARE(inputText(evaluate("QFS", "d=0.2"), "d"), QStringLiteral("0.200"));
    QCOMPARE(inputText(evaluate("QNS", "placement=horizontal v=0.075"), "v"), QStringLiteral("0.075 [1.5 мешка]"));
    // The default current the page writes itself is held with its two decimals.
    QCOMPARE(evaluate("QFDB", "hc=4 ia=1.75").outcome, Outcome::Ok);
    // A point typed in front of digits gives more places than the key filter
    // allows at the end: the page holds such texts, and so does the command line.
    QCOMPARE(inputText(evaluate("QFC", "ia=2.55"), "ia"), QStringLiteral("2.55"));
    QCOMPARE(evaluate("QFC", "ia=2.55").outcome, Outcome::Ok);
    QCOMPARE(evaluate("QFC", "pg=50.125").outcome, Outcome::Ok);
}

void TestModels::refusals_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("depth not in the list")
        << "QFC"
        << "hc=5"
        << "Недопустимое значение hc=5: допустимые значения: 2.0, 2.5, 3.0, 3.5, 4.0";
    QTest::newRow("odd anode count") << "QFC"
                                     << "ne=3"
                                     << "Недопустимое значение ne=3: допустимые значения: 2, 4,";
    QTest::newRow("letters") << "QFC"
                             << "pg=5o"
                             << "Недопустимое значение pg=5o: поле принимает только цифры и точку";
    QTest::newRow("negative") << "QNC"
                              << "la=-3"
                              << "Недопустимое значение la=-3: поле принимает только цифры и точку";
    QTest::newRow("no diameter in local soil") << "QFS"
                                               << "bedding=local d=0.15"
                                               << "Параметр d не используется при выбранных настройках модели";
    QTest::newRow("no fill height on QFC") << "QFC"
                                           << "fh=0.3"
                                           << "Параметр fh не используется";
    QTest::newRow("below the minimum depth") << "QFD"
                                             << "ne=3 hc=15"
                                             << "Недопустимое значение hc=15: допустимы значения от 20 до 200";
    QTest::newRow("above 200 m") << "QFCD"
                                 << "hc=201"
                                 << "допустимы значения от 3 до 200";
    QTest::newRow("whole metres") << "QND"
                                  << "hc=7.5"
                                  << "Недопустимое значение hc=7.5: поле принимает только цифры";
    QTest::newRow("no spacing with one well") << "QFD"
                                              << "la=7"
                                              << "Параметр la не используется";
    QTest::newRow("spacing not in the list") << "QFCD"
                                             << "nc=2 hc=11 la=12"
                                             << "допустимые значения: 11.00, 13.75,";
    // QFD and QFDB hide their spacing list, which keeps its first item.
    QTest::newRow("QFD spacing is the depth") << "QFD"
                                              << "nc=2 hc=11 la=13.75"
                                              << "Недопустимое значение la=13.75: при этом выборе поле равно 11.00";
    QTest::newRow("QFDB spacing is the depth") << "QFDB"
                                               << "bedding=local nc=3 hc=8 la=12"
                                               << "Недопустимое значение la=12: при этом выборе поле равно 8.00";
    QTest::newRow("open well casing") << "QND"
                                      << "well=open dc=219"
                                      << "допустимые значения: 245";
    QTest::newRow("open well wall") << "QLD"
                                    << "well=open s=12"
                                    << "Недопустимое значение s=12: при этом выборе поле равно 10";
    QTest::newRow("chain below its minimum") << "QLD"
                                             << "ne=2 nei=3 hc=10"
                                             << "допустимы значения от 11 до 200";
    QTest::newRow("QE grounders beyond 200 m")
        << "QE"
        << "ne=6"
        << "Недопустимое значение ne=6: 6 заземлителей длиной 50 м не помещаются в скважину глубиной 200 м; "
           "наибольшее допустимое количество: 3";
    QTest::newRow("QE structure shorter than its minimum")
        << "QE"
        << "placement=horizontal js=2 ls=7"
        << "Недопустимое значение ls=7: допустимы значения не менее 8";
    QTest::newRow("QE required current above 104") << "QE"
                                                   << "placement=horizontal js=105"
                                                   << "от 1 до 104";
    QTest::newRow("QE trench resistivity digits only") << "QE"
                                                       << "placement=horizontal pg=100.5"
                                                       << "только цифры";
}

void TestModels::refusals()
{
    QFETCH(QString, model);
    QFETCH(QString, args);
    QFETCH(QString, refusal);
    const Evaluation ev = evaluate(model, args);
    QCOMPARE(ev.outcome, Outcome::Refused);
    QVERIFY2(ev.refusal.startsWith(refusal) || ev.refusal.contains(refusal), qPrintable(ev.refusal));
    QVERIFY(ev.results.isEmpty());
}

void TestModels::checkOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("message");
    const QString empty = "Пустые значения полей не допускаются!";
    const QString failed = "Расчет не выполнен!\n\rУточните исходные данные!";
    QTest::newRow("empty resistivity") << "QFC"
                                       << "pg=" << empty;
    QTest::newRow("two points") << "QNS"
                                << "la=2..5" << empty;
    QTest::newRow("number check before current check") << "QFC"
                                                       << "pg= ia=100" << empty;
    QTest::newRow("current above the limit") << "QFC"
                                             << "ia=10.1" << loadCurrentMessage("10", "5");
    QTest::newRow("current below 0.1") << "QLCS"
                                       << "ia=0" << loadCurrentMessage("12", "10");
    QTest::newRow("QFS type 23 limit") << "QFS"
                                       << "ia=8.1" << loadCurrentMessage("8", "4");
    QTest::newRow("current check before the trench fill check")
        << "QFS"
        << "placement=horizontal fh= ia=9" << loadCurrentMessage("8", "4");
    QTest::newRow("empty trench fill") << "QFS"
                                       << "placement=horizontal fw=" << empty;
    QTest::newRow("QND current with its counts") << "QND"
                                                 << "ne=2 nei=2 ia=12.1" << loadCurrentMessage("12", "12");
    QTest::newRow("QE current") << "QE"
                                << "ia=7.6" << loadCurrentMessage("7.5", "7.5");
    QTest::newRow("empty chain depth") << "QND"
                                       << "hc=" << empty;
    QTest::newRow("division by zero") << "QFC"
                                      << "pg=0" << failed;
    QTest::newRow("zero resistance is implausible") << "QFCD"
                                                    << "pg=0" << failed;
    QTest::newRow("QLCD divides by the resistivity") << "QLCD"
                                                     << "pg=0" << failed;
    QTest::newRow("zero trench fill") << "QFS"
                                      << "placement=horizontal fh=0" << failed;
    QTest::newRow("chain too long for its well") << "QND"
                                                 << "ne=2 nei=3 hc=10" << failed;
    QTest::newRow("activator overflow") << "QFCD"
                                        << "pg=5000" << failed;
    // A negative activator volume and mass: four anodes do not fit a 0.2 m
    // well, a fill of 0.01 m is less than the grounder it should cover.
    QTest::newRow("QFD anodes wider than the well") << "QFD"
                                                    << "dc=0.200 ne=4" << failed;
    QTest::newRow("QFS fill lower than the grounder") << "QFS"
                                                      << "lc=0.01" << failed;
}

void TestModels::checkOrder()
{
    QFETCH(QString, model);
    QFETCH(QString, args);
    QFETCH(QString, message);
    const Evaluation ev = evaluate(model, args);
    QCOMPARE(ev.outcome, Outcome::Failed);
    QCOMPARE(messageText(ev.error), message);
}

void TestModels::trenchActivatorVolume()
{
    // Page defaults of the trench activator (0.3 × 0.3 × 1.9 m, type 23, two
    // grounders): 0.342 m³ in the results and the report, with or without
    // the report.
    const Model& qfs = *findModel("QFS");
    Request req = request(qfs, "placement=horizontal");
    Evaluation ev = qfs.evaluate(req);
    QCOMPARE(result(ev, "Vqfsv2"), 0.342);
    QCOMPARE(ev.report.Values.at(ev.report.Names.indexOf("var2")), QStringLiteral("0.342"));
    req.full = false;
    ev = qfs.evaluate(req);
    QCOMPARE(result(ev, "Vqfsv2"), 0.342);
    QVERIFY(ev.report.Names.isEmpty());
    // The second activator item with two grounders: 0.15 m³.
    QCOMPARE(result(evaluate("QNS", "placement=horizontal v=0.075"), "Vqfsv2"), 0.15);
    // The open well's chain length over the depth is signed: below zero the
    // chain fits its well, and the calculation stands.
    const Evaluation open = evaluate("QND", "well=open");
    QCOMPARE(open.outcome, Outcome::Ok);
    QVERIFY(result(open, "Mkma") < 0);
    // A chain that fits after the depth is raised by a metre.
    QCOMPARE(evaluate("QND", "ne=2 nei=3 hc=11").outcome, Outcome::Ok);
}

void TestModels::reportedLengths_data()
{
    // Overall lengths that land a few units of the last binary place beside a
    // whole or half metre. RoundEx goes by the length itself: a whole number
    // stays, an exact half goes up to the next whole metre.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("length");
    // 0.15·16 + 15·1.14 = 19.5 (binary 19.499999999999996) → 20.0.
    QTest::newRow("QFS local, exact half") << "QFS"
                                           << "bedding=local ne=16 la=1.14"
                                           << "varNames6"
                                           << "20.0";
    // 0.15·14 + 13·1.30 = 19.0 (binary 19.000000000000004) → 19.0.
    QTest::newRow("QFS local, whole") << "QFS"
                                      << "bedding=local ne=14 la=1.30"
                                      << "varNames6"
                                      << "19.0";
    // 0.25·26 + 25·2.18 = 61.0 (binary 61.00000000000001) → 61.0.
    QTest::newRow("QFC vertical, whole") << "QFC"
                                         << "ne=26 la=2.18"
                                         << "varNames6"
                                         << "61.0";
    // 1.85·18 + 17·1.10 = 52.0 (binary 52.00000000000001) → 52.0.
    QTest::newRow("QNC trench, whole") << "QNC"
                                       << "placement=horizontal ne=18 la=1.10"
                                       << "varNames6"
                                       << "52.0";
    // 0.350·6 + 5·1.88 = 11.5 (binary 11.499999999999998) → 12.0.
    QTest::newRow("QNS activator, exact half") << "QNS"
                                               << "d=0.350 ne=6 la=1.88"
                                               << "var1"
                                               << "12.0";
    // 2.5·245·4/1000 + 3·4.35 = 15.5 (binary 15.499999999999998) → 16.0.
    QTest::newRow("QND, exact half") << "QND"
                                     << "dc=245 nc=4 la=4.35"
                                     << "var3"
                                     << "16.0";
    // A length off any half metre is still raised to the next one: 2.3 → 2.5.
    QTest::newRow("QFS default") << "QFS"
                                 << ""
                                 << "var1"
                                 << "2.5";
}

void TestModels::reportedLengths()
{
    QFETCH(QString, model);
    QFETCH(QString, args);
    QFETCH(QString, word);
    QFETCH(QString, length);
    const Evaluation ev = evaluate(model, args);
    QVERIFY2(ev.outcome == Outcome::Ok, qPrintable(ev.refusal + messageText(ev.error)));
    QCOMPARE(ev.report.Values.value(ev.report.Names.indexOf(word)), length);
}

void TestModels::valuesFoundByWord()
{
    // Values are found by the address of their word's literal, and by its
    // letters when the word comes from elsewhere; the first value of a word
    // is the one found; each keeps the number its text holds.
    Values values;
    const char* words[] = {"hc", "dc", "pg", "ne", "ia", "nc", "nei", "me", "s",  "la", "le", "js",
                           "ls", "he", "fh", "fw", "v",  "lc", "d",   "hg", "ht", "nt", "a",  "b",
                           "c",  "e",  "f",  "g",  "h",  "i",  "j",   "k",  "l",  "m",  "n"};
    const qsizetype count = qsizetype(std::size(words));
    for (qsizetype i = 0; i < count; ++i)
        values.add(words[i], QString::number(i), true);
    values.add(words[2], QStringLiteral("second"), false);
    QCOMPARE(values.size(), count + 1);
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray copy(words[i]);  // the same letters at another address
        for (const char* word : {words[i], copy.constData()}) {
            const Value* v = values.find(word);
            QVERIFY2(v && v->word == words[i], word);
            QCOMPARE(v->text, QString::number(i));
            QVERIFY(v->isNumber);
            QCOMPARE(v->number, double(i));
        }
    }
    QVERIFY(!values.find("zz"));

    Values texts;
    texts.add("pg", QString(), true);
    texts.add("ia", QStringLiteral("2.5"), true);
    texts.add("la", QStringLiteral("5o"), true);
    QVERIFY(!texts.find("pg")->isNumber);
    QVERIFY(texts.find("ia")->isNumber);
    QCOMPARE(texts.find("ia")->number, 2.5);
    QVERIFY(!texts.find("la")->isNumber);
}

void TestModels::figuresOnly()
{
    // A point evaluated for its figures only (the inputs kept as values, no
    // fields) must end as the same point evaluated with its fields: outcome,
    // refusal, message, results to the bit, template and every input's text.
    // Every option combination of every model, at its defaults, at the ends of
    // the resistivity and the current, with inputs emptied, a count changed,
    // and an input the choices leave unused.
    const QStringList points{"",     "pg=1", "pg=1000 ia=0.5", "ia=100", "pg=",  "ia=",   "la=",
                             "hc=",  "nc=2", "nc=3 ne=4",      "ne=2",   "pg=0", "d=0.3", "js=",
                             "ls=5", "he=",  "lc=0.01",        "fh=0",   "s=",   "pg=5o", "me=2"};
    int compared = 0;
    for (const Model& model : registry()) {
        for (const QHash<QString, int>& options : selection::optionCombinations(model)) {
            for (const QString& point : points) {
                Request withFields = request(model, point);
                withFields.options = options;
                withFields.full = false;
                Request figures = withFields;
                figures.fields = false;
                const Evaluation a = model.evaluate(withFields), b = model.evaluate(figures);
                const QByteArray where = (model.code + ' ' + point).toUtf8();
                QVERIFY2(b.inputs.isEmpty(), where);
                QCOMPARE(b.outcome, a.outcome);
                QCOMPARE(b.refusal, a.refusal);
                QCOMPARE(b.stage, a.stage);
                if (a.outcome == Outcome::Failed)
                    QCOMPARE(messageText(b.error), messageText(a.error));
                QCOMPARE(b.templateName, a.templateName);
                QCOMPARE(b.results.size(), a.results.size());
                for (qsizetype i = 0; i < a.results.size(); ++i) {
                    QCOMPARE(b.results[i].name(), a.results[i].name());
                    QVERIFY2(std::bit_cast<quint64>(b.results[i].value) == std::bit_cast<quint64>(a.results[i].value),
                             where);
                }
                QCOMPARE(b.values.size(), a.inputs.size());
                for (const Field& f : a.inputs) {
                    const auto v = std::find_if(b.values.begin(), b.values.end(),
                                                [&](const Value& v) { return f.name == QLatin1String(v.word); });
                    QVERIFY2(v != b.values.end(), where);
                    QCOMPARE(v->text, f.text);
                    QCOMPARE(v->enabled, f.enabled);
                }
                ++compared;
            }
        }
    }
    QVERIFY(compared > 14 * points.size());
}
