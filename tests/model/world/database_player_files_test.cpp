// database_player_files_test.cpp - players.dat, retired.dat and faces.dat:
// saved and loaded again unchanged, the id table made whole, faces given to
// the persons their owner fields name, playoff marks kept, and cut files
// refused.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/record_file_bytes.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"

namespace {

// Builds a database with just a folder and a dated world, without leagues or teams, so each test
// decides exactly which players, coaches and faces the files hold.
class DatabasePlayerFilesTest : public TestHomeFixture {
protected:
    DatabasePlayerFilesTest()
    {
        league.league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(league.league_folder->set_path("$SAVEDGAMES/North.lg", true));
        league.world = std::make_unique<WORLD>(&league);
        league.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
    }

    // A player of the id, appended whatever the slot.
    PLAYER *add_player(int32_t id, bool retired = false)
    {
        // The id is set by hand and the player goes straight into the table, past
        // DATABASE::add_player, which would choose an id itself. That lets a test leave gaps or
        // add ids out of order.
        auto player = std::make_unique<PLAYER>();
        player->player_id = id;
        player->retired = retired;
        player->expectation = 1;
        player->facial_type = 2;
        PLAYER *added = player.get();
        league.players_by_id.add(std::move(player));
        return added;
    }
    // Coach ids count up from 1 in the order added. The league owns the coach and the pointer is
    // only for setting him up.
    COACH *add_coach()
    {
        auto coach = std::make_unique<COACH>();
        coach->player_id = league.coaches.count() + 1;
        COACH *added = coach.get();
        league.coaches.add(std::move(coach));
        return added;
    }
    // The owner id and type go into the face as given, even where they do not match the person
    // holding it. The tests of misplaced faces depend on that.
    static PERSON_FACE *give_face(PERSON *person, int32_t owner_id, uint8_t owner_type)
    {
        person->face = std::make_unique<PERSON_FACE>(owner_id, owner_type);
        person->face->hair_colour = 2;
        return person->face.get();
    }

    std::string path(const char *name) const { return league.league_folder->native_path(name); }

    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"North.lg"};
};

}   // namespace

// Player 2 is retired and so goes to retired.dat, while 1 and 3 go to players.dat. The files are
// compared only after one full round of saving and loading.
TEST_F(DatabasePlayerFilesTest, PlayersRetiredAndFacesSaveLoadAndSaveTheSameFiles)
{
    add_player(1)->historical_id = "one";
    add_player(2, true)->historical_id = "two";
    add_player(3)->historical_id = "three";
    give_face(league.players_by_id.get(0), 1, PERSON_TYPE_PLAYER);
    give_face(add_coach(), 1, PERSON_TYPE_COACH);
    // The first read gives records made in memory their stored defaults.
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.save_faces());
    // Players are loaded before faces, because a load makes new player objects and the faces are
    // then attached to those.
    ASSERT_TRUE(league.load_players());
    ASSERT_TRUE(league.load_faces());
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.save_faces());
    std::vector<std::string> first;
    for (const char *name : {"players.dat", "retired.dat", "faces.dat"})
        first.push_back(without_time_of_writing(file_text(path(name))));
    // A second round from the files just recorded must write them again without change, apart from
    // the time of writing.
    ASSERT_TRUE(league.load_players());
    ASSERT_TRUE(league.load_faces());
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.save_faces());
    int index = 0;
    for (const char *name : {"players.dat", "retired.dat", "faces.dat"})
        EXPECT_EQ(without_time_of_writing(file_text(path(name))), first[index++]) << name;

    ASSERT_EQ(league.players_by_id.count(), 3);
    EXPECT_STREQ(league.get_player(2)->historical_id.c_str(), "two");
    EXPECT_TRUE(league.get_player(2)->retired);
    // The table holds all three players, the active list only the two who are not retired.
    EXPECT_EQ(league.active_players.size(), 2u);
    EXPECT_TRUE(league.get_player(1)->has_face());
    EXPECT_TRUE(league.get_coach(1)->has_face());
    // The lists used for saving must be left empty once the work is done.
    EXPECT_TRUE(league.players_save_list.empty());
    EXPECT_TRUE(league.retired_save_list.empty());
}

