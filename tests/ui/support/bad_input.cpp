#include "support/bad_input.h"

#include "ui/dialogs/dialog_ids.h"

const QList<int> kRoundExchangeOrder = { kIdcSpacingRatio, kIdcPileForce, kIdcEdgeRatio,
    kIdcColumnWidth, kIdcColumnHeight, kIdcPileSize };
const QList<int> kSquareExchangeOrder = { kIdcColumnWidth, kIdcColumnHeight, kIdcSpacingRatio,
    kIdcPileForce, kIdcEdgeRatio, kIdcPileSize };

const QList<int>& ExchangeOrder(PileKind kind)
{
    return kind == PileKind::Round ? kRoundExchangeOrder : kSquareExchangeOrder;
}

const QList<EditField> kEditFields = {
    { kIdcPileSize, "d", &DesignCase::d, "桩尺寸d", "桩尺寸d" },
    { kIdcSpacingRatio, "D/d", &DesignCase::spacingRatio, "桩距D/桩尺寸d", "桩距D/桩尺寸d" },
    { kIdcEdgeRatio, "c/d", &DesignCase::edgeRatio, "桩心至承台边c/桩尺寸d",
        "桩心至承台边c/桩尺寸d" },
    { kIdcColumnWidth, "b", &DesignCase::b, "柱宽b", "柱宽" },
    { kIdcColumnHeight, "h", &DesignCase::h, "柱高h", "柱高" },
    { kIdcPileForce, "R", &DesignCase::R, "单桩承载力设计值R", "单桩承载力设计值" },
};

const EditField& FieldOf(int editId)
{
    for (const EditField& field : kEditFields) {
        if (field.id == editId)
            return field;
    }
    Q_UNREACHABLE();
}

const std::map<int, QString> kTypedValues
    = { { kIdcPileSize, "0.4" }, { kIdcSpacingRatio, "3" }, { kIdcEdgeRatio, "1.25" },
          { kIdcColumnWidth, "0.8" }, { kIdcColumnHeight, "0.7" }, { kIdcPileForce, "1500" } };

QString LongText(const QString& start, QChar fill)
{
    return start + QString(40000, fill);
}

const QList<BadText>& NotNumbers()
{
    static const QList<BadText> texts = {
        { "letters", "abc" },
        { "empty", "" },
        { "spaces only", "   " },
        { "nan", "nan" },
        { "inf", "inf" },
        { "beyond a double", "1e400" },
        { "decimal comma", "1,5" },
        { "sign alone", "-" },
        { "long digits", LongText("9", '9') },
        { "long letters", LongText("x", 'x') },
        { "number then long letters", LongText("0.5", 'x') },
    };
    return texts;
}

QString NotANumberMessage(const QString& fieldName, const QString& text)
{
    return fieldName
        + QString::fromUtf8(text == QLatin1String("1,5") ? "：请用小数点“.”，不要用逗号“,”。"
                                                         : "：请输入一个数字。");
}

const QList<NumberText>& Numbers()
{
    static const QList<NumberText> texts = {
        { "zero", "0", 0 },
        { "minus one", "-1", -1 },
        { "negative zero", "-0", -0.0 },
        { "below a double", "1e-400", 0 },
        { "long zeros", LongText("0.5", '0'), 0.5 },
    };
    return texts;
}
