/*
 * Defines the glyph type, the makers of icons and a set of ready glyphs. A glyph holds two command
 * strings, one outlined with a round pen and one filled in the same colour on top of it, and
 * either may be empty. The ready ones are constants to pass to DrawnIcon, or to point at from a
 * table.
 */
#pragma once

#include <QColor>
#include <QIcon>

namespace kv {

/// A drawing on a square of 24 units, in the absolute SVG path commands M, L, H, V, Q, C and Z, with "O x y r" for a
/// circle.
struct Glyph {
    // Unlike in SVG, a letter is not carried over to further numbers, so each point of a line
    // needs its own L.
    const char* Stroked = "";
    const char* Filled = "";
};

/// Sharp at any scale. Without a colour it follows the theme's text.
QIcon DrawnIcon(const Glyph& glyph, const QColor& colour = {});

/// The program's own picture.
QIcon ProgramIcon();

namespace glyph {
// An empty first string leaves the outline out, so the shape is only filled and does not grow by
// half a pen's width.
inline constexpr Glyph Play{"", "M7 4 L20 12 L7 20 Z"};
inline constexpr Glyph Pause{"", "M6 5 H10 V19 H6 Z M14 5 H18 V19 H14 Z"};
inline constexpr Glyph Stop{"", "M6 6 H18 V18 H6 Z"};
inline constexpr Glyph Record{"", "O 12 12 7"};
inline constexpr Glyph Rewind{"", "M12 6 V18 L3 12 Z M21 6 V18 L12 12 Z"};
// Rewind mirrored, with 24 - x for x: its tips at 3 and 12 move to 21 and 12.
inline constexpr Glyph Forward{"", "M3 6 V18 L12 12 Z M12 6 V18 L21 12 Z"};
inline constexpr Glyph ToStart{"M6 6 V18", "M19 5 V19 L8 12 Z"};
inline constexpr Glyph ToEnd{"M18 6 V18", "M5 5 V19 L16 12 Z"};
inline constexpr Glyph Folder{"M3 19 V5 H9 L11 8 H21 V19 Z"};
inline constexpr Glyph File{"M6 3 H14 L19 8 V21 H6 Z M14 3 V8 H19"};
inline constexpr Glyph TextFile{"M6 3 H14 L19 8 V21 H6 Z M9 12 H16 M9 16 H16"};
inline constexpr Glyph Save{"M4 4 H17 L20 7 V20 H4 Z M8 4 V9 H15 V4 M8 20 V14 H16 V20"};
inline constexpr Glyph Trash{"M4 7 H20 M9 7 V4 H15 V7 M6 7 L7 20 H17 L18 7 M10 11 V16 M14 11 V16"};
inline constexpr Glyph Add{"M12 5 V19 M5 12 H19"};
inline constexpr Glyph Remove{"M5 12 H19"};
inline constexpr Glyph Close{"M6 6 L18 18 M18 6 L6 18"};
inline constexpr Glyph Check{"M4 13 L9 18 L20 6"};
inline constexpr Glyph Left{"M19 12 H5 M11 6 L5 12 L11 18"};
inline constexpr Glyph Right{"M5 12 H19 M13 6 L19 12 L13 18"};
inline constexpr Glyph Up{"M12 19 V5 M6 11 L12 5 L18 11"};
inline constexpr Glyph Down{"M12 5 V19 M6 13 L12 19 L18 13"};
inline constexpr Glyph Collapsed{"M9 6 L15 12 L9 18"};
inline constexpr Glyph Expanded{"M6 9 L12 15 L18 9"};
inline constexpr Glyph Undo{"M8 4 L3 9 L8 14 M3 9 H14 C22 9 22 20 14 20 H9"};
// Undo mirrored: x becomes 24 - x, so the arrow's tip at 3 moves to 21 and the curve's 22 to 2.
// The pair matches only while both change together.
inline constexpr Glyph Redo{"M16 4 L21 9 L16 14 M21 9 H10 C2 9 2 20 10 20 H15"};
inline constexpr Glyph Copy{"M9 9 H20 V20 H9 Z M5 15 H4 V4 H15 V5"};
inline constexpr Glyph Edit{"M4 20 L5 15 L16 4 L20 8 L9 19 Z M14 6 L18 10"};
inline constexpr Glyph List{"M9 6 H20 M9 12 H20 M9 18 H20", "O 5 6 1.4 O 5 12 1.4 O 5 18 1.4"};
inline constexpr Glyph Grid{"M3 5 H21 V19 H3 Z M3 12 H21 M9 5 V19 M15 5 V19"};
inline constexpr Glyph Sound{"M3 11 V13 M7.5 7 V17 M12 3 V21 M16.5 8 V16 M21 11 V13"};
inline constexpr Glyph Spectrum{"M4 20 V10 M8 20 V4 M12 20 V12 M16 20 V8 M20 20 V15"};
inline constexpr Glyph Pitch{"M11 17 V4 Q13 8 18 9", "O 8 17 3.6"};
inline constexpr Glyph Formant{"M2 19 C6 19 5 5 8 5 C11 5 10 15 13 15 C15 15 14 10 16.5 10 C19 10 18 19 22 19"};
inline constexpr Glyph Envelope{"M3 19 L7 5 L11 12 H17 L21 19"};
// The dots sit on the four corners of the line, so a moved corner needs its circle moved as well.
inline constexpr Glyph Graph{"M4 18 L10 7 L15 14 L20 6", "O 4 18 2.2 O 10 7 2.2 O 15 14 2.2 O 20 6 2.2"};
inline constexpr Glyph Sliders{"M4 6 H20 M4 12 H20 M4 18 H20", "O 9 6 2.6 O 16 12 2.6 O 8 18 2.6"};
inline constexpr Glyph Clock{"O 12 12 9 M12 7 V12 L15.5 14"};
// The ring's outer edge lies at 9.5 plus half the pen, 10.4 from the centre, within the 12 that
// the square allows.
inline constexpr Glyph Info{"O 12 12 9.5 M12 11 V17", "O 12 7.5 1.2"};
inline constexpr Glyph Help{"O 12 12 9.5 M9 9.5 C9 5.5 15 5.5 15 9.5 C15 11.5 12 11.5 12 13.5", "O 12 17 1.2"};
inline constexpr Glyph Warning{"M12 3 L22 20 H2 Z M12 9.5 V13.5", "O 12 16.8 1.2"};
inline constexpr Glyph Error{"O 12 12 9.5 M8.5 8.5 L15.5 15.5 M15.5 8.5 L8.5 15.5"};
} // namespace glyph

} // namespace kv
