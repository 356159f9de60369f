// game_log_text_test.cpp - the kept lines read back as added, and the text
// they make is the log file's: the lines that are not empty, each ended.
#include "engine/game_log_text.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(GameLogText, LinesReadBackAsAddedAndTheTextSkipsTheEmptyOnes)
{
    const struct {
        const char *name;
        std::vector<std::string> lines;
        std::string file;
    } cases[] = {
        {"none", {}, ""},
        {"empty first, between and last", {"", "[%N]\tBall", "", "", "x", ""}, "[%N]\tBall\nx\n"},
        {"a break kept as it is", {"\n", "a\nb", "\n\n"}, "\n\na\nb\n\n\n\n"},
        {"only empty", {"", ""}, ""},
    };
    for (const auto &given : cases) {
        SCOPED_TRACE(given.name);
        GAME_LOG_TEXT text;
        for (int round = 0; round < 2; ++round) {   // a cleared text is as a new one
            for (const std::string &line : given.lines)
                text.add(line);
            ASSERT_EQ(text.count(), static_cast<int32_t>(given.lines.size()));
            for (size_t i = 0; i < given.lines.size(); ++i)
                EXPECT_EQ(std::string(text.line(static_cast<int32_t>(i))), given.lines[i]) << "line " << i;
            EXPECT_TRUE(text.line(text.count()).empty());
            EXPECT_EQ(std::string(text.file_text()), given.file);
            text.clear();
            EXPECT_EQ(text.count(), 0);
            EXPECT_TRUE(text.file_text().empty());
        }
    }
}

TEST(GameLogText, APrefixAloneMakesALine)
{
    GAME_LOG_TEXT text;
    text.add("[%T]\t");
    text.add("[%N]\t", "Ball one");
    text.add({}, {});
    EXPECT_EQ(std::string(text.line(0)), "[%T]\t");
    EXPECT_EQ(std::string(text.line(1)), "[%N]\tBall one");
    EXPECT_TRUE(text.line(2).empty());
    EXPECT_EQ(std::string(text.file_text()), "[%T]\t\n[%N]\tBall one\n");
}

// A line built in place reads, and is written, as the same line added,
// also when it is widened piece by piece past the text's room (the text
// moves under it).
TEST(GameLogText, ALineBuiltInPlaceIsTheLineAdded)
{
    const std::string long_text(200000, 'x');
    const struct {
        const char *prefix;
        std::string text;
    } lines[] = {{"[%N]\t", "1-2: Ball"}, {"", ""},          {"[%T]\t", ""},
                 {"", "plain"},          {"[%B]\t", "Batting: a\nb"}, {"[%B]\t", long_text}};
    GAME_LOG_TEXT added, built;
    for (int round = 0; round < 2; ++round) {   // a cleared text is as a new one
        for (const auto &line : lines) {
            added.add(line.prefix, line.text);
            const std::string whole = line.prefix + line.text;
            constexpr size_t PIECE = 1000;
            char *at = built.open_line(std::min(whole.size(), PIECE));
            for (size_t start = 0; start < whole.size(); start += PIECE) {
                const size_t length = std::min(PIECE, whole.size() - start);
                if (start > 0)
                    at = built.widen_line(at, length);
                at = std::copy_n(whole.data() + start, length, at);
            }
            built.close_line(at);
            built.add("[%F]\t", "between");   // an added line after a built one
            added.add("[%F]\t", "between");
        }
        ASSERT_EQ(built.count(), added.count());
        // Compared, not printed: a failure would print the long line.
        for (int32_t i = 0; i < added.count(); ++i)
            EXPECT_TRUE(built.line(i) == added.line(i)) << "line " << i;
        EXPECT_TRUE(built.file_text() == added.file_text());
        added.clear();
        built.clear();
    }
}

}   // namespace
