// One GoogleTest test for each scenario of the behaviour suite, named after
// it, played on a window of the runner's own kind. The presenter's runner
// and the Win32 window's share it; the Qt runner plays the rows of QtTest.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Player.h"
#include "Scenario.h"
#include "TempDir.h"

namespace nrf::behaviour {

// TWindow is an IScenarioWindow made from the scenario's modals.
template <typename TWindow>
class TSuiteTest : public testing::Test {
public:
    explicit TSuiteTest(const TScenario& scenario) : scenario_(scenario) {}
    void TestBody() override {
        const nrf::test::TTempDir dir;
        TModals modals(dir.Path());
        TWindow window(modals);
        modals.Watch(window);
        for (const std::string& failure : Play(scenario_, window, modals, dir.Path()))
            ADD_FAILURE() << failure;
    }

private:
    const TScenario& scenario_;
};

// Registers the suite's tests; call it once, before RUN_ALL_TESTS.
template <typename TWindow>
bool RegisterSuite(const char* file, int line) {
    for (const TScenario& scenario : Suite())
        testing::RegisterTest("BehaviourSuite", scenario.Name.c_str(), nullptr, scenario.Source.c_str(), file,
                              line,
                              [&scenario]() -> testing::Test* { return new TSuiteTest<TWindow>(scenario); });
    return true;
}

}  // namespace nrf::behaviour
