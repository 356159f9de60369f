// storyline_engine_test.cpp - the engine's fresh state, its reset and
// lookups, and the statistics files of the storyline trace.
#include "news/storylines/storyline_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "news/news_links.h"
#include "news/storylines/storyline_binding.h"
#include "news/storylines/storyline_start.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// Builds small engines in memory and checks their starting values, what a reset or clear wipes,
// how ids are looked up and what the statistics files hold. Storylines are added straight to the
// engine's list, which owns them, and the returned pointer is good until that list is emptied. The
// statistics tests run in a test home and read back the two text files that write_debug_stats puts
// in the debug folder. The last test checks that a database gets this engine through the installed
// links. Links and box presenters outlive a test, so the tests that set them put them back.
STORYLINE *add_storyline(STORYLINE_ENGINE &engine, const char *id, uint32_t usage, std::vector<int32_t> articles)
{
    auto storyline = std::make_unique<STORYLINE>();
    storyline->id.set(id);
    storyline->usage_count = usage;
    for (int32_t article_id : articles) {
        auto article = std::make_unique<STORYLINE_ARTICLE>();
        article->id = article_id;
        storyline->articles.add(std::move(article));
    }
    // The raw pointer has to be taken before the move, which leaves the unique_ptr null.
    STORYLINE *kept = storyline.get();
    engine.storylines.add(std::move(storyline));
    return kept;
}

TEST(StorylineEngine, ANewEngineStartsNeutral)
{
    // The step date is not part of the engine. It is set first so that the check at the end shows
    // that constructing an engine clears it.
    storyline_step_date().set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    STORYLINE_ENGINE engine(nullptr);
    for (int32_t chance : engine.trigger_event_chances)
        EXPECT_EQ(chance, 5000);
    EXPECT_TRUE(engine.is_active);
    EXPECT_EQ(engine.story_counter, 0);
    EXPECT_EQ(engine.current_story_number, -1);
    EXPECT_EQ(engine.current_message_mode, ARTICLE_NEWS_MESSAGE);
    EXPECT_EQ(engine.arguments.kinds[0], TEXT_ARGUMENT_NONE);
    EXPECT_EQ(engine.arguments.extras[9], -1);
    EXPECT_EQ(engine.subject_slots[4].id, -1);
    EXPECT_FALSE(storyline_step_date().is_set());
}

TEST(StorylineEngine, ResetEmptiesTheListsAndKeepsTheRest)
{
    STORYLINE_ENGINE engine(nullptr);
    STORYLINE *first = add_storyline(engine, "feud", 0, {1});
    engine.ongoing_stories.add(std::make_unique<ONGOING_STORY>());
    // The values meant to survive differ from those of a new engine (1200 against 5000, 31 against
    // 0, false against true), so a reset that went back to the starting values would be noticed.
    engine.trigger_event_chances[16] = 1200;
    engine.new_storylines = 4;
    engine.replaced_articles = 2;
    engine.story_counter = 31;
    engine.is_active = false;
    engine.forced_storyline = first;
    engine.current_consequences = nullptr;
    engine.reset();
    EXPECT_EQ(engine.storylines.count(), 0);
    EXPECT_EQ(engine.ongoing_stories.count(), 0);
    EXPECT_EQ(engine.forced_storyline, nullptr);   // it pointed into the list
    EXPECT_EQ(engine.trigger_event_chances[16], 1200);
    EXPECT_EQ(engine.new_storylines, 4);
    EXPECT_EQ(engine.replaced_articles, 2);
    EXPECT_EQ(engine.story_counter, 31);
    EXPECT_FALSE(engine.is_active);
}

