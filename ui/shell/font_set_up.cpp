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
}

CFontSetUp::~CFontSetUp()
{
    Finish();
}

void CFontSetUp::Run()
{
    ConfigureFontconfig();
    std::unique_lock lock(m_mutex);
    if (m_stage == Stage::Configuring) // not stopped meanwhile
        m_stage = Stage::Configured;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_stage == Stage::Continue || m_stage == Stage::Stop; });
    if (m_stage == Stage::Stop)
        return;
    lock.unlock();
    QFontDatabase::families(); // the first use fills the database
}

void CFontSetUp::ContinueWithApplication()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stage != Stage::Configuring; });
    if (m_stage == Stage::Configured)
        m_stage = Stage::Continue;
    m_changed.notify_all();
}

void CFontSetUp::Finish()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stage != Stage::Continue)
            m_stage = Stage::Stop;
    }
    m_changed.notify_all();
    m_thread.join();
}