TEST_F(DatabasePlayerFilesTest, IdGapsBecomeDeletedSlotsThatTheNextPlayersTake)
{
    // Ids 5, 1, 2 are added out of order. After a load the player of id n sits in slot n - 1, so
    // the table grows to five and the missing ids 3 and 4 are filled with deleted players.
    add_player(5);
    add_player(1);
    add_player(2);
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.load_players());

    ASSERT_EQ(league.players_by_id.count(), 5);
    for (int32_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(league.get_player(id)->player_id, id);
        EXPECT_EQ(league.get_player(id)->deleted != 0, id == 3 || id == 4);
        EXPECT_FALSE(league.get_player(id)->retired);
    }
    // Deleted fillers stay out of the active list, which runs in id order: 1, 2, 5.
    ASSERT_EQ(league.active_players.size(), 3u);
    EXPECT_EQ(league.active_players[2]->player_id, 5);

    // New players use up the deleted slots before the table grows, the highest free id first: 4,
    // then 3, and then 6 at the end.
    league.add_player(std::make_unique<PLAYER>());
    EXPECT_EQ(league.active_players.back()->player_id, 4);
    league.add_player(std::make_unique<PLAYER>());
    EXPECT_EQ(league.active_players.back()->player_id, 3);
    league.add_player(std::make_unique<PLAYER>());
    EXPECT_EQ(league.active_players.back()->player_id, 6);
}

// The marks of a roster expansion hold until the playoffs, across a save.
TEST_F(DatabasePlayerFilesTest, PlayoffEligibilityMarksSurviveASaveAndLoad)
{
    PLAYER *both = add_player(1);
    // The accessor returns a reference, so the mark is set by assigning to the call.
    both->playoff_eligible() = 1;
    both->playoff_replacement_eligible() = 1;
    // Player 2 has the replacement mark alone, which shows that the two marks are stored apart and
    // neither is derived from the other.
    add_player(2)->playoff_replacement_eligible() = 1;
    add_player(3);
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.load_players());

    const struct {
        int32_t id;
        uint8_t eligible;
        uint8_t replacement;
    } expected[] = {{1, 1, 1}, {2, 0, 1}, {3, 0, 0}};
    for (const auto &row : expected) {
        SCOPED_TRACE(row.id);
        const PLAYER *player = league.get_player(row.id);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->playoff_eligible(), row.eligible);
        EXPECT_EQ(player->playoff_replacement_eligible(), row.replacement);
    }
}

TEST_F(DatabasePlayerFilesTest, RetiredPlayersKeepNoOffers)
{
    add_player(1);
    add_player(2, true);
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.load_players());
    // Offers attach after the players; a second load of the retired file
    // withdraws what a player of it was offered.
    auto offer = std::make_unique<CONTRACT_OFFER>();
    offer->player_id = 2;
    // The offer belongs to contract_offers, while the player's list only points at it, so it can
    // still be examined after the player has been replaced.
    CONTRACT_OFFER *made = offer.get();
    league.contract_offers.add(std::move(offer));
    league.get_player(2)->offers.push_back(made);
    // Player 2 is built anew from retired.dat, so his list of offers starts empty. The offer
    // itself stays in the league's table and is not marked withdrawn.
    ASSERT_TRUE(league.load_players());
    EXPECT_TRUE(league.get_player(2)->offers.empty());
    EXPECT_EQ(made->withdrawn, 0);   // the old player went with his list
}

TEST_F(DatabasePlayerFilesTest, MissingAndCutPlayerFilesFail)
{
    // With nothing saved there is no players.dat, and a league cannot load without it.
    EXPECT_FALSE(league.load_players());
    add_player(1)->historical_id = "one";
    add_player(2, true);
    give_face(league.players_by_id.get(0), 1, PERSON_TYPE_PLAYER);
    ASSERT_TRUE(league.save_players());
    ASSERT_TRUE(league.save_faces());
    // The retired file may be missing: the load succeeds and player 2 is simply gone, leaving one
    // player.
    ASSERT_TRUE(league.league_folder->delete_file("retired.dat"));
    EXPECT_TRUE(league.load_players());
    EXPECT_EQ(league.players_by_id.count(), 1);
    // Saved again so that the files agree with the one player left before the cuts begin.
    ASSERT_TRUE(league.save_players());

    for (const char *name : {"players.dat", "faces.dat"}) {
        const std::string whole = file_text(path(name));
        const bool is_players = std::string(name) == "players.dat";
        // An empty faces file is a league without faces; any other cut fails.
        for (size_t cut = is_players ? 0 : 1; cut < whole.size(); ++cut) {
            // These files are small, so every shorter length is tried and not just a sample.
            write_file_text(path(name), whole.substr(0, cut));
            const bool loaded = is_players ? league.load_players() : league.load_faces();
            ASSERT_FALSE(loaded) << name << " cut at " << cut;
        }
        // The whole file is put back and loaded, which also gives player 1 his face again before
        // the empty faces file is tried.
        write_file_text(path(name), whole);
        ASSERT_TRUE(is_players ? league.load_players() : league.load_faces()) << name;
    }
    write_file_text(path("faces.dat"), "");
    EXPECT_TRUE(league.load_faces());
    // Loading an empty faces file takes away the faces held in memory; it does not merely add
    // none.
    EXPECT_FALSE(league.get_player(1)->has_face());
    // A missing faces file is treated like an empty one.
    ASSERT_TRUE(league.league_folder->delete_file("faces.dat"));
    EXPECT_TRUE(league.load_faces());
}

