#pragma once
// The calculation of every model, in two steps:
//  - resolving: for callers that have no page (the command-line calculator),
//    options and inputs in one vocabulary become the state a page would
//    hold: the page's start-up defaults for what is not given, refusal of
//    what the page could not hold;
//  - calculating, from a page state (what a page shows: option indices,
//    control texts, label captions, enabled controls): the page's checks in
//    the page's order, the formula, the results, the template and the report
//    values. The pages and the command line share this step.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>
#include <utility>

#include "rules/current.h"
#include "rules/lists.h"
#include "rules/messages.h"
#include "rules/report_values.h"

namespace rules::models {

// An option of a model: a radio group of its page.
struct OptionSpec {
    QString name;        // "type", "placement", "bedding", "well"
    QString caption;     // the radio group's caption
    QStringList values;  // the words that choose an item, by item index
    QStringList items;   // the item captions
};

// An input as the page holds it.
struct Field {
    QString name;   // vocabulary word: "hc", "pg", …
    QString label;  // the page's label caption
    QString unit;
    QString text;         // the control's text
    QString defaultText;  // its text with nothing given (defaults follow the given counts)
    QString allowed;      // what the control can hold
    bool enabled = true;  // false: the control is disabled and empty (e.g. the spacing with one well)
    // The control's values for callers that step through them (the automatic
    // choice), set also without `full`: a drop-down list's items in order, a
    // spin edit's bounds (maximum INT_MAX: no upper bound).
    bool isList = false;
    QStringList items;
    bool isSpin = false;
    int minimum = 0;
    int maximum = 0;
};

// What a result stands for, whatever a model calls it.
enum class ResultRole {
    Resistance,  // resistance to current spreading, ohm
    Life,        // service life, years
    Length,      // overall length of the grounding, m
    Volume,      // a volume of activator or of free casing, m³
    Mass,        // a mass of activator, kg or t
    ChainLength  // a chain in an open well: its length, or its excess over the depth, m
};

// What a result is, made once for the program's life.
struct ResultKind {
    QString name;  // the page's field: outOm, outYear, OutLen or outLen, Vqfsv2, Mqfsv2, Vkma, Mkma
    QString caption;
    QString unit;
    ResultRole role;
};

// A result: its kind and its value. Results are made by the million in a
// search, so each holds its kind by address rather than copies of its texts.
struct Result {
    const ResultKind* kind = nullptr;
    double value = 0;

    const QString& name() const { return kind->name; }
    const QString& caption() const { return kind->caption; }
    const QString& unit() const { return kind->unit; }
};

// An input of a state resolved for its figures only: no caption, no list,
// only what the calculation reads.
struct Value {
    Value() = default;
    // Made in its place in the list, with its text copied once.
    Value(const char* word, const QString& text, bool enabled, const TextNumber& number)
        : word(word), text(text), enabled(enabled), isNumber(number.isNumber), hasWhole(true), whole(number.whole),
          number(number.value)
    {
    }

    const char* word = nullptr;  // the vocabulary word (a literal)
    QString text;                // the control's text
    bool enabled = true;
    // The number the text holds as the checks read it (none: an empty text
    // or no number), read once when the value is made.
    bool isNumber = false;
    // The whole number a count is read as, when the value was made from a
    // kept list or default (a count is otherwise read from the text).
    bool hasWhole = false;
    int whole = 0;
    double number = 0;
};

}  // namespace rules::models

