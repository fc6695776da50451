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

    //! Once QApplication exists: the thread goes on to fill Qt's font database as soon as
    //! fontconfig is configured. Returns at once.
    void ContinueWithApplication();
    //! Waits for the thread; before QApplication goes, whose font database it fills.
    void Finish();

    //! Before the first text is measured: waits until the set-up under way, if any, has
    //! configured fontconfig, which Qt, reading it beside the thread, would read a second
    //! time. Main thread only.
    static void AwaitConfiguration();

private:
    void Run();
    void WaitConfigured();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bConfigured = false;
    bool m_bApplication = false;
    bool m_bStop = false;
    std::thread m_thread;
    static inline CFontSetUp* s_pUnderWay = nullptr;
};
