#include "engine/jgj94_2008/forms.h"

#include <string>
#include <utility>

const FormRules* FindFormRules(CapForm n)
{
    for (const FormRules& rules : kJgj2008FormRules) {
        if (rules.form == n)
            return &rules;
    }
    return nullptr;
}

namespace {

// Both punching checks read βhp at the thickness the sheet states (h0 + as rounded up to
// 50 mm): βhp falls as h grows, so the stated h never gives more capacity than h0 + as would.
constexpr const char* kDepthFactorZh
    = "βhp按计算书所列的承台厚度h取值（不小于h0 + as，偏于安全）。";
constexpr const char* kDepthFactorEn
    = " βhp at the cap thickness h the sheet states (at least h0 + as, on the safe side).";

constexpr const char* kConeZh
    = "按式(5.9.7-4)：a0x为柱边沿x向至柱外最近桩内边缘的水平距离，即x向净距大于0的桩中净距最小"
      "者，a0y同此沿y向，两侧各自计算；柱外的角桩两向都计；两向净距均不大于0的桩在柱下、锥体"
      "之内，不计，其反力从F中扣除。λ0 = a0/h0取0.25～1.0，a0不大于h0。某一侧柱外没有桩时该侧"
      "a0取h0；该侧承台边比h0更近时，另按锥体至承台边计算，取承载力较小者。";
constexpr const char* kConeEn
    = "5.9.7-4: a0x is the horizontal distance along x from the column face to the inner face "
      "of the nearest pile outside the column in x (of the piles whose clear distance along x "
      "is above zero, the least), a0y likewise along y, each side on its own; a corner pile "
      "outside the column counts both ways; piles whose clear distances are both zero or less "
      "stand under the column inside the cone, are not counted, and their reactions are taken "
      "off F. λ0 = a0/h0 within 0.25 … 1.0, a0 at most h0. A side with no pile outside the "
      "column takes a0 = h0; where the cap edge on that side is nearer than h0, the cone to "
      "the cap edge is checked too and the smaller capacity taken.";
constexpr const char* kPolygonZh
    = "六边形、八边形承台的斜向桩（两向净距均大于0）条文未画出：另按斜向桩只计其净距较大的一向"
      "（相等时两向都计）计算，取两种取法中承载力较小者。";
constexpr const char* kPolygonEn
    = " Hexagonal and octagonal caps, whose oblique piles (clear distances above zero both "
      "ways) the clause does not draw: also read with each such pile bounding only the faces "
      "toward which its clear distance is the larger (both when equal), and the smaller "
      "capacity of the two readings taken.";

constexpr const char* kRightAngleZh
    = "按式(5.9.8-1)验算承台四个角上的桩（离承台轮廓各角点最近的桩）：a1x、a1y为桩内边缘至柱边"
      "的水平距离，取0～h0；c1 = c2 = 桩中心至承台边的距离 + 桩边长/2；利用率最大的角桩控制。";
constexpr const char* kRightAngleEn
    = "5.9.8-1 at the piles of the four cap corners (the pile nearest each corner of the "
      "outline): a1x, a1y from the pile's inner faces to the column faces, taken as 0 … h0; "
      "c1 = c2 = pile centre to cap edge + half the pile side; the corner pile with the highest "
      "utilisation governs.";
constexpr const char* kVertexZh
    = "六边形、八边形承台：离轮廓每个角点最近的桩都按式(5.9.8-1)作直角角桩验算（这些角的内角大于"
      "90°，按直角计偏于安全）；正对柱边的桩（一向净距不大于0）两向都取另一向的净距；a1、c1、c2"
      "的取法同矩形承台。";
constexpr const char* kVertexEn
    = "Hexagonal and octagonal caps: the pile nearest every corner of the outline is checked "
      "by 5.9.8-1 as a right-angled corner pile (those corners are wider than 90°, so this is "
      "on the safe side); a pile facing a column side squarely (one clear distance zero or "
      "less) takes its other clear distance both ways; a1, c1 and c2 as for rectangular caps.";
constexpr const char* kTriangleZh
    = "等边三桩承台：底部两桩按式(5.9.8-4)，a11为桩内边缘至柱边沿x向的距离，c1沿承台底边量取；"
      "顶部桩按式(5.9.8-6)，a12沿y向，c2沿腰边量取；a11、a12取0～h0；θ1 = θ2 = 60°；c1、c2在"
      "所画的切角承台上量取：自桩中心在该边上的垂足至切角起点的距离加桩边长/2，即c1 = c2 = "
      "(桩中心至承台边的距离)/√3 + 桩边长/2。";
constexpr const char* kTriangleEn
    = "Equilateral three-pile cap: the two bottom piles by 5.9.8-4, a11 along x from the "
      "pile's inner face to the column face, c1 along the bottom edge; the apex pile by "
      "5.9.8-6, a12 along y, c2 along a waist edge; a11, a12 taken as 0 … h0; θ1 = θ2 = 60°; "
      "c1 and c2 measured on the cap as drawn, its corners cut: from the foot of the pile "
      "centre on that edge to where the cut begins, plus half the pile side, that is c1 = c2 "
      "= (pile centre to cap edge)/√3 + half the pile side.";

//! A punching rule's text in both wordings, the sentence on βhp at its end.
struct PunchingText {
    std::string chinese;
    std::string english;

