#pragma once

#include "platform/observe/Watched.h"

#include <QString>
#include <QSysInfo>

#include <span>

namespace kv {

inline constexpr int kMinRows = 2;
inline constexpr int kMaxRows = 16;
inline constexpr int kMinCols = 12;
inline constexpr int kMaxCols = 99;
inline constexpr int kDefaultMemsize = 1000;

/// The value of the settings key Winver, which older files hold: the system the program runs on.
inline QString SystemName()
{
    return QSysInfo::kernelType();
}

/// As the settings file stores the system's default output, which older files name so too.
inline const QString kDefaultWaveDevice = QStringLiteral("MediaPlayer/WaveMapper");
/// As the settings page shows it.
inline const QString kDefaultWaveDeviceShown = QStringLiteral("Default output of the system");
/// The name by which settings files mean the built-in skin.
inline const QString kBuiltInSkin = QStringLiteral("Office2007 Black");
inline const QString kDefaultWebDocsBase = QStringLiteral("https://www.composersdesktop.com/docs/html/");

/// The values of the settings file other than its folders and switches.
struct Settings {
    QString SettingsTitle;
    QString Winver = SystemName();
    int Memsize = kDefaultMemsize;
    int Bitsize = 16;
    QString SoundExt = ".wav";
    int NoRows = 10;
    int VisibleRows = 8;
    int NoCols = kMinCols;
    QString WaveDevice = kDefaultWaveDevice;
    int FirstAudioDev = 0;
    int LastAudioDev = 0;
    QString Viewer;
    QString PresetsSetting;
    QString GlobalPresetsFile;
    QString PoolSetting;
    QString FavouritesFile;
    QString SkinName;
    QString WebDocsBase = kDefaultWebDocsBase;
};

/// The ticks of the Options menu. The first fifteen are stored in the settings file.
struct Options {
    Watched<bool> Autoplay{true};
    Watched<bool> PastePreview{true};
    Watched<bool> UseMarks{true};
    Watched<bool> ShowHints{true};
    Watched<bool> AutoFFT{true};
    Watched<bool> UseProjdir{true};
    Watched<bool> RunCsd;
    Watched<bool> AutoScaleTV{true};
    Watched<bool> UseGlobalPresets;
    Watched<bool> Warnings;
    Watched<bool> HideOptionalParams;
    Watched<bool> UseWebDocs{true};
    Watched<bool> AskPersonalSettings;
    Watched<bool> Autoscale;
    Watched<bool> Formscale;

    Watched<bool> SkipParams;
    Watched<bool> Batchrun;
    Watched<bool> ResetParamsOnExit;
    Watched<bool> ShowQuickHelp;
};

struct StoredOption {
    const char* Key;
    Watched<bool> Options::*Tick;
};

/// The stored options in the order of the first-run file.
std::span<const StoredOption> StoredOptions();

} // namespace kv
