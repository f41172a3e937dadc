/*
 * Builds the application's palette and style sheet from built-in values and an optional skin.
 * ApplyTheme cuts the Palette block out of the skin, PaletteOf turns it into colours, and the rest
 * of the skin is appended to the base sheet, whose @ placeholders are then filled from that
 * palette. SetLook marks single widgets with a "look" property, which the sheet's attribute
 * selectors pick up, so the names in NameOf and in the sheet have to agree.
 */
#include "platform/ui/Theme.h"

#include "platform/ui/FlatStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

namespace kv {
namespace {

// One palette entry: the name a skin declares it by, the role it sets and the colour used when the
// skin gives none.
struct Colour {
    const char* Name;
    QPalette::ColorRole Role;
    // Written as 0xRRGGBB; the QColor constructor for QRgb ignores the alpha byte, so the missing
    // alpha still gives an opaque colour.
    QRgb BuiltIn;
};

constexpr Colour kColours[] = {
    {"window", QPalette::Window, 0x22252b},
    {"window-text", QPalette::WindowText, 0xdfe3ea},
    {"base", QPalette::Base, 0x16181c},
    {"alternate-base", QPalette::AlternateBase, 0x2b2f37},
    {"text", QPalette::Text, 0xe9ecf1},
    {"placeholder-text", QPalette::PlaceholderText, 0x98a1b0},
    {"button", QPalette::Button, 0x3a404b},
    {"button-text", QPalette::ButtonText, 0xe9ecf1},
    {"light", QPalette::Light, 0x59616f},
    {"midlight", QPalette::Midlight, 0x48505d},
    {"mid", QPalette::Mid, 0x3d434e},
    {"dark", QPalette::Dark, 0x1a1c21},
    {"shadow", QPalette::Shadow, 0x0c0d10},
    {"highlight", QPalette::Highlight, 0x4fb3d9},
    {"highlighted-text", QPalette::HighlightedText, 0x0c1418},
    {"link", QPalette::Link, 0x7ccbe9},
    {"bright-text", QPalette::BrightText, 0xf2b455},
    {"tool-tip-base", QPalette::ToolTipBase, 0x3a404b},
    {"tool-tip-text", QPalette::ToolTipText, 0xe9ecf1},
};

// Words beginning with @ are not Qt syntax: ApplyTheme replaces them before the sheet is set, and
// a new one needs its own replacement there. References such as palette(mid) are left for Qt to
// resolve.
const QString kBaseSheet = QStringLiteral(R"(
QToolTip { color: @tip-text; background: @tip-base; border: 1px solid palette(light); padding: 3px; }
QMenuBar { background: palette(window); }
QMenuBar::item { padding: 4px 9px; background: transparent; border-radius: 4px; }
QMenuBar::item:selected { background: palette(button); }
QMenu { background: palette(base); border: 1px solid palette(light); padding: 3px 0; }
QMenu::item { padding: 2px 20px 2px 10px; }
QMenu::item:selected { background: palette(highlight); color: palette(highlighted-text); }
QMenu::item:disabled { color: @muted; }
QMenu::indicator { left: 6px; }
QMenu::separator { height: 1px; background: palette(midlight); margin: 3px 8px; }
QToolBar { border: none; border-bottom: 1px solid palette(mid); padding: 1px 4px; spacing: 1px; }
QToolBar::separator { background: palette(mid); width: 1px; margin: 5px 6px; }
QStatusBar { background: palette(dark); }
QStatusBar::item { border: none; }
QPushButton, QToolButton { background: palette(button); border: 1px solid palette(midlight); border-radius: 4px; }
QPushButton { padding: 3px 10px; }
QToolButton { padding: 2px; }
QToolButton[autoRaise="true"] { background: transparent; border-color: transparent; }
QPushButton:hover, QToolButton:hover { background: palette(midlight); }
QPushButton:pressed, QToolButton:pressed { background: palette(dark); }
QPushButton:checked, QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }
QPushButton:focus, QToolButton:focus { border-color: palette(highlight); }
QPushButton:disabled { background: transparent; border-color: palette(mid); }
QPushButton[look="primary"]:enabled, QToolButton[look="primary"]:enabled { background: palette(highlight); color: palette(highlighted-text); font-weight: 600; }
QPushButton[look="primary"]:hover, QPushButton[look="primary"]:focus { border-color: palette(text); }
QLineEdit { background: palette(base); border: 1px solid palette(midlight); border-radius: 4px; padding: 2px 3px; }
QLineEdit:focus { border-color: palette(highlight); }
QLineEdit:disabled { background: transparent; border-color: palette(mid); }
QPlainTextEdit, QListView, QTableView { border: 1px solid palette(mid); }
QPlainTextEdit:focus, QListView:focus { border-color: palette(highlight); }
QAbstractSpinBox QLineEdit, QComboBox QLineEdit { border: none; padding: 0; }
QGroupBox { border: 1px solid palette(mid); border-radius: 6px; margin-top: 8px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: @muted; }
QScrollBar { background: transparent; }
QScrollBar:horizontal { height: 12px; }
QScrollBar:vertical { width: 12px; }
QScrollBar::handle { background: palette(light); border-radius: 3px; margin: 3px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:hover { background: palette(highlight); }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QFrame[look="card"] { background: palette(alternate-base); border: 1px solid palette(mid); border-radius: 6px; }
QLabel[look="heading"] { color: @muted; font-weight: 600; }
QLabel[look="muted"] { color: @muted; }
QPushButton[look="heading"] { background: transparent; border-color: transparent; text-align: left; font-weight: 600; padding: 4px; }
QPushButton[look="heading"]:hover, QPushButton[look="heading"]:focus { background: palette(button); }
)");

QPalette PaletteOf(const QString& declarations)
{
    QPalette palette;
    for (const Colour& colour : kColours) {
        // The name must stand at the start or follow a semicolon or white space, so "text" does
        // not match inside "window-text". The value ends at the next semicolon or white space, so
        // a notation with spaces in it would be cut short; "#e8e8e8" or "white" is taken whole.
        const QRegularExpression declaration(QString(R"((?:^|[;\s])%1\s*:\s*([^;\s]+))").arg(colour.Name));
        // A missing declaration captures an empty string and a misspelt colour does not parse;
        // both give an invalid QColor, so only that entry falls back to its built-in value.
        const QColor chosen(declaration.match(declarations).captured(1));
        palette.setColor(colour.Role, chosen.isValid() ? chosen : QColor(colour.BuiltIn));
    }
    // Taken after the loop, so disabled text follows the skin's placeholder colour. Only the
    // Disabled group changes; active and inactive text keep full strength.
    QColor faded = palette.color(QPalette::PlaceholderText);
    faded.setAlphaF(0.65F);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faded);
    return palette;
}

const char* NameOf(Look look)
{
    // Indexed by the value of Look, so the order must match the enumerators. A new look needs an
    // entry here, or the index runs past the end.
    constexpr const char* kNames[] = {"card", "heading", "muted", "primary", "console"};
    return kNames[int(look)];
}

} // namespace

