/*
 * Reads captions from catalogue lines and gives the lines of a menu their accelerator letters. The
 * constructor fills a hash keyed by the text between the brackets, and CaptionsOf turns a list of
 * items into captions in the same order, first collecting the letters already marked and then
 * handing out free ones.
 */
#include "workspace/menus/tables/MenuCaptions.h"

#include "platform/text/TaggedText.h"

#include <QSet>

namespace kv {
namespace {

/// How readily the eye finds a letter, best first.
enum class Prominence { First, Initial, Capital, Any };

bool IsAsProminentAs(const QString& caption, qsizetype at, Prominence wanted)
{
    switch (wanted) {
    case Prominence::First:
        return at == 0;
    case Prominence::Initial:
        return caption[at].isUpper() && (at == 0 || !caption[at - 1].isLetter());
    case Prominence::Capital:
        return caption[at].isUpper();
    case Prominence::Any:
        break;
    }
    return true;
}

void MarkAccelerator(QString& caption, Prominence wanted, QSet<QChar>& taken)
{
    // The search ends as soon as the caption holds an ampersand, so a caption marked in the table
    // or in an earlier pass stays as it is.
    for (qsizetype at = 0; at < caption.size() && !caption.contains('&'); ++at) {
        const QChar letter = caption[at].toUpper();
        if (letter.isLetterOrNumber() && !taken.contains(letter) && IsAsProminentAs(caption, at, wanted)) {
            taken << letter;
            caption.insert(at, '&');
        }
    }
}

bool TakesAccelerator(const MenuItem& item)
{
    return item.Visible && item.Kind != MenuItem::Type::Title && item.Kind != MenuItem::Type::Heading;
}

} // namespace

MenuCaptions::MenuCaptions(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (const qsizetype end = line.indexOf(']'); line.startsWith('[') && end > 0)
            m_captions.insert(line.mid(1, end - 1), line.mid(end + 1).trimmed());
    }
}

QString MenuCaptions::CaptionOf(int process, int mode) const
{
    // The key with the mode wins: process 197 in mode 2 looks for "197/2" and falls back on "197".
    return m_captions.value(QString("%1/%2").arg(process).arg(mode), m_captions.value(QString::number(process)));
}

QStringList MenuCaptions::CaptionsOf(const MenuItems& items) const
{
    QStringList captions;
    QSet<QChar> taken;
    for (const MenuItem& item : items) {
        QString caption = item.Caption;
        if (caption.isEmpty() && item.RunsProcess())
            caption = CaptionOf(item.Process, item.Mode);
        if (caption.isEmpty() && item.RunsProcess())
            caption = TagOf(item.Process);
        // The added 1 makes a missing ampersand 0 and otherwise points at the letter after it; one
        // at the very end marks nothing.
        if (const qsizetype at = caption.indexOf('&') + 1; item.Visible && at > 0 && at < caption.size())
            taken << caption[at].toUpper();
        captions << caption;
    }

    // Each pass covers the whole menu before a less prominent letter is tried. With "Cut" and
    // "Copy" alone, the first pass gives C to "Cut", and "Copy" gets its o in the last.
    for (const Prominence wanted : {Prominence::First, Prominence::Initial, Prominence::Capital, Prominence::Any}) {
        for (qsizetype index = 0; index < captions.size(); ++index) {
            if (TakesAccelerator(items[index]))
                MarkAccelerator(captions[index], wanted, taken);
        }
    }
    return captions;
}

} // namespace kv
