// shipped_team_texts_test.cpp - the shipped texts name a team after "the"
// by its full name: "the [%teamname]" would read "hears from the Oakland".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/source_data.h"

TEST(ShippedTeamTexts, TheArticleComesWithTheFullName)
{
    std::ifstream file(source_data_folder() + "/text/english.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (const char *bare : {"the [%teamname]", "the [%teamlink]", "the [%teamname#2]", "the [%teamlink#2]"}) {
        const size_t at = text.find(bare);
        EXPECT_EQ(at, std::string::npos) << bare << " in: " << text.substr(at == std::string::npos ? 0 : at, 80);
    }
}
