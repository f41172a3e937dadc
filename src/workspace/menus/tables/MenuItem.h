#pragma once

#include <QString>

#include <vector>

namespace kv {

/// The modes of the loudness process that the level presets use.
enum class LevelMode { Gain = 2, Normalise = 4 };

/// One line of a process menu. In the tables a bare number stands for the item that runs that process.
struct MenuItem {
    enum class Type {
        Process,
        /// A fixed setting of the loudness process, which runs without the parameter page.
        Preset,
        Separator,
        /// Only labels the items below it.
        Heading,
        /// Explains its family when it is clicked.
        Title,
        Submenu,
        /// Pops up the menu of a family.
        Opener,
        /// Opens the process-grid window.
        ProcessTable,
    };

    MenuItem(int process, int mode = 1) : Kind(Type::Process), Process(process), Mode(mode), Hint(process) {}
    explicit MenuItem(Type kind, const QString& caption = {}) : Kind(kind), Caption(caption) {}

    [[nodiscard]] MenuItem Named(const QString& name) const { return With(&MenuItem::Name, name); }
    [[nodiscard]] MenuItem Captioned(const QString& caption) const { return With(&MenuItem::Caption, caption); }
    [[nodiscard]] MenuItem Keyed(const QString& key) const { return With(&MenuItem::Key, key); }
    [[nodiscard]] MenuItem Hinted(int process) const { return With(&MenuItem::Hint, process); }
    [[nodiscard]] MenuItem Unhinted() const { return Hinted(0); }
    /// The item is there for its keys alone.
    [[nodiscard]] MenuItem Hidden() const { return With(&MenuItem::Visible, false); }

    bool RunsProcess() const { return Kind == Type::Process || Kind == Type::Preset; }

    Type Kind;
    int Process = 0;
    int Mode = 1;
    /// The process that the status bar describes while the item is highlighted; 0 for none.
    int Hint = 0;
    QString Name;
    /// Empty where the catalogue supplies it.
    QString Caption;
    QString Key;
    bool Visible = true;

    /// Of a preset: decibels of gain, or the peak level to reach.
    QString Level;
    /// Of a title.
    QString Explanation;
    /// Of a submenu.
    std::vector<MenuItem> Items;
    /// Of an opener: the name of a ProcessFamily.
    QString Family;
    /// Of a process table.
    int Group = 0;

private:
    template <typename Field>
    MenuItem With(Field MenuItem::*field, const Field& value) const
    {
        MenuItem item = *this;
        item.*field = value;
        return item;
    }
};

using MenuItems = std::vector<MenuItem>;

// The vocabulary of the tables.
namespace menu {

inline const MenuItem kLine{MenuItem::Type::Separator};

inline MenuItem Item(int process, int mode = 1)
{
    return {process, mode};
}

/// The textures open in the mode that takes no set of pitches.
MenuItem Texture(int process);
MenuItem Preset(const QString& name, const QString& caption, LevelMode mode, const QString& value);
MenuItem Heading(const QString& caption);
MenuItem Title(const QString& caption, const QString& explanation);
MenuItem Submenu(const QString& caption, MenuItems items);
MenuItem Opener(const QString& name, const QString& caption, const QString& family, const QString& key = {});
MenuItem ProcessTable(int group, const QString& key = {});

} // namespace menu
} // namespace kv
