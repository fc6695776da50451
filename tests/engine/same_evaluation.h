// Two evaluations compared field by field to the bit (NaN equal to NaN), for the tests that
// hold one way of evaluating a case to another.
#pragma once

#include "engine/design_evaluation.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

//! Equal to the bit, NaN equal to NaN.
inline bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

inline void ExpectSameTerms(const std::vector<CheckTerm>& a, const std::vector<CheckTerm>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].symbol, b[i].symbol);
        EXPECT_TRUE(Same(a[i].value, b[i].value)) << a[i].symbol;
        EXPECT_EQ(a[i].unit, b[i].unit);
    }
}

inline void ExpectSameCheck(const CheckResult& x, const CheckResult& y)
{
    SCOPED_TRACE(CheckNameInEnglish(x.kind));
    EXPECT_EQ(x.kind, y.kind);
    EXPECT_TRUE(Same(x.h0Required, y.h0Required));
    EXPECT_TRUE(Same(x.demand, y.demand));
    EXPECT_TRUE(Same(x.capacity, y.capacity));
    EXPECT_TRUE(Same(x.utilisation, y.utilisation));
    EXPECT_EQ(x.verdict, y.verdict);
    EXPECT_EQ(x.required, y.required);
    EXPECT_EQ(x.metAtNoDepth, y.metAtNoDepth);
    EXPECT_EQ(x.clause, y.clause);
    EXPECT_EQ(x.detail, y.detail);
    EXPECT_EQ(x.detailInEnglish, y.detailInEnglish);
    EXPECT_EQ(x.unit, y.unit);
    ExpectSameTerms(x.terms, y.terms);
}

//! Every field of a and b the same, the checks' combination apart (an envelope names the one
//! that governs, a single evaluation none).
inline void ExpectSameEvaluation(const DesignEvaluation& a, const DesignEvaluation& b)
{
    EXPECT_EQ(a.edition, b.edition);
    ASSERT_EQ(a.checks.size(), b.checks.size());
    for (std::size_t i = 0; i < a.checks.size(); ++i)
        ExpectSameCheck(a.checks[i], b.checks[i]);
    EXPECT_EQ(a.governing, b.governing);
    EXPECT_TRUE(Same(a.h0Governing, b.h0Governing));
    EXPECT_TRUE(Same(a.h0Evaluated, b.h0Evaluated));
    EXPECT_TRUE(Same(a.thickness, b.thickness));
    EXPECT_TRUE(Same(a.steel.Asx, b.steel.Asx));
    EXPECT_TRUE(Same(a.steel.Asy, b.steel.Asy));
    EXPECT_TRUE(Same(a.Mx, b.Mx));
    EXPECT_TRUE(Same(a.My, b.My));
    EXPECT_TRUE(Same(a.steelTop.Asx, b.steelTop.Asx));
    EXPECT_TRUE(Same(a.steelTop.Asy, b.steelTop.Asy));
    EXPECT_TRUE(Same(a.steelMinimum.Asx, b.steelMinimum.Asx));
    EXPECT_TRUE(Same(a.steelMinimum.Asy, b.steelMinimum.Asy));
    ExpectSameTerms(a.bendingTerms, b.bendingTerms);
    ASSERT_EQ(a.reactions.size(), b.reactions.size());
    for (std::size_t i = 0; i < a.reactions.size(); ++i)
        EXPECT_TRUE(Same(a.reactions[i], b.reactions[i]));
    EXPECT_EQ(a.deepBeam.member, b.deepBeam.member);
    EXPECT_TRUE(Same(a.deepBeam.spanRatio, b.deepBeam.spanRatio));
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.notesInEnglish, b.notesInEnglish);
}
