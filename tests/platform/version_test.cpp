// version_test.cpp - the version text is the project's.
#include "platform/version.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Version, MatchesTheBuild)
{
    EXPECT_STREQ(program_version_text(), KVRN_VERSION_TEXT);
    EXPECT_GT(std::strlen(program_version_text()), 0u);
}
