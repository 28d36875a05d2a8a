#include "rules/model_support.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "rules/literal_text.h"
#include "text/numtext.h"

namespace rules::models {

OptionSpec typeOption()
{
    return {QStringLiteral("type"),
            QStringLiteral("Тип"),
            {QStringLiteral("23"), QStringLiteral("43")},
            {QStringLiteral("23"), QStringLiteral("43")}};
}

OptionSpec placementOption()
{
    return {QStringLiteral("placement"),
            QStringLiteral("Тип размещения"),
            {QStringLiteral("vertical"), QStringLiteral("horizontal")},
            {QStringLiteral("Вертикальный"), QStringLiteral("Горизонтальный")}};
}

OptionSpec beddingOption()
{
    return {QStringLiteral("bedding"),
            QStringLiteral("Грунт"),
            {QStringLiteral("kma"), QStringLiteral("local")},
            {QStringLiteral("КМА"), QStringLiteral("Местный")}};
}

OptionSpec wellOption()
{
    return {QStringLiteral("well"),
            QStringLiteral("Тип размещения"),
            {QStringLiteral("closed"), QStringLiteral("open")},
            {QStringLiteral("Грунт"), QStringLiteral("Водная среда")}};
}

namespace {

QString refusalText(const char* name, const QString& text, const QString& why)
{
    return QStringLiteral("Недопустимое значение %1=%2: %3").arg(QLatin1String(name), text, why);
}

// The number an item starts with ("0.050 [1 мешок]" → 0.05).
bool itemNumber(const QString& item, double& value)
{
    const qsizetype space = item.indexOf(QLatin1Char(' '));
    return numtext::tryParse(space < 0 ? QStringView(item) : QStringView(item).left(space), value);
}

bool digitsOnly(const QString& text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

Resolver::Resolver(const Request& request, Evaluation& evaluation, std::initializer_list<const char*> screenOrder)
    : m_request(request), m_figuresOnly(request.figuresOnly()), m_ev(evaluation), m_options(request.options),
      m_used(request.inputs.size(), false)
{
    // Values are kept in the order resolved; only fields take their places.
    if (m_figuresOnly)
        return;
    m_screenOrder.append(screenOrder.begin(), qsizetype(screenOrder.size()));
    m_ev.inputs.reserve(12);
}

int Resolver::option(const char* name) const { return m_options.value(name); }

const QString* Resolver::find(const char* name)
{
    const QString* found = nullptr;
    for (qsizetype i = 0; i < m_request.inputs.size(); ++i) {
        const auto& input = m_request.inputs.at(i);
        if (isWord(input.first, name)) {
            m_used[i] = true;  // every time the word is given
            if (!found)
                found = &input.second;
        }
    }
    return found;
}

void Resolver::refuse(const QString& why)
{
    if (refused())
        return;
    m_ev.refusal = why;
    m_ev.outcome = Outcome::Refused;
}

Field* Resolver::add(const char* name, const Caption& label, const Caption& unit, const QString& text,
                     const QString& defaultText, const QString& allowed, bool enabled)
{
    if (m_figuresOnly) {
        m_ev.values.add(name, text, enabled);
        return nullptr;
    }
    return addField(name, label, unit, text, defaultText, allowed, enabled);
}

Field* Resolver::addField(const char* name, const Caption& label, const Caption& unit, const QString& text,
                          const QString& defaultText, const QString& allowed, bool enabled)
{
    Field f;
    f.name = literalText(name);
    f.text = text;
    f.enabled = enabled;
    if (m_request.full) {
        f.label = label.text();
        f.unit = unit.text();
        f.defaultText = defaultText;
        f.allowed = allowed;
    }
    // Its place on the screen: after every input shown before it.
    int rank = 0;
    for (const char* shown : m_screenOrder) {
        if (shown == name || (shown[0] == name[0] && std::strcmp(shown, name) == 0))
            break;
        ++rank;
    }
    qsizetype at = m_ranks.size();
    while (at > 0 && m_ranks[at - 1] > rank)
        --at;
    m_ranks.insert(at, rank);
    m_ev.inputs.insert(at, std::move(f));
    m_lastAt = at;
    return &m_ev.inputs[at];
}

Resolved Resolver::keepText(const char* name, const QString& text)
{
    m_ev.values.add(name, text, true);
    return Resolved(m_ev.values, m_ev.values.size() - 1);
}

Resolved Resolver::resolved(const QString& text) const
{
    return m_figuresOnly && !m_ev.values.isEmpty() ? Resolved(m_ev.values, m_ev.values.size() - 1) : Resolved(text);
}

Resolved Resolver::list(const char* name, const Caption& label, const Caption& unit, const QStringList& items,
                        int defaultIndex)
{
    m_lastIndex = defaultIndex;
    const QString* given = find(name);
    if (!given && m_figuresOnly)
        return keepText(name, items.value(defaultIndex));
    const QString defaultText = items.value(defaultIndex);
    QString text = defaultText;
    if (given && refused())
        text = *given;
    else if (given) {
        double wanted = 0;
        qsizetype found = items.indexOf(*given);  // the item's own text
        if (found < 0 && numtext::tryParse(*given, wanted)) {
            for (qsizetype i = 0; i < items.size() && found < 0; ++i) {
                double v = 0;
                if (itemNumber(items.at(i), v) && v == wanted)
                    found = i;
            }
        }
        if (found < 0) {
            text = *given;
            refuse(refusalText(name, *given,
                               items.isEmpty()
                                   ? QStringLiteral("список пуст")
                                   : QStringLiteral("допустимые значения: ") + items.join(QStringLiteral(", "))));
        } else {
            m_lastIndex = int(found);
            text = items.at(found);
        }
    }
    if (Field* f = add(name, label, unit, text, defaultText,
                       m_request.full ? QStringLiteral("из списка: ") + items.join(QStringLiteral(", ")) : QString())) {
        f->isList = true;
        f->items = items;
    }
    return resolved(text);
}

Resolved Resolver::decimal(const char* name, const Caption& label, const Caption& unit, const QString& defaultText)
{
    const QString* given = find(name);
    if (!given && m_figuresOnly)
        return keepText(name, defaultText);
    QString text = defaultText;
    if (given)
        text = *given;  // a refused text is still shown as given
    if (given && !refused()) {
        for (QChar c : *given) {
            if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9'))) {
                refuse(refusalText(name, *given, QStringLiteral("поле принимает только цифры и точку")));
                break;
            }
        }
    }
    add(name, label, unit, text, defaultText, m_request.full ? QStringLiteral("число") : QString());
    return resolved(text);
}

Resolved Resolver::whole(const char* name, const Caption& label, const Caption& unit, int from, int to, int maxChars,
                         const QString& defaultText)
{
    const QString* given = find(name);
    if (!given && m_figuresOnly)
        return keepText(name, defaultText);
    QString text = defaultText;
    if (given)
        text = *given;
    if (given && !refused()) {
        if (!digitsOnly(*given)) {
            refuse(refusalText(name, *given, QStringLiteral("поле принимает только цифры")));
        } else if (given->size() > maxChars) {
            refuse(refusalText(name, *given, QStringLiteral("не более %1 цифр").arg(maxChars)));
        } else if (!given->isEmpty()) {               // an empty field fails the number check
            const int v = numtext::wholeOr0(*given);  // digits only, at most maxChars
            if (v < from || v > to)
                refuse(refusalText(name, *given,
                                   to == INT_MAX ? QStringLiteral("допустимы значения не менее %1").arg(from)
                                                 : QStringLiteral("допустимы значения от %1 до %2").arg(from).arg(to)));
            else
                text = numtext::wholeText(v);
        }
    }
    QString allowed;
    if (m_request.full)
        allowed = to == INT_MAX ? QStringLiteral("целое не менее %1").arg(from)
                                : QStringLiteral("целое от %1 до %2").arg(from).arg(to);
    if (Field* f = add(name, label, unit, text, defaultText, allowed)) {
        f->isSpin = true;
        f->minimum = from;
        f->maximum = to;
    }
    return resolved(text);
}

void Resolver::disabledField(const char* name, const Caption& label, const Caption& unit, const Caption& why)
{
    add(name, label, unit, QString(), QString(), m_request.full ? why.text() : QString(), false);
}

Resolved Resolver::fixed(const char* name, const Caption& label, const Caption& unit, const QString& value)
{
    QString text = value;
    const QString* given = find(name);
    if (given && refused())
        text = *given;
    else if (given) {
        double a = 0, b = 0;
        if (!numtext::tryParse(*given, a) || !numtext::tryParse(value, b) || a != b) {
            text = *given;
            refuse(refusalText(name, *given, QStringLiteral("при этом выборе поле равно %1").arg(value)));
        }
    }
    add(name, label, unit, text, value, m_request.full ? QStringLiteral("только ") + value : QString());
    return resolved(text);
}

void Resolver::setLastText(const QString& text)
{
    if (m_figuresOnly)
        m_ev.values.setLastText(text);
    else if (m_lastAt >= 0)
        m_ev.inputs[m_lastAt].text = text;
}

void Resolver::finish()
{
    for (qsizetype i = 0; i < m_request.inputs.size(); ++i) {
        const auto& input = m_request.inputs.at(i);
        if (!m_used[i]) {
            refuse(QStringLiteral("Параметр %1 не используется при выбранных настройках модели").arg(input.first));
            return;
        }
    }
}

Evaluation startCalculation(const PageState& state)
{
    Evaluation ev;
    ev.inputs = state.inputs;
    return ev;
}

namespace {
bool fail(Evaluation& ev, Stage stage, const PageError& error)
{
    ev.outcome = Outcome::Failed;
    ev.stage = stage;
    ev.error = error;
    return false;
}
}  // namespace

bool numberCheckFailed(Evaluation& ev, Stage stage, const Input& refused)
{
    ev.refusedInput = QLatin1String(refused.word);
    return fail(ev, stage, PageError{ErrorCode::EmptyField});
}

bool currentCheck(Evaluation& ev, const Input& current, const std::optional<CurrentLimits>& limits)
{
    if (!limits)
        return true;
    const CurrentVerdict verdict =
        current.isNumber ? checkLoadCurrent(current.value, *limits) : CurrentVerdict::NotANumber;
    if (verdict == CurrentVerdict::Accepted)
        return true;
    ev.refusedInput = QLatin1String(current.word);
    return fail(ev, Stage::LoadCurrent, loadCurrentError(*limits));
}

bool formulaCheck(Evaluation& ev, formulas::CalcStatus status)
{
    return status == formulas::CalcStatus::Ok || fail(ev, Stage::Formula, PageError{ErrorCode::CalcFailed});
}

bool plausibilityCheck(Evaluation& ev, double outOm)
{
    if (!(outOm > kResistanceFloor))
        return fail(ev, Stage::Plausibility, PageError{ErrorCode::CalcFailed});
    // A quantity of material (activator volume or mass) below zero is a
    // design that cannot be built, e.g. anodes that do not fit their well.
    for (const Result& r : std::as_const(ev.results)) {
        if (r.value < 0 && (r.kind->role == ResultRole::Volume || r.kind->role == ResultRole::Mass))
            return fail(ev, Stage::Plausibility, PageError{ErrorCode::CalcFailed});
    }
    return true;
}

double num(const QString& text) { return numtext::numberOr0(text); }

namespace {
// The kinds of the results the models share.
const ResultKind kOm{QStringLiteral("outOm"), QStringLiteral("Сопротивление растеканию тока"), QStringLiteral("Ом"),
                     ResultRole::Resistance};
const ResultKind kYear{QStringLiteral("outYear"), QStringLiteral("Срок службы"), QStringLiteral("лет"),
                       ResultRole::Life};
// The overall length under the two names the pages give it.
const ResultKind kLength{QStringLiteral("outLen"), QStringLiteral("Протяженность анодного заземления"),
                         QStringLiteral("м"), ResultRole::Length};
const ResultKind kLengthCapital{QStringLiteral("OutLen"), kLength.caption, kLength.unit, ResultRole::Length};
const ResultKind kActivatorVolume{QStringLiteral("Vqfsv2"), QStringLiteral("Объем коксо-минерального активатора"),
                                  units::cubicMetre(), ResultRole::Volume};
const ResultKind kActivatorMass{QStringLiteral("Mqfsv2"), QStringLiteral("Масса коксо-минерального активатора"),
                                QStringLiteral("кг"), ResultRole::Mass};
}  // namespace

namespace casing {
const ResultKind freeVolume{QStringLiteral("Vkma"), QStringLiteral("Свободный объем обсадных колонн"),
                            units::cubicMetre(), ResultRole::Volume};
const ResultKind activatorMass{QStringLiteral("Mkma"), QStringLiteral("Масса коксо-минерального активатора"),
                               QStringLiteral("т"), ResultRole::Mass};
}  // namespace casing

void mainResults(Evaluation& ev, double om, double year, LengthName lengthName, double len, int more)
{
    if (3 + more > ev.results.capacity())
        ev.results.reserve(3 + more);
    addResult(ev, kOm, om);
    addResult(ev, kYear, year);
    addResult(ev, lengthName == LengthName::OutLen ? kLengthCapital : kLength, len);
}

void addActivatorVolume(Evaluation& ev, double Vqfsv2) { addResult(ev, kActivatorVolume, Vqfsv2); }

void addActivatorMass(Evaluation& ev, double Mqfsv2) { addResult(ev, kActivatorMass, Mqfsv2); }

void surfaceResults(Evaluation& ev, double om, double year, LengthName lengthName, double len, bool activator,
                    bool vertical, double V, double M)
{
    mainResults(ev, om, year, lengthName, len, 2);
    if (activator)
        addActivatorVolume(ev, V);
    if (activator && vertical)
        addActivatorMass(ev, M);
}

}  // namespace rules::models

namespace rules::models {

const Field* findField(const QList<Field>& inputs, const char* name)
{
    // Fields the resolver made carry the shared text of their word: found by
    // its address without reading the names. Others are compared by letters.
    const QChar* shared = literalTextRef(name).constData();
    for (const Field& f : inputs)
        if (f.name.constData() == shared)
            return &f;
    for (const Field& f : inputs)
        if (isWord(f.name, name))
            return &f;
    return nullptr;
}

const Field* PageState::field(const char* name) const { return findField(inputs, name); }

int PageState::option(const char* name) const
{
    return optionList ? optionList->value(name) : optionIndex(options, name);
}

OptionList::OptionList(const QHash<QString, int>& options)
{
    // Stepping through a hash looks at each of its (at least 128) buckets:
    // the pass stops at the last option instead of the last bucket.
    qsizetype left = options.size();
    for (auto it = options.cbegin(); left > 0; ++it) {
        m_items.append({&it.key(), it.value()});
        if (--left == 0)
            break;
    }
}

int OptionList::value(const char* name) const
{
    for (const auto& [key, index] : m_items)
        if (isWord(*key, name))
            return index;
    return 0;
}

int optionIndex(const QHash<QString, int>& options, const char* name) { return OptionList(options).value(name); }

namespace {
// Reads the number of a value's text, as the checks read a control's text.
void readNumber(Value& v)
{
    v.isNumber = !v.text.isEmpty() && numtext::tryParse(v.text, v.number);
    v.hasWhole = false;
}
}  // namespace

inline void Values::placeLast()
{
    // The first value of a word keeps its slot. One slot always stays free,
    // which ends every search; values past it (no page has so many) are
    // found by their letters.
    if (m_items.size() >= kSlots)
        return;
    const char* word = m_items.last().word;
    unsigned slot = slotOf(word);
    while (m_slots[slot] != 0 && m_items[m_slots[slot] - 1].word != word)
        slot = (slot + 1) & (kSlots - 1);
    if (m_slots[slot] == 0)
        m_slots[slot] = qint8(m_items.size());
}

Value& Values::add(const char* word, const QString& text, bool enabled)
{
    Value& v = m_items.emplace_back(word, text, enabled, TextNumber{});
    readNumber(v);
    placeLast();
    return v;
}

Value& Values::add(const char* word, const QString& text, bool enabled, const TextNumber& number)
{
    Value& v = m_items.emplace_back(word, text, enabled, number);
    placeLast();
    return v;
}

Value& Values::addDisabled(const char* word)
{
    // Empty: no number, a count of 0.
    return add(word, QString(), false, TextNumber{});
}

void Values::setLastText(const QString& text)
{
    if (m_items.isEmpty())
        return;
    Value& v = m_items.last();
    v.text = text;
    readNumber(v);
}

const Value* Values::findByLetters(const char* word) const
{
    for (const Value& v : m_items)
        if (v.word[0] == word[0] && std::strcmp(v.word, word) == 0)
            return &v;
    return nullptr;
}

QString PageState::text(const char* name) const
{
    if (hasValues()) {
        const Value* v = value(name);
        return v ? v->text : QString();
    }
    const Field* f = field(name);
    return f ? f->text : QString();
}

QString PageState::caption(const char* name) const
{
    const Field* f = field(name);
    return f ? f->label : QString();
}

const QString Input::kNoText;

Input readField(const PageState& state, const char* name)
{
    const QString* text = &Input::kNoText;
    bool enabled = false;
    if (const Field* f = state.field(name)) {
        text = &f->text;
        enabled = f->enabled;
    }
    Input in{*text, 0, false, enabled, name};
    in.isNumber = !text->isEmpty() && numtext::tryParse(*text, in.value);  // the value as num() reads it
    return in;
}

int readFieldCount(const PageState& state, const char* name)
{
    const Field* f = state.field(name);
    return f ? numtext::wholeOr0(f->text) : 0;
}

bool PageState::enabled(const char* name) const
{
    if (hasValues()) {
        const Value* v = value(name);
        return v && v->enabled;
    }
    const Field* f = field(name);
    return f && f->enabled;
}

double Evaluation::result(const QString& name) const
{
    for (const Result& r : results)
        if (r.name() == name)
            return r.value;
    return 0;
}

double Evaluation::result(ResultRole role) const
{
    for (const Result& r : results)
        if (r.kind->role == role)
            return r.value;
    return 0;
}

Evaluation Model::evaluate(const Request& request) const
{
    Evaluation ev = resolve(request);
    if (ev.outcome == Outcome::Refused)
        return ev;
    PageState state;
    state.options = request.options;
    const OptionList options(request.options);
    state.optionList = &options;
    // Every path returns `ev` itself, which is then made in the caller's
    // place: moving an evaluation moves each of its values.
    if (!request.figuresOnly()) {
        state.inputs = std::move(ev.inputs);
        ev = calculate(state, request.full);
        return ev;
    }
    // The figures join the values they were calculated from (which stay where
    // the resolver put them).
    state.values = &ev.values;
    Evaluation out = calculate(state, false);
    ev.outcome = out.outcome;
    ev.refusal = std::move(out.refusal);
    ev.error = std::move(out.error);
    ev.refusedInput = std::move(out.refusedInput);
    ev.stage = out.stage;
    ev.results = std::move(out.results);
    ev.templateName = std::move(out.templateName);
    ev.report = std::move(out.report);
    return ev;
}

}  // namespace rules::models
