// commentary_categories_test.cpp - the lint of the shipped text file: every
// category the commentary asks for is there with its wordings, and every
// token of them is one the game's handlers fill; the commentary's table
// covers the text selection's list of the play-by-play's categories.
#include "engine/commentary/commentary_categories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "radio_fixture.h"
#include "support/file_contents.h"
#include "utilities/text_category.h"

namespace {

// The text selection's list of the categories the play-by-play asks for.
constexpr COMMENTARY_CATEGORY_RANGE LISTED_PLAY_BY_PLAY[] = {
    {12, 12, 0},   {15, 15, 0},   {17, 18, 0},   {140, 140, 0}, {145, 145, 0}, {159, 160, 0}, {162, 162, 0},
    {170, 170, 0}, {172, 177, 0}, {181, 184, 0}, {188, 191, 0}, {193, 193, 0}, {195, 198, 0}, {203, 208, 0},
    {211, 211, 0}, {216, 219, 0}, {221, 222, 0}, {225, 227, 0}, {237, 239, 0}, {243, 246, 0}, {253, 256, 0},
    {259, 259, 0}, {261, 261, 0}, {263, 269, 0}, {271, 271, 0}, {275, 285, 0}, {288, 297, 0}, {299, 301, 0},
    {308, 312, 0}, {335, 341, 0}, {346, 348, 0}, {358, 358, 0}, {361, 364, 0}, {394, 394, 0}, {396, 398, 0},
    {659, 659, 0}, {676, 676, 0}, {679, 680, 0}, {682, 682, 0}, {684, 684, 0},
};

// Both ends of a range count, so {172, 177} gives six ids, and an id named by two ranges is kept
// once. The number of wordings is ignored. Taking the array by reference lets the compiler supply
// its length.
template <size_t N> std::set<int32_t> ids_of(const COMMENTARY_CATEGORY_RANGE (&ranges)[N])
{
    std::set<int32_t> ids;
    for (const COMMENTARY_CATEGORY_RANGE &range : ranges)
        for (int32_t id = range.first; id <= range.last; ++id)
            ids.insert(id);
    return ids;
}

// The commentary's categories that the engine's texts lack or hold with too
// few wordings.
std::vector<int32_t> lint(const TEXT_ENGINE &engine)
{
    // Stays empty when all is well. Otherwise it holds the failed ids in the order of the table,
    // which lets a test name exactly the ones it expects.
    std::vector<int32_t> failed;
    for (const COMMENTARY_CATEGORY_RANGE &range : COMMENTARY_CATEGORIES)
        for (int32_t id = range.first; id <= range.last; ++id) {
            // A missing category and one with too few wordings are reported alike, by id alone;
            // the null check has to come first.
            const TEXT_CATEGORY *category = engine.find_category(id);
            if (!category || category->object_count() < range.wordings)
                failed.push_back(id);
        }
    return failed;
}

// Adds a game situation in which runners, fielders, count, pitch and batted ball are all filled
// in, so that a gap in a told text points to the text or its handler and not to an empty field.
class CommentaryCategories : public RadioFixture {
protected:
    // Every token has something to name.
    void set_the_scene()
    {
        for (int base = 0; base < 3; ++base)
            made->runner[base] = hitter(5 + base);
        made->outs = 1;
        made->balls = 2;
        made->strikes = 1;
        made->fielder = 6;
        made->throw_target = 3;
        made->retrieving_outfielder = 8;
        made->hit_zone = 40;
        made->ball_direction = 2;
        made->ball_column = 3;
        made->ball_depth = 3;
        made->batted_ball_type = 0;
        pitch.pitch_type = 1;
        pitch.speed = 93;
        pitch.location_x_cell = 5;
        pitch.location_y_cell = 3;
    }
};

TEST_F(CommentaryCategories, TheShippedFileHoldsEveryCategoryWithItsWordingsAndTokens)
{
    EXPECT_EQ(lint(engine), std::vector<int32_t>{});
    set_the_scene();
    text_argument_list arguments;
    clear_text_arguments(&arguments);
    // Objects and kinds are parallel lists: slot 0 is the game, slot 1 a person. The person is the
    // runner on first, who is there only once set_the_scene() has run.
    arguments.objects[0] = made.get();
    arguments.kinds[0] = TEXT_ARGUMENT_GAME;
    arguments.objects[1] = made->runner[0];
    arguments.kinds[1] = TEXT_ARGUMENT_PERSON;
    int32_t texts = 0;
    for (const int32_t id : ids_of(COMMENTARY_CATEGORIES)) {
        TEXT_CATEGORY *category = engine.find_category(id);
        ASSERT_NE(category, nullptr) << id;
        // The category holds a pointer to this one list, which is why the list is declared outside
        // the loop.
        category->arguments = &arguments;
        for (int32_t i = 0; i < category->object_count(); ++i, ++texts) {
            // Kept apart from the copy below, which is rewritten in place; the token names are
            // looked up in this one afterwards.
            const std::string source = category->object(i)->get_text();
            SCOPED_TRACE(source);
            VOND_STRING text(source.c_str());
            engine.replace_tokens(category, &text);
            const std::string told = text.c_str();
            EXPECT_EQ(told.find("[%"), std::string::npos);
            EXPECT_EQ(told.find("  "), std::string::npos) << told;   // a token that named nothing
            // A token the handlers do not know is echoed by its name.
            for (size_t open = source.find("[%"); open != std::string::npos; open = source.find("[%", open + 1)) {
                // Takes what stands between "[%" and the next "]". For "[%x] ran" the bracket is
                // at 3, so the length is 3 - 0 - 2 = 1 and the name is "x".
                const std::string name = source.substr(open + 2, source.find(']', open) - open - 2);
                EXPECT_EQ(told.find(name), std::string::npos) << told;
            }
        }
    }
    // 225 categories, so more than 675 texts must have been checked; a loop that ran over almost
    // nothing would fail here.
    EXPECT_GT(texts, 3 * (115 + 74 + 36));
}

TEST_F(CommentaryCategories, ACopyOfTheFileWithoutACategoryFailsTheLint)
{
    std::string copy = file_text(source_data_folder() + "/text/english.xml");
    // The test proves that the lint can fail: one category is cut from a copy held in memory, and
    // the shipped file is not touched.
    const size_t begin = copy.find("<CAT id=\"292\">");
    ASSERT_NE(begin, std::string::npos);
    // The 6 is the length of "</CAT>", so the closing tag goes too and the rest stays well formed.
    copy.erase(begin, copy.find("</CAT>", begin) + 6 - begin);
    const std::filesystem::path folder = std::filesystem::path(home.path()) / "copy";
    std::filesystem::create_directories(folder / "text");
    write_file_text((folder / "text" / "english.xml").string(), copy);

    // A second engine, so that the fixture's own keeps the full texts.
    TEXT_ENGINE copied;
    FOLDER league;
    ASSERT_TRUE(league.set_from_existing_path(folder.string().c_str()));
    ASSERT_TRUE(copied.my_load_text_file(&league));
    // Exactly one id: the cut is noticed, and the categories around it were loaded whole.
    EXPECT_EQ(lint(copied), std::vector<int32_t>{292});
}

TEST_F(CommentaryCategories, TheTableCoversTheListOfThePlayByPlay)
{
    const std::set<int32_t> asked = ids_of(COMMENTARY_CATEGORIES);
    const std::set<int32_t> listed = ids_of(LISTED_PLAY_BY_PLAY);
    // Checked in one direction only: the commentary's table may hold ids that the list lacks, but
    // not the other way round.
    for (const int32_t id : listed)
        EXPECT_TRUE(asked.count(id)) << id;
    // Counts distinct ids, so a category added to or dropped from the table changes this sum and
    // the one in the test of the shipped file.
    EXPECT_EQ(asked.size(), 115u + 74u + 36u);
}

}   // namespace
