#pragma once
// The calculation of every model as the page performs it, for callers that
// have no page (the command-line calculator): options and inputs in one
// vocabulary, the page's start-up defaults for what is not given, refusal of
// what the page could not hold, then the page's checks in the page's order,
// the formula, the results and the report values.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "rules/messages.h"
#include "rules/report_values.h"

namespace rules::models {

// An option of a model: a radio group of its page.
struct OptionSpec {
    QString name;          // "type", "placement", "bedding", "well"
    QString caption;       // the radio group's caption
    QStringList values;    // the words that choose an item, by item index
    QStringList items;     // the item captions
};

// An input as the page holds it.
struct Field {
    QString name;         // vocabulary word: "hc", "pg", …
    QString label;        // the page's label caption
    QString unit;
    QString text;         // the control's text
    QString defaultText;  // its text with nothing given (defaults follow the given counts)
    QString allowed;      // what the control can hold
    bool enabled = true;  // false: the control is disabled and empty (e.g. the spacing with one well)
};

struct Result {
    QString name;     // the page's field: outOm, outYear, OutLen or outLen, Vqfsv2, Mqfsv2, Vkma, Mkma
    QString caption;
    QString unit;
    double value;
};

struct Request {
    QHash<QString, int> options;            // option name → item index; missing: the page's start-up choice
    QList<QPair<QString, QString>> inputs;  // vocabulary word → text, as given
    bool full = true;                       // false: results only (no captions, descriptions, report)
};

enum class Outcome {
    Ok,       // results (and report values) are set
    Refused,  // an input the page could not hold: `refusal` says which and why
    Failed,   // a check of the page stopped the calculation: `error`
};

struct Evaluation {
    Outcome outcome = Outcome::Ok;
    QString refusal;
    PageError error{ErrorCode::CalcFailed};
    QList<Field> inputs;   // in the page's screen order
    QList<Result> results;
    QString templateName;  // e.g. "QFS3.tpl" (below "Templates/")
    ReportValues report;
};

struct Model {
    QString code;   // "QFS", "QFC", …
    QString title;  // the page title
    QList<OptionSpec> options;
    Evaluation (*evaluate)(const Request&);
};

// The fourteen models in catalogue order.
const QList<Model>& registry();
const Model* findModel(const QString& code);

// The input vocabulary shared by all models: word and meaning.
struct InputWord {
    QString name;
    QString meaning;
};
const QList<InputWord>& vocabulary();
bool isInputWord(const QString& name);

} // namespace rules::models
