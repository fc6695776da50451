#include "ui/shell/font_set_up.h"

#include <QFontDatabase>
#include <QStringList>
#include <dlfcn.h>

namespace {

//! fontconfig comes with Qt's platform code (Qt's font database on Linux is fontconfig's). Its
//! initialiser is looked up in the process rather than linked, so that the program needs no
//! fontconfig of its own; where Qt reads fonts without it there is nothing to do.
void ConfigureFontconfig()
{
    using InitFunction = int (*)();
    if (auto* init = reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit")))
        init();
}

} // namespace

CFontSetUp::CFontSetUp()
    : m_thread([this] { Run(); })
{
    s_pUnderWay = this;
}

CFontSetUp::~CFontSetUp()
{
    Finish();
}

void CFontSetUp::Run()
{
    ConfigureFontconfig();
    std::unique_lock lock(m_mutex);
    m_bConfigured = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bApplication || m_bStop; });
    if (m_bStop)
        return;
    lock.unlock();
    QFontDatabase::families(); // the first use fills the database
}

void CFontSetUp::ContinueWithApplication()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bApplication = !m_bStop;
    }
    m_changed.notify_all();
}

void CFontSetUp::WaitConfigured()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bConfigured; });
}

void CFontSetUp::AwaitConfiguration()
{
    if (s_pUnderWay)
        s_pUnderWay->WaitConfigured();
}

void CFontSetUp::Finish()
{
    if (s_pUnderWay == this)
        s_pUnderWay = nullptr;
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = !m_bApplication;
    }
    m_changed.notify_all();
    m_thread.join();
}
