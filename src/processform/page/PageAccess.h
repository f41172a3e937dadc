#pragma once

// Working the page by keyboard and by ear. A command on the current parameter does nothing while there is none.
namespace kv {

class Page;

enum class SliderKey { TenthUp, TenthDown, HundredthUp, HundredthDown, Neutral, Default };

void PressSliderKey(Page& page, int param, SliderKey key);

void FocusParamSlider(Page& page);
void FocusParamEdit(Page& page);
void ToggleParamOn(Page& page);
/// For a parameter that only takes a file, this shows the file again.
void ToggleDatafileMode(Page& page);

void SpeakParamValue(Page& page);
void SpeakParamDescription(Page& page);
void SpeakParamRange(Page& page);
void SpeakModeDescription(Page& page);
void SpeakOptionDescription(Page& page, int option);

} // namespace kv
