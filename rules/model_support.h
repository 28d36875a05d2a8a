#pragma once
// Building blocks of the model evaluations: resolving the given inputs into
// the texts the page's controls would hold, and the page's checks.

#include <QVarLengthArray>

#include <initializer_list>

#include "formulas/fpguard.h"
#include "rules/current.h"
#include "rules/lists.h"
#include "rules/models.h"
#include "text/numtext.h"

namespace rules::models {

// The models of each family; the registry puts them in the page table's order.
QList<Model> surfaceModels();  // QFS
QList<Model> twinModels();     // the complete surface QFC, QNC, QLCS; QNS, QLS
QList<Model> deepModels();     // the well fields QFD … QLCD and the chains QND, QLD
QList<Model> qeModels();       // QE

// The options every model draws from.
OptionSpec typeOption();       // "type": 23 | 43
OptionSpec placementOption();  // "placement": vertical | horizontal
OptionSpec beddingOption();    // "bedding": kma | local
OptionSpec wellOption();       // "well": closed | open

// A control's text once resolved, with the number and the count it is read
// as: read from its value when it has one (a request of the figures only,
// which the value outlives), from the text otherwise.
class Resolved {
public:
    Resolved(const QString& text) : m_text(text) {}
    Resolved(const Values& values, qsizetype index) : m_values(&values), m_index(index) {}

    const QString& text() const { return m_values ? value().text : m_text; }
    // A copy from a temporary: its own text goes with it.
    operator const QString&() const& { return text(); }
    operator QString() const&& { return text(); }
    // The number as num() reads the text.
    double number() const { return m_values ? value().number : numtext::numberOr0(m_text); }
    // The whole number as a count is read (0 when none).
    int whole() const
    {
        if (!m_values)
            return numtext::wholeOr0(m_text);
        const Value& v = value();
        return v.hasWhole ? v.whole : numtext::wholeOr0(v.text);
    }

private:
    const Value& value() const { return (*m_values)[m_index]; }

    QString m_text;
    const Values* m_values = nullptr;
    qsizetype m_index = 0;
};

// A label's or a unit's caption as the resolver takes it. Only a full request
// keeps it: given as the function that makes it, a request without captions
// makes no text; given as a text, it is valid for the call it is given to.
class Caption {
public:
    Caption(const QString& text) : m_text(&text) {}
    Caption(QString (*make)()) : m_make(make) {}

    QString text() const { return m_make ? m_make() : *m_text; }

private:
    const QString* m_text = nullptr;
    QString (*m_make)() = nullptr;
};

// Resolves inputs one by one in the page's order. Each call returns the text
// the control holds: the given text (a list item when the control is a list)
// or, when nothing is given, the default. The first input the page could not
// hold sets the refusal; later calls then return their defaults. A request of
// the figures only keeps an input not given at its default straight away.
class Resolver {
public:
    // `screenOrder`: the page's inputs in the order the page shows them (the
    // resolved inputs are kept in it; inputs not named come last); empty:
    // in the order they are resolved.
    Resolver(const Request& request, Evaluation& evaluation, std::initializer_list<const char*> screenOrder = {});

    int option(const char* name) const;
    bool refused() const { return !m_ev.refusal.isEmpty(); }
    bool full() const { return m_request.full; }

