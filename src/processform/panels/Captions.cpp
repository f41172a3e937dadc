/*
 * Builds captions for menu items and buttons, doubling each ampersand of the name so that Qt shows
 * it instead of making an access key of it.
 */
#include "processform/panels/Captions.h"

#include <QAbstractButton>
#include <QStringList>

namespace kv {

QString NumberedCaption(int number, const QString& name)
{
    const QString digits = number < 10 ? "&" + QString::number(number) : number == 10 ? "1&0" : QString::number(number);
    return digits + " " + QString(name).replace("&", "&&");
}

void SetWrappedCaption(QAbstractButton* button, const QString& caption, int cardWidth)
{
    // Lines are filled word by word up to the card's width less this margin. A word too wide for
    // that gets a line to itself and is not broken.
    constexpr int kMarginsIndicatorAndScrollBar = 54;
    QStringList lines;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && button->fontMetrics().horizontalAdvance(lines.last() + " " + word) <=
                                    cardWidth - kMarginsIndicatorAndScrollBar)
            lines.last() += " " + word;
        else
            lines << word;
    }
    // The ampersands are doubled after measuring, so the widths are those of the text as shown.
    button->setText(lines.join('\n').replace("&", "&&"));
    // A screen reader gets the caption without the line breaks.
    button->setAccessibleName(caption);
}

} // namespace kv
