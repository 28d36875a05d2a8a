#pragma once
// Output of evaluations in the three formats.

#include <QTextStream>

#include "rules/models.h"

namespace cli {

enum class Format { Text, Json, Csv };

// The options of a request as words ("placement" → "horizontal").
QList<QPair<QString, QString>> optionWords(const rules::models::Model& model, const rules::models::Request& request);

// One evaluation that succeeded.
void writeSingle(QTextStream& out, Format format, const rules::models::Model& model,
                 const rules::models::Request& request, const rules::models::Evaluation& ev);

// A sweep: a header, then one row per point, failed points with their message.
class SweepWriter {
public:
    SweepWriter(QTextStream& out, Format format, const rules::models::Model& model,
                const rules::models::Request& request, const QStringList& swept);
    void add(const rules::models::Evaluation& ev);
    void finish();

private:
    void writeRow(const rules::models::Evaluation& ev);
    void writeHeader();

    QTextStream& m_out;
    Format m_format;
    const rules::models::Model& m_model;
    const rules::models::Request& m_request;
    QStringList m_swept;
    QStringList m_inputs;   // input columns, from the first point
    QStringList m_results;  // result columns, from the first successful point
    QList<rules::models::Evaluation> m_pending;  // points before the first success
    bool m_started = false;
    int m_rows = 0;
    QList<QStringList> m_textRows;  // text format: aligned at the end
};

// JSON number text that reads back to the same double (shortest round trip).
QString jsonNumber(double value);
QString jsonString(const QString& text);

} // namespace cli