    PunchingText(std::string zh, std::string en)
        : chinese(std::move(zh) + kDepthFactorZh)
        , english(std::move(en) + kDepthFactorEn)
    {
    }
    const char* In(Wording wording) const
    {
        return (wording == Wording::Chinese ? chinese : english).c_str();
    }
};

const char* Describe(ColumnPunchingRule rule, Wording wording)
{
    static const PunchingText cone(kConeZh, kConeEn);
    static const PunchingText polygon(
        std::string(kConeZh) + kPolygonZh, std::string(kConeEn) + kPolygonEn);
    return (rule == ColumnPunchingRule::PolygonCone ? polygon : cone).In(wording);
}

const char* Describe(CornerPileRule rule, Wording wording)
{
    static const PunchingText rightAngle(kRightAngleZh, kRightAngleEn);
    static const PunchingText vertex(kVertexZh, kVertexEn);
    static const PunchingText triangle(kTriangleZh, kTriangleEn);
    if (rule == CornerPileRule::PolygonVertex)
        return vertex.In(wording);
    return (rule == CornerPileRule::TriangleCorner ? triangle : rightAngle).In(wording);
}

} // namespace

const char* DescribeRule(ColumnPunchingRule rule, Wording wording)
{
    if (rule == ColumnPunchingRule::NotRequired)
        return wording == Wording::Chinese
            ? "两桩承台按深受弯构件设计，不需进行受柱冲切验算（5.9.7）。"
            : "Two-pile cap: a deep beam, no column punching check (5.9.7).";
    return Describe(rule, wording);
}

const char* DescribeRule(CornerPileRule rule, Wording wording)
{
    if (rule == CornerPileRule::NotRequired)
        return wording == Wording::Chinese ? "两桩承台不需进行角桩冲切验算（5.9.7）。"
                                           : "Two-pile cap: no corner-pile punching check (5.9.7).";
    return Describe(rule, wording);
}

const char* DescribeRule(BendingRule rule, Wording wording)
{
    const bool zh = wording == Wording::Chinese;
    switch (rule) {
    case BendingRule::ColumnFaces:
        return zh ? "按式(5.9.2-1)、(5.9.2-2)取柱边截面：My = ΣNi·xi配x向钢筋Asx，Mx = ΣNi·yi配y向"
                    "钢筋Asy，xi、yi为桩中心至柱边的距离，取两侧中的较大者；As = M/(0.9fyh0)；"
                    "最小配筋率0.15%按柱边截面的承台宽度乘建议的承台厚度计（4.2.3）。"
                  : "5.9.2-1, -2 at the column faces: My = ΣNi·xi for the bars along x (Asx), "
                    "Mx = ΣNi·yi for the bars along y (Asy), xi, yi from the pile centres to the "
                    "column face, the larger of the two sides; As = M/(0.9 fy h0); the least ratio "
                    "0.15 % on the cap width at the column face times the suggested cap thickness "
                    "(4.2.3).";
    case BendingRule::ThreePileStrips:
        return zh
            ? "按式(5.9.2-4)、(5.9.2-5)取α = 1（即式5.9.2-3）：底边板带M = Nmax/3×(sa − √3/4×b)"
              "配Asx，每条腰的板带M = Nmax/3×(sa − √3/4×h)配Asy；最小配筋率0.15%按承台形心至"
              "承台边的板带全宽乘厚度计。"
            : "5.9.2-4, -5 with α = 1 (that is 5.9.2-3): the bottom strip M = Nmax/3 × "
              "(sa − √3/4 × b) for Asx, each waist strip M = Nmax/3 × (sa − √3/4 × h) for "
              "Asy; the least ratio 0.15 % on the strip's full width (cap centroid to cap "
              "edge) times the thickness.";
    }
    return "";
}

const char* DescribeShearSections(Wording wording)
{
    return wording == Wording::Chinese
        ? "按式(5.9.10-1)：每一侧自柱边至柱外每一排桩的内边缘各取一个斜截面（含内排，5.9."
          "9），V为该排"
          "及其外侧各桩反力之和，a为柱边至该排桩内边缘的距离，b0取柱边处与桩内边缘处承台宽度中的较"
          "小"
          "者；利用率最大的截面控制。"
        : "5.9.10-1: on each side one inclined section from the column face to the near faces of "
          "every row of piles beyond it, the inner rows too (5.9.9); V sums the reactions of that "
          "row and every pile beyond, a is the column face to the row's near pile faces, b0 the "
          "narrower of the cap's widths at the column face and at those pile faces; the section "
          "with the highest utilisation governs.";
}
