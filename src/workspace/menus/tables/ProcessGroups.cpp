/*
 * Holds the tables from which the main window's process menus are made. ProcessGroupMenus joins
 * the lists of the functions above it, one for each group, and ProcessMenus walks the result to
 * make the menu actions. In the lists a number is a process, a submenu holds a list of its own,
 * and an opener names the process family whose popup it shows. Entries appear in the order in
 * which they are listed. Family popups show the keys given here, so a key changed in these tables
 * changes there too.
 */
#include "workspace/menus/tables/ProcessGroups.h"

#include "workspace/menus/tables/ProcessFamilies.h"

namespace kv {
namespace {

using namespace menu;

// Returns the item with a name and a key, leaving the one passed in as it was. A bare process
// number will do for the item, because a MenuItem can be made from an int: 206 and Item(1511, 2)
// are both accepted.
MenuItem Shortcut(const QString& key, const QString& name, const MenuItem& item)
{
    return item.Named(name).Keyed(key);
}

// clang-format off

MenuItems ContextItems()
{
    // The tables carry no keys here. Alt+1 to Alt+5 belong to the entries at the head of the group
    // menus, so a key is changed there.
    return {
        Submenu("Process Table", {
            ProcessTable(1).Captioned("Edit/Mix"),
            ProcessTable(2).Captioned("Soundfile "),
            ProcessTable(3).Captioned("Spectral"),
            ProcessTable(4).Captioned("Pitch"),
            ProcessTable(5).Captioned("Synth, Info etc")}),
    };
}

MenuItems EditMixItems()
{
    // An opener takes its name, caption, family and key. The family must equal a
    // ProcessFamily::Name letter for letter, because ProcessMenus looks the popup up by it:
    // "Chans" and "chans" differ, and a name that is not in the table yields a null menu. Quick
    // edit and level use the shared constants, since the quick buttons of the main window open the
    // same popups.
    return {
        ProcessTable(1, "Alt+1"), kLine,
        Opener("Edits1",          "&EDIT",            "Edit",           "Ctrl+Shift+E"),
        Opener("EDITPanel1",      "Quick &EDIT Menu", kQuickEditFamily, "Ctrl+Alt+E"),
        Opener("LevelMenu1",      "&LEVEL",           kLevelFamily,     "Ctrl+Shift+L"),
        Opener("Channels1",       "CHANNELS",         "Chans",          "Ctrl+Shift+C"),
        Opener("SpatialFunctns1", "&SPATIAL",         "Space",          "Ctrl+Shift+S"),
        Opener("MixFunctns1",     "&MIX",             "Mix",            "Ctrl+Shift+M"),
        Opener("SndfileUtils1",   "&UTILS",           "Utils",          "Ctrl+Shift+U"),
    };
}

MenuItems SoundfileItems()
{
    // These openers use Ctrl+Shift and the spectral ones Ctrl+Alt, so one letter serves both:
    // Ctrl+Shift+F opens the soundfile filters, Ctrl+Alt+F the spectral ones. The last submenu is
    // hidden, yet its items are still built and carry the keys Shift+Alt+0 to Shift+Alt+8. Among
    // them 1243 borrows the hint of 124, so highlighting it passes on 124.
    return {
        ProcessTable(2, "Alt+2"), kLine,
        Opener("AlterEnv1",   "E&NVELOPE",         "Envel",   "Ctrl+Shift+N"),
        Opener("Filters1",    "FILTER",            "Filter",  "Ctrl+Shift+F"),
        Opener("Pitch1",      "&PITCH",            "Pitch",   "Ctrl+Shift+P"),
        Opener("Delays1",     "REVERB/&DELAY",     "Delay",   "Ctrl+Shift+D"),
        Opener("Segs1",       "E&XTEND/SEGMENT",   "Seg",     "Ctrl+Shift+X"),
        Opener("ReOrder1",    "RE-&ORDER",         "Order",   "Ctrl+Shift+O"),
        Opener("GrainSelect", "GRANULAR",          "Grain",   "Ctrl+Shift+G"),
        Opener("PSGrains",    "PITCH-SYNC GRAINS", "PSOW",    "Ctrl+Shift+H"),
        Opener("Textural1",   "TEXTURE",           "Texture", "Ctrl+Shift+T"),
        Opener("Rhythm2",     "&RETIME",           "Retime",  "Ctrl+Shift+R"),
        Opener("Wavesets1",   "&WAVESETS/DISTORT", "Distort", "Ctrl+Shift+W"),
        Submenu("&TEXTURE-old", {
            Texture(1241).Keyed("Shift+Alt+0"),
            Texture(1243).Keyed("Shift+Alt+1").Hinted(124),
            Texture(125).Keyed("Shift+Alt+2"),
            Texture(126).Keyed("Shift+Alt+3"),
            Texture(129).Keyed("Shift+Alt+4"),
            Texture(132).Keyed("Shift+Alt+5"),
            Texture(134).Keyed("Shift+Alt+6"),
            Texture(135).Keyed("Shift+Alt+7"),
            Texture(136).Keyed("Shift+Alt+8")}).Named("Texture1").Hidden(),
    };
}

MenuItems SpectralItems()
{
    // Several families here differ from one in another group only by a prefix: "Specfilt" beside
    // "Filter", "SpecUtils" beside "Utils". Swapping two of them raises no error but opens the
    // other popup. The formants answer Ctrl+Alt+Q, as Ctrl+Alt+F belongs to the filters.
    return {
        ProcessTable(3, "Alt+3"), kLine,
        Submenu("&PVOC: FFT Convert ", {
            Item(204).Named("Settings1").Captioned("&PVOC settings...").Keyed("Ctrl+F5"), kLine,
            Item(202).Keyed("Ctrl+F9"),
            Item(203).Keyed("F9")}), kLine,
        Opener("Reshape1",       "&RESHAPE",        "Reshape",   "Ctrl+Alt+R"),
        Opener("SpecFilter1",    "&FILTER",         "Specfilt",  "Ctrl+Alt+F"),
        Opener("SpecPitch1",     "PITCH/FREQUENCY", "Freq",      "Ctrl+Alt+P"),
        Opener("Morph1",         "&MORPH",          "Morph",     "Ctrl+Alt+M"),
        Opener("Formts1",        "&FORMANTS",       "Formants",  "Ctrl+Alt+Q"),
        Opener("Combiner1",      "&COMBINE",        "Combine",   "Ctrl+Alt+C"),
        Opener("SpectralTime1",  "&TIME",           "SpecTime",  "Ctrl+Alt+T"),
        Opener("SpectralUtils1", "&UTILS",          "SpecUtils", "Ctrl+Alt+U"),
    };
}

MenuItems PitchDataItems()
{
    // Processes 48 and 49 each stand twice, first with the second number 2 and a key, then bare.
    // These are separate entries, and the key belongs to the first: Ctrl+J asks for 48 with 2.
    return {
        ProcessTable(4, "Alt+4"), kLine,
        Submenu("&EXTRACT PITCH", {
            Item(439).Keyed("Alt+J"), kLine,
            Item(48, 2).Keyed("Ctrl+J"), 48, kLine,
            Item(49, 2).Keyed("Ctrl+Alt+J"), 49}),
        Item(454).Keyed("Shift+Alt+F1"), kLine,
        Opener("PchProcesses1", "&PROCESS extracted pitch", "PchData", "Shift+Alt+J"), kLine,
        Item(69).Keyed("Alt+K"),
        Item(98).Captioned("MA&KE SPECTRUM 2  from pitch, fmts + envel. (--> .ana)"),
        431, Item(521).Named("TranspBrk1"), kLine,
        Submenu("CONVERT  (.frq <---> .pch)", {437, 416, 455, kLine, 440}),
        Submenu("&COMBINE (-->.frq /.trn)", {400, 401, kLine, 402, 403, kLine, 404, 405}),
        Submenu("CO&MBINE B (-->.pch/.brk)", {406, 407, kLine, 408, 409, kLine, 410, 411}), kLine,
        10, 3, 11,
    };
}

MenuItems SynthItems()
{
    // Table 5 serves the information processes as well, as its caption in the context menu says,
    // so InfoItems begins with the same entry. Alt+5 is the only key that stands twice in these
    // tables.
    return {ProcessTable(5, "Alt+5"), kLine, Opener("Synthesis1", "&SYNTHESIS", "Synth", "Ctrl+Alt+S")};
}

MenuItems UnitConversions()
{
    // The second number picks the conversion within a process and does not follow the menu order:
    // the fifth to eighth entries use 2361 with 1, 3, 2 and 4, so that each conversion stands
    // beside its inverse. The ampersand marks the access key, 1 to 9 and then 0 for the first ten
    // entries and letters after that. 77 and 78 are also listed under SPECTRAL in InfoItems, where
    // 77 has its key.
    return {
        Item(236, 1).Captioned("&1 MIDI-Hz"),         Item(236, 2).Captioned("&2 Hz-MIDI"),         kLine,
        Item(236, 3).Captioned("&3 Ratio-Semitones"), Item(236, 4).Captioned("&4 Semitones-Ratio"), kLine,
        Item(2361, 1).Captioned("&5 Ratio-Time"),     Item(2361, 3).Captioned("&6 Time-Ratio"),     kLine,
        Item(2361, 2).Captioned("&7 Semitones-Time"), Item(2361, 4).Captioned("&8 Time-Semitones"), kLine,
        Item(2362, 2).Captioned("&9 dB-Gain"),        Item(2362, 1).Captioned("&0 Gain-dB"),        kLine,
        Item(228, 2).Captioned("&Samples - Time"),    Item(228, 1).Captioned("&Time - Samples"),    kLine,
        Item(77).Captioned("&Freq - Chans"),          Item(78).Captioned("&Chans - Freq"),          kLine,
        2282,
    };
}

MenuItems InfoItems()
{
    return {
        ProcessTable(5, "Alt+5"),
        Opener("INFOPanel1", "Context Menu", kInfoFamily, "Ctrl+Shift+I"), kLine,
        Submenu("(SOUND) &FILES", {
            Item(223).Named("Props1").Captioned("File &Info").Keyed("Ctrl+I"),
            Item(307).Named("FileProps1").Captioned("File &Properties").Keyed("Ctrl+Alt+1"),
            Item(230).Keyed("Ctrl+Alt+2"),
            Item(2252).Keyed("Ctrl+Alt+3"),
            Item(317).Named("RMSInfo2").Keyed("Ctrl+Alt+4"),
            Item(224).Named("Length1").Captioned("&Length of file/selection").Keyed("Alt+L"),
            232, 2166, 2302, 2728, 2303, 2301, kLine,
            Item(100).Keyed("Ctrl+Alt+5"),
            Item(1381).Keyed("Ctrl+Alt+6"),
            138, 146, 1492, 2341, 2281, kLine,
            Submenu("&COMPARE", {1951, 231, 225, 227, 226, 2251, 233, 234}), kLine,
            2162, 235, Item(229).Named("Sflist").Captioned("List files (&DIRSF)")}),
        Submenu("&SPECTRAL", {
            Item(2232).Hinted(223).Named("Props2").Captioned("File &Info  (Ctrl+I)"),
            Item(3072).Hinted(307).Named("FileProps2").Captioned("File &Properties (Ctrl+Alt+1)"),
            Item(2242).Hinted(224).Named("Length2").Captioned("File &Length"), kLine,
            Item(77).Keyed("Ctrl+Alt+8"), 78,
            Item(76).Keyed("Ctrl+Alt+9"), 80, 81, 82, 85, 84, 86, kLine,
            79, Item(83).Named("Printspec1")}),
        Submenu("&PITCH and FORMANT", {
            Item(2233).Hinted(223).Named("InfoCtrlI1").Captioned("Pitch: File &Info (Ctrl+I)"),
            Item(3073).Hinted(307).Named("FileProps3").Captioned("Pitch: File &Properties (Ctrl+Alt+1)"),
            Item(451).Keyed("Ctrl+Alt+7"), 452, kLine,
            453, Item(415, 2).Named("See3"), kLine,
            Item(2235).Hinted(223).Named("FmtProps").Captioned("Formant: File Info (Ctrl+I)"),
            Item(3075).Hinted(307).Named("FmtSFProps").Captioned("Formant: File properties (Ctrl+Alt+1)"),
            Item(67).Keyed("Shift+Alt+F2")}),
        Submenu("Convert &UNITS", UnitConversions()),
    };
}

MenuItems DataItems()
{
    // The generators go on with Alt+6 to Alt+0 where the process tables stop at Alt+5. Process 240
    // stands twice in the data editor submenu: first as the page, with a key but without a hint,
    // then as an ordinary entry. The submenu itself carries the hint of 240, so that highlighting
    // its title already passes one on.
    return {
        Submenu("GENERATE", {
            Item(189).Keyed("Alt+6"),
            Item(1891).Named("VFilts1").Captioned("&Varibank data file (FILTER)").Keyed("Alt+7"),
            1892,
            Item(304).Keyed("Alt+8"),
            Item(1962).Keyed("Alt+9"),
            Item(315).Keyed("Alt+0")}),
        Submenu("MI&XFILE", {
            181, 182, kLine,
            174, 184, kLine,
            175, 176, 178, 180, 177, 1771, kLine,
            1841, 1842,
            Submenu("TANGENT (.mmx out)", {1843, 1844, 1845}),
            Submenu("TRANSIT (.mmx out)", {
                1772, Item(1773).Named("MoveFilt1"), Item(1774).Named("MoveDop1"),
                Item(1775).Named("MoveDopfilt1"), Item(1776).Named("MoveSeq1")})}),
        Submenu("&DATA EDITOR: ", {
            Item(240).Unhinted().Named("DataEd1").Captioned("DATA EDITOR PAGE...").Keyed("Ctrl+Alt+D"),
            240, 2401, 2402, 241, 2411, 242, 243, 244, 245, 246, 2461}).Hinted(240),
        1961, Item(520).Named("Brk2Ratio1"),
    };
}

MenuItems XtraItems()
{
    // Nothing in this group has a key. LEGACY holds submenus of its own, which ProcessMenus builds
    // by recursion, so lists may be nested further without a change there.
    return {
        Submenu("LEGACY", {
            Submenu("SPECTRAL", {62, 27, 43, 71}), kLine,
            Submenu("WAVESETS", {104, 105, 106, 107, 108, 112, 113, 114, 115}),
            1542, 1552, 1562, 165, 1981, 252, Texture(124).Named("Simple3")}),
        Submenu("&Edit/Mix", {
            207, 2101, Item(2102).Named("Syllables1"), Item(218).Named("ZeroExtract1").Captioned("&Zero Extract"), kLine,
            2212, 2213, Item(2221).Named("Transit2"), Item(2222).Named("Transit3"),
            Item(2223).Named("Transit4"), Item(2224).Named("Transit5")}),
        Submenu("E&nvelope", {Item(161)}),
        Submenu("PSOW", {261, 263}),
        Submenu("&Spectral", {15, 4, 21}),
        Submenu("REL 8", {2218, 2773, 2394}),
    };
}

MenuItems ShortcutItems()
{
    // None of these processes stands in another group's list, so this is where their keys are
    // given. Where the key should run one form of a process, the full item is passed in place of
    // the number, as with Item(197, 2) for Ctrl+Alt+'.
    return {
        Shortcut("Ctrl+K",               "CutSF1",        206),
        Shortcut("Ctrl+Alt+K",           "CutZero1",      208),
        Shortcut("Ctrl+Alt+X",           "Excise1",       209),
        Shortcut("Shift+Alt+T",          "TrimSF1",       2167),
        Shortcut("Alt+V",                "Replace1",      2112),
        Shortcut("Ctrl+Alt+0",           "InsertSil1",    212),
        Shortcut("Ctrl+;",               "JoinSF1",       213),
        Shortcut("Ctrl+Y",               "MixTwoX",       1692),
        Shortcut("Ctrl+Alt+Y",           "MergeTwoX",     169),
        Shortcut("Ctrl+Shift+Y",         "MixManyX",      168),
        Shortcut("Shift+Alt+Y",          "MIxBalanceX",   1955),
        Shortcut("Ctrl+Shift+[",         "ChansSplit1",   215),
        Shortcut("Ctrl+Shift+]",         "ChansMerge1",   310),
        Shortcut("Ctrl+[",               "MtoS1",         2156),
        Shortcut("Ctrl+]",               "StoM1",         2155),
        Shortcut("Shift+Alt+P",          "Pan1",          196),
        Shortcut("Ctrl+Alt+L",           "Loudness1",     195),
        Shortcut("Ctrl+=",               "Mixlist1",      179),
        Shortcut("Ctrl+Shift+=",         "MixMMX1",       1791),
        Shortcut("Ctrl+Shift+Q",         "GetFormants1",  64),
        Shortcut("Ctrl+N",               "ExtractEvl2",   Item(1511, 2)),
        Shortcut("Ctrl+Alt+N",           "ExtractEnvBrk", Item(1512, 2)),
        Shortcut("Ctrl+Shift+Backspace", "Reverse1",      2011),
        Shortcut("Ctrl+Alt+'",           "Speed1",        Item(197, 2)),
        Shortcut("Ctrl+Shift+'",         "Transpose1",    470),
        Shortcut("Shift+Alt+'",          "PitchShift1",   4271),
        Shortcut("Shift+Alt+U",          "Tunevary1",     13),
    };
}

// clang-format on

} // namespace

const std::vector<ProcessGroupMenu>& ProcessGroupMenus()
{
    // Built at the first call and kept until the program ends. ProcessMenus stores pointers to
    // these item lists and its click handlers refer to single items, so the vector must stay
    // static and unchanged: a copy returned by value would leave them dangling. A new group also
    // needs a section in SectionOf, which throws for one it does not know.
    static const std::vector<ProcessGroupMenu> menus = {
        {ProcessGroup::Context, "Context", ContextItems()},
        {ProcessGroup::EditMix, "Edit/Mix", EditMixItems()},
        {ProcessGroup::Soundfile, "Soundfile", SoundfileItems()},
        {ProcessGroup::Spectral, "Spectral", SpectralItems()},
        {ProcessGroup::PitchData, "Pitch Data", PitchDataItems()},
        {ProcessGroup::Synth, "Synth", SynthItems()},
        {ProcessGroup::Info, "Info", InfoItems()},
        {ProcessGroup::Data, "Data", DataItems()},
        {ProcessGroup::Xtra, "Xtra", XtraItems()},
        {ProcessGroup::Shortcuts, "Shortcuts", ShortcutItems()},
    };
    return menus;
}

} // namespace kv
