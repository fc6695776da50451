// Start-up probe for the benchmark: at the first paint of the widget named "planCanvas" it
// prints the wall-clock time [ns since the epoch] and the resident memory [kB], then quits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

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
            // Memory once the paint has run, then leave.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report()
    {
        std::printf("first_paint_ns %lld\nrss_kb %ld\n", m_nPaintNs, ResidentKb());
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
};
