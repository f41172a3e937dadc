#pragma once

#include <QString>

class QWidget;

namespace kv {

/// Gives every window the built-in dark look, overlaid with `skin`: a Qt style sheet that may open with a block
/// "Palette { window: #e8e8e8; highlight: #0a6cbd; }". Widgets that draw themselves take their colours from the
/// palette.
void ApplyTheme(const QString& skin = {});

/// The parts that the theme sets apart.
enum class Look {
    /// A frame that holds a group of controls.
    Card,
    /// The small bold title of a group.
    Heading,
    /// A label of second rank.
    Muted,
    /// The button that a window exists for.
    Primary,
    /// Text whose columns line up.
    Console,
};

void SetLook(QWidget* widget, Look look);

} // namespace kv