    // A drop-down list: the given text must name an item (compared as
    // numbers; an item may carry a note after a space, "0.050 [1 мешок]").
    Resolved list(const char* name, const Caption& label, const Caption& unit, const QStringList& items,
                  int defaultIndex = 0);
    // The same for a list whose items' numbers are read already. Inline,
    // as the other calls with a default read already: a request of the
    // figures only keeps an input not given at once.
    Resolved list(const char* name, const Caption& label, const Caption& unit, const NumberedList& items,
                  int defaultIndex = 0)
    {
        if (keepsDefault(name) && defaultIndex >= 0 && defaultIndex < items.size()) {
            m_lastIndex = defaultIndex;
            return keep(name, items.at(defaultIndex), items.numberAt(defaultIndex));
        }
        return list(name, label, unit, static_cast<const QStringList&>(items), defaultIndex);
    }
    // The index of the item `list` chose (valid after `list`).
    int lastIndex() const { return m_lastIndex; }
    // An edit with a decimal key filter: digits and points. The filters limit
    // the places after the point only while typing at the end; a point typed
    // in front of digits gives more ("255", then a point after the 2: "2.55"),
    // so the field can hold any text of digits and points.
    Resolved decimal(const char* name, const Caption& label, const Caption& unit, const QString& defaultText);
    // The same with a default whose number is read already.
    Resolved decimal(const char* name, const Caption& label, const Caption& unit, const NumberedText& defaultText)
    {
        return keepsDefault(name) ? keep(name, defaultText.text, defaultText.number)
                                  : decimal(name, label, unit, defaultText.text);
    }
    // A spin edit: digits only, at most maxChars of them, from … to.
    Resolved whole(const char* name, const Caption& label, const Caption& unit, int from, int to, int maxChars,
                   const QString& defaultText);
    // The same with a whole number for default.
    Resolved whole(const char* name, const Caption& label, const Caption& unit, int from, int to, int maxChars,
                   int defaultValue)
    {
        return keepsDefault(name)
                   ? keep(name, numtext::wholeText(defaultValue), TextNumber{true, double(defaultValue), defaultValue})
                   : whole(name, label, unit, from, to, maxChars, numtext::wholeText(defaultValue));
    }
    // A control the current choices disable (empty); giving it is refused.
    // `why` says when it is enabled.
    void disabled(const char* name, const Caption& label, const Caption& unit, const Caption& why)
    {
        if (m_figuresOnly)
            m_ev.values.addDisabled(name);
        else
            disabledField(name, label, unit, why);
    }
    // A read-only control fixed at `value`.
    Resolved fixed(const char* name, const Caption& label, const Caption& unit, const QString& value);

    bool given(const char* name) const
    {
        for (const auto& input : m_request.inputs)
            if (isWord(input.first, name))
                return true;
        return false;
    }
    void refuse(const QString& why);
    // Replaces the text of the input resolved last (a control a handler
    // fills in when it is left).
    void setLastText(const QString& text);
    // Refuses every given input the chosen options leave unused. Call last.
    void finish();

private:
    // Whether a request of the figures only keeps `name` at its default: it
    // is not given.
    bool keepsDefault(const char* name) const { return m_figuresOnly && !given(name); }
    // Keeps `name` at its default as a value.
    Resolved keep(const char* name, const QString& text, const TextNumber& number)
    {
        m_ev.values.add(name, text, true, number);
        return Resolved(m_ev.values, m_ev.values.size() - 1);
    }
    // The same for a default text, its number read from it.
    Resolved keepText(const char* name, const QString& text);
    void disabledField(const char* name, const Caption& label, const Caption& unit, const Caption& why);
    const QString* find(const char* name);
    // The input resolved last, as `text`: from its value when the request
    // wants the figures only.
    Resolved resolved(const QString& text) const;
    // Adds the input; returns its field, or null when the request wants the
    // figures only (the input is then kept as a value).
    Field* add(const char* name, const Caption& label, const Caption& unit, const QString& text,
               const QString& defaultText, const QString& allowed, bool enabled = true);
    Field* addField(const char* name, const Caption& label, const Caption& unit, const QString& text,
                    const QString& defaultText, const QString& allowed, bool enabled);

    const Request& m_request;
    const bool m_figuresOnly;
    Evaluation& m_ev;
    const OptionList m_options;
    QVarLengthArray<bool, 16> m_used;                // by request input: read by a control
    QVarLengthArray<const char*, 16> m_screenOrder;  // a copy: the list given lives only as long as the call
    QVarLengthArray<int, 16> m_ranks;                // by resolved input: its place in m_screenOrder
    int m_lastIndex = 0;
    qsizetype m_lastAt = -1;  // where the field resolved last was placed
};

// The default text `make` gives, with its number read once (e.g. the
// resistivity a page starts with): `keptDefault<defaultResistivity>()`.
template <QString (*make)()> const NumberedText& keptDefault()
{
    static const NumberedText text(make());
    return text;
}

// The evaluation of a page state: starts with the state's inputs.
Evaluation startCalculation(const PageState& state);

// An input of a page state read once (from its fields or its values): its
// text, the number it holds and whether its control is enabled (false also
// when the page has no such input).
struct Input {
    const QString& text;  // in the state read: valid while the state is (empty when no such input)
    double value = 0;     // the number the text holds; 0 when it holds none
    bool isNumber = false;
    bool enabled = false;
    const char* word = nullptr;  // the input word read ("pg")

