#include "support/layout_check.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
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
