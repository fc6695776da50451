// Switches the process to a named locale for one test and back afterwards.
#pragma once

#include <clocale>
#include <string>

class LocaleGuard {
public:
    explicit LocaleGuard(const char* name)
        : m_previous(std::setlocale(LC_ALL, nullptr))
        , m_bActive(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    ~LocaleGuard() { std::setlocale(LC_ALL, m_previous.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    //! False when the locale is not installed (scripts/setup.sh generates de_DE.UTF-8).
    bool IsActive() const { return m_bActive; }

private:
    std::string m_previous;
    bool m_bActive;
};

//! A comma-decimal locale: printf under it writes 0,500 where the file needs 0.500.
inline constexpr const char* kCommaDecimalLocale = "de_DE.UTF-8";
