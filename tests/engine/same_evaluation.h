// Two evaluations compared field by field to the bit (NaN equal to NaN), for the tests that
// hold one way of evaluating a case to another.
#pragma once

#include "engine/design_evaluation.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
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

inline void ExpectSameBars(const std::vector<BarGroup>& a, const std::vector<BarGroup>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("bar group " + std::to_string(i));
        const BarChoice& x = a[i].bars;
        const BarChoice& y = b[i].bars;
        EXPECT_EQ(a[i].run, b[i].run);
        EXPECT_EQ(x.status, y.status);
        EXPECT_EQ(x.basis, y.basis);
        EXPECT_TRUE(Same(x.required, y.required));
        EXPECT_TRUE(Same(x.minimum, y.minimum));
        EXPECT_EQ(x.count, y.count);
        EXPECT_EQ(x.diameter, y.diameter);
        EXPECT_EQ(x.spacing, y.spacing);
        EXPECT_TRUE(Same(x.provided, y.provided));
        EXPECT_TRUE(Same(x.ratio, y.ratio));
        EXPECT_EQ(x.grade, y.grade);
    }
}

inline void ExpectSameSummary(const DesignSummary& a, const DesignSummary& b)
{
    EXPECT_EQ(a.largestCheck, b.largestCheck);
    EXPECT_TRUE(Same(a.largestUtilisation, b.largestUtilisation));
    EXPECT_EQ(a.holds, b.holds);
    EXPECT_EQ(a.verdict, b.verdict);
}

//! An evaluation from the column's loads carries its load effects as one block, the same as
//! the fields the presenters still read one by one; the legacy edition's carries none.
inline void ExpectLoadEffectsOfItsEdition(const DesignEvaluation& e)
{
    if (e.edition != CodeEdition::Jgj94_2008) {
        EXPECT_FALSE(e.loadEffects.has_value());
        return;
    }
    ASSERT_TRUE(e.loadEffects.has_value());
    const ColumnLoadEffects& block = *e.loadEffects;
    ASSERT_EQ(block.reactions.size(), e.reactions.size());
    for (std::size_t i = 0; i < block.reactions.size(); ++i)
        EXPECT_TRUE(Same(block.reactions[i], e.reactions[i]));
    EXPECT_TRUE(Same(block.Mx, e.Mx));
    EXPECT_TRUE(Same(block.My, e.My));
    EXPECT_TRUE(Same(block.steelMinimum.Asx, e.steelMinimum.Asx));
    EXPECT_TRUE(Same(block.steelMinimum.Asy, e.steelMinimum.Asy));
    ExpectSameTerms(block.bendingTerms, e.bendingTerms);
    EXPECT_TRUE(Same(block.MxTop, e.MxTop));
    EXPECT_TRUE(Same(block.MyTop, e.MyTop));
    EXPECT_TRUE(Same(block.steelTop.Asx, e.steelTop.Asx));
    EXPECT_TRUE(Same(block.steelTop.Asy, e.steelTop.Asy));
    EXPECT_EQ(block.deepBeam.twoPile, e.deepBeam.twoPile);
    EXPECT_EQ(block.deepBeam.member, e.deepBeam.member);
    EXPECT_TRUE(Same(block.deepBeam.spanRatio, e.deepBeam.spanRatio));
    EXPECT_TRUE(Same(block.deepBeam.longitudinalMinimumRatio, e.deepBeam.longitudinalMinimumRatio));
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
    EXPECT_EQ(a.loadEffects.has_value(), b.loadEffects.has_value());
    ExpectSameBars(a.bars, b.bars);
    ExpectSameSummary(a.summary, b.summary);
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.notesInEnglish, b.notesInEnglish);
}
