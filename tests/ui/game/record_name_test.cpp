// record_name_test.cpp - a record's name takes at most 255 characters.
#include "ui/game/record_name.h"

#include <gtest/gtest.h>

#include <string>

// One buffer is written three times in a row: a 300-character name is cut to 255, null empties it,
// and "Default" then fits whole.
TEST(RecordName, KeepsAtMost255CharactersAndTakesNullAsEmpty)
{
    char name[RECORD_NAME_SIZE];
    const std::string long_text(300, 'x');
    set_record_name(name, long_text.c_str());
    EXPECT_EQ(std::string(name), long_text.substr(0, 255));
    set_record_name(name, nullptr);
    EXPECT_STREQ(name, "");
    set_record_name(name, "Default");
    EXPECT_STREQ(name, "Default");
}
