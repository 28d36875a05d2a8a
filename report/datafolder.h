#pragma once
// Where the program and the command-line calculator find their data folder
// (report templates, preview documents, pictures).

#include <QString>

namespace report {

// The data folder for an executable in `executableDir` (ends with "/"):
// "Datas/" beside the executable (the build tree, a copied program folder),
// else the installed one, "<prefix>/share/ladarit/Datas/" with the executable
// in "<prefix>/bin"; when neither exists, the one beside the executable (the
// folder a missing-folder message names).
QString dataFolderFor(const QString& executableDir);

// The data folder of the running executable.
QString dataFolder();

}  // namespace report
