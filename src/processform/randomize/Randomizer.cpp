/*
 * Moves one slider or all of them to random positions inside their ranges, passing each new
 * position to the page, and skips parameters that are unused, take a file or have no slider
 * travel.
 */
#include "processform/randomize/Randomizer.h"

#include "processform/page/Page.h"

#include <algorithm>
#include <cmath>

namespace kv {

bool Randomizer::CanRandomize(int param) const
{
    const ParamEntry& entry = m_page.Entry(param);
    const ParamState& state = m_page.Param(param);
    return state.InUse() && !state.TakesFile && entry.HasSlider() && entry.SliderMin < entry.SliderMax;
}

void Randomizer::RandomizeParam(int param)
{
    if (!CanRandomize(param))
        return;
    qint64 bottom = m_page.Entry(param).SliderMin;
    qint64 top = m_page.Entry(param).SliderMax;
    if (Limited()) {
        // With a slider from 0 to 200 and 5 percent, the reach is 10; from position 195 the draw
        // is limited to 185 to 200.
        const qint64 reach = std::llrint(double(top - bottom) * Percent / 100);
        const qint64 position = m_page.Param(param).Position;
        bottom = std::max(position - reach, bottom);
        top = std::min(position + reach, top);
    }
    // bounded leaves out its upper end and needs bottom below top. When the reach rounds to 0,
    // both are the present position and the slider stays there.
    m_page.MoveSlider(param, int(bottom < top ? m_generator.bounded(bottom, top) : bottom));
}

void Randomizer::RandomizeAll()
{
    int firstShown = 0;
    m_page.Quietly([&] {
        // Counting down leaves the lowest shown parameter in firstShown, or 0 if none is shown.
        for (int param = m_page.Description().ParamCount(); param >= 1; --param) {
            RandomizeParam(param);
            if (m_page.Param(param).Shown)
                firstShown = param;
        }
    });
    m_page.SelectParam(firstShown);
}

} // namespace kv
