// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Checks easeAt against a table that holds one row for each curve, with expected results at t =
// 0.5, 0.3 and 0.8. The test walks the table by index and uses the same index to check the enum
// value, so rows must stay in the order of the Ease enumerators. The ends 0 and 1 are compared
// exactly, the inner points within a small tolerance.
struct EaseCase {
    Ease ease;
    float atHalf, at03, at08;
};

// Expected values worked out separately from Penner's original equations.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.5f, 0.3f, 0.8f},
    {Ease::EaseInSine, 0.2928932f, 0.1089935f, 0.690983f},
    {Ease::EaseOutSine, 0.7071068f, 0.4539905f, 0.9510565f},
    {Ease::EaseInOutSine, 0.5f, 0.2061074f, 0.9045085f},
    {Ease::EaseInQuad, 0.25f, 0.09f, 0.64f},
    {Ease::EaseOutQuad, 0.75f, 0.51f, 0.96f},
    {Ease::EaseInOutQuad, 0.5f, 0.18f, 0.92f},
    {Ease::EaseInCubic, 0.125f, 0.027f, 0.512f},
    {Ease::EaseOutCubic, 0.875f, 0.657f, 0.992f},
    {Ease::EaseInOutCubic, 0.5f, 0.108f, 0.968f},
    {Ease::EaseInQuart, 0.0625f, 0.0081f, 0.4096f},
    {Ease::EaseOutQuart, 0.9375f, 0.7599f, 0.9984f},
    {Ease::EaseInOutQuart, 0.5f, 0.0648f, 0.9872f},
    {Ease::EaseInQuint, 0.03125f, 0.00243f, 0.32768f},
    {Ease::EaseOutQuint, 0.96875f, 0.83193f, 0.99968f},
    {Ease::EaseInOutQuint, 0.5f, 0.03888f, 0.99488f},
    {Ease::EaseInExpo, 0.03125f, 0.0078125f, 0.25f},
    {Ease::EaseOutExpo, 0.96875f, 0.875f, 0.9960938f},
    {Ease::EaseInOutExpo, 0.5f, 0.03125f, 0.9921875f},
    {Ease::EaseInCirc, 0.1339746f, 0.0460608f, 0.4f},
    {Ease::EaseOutCirc, 0.8660254f, 0.7141428f, 0.9797959f},
    {Ease::EaseInOutCirc, 0.5f, 0.1f, 0.9582576f},
    {Ease::EaseInBack, -0.0876975f, -0.08019954f, 0.2941978f},
    {Ease::EaseOutBack, 1.087697f, 0.9071323f, 1.046451f},
    {Ease::EaseInOutBack, 0.5f, -0.07883348f, 1.092556f},
    {Ease::EaseInElastic, -0.015625f, -0.00390625f, -0.125f},
    {Ease::EaseOutElastic, 1.015625f, 0.875f, 1.001953f},
    {Ease::EaseInOutElastic, 0.5f, 0.02393889f, 1.003906f},
    {Ease::EaseInBounce, 0.234375f, 0.069375f, 0.6975f},
    {Ease::EaseOutBounce, 0.765625f, 0.680625f, 0.94f},
    {Ease::EaseInOutBounce, 0.5f, 0.045f, 0.88625f},
};

}  // namespace

TEST(Ease, EveryCurveAtKnownPoints) {
    // The count comes from EaseInOutBounce, so that must remain the last enumerator. A mismatch
    // stops the test before the loop.
    ASSERT_EQ(kCases.size(), static_cast<std::size_t>(Ease::EaseInOutBounce) + 1);
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const EaseCase& c = kCases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<std::size_t>(c.ease), i);
        // Exact on purpose: the plain EaseInExpo formula 2^(10(t-1)) gives about 0.00098 at 0,
        // which would leave a visible offset.
        EXPECT_EQ(easeAt(c.ease, 0), 0.0f);
        EXPECT_EQ(easeAt(c.ease, 1), 1.0f);
        EXPECT_NEAR(easeAt(c.ease, 0.5f), c.atHalf, 2e-6f);
        // 0.3 and 0.8 lie on either side of the middle and so reach both halves of the InOut
        // curves: EaseInOutQuad gives 2 * 0.09 = 0.18 and 1 - 2 * 0.04 = 0.92.
        EXPECT_NEAR(easeAt(c.ease, 0.3f), c.at03, 2e-6f);
        EXPECT_NEAR(easeAt(c.ease, 0.8f), c.at08, 2e-6f);
    }
}
