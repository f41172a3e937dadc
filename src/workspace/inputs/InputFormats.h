#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

/// What CDP compares of the sounds that one process reads together.
struct InputFormat {
    QString Name; ///< as the user knows the input: its cell, or its file
    int SampleRate = 0;
    int Channels = 0;
    QString SampleType; ///< "16-bit", "24-bit", "32-bit float" ...
};

/// The format of a sound file, or of the sound that an analysis file was made from when that sound is beside it.
/// Empty for a file of neither kind.
std::optional<InputFormat> ReadInputFormat(const QString& path, const QString& name);

/// What is compared besides the sample rate.
struct FiguresCompared {
    /// Of sounds that the process reads as they are; those that it reads channel by channel are split first.
    bool Channels = false;
    /// Analysis files keep the sample type of the sound they came from, and spectral processes compare it.
    bool SampleTypes = false;
};

/// One line for each figure in which the inputs differ, naming each input with its figure; empty when they agree.
QStringList InputFormatDifferences(const QList<InputFormat>& inputs, FiguresCompared compared);

} // namespace kv
