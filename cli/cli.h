#pragma once
// The command-line calculator: argument parsing, sweeps and output. Every
// model-specific rule lives in rules/models.h; this layer only reads the
// command line and writes what the evaluations return.

#include <QStringList>
#include <QTextStream>

namespace cli {

// Exit statuses.
enum Status {
    Success = 0,
    UsageError = 1,   // bad command line, or an input the page could not hold
    CheckFailed = 2,  // a check of the page stopped the calculation
};

// Runs one command (`args` without the program name); writes results to
// `out` and messages to `err`.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace cli
