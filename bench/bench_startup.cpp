// Start-up cost of the program against a minimal Qt Widgets window.
//
// The driver runs each program in a fresh child process several times: the
// real program (the main window built as app/main.cpp builds it, with the
// data folder beside this executable) and a QMainWindow holding one label,
// built from this same file with the same flags but linked with Qt Widgets
// only. Each child reports the monotonic clock when its window is exposed and
// painted, and its resident memory then (VmRSS) and at its peak (VmHWM) from
// /proc/self/status; the driver takes the time from just before it spawned
// the child. Each child also reports the processor time it used so far (all
// its threads, user and system), a figure the load of the machine disturbs
// less than the wall time. Prints the medians side by side and the ratios
// real/minimal: against the minimal window at its own small size, and against
// the minimal window given the program's window size (a larger window costs
// more to paint and to hand to the display whatever it shows).
//
//   bench_startup [runs]            (needs a display: xvfb-run, or QT_QPA_PLATFORM=offscreen)
//   bench_startup --child real|minimal [WIDTHxHEIGHT]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifdef LADARIT_BENCH_REAL
#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "app/startup.h"
#include "pages/common/TFormHtmlResult.h"
#endif

extern char** environ;

namespace {

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// Processor time of the whole process so far (every thread), microseconds.
long long cpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

// Waits until the window is on screen and painted once, then reports
// "<clock ns> <VmRSS kB> <VmHWM kB> <processor µs> <width> <height>" and
// leaves without tearing down.
[[noreturn]] void reportWhenVisible(QWidget& window)
{
    window.show();
    QWindow* handle = window.windowHandle();
    while (!handle || !handle->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        handle = window.windowHandle();
    }
    window.repaint();
    QCoreApplication::processEvents();
    const long long visible = nowNs();
    std::printf("%lld %ld %ld %lld %d %d\n", visible, statusKb("VmRSS"), statusKb("VmHWM"), cpuUs(), window.width(),
                window.height());
    std::fflush(stdout);
    std::_Exit(0);
}

int runChild(int argc, char** argv, const std::string& mode)
{
#ifdef LADARIT_BENCH_REAL
    if (mode == "real") {
        QApplication app(argc, argv);
        setupProcess();
        app.setWindowIcon(QIcon(programPicture(64)));
        TForm1 form;
        TAboutBox about(&form);
        form.setAboutBox(&about);
        TFormHtmlResult reports;
        form.attachReportForm(&reports);
        reportWhenVisible(form);
    }
#endif
    if (mode == "minimal") {
        QApplication app(argc, argv);
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Ладарит")));
        int width = 0, height = 0;
        if (argc >= 4 && std::sscanf(argv[3], "%dx%d", &width, &height) == 2)
            window.resize(width, height);
        reportWhenVisible(window);
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}

#ifdef LADARIT_BENCH_REAL
struct Sample {
    double ms;
    long rssKb;
    long hwmKb;
    double cpuMs;
    int width;
    int height;
};

// Spawns `program --child mode [size]` and reads its report.
bool runOnce(const std::string& program, const char* mode, Sample& sample, const std::string& size = {})
{
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
    std::string childFlag = "--child";
    std::string modeArg = mode;
    std::string sizeArg = size;
    char* args[] = {const_cast<char*>(program.c_str()), childFlag.data(), modeArg.data(),
                    size.empty() ? nullptr : sizeArg.data(), nullptr};
    pid_t pid = 0;
    const long long start = nowNs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (rc != 0) {
        close(pipeFd[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(rc));
        return false;
    }
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(pipeFd[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            out.append(buffer, size_t(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long visible = 0, cpu = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(out.c_str(), "%lld %ld %ld %lld %d %d", &visible, &sample.rssKb, &sample.hwmKb, &cpu,
                       &sample.width, &sample.height)
               != 6)
        return false;
    sample.ms = double(visible - start) / 1e6;
    sample.cpuMs = double(cpu) / 1e3;
    return true;
}

template <class T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2]);
#ifndef LADARIT_BENCH_REAL
    std::fprintf(stderr, "the minimal window runs only as a child of bench_startup\n");
    return 2;
#else
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 7;
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = '\0';
    const std::string real = self;
    const std::string minimal = real.substr(0, real.rfind('/') + 1) + "bench_startup_minimal";

    std::vector<Sample> realRuns, minimalRuns, sizedRuns;
    // Alternate them so that a change in the machine's load hits all three.
    for (int i = 0; i < runs; ++i) {
        Sample s{};
        if (!runOnce(minimal, "minimal", s)) {
            std::fprintf(stderr, "the minimal window did not report (is there a display?)\n");
            return 1;
        }
        minimalRuns.push_back(s);
        if (!runOnce(real, "real", s)) {
            std::fprintf(stderr, "the program did not report (is there a display?)\n");
            return 1;
        }
        realRuns.push_back(s);
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        if (!runOnce(minimal, "minimal", s, size)) {
            std::fprintf(stderr, "the minimal window did not report (is there a display?)\n");
            return 1;
        }
        sizedRuns.push_back(s);
    }
    auto pick = [](const std::vector<Sample>& v, auto field) {
        std::vector<double> values;
        for (const Sample& s : v)
            values.push_back(double(s.*field));
        return median(values);
    };
    const Sample& first = realRuns.front();
    std::printf("Start-up to the visible window, median of %d fresh processes each\n", runs);
    std::printf("(minimal: its own size; sized: the minimal window at the program's %dx%d)\n", first.width,
                first.height);
    std::printf("%-26s %10s %10s %7s %10s %7s\n", "", "program", "minimal", "ratio", "sized", "ratio");
    const auto row = [&](const char* name, auto field, const char* format) {
        const double r = pick(realRuns, field), m = pick(minimalRuns, field), z = pick(sizedRuns, field);
        char rText[32], mText[32], zText[32];
        std::snprintf(rText, sizeof rText, format, r);
        std::snprintf(mText, sizeof mText, format, m);
        std::snprintf(zText, sizeof zText, format, z);
        std::printf("%-26s %10s %10s %7.2f %10s %7.2f\n", name, rText, mText, r / m, zText, r / z);
    };
    row("time to visible, ms", &Sample::ms, "%.1f");
    row("processor time, ms", &Sample::cpuMs, "%.1f");
    row("VmRSS when visible, kB", &Sample::rssKb, "%.0f");
    row("VmHWM when visible, kB", &Sample::hwmKb, "%.0f");
    const auto each = [](const char* name, const std::vector<Sample>& v) {
        std::printf("%-26s\n", name);
        for (const Sample& s : v)
            std::printf("  %.1f", s.ms);
        std::printf("\n");
    };
    each("each run, ms (program)", realRuns);
    each("each run, ms (minimal)", minimalRuns);
    each("each run, ms (sized)", sizedRuns);
    return 0;
#endif
}