TEST(StorylineEngine, ClearArticleStateEmptiesThePublishedArticle)
{
    STORYLINE_ENGINE engine(nullptr);
    engine.current_subject.set("s");
    engine.current_text.set("t");
    engine.current_storyline_id.set("feud");
    engine.current_is_question = true;
    // The number and the mode are moved off their neutral values, so the clear has to bring back
    // -1 and ARTICLE_NEWS_MESSAGE itself.
    engine.current_story_number = 8;
    engine.current_message_mode = ARTICLE_PERSONAL_MESSAGE;
    engine.clear_article_state();
    EXPECT_STREQ(engine.current_subject.c_str(), "");
    EXPECT_STREQ(engine.current_storyline_id.c_str(), "");
    EXPECT_FALSE(engine.current_is_question);
    EXPECT_EQ(engine.current_story_number, -1);
    EXPECT_EQ(engine.current_message_mode, ARTICLE_NEWS_MESSAGE);
}

TEST(StorylineEngine, LookupsMatchIdsExactly)
{
    STORYLINE_ENGINE engine(nullptr);
    // A storyline with an empty id really is in the list, so the null result for "" below is a
    // refusal and not a failed search.
    add_storyline(engine, "", 0, {1});
    STORYLINE *feud = add_storyline(engine, "feud", 0, {1, 2, 2});
    // A second storyline with the same id is never reached. The first one is returned, and article
    // 9, which only the second has, is not found. Within the first, article id 2 occurs twice and
    // the one at index 1 wins.
    add_storyline(engine, "feud", 0, {9});
    EXPECT_EQ(engine.get_storyline("feud"), feud);
    EXPECT_EQ(engine.get_storyline("Feud"), nullptr);
    EXPECT_EQ(engine.get_storyline(""), nullptr);
    EXPECT_EQ(engine.get_storyline(nullptr), nullptr);
    EXPECT_EQ(engine.get_article("feud", 2), feud->articles.get(1));
    EXPECT_EQ(engine.get_article("feud", 9), nullptr);
    EXPECT_EQ(engine.get_article(nullptr, 1), nullptr);
}

TEST(StorylineEngine, RunningStoriesSkipFinishedOnes)
{
    STORYLINE_ENGINE engine(nullptr);
    // All three stories share one id and the middle one is finished, so both the count over all
    // ids (null) and the count for "feud" give 2.
    for (bool finished : {false, true, false}) {
        auto story = std::make_unique<ONGOING_STORY>();
        story->storyline_id.set("feud");
        story->finished = finished;
        engine.ongoing_stories.add(std::move(story));
    }
    STORYLINE_ENGINE_BASE &base = engine;
    EXPECT_EQ(base.count_running_stories(nullptr), 2);
    EXPECT_EQ(base.count_running_stories("feud"), 2);
    EXPECT_EQ(base.count_running_stories("slump"), 0);
}

// ---- The statistics files.

class StorylineStats : public TestHomeFixture {
protected:
    std::string debug_file(const char *name)
    {
        return FOLDER("$MYCUSTDATA").native_path("debug") + "/" + name;
    }
};

std::vector<std::string> &boxes()
{
    // The presenter lambda below captures nothing, so the texts need a place it can reach by
    // itself.
    static std::vector<std::string> texts;
    return texts;
}

// The texts outlive a test, hence the clearing first. The caller has to remove the presenter again
// when done.
void record_boxes()
{
    boxes().clear();
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        boxes().emplace_back(text);
    });
}

TEST_F(StorylineStats, ArticlesGetALineAndTheTotalsAddUp)
{
    STORYLINE_ENGINE engine(nullptr);
    STORYLINE *feud = add_storyline(engine, "feud", 3, {1, 2});
    // The injury totals come from these storyline counters, while the X marks come from each
    // article's own consequences. An article without consequences gets empty cells.
    feud->injury_count = 2;
    feud->career_ending_injury_count = 1;
    feud->articles.get(0)->usage_count = 3;
    feud->articles.get(1)->usage_count = 1;
    feud->articles.get(1)->consequences = std::make_unique<STORYLINE_CONSEQUENCES>();
    feud->articles.get(1)->consequences->injury = 1;
    feud->articles.get(1)->consequences->career_ending_injury = 1;
    // With no articles this storyline gets no line in the table, and its usage of 0 leaves the
    // started total at 3.
    add_storyline(engine, "quiet", 0, {});
    ASSERT_TRUE(engine.write_debug_stats());
    EXPECT_EQ(file_text(debug_file("storyline_stats.txt")),
              "SLID\tUsage\tInjuries\tCEI\tArtID\tUsage\tInjury\tCEI\n"
              "feud\t3\t2\t1\t1\t3\t\t\n"
              "feud\t3\t2\t1\t2\t1\tX\tX\n");
    EXPECT_EQ(file_text(debug_file("storyline_stats_totals.txt")),
              "Total storylines started: 3\nTotal articles: 4\nTotal injuries: 2\nTotal CEI: 1\n");
}

