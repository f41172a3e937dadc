#pragma once

#include "processform/description/ProcessDescription.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::catalogue {

/// What a parameter and an option have in common. Modes and sibling processes refer to it by its key.
struct Item {
    QString Key;
    QString Flag;
    QString Label;
    QString Help;

    /// The key as the page shows it.
    QString Name() const { return Key.section('.', 0, 0).replace('_', ' ').toUpper(); }
};

/// One end of a range: a number, or a word for a figure of the input such as "length".
struct Limit {
    QString Text;
    double Value = 0; ///< For a word, a typical figure; it stands until the page knows the real one.
    int FitType = 0;  ///< The slider type that makes the page fit this limit to the input; 0 for a number.
};

struct Param : Item {
    ParamKind Kind = ParamKind::Number;
    bool Whole = false;
    bool Optional = false;
    bool HasRange = false;
    Limit Low;
    Limit High;
    QString Default;
    QString Example;
    std::optional<double> SliderTop;
    std::optional<double> Centre;
    std::optional<int> Decimals;
    std::optional<int> SliderType;

    bool Unused() const { return Key.isEmpty(); }
    bool TakesValue() const;
    bool TakesFile() const { return Kind != ParamKind::Number && Kind != ParamKind::Text; }
};

struct Mode {
    QString Words; ///< What follows the command's own words; empty for nothing.
    QString Name;
    QStringList Items;
    QString Description;
};

struct Process {
    int Number = 0;
    QString Name;
    QString Family;
    QString Caption;
    QMap<int, QString> ModeCaptions;
    QString Hint;
    QStringList Help;
    QStringList Command; ///< Program and sub-program.
    QString ShownProgram;
    bool EveryMode = false;
    QList<Mode> Modes; ///< Empty for a process without a command.
    QList<Param> Params;
    QList<Item> Options;

    /// The caption without the name that leads it.
    QString Title() const;
    QString Summary() const { return Hint.isEmpty() ? Title() : Hint; }
    QString Program() const { return ShownProgram.isEmpty() ? Command.value(0) : ShownProgram; }
    /// Parameters and options count from 1; 0 when there is none of that key.
    int ParamNumber(const QString& key) const;
    int OptionNumber(const QString& key) const;
    /// A mode's command words and items as a user would type them, optional items in parentheses.
    QString Synopsis(const Mode& mode) const;
};

struct GridRow {
    QString Heading;
    QList<int> Processes;
};

struct Catalogue {
    QMap<int, Process> Processes;
    QMap<int, QList<GridRow>> Grids;
    QMap<int, QString> DocumentPages;
    QList<QList<int>> Siblings;
    QMap<QString, QString> Examples; ///< File name to contents.
};

/// Generated texts by their path in the program folder.
using Files = QMap<QString, QString>;

} // namespace kv::catalogue
