#include "ui/shell/about_dlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

//! Converts the resource's dialog units to pixels of the dialog's font: a horizontal unit
//! is a quarter of the average letter width, a vertical unit an eighth of the line height.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics)
        : m_averageWidth(AverageLetterWidth(metrics))
        , m_height(metrics.height())
    {
    }
    QRect Rect(int x, int y, int width, int height) const
    {
        return QRect(X(x), Y(y), X(x + width) - X(x), Y(y + height) - Y(y));
    }
    int X(int units) const { return units * m_averageWidth / 4; }
    int Y(int units) const { return units * m_height / 8; }

private:
    static int AverageLetterWidth(const QFontMetrics& metrics)
    {
        const QString letters
            = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        return static_cast<int>(std::lround(metrics.horizontalAdvance(letters) / 52.0));
    }
    int m_averageWidth;
    int m_height;
};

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
        QStringLiteral("承台计算"),
        QStringLiteral("版本 ") + QStringLiteral(KELMORA_VERSION),
        QStringLiteral("钢筋混凝土桩承台的冲切、剪切与配筋计算"),
        QStringLiteral("使用说明见 README.md，"),
        QStringLiteral("安装后位于 /usr/share/doc/kelmora/"),
    };
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setWindowTitle(QStringLiteral("关于承台计算"));
    const DialogUnits units(fontMetrics());
    setFixedSize(units.X(kWidth), units.Y(kHeight));

    int top = kLineTop;
    for (const QString& line : TextLines()) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(units.Rect(0, top, kWidth, kLineHeight));
        top += kLinePitch;
    }

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(units.Rect(87, 97, 32, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
