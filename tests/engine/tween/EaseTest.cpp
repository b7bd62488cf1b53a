#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf, at03, at08;
};

// Expected values worked out separately from Penner's original equations.
const std::vector<EaseCase> kCases = {
    {Ease::linear, 0.5f, 0.3f, 0.8f},
    {Ease::easeInSine, 0.2928932f, 0.1089935f, 0.690983f},
    {Ease::easeOutSine, 0.7071068f, 0.4539905f, 0.9510565f},
    {Ease::easeInOutSine, 0.5f, 0.2061074f, 0.9045085f},
    {Ease::easeInQuad, 0.25f, 0.09f, 0.64f},
    {Ease::easeOutQuad, 0.75f, 0.51f, 0.96f},
    {Ease::easeInOutQuad, 0.5f, 0.18f, 0.92f},
    {Ease::easeInCubic, 0.125f, 0.027f, 0.512f},
    {Ease::easeOutCubic, 0.875f, 0.657f, 0.992f},
    {Ease::easeInOutCubic, 0.5f, 0.108f, 0.968f},
    {Ease::easeInQuart, 0.0625f, 0.0081f, 0.4096f},
    {Ease::easeOutQuart, 0.9375f, 0.7599f, 0.9984f},
    {Ease::easeInOutQuart, 0.5f, 0.0648f, 0.9872f},
    {Ease::easeInQuint, 0.03125f, 0.00243f, 0.32768f},
    {Ease::easeOutQuint, 0.96875f, 0.83193f, 0.99968f},
    {Ease::easeInOutQuint, 0.5f, 0.03888f, 0.99488f},
    {Ease::easeInExpo, 0.03125f, 0.0078125f, 0.25f},
    {Ease::easeOutExpo, 0.96875f, 0.875f, 0.9960938f},
    {Ease::easeInOutExpo, 0.5f, 0.03125f, 0.9921875f},
    {Ease::easeInCirc, 0.1339746f, 0.0460608f, 0.4f},
    {Ease::easeOutCirc, 0.8660254f, 0.7141428f, 0.9797959f},
    {Ease::easeInOutCirc, 0.5f, 0.1f, 0.9582576f},
    {Ease::easeInBack, -0.0876975f, -0.08019954f, 0.2941978f},
    {Ease::easeOutBack, 1.087697f, 0.9071323f, 1.046451f},
    {Ease::easeInOutBack, 0.5f, -0.07883348f, 1.092556f},
    {Ease::easeInElastic, -0.015625f, -0.00390625f, -0.125f},
    {Ease::easeOutElastic, 1.015625f, 0.875f, 1.001953f},
    {Ease::easeInOutElastic, 0.5f, 0.02393889f, 1.003906f},
    {Ease::easeInBounce, 0.234375f, 0.069375f, 0.6975f},
    {Ease::easeOutBounce, 0.765625f, 0.680625f, 0.94f},
    {Ease::easeInOutBounce, 0.5f, 0.045f, 0.88625f},
};

}  // namespace

TEST(Ease, EveryCurveAtKnownPoints) {
    ASSERT_EQ(kCases.size(), static_cast<std::size_t>(Ease::easeInOutBounce) + 1);
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const EaseCase& c = kCases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<std::size_t>(c.ease), i);
        EXPECT_EQ(easeAt(c.ease, 0), 0.0f);
        EXPECT_EQ(easeAt(c.ease, 1), 1.0f);
        EXPECT_NEAR(easeAt(c.ease, 0.5f), c.atHalf, 2e-6f);
        EXPECT_NEAR(easeAt(c.ease, 0.3f), c.at03, 2e-6f);
        EXPECT_NEAR(easeAt(c.ease, 0.8f), c.at08, 2e-6f);
    }
}
