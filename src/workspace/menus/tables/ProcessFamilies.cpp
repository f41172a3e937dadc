/*
 * Holds the tables of the family popups and joins them into one list that lasts as long as the
 * program. Four functions build the families by area, and ProcessFamilies calls them once, on
 * first use. A bare number among the lines becomes a process item in mode 1 through the converting
 * constructor of MenuItem, with its caption left to the catalogue. Opener lines refer to other
 * families by name, also across the four functions. AllMenuEntries walks the finished list and
 * keeps pointers to its items, so the list must not change once it is built.
 */
#include "workspace/menus/tables/ProcessFamilies.h"

namespace kv {
namespace {

using namespace menu;

// Builds a line of the Info family in mode 1. The caption is written in the table, so CaptionsOf
// does not turn to the catalogue for it. The hint, which the constructor sets to the process
// number, is cleared, so the status bar has no process to describe while the line is highlighted.
MenuItem Info(const QString& name, const QString& caption, int process)
{
    // Named, Captioned and Unhinted each return a changed copy and leave the item they are called
    // on as it was, so their results have to be chained or stored; a call on a line of its own
    // would have no effect.
    return Item(process).Named(name).Captioned(caption).Unhinted();
}

// clang-format off

std::vector<ProcessFamily> EditMixFamilies()
{
    // A process may stand in several families: 2113 is PasteSnd2 in QikEdit and PasteSnd1 in Edit,
    // and the names tell the two lines apart. Only the one in Edit carries Ctrl+Alt+V, but
    // KeyOfProcessItem compares process and mode, so the key can be found for the other too. In
    // Level, the Normalise presets hold a linear peak and the Gain presets decibels: a peak of -6
    // dB is 10^(-6/20) = 0.501187, while a cut of 6 dB is written "-6". The openers in Edit and
    // Space must spell Multicut and MCPan exactly as those families are named.
    return {
        {"QikEdit", "QikEditmenu", {
            Heading("--QUICK_EDIT--"),
            206, 208, 209, 5, 2167, kLine,
            211, Item(2113).Named("PasteSnd2").Captioned("&PASTE current sound into selected 2nd file"),
            2112, 212, 2123, 213, kLine,
            168, 1692, 169, Item(1691).Captioned("&BALANCE: mix two with balance control"), kLine,
            215, 310}},
        {"Edit", "EditMenu", {
            Title("--EDIT--",
                  "------------- EDIT PROCESSES -------------\n"
                  "Cut(and keep) or discard segments of sound;\n"
                  "Insert sound, processed segment, silence(s);\n"
                  "Mask segments or switch \"tracks\";\n"
                  "Splice and sequence sounds."),
            Item(206).Named("Cut1"), 208, 209, 210, 2167, 2810, kLine,
            Opener("MultiCuts1", "MULTI-CUTS: extract multiple segments", "Multicut"), kLine,
            211, Item(2113).Named("PasteSnd1").Captioned("&PASTE current sound into 2nd sound").Keyed("Ctrl+Alt+V"),
            2112, 212, 2123, 2122, 2131, 2142, kLine,
            213, 214, 2141, 1201, 1202}},
        {"Multicut", "MulticutMenu", {
            Title("--CUT_SEGMENTS--",
                  "--------- MULTI-CUTS MENU --------\n"
                  "Cut segments to multiple outfiles:\n"
                  "at listed times, zero-crossings, by gate level, randomly etc."),
            2091, 2081, 216, 164, 2092, 1182, 2133, Item(2132).Named("Randcuts2"), kLine,
            2062, 2181, 2182, 2103}},
        {"Level", "LevelMenu", {
            Title("--LEVEL--",
                  "------------ LEVEL PROCESSES -----------\n"
                  "Set or alter soundfile level (gain);\n"
                  "invert phase, remove low-level signal"),
            195,
            Preset("LevelNorm0", "&0 Normalize to 0dB", LevelMode::Normalise, "1.0"),
            Preset("LevelNorm3", "&1 Normalize to -3dB", LevelMode::Normalise, "0.707946"),
            Preset("LevelNorm6", "&2 Normalize to -6dB", LevelMode::Normalise, "0.501187"),
            Preset("LevelGn3", "&3 Gain +3dB boost", LevelMode::Gain, "3"),
            Preset("LevelGn6", "&4 Gain +6dB boost", LevelMode::Gain, "6"),
            Preset("LevelGnMin3", "&5 Gain -3dB cut", LevelMode::Gain, "-3"),
            Preset("LevelGnMin6", "&6 Gain -6dB cut", LevelMode::Gain, "-6"),
            1958, 1955, 1959, kLine,
            1956, 1941, 2200, kLine,
            2780, 1181, 2783}},
        {"Chans", "ChansMenu", {
            Title("--CHANNELS--",
                  "------------- CHANNEL PROCESSES -----------\n"
                  "Extract or interleave (merge) channels;\n"
                  "Convert channel types, re-order multi-channels."),
            215, 309, 2217, 2157, 2168, 2154, kLine,
            310, 322, 2156, 2155, 324, 323, 2158, Item(1792).Named("MchToStereo1"), kLine,
            316, 2159, 2210}},
        {"Space", "PanMenu", {
            Title("--SPATIAL--",
                  "------------- SPATIAL PROCESSES ---------\n"
                  "Position or move sounds in stereo/multi-channel space;\n"
                  "narrow or widen stereo field."),
            196, 6010, 1963, 1957, 2216, 2820, kLine,
            Opener("MCSpace1", "&MULTI-CHANNEL: spatial operations with multi-chan files", "MCPan")}},
        {"MCPan", "MCPanMenu", {
            Title("--MULTICHAN_SPATIAL--",
                  "--------- MULTI-CHANNEL SPATIAL PROCESSES ---------\n"
                  "Position or move sounds in multi-channel space."),
            1964, 1966, 1965, 1967, kLine,
            312, 313, kLine,
            2215, 2821, kLine,
            1968, 1969, kLine,
            2220, 2211}},
        {"Mix", "MixMenu", {
            Title("--MIX--",
                  "------------ MIX PROCESSES ----------\n"
                  "Mix sounds using mixfile list or quick-mix;\n"
                  "cross-fade or create \"in-between\" set."),
            179, 1791, kLine,
            168, 1692, 311, 1693, kLine,
            169, 1691, 170, kLine,
            172}},
        {"Utils", "SFUtilsMenu", {
            Title("--SOUNDFILE_UTILS--",
                  "------------ SOUNDFILE UTILITIES -----------\n"
                  "Copy soundfile to various formats, \n"
                  "change properties, cleanup functions.\n"
                  "Distort by lowering resolution, clipping, raising to a power."),
            308, Item(3081).Named("Wavex1"), 217, 2014, kLine,
            2164, 219, 2191}},
    };
}

// Builds the families from Envel to Distort. Where a line needs a mode other than 1, it is written
// with Item or Texture, since a bare number means mode 1. Envel lists Item(1511, 2) and then 1511:
// these are two lines of one process, whose captions are looked up as "1511/2" and "1511/1", with
// "1511" as the fallback for both. Grain does the same with modes 5 and 7 of 199, and there the
// names keep the lines distinct.
std::vector<ProcessFamily> SoundfileFamilies()
{
    // A submenu holds a list of its own, and CaptionsOf looks only at the list it is given, so
    // letters need to be unique within one level, not across the family. In Envel, "&REPLACE"
    // already holds R, so "RESHAPE envelope" must get another letter. The numbers 159 and 1622 are
    // the item numbers known to ChooseProcessVariant; putting 1591 or 162 here instead would skip
    // the choice between the two programs. The lines of Texture go through the function of that
    // name to get mode 5, which a bare number would lose. In Retime, 2200 has its own caption,
    // while Level and Envel leave it to the catalogue.
    return {
        {"Envel", "EnvMenu", {
            Title("--ENVELOPE--",
                  "---------------- ENVELOPE PROCESSES -------------\n"
                  "Alter sound envelope (loudness contour), applying\n"
                  "fades, swell, gate, tremolo; re-shape envelope;\n"
                  "impose or replace envelope from another sound;\n"
                  "create envelope or extract from sound."),
            Submenu("E&XTRACT envelope from sound", {
                151, kLine,
                Item(1511, 2).Named("ExtractEnv"), 1511, 1519, kLine,
                Item(1512, 2).Named("SFtoBrk"), 1512, 166}),
            Submenu("&CREATE envelope file", {Item(150).Named("EnvCreate1"), Item(1501).Named("EnvBCreate"), 163}),
            Submenu("CON&VERT envelope-file types", {1513, 1514, 1518}),
            Item(1502).Named("EnvEdit1"), 1503,
            Submenu("RESHAPE envelope", {154, 1541, 1543, kLine, 155, 1551, 1553, kLine, 156, 1561, 1563}), kLine,
            Submenu("&IMPOSE envelope from another sound", {152, 1522, 1523, 1521}),
            Submenu("&REPLACE envelope, taken from another sound", {153, 1532, 1533}), kLine,
            160, 158, 157, Item(159).Named("Swell2"), 1592, 2200, kLine,
            Item(1622).Named("Trem1"), 1021, 2015}},
        {"Filter", "FiltMenu", {
            Title("--FILTER--",
                  "---------- FILTER PROCESSES ----------\n"
                  "Modify timbre by filtering frequencies:\n"
                  "classic high/low/band/notch settings;\n"
                  "phasing effects; filtered repetitions;\n"
                  "tune sound using (time-varying) filter bank.\n"
                  "NOTE ALSO spectral filter functions."),
            185, 186, 187, kLine,
            1942, 194, 192, 193, kLine,
            188, 190, 191, 1911}},
        {"Pitch", "SFPchMenu", {
            Title("--PITCH--",
                  "------------ SPEED / PITCH PROCESSES -----------\n"
                  "Change speed and pitch of sound, including vibrato\n"
                  "and accel/decel. Stack transpositions, ring-modulation.\n"
                  "Links to spectral transposition (see also Spectral Menu)"),
            Item(197, 2).Named("Speed2"), 1972, 1971, 2800, 1973, kLine,
            201, 2016, Opener("SpecPchHdr", "--Spectral--", "Freq"), 470, 4271}},
        {"Delay", "DelayMenu", {
            Title("--REVERB/DELAY--",
                  "------- DELAY and REVERB PROCESSES---------\n"
                  "Repeat sound, optionally superimposing repeats:\n"
                  "classic reverberation plus unusual echo effects."),
            301, 302, 320, kLine,
            198, 1982, 122, 1224, 1221, kLine,
            1203, 303, kLine,
            1985, 2770, 2753, 2754, kLine,
            2751, 2750, Item(2752).Named("Shifter2"), 2776}},
        {"Seg", "SegMenu", {
            Title("--EXTEND/SEGMENT--",
                  "------------- SEGMENTATION PROCESSES ---------\n"
                  "Reverse sound or extend by looping, zig-zag, hover;\n"
                  "jumble sound segments in various ways."),
            2011, kLine,
            1191, 119, 1194, 2013, 2781, 1493, kLine,
            120, 1222, 2771, 2778, kLine,
            2760, 2761, 2772, 1115, kLine,
            2777, 2831, 2183}},
        {"Order", "OrderMenu", {
            Title("------ REORDER ------",
                  "------------- RE-ORDER SEGMENTS ---------\n"
                  "Jumble the order of segments at random,\n"
                  "sorted by times or zero-crossings etc."),
            123, 2012, 121, 1102, 2774, 2775}},
        {"Grain", "GrnMenu", {
            Title("---GRANULAR---",
                  "---------------------- GRAIN PROCESSES ---------------\n"
                  "Extend/thicken sound by granular reconstruction (\"brassage\");\n"
                  "manipulate grains in grainy sound: repeat, omit, reverse, \n"
                  "re-pitch, re-time etc."),
            Item(199, 5).Named("Grain"), Item(199, 7).Named("Sausage"), 1992, 1242, kLine,
            1991, 1381, kLine,
            1491, 148, 140, 149, 139, 1402, 147, 143, 141, 145, 142, 144}},
        {"PSOW", "FOFMenu", {
            Title("--PITCHSYNC/FOF--",
                  "--------- PITCH-SYNCHRONOUS GRAINS (FOFs) ------------\n"
                  "Manipulate pitch-synchronous grains in esp. vocal sounds:\n"
                  "time-stretch, repeat, delete, sustain grains etc."),
            250, kLine,
            262, 264, kLine,
            251, 253, 254, 255, 256, 257, 258, 259, 260, kLine,
            265, Item(266).Named("PSInterl1"), Item(267).Named("PSReplace2"), 268, 269}},
        {"Texture", "TextureMenu", {
            Title("--TEXTURE--",
                  "------------------------- TEXTURE PROCESSES ----------------\n"
                  "The Texture processes repeat and transpose sounds,\n"
                  "with pitch assigned randomly or constrained to a pitch set.\n"
                  "Further parameters determine the timing of events or event groups\n"
                  "and control the loudness of events and stereo panning."),
            Texture(1241), kLine,
            Texture(1243), Texture(125), Texture(134), Texture(135),
            Texture(126), Texture(129), Texture(132), Texture(136)}},
        {"Retime", "RetimeMenu", {
            Title("--RETIME--",
                  "------------- RETIME EVENTS ------------\n"
                  "Retime events around peaks;\n"
                  "create silences between events and\n"
                  "re-position silence-separated events."),
            2122, Item(2200).Captioned("GATE: silence low level signal to separate events"), 1192, kLine,
            Heading("RETIME PEAKS"), 270, 271, 273, 274, kLine,
            Heading("RETIME EVENTS"), 2721, 2722, 2723, 2724, 2725, 2726, 2727}},
        {"Distort", "DistortMenu", {
            Title("--WAVESETS/DISTORT--",
                  "--------------------- WAVESET DISTORTION ------------------\n"
                  "Wavesets are pseudo-wavecycles found at zero-crossings,\n"
                  "processed by repetition, omission, etc. singly or in groups.\n"
                  "Processes typically produce distortion with small groups of cycles,\n"
                  "though larger groups produce smoother and often unpredictable results."),
            103, 1051, 1113, 1116, 1041, 102, 116, kLine,
            117, 1171, 118, 1183, 101, kLine,
            2811, 1121, 1161, 109, 1151, 110, 1101}},
    };
}

// Builds the families from Reshape to SpecUtils. The numbers are also keys to other tables: 44, 98
// and 471 have rows in the notices, and 9 is an item with a newer and an older program. A mistyped
// or changed number still compiles, but it runs another process and loses the notice or the choice
// that went with the old one.
std::vector<ProcessFamily> SpectralFamilies()
{
    // The explanation of both titles in the Freq family, kept in one place so that a change
    // reaches the pitch half and the frequency half alike. The two halves are still a single list,
    // so their lines compete for the same accelerator letters.
    const QString pitchAndFrequency =
        "------------- SPECTRAL PITCH & FREQUENCY PROCESSES -----------\n"
        "Transpose sound retaining time and optionally formants,\n"
        "manipulate extracted pitch, including quantizing.\n"
        "Tune frequencies to a (variable) template; pick out frequencies\n"
        "if present; fold, squeeze or invert frequencies;\n"
        "shift or stretch frequencies to create non-harmonic sounds;\n"
        "attempt a Shephard-tone glissando";

    // Freq is also the target of the opener SpecPchHdr in the Pitch family, so a new name has to
    // be entered in both places. Titles and headings are ordinary elements of the list that merely
    // take no accelerator: "--SINGLE_FORMANT--" divides Formants to the eye, but the lines below
    // it belong to the same menu and get the same path in AllMenuEntries as those above. A real
    // level of its own would need Submenu, which adds its caption to the path.
    return {
        {"Reshape", "ReshapeMenu", {
            Title("--RESHAPE--",
                  "------------ RESHAPE SPECTRUM -------------\n"
                  "These functions mostly shape the spectral envelope:\n"
                  "i.e. the changing loudness in each frequency band.\n"
                  "ACCUMULATE sustains the sound in each band, while\n"
                  "ARPEGGIATE picks out partials in turn (often best paired\n"
                  "with accumulate and/or timestretch."),
            24, 20, kLine,
            30, 55, Item(44).Named("SpecInv1"), 37, 39}},
        {"Specfilt", "SpecfiltMenu", {
            Title("--FILTER--",
                  "-------------- SPECTRAL FILTERS -------------\n"
                  "Filtering is more accurate in the spectral domain.\n"
                  "Classic filters, text-defined filter bands, impose vowel\n"
                  "characteristics, retain a trace of the strongest partials\n"
                  "or conversely suppress these; slice the spectrum\n"
                  "into frequency bands for individual treatment."),
            17, 18, 26, 91, 465, Item(471).Named("Speculate2"), 95, kLine,
            92, 94, kLine,
            22, 32, 38}},
        {"Freq", "FreqMenu", {
            Title("--PITCH--", pitchAndFrequency),
            12, 4271, 460, 63, kLine,
            4201, 4221, 466, 4241, 4251, 4261, 4281, 4291,
            Title("--FREQUENCY--", pitchAndFrequency),
            13, 14, 4631, 40, 8, 42, 33, 97, 41}},
        {"Morph", "MorphMenu", {
            Title("--MORPH--",
                  "------------------ MORPH PROCESSES ----------------\n"
                  "Morphing is transforming one sound gradually into another\n"
                  "by interpolating values. Classic MORPH and BRIDGE are possibly\n"
                  "bettered by the newer MORPH PEAKS and MORPH TUNE.\n"
                  "GLIDE morphs frequencies from one time-point to another;\n"
                  "it requires two sounds, but one can be a copy of the other."),
            47, 46, 58, 87, 59, 85, 16, 45}},
        {"Formants", "FmtMenu", {
            Title("--FORMANTS--",
                  "---------------------- FORMANT PROCESSES ---------------------\n"
                  "Formants are resonant frequencies (e.g. as made by vowels)\n"
                  "but here refer more generally to the spectral envelope,\n"
                  "which can be imposed on a sound (classic VOCODER) or replace it (CROSS).\n"
                  "HYBRIDS and TWIN are variants of these.\n"
                  "SPECFMT modifies the spectral shape in various ways under formants;\n"
                  "MOVE shifts formants by or to the given frequencies;\n"
                  "SINE replaces them with sine tones.\n"
                  "The other functions extract the spectral envelope (.for files)\n"
                  "and impose it (vocoder style) or combine it with pitch files (.frq)\n"
                  "using the MAKE program. Single-moment formants can impose a static\n"
                  "spectral envelope on a sound."),
            66, 75, 462, 56, 57, 25, 467, 4672, 4673, 468, kLine,
            64, 65, 67, 69, 98,
            Heading("--SINGLE_FORMANT--"), 50, 51, 52}},
        {"Combine", "CombineMenu", {
            Title("--COMBINE--",
                  "--------- SPECTRAL COMBINE -------------\n"
                  "A few functions which add/subtract or mix\n"
                  "spectra from two or more sources.\n"
                  "Only MEAN gives unpredictable results."),
            70, 72, 73, 74}},
        {"SpecTime", "SpecTimeMenu", {
            Title("--TIME--",
                  "---------------- SPECTRAL TIME PROCESSES ----------------\n"
                  "These operate spectrally over a number of time-windows.\n"
                  "Time-stretch/shrink is a key technique (see also Paulstretch\n"
                  "in Tools if you have CSound on a 64-bit machine);\n"
                  "EXPAND, HOLD and FREEZE create static sounds;\n"
                  "BLUR smooths spectral data over time; most of the others\n"
                  "jumble the order of time-windows, similar to SEGMENT functions"),
            Item(9).Named("Timestr1"), 7, 90, 28, 29, kLine,
            31, 53, 35, 36, 34, 93}},
        {"SpecUtils", "SpecUtilsMenu", {
            Title("--SPECTRAL_UTILS--",
                  "------------ SPECTRAl UTILITES -------------\n"
                  "CUT mirrors its soundfile euqivalent;\n"
                  "most of the other functions eliminate signal.\n"
                  "GRAB is built into GLIDE (Morph menu)"),
            5, 1, 2, 6, kLine,
            88, 89, kLine,
            99}},
    };
}

// Builds the families PchData, Synth and Info. The first two are made like the spectral ones, with
// a title and bare numbers. Info has neither title nor heading, and its lines come from the helper
// of that name, so their wording is fixed here and does not follow the catalogue.
std::vector<ProcessFamily> OtherFamilies()
{
    // In the Info family 223, 224 and 307 stand for one process per file type: with a .frq file
    // selected, 223 becomes 2233. Its marked captions take I, F, L, R, C, G, P and W, and three
    // lines are left to MarkAccelerator. "Max Level between loops/markers" gets M in the first
    // pass. "Length of file/segment" and "Channel (of Frequency)" find their capitals taken and
    // wait for the last pass, which gives them e and h. A new marked caption that takes one of
    // these letters would shift the others. Process 1381 also stands in Grain, there with its hint
    // and the catalogue's caption.
    return {
        {"PchData", "PchDataMenu", {
            Title("--- PITCH_DATA ---",
                  "----------------- PITCH DATA PROCESSES ----------------\n"
                  "Manipulate extracted pitch in binary format (.frq file)\n"
                  "and combine with formant data (.for file) to re-synthesise.\n"
                  "Many of these functions are now included in the\n"
                  "Spectral Pitch menu, using default values for pitch and formants.\n"
                  "The functions here allow for the formants to come from a different sound.\n"
                  "Note also that pitch extracted as a breakpoint file can be altered\n"
                  "fundamentally and converted to a .frq file before re-synthesis."),
            420, 421, 422, 423, 424, 425, 426, 427, 428, 429, kLine,
            430, 432, kLine,
            438, 4381, 433, 434, 435, 436}},
        {"Synth", "SynthMenu", {
            Title("--SYNTHESIS--",
                  "-------------- SYNTHESIS FUNCTIONS ---------------\n"
                  "Most processes here produce simple test waves, though\n"
                  "ADDITIVE and MULTI-CHANNEL synthesis are more comprehensive and\n"
                  "SYNSPLINE generates waveforms by connecting random points."),
            237, 2391, 238, 239, 2372, kLine,
            2392, 2393, 2381, 2395, 2396, 2762, 2397, 2398, kLine,
            2374, 2373}},
        {"Info", "InfoMenu", {
            Info("InfoProps", "File &Info (any type)", 223),
            Info("Seglength1", "Length of file/segment", 224),
            Info("FileSFProps", "&File Properties (sound/.ana)", 307),
            Info("InfoMax", "Max &Level (whole file)", 230),
            Info("InfoMax2", "Max Level between loops/markers", 2252),
            Info("RMSInfo3", "&RMS/Average Level", 317),
            Info("InfoCycles", "Count Waveset &Cycles", 100),
            Info("InfoGrains", "Count &Grains", 1381),
            Info("PitchInfo2", "&Pitch Info ", 451),
            Info("Freq2Chan1", "Channel (of Frequency)", 77),
            Info("InfoWindows", "Count Analysis &Windows", 76)}},
    };
}

// clang-format on

} // namespace

// Returns the one shared list by reference, so callers may keep pointers to its families and items
// for the life of the program, as AllMenuEntries does. A copy of the list would have items at
// other addresses, and pointers into it would last only as long as that copy.
const std::vector<ProcessFamily>& ProcessFamilies()
{
    // The lambda runs on the first call only; C++ makes other threads that arrive meanwhile wait
    // until it is done. As the result is const, no later call can add a family and so move the
    // items that a MenuEntry points to.
    static const std::vector<ProcessFamily> families = [] {
        std::vector<ProcessFamily> all;
        // The braces evaluate the four calls from left to right, which fixes the order of the
        // families. AllMenuEntries keeps this order and KeyOfProcessItem searches in it, so if two
        // families gave the same process and mode different keys, the earlier family would win.
        // The elements of an initializer list are const, so the families are copied with all their
        // submenus, not moved; this happens once, and the temporary lists are gone after the loop.
        for (const auto& group : {EditMixFamilies(), SoundfileFamilies(), SpectralFamilies(), OtherFamilies()})
            all.insert(all.end(), group.begin(), group.end());
        // Pointers into the list may be taken only once it is complete, since an insert can
        // reallocate the vector and leave earlier pointers to its families dangling.
        return all;
    }();
    return families;
}

} // namespace kv
