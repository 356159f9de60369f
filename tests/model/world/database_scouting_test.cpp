// database_scouting_test.cpp - where scouting reports are filed and found:
// the organisation of a scout with a team, the sets of the others, and the
// scouting agency's report of a cloned player.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace {

class DatabaseScouting : public ::testing::Test {
protected:
    DatabaseScouting()
    {
        app_state.database = &loaded;
        loaded.world = std::make_unique<WORLD>(&loaded);
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2019), CALENDAR_DAY(3));
        for (int i = 0; i < 2; ++i)
            loaded.add_team(std::make_unique<TEAM>());
        loaded.get_team(2)->parent_team_id = 1;   // an affiliate
        // Coach 1 scouts for the affiliate, coach 2 has no team, coach 3's
        // team names a parent that does not exist.
        for (int32_t team_id : {2, 0, 3}) {
            auto coach = std::make_unique<COACH>();
            coach->team_id = team_id;
            loaded.add_coach(std::move(coach));
        }
        auto orphan = std::make_unique<TEAM>();
        orphan->parent_team_id = 9;
        loaded.add_team(std::move(orphan));
        // Players 1..20: the agency's index holds the players the
        // database has.
        for (int i = 0; i < 20; ++i)
            loaded.add_player(std::make_unique<PLAYER>());
    }
    ~DatabaseScouting() override { app_state.database = nullptr; }

    static std::unique_ptr<SCOUTING_REPORT> report(int32_t scout_id, int32_t player_id)
    {
        auto made = std::make_unique<SCOUTING_REPORT>();
        made->scout_id = scout_id;
        made->player_id = player_id;
        return made;
    }
    SCOUTING_REPORT *file(int32_t scout_id, int32_t player_id)
    {
        auto made = report(scout_id, player_id);
        SCOUTING_REPORT *filed = made.get();
        EXPECT_EQ(loaded.add_scouting_report(std::move(made)), nullptr);
        return filed;
    }

    DATABASE loaded{"Scouting.lg"};
};

TEST_F(DatabaseScouting, AnAffiliatesScoutFilesIntoTheParentsList)
{
    SCOUTING_REPORT *first = file(1, 10);
    file(1, 11);
    ASSERT_EQ(loaded.get_team(1)->scouting_reports.count(), 2);
    EXPECT_EQ(loaded.get_team(2)->scouting_reports.count(), 0);
    EXPECT_EQ(loaded.find_scouting_report(1, 10), first);
    first->deleted = 1;
    EXPECT_EQ(loaded.find_scouting_report(1, 10), nullptr);
    SCOUTING_REPORT *reused = file(1, 12);
    EXPECT_EQ(loaded.get_team(1)->scouting_reports.get(0), reused);   // the deleted one's slot
    EXPECT_EQ(loaded.get_team(1)->scouting_reports.count(), 2);

    // A missing parent team: not filed, the report comes back.
    std::unique_ptr<SCOUTING_REPORT> refused = loaded.add_scouting_report(report(3, 10));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->player_id, 10);
    EXPECT_EQ(loaded.find_scouting_report(3, 10), nullptr);
}

TEST_F(DatabaseScouting, ScoutsWithoutATeamFileIntoSets)
{
    SCOUTING_REPORT *own = file(2, 10);
    ASSERT_EQ(loaded.scouting_sets.count(), 1);
    EXPECT_EQ(loaded.scouting_sets.get(0)->coach_id, 2);
    file(2, 11);
    EXPECT_EQ(loaded.scouting_sets.get(0)->reports.count(), 2);
    EXPECT_EQ(loaded.find_scouting_report(2, 10), nullptr);   // only the agency's sets are searched
    EXPECT_EQ(own->scout_id, 2);

    // A set marked deleted is reused, its old reports gone.
    loaded.scouting_sets.get(0)->deleted = 1;
    SCOUTING_REPORT *agency = file(-1, 10);
    ASSERT_EQ(loaded.scouting_sets.count(), 1);
    EXPECT_EQ(loaded.scouting_sets.get(0)->coach_id, -1);
    EXPECT_EQ(loaded.scouting_sets.get(0)->reports.count(), 1);
    EXPECT_EQ(loaded.find_scouting_report(-1, 10), agency);
    // An agency set's report is found only when it is the agency's own.
    agency->scout_id = 5;
    EXPECT_EQ(loaded.find_scouting_report(-1, 10), nullptr);
    EXPECT_EQ(loaded.find_scouting_report(7, 10), nullptr);
}

TEST_F(DatabaseScouting, ACloneGetsTheAgencysReport)
{
    PLAYER source;
    PLAYER *clone = DATABASE::clone_player(source);
    ASSERT_NE(clone, nullptr);
    SCOUTING_REPORT *agency = loaded.find_scouting_report(-1, clone->player_id);
    ASSERT_NE(agency, nullptr);
    EXPECT_TRUE(agency->scouting_date.same_day(loaded.world->current_date));

    // A report left under the clone's id is refreshed, not doubled.
    const int32_t clone_id = clone->player_id;
    DATABASE::delete_player(clone);
    loaded.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2019), CALENDAR_DAY(4));
    PLAYER *second = DATABASE::clone_player(source);
    ASSERT_EQ(second->player_id, clone_id);   // the deleted clone's slot
    EXPECT_EQ(loaded.find_scouting_report(-1, second->player_id), agency);
    EXPECT_TRUE(agency->scouting_date.same_day(loaded.world->current_date));
    EXPECT_EQ(loaded.scouting_sets.get(0)->reports.count(), 1);
}

