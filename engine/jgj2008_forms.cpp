#include "engine/jgj2008_forms.h"

const FormRules* FindFormRules(CapForm n)
{
    for (const FormRules& rules : kJgj2008FormRules) {
        if (rules.form == n)
            return &rules;
    }
    return nullptr;
}

const char* DescribeRule(ColumnPunchingRule rule, Wording wording)
{
    const bool zh = wording == Wording::Chinese;
    switch (rule) {
    case ColumnPunchingRule::NotRequired:
        return zh ? "两桩承台按深受弯构件设计，不需进行受柱冲切验算（5.9.7）。"
                  : "Two-pile cap: a deep beam, no column punching check (5.9.7).";
    case ColumnPunchingRule::RectangularCone:
        return zh
            ? "按式(5.9.7-4)：冲切锥体自柱的每个面至其前方最近桩的内边缘；桩按两向净距中"
              "较大的一向归于柱的x面或y面，位于柱对角线上的桩同属两面；a0不大于h0；前方无桩的"
              "面取至承台边，也不大于h0。两向净距均不大于0的桩在柱下、锥体之内，其反力从F中扣除。"
            : "5.9.7-4: the cone runs from each column face to the near faces of the nearest "
              "piles in front of it; a pile stands in front of the x or the y faces by the "
              "larger of its clear distances, a pile on a column diagonal in front of both; "
              "a0 is at most h0; a face with no pile in front runs to the cap edge, also at "
              "most h0. Piles whose clear distances are both zero or less stand under the "
              "column inside the cone, and their reactions are taken off F.";
    }
    return "";
}

const char* DescribeRule(CornerPileRule rule, Wording wording)
{
    const bool zh = wording == Wording::Chinese;
    switch (rule) {
    case CornerPileRule::NotRequired:
        return zh ? "两桩承台不需进行角桩冲切验算（5.9.7）。"
                  : "Two-pile cap: no corner-pile punching check (5.9.7).";
    case CornerPileRule::RightAngleCorner:
        return zh ? "按式(5.9.8-1)验算承台四个角上的桩（离承台轮廓各角点最近的桩）：a1x、a1y为桩内"
                    "边缘至柱边的水平距离，取0～h0；c1 = c2 = 桩中心至承台边的距离 + 桩边长/2；"
                    "利用率最大的角桩控制。"
                  : "5.9.8-1 at the piles of the four cap corners (the pile nearest each corner of "
                    "the outline): a1x, a1y from the pile's inner faces to the column faces, taken "
                    "as 0 … h0; c1 = c2 = pile centre to cap edge + half the pile side; the corner "
                    "pile with the highest utilisation governs.";
    case CornerPileRule::PolygonVertex:
        return zh
            ? "六边形、八边形承台：离轮廓每个角点最近的桩都按式(5.9.8-1)作直角角桩验算（这些角的"
              "内角大于90°，按直角计偏于安全）；正对柱边的桩（一向净距不大于0）两向都取另一向的"
              "净距；a1、c1、c2的取法同矩形承台。"
            : "Hexagonal and octagonal caps: the pile nearest every corner of the outline is "
              "checked by 5.9.8-1 as a right-angled corner pile (those corners are wider than "
              "90°, so this is on the safe side); a pile facing a column side squarely (one "
              "clear distance zero or less) takes its other clear distance both ways; a1, "
              "c1 and c2 as for rectangular caps.";
    case CornerPileRule::TriangleCorner:
        return zh ? "等边三桩承台：底部两桩按式(5.9.8-4)，a11为桩内边缘至柱边沿x向的距离；顶部桩按"
                    "式(5.9.8-6)，a12沿y向；a11、a12取0～h0；θ1 = θ2 = 60°；c1 = c2 = √3×(桩中心至"
                    "承台边的距离) + 桩边长/2，即沿承台边量至两边的交点，不扣除切角。"
                  : "Equilateral three-pile cap: the two bottom piles by 5.9.8-4, a11 along x from "
                    "the pile's inner face to the column face; the apex pile by 5.9.8-6, a12 along "
                    "y; a11, a12 taken as 0 … h0; θ1 = θ2 = 60°; c1 = c2 = √3 × (pile centre to "
                    "cap edge) + half the pile side, measured along the cap edge to where the two "
                    "edges meet, the cut corner not deducted.";
    }
    return "";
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
              "承台边的板带宽度乘厚度计。"
            : "5.9.2-4, -5 with α = 1 (that is 5.9.2-3): the bottom strip M = Nmax/3 × "
              "(sa − √3/4 × b) for Asx, each waist strip M = Nmax/3 × (sa − √3/4 × h) for "
              "Asy; the least ratio 0.15 % on the strip width (cap centroid to cap edge) times "
              "the thickness.";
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
