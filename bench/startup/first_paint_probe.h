// Start-up probe for the benchmark: at the first paint of the widget named "planCanvas" it
// prints the wall-clock time [ns since the epoch], the processor time the process has used
// until then [µs] (which a loaded machine disturbs less than the wall clock) and the resident
// memory [kB], then quits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

class FirstPaintProbe final : public QObject {
public:
    explicit FirstPaintProbe(QCoreApplication& application)
        : QObject(&application)
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_bSeen && event->type() == QEvent::Paint
            && watched->objectName() == QLatin1String("planCanvas")) {
            m_bSeen = true;
            timespec now {};
            clock_gettime(CLOCK_REALTIME, &now);
            m_nPaintNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            m_nCpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL
                + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
            // Memory once the paint has run, then leave.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report()
    {
        std::printf("first_paint_ns %lld\ncpu_us %lld\nrss_kb %ld\n", m_nPaintNs, m_nCpuUs,
            ResidentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    //! VmRSS of /proc/self/status [kB]; -1 if it cannot be read.
    static long ResidentKb()
    {
        std::FILE* status = std::fopen("/proc/self/status", "r");
        if (!status)
            return -1;
        char line[256];
        long kb = -1;
        while (kb < 0 && std::fgets(line, sizeof line, status))
            std::sscanf(line, "VmRSS: %ld kB", &kb);
        std::fclose(status);
        return kb;
    }

    bool m_bSeen = false;
    long long m_nPaintNs = 0;
    long long m_nCpuUs = 0;
};
