// Menu 128 and accelerator table 128 of the main window, as data.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QtGlobal>
#include <vector>

//! One entry of a menu; id 0 is a separator.
struct MenuEntry {
    int id;
    const char* caption; //!< UTF-8, with & before the mnemonic, without the shortcut text
    const char* prompt; //!< the status-bar text while the entry is highlighted
    QList<QKeySequence> shortcuts; //!< the first is the one the caption names
};

//! A pull-down menu, or with no entries a command on the menu bar itself.
struct MenuBarEntry {
    const char* title; //!< UTF-8
    int id; //!< the command of a menu-bar item; 0 for a pull-down menu
    const char* prompt;
    std::vector<MenuEntry> entries;
};

//! The menu bar from left to right.
const std::vector<MenuBarEntry>& MainMenu();

//! A key that runs a command without its menu entry naming it.
struct Accelerator {
    QKeySequence key;
    int id;
};

//! The accelerators that no caption shows (those a caption shows are on its entry).
const std::vector<Accelerator>& HiddenAccelerators();

//! The message pane's text when no menu entry is highlighted.
inline constexpr const char* kIdleMessage = QT_TRANSLATE_NOOP("MainMenu", "就绪");
