#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/panels/ParamBox.h"
#include "processform/randomize/Randomizer.h"

namespace kv {

/// "Randomize" with its limit, and the "R" button of each parameter.
class RandomPanel : public PageCard {
public:
    RandomPanel(Page& page, PageFrame& frame, const ParamBox& params);

private:
    void AddParamButtons(Page& page, const ParamBox& params);

    Randomizer m_randomizer;
};

} // namespace kv
