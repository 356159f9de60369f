// ongoing_story_files_test.cpp - the running stories of an old world read
// from ongoingstories.dat, and every story's subjects found again after a
// load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"

namespace {

using T = STORYLINE_DATA_OBJECT_TYPE;

class OngoingStoryFiles : public TestHomeFixture {
protected:
    OngoingStoryFiles()
    {
        database.league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(database.league_folder->set_path("$SAVEDGAMES/Old.lg", true));
    }

    // ongoingstories.dat of record version 3 (the text variant, no story
    // number, stored subjects dropped) with the stories given; the last one
    // cut short when asked.
    void write_file(const std::vector<const char *> &ids, bool cut_last = false)
    {
        std::unique_ptr<DATA_FILE> file =
            open_data_file(*database.league_folder, "ongoingstories.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        ASSERT_TRUE(file);
        // The count in the header includes a story that is cut short, so the reader expects a
        // whole record where the file ends early.
        ASSERT_TRUE(write_data_file_header(file.get(), "ongoingstories.dat", 3, static_cast<int32_t>(ids.size())));
        for (size_t i = 0; i < ids.size(); ++i) {
            VOND_STRING id(ids[i]);
            CALENDAR_DATE date;
            file->put_client(&id);
            // Leaves the last story with nothing but its id text.
            if (cut_last && i + 1 == ids.size())
                break;
            // In order: last article id 1, its date, next article id 3, its date, and text variant
            // 2. The checks on the second story look for the 3 and the 2.
            file->put_int32(1);
            file->put_client(&date);
            file->put_int32(3);
            file->put_client(&date);
            file->put_int32(2);
            // Each pair has a real type and id, so a slot that is empty after the load shows that
            // the pair was read past and dropped, not that it was empty in the file.
            for (int slot = 0; slot < STORYLINE_SUBJECT_SLOT_COUNT; ++slot) {
                file->put_int32(2);
                file->put_int32(slot);
            }
        }
        close_data_file(file);
    }

    SCOPED_RECORD_VERSIONS versions;
    DATABASE database{"Old.lg"};
};

// Takes the load through its outcomes in turn: no file, a good file, a file that ends within a
// story, and a file without a header. Only the first of these gives an empty list with success.
TEST_F(OngoingStoryFiles, AnOldWorldsStoriesLoadFromTheirFile)
{
    ASSERT_TRUE(database.load_ongoing_stories());   // no file: none
    EXPECT_EQ(database.storyline_engine->ongoing_stories.count(), 0);

    set_world_record_version(31);
    write_file({"holdout", "slump"});
    // A story from before the load. The count of 2 afterwards shows that loading replaces the list
    // and does not append to it.
    database.storyline_engine->ongoing_stories.add(std::make_unique<ONGOING_STORY>());
    ASSERT_TRUE(database.load_ongoing_stories());
    // Refers to the engine's own list, so it also shows the result of the second load below.
    OWNED_PTRARRAY<ONGOING_STORY> &stories = database.storyline_engine->ongoing_stories;
    ASSERT_EQ(stories.count(), 2);
    EXPECT_STREQ(stories.get(1)->storyline_id.c_str(), "slump");
    EXPECT_EQ(stories.get(1)->next_article_id, 3);
    EXPECT_EQ(stories.get(1)->text_variant, 2);
    EXPECT_EQ(stories.get(1)->subjects[4].type, STORYLINE_DATA_OBJECT_TYPE::NONE);
    // The version comes from the header of the file, where write_file put 3.
    EXPECT_EQ(get_record_version(RECORD_KIND::ONGOING_STORY), 3);

    // A story that cannot be read is not kept, and the load fails.
    write_file({"holdout", "cut"}, true);
    EXPECT_FALSE(database.load_ongoing_stories());
    // The header promised two stories. The whole one before the cut stays in the list even though
    // the load reports failure.
    ASSERT_EQ(stories.count(), 1);
    EXPECT_STREQ(stories.get(0)->storyline_id.c_str(), "holdout");

    // Opened without the byte order header and closed at once. A file that exists but has no
    // header is an error, unlike a file that is not there.
    std::unique_ptr<DATA_FILE> empty =
        open_data_file(*database.league_folder, "ongoingstories.dat", DATA_FILE_WRITE, 0);
    close_data_file(empty);
    EXPECT_FALSE(database.load_ongoing_stories());
}

// After a load the slots hold just types and ids. Binding looks up each id among the records that
// its type calls for, and a slot whose subject is gone becomes a free one.
TEST_F(OngoingStoryFiles, BindingFindsEachKindOfSubjectAndFreesTheMissing)
{
    database.world = std::make_unique<WORLD>(&database);
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 4;
    league->world = database.world.get();
    // Taken before the move below empties the unique_ptr, as the binding check needs the address.
    LEAGUE *kept_league = league.get();
    database.world->leagues.add(std::move(league));
    database.add_team(std::make_unique<TEAM>("Harbourton", "HAR", "Gulls"));
    database.add_player(std::make_unique<PLAYER>());
    database.add_coach(std::make_unique<COACH>());
    // The one team, player and coach were added to an empty database, and each is looked up under
    // id 1, the id used in the slots below.
    TEAM *team = database.get_team(1);
    PLAYER *player = database.get_player(1);
    COACH *coach = database.get_coach(1);
    ASSERT_TRUE(team && player && coach);

    auto story = std::make_unique<ONGOING_STORY>();
    // Slots 0, 2, 3, 4 and 6 name records that exist; the owner and the head scout are both found
    // as coach 1. Slots 1, 5 and 7 name ids that nothing has, slot 8 has no type, and slot 9 has a
    // type but the id -1.
    const std::pair<T, int32_t> slots[] = {
        {T::PLAYER, 1},  {T::TEAM_MATE, 2}, {T::OWNER, 1}, {T::HEAD_SCOUT, 1}, {T::TEAM, 1},
        {T::OTHER_TEAM, 9}, {T::LEAGUE, 4}, {T::LOWER_LEAGUE, 5}, {T::NONE, 7}, {T::MANAGER, -1},
    };
    for (size_t i = 0; i < std::size(slots); ++i) {
        story->subjects[i].type = slots[i].first;
        story->subjects[i].id = slots[i].second;
    }
    ONGOING_STORY *bound = story.get();
    database.storyline_engine->ongoing_stories.add(std::move(story));
    ASSERT_TRUE(database.bind_ongoing_story_subjects());

    const STORYLINE_SUBJECT_SLOTS &s = bound->subjects;
    // People are compared through the PERSON base, since the language allows a base part to have
    // another address than the whole object.
    EXPECT_EQ(s[0].object, static_cast<PERSON *>(player));
    EXPECT_EQ(s[2].object, static_cast<PERSON *>(coach));
    EXPECT_EQ(s[3].object, static_cast<PERSON *>(coach));
    EXPECT_EQ(s[4].object, team);
    EXPECT_EQ(s[6].object, kept_league);
    for (int i : {0, 2, 3, 4, 6})
        EXPECT_EQ(s[i].type, slots[i].first) << i;
    // A missing subject loses its type as well as its object, so the slot reads as NONE, but it
    // does not make the binding fail.
    for (int i : {1, 5, 7, 9}) {
        EXPECT_EQ(s[i].object, nullptr) << i;
        EXPECT_EQ(s[i].type, T::NONE) << i;
        EXPECT_EQ(s[i].id, slots[i].second) << i;   // kept until the next save
    }
    // A slot that was NONE from the start is left as it is, with its id 7.
    EXPECT_EQ(s[8].id, 7);

    // An empty entry in the story list, unlike a missing subject, makes the binding report
    // failure.
    database.storyline_engine->ongoing_stories.add(nullptr);
    EXPECT_FALSE(database.bind_ongoing_story_subjects());
}

}  // namespace
