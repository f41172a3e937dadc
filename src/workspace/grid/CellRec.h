#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

/// The count that a stored channel text stands for: a number, or "M", "S", "Q" or "O"; otherwise 0.
int ChannelCode(const QString& channelText);

/// The first entry of a packed "#3|a|b|c|" field; an ordinary field is only trimmed.
QString FirstMultiValue(const QString& field);

/// One cell of the patch grid, in the order of its cell file. Numbers are kept as the text that was stored, since a
/// patch written by hand may hold anything there.
struct TCellRec {
    QString CellName;
    QString Length = "0"; ///< seconds
    QString ProgId = "0"; ///< the process number, or a kind of cell such as a row source
    QString Mode = "0";
    QString ScriptName;
    QString Program;
    QString Params;
    QString Flags;
    QString Infile2;
    QString Channels;
    double LoopStart = 0.0;
    double LoopEnd = -1.0; ///< -1: to the end of the file
    QString OutFile;
    QString InFile; ///< of a source: the user's own file, which is never changed
    QString SavedAs;
    QString Peaks;        ///< one value for each channel, each followed by a tab
    bool Segment = false; ///< the process ran on a Selection
    QString Balance;      ///< "B" when the output's loudness was matched to the input's

    std::optional<int> ProcessNo() const;
    std::optional<int> ModeNo() const;
    int ChannelCount() const { return ChannelCode(Channels); }
    QStringList PeakList() const;
    void SetPeakList(const QStringList& peaks);
    /// A new sound in the cell. A loop that reached the end of the old sound reaches the end of this one; a Selection
    /// inside the sound stays where it was.
    void TakeLength(const QString& seconds);
    /// The loop runs from the start to the end of the sound, or has no end.
    bool LoopIsWhole(double length) const;

    bool operator==(const TCellRec&) const = default;
};

} // namespace kv
