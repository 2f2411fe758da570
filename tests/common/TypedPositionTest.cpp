#include <gtest/gtest.h>

#include "common/TypedPosition.h"

namespace velkaro {
namespace {

// The degree box's own "-" and the South (West) option mean the same side, alone or together;
// the minutes always lie on the side of the degrees.
TEST(TypedPosition, ATypedMinusAndTheSouthOptionBothMeanSouthAndNeverCancel) {
    const struct {
        const char* degrees;
        const char* minutes;
        bool southOrWest;
        double position;
        const char* kept;
    } cases[] = {
        {"5", "30", false, 5.5, "5"},     {"5", "30", true, -5.5, "-5"},
        {"-5", "30", false, -5.5, "-5"},  {"-5", "30", true, -5.5, "-5"},
        {" -5", "30", true, -5.5, " -5"}, {" 5", "30", true, -5.5, "- 5"},
        {"-0", "30", false, -0.5, "-0"},  {"0", "30", true, -0.5, "-0"},
        {"", "30", true, -0.5, "-"},      {"-", "15", false, -0.25, "-"},
        {"47", "", false, 47, "47"},      {"-33", "-3", true, -(33 - 0.05), "-33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.degrees) + " / " + c.minutes + (c.southOrWest ? " S" : " N"));
        EXPECT_DOUBLE_EQ(TypedPosition(c.degrees, c.minutes, c.southOrWest), c.position);
        EXPECT_EQ(SignedDegreesText(c.degrees, c.southOrWest), c.kept);
        // The kept text carries the side by itself, as the save reads it.
        EXPECT_DOUBLE_EQ(
            TypedPosition(SignedDegreesText(c.degrees, c.southOrWest), c.minutes, false),
            c.position);
    }
}

}  // namespace
}  // namespace velkaro
