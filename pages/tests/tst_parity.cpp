// Every page, driven through its widgets, against the command-line
// calculator's evaluation of the same inputs: the state the page shows (texts
// and captions), the outcome and its message, the results, and the report
// text that lands in the page's editor.
#include <QTextDocument>
#include <QtTest>

#include <cstring>

#include "pages/common/calcpage.h"
#include "pages/tests/parity.h"
#include "pages/testsupport/pageharness.h"
#include "report/reportdocument.h"
#include "report/reportnote.h"
#include "rules/crosscheck.h"
#include "rules/notes.h"
#include "rules/messages.h"
#include "rules/models.h"

using namespace rules::models;

namespace {

// The report the calculator's evaluation gives, as text.
// The template filled with the evaluation's report values, and the notes the
// program makes on the design after it.
QString expectedReport(const QString& dataPath, const Evaluation& ev, const QList<rules::notes::Note>& notes)
{
    QTextDocument doc;
    if (!report::loadTemplate(doc, dataPath + QStringLiteral("Templates/") + ev.templateName))
        return QStringLiteral("<no template %1>").arg(ev.templateName);
    report::ReplaceTextRTF(doc, ev.report.Names, ev.report.Values);
    report::appendNote(doc, rules::notes::texts(notes));
    return doc.toPlainText();
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class TestParity : public QObject {
    Q_OBJECT
private slots:
    void pageAgreesWithCalculator_data();
    void pageAgreesWithCalculator();
};

void TestParity::pageAgreesWithCalculator_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("options");  // "name=index …", chosen first, in order
    QTest::addColumn<QString>("inputs");   // "word=text|…", set in order after the options

    addSurfaceParityRows();
    addDeepParityRows();
    addExtendedParityRows();
}

void TestParity::pageAgreesWithCalculator()
{
    QFETCH(QString, model);
    QFETCH(QString, options);
    QFETCH(QString, inputs);
    PageHarness h(model);
    QCOMPARE(h.chooseOptions(options), QString());
    QCOMPARE(h.setInputs(inputs), QString());
    const PageState state = h.page()->pageState();
    h.fixture().clear();
    h.calculate();

    // The calculator, given the options and the enabled inputs as the page holds them.
    Request request;
    request.options = state.options;
    for (const Field& f : state.inputs)
        if (f.enabled)
            request.inputs << qMakePair(f.name, f.text);
    const Evaluation ev = findModel(model)->evaluate(request);
    QVERIFY2(ev.outcome != Outcome::Refused, qPrintable(ev.refusal));

    // The page shows what the calculator resolves: the enabled inputs' texts
    // and captions (a disabled input is not part of the calculation).
    const auto enabledOf = [](const QList<Field>& fields) {
        QList<Field> on;
        for (const Field& f : fields)
            if (f.enabled)
                on << f;
        return on;
    };
    const QList<Field> shownFields = enabledOf(state.inputs), resolvedFields = enabledOf(ev.inputs);
    QCOMPARE(shownFields.size(), resolvedFields.size());
    for (qsizetype i = 0; i < shownFields.size(); ++i) {
        const Field& shown = shownFields.at(i);
        const Field& resolved = resolvedFields.at(i);
        QCOMPARE(shown.name, resolved.name);
        QCOMPARE(shown.text, resolved.text);
        QCOMPARE(shown.label, resolved.label);
    }

    // Outcome and message.
    const QStringList expectedMessages = ev.ok() ? QStringList() : QStringList{rules::messageText(ev.error)};
    QCOMPARE(h.messages(), expectedMessages);
    QCOMPARE(h.page()->reportShown(), ev.ok());

    // Results, to the last bit, and the report in the editor.
    if (ev.stage == Stage::None || ev.stage == Stage::Plausibility) {
        const QList<Result>& kept = h.page()->results();
        QCOMPARE(kept.size(), ev.results.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            QCOMPARE(kept.at(i).name(), ev.results.at(i).name());
            QVERIFY2(sameBits(kept.at(i).value, ev.results.at(i).value),
                     qPrintable(kept.at(i).name()
                                + QStringLiteral(": %1 vs %2")
                                      .arg(kept.at(i).value, 0, 'g', 17)
                                      .arg(ev.results.at(i).value, 0, 'g', 17)));
        }
        QVERIFY(sameBits(h.page()->outOm, ev.result(QStringLiteral("outOm"))));
    }
    const bool reportBuilt =
        ev.ok()
        || (ev.stage == Stage::Plausibility && findModel(model)->reportOrder == ReportOrder::BeforePlausibility);
    if (reportBuilt)
        QCOMPARE(h.reportText(), expectedReport(h.page()->dataPath(), ev,
                                                rules::notes::notesOf(*findModel(model), h.page()->pageState(),
                                                                      ev.result(QStringLiteral("outOm")))));
    else
        QCOMPARE(h.reportText(), QString());
}

QTEST_MAIN(TestParity)
#include "tst_parity.moc"
