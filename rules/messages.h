#pragma once
// The system's message texts. Pages and the command-line calculator report
// failures as typed codes; this is the one place that turns them into words.

#include <QString>

namespace rules {

enum class ErrorCode {
    EmptyField,    // a numeric input does not parse as a number
    LoadCurrent,   // the load current is outside its limits
    CalcFailed,    // arithmetic fault or implausible resistance
    MissingFile,   // a report template does not exist
    DamagedFile,   // a report template cannot be read as a report
    SaveFailed,    // a report could not be written in full (disk full, no permission …); the old file stays
    NoDataFolder,  // the data folder (pictures, reference pages, templates) does not exist
};

struct PageError {
    ErrorCode code;
    double allowed = 0;      // LoadCurrent: allowed maximum, A
    double recommended = 0;  // LoadCurrent: recommended maximum, A
    QString path;            // MissingFile, DamagedFile: full path of the template; SaveFailed: the file
                             // (may be empty); NoDataFolder: the folder looked for
};

QString messageText(const PageError& error);

// Text from outside the program (a file's contents or name, an argument) as
// a message may show it: control characters and line separators become
// visible escapes ("\x1B", "\u2028"), so they can neither drive a terminal
// nor break a message's lines.
QString escapeControls(const QString& text);

}  // namespace rules
