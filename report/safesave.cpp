#include "report/safesave.h"

#include <QFileInfo>
#include <QSaveFile>

namespace report {

bool saveFileSafely(const QString& fileName, const QByteArray& data)
{
    const QFileInfo target(fileName);
    if (target.exists()) {
        if (!target.isFile())
            return false;
        // The administrator bypasses file permissions; a file someone marked
        // read-only is still not ours to replace.
        constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!(target.permissions() & anyWrite))
            return false;
    }
    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace report