TEST_F(DatabasePlayerFilesTest, FacesGoToTheirOwnersOrAreDropped)
{
    add_player(1);
    add_player(2);
    add_coach();
    add_coach();
    league.add_human_manager(std::make_unique<HUMAN_MANAGER>());
    // A manager's face whose id names no manager but a coach.
    give_face(league.human_managers.get(0), 2, PERSON_TYPE_COACH);
    // A player's face marked as a coach's is stored as a player's.
    give_face(league.players_by_id.get(0), 1, PERSON_TYPE_COACH);
    // A face whose owner id is below zero belongs to nobody and is left out of the file, so player
    // 2 has none after the load.
    give_face(league.players_by_id.get(1), -1, PERSON_TYPE_PLAYER);
    ASSERT_TRUE(league.save_faces());
    // The save corrects the owner type on the face in memory, according to the table the person
    // was found in. The id is left as it was.
    EXPECT_EQ(league.players_by_id.get(0)->face->owner_type, PERSON_TYPE_PLAYER);
    EXPECT_EQ(league.human_managers.get(0)->face->owner_type, PERSON_TYPE_MANAGER);

    // The file now holds a player's face for id 1 and a manager's face for id 2. There is no
    // manager 2, so that second face passes to coach 2, and the manager who held it ends up
    // without one.
    ASSERT_TRUE(league.load_faces());
    EXPECT_TRUE(league.get_player(1)->has_face());
    EXPECT_EQ(league.get_player(1)->picture_type, 1);
    EXPECT_FALSE(league.get_player(2)->has_face());   // never written
    EXPECT_FALSE(league.get_coach(1)->has_face());
    EXPECT_TRUE(league.get_coach(2)->has_face());
    EXPECT_FALSE(league.human_managers.get(0)->has_face());
    ASSERT_TRUE(league.save_faces());
    // The face came to coach 2 marked as a manager's; this save marks it as a coach's.
    EXPECT_EQ(league.get_coach(2)->face->owner_type, PERSON_TYPE_COACH);
}

// The fixture league with two retired players and faces for players, a
// coach and the manager.
class FixturePlayerFilesTest : public LeagueFixture {
protected:
    FixturePlayerFilesTest()
    {
        // Player 7 is retired and also gets a face, so the tests cover a face that must reach a
        // player from retired.dat.
        league.get_player(7)->retired = 1;
        league.get_player(58)->retired = 1;
        for (int32_t id : {1, 7, 30})
            league.get_player(id)->face = std::make_unique<PERSON_FACE>(id, PERSON_TYPE_PLAYER);
        league.get_coach(2)->face = std::make_unique<PERSON_FACE>(2, PERSON_TYPE_COACH);
        league.human_managers.get(0)->face = std::make_unique<PERSON_FACE>(1, PERSON_TYPE_MANAGER);
    }

    // Saves the players and faces and returns the three files without their time of writing, ready
    // to compare. EXPECT is used because ASSERT cannot appear in a function that returns a value.
    std::vector<std::string> saved_files()
    {
        EXPECT_TRUE(league.save_players());
        EXPECT_TRUE(league.save_faces());
        std::vector<std::string> files;
        for (const char *name : {"players.dat", "retired.dat", "faces.dat"})
            files.push_back(without_time_of_writing(file_text(path(name))));
        return files;
    }
    // Players come first, as the faces attach to them. A failed ASSERT leaves only this function,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void load_files()
    {
        ASSERT_TRUE(league.load_players());
        ASSERT_TRUE(league.load_faces());
    }
};

