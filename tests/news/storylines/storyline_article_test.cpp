// storyline_article_test.cpp - the article's setters as the stored form and
// the XML reader use them, and the variant groups its texts may hold.
#include "news/storylines/storyline_article.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "news/storylines/text_variants.h"
#include "utilities/game_random.h"

namespace {

// An empty piece before a comma reads as 0, but nothing after the last comma adds no id: "3,,5"
// gives 3, 0, 5 while "3,5," gives 3, 5. Blanks are skipped, a piece that is no number gives 0,
// and one too large stops at INT32_MAX.
TEST(StorylineArticle, PreviousIdsSplitAtCommas)
{
    struct CASE {
        const char *text;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        {"3,5,", {3, 5}}, {"3,,5", {3, 0, 5}}, {" 7 , 8", {7, 8}}, {"12", {12}},
        {"", {}},         {",4", {0, 4}},      {"x,9", {0, 9}},    {"99999999999", {INT32_MAX}},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.text);
        STORYLINE_ARTICLE article;
        // The old id shows that the setter replaces the list and doesn't add to it, even for an
        // empty text.
        article.previous_ids = {42};
        article.set_previous_ids(entry.text);
        EXPECT_EQ(article.previous_ids, entry.ids);
    }
    STORYLINE_ARTICLE article;
    article.previous_ids = {42};
    article.set_previous_ids(nullptr);
    EXPECT_TRUE(article.previous_ids.empty());
}

TEST(StorylineArticle, SettersTrimAndNoteVariants)
{
    STORYLINE_ARTICLE article;
    article.set_subject(nullptr);
    EXPECT_STREQ(article.subject.c_str(), "");
    // A null subject becomes an empty string with a real buffer behind it, so text() can be read
    // without a null check.
    EXPECT_NE(article.subject.text(), nullptr);
    // Brackets without a bar hold a token, not a choice, so the flag stays down.
    article.set_subject("  [%player] signs  ");
    EXPECT_STREQ(article.subject.c_str(), "[%player] signs");
    EXPECT_FALSE(article.has_variants);
    article.set_text("\tHe [is|was] happy.\n");
    EXPECT_STREQ(article.text.c_str(), "He [is|was] happy.");
    EXPECT_TRUE(article.has_variants);
    article.set_text("No group any more.");
    EXPECT_TRUE(article.has_variants);   // once found, the flag stays
}

TEST(StorylineArticle, AppendedChunksFoldTheirBlanks)
{
    STORYLINE_ARTICLE article;
    article.append_text("One\t\ttwo   three");
    // The leading blank of a chunk is kept, or "three" and "four" would run together.
    article.append_text(" four");
    EXPECT_STREQ(article.text.c_str(), "One two three four");
    EXPECT_FALSE(article.has_variants);
    // A group may be split between two chunks, so it has to be looked for in the joined text:
    // neither "[A|" nor "B]" is a group by itself.
    article.append_subject("[A|");
    EXPECT_FALSE(article.has_variants);
    article.append_subject("B]");
    EXPECT_STREQ(article.subject.c_str(), "[A|B]");
    EXPECT_TRUE(article.has_variants);
    article.append_text(nullptr);
    EXPECT_STREQ(article.text.c_str(), "One two three four");
}

// The caller owns the strings returned. Changing the copy leaves the article alone, and setting
// the article leaves the copy alone.
TEST(StorylineArticle, GettersHandOverIndependentCopies)
{
    STORYLINE_ARTICLE article;
    article.set_subject("Subject");
    article.set_text("Body");
    std::unique_ptr<VOND_STRING> subject = article.get_subject();
    std::unique_ptr<VOND_STRING> text = article.get_text();
    subject->set("changed");
    EXPECT_STREQ(article.subject.c_str(), "Subject");
    EXPECT_STREQ(text->c_str(), "Body");
    article.set_text("Later");
    EXPECT_STREQ(text->c_str(), "Body");
}

// The count is that of the first closed group with a bar, or 0 when there is none. A group opening
// with a percent sign is passed over, an inner bracket restarts the search, so "[outer [a|b] tail"
// gives 2, and empty alternatives count, so "[|]" gives 2.
TEST(TextVariants, GroupsAreFoundLikeThis)
{
    struct CASE {
        const char *text;
        int32_t alternatives;
    };
    const CASE cases[] = {
        {"[Big|Huge] news", 2},       {"[%player] and [a|b|c]", 3}, {"[Solo] only", 0},
        {"[a|b", 0},                  {"[%a|b]", 0},                {"[x] then [y|z]", 2},
        {"[outer [a|b] tail", 2},     {"no group", 0},              {"[|]", 2},
        {"", 0},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(count_text_variants(entry.text), entry.alternatives);
    }
    EXPECT_EQ(count_text_variants(nullptr), 0);
}

// Collects the different results of 64 draws. With two or three alternatives that is ample to meet
// them all, and the fixed seed makes the outcome repeatable.
std::set<int32_t> variants_drawn(const STORYLINE_ARTICLE &article)
{
    std::set<int32_t> seen;
    set_game_random_seed(7);
    for (int draw = 0; draw < 64; ++draw)
        seen.insert(choose_text_variant(article));
    return seen;
}

TEST(TextVariants, ChoiceComesFromTheFirstGroupWithAChoice)
{
    STORYLINE_ARTICLE leading;
    // Set on the strings directly, past the article's setters, so the choice has to come from the
    // texts and not from has_variants.
    leading.subject.set("[Big|Huge] news");
    leading.text.set("[a|b|c|d|e]");
    // The subject's group decides: its two alternatives give 0 and 1, and the five in the text
    // don't widen the range.
    EXPECT_EQ(variants_drawn(leading), (std::set<int32_t>{0, 1}));

    STORYLINE_ARTICLE token_only;
    token_only.subject.set("[%player]");
    token_only.text.set("He [left|quit|ran].");
    EXPECT_EQ(variants_drawn(token_only), (std::set<int32_t>{0, 1, 2}));

    STORYLINE_ARTICLE single;
    single.subject.set("[Alone]");
    single.text.set("Plain [text]");
    set_game_random_seed(5);
    // Comparing the generator's state proves that an article without a choice leaves the random
    // sequence untouched for whatever draws next.
    const uint32_t before = get_game_random_state();
    EXPECT_EQ(choose_text_variant(single), -1);
    EXPECT_EQ(get_game_random_state(), before);   // nothing drawn
}

TEST(TextVariants, TheLargestDrawGivesTheLastAlternative)
{
    // The draw is scaled by 32767, so the top draw must still fall inside.
    STORYLINE_ARTICLE article;
    article.text.set("[a|b|c]");
    // Looks for a seed whose first draw is the maximum. With three alternatives, a draw equal to
    // the scale would give index 3, one past the last.
    for (uint32_t seed = 0; seed < 200000; ++seed) {
        set_game_random_seed(seed);
        if (game_rand() != GAME_RAND_MAX)
            continue;
        // The probe used up the first draw, so the seed is set again for the choice to receive the
        // same value.
        set_game_random_seed(seed);
        EXPECT_EQ(choose_text_variant(article), 2);
        return;
    }
    GTEST_SKIP() << "no seed gives the top draw first";
}

}  // namespace
