#pragma once

#include "editors/mix/list/MixList.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/hosts/RunHosts.h"
#include "starter/signal/SignalFile.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ProcessNumbers.h"

#include <algorithm>

namespace kv::sweep {

/// Stands for the mix editor as a user uses it who mixes the sounds that it lists on opening, one after another,
/// and presses MIX. Away from the grid that user adds the sweep's own sounds.
class SweepMixEditor : public MixEditorHost {
public:
    SweepMixEditor(const QString& tempDir, QStringList ownSounds)
        : m_temp(AsFolder(tempDir)), m_ownSounds(std::move(ownSounds))
    {
    }

    /// A sound that a mixfile of this kind cannot hold was offered; the process does not take such input.
    bool Refused = false;

    MixResult ShowMixEditor(const MixRequest& request) override
    {
        QStringList sounds;
        if (!request.Infile.isEmpty())
            sounds << request.Infile;
        for (const QString& name : LinesOf(m_temp + kInputsListName)) {
            if (!name.trimmed().isEmpty())
                sounds << m_temp + name.trimmed();
        }
        const bool multichannel = request.ProcessNo == process::MultichannelMix;
        if (sounds.isEmpty()) {
            for (const QString& sound : m_ownSounds) {
                if (multichannel || ChannelsOf(sound) <= 2)
                    sounds << sound;
            }
        }
        const std::optional<MixList> list = multichannel ? MultichannelList(sounds) : StereoList(sounds);
        if (!list) {
            Refused = true;
            return {};
        }
        const QString mixfile = m_temp + request.CellFile + (multichannel ? ".mmx" : ".mix");
        if (!WriteRunnableMixfile(*list, m_temp, mixfile, "~mixsound_" + request.CellFile.mid(1) + "_"))
            return {};
        return {.ComStr = {.ProcessNo = request.ProcessNo,
                           .Mode = 1,
                           .Built = 1,
                           .Program = multichannel ? "newmix multichan " : "submix mix ",
                           .Params = multichannel ? " -s0" : ""}};
    }

private:
    static int ChannelsOf(const QString& sound)
    {
        try {
            return starter::ReadFacts(sound.toStdString()).Channels;
        } catch (...) {
            return 0;
        }
    }

    /// Lines of time, channels, and a level and a place for each channel; mono and stereo sounds only.
    static std::optional<MixList> StereoList(const QStringList& sounds)
    {
        MixList list;
        const QString level = QString::number(1.0 / double(sounds.size()), 'f', 3);
        for (qsizetype i = 0; i < sounds.size(); ++i) {
            const QString start = QString::number(0.5 * double(i), 'f', 1);
            const int channels = ChannelsOf(sounds[i]);
            if (channels != 1 && channels != 2)
                return {};
            list.Sounds << sounds[i];
            list.Params << (channels == 1 ? start + " 1 " + level + (i % 2 == 0 ? " L" : " R")
                                          : start + " 2 " + level + " L " + level + " R");
        }
        return list;
    }

    /// The output's channel count first, then each channel of each sound sent to a speaker of its own.
    static std::optional<MixList> MultichannelList(const QStringList& sounds)
    {
        constexpr int kSpeakers = 4;
        MixList list;
        list.Sounds << QString::number(kSpeakers);
        list.Params << QString();
        for (qsizetype i = 0; i < sounds.size(); ++i) {
            const int channels = ChannelsOf(sounds[i]);
            if (channels < 1)
                return {};
            QString params = QString::number(0.5 * double(i), 'f', 1) + ' ' + QString::number(channels);
            for (int channel = 1; channel <= channels; ++channel) {
                const int speaker = int((i + channel - 1) % kSpeakers) + 1;
                params += QString(" %1:%2 0.5").arg(channel).arg(speaker);
            }
            list.Sounds << sounds[i];
            list.Params << params;
        }
        return list;
    }

    QString m_temp;
    QStringList m_ownSounds;
};

} // namespace kv::sweep