TEST_F(FixturePlayerFilesTest, TheThreeFilesRoundTripByteIdentical)
{
    // This first round only settles the records into the form a load gives them; its files are not
    // compared.
    saved_files();
    ASSERT_NO_FATAL_FAILURE(load_files());
    const std::vector<std::string> first = saved_files();
    ASSERT_NO_FATAL_FAILURE(load_files());
    // Compared inside EXPECT_TRUE, so a mismatch does not print the contents of three files.
    EXPECT_TRUE(saved_files() == first);
    EXPECT_EQ(league.players_by_id.count(), league_fixture::PLAYER_COUNT);
    EXPECT_EQ(league.active_players.size(), static_cast<size_t>(league_fixture::PLAYER_COUNT - 2));
    EXPECT_TRUE(league.get_player(7)->retired);
    EXPECT_TRUE(league.get_player(7)->has_face());
    EXPECT_TRUE(league.get_coach(2)->has_face());
    EXPECT_TRUE(league.human_managers.get(0)->has_face());
    // Batting and pitching lines must come through the round too, not just the player records.
    EXPECT_GT(league.get_player(12)->batting_lines.count() + league.get_player(12)->pitching_lines.count(), 0);
}

// The league's scales follow the players just read, not what the league
// held before the load.
TEST_F(FixturePlayerFilesTest, ALoadWorksTheLeagueScalesOutFromThePlayersItRead)
{
    saved_files();
    LEAGUE *own = league.world->leagues.get(0);
    // Values that no real calculation should leave are planted after the save: 999 for the
    // average, -1 throughout the grade table, and an empty value table. Whatever differs after the
    // load was worked out by it.
    own->avg_rating_contact = 999;
    for (int16_t &entry : own->value_grade_table)
        entry = -1;
    own->league_values.clear();
    ASSERT_NO_FATAL_FAILURE(load_files());
    EXPECT_NE(own->avg_rating_contact, 999);
    EXPECT_GT(own->league_values.count(), 0);
    EXPECT_GT(own->value_grade_table[0], 0);
}

// Play moves a pitcher's pitches without working his stuff out again (that
// waits for the next development step); a save and a read keep the stuff he
// played by, and work the rest of the overall ratings out from the splits,
// so that the league plays on after a save as the loaded one would, and as
// it would have without the save.
TEST_F(FixturePlayerFilesTest, ASaveLeavesTheOverallRatingsALoadGivesAndTheStuffThePitcherPlayedBy)
{
    constexpr int32_t id = 12;
    // The pitches are set and taken through a save and a load first, so the stuff rating starts
    // out settled by a load.
    league.get_player(id)->true_pitching_ratings.pitches[PITCH::FASTBALL] = 70;
    league.get_player(id)->true_pitching_ratings.pitches[PITCH::SLIDER] = 55;
    saved_files();
    ASSERT_NO_FATAL_FAILURE(load_files());
    PLAYER *pitcher = league.get_player(id);
    // The fastball drops from 70 to 40 with no development step after it, so the overall stuff no
    // longer matches the pitches.
    pitcher->true_pitching_ratings.pitches[PITCH::FASTBALL] = 40;
    const uint8_t before = pitcher->true_pitching_ratings.overall.stuff;
    saved_files();
    // Copied by value, because the next load replaces the player that pitcher points to.
    const PITCHING_RATING_SET saved = pitcher->true_pitching_ratings.overall;
    const int16_t saved_value = pitcher->values.pitching_value;
    // The save must not work the stuff out from the lowered fastball; it keeps the rating from
    // before.
    EXPECT_EQ(saved.stuff, before);
    ASSERT_NO_FATAL_FAILURE(load_files());
    const PLAYER *loaded = league.get_player(id);
    // The load must agree with what the save left in memory, in the three overall ratings and in
    // the pitching value drawn from them.
    EXPECT_EQ(loaded->true_pitching_ratings.overall.stuff, saved.stuff);
    EXPECT_EQ(loaded->true_pitching_ratings.overall.control, saved.control);
    EXPECT_EQ(loaded->true_pitching_ratings.overall.movement, saved.movement);
    EXPECT_EQ(loaded->values.pitching_value, saved_value);
}
