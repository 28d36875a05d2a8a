#pragma once
// `ladarit-calc select`: the automatic choice of the grounder on the command
// line. Every row carries the model and the words that reproduce it with
// `ladarit-calc MODEL …`.

#include <QStringList>
#include <QTextStream>

namespace cli {

// Runs `select …` (`args` without the program name, starting with "select").
int runSelect(const QStringList& args, QTextStream& out, QTextStream& err);

// The usage lines of `select`.
QString selectUsage();

}  // namespace cli
