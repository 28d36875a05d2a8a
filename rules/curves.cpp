#include "rules/curves.h"

#include "text/numtext.h"

namespace rules::models {

QString countWord(const PageState& state)
{
    if (state.field("nc"))
        return QStringLiteral("nc");
    if (state.field("ne"))
        return QStringLiteral("ne");
    return {};
}

PageState withInput(const Model& model, const PageState& state, const QString& word, const QString& text)
{
    // The resolver says which inputs the page offers for the new value and
    // what a newly offered one starts with; given the other inputs as they
    // stand, it keeps them.
    Request request;
    request.options = state.options;
    request.full = false;
    for (const Field& f : state.inputs) {
        if (f.name == word)
            request.inputs.append({f.name, text});
        else if (f.enabled)
            request.inputs.append({f.name, f.text});
    }
    const Evaluation offered = model.resolve(request);

    PageState varied = state;
    for (Field& f : varied.inputs) {
        if (f.name == word) {
            f.text = text;
            continue;
        }
        for (const Field& o : offered.inputs) {
            if (o.name == f.name && o.enabled != f.enabled) {
                f.enabled = o.enabled;
                f.text = o.enabled ? o.text : QString();
            }
        }
    }
    return varied;
}

QList<CurvePoint> curve(const Model& model, const PageState& state, const QString& word, const QStringList& values)
{
    QList<CurvePoint> points;
    for (const QString& value : values) {
        double x = 0;
        if (!numtext::tryParse(value, x))
            continue;
        const Evaluation ev = model.calculate(withInput(model, state, word, value), false);
        if (ev.ok())
            points.append({x, ev.result(ResultRole::Resistance), ev.result(ResultRole::Life)});
    }
    return points;
}

}  // namespace rules::models