void ApplyTheme(const QString& skin)
{
    // The block ends at the first closing brace. A skin without one captures nothing, which leaves
    // the whole palette built in.
    static const QRegularExpression paletteBlock(R"(\bPalette\s*\{([^}]*)\})");
    const QPalette palette = PaletteOf(paletteBlock.match(skin).captured(1));
    // The block has to go because Qt would read it as a rule for widgets of type Palette. The skin
    // comes last, so at equal specificity its rules win over the base sheet's.
    QString sheet = kBaseSheet + QString(skin).remove(paletteBlock);
    // Done after joining, so a skin may use the placeholders too. With the built-in colours,
    // @muted becomes #98a1b0.
    sheet.replace("@muted", palette.color(QPalette::PlaceholderText).name());
    // Style sheets know no tooltip colours of the palette.
    sheet.replace("@tip-text", palette.color(QPalette::ToolTipText).name());
    sheet.replace("@tip-base", palette.color(QPalette::ToolTipBase).name());

    // The sheet set below is never empty, so this block runs on the first call only; later calls
    // just exchange the colours and rules, and do not put "Inter" in front of the families again.
    // QApplication takes ownership of the style.
    if (qApp->styleSheet().isEmpty()) {
        QApplication::setStyle(new FlatStyle);
        QFont font = QApplication::font();
        font.setFamilies({"Inter", font.family()});
        QApplication::setFont(font);
    }
    QApplication::setPalette(palette);
    qApp->setStyleSheet(sheet);
}

void SetLook(QWidget* widget, Look look)
{
    // Qt matches property selectors when it polishes a widget, so the look belongs on the widget
    // before it is first shown; a later change needs a repolish to become visible.
    widget->setProperty("look", NameOf(look));
    if (look == Look::Console) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // The system's fixed font brings its own size, so it is brought to the size the
        // application font has at this moment.
        font.setPointSizeF(QApplication::font().pointSizeF());
        widget->setFont(font);
    }
}

} // namespace kv
