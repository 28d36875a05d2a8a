// Writing the report of an evaluation to a file.
#include <QTextStream>

#include "cli.h"
#include "rules/models.h"

namespace cli {

int writeReport(const rules::models::Model&, const rules::models::Evaluation&, const QString&, QTextStream& err)
{
    err << "ladarit-calc: --report недоступен в этой сборке (нет модуля отчетов)\n";
    err.flush();
    return UsageError;
}

} // namespace cli
