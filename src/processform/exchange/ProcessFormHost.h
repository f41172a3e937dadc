#pragma once

#include "processform/exchange/FormResult.h"
#include "processform/exchange/FormSetup.h"

namespace kv {

/// The parameter page as the run engine and the mix editor see it.
class ProcessFormHost {
public:
    virtual ~ProcessFormHost() = default;

    /// Builds the page and returns when the user has rendered or cancelled it.
    virtual FormResult ShowProcessForm(const FormSetup& setup) = 0;
};

} // namespace kv