TEST_F(StorylineStats, CountersNearTheirLimitAddUpUnwrapped)
{
    STORYLINE_ENGINE engine(nullptr);
    // Twice 4294967295 is 8589934590. A 32-bit sum would wrap to 4294967294.
    add_storyline(engine, "a", 4294967295u, {});
    add_storyline(engine, "b", 4294967295u, {});
    ASSERT_TRUE(engine.write_debug_stats());
    EXPECT_NE(file_text(debug_file("storyline_stats_totals.txt")).find("started: 8589934590\n"), std::string::npos);
}

TEST_F(StorylineStats, NoStorylinesWritesNothing)
{
    STORYLINE_ENGINE engine(nullptr);
    EXPECT_FALSE(engine.write_debug_stats());
    EXPECT_FALSE(std::filesystem::exists(debug_file("storyline_stats.txt")));
}

TEST_F(StorylineStats, FilesThatCannotBeMadeGiveTheirErrorBox)
{
    STORYLINE_ENGINE engine(nullptr);
    add_storyline(engine, "feud", 1, {1});
    record_boxes();
    // A file where the folder should be.
    write_file_text(FOLDER("$MYCUSTDATA").native_path("debug"), "not a folder");
    // One box is expected per call: when the first file cannot be made, the totals file is not
    // tried.
    EXPECT_FALSE(engine.write_debug_stats());
    // The blocking file has to go before a real debug folder can be made. The next call then gets
    // past the first file and fails at the totals.
    std::filesystem::remove(FOLDER("$MYCUSTDATA").native_path("debug"));
    // A folder, not empty, where the totals file should be.
    std::filesystem::create_directories(debug_file("storyline_stats_totals.txt"));
    // The folder is given content because an empty one could be removed to make room for the file.
    write_file_text(debug_file("storyline_stats_totals.txt") + "/kept", "x");
    EXPECT_FALSE(engine.write_debug_stats());
    set_message_box_presenter(nullptr);
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "STORYLINE_ENGINE - could not create storyline_stats text file",
                           "STORYLINE_ENGINE - could not create storyline_stats_totals text file",
                       }));
}

TEST(NewsLinks, TheDatabaseGetsTheNewsEngine)
{
    // The links are global, so copies are kept here and put back at the end for the tests that
    // follow.
    const STORYLINE_TRIGGER_LINK kept_trigger = storyline_trigger_link;
    const NEWS_DAY_LINK kept_day = news_day_link;
    install_news_links();
    DATABASE database("Links.lg");
    std::unique_ptr<STORYLINE_ENGINE_BASE> engine = storyline_engine_link.create_storyline_engine(&database);
    // The link returns the base type, and the cast proves that the object behind it is the news
    // engine.
    const auto *news_engine = dynamic_cast<STORYLINE_ENGINE *>(engine.get());
    ASSERT_NE(news_engine, nullptr);
    EXPECT_EQ(news_engine->subject_binder, storyline_binding_callback);
    EXPECT_EQ(news_engine->binder_database, &database);
    EXPECT_EQ(storyline_trigger_link.trigger_storyline_event, trigger_storyline_event);
    EXPECT_EQ(news_day_link.league_event_trigger_code, league_event_trigger_code);
    install_storyline_engine_link(nullptr);
    storyline_trigger_link = kept_trigger;
    news_day_link = kept_day;
}

}  // namespace
