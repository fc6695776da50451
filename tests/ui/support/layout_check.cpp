#include "support/layout_check.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QWidget>

namespace {

//! Room a caption needs besides its text: a button's bevel and padding, a group box's
//! title indent on both sides [pixels].
constexpr int kButtonPadding = 6;
constexpr int kGroupTitlePadding = 16;

QString Describe(const QWidget* widget)
{
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    return QStringLiteral("%1 \"%2\" %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text, widget->objectName());
}

//! The caption's width and the room it has (a wrapping label's: the height of its lines and
//! its height), or -1 when the widget shows no caption.
std::pair<int, int> CaptionFit(const QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return { metrics.horizontalAdvance(button->text()), widget->width() - kButtonPadding };
    if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
        // A wrapping label needs room for its lines, not for one long line.
        if (label->wordWrap())
            return { metrics.boundingRect(widget->rect(), Qt::TextWordWrap, label->text()).height(),
                widget->height() };
        return { metrics.horizontalAdvance(label->text()), widget->width() };
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return { metrics.horizontalAdvance(group->title()), widget->width() - kGroupTitlePadding };
    return { -1, 0 };
}

bool TextTooTall(const QWidget* widget)
{
    if (!qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QLabel*>(widget))
        return false;
    return widget->fontMetrics().height() > widget->height();
}

//! A line for each cell of table whose text the cell cuts off: elided on one line, or wrapped
//! onto more lines than its row shows.
QStringList CutCells(const QTableView* table)
{
    QStringList cut;
    const QAbstractItemModel* model = table->model();
    // The room the item delegate leaves on either side of a cell's text.
    const int margin
        = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int flags = table->wordWrap() ? Qt::TextWordWrap : 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
            const QRect cell = table->visualRect(index).adjusted(margin, 0, -margin, 0);
            const QRect needed = metrics.boundingRect(cell, flags, text);
            if (!text.isEmpty()
                && (needed.width() > cell.width() || needed.height() > cell.height()))
                cut << QStringLiteral("%1 cuts off \"%2\" (%3 × %4 px in %5 × %6)")
                           .arg(table->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(cell.width())
                           .arg(cell.height());
        }
    }
    return cut;
}

} // namespace

QStringList LayoutProblems(const QWidget* dialog)
{
    QStringList problems;
    QList<const QWidget*> controls;
    for (const QObject* child : dialog->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisibleTo(dialog))
            continue;
        controls << widget;
        if (!dialog->rect().contains(widget->geometry()))
            problems << Describe(widget) + QStringLiteral(" reaches outside the dialog");
        const auto [needed, room] = CaptionFit(widget);
        if (needed > room)
            problems << Describe(widget)
                    + QStringLiteral(" clips its caption (%1 > %2 px)").arg(needed).arg(room);
        if (TextTooTall(widget))
            problems << Describe(widget) + QStringLiteral(" is lower than its text");
        if (auto* table = qobject_cast<const QTableView*>(widget))
            problems << CutCells(table);
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            if (qobject_cast<const QGroupBox*>(controls[i])
                || qobject_cast<const QGroupBox*>(controls[j]))
                continue;
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                problems << Describe(controls[i]) + QStringLiteral(" overlaps ")
                        + Describe(controls[j]);
        }
    }
    return problems;
}
