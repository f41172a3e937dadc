#pragma once

#include <QString>

#include <optional>
#include <span>

namespace kv {

inline constexpr int kMaxColumnOperations = 12;
inline constexpr int kConvertPitchesGroup = 240;

enum class OperationType { Convert, Sort, Eliminate, Generate, Info, Table, None };

/// How the output's length compares with the input's.
enum class LengthSign { Same, Longer, Open, Shorter };

/// How an operation is brought about. Several do not work in `columns` as its flags promise.
enum class Recipe {
    Plain,
    /// The answer comes on standard output.
    Printed,
    /// The program writes over its first file, so it is given a copy.
    InPlace,
    /// Writes STEM_0.txt, STEM_1.txt and so on.
    Separated,
    /// Writes STEM.0, STEM.1 and so on.
    Partitioned,
    /// Equal intervals of the size that the count of divisions gives.
    Divisions,
    /// The flag is applied to the column 1 to N, with the file's first value as its parameter.
    Series,
    // The editor does these two itself.
    SkipEveryNth,
    PerLine,
};

enum class SliderScale {
    /// The value is the slider's position.
    Whole,
    Linear,
    /// The left half runs from 0 to the middle value, the right half from there to the highest.
    TwoSided,
    /// The value is a word, and the slider plays no part.
    Text,
};

struct ColParamDesc {
    bool Required;
    const char* Label;
    const char* Unit;
    SliderScale Scale;
    int ScrollMin;
    int ScrollMax;
    const char* Low;
    const char* Mid;
    const char* High;
    const char* Default;
    const char* Hint;
};

struct ColumnOperation {
    const char* Button;
    const char* MenuItem;
    OperationType Type;
    const char* Flag;
    LengthSign Length;
    const char* Description;
    std::optional<ColParamDesc> Param;
    std::optional<ColParamDesc> Threshold;
    kv::Recipe Recipe = Recipe::Plain;
};

/// What the operations of a group work on.
enum class GroupInput { OneColumn, WholeFile, SeveralFiles };

struct ColumnGroup {
    /// Also the number of the process that opens the editor on this group.
    int Code;
    const char* Title;
    const char* Menu;
    const char* Submenu;
    const char* Key;
    GroupInput Input;
    std::span<const ColumnOperation> Operations;

    /// Counted from 1; null when the group has no such operation.
    const ColumnOperation* Operation(int number) const;
};

std::span<const ColumnGroup> ColumnGroups();
/// Null for an unknown code.
const ColumnGroup* FindColumnGroup(int code);

/// The text that a slider position stands for; nothing where that lies outside the range.
std::optional<QString> ValueAtPosition(const ColParamDesc& param, int position);
/// Nothing when the text is no number.
std::optional<int> PositionOfValue(const ColParamDesc& param, const QString& text);

/// The value that the operation's parameter starts at. Where a fixed default would cap every value or drop them
/// all, it is the middle of the numbers in `lines`, so that a first run changes some values and keeps others.
QString StartingValue(const ColumnOperation& operation, const QStringList& lines);

} // namespace kv
