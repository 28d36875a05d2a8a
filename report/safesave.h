#pragma once
// Saving a file without ever leaving it half written: the bytes go to a
// temporary file beside the target, which replaces the target only once it is
// complete. A failed save leaves no new file and an existing one untouched.

#include <QByteArray>
#include <QString>

namespace report {

// Writes `data` as `fileName`. An existing target marked read-only (no write
// permission bit at all) is never replaced, whoever runs the program. Returns
// false on any failure.
bool saveFileSafely(const QString& fileName, const QByteArray& data);

}  // namespace report
