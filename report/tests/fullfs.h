#pragma once
// A real, nearly full file system for the tests of failed saves: a small
// tmpfs mounted over a scratch folder (root only, as CI runs the tests),
// filled up to a chosen number of free bytes and unmounted again when the
// object goes, also when the test fails half-way.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

class FullFileSystem {
public:
    // Mounts a tmpfs of `sizeKiB` KiB. Check usable() before anything else.
    explicit FullFileSystem(int sizeKiB = 64)
    {
        if (geteuid() != 0) {
            m_why = QStringLiteral("a full file system needs root to mount a tmpfs");
            return;
        }
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no scratch folder");
            return;
        }
        const int status = QProcess::execute(
            QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                      QStringLiteral("size=%1k").arg(sizeKiB), QStringLiteral("tmpfs"), m_dir.path()});
        if (status != 0) {
            m_why = QStringLiteral("mount -t tmpfs failed (status %1): no permission to mount here").arg(status);
            return;
        }
        m_mounted = true;
    }
    ~FullFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool usable() const { return m_mounted; }
    QString whyNot() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Bytes still free for an ordinary file.
    qint64 freeBytes() const
    {
        struct statvfs info {};
        if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Fills the file system with a hidden file until at most `keep` bytes
    // stay free (tmpfs counts whole pages, so the rest may be a little less).
    bool fill(qint64 keep)
    {
        QFile filler(m_dir.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        while (freeBytes() > keep) {
            const qint64 chunk = qMin<qint64>(page.size(), freeBytes() - keep);
            if (filler.write(page.constData(), chunk) != chunk)
                break;  // full before the mark: nothing more fits anyway
        }
        return freeBytes() >= 0 && freeBytes() <= keep;
    }

    // Everything in the folder but the filler.
    QStringList listing(const QString& sub = QString()) const
    {
        QStringList names = QDir(sub.isEmpty() ? m_dir.path() : m_dir.filePath(sub))
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir m_dir;
    QString m_why;
    bool m_mounted = false;
};

}  // namespace testsupport
