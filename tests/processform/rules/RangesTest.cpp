/*
 * Fits described parameters to a sound and compares the slider range, limits and default that come
 * out, then converts between slider positions and values. Fitted builds a description, lets
 * FitTimeRanges change it in place, and joins the resulting fields into one string. The later
 * tests build descriptions themselves, because they look at several parameters or at defaults that
 * are times. The slider tests need no input: they call the conversions on hand-made entries.
 */
#include "platform/text/Text.h"
#include "processform/ranges/FitRanges.h"
#include "processform/ranges/SliderScale.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

/// "slider minimum..maximum low..high default" of a parameter described as "0..100 0..9 x".
QString Fitted(const FormSetup& input, int param, int sliderType, bool scaled = true)
{
    // The list is filled with `param` identical entries, so the parameter under test is the last
    // and its number is valid. SliderMin is left at its initial value, which the untouched cases
    // print as 0.
    ProcessDescription description;
    description.Params.fill(
        {.SliderType = sliderType, .SliderMax = 100, .Scaled = scaled, .Low = "0", .High = "9", .Default = "x"}, param);
    FitTimeRanges(description, input);
    const ParamEntry& entry = description.Param(param);
    return QString("%1..%2 %3..%4 %5")
        .arg(entry.SliderMin)
        .arg(entry.SliderMax)
        .arg(entry.Low, entry.High, entry.Default);
}

TEST(Ranges, FollowTheInput)
{
    // Lengths are cut to whole milliseconds: 2.500600 s gives a slider end of 2500, shown as 2.500
    // when scaled and 2500 when not. Frequencies come from the analysis figures: 44100 / 1024 =
    // 43.066406. Times of one analysis step come from 128 / 44100 s, which is 2.9025 ms. An "x"
    // left in the last place means that the default was not touched.
    const struct {
        int Process, Param, SliderType;
        bool Scaled;
        const char* Expected;
    } cases[] = {
        {1, 1, 3, true, "0..2500 0..2.500 2.500"},
        {1, 1, 13, false, "0..2500 0..2500 2500"},
        {1, 1, 1, true, "0..100 0..9 x"},
        {1, 1, 25, false, "0..861 0..861 x"},
        {53, 1, 21, false, "0..860 0..860 x"},
        {1, 1, 31, true, "0..100 43.066406..9 x"},
        {40, 3, 31, true, "0..100 10.766602..9 43.066406"},
        {41, 4, 31, true, "0..100 43.066406..9 43.066406"},
        {42, 1, 31, true, "0..1722 0.4004..172 0.4004"},
        {41, 1, 41, true, "-3440..3440 -344..344.5 x"},
        {24, 2, 41, true, "-344..3440 -21.5332..21.5332 x"},
        {1, 1, 51, true, "0..100 2.9025..9 x"},
        {1, 1, 462, false, "0..512 0..512 x"},
        {159, 1, 3, true, "0..2495 0.005..2.495 2.500"},
        {2754, 4, 3, true, "0..2490 0..2.49 2.500"},
        {47, 2, 3, true, "0..1200 0.005805..1.2 1.2"},
        {206, 4, 3, true, "0..110250 0..110.25 2.500"},
        {420, 3, 3, false, "24..2500 24..2500 2500"},
        {119, 3, 1, true, "0..100 2.501..1002.5 x"},
        {1985, 1, 1, true, "0..100 5.002..302.5 5.002"},
        {306, 1, 1, false, "1..4 1..4 1"},
    };
    FormSetup input{.InfileLength = "2.500600",
                    .Analysis = {"3", 1024, 128, 44100, 861},
                    .Infile2Length = "1.2",
                    .FirstDevice = 1,
                    .LastDevice = 4};
    // Process number is the one input field that changes between cases, so rows with the same
    // slider type differ by process rule: type 3 ends at 2500 for process 1, but at 1200 for
    // process 47, which follows the second length of 1.2 s.
    for (const auto& c : cases) {
        input.ProcessNo = c.Process;
        EXPECT_EQ(Fitted(input, c.Param, c.SliderType, c.Scaled), c.Expected) << c.Process << " type " << c.SliderType;
    }
}

TEST(Ranges, AtTheEdgesOfWhatIsKnown)
{
    // A selection replaces the length of the file: 2.251 - 1.25 = 1.001 s, hence 1001, although
    // the file lasts 9 s.
    EXPECT_EQ(
        Fitted({.InfileLength = "9", .UseLoopPoints = true, .LoopStart = "1.25", .LoopEnd = "2.251"}, 1, 3, false),
        "0..1001 0..1001 1001");
    EXPECT_EQ(Fitted({.InfileLength = "9"}, 1, 41), "0..100 0..9 x") << "no analysis figures";
    EXPECT_EQ(Fitted({.ProcessNo = 58, .InfileLength = "2"}, 1, 3), "0..2000 0..2 2.000") << "second length unknown";
    EXPECT_EQ(Fitted({.ProcessNo = 1224, .InfileLength = "123.451"}, 1, 1), "0..100 123.452..9 123.452")
        << "the least duration stays above a long input's length";
    EXPECT_EQ(Fitted({.ProcessNo = 194, .InfileLength = "25"}, 2, 3), "0..12500000 0..12500 25.000")
        << "a delay in milliseconds of up to half the length";
}