    static const QString kNoText;  // the text of an input the state does not have
};
Input readField(const PageState& state, const char* name);  // of `inputs`
// Inline: a calculation reads ten inputs and more per point.
inline Input readInput(const PageState& state, const char* name)
{
    if (!state.hasValues())
        return readField(state, name);
    const Value* v = state.value(name);
    return v ? Input{v->text, v->number, v->isNumber, v->enabled, name} : Input{Input::kNoText, 0, false, false, name};
}

// A count of a page state (a list of whole numbers) as the page reads it: the
// whole number its text holds, 0 when none (also when the page has no such
// input).
int readFieldCount(const PageState& state, const char* name);  // of `inputs`
inline int readCount(const PageState& state, const char* name)
{
    if (!state.hasValues())
        return readFieldCount(state, name);
    const Value* v = state.value(name);
    return v ? (v->hasWhole ? v->whole : numtext::wholeOr0(v->text)) : 0;
}

// Page checks. Each returns false after setting the evaluation's failure.
// The number check: every input must hold a number (`stage`: Numbers for the
// inputs every case reads, LaterNumbers for those of the chosen case).
// Inline: a calculation runs it three times and more per point.
bool numberCheckFailed(Evaluation& ev, Stage stage, const Input& refused);
inline bool numberCheck(Evaluation& ev, std::initializer_list<const Input*> inputs, Stage stage = Stage::Numbers)
{
    for (const Input* in : inputs)
        if (!in->isNumber)
            return numberCheckFailed(ev, stage, *in);
    return true;
}
// The load-current check; no limits: the state has no current check.
bool currentCheck(Evaluation& ev, const Input& current, const std::optional<CurrentLimits>& limits);
// The formula's status and the plausibility test: resistance above 0.01 ohm,
// and no quantity of material (m³, kg, t) among the results below zero.
bool formulaCheck(Evaluation& ev, formulas::CalcStatus status);
bool plausibilityCheck(Evaluation& ev, double outOm);

// A control text as a number (0 when it is not one; the checks come first).
double num(const QString& text);

// Units of the inputs and results.
namespace units {
inline QString metre() { return QStringLiteral("м"); }
inline QString millimetre() { return QStringLiteral("мм"); }
inline QString ohmMetre() { return QStringLiteral("Ом·м"); }
inline QString ampere() { return QStringLiteral("А"); }
inline QString pieces() { return QStringLiteral("шт."); }
inline QString cubicMetre() { return QStringLiteral("м³"); }
}  // namespace units

// The note of the spacing, disabled with one well.
inline QString oneWell() { return QStringLiteral("недоступно при одной скважине (задается при nc от 2)"); }

// The name a page gives its overall length: QFC, QNC, QLCS, QNS and QLS spell
// it OutLen, the others outLen (the command line's output keeps each).
enum class LengthName { outLen, OutLen };

// The results, made in place in the evaluation's list (a result made apart
// and moved in cost more than its making): resistance, service life and
// length, with room for `more` results after them.
void mainResults(Evaluation& ev, double om, double year, LengthName lengthName, double len, int more = 0);
// Adds a result of `kind` (made once for the program's life) with `value`.
inline void addResult(Evaluation& ev, const ResultKind& kind, double value) { ev.results.append(Result{&kind, value}); }
void addActivatorVolume(Evaluation& ev, double Vqfsv2);  // m³
void addActivatorMass(Evaluation& ev, double Mqfsv2);    // kg

// The results of a well with a casing (chains in closed wells, QE in wells).
namespace casing {
extern const ResultKind freeVolume;     // Vkma: free volume of the casings, m³
extern const ResultKind activatorMass;  // Mkma: mass of coke-mineral activator, t
}  // namespace casing

// The results of a surface page: resistance, service life and length, plus
// the activator volume when bedded in activator and its mass in boreholes.
void surfaceResults(Evaluation& ev, double om, double year, LengthName lengthName, double len, bool activator,
                    bool vertical, double V, double M);

}  // namespace rules::models
