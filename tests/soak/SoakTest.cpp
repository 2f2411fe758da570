#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "soak/SoakRun.h"

namespace velkaro::soak {
namespace {

// 1 to 8 cover the forms broadly; each later seed once led to a fault that is now mended:
// 30 a saved name with a comma, 49 and 75 a saved latitude of 0 written as a lone point.
constexpr std::uint32_t Seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 30, 49, 75};

int stepsPerSeed() {
    const char* text = std::getenv("VELKARO_SOAK_STEPS");
    return text != nullptr ? std::atoi(text) : 4000;
}

class Soak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Soak, RandomUserActionsKeepTheInvariants) {
    const auto started = std::chrono::steady_clock::now();
    SoakRun run(GetParam());
    const auto failure = run.run(stepsPerSeed());
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "seed " << GetParam() << ": " << run.actionsTaken() << " actions, "
              << run.restarts() << " restarts, " << seconds << " s" << std::endl;
    if (std::getenv("VELKARO_SOAK_VERBOSE") != nullptr) {
        for (const auto& [what, times] : run.coverage()) {
            std::cout << "  " << what << ": " << times << "\n";
        }
    }
    if (failure) {
        FAIL() << *failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(Seeds));

// A seed given from outside, to replay or hunt: VELKARO_SOAK_SEED=1234.
TEST(Soak, SeedFromEnvironment) {
    const char* text = std::getenv("VELKARO_SOAK_SEED");
    if (text == nullptr) {
        GTEST_SKIP() << "VELKARO_SOAK_SEED not set";
    }
    SoakRun run(static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)));
    if (const auto failure = run.run(stepsPerSeed())) {
        FAIL() << *failure;
    }
}

}  // namespace
}  // namespace velkaro::soak