// Padding to a length, or an output that must outlast the sound: a default that the sound reaches is moved past it.
TEST(Ranges, ALengthThatMustPassTheEndOfTheInputKeepsItsDefaultOnlyWhereThatDoes)
{
    // The lower limit lies just past the length: 0.001 s for 2124 and 0.002 s for 2751. A default
    // of 12 stays for a 3 s sound but fails at 12 s, where the limit is 12.001, and becomes 13. At
    // 30.010 s it becomes 32, since 31 would leave less than a whole second.
    const struct {
        int Process;
        const char* Length;
        const char* Low;
        const char* Default;
    } cases[] = {{2124, "3", "3.001", "12"},
                 {2124, "30.010", "30.011", "32"},
                 {2124, "12", "12.001", "13"},
                 {2751, "30", "30.002", "31"}};
    for (const auto& c : cases) {
        ProcessDescription description;
        description.Params.fill({.SliderType = 1, .SliderMax = 60, .Low = "0", .High = "32767", .Default = "12"}, 2);
        FitTimeRanges(description, {.ProcessNo = c.Process, .InfileLength = c.Length});
        EXPECT_EQ(description.Param(2).Low, c.Low) << c.Process << " on " << c.Length;
        EXPECT_EQ(description.Param(2).Default, c.Default) << c.Process << " on " << c.Length;
    }
}

TEST(Ranges, TimeDefaultsKeepTheirPlacesInAShortSoundOrSelection)
{
    // A length of 1.5 s multiplies both defaults by 0.75: 0.1 becomes 0.075 and 1.9 becomes 1.425,
    // so their order and proportions hold. The third case gets the same numbers from the
    // selection, 2 - 0.5 = 1.5 s, in a 9 s file.
    const struct {
        const char* Length;
        bool UseLoopPoints;
        const char* Start;
        const char* End;
    } cases[] = {{"3", false, "0.1", "1.9"}, {"1.5", false, "0.075", "1.425"}, {"9", true, "0.075", "1.425"}};
    for (const auto& c : cases) {
        ProcessDescription description;
        for (const char* time : {"0.1", "1.9"})
            description.Params.append({.SliderType = 3, .Scaled = true, .Low = "0", .High = "9", .Default = time});
        FitTimeRanges(description,
                      {.InfileLength = c.Length, .UseLoopPoints = c.UseLoopPoints, .LoopStart = "0.5", .LoopEnd = "2"});
        EXPECT_EQ(description.Param(1).Default, c.Start) << c.Length;
        EXPECT_EQ(description.Param(2).Default, c.End) << c.Length;
    }
}

TEST(Slider, MapsPositionsAndValuesBothWays)
{
    // Position 250 of 1000 is a quarter of 10. Position 50 would be 0.5, which the lower limit
    // raises to 1. In the other direction, 99 is held to the end of the slider, and text that is
    // no number gives no position.
    const ParamEntry plain{.SliderMax = 1000, .Scaled = true, .Low = "1.0", .Reference = "0", .High = "10"};
    EXPECT_EQ(SliderToValue(plain, 250), "2.5");
    EXPECT_EQ(SliderToValue(plain, 50), "1");
    EXPECT_EQ(ValueToSlider(plain, " 99 "), 1000);
    EXPECT_EQ(ValueToSlider(plain, "loud"), std::nullopt);

    ParamEntry ratio{.SliderType = 2,
                     .SliderMin = -1000,
                     .SliderMax = 1000,
                     .Scaled = true,
                     .Low = "0",
                     .Reference = "1",
                     .High = "4"};
    // Reference sits at position 0, and values below it are spread evenly: 0.5 is halfway to
    // -1000, and 0.25 is at -750. The second pass shows that SliderHigh sets the scale, so a High
    // of 10000 changes no result.
    for (const char* high : {"4", "10000"}) {
        ratio.High = high;
        ratio.SliderHigh = "4";
        for (const auto& [position, value] : {std::pair{-500, "0.5"}, {0, "1"}, {100, "1"}, {500, "2"}})
            EXPECT_EQ(SliderToValue(ratio, position), value);
        EXPECT_EQ(ValueToSlider(ratio, "0.25"), -750);
    }

    // Without scaling the position is the value itself, even where High lies far beyond the end of
    // the slider.
    const ParamEntry whole{.SliderMax = 64, .Low = "0", .Reference = "0", .High = "32767"};
    EXPECT_EQ(SliderToValue(whole, 37), "37");
    EXPECT_EQ(ValueToSlider(whole, "37"), 37);
}

TEST(Slider, WritesValuesInTheShortestForm)
{
    // Five significant digits round 99999.6 up to 100000, which needs a sixth, so it turns to an
    // exponent of three digits. 0.00001 still stays plain, and negative zero loses its sign.
    EXPECT_THAT((QStringList{General(100, 5), General(99999.6, 5), General(0.00001, 5), General(-0.0000015, 5),
                             General(-0.0, 5)}),
                testing::ElementsAre("100", "1E005", "0.00001", "-1.5E-006", "0"));
}

} // namespace
} // namespace kv::test
