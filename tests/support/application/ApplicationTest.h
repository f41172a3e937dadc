#pragma once

#include "app/windows/Application.h"
#include "tests/support/basics/Windows.h"
#include "tests/support/engine/EngineTest.h"

#include <memory>

namespace kv::test {

class ApplicationTest : public HomeTest {
protected:
    explicit ApplicationTest(Cdp cdp = Cdp::Starter) : HomeTest(cdp) {}
    void SetUp() override { Restart(); }

    /// Starts the program anew in the same program folder.
    void Restart(const QString& file = {});

    std::unique_ptr<Application> App;
};

} // namespace kv::test
