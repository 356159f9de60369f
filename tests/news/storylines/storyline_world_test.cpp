// storyline_world_test.cpp - a league database made with the news area's
// engine saves and loads a world holding running stories.
#include "news/storylines/storyline_engine.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/world/database.h"
#include "model/world/world.h"
#include "news/news_links.h"
#include "platform/folder.h"
#include "platform/platform_random.h"
#include "support/sample_world.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"

namespace {

// Installs the link through which a new database gets its storyline engine, and takes it away at
// the end. The link outlives the single database, so a test that left it in place would affect the
// next.
class StorylineWorld : public TestHomeFixture {
protected:
    // Must come before make_database(), because the database gets its engine when it is made.
    StorylineWorld() { install_news_links(); }
    ~StorylineWorld() override { install_storyline_engine_link(nullptr); }

    std::unique_ptr<DATABASE> make_database()
    {
        auto database = std::make_unique<DATABASE>("North.lg");
        database->league_folder = std::make_unique<FOLDER>();
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(database->league_folder->set_path("$SAVEDGAMES/North.lg", true));
        return database;
    }

    SCOPED_RECORD_VERSIONS versions;
};

TEST_F(StorylineWorld, TheNewsEngineKeepsItsStoriesThroughTheWorldFile)
{
    std::unique_ptr<DATABASE> league = make_database();
    // Gives null unless the link supplied the news engine itself, so the next line checks the link
    // as well as the pointer.
    auto *engine = dynamic_cast<STORYLINE_ENGINE *>(league->storyline_engine.get());
    ASSERT_NE(engine, nullptr);
    league->world = std::make_unique<WORLD>(league.get());
    sample_world::fill_sample_world(*league->world);
    // One running and one finished story go into the file. Only the running one is expected back.
    for (bool finished : {false, true}) {
        auto story = std::make_unique<ONGOING_STORY>();
        story->storyline_id.set(finished ? "over" : "holdout");
        story->finished = finished;
        story->next_article_id = 4;
        engine->ongoing_stories.add(std::move(story));
    }
    // Saved independently of the stories: it comes back as 2 although one story is left, so
    // numbers already given out are not used again.
    engine->story_counter = 2;
    seed_platform_random(3);
    ASSERT_TRUE(league->save_world());

    // A second database on the same folder, with an engine of its own. Whatever it holds after
    // loading can only come from the file.
    std::unique_ptr<DATABASE> reopened = make_database();
    ASSERT_TRUE(reopened->load_world());
    STORYLINE_ENGINE_BASE *loaded = reopened->storyline_engine.get();
    ASSERT_NE(dynamic_cast<STORYLINE_ENGINE *>(loaded), nullptr);
    EXPECT_EQ(loaded->story_counter, 2);
    // Stops the test when the list is empty, as the next lines read its first entry.
    ASSERT_EQ(loaded->ongoing_stories.count(), 1);
    EXPECT_STREQ(loaded->ongoing_stories.get(0)->storyline_id.c_str(), "holdout");
    EXPECT_EQ(loaded->ongoing_stories.get(0)->next_article_id, 4);
}

}  // namespace