TEST_F(DatabaseScouting, TheIndexedAgencyFindsWhatTheWalkFinds)
{
    SCOUTING_REPORT *first_of_10 = file(-1, 10);
    SCOUTING_REPORT *second_of_10 = file(-1, 10);
    SCOUTING_REPORT *dead = file(-1, 11);
    dead->deleted = 1;
    SCOUTING_REPORT *of_11 = file(-1, 11);   // into the dead one's slot
    SCOUTING_REPORT *of_12 = file(-1, 12);
    ASSERT_EQ(loaded.scouting_sets.get(0)->reports.count(), 4);
    {
        const DATABASE::AGENCY_REPORTS_INDEXED indexed(loaded);
        EXPECT_EQ(loaded.find_scouting_report(-1, 10), first_of_10);   // the walk's first
        EXPECT_EQ(loaded.find_scouting_report(-1, 11), of_11);
        EXPECT_EQ(loaded.find_scouting_report(-1, 13), nullptr);
        EXPECT_EQ(loaded.find_scouting_report(2, 10), nullptr);

        // Filed while held: found though the index was made without it.
        SCOUTING_REPORT *of_13 = file(-1, 13);
        EXPECT_EQ(loaded.find_scouting_report(-1, 13), of_13);
        // An indexed report no longer the player's agency report gives way
        // to the walk's answer.
        first_of_10->deleted = 1;
        EXPECT_EQ(loaded.find_scouting_report(-1, 10), second_of_10);
        of_12->scout_id = 5;
        EXPECT_EQ(loaded.find_scouting_report(-1, 12), nullptr);
        of_11->player_id = 14;
        EXPECT_EQ(loaded.find_scouting_report(-1, 11), nullptr);
        EXPECT_EQ(loaded.find_scouting_report(-1, 14), of_11);
    }
    // Released, the walk answers again: a report made live ahead of the
    // indexed one is found.
    {
        const DATABASE::AGENCY_REPORTS_INDEXED indexed(loaded);
        EXPECT_EQ(loaded.find_scouting_report(-1, 10), second_of_10);
    }
    first_of_10->deleted = 0;
    EXPECT_EQ(loaded.find_scouting_report(-1, 10), first_of_10);
}

TEST_F(DatabaseScouting, ACompleteIndexFilesAndFindsAsTheWalk)
{
    SCOUTING_REPORT *of_10 = file(-1, 10);
    SCOUTING_REPORT *dead = file(-1, 11);
    SCOUTING_REPORT *of_12 = file(-1, 12);
    dead->deleted = 1;
    const OWNED_PTRARRAY<SCOUTING_REPORT> &reports = loaded.scouting_sets.get(0)->reports;
    const DATABASE::AGENCY_REPORTS_INDEXED indexed(loaded, true);
    EXPECT_EQ(loaded.find_scouting_report(-1, 10), of_10);
    EXPECT_EQ(loaded.find_scouting_report(-1, 11), nullptr);
    // Filed while held: into the dead report's slot, then after the last,
    // and found through the index.
    SCOUTING_REPORT *of_13 = file(-1, 13);
    SCOUTING_REPORT *of_14 = file(-1, 14);
    ASSERT_EQ(reports.count(), 4);
    EXPECT_EQ(reports.get(1), of_13);
    EXPECT_EQ(reports.get(3), of_14);
    EXPECT_EQ(loaded.find_scouting_report(-1, 13), of_13);
    EXPECT_EQ(loaded.find_scouting_report(-1, 14), of_14);
    // A second report of a player: the walk's first is his.
    file(-1, 12);
    EXPECT_EQ(loaded.find_scouting_report(-1, 12), of_12);
    // Another scout's report is no agency report.
    file(2, 15);
    EXPECT_EQ(loaded.find_scouting_report(-1, 15), nullptr);
    // A report put in the set past the filing is not looked for: the index
    // answers that the player has none. An id that is no player's is
    // looked for by the walk.
    auto unfiled = report(-1, 16);
    loaded.scouting_sets.get(0)->reports.add(std::move(unfiled));
    EXPECT_EQ(loaded.find_scouting_report(-1, 16), nullptr);
    SCOUTING_REPORT *of_none = file(-1, 40);
    EXPECT_EQ(loaded.find_scouting_report(-1, 40), of_none);
    auto unfiled_of_none = report(-1, 41);
    SCOUTING_REPORT *of_none_unfiled = unfiled_of_none.get();
    loaded.scouting_sets.get(0)->reports.add(std::move(unfiled_of_none));
    EXPECT_EQ(loaded.find_scouting_report(-1, 41), of_none_unfiled);
}

}  // namespace
