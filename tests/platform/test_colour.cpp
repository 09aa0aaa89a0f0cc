// Colours as the settings keep them (0x00BBGGRR) and as Qt draws them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/colour.h"

namespace {

TEST(Colour, BgrAndQColorAgree) {
    struct Case {
        int32_t bgr;
        QColor colour;
    };
    const std::vector<Case> cases = {
        {0x000000, QColor(0, 0, 0)},
        {0x0000FF, QColor(255, 0, 0)},     // red in the low byte
        {0x00FF00, QColor(0, 255, 0)},
        {0xFF0000, QColor(0, 0, 255)},     // blue in the high byte: the banner's back
        {0xC0C0FF, QColor(255, 192, 192)}, // the main window's back colour
        {0xFFFFFF, QColor(255, 255, 255)},
        {0x563412, QColor(0x12, 0x34, 0x56)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bgr);
        EXPECT_EQ(platform::from_bgr(c.bgr), c.colour);
        EXPECT_EQ(platform::to_bgr(c.colour), c.bgr);
    }
}

TEST(Colour, TopByteIsIgnoredAndNeverWritten) {
    EXPECT_EQ(platform::from_bgr(static_cast<int32_t>(0x7F0000FF)), QColor(255, 0, 0));
    EXPECT_EQ(platform::from_bgr(-1), QColor(255, 255, 255));
    // Alpha and colour spaces other than RGB do not leak into the number.
    EXPECT_EQ(platform::to_bgr(QColor(255, 0, 0, 10)), 0x0000FF);
    EXPECT_EQ(platform::to_bgr(QColor::fromHsv(240, 255, 255)), 0xFF0000);
}

}  // namespace
