/*
 * Colours a control by file type through a style sheet of its own, with white on black for a type
 * that is not in the table.
 */
#include "processform/panels/TypeColours.h"

#include <QWidget>

#include <map>

namespace kv {

void ShowTypeColours(QWidget* control, FileType type, const QString& moreStyle)
{
    static const std::map<FileType, QString> kColours{
        {FileType::Analysis, "background: black; color: aqua;"},
        {FileType::Pitch, "background: black; color: fuchsia;"},
        {FileType::Transposition, "background: rgb(200, 200, 255); color: black;"},
        {FileType::Formant, "background: lime; color: black;"},
        {FileType::Envelope, "background: red; color: white;"},
        {FileType::Breakpoint, "background: black; color: yellow;"},
        {FileType::Text, "background: rgb(128, 64, 0); color: yellow;"},
        {FileType::Mix, "background: maroon; color: white;"},
    };
    const QString colours = kColours.contains(type) ? kColours.at(type) : "background: black; color: white;";
    // The selector is the object name, so the control must be named before the call, and its
    // children do not take on the colours.
    const QString sheet = "#" + control->objectName() + " { " + colours + moreStyle + " }";
    // Setting a sheet makes Qt style the widget again, so an unchanged one is skipped.
    if (control->styleSheet() != sheet)
        control->setStyleSheet(sheet);
}

} // namespace kv
