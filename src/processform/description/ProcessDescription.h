#pragma once

#include <QList>
#include <QString>

namespace kv {

/// Processes with many parameters are described in a file of their own, with another numbering of the options.
enum class DescriptionForm { Short = 1, Long = 2 };

constexpr int kMaxModes = 20;
constexpr int kMaxModeItems = 37;
constexpr int kMaxParams = 28;
constexpr int kMaxOptions = 10;

DescriptionForm DescriptionKind(int processNo);

/// "CmdData.txt" or "CmdData2.txt".
QString DescriptionFileName(DescriptionForm form);

constexpr int ParamLimit(DescriptionForm form)
{
    return form == DescriptionForm::Long ? kMaxParams : 10;
}

/// What a parameter takes. A description may hold any other number, which means a number only.
enum class ParamKind {
    Number = 0,
    NumberOrBreakpoints = 1,
    Text = 2, ///< Typed where a file name would be; it has no data panel.
    NumberOrColumn = 3,
    Table = 4, ///< Data that cannot be drawn.
    Pairs = 5, ///< Two columns that can.
    Breakpoints = 6,
    NumberOrTable = 7,
    NumberOrPairs = 8,
    Column = 9,
};

struct ParamEntry {
    QString Name;
    QString Flag; ///< Such as "-f"; joined to the front of the value on the command line.
    QString ShortHelp;
    QString LongHelp;
    bool Required = true;
    ParamKind Kind = ParamKind::Number;
    int SliderType = 1; ///< 0 none, 2 two-sided; 3 and 10 to 69 ask for a range fitted to the input.
    int SliderMin = 0;
    int SliderMax = 0;
    int SliderPos = 0;
    bool Scaled = false; ///< The slider spans 0 to High; otherwise its position is the value.
    int Decimals = 0;
    // Texts, because they are shown and written exactly as the description spells them.
    QString Low;
    QString Reference; ///< The value at the middle of a two-sided slider.
    QString High;
    QString Default;
    QString SliderHigh;  ///< Optional: the value at the slider's top end, where High lies far beyond the useful values.
    QString Example;     ///< Optional: a data file in the program's Examples folder to start from.
    bool IsTime = false; ///< Set by the range fitting: a time within the input.

    bool HasSlider() const { return SliderType != 0; }
    bool TwoSided() const { return SliderType == 2; }
    /// The user chooses between a number and a data file.
    bool Switchable() const;
    bool FileOnly() const;
    /// The graph editor can draw the parameter's data.
    bool Graphable() const;
};

struct OptionEntry {
    QString Name;
    QString Flag;
    QString ShortHelp;
    QString LongHelp;

    QString Caption() const { return Name.toUpper() + " " + ShortHelp; }
};

struct ModeEntry {
    QString Number; ///< As written on the command line; "0" for none.
    QString Name;
    QString Description;
    /// In command-line order. Negative: optional; 0: the mode has no parameters.
    QList<int> Items;
};

/// Modes, parameters and options are numbered from 1.
struct ProcessDescription {
    DescriptionForm Form = DescriptionForm::Short;
    QString Program;
    QString Subprogram;
    QString Title;
    /// Above 1 when all the modes are run, each as a parameter set of its own.
    int ModeSetCount = 1;
    QList<ModeEntry> Modes;
    QList<ParamEntry> Params;
    QList<OptionEntry> Options;

    int ModeCount() const { return int(Modes.size()); }
    int ParamCount() const { return int(Params.size()); }
    int OptionCount() const { return int(Options.size()); }

    /// An empty entry for a number that the description does not have.
    const ModeEntry& Mode(int mode) const;
    const ParamEntry& Param(int param) const;
    const OptionEntry& Option(int option) const;

    /// The parameter, or the option, that a mode item names; 0 when it names none.
    int ParamOfItem(int item) const;
    int OptionOfItem(int item) const;

    /// Program, sub-program and the mode's number on the command line.
    QString CommandStem(int mode) const;
};

} // namespace kv
