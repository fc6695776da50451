// Where the desktop program keeps its settings (the recent projects, the autosaves to offer
// back after a crash): under an organisation name of its own and the application title, so
// in ~/.config/Kelmora/承台计算.conf on Linux.
#pragma once

//! The organisation the settings live under.
inline constexpr const char* kSettingsOrganisation = "Kelmora";
//! The organisation earlier versions kept them under: the name Qt's project wizard leaves.
inline constexpr const char* kEarlierSettingsOrganisation
    = "Local AppWizard-Generated Applications";

//! Moves the settings an earlier version kept under kEarlierSettingsOrganisation to the
//! application's own (its organisation and name set), once: only while there is no settings
//! file of the program's own yet. The earlier file is removed once its keys are saved in the
//! new one, and stays where it was when they could not be, to be moved at the next start.
void MoveEarlierSettings();
