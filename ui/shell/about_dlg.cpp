#include "ui/shell/about_dlg.h"

#include "document/app_title.h"
#include "ui/framework/dialog_layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

//! The average width of the font's letters [pixels], as the platform measures a font for
//! its dialog units. The box is laid out in the application's font, whose average character
//! width (a digit's, for DejaVu Sans) is narrower than its letters.
int AverageLetterWidth(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / 52.0));
}

// Dialog-unit geometry of the box: 217 × 122 with the OK button centred near the bottom.
constexpr int kWidth = 217;
constexpr int kHeight = 122;
constexpr int kLineTop = 12;
constexpr int kLinePitch = 15;
constexpr int kLineHeight = 10;

} // namespace

QStringList CAboutDlg::TextLines()
{
    return {
        tr("承台计算"),
        tr("版本 %1").arg(QStringLiteral(KELMORA_VERSION)),
        tr("钢筋混凝土桩承台的冲切、剪切与配筋计算"),
        tr("使用说明：菜单“帮助 → 使用说明”或按F1，"),
        tr("并随程序装在 /usr/share/doc/kelmora/"),
    };
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setWindowTitle(tr("关于承台计算"));
    const DialogUnits units(AverageLetterWidth(fontMetrics()), fontMetrics().height());
    setFixedSize(units.ToPixelsX(kWidth), units.ToPixelsY(kHeight));

    int top = kLineTop;
    for (const QString& line : TextLines()) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(units.ToPixels({ 0, top, kWidth, kLineHeight }));
        top += kLinePitch;
    }

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(units.ToPixels({ 87, 97, 32, 14 }));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
