#include "document/project.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A case of either edition reads back as it was written, every input of both editions.
TEST(DesignCaseJson, ACaseReadsBackWhole)
{
    DesignCase legacy;
    legacy.pileKind = PileKind::Square;
    legacy.capForm = 9;
    legacy.gradeIndex = 6;
    legacy.d = 0.45;
    legacy.R = 0.1 + 0.2; // every digit of the double
    DesignCase current = legacy;
    current.edition = CodeEdition::Jgj94_2008;
    current.F = 9000;
    current.Mx = -250;
    current.steelIndex = 3;
    current.as = 0.08;
    for (const DesignCase& written : { legacy, current }) {
        DesignCase read;
        std::string error;
        ASSERT_TRUE(ReadDesignCaseJson(DesignCaseJson(written), read, error)) << error;
        EXPECT_EQ(read, written);
    }
    EXPECT_EQ(DesignCaseJson(DesignCase {}).find('\n'), std::string::npos);
}

// What the project file's reader refuses is refused with its message, the case untouched.
TEST(DesignCaseJson, WhatTheFileRefusesIsRefused)
{
    const DesignCase defaults;
    for (const char* text : { "", "[]", "{\"pile\": \"round\"}", "{} {}" }) {
        DesignCase read;
        read.d = 7;
        std::string error;
        EXPECT_FALSE(ReadDesignCaseJson(text, read, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(read.d, 7) << text;
    }
    DesignCase zero;
    zero.d = 0;
    std::string text = DesignCaseJson(zero);
    DesignCase read;
    std::string error;
    EXPECT_FALSE(ReadDesignCaseJson(text, read, error));
    EXPECT_NE(error.find("“d”"), std::string::npos) << error;
    EXPECT_EQ(read, defaults);
}

} // namespace
