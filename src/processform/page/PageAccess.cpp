/*
 * Carries out the page's keyboard commands and speaks their results. Commands on the current
 * parameter take its number from one helper, which gives 0 while the panel is hidden, and most
 * stop there. Changes go through the operations of Page, so its signals follow, and the new state
 * is read back from the page before it is spoken. PressSliderKey differs in that its caller names
 * the parameter.
 */
#include "processform/page/PageAccess.h"

#include "platform/text/Text.h"
#include "processform/page/Page.h"
#include "processform/ranges/SliderScale.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

/// 0 when there is none or its panel is hidden.
int ShownParam(const Page& page)
{
    return page.Param(page.CurrentParam()).Shown ? page.CurrentParam() : 0;
}

QString YesOrNo(bool yes)
{
    return yes ? ", Yes" : ", No";
}

} // namespace

void PressSliderKey(Page& page, int param, SliderKey key)
{
    const ParamEntry& entry = page.Entry(param);
    const auto low = ToReal(entry.Low);
    const auto high = ToReal(entry.High);
    const double range = double(entry.SliderMax) - entry.SliderMin;
    // Every key is dead, Default included, when the slider has no width or a bound does not read
    // as a number; the Neutral case dereferences both bounds.
    if (range <= 0 || !low || !high)
        return;
    const auto moveTo = [&](double position) { page.MoveSlider(param, WithinSlider(entry, position)); };
    // At least one position, or the key would be dead on a short slider.
    const auto step = [&](int direction, int parts) {
        // A slider from 0 to 200 moves by 20 or 2. From 0 to 30 a hundredth is 0.3, which rounds
        // to 0 and is raised to 1.
        moveTo(page.Param(param).Position + direction * std::max(1.0, std::nearbyint(range / parts)));
    };
    switch (key) {
    case SliderKey::TenthUp:
        return step(1, 10);
    case SliderKey::TenthDown:
        return step(-1, 10);
    case SliderKey::HundredthUp:
        return step(1, 100);
    case SliderKey::HundredthDown:
        return step(-1, 100);
    case SliderKey::Default:
        return page.SetValue(param, entry.Default, ParamFocus::Slider);
    case SliderKey::Neutral:
        // A range of -12 to 12 goes to 0 and one of 0.25 to 4 goes to 1, both set as text. With 0
        // to 10 neither test holds, so the slider position range / 2 is used.
        if (*low < 0 && *high > 0)
            return page.SetValue(param, "0", ParamFocus::Slider);
        if (*low > 0 && *low < 1 && *high > 1)
            return page.SetValue(param, "1", ParamFocus::Slider);
        return moveTo(range / 2);
    }
}

void FocusParamSlider(Page& page)
{
    if (const int param = ShownParam(page))
        emit page.FocusRequested(param, ParamFocus::Slider);
}

void FocusParamEdit(Page& page)
{
    if (const int param = ShownParam(page)) {
        page.Voice.SpeakText(page.Param(param).Text());
        emit page.FocusRequested(param, ParamFocus::Edit);
    }
}

void ToggleParamOn(Page& page)
{
    const int param = ShownParam(page);
    if (page.Entry(param).Required)
        return;
    page.SetParamOn(param, !page.Param(param).On);
    // Read back after the change, so that the speech tells what the page now holds and not what
    // was asked of it.
    page.Voice.SpeakText(page.Entry(param).Name + YesOrNo(page.Param(param).On));
}

void ToggleDatafileMode(Page& page)
{
    const int param = ShownParam(page);
    // A parameter that takes only plain values meets neither condition, and the command does
    // nothing.
    if (page.Entry(param).Switchable()) {
        page.SetDatafileMode(param, !page.Param(param).TakesFile);
        page.Voice.SpeakText(page.Entry(param).Name + " T V" + YesOrNo(page.Param(param).TakesFile));
    } else if (page.Param(param).TakesFile) {
        // Nothing can be switched here, but selecting a parameter that takes a file makes the data
        // panel show that file.
        page.SetParamOn(param, true);
        page.SelectParam(param);
    }
}

void SpeakParamValue(Page& page)
{
    if (const int param = ShownParam(page)) {
        const ParamState& state = page.Param(param);
        // Text gives the file name while the parameter takes a file. When it is off, its number is
        // spoken instead, as in "Parameter 3, not selected."
        page.Voice.SpeakText(state.On ? state.Text() : "Parameter " + QString::number(param) + ", not selected.");
    }
}

void SpeakParamDescription(Page& page)
{
    if (const int param = ShownParam(page)) {
        page.Status.Help = page.Entry(param).LongHelp;
        page.Voice.SpeakText(page.Entry(param).LongHelp);
    }
}

void SpeakParamRange(Page& page)
{
    if (const int param = ShownParam(page))
        page.Voice.SpeakText("Range " + page.Entry(param).Low + ", to " + page.Entry(param).High);
}

void SpeakModeDescription(Page& page)
{
    const ModeEntry& mode = page.Description().Mode(page.Mode());
    page.Status.Help = mode.Description;
    page.Voice.SpeakText("Mode " + QString::number(page.Mode()) + ", " + mode.Name + ", " + mode.Description);
}

void SpeakOptionDescription(Page& page, int option)
{
    const OptionEntry& entry = page.Description().Option(option);
    if (option <= page.Description().OptionCount())
        page.Voice.SpeakText(entry.ShortHelp + ", " + entry.LongHelp);
}

} // namespace kv
