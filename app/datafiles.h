#pragma once
// Data files shown beside the calculation (reference pages, catalogue
// pictures): one that is missing or cannot be read is named to the user the
// first time it is met, in the words of a missing or damaged report template,
// and not again in the same run (a blank pane or an empty cell then speaks
// for itself). Files met in one go, such as the catalogue's pictures, are
// named together in one box.

#include <QString>

class QWidget;

enum class DataFileProblem { Missing, Damaged };

// Notes `file` (a full path inside `dataFolder`) for the error box of
// `window`, shown once the event loop runs. Nothing is said for a file named
// before, nor for any file when the data folder itself does not exist (the
// start-up names the folder instead).
void reportDataFile(QWidget* window, const QString& dataFolder, const QString& file, DataFileProblem problem);

// The message naming the files: one file in the system's words for a report
// template, several in the same style.
QString dataFilesText(const QStringList& missing, const QStringList& damaged);
