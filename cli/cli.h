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
    WriteFailed = 3,  // the report file or the results could not be written in full
                      // (disk full, no permission, closed output); an old report file stays
};

// The most points one run computes, all sweeps together: a typing slip in a
// range is refused at once instead of running for hours. (The fuzz build
// sets a far lower cap so that each of its inputs stays quick.)
#ifdef LADARIT_SWEEP_POINT_LIMIT
inline constexpr double kMaxSweepPoints = LADARIT_SWEEP_POINT_LIMIT;
#else
inline constexpr double kMaxSweepPoints = 1e7;
#endif

// Runs one command (`args` without the program name); writes results to
// `out` and messages to `err`.
int run(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace cli
