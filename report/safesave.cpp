#include "report/safesave.h"

#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace report {

namespace {

// Everything written so far is on the disk in full: the buffered bytes
// flushed without error, the file exactly `size` bytes long, and synced, so
// a full disk or a failing device shows here rather than after the rename.
// (QSaveFile::commit() alone can report success when the last buffered write
// fails only at the flush inside it.)
bool completelyWritten(QSaveFile& file, qint64 size)
{
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return false;
    const int fd = file.handle();
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size != size)
        return false;
    return ::fsync(fd) == 0;
}

}  // namespace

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
    if (file.write(data) != data.size() || !completelyWritten(file, data.size())) {
        // The temporary file goes; the target was never touched.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace report