// Fields and values are made and moved by the million in a search: the lists
// that hold them may move them as plain memory (every member is relocatable).
Q_DECLARE_TYPEINFO(rules::models::Field, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(rules::models::Value, Q_RELOCATABLE_TYPE);

namespace rules::models {

// The results of an evaluation: at most five per model, kept in place (an
// evaluation is made by the million in a search, and a list of its own for
// every one cost more than its figures).
using Results = QVarLengthArray<Result, 6>;

// The inputs of a state resolved for its figures only, in the order resolved.
// The calculation looks each up by its word several times per point: they are
// found through a small table by the address of the word's literal (the
// resolver and the calculation name a word with the same literal), by its
// letters otherwise.
class Values {
public:
    // Appends the value of `word` (a literal) with `text` and its number.
    Value& add(const char* word, const QString& text, bool enabled);
    // The same with what `text` holds, read already.
    Value& add(const char* word, const QString& text, bool enabled, const TextNumber& number);
    // A disabled control: empty, no number.
    Value& addDisabled(const char* word);
    // Replaces the text (and the number) of the value added last.
    void setLastText(const QString& text);
    // Inline: the calculation looks a value up ten times and more per point.
    const Value* find(const char* word) const
    {
        for (unsigned slot = slotOf(word); m_slots[slot] != 0; slot = (slot + 1) & (kSlots - 1))
            if (m_items[m_slots[slot] - 1].word == word)
                return &m_items[m_slots[slot] - 1];
        return findByLetters(word);
    }

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const Value& operator[](qsizetype i) const { return m_items[i]; }
    const Value* begin() const { return m_items.begin(); }
    const Value* end() const { return m_items.end(); }

private:
    const Value* findByLetters(const char* word) const;
    // Gives the value added last its slot.
    void placeLast();

    static constexpr int kSlots = 32;  // a power of two above the most inputs of a page
    static unsigned slotOf(const char* word) { return (quintptr(word) ^ (quintptr(word) >> 5)) & (kSlots - 1); }

    QVarLengthArray<Value, 12> m_items;
    qint8 m_slots[kSlots] = {};  // item index + 1 by slotOf, 0 when free
};

// The options of a request or a state as a short list, made by one pass over
// their hash, then found by comparing their few names in place: an evaluation
// reads them several times, and neither a lookup by hash nor a pass is cheap
// (see optionIndex). Valid while the hash it was made from is neither changed
// nor destroyed.
class OptionList {
public:
    explicit OptionList(const QHash<QString, int>& options);
    int value(const char* name) const;  // the item index; 0 when not named

private:
    QVarLengthArray<std::pair<const QString*, int>, 4> m_items;
};

// What a page holds: its option choices and its inputs as shown. The page
// builds it from its widgets; the resolver builds it from a request.
struct PageState {
    QHash<QString, int> options;  // option name → item index
    QList<Field> inputs;          // vocabulary word, caption as shown, text, enabled
    // A state resolved for its figures only (`Request::fields` false): its
    // inputs, held by the evaluation that resolved them; `inputs` is empty.
    const Values* values = nullptr;
    // `options` read once, when the evaluation that made the state made it too.
    const OptionList* optionList = nullptr;

    int option(const char* name) const;          // the item index; 0 when not named
    const Field* field(const char* name) const;  // of `inputs` only
    const Value* value(const char* name) const { return values ? values->find(name) : nullptr; }  // of `values` only
    bool hasValues() const { return values && !values->isEmpty(); }
    QString text(const char* name) const;     // empty when the page has no such input
    QString caption(const char* name) const;  // the label's caption as shown
    bool enabled(const char* name) const;     // false also when the page has no such input
};

// Whether `name` is the vocabulary word `word` (ASCII), compared in place:
// the calculation and the automatic choice look fields up by word many times
// per design.
inline bool isWord(const QString& name, const char* word)
{
    const QChar* c = name.constData();
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i)
        if (word[i] == '\0' || c[i].unicode() != static_cast<unsigned char>(word[i]))
            return false;
    return word[n] == '\0';
}

// The item index `options` holds for the option `name` (ASCII); 0 when it
// holds none. Found by one pass over the hash (which looks at each of its at
// least 128 buckets) rather than by hashing `name`: Qt 6.4's string hash mixes
// AVX and SSE code and leaves the upper halves of the vector registers in use
// (see formulas/vector_state.h), and a lookup by hash cost 130–260 ns on the
// development machine.
int optionIndex(const QHash<QString, int>& options, const char* name);

// The field of the vocabulary word `name` among `inputs`; null when none.
const Field* findField(const QList<Field>& inputs, const char* name);

struct Request {
    QHash<QString, int> options;            // option name → item index; missing: the page's start-up choice
    QList<QPair<QString, QString>> inputs;  // vocabulary word → text, as given
    bool full = true;                       // false: results only (no captions, descriptions, report)
    // false (with `full` false): the figures only — the resolved inputs are
    // kept as values (word, text, enabled), not as fields with their lists.
    bool fields = true;

    bool figuresOnly() const { return !full && !fields; }
};

enum class Outcome {
    Ok,       // results (and report values) are set
    Refused,  // an input the page could not hold: `refusal` says which and why
    Failed,   // a check of the page stopped the calculation: `error`, at `stage`
};

// The page's checks in their order: where a calculation stopped.
enum class Stage {
    None,          // nothing failed
    Numbers,       // the number check of the inputs every case reads
    LoadCurrent,   // the load current lies outside its limits
    LaterNumbers,  // the number check of the inputs of the chosen case
    Formula,       // an arithmetic fault in the formula
    Plausibility,  // a resistance of 0.01 ohm or less
};

// Results at or below this resistance are not plausible, ohm.
inline constexpr double kResistanceFloor = 0.01;

// When the page builds its report: after the plausibility test (the report
// of a plausible result only), or before it (an implausible result's report
// is built and then hidden).
enum class ReportOrder { AfterPlausibility, BeforePlausibility };

// (Model::evaluate hands a figures-only calculation's outcome over to the
// resolution member by member: a new member must be handed over there too.)
struct Evaluation {
    Outcome outcome = Outcome::Ok;
    QString refusal;
    PageError error{ErrorCode::CalcFailed};
    Stage stage = Stage::None;
    // The input word a number or current check refused ("pg"); empty when
    // no check named one.
    QString refusedInput;
    QList<Field> inputs;  // in the page's screen order
    Values values;        // instead, for a request of the figures only: in the order resolved
    // Set once the formula has passed, also when the plausibility test then
    // fails (the page keeps them in its result fields); with `full` also the
    // template and the report values.
    Results results;
    QString templateName;  // e.g. "QFS3.tpl" (below "Templates/")
    ReportValues report;

    bool ok() const { return outcome == Outcome::Ok; }
    double result(const QString& name) const;  // 0 when not set
    double result(ResultRole role) const;      // the first of that role; 0 when none
};

struct Model {
    QString code;   // "QFS", "QFC", …
    QString title;  // the page title
    QList<OptionSpec> options;
    // Request → page state: `inputs` in screen order, or a refusal.
    Evaluation (*resolve)(const Request&);
    // Page state → checks, results, template and report values (`full`: also
    // the captions' report values).
    Evaluation (*calculate)(const PageState&, bool full);
    // The load-current limits of a state; none where the state has no current
    // check or its counts are no numbers yet.
    std::optional<CurrentLimits> (*currentLimits)(const PageState&);
    ReportOrder reportOrder;

    // Resolves the request and calculates the state it gives.
    Evaluation evaluate(const Request& request) const;
};

// The fourteen models in page order.
const QList<Model>& registry();
const Model* findModel(const QString& code);

// The input vocabulary shared by all models: word and meaning.
struct InputWord {
    QString name;
    QString meaning;
};
const QList<InputWord>& vocabulary();
bool isInputWord(const QString& name);

}  // namespace rules::models
