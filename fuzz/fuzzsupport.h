#pragma once
// Shared pieces of the fuzz targets: a GUI application on the offscreen
// platform (documents need one for their layout), silenced Qt messages, and
// a device that swallows output.

#include <QGuiApplication>
#include <QIODevice>

#include <cstdlib>
#include <memory>

namespace fuzzsupport {

// Writes nothing and accepts everything.
class NullDevice : public QIODevice {
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override { return len; }
};

inline void quietMessages(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // A fatal message is a finding: let it abort as usual.
    if (type == QtFatalMsg)
        std::abort();
}

// Creates the application once, for targets that lay out documents.
inline void startGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace fuzzsupport
