/*
 * Reads the figures of single input files and puts into words where several inputs disagree.
 * ReadInputFormat makes one record for each file, and InputFormatDifferences compares a list of
 * such records, figure by figure, with the first of them.
 */
#include "workspace/inputs/InputFormats.h"

#include "platform/audio/SoundFile.h"
#include "platform/files/Paths.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/ChannelFiles.h"

#include <QStringList>

#include <functional>

namespace kv {

std::optional<InputFormat> ReadInputFormat(const QString& path, const QString& name)
{
    const QString extension = LowerExtensionOf(path);
    // An analysis file is judged by the .wav of the same base name, with any channel mark dropped.
    // If that sound cannot be opened, there is no format to give.
    const QString sound = extension == ".ana" ? PathWithoutChannel(path) + ".wav" : path;
    if (extension != ".ana" && FileTypeOf(path) != FileType::Sound)
        return std::nullopt;
    const std::optional<SoundFile> file = SoundFile::Open(sound);
    if (!file)
        return std::nullopt;
    const SoundFormat format = file->Format();
    // 16 bits give "16-bit", and 32 bits of float give "32-bit float".
    return InputFormat{.Name = name,
                       .SampleRate = format.SampleRate,
                       .Channels = format.Channels,
                       .SampleType = QString::number(format.Bits) + (format.IsFloat ? "-bit float" : "-bit")};
}

QStringList InputFormatDifferences(const QList<InputFormat>& inputs, FiguresCompared compared)
{
    struct Figure {
        const char* Name;
        std::function<QString(const InputFormat&)> Text;
    };
    // The sample rate is compared whatever the caller asks for; the other figures are added on
    // request.
    QList<Figure> figures{
        {"sample rate", [](const InputFormat& input) { return QString::number(input.SampleRate) + " Hz"; }},
    };
    if (compared.Channels)
        figures.append({"channels", [](const InputFormat& input) { return QString::number(input.Channels); }});
    if (compared.SampleTypes)
        figures.append({"sample type", [](const InputFormat& input) { return input.SampleType; }});

    QStringList lines;
    for (const Figure& figure : figures) {
        QStringList values;
        bool differ = false;
        for (const InputFormat& input : inputs) {
            const QString value = figure.Text(input);
            // The first input has nothing to differ from. With 44100, 44100 and 48000 Hz the third
            // sets the flag, and the line then names all three, so the user sees which one is odd.
            // A list of one or none yields no lines.
            differ |= !values.isEmpty() && value != figure.Text(inputs.first());
            values << input.Name + ": " + value;
        }
        if (differ)
            lines << QString(figure.Name) + "  -  " + values.join(",  ");
    }
    return lines;
}

} // namespace kv
