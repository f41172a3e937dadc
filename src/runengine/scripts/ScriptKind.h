#pragma once

namespace kv {

/// Which template writes the cell batch of a process.
enum class ScriptKind {
    Unknown = 0,
    Source = 1,
    Info = 2,
    Play = 3,
    Data = 4,
    Analysis = 7,
    Synthesis = 8,
    Sound = 9,
    ConvertedSound = 10,
    MonoSound = 11,
    StereoSound = 12,
    MultichannelMix = 13,
    Mixfile = 14,
    Premix = 15,
    Spectral = 20,
    SpectralPair = 21,
    Extraction = 22,
    Glide = 23,
    DerivedData = 30,
    PitchPair = 31,
    PitchSynchronous = 32,
    SoundOutputs = 40,
    SpectralOutputs = 41,
    SplitChannels = 42,
    ExtractChannels = 43,
    /// One parameter set for each channel, within the template that the process has otherwise.
    ChannelSets = 50,
    PanMix = 51,
    PatchCell = 70,
    UserBatch = 300,
    CsoundSource = 350,
    Csound = 351,
    Paulstretch = 355,
};

ScriptKind ScriptKindForProg(int process, int mode, int infile2Count = 0, int channelSetCount = 0);

/// Whether the parameter form shows its BALANCE option.
bool OffersBalance(ScriptKind kind);

/// The output is the source of its row.
constexpr bool MakesSource(ScriptKind kind)
{
    return kind == ScriptKind::Source || kind == ScriptKind::CsoundSource;
}

/// False for the runs that only report, play or write a data file; they are no part of a patch.
constexpr bool MakesCell(ScriptKind kind)
{
    return kind != ScriptKind::Info && kind != ScriptKind::Play && kind != ScriptKind::Data;
}

} // namespace kv
