// The system's fonts read on a thread of their own while the program starts.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

//! Reading the font configuration (fontconfig's XML files, then Qt's list of every installed
//! font) is about a third of the processor time to the first paint. Qt does it at the first
//! text measured; here a thread starts on it before QApplication exists, so that it runs while
//! the application object, the document and the menus are built. fontconfig and Qt's font
//! database are thread-safe: the first widget that measures a text waits on the database's
//! lock for what is left, and whatever reads the fonts first, the fonts are the same.
class CFontSetUp {
public:
    //! Starts on fontconfig's configuration; no Qt object is needed yet.
    CFontSetUp();
    //! Stops the thread at once if the application was never built; waits for it otherwise.
    ~CFontSetUp();
    CFontSetUp(const CFontSetUp&) = delete;
    CFontSetUp& operator=(const CFontSetUp&) = delete;

    //! Once QApplication exists: waits until fontconfig is configured (Qt, reading it beside
    //! the thread, would read it all a second time), then lets the thread go on to fill Qt's
    //! font database.
    void ContinueWithApplication();
    //! Waits for the thread; before QApplication goes, whose font database it fills.
    void Finish();

private:
    void Run();

    enum class Stage { Configuring, Configured, Continue, Stop };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Stage m_stage = Stage::Configuring;
    std::thread m_thread;
};
