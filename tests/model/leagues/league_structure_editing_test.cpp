// league_structure_editing_test.cpp - divisions and sub leagues added and
// removed, teams dissolved or moved with their people, notes and the
// erasing of a league's history.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include "model/leagues/league_log_records.h"
#include "model/leagues/league_trans.h"
#include "support/loaded_league.h"

namespace {

// Sets up a league with two sub leagues and five teams, edits its structure through the league's
// methods and checks both the structure and the links between teams, players and staff. The tests
// address teams by literal id, so the order in which the constructor adds them matters: 1 to 3 go
// into the three eastern divisions and 4 and 5 into the western one. Links that run in two
// directions are set by hand at both ends, and the checks then look at both ends too.
class LeagueStructureEditing : public LoadedLeagueFixture {
protected:
    LeagueStructureEditing()
    {
        league = add_league();
        add_sub_league(league, "East", "E", {"A", "B", "C"});
        add_sub_league(league, "West", "W", {"D"});
        for (int d = 0; d < 3; ++d)
            add_team(league, 0, d);
        add_team(league, 1, 0);
        add_team(league, 1, 0);
    }

    LEAGUE *league = nullptr;
};

// The new number is the count after adding. Once a division is removed three remain, one of them
// already "Division 4", and the next one gets that name again.
TEST_F(LeagueStructureEditing, AddedDivisionIsNumberedByTheCountEvenAfterARemoval)
{
    league->add_division(0);
    SUB_LEAGUE *east = league->get_sub_league(0);
    ASSERT_EQ(4, east->division_count());
    EXPECT_EQ(4, east->get_division(3)->division_id);
    EXPECT_STREQ("Division 4", east->get_division(3)->name.c_str());

    league->remove_division(0, 1);
    league->add_division(0);
    ASSERT_EQ(4, east->division_count());
    EXPECT_STREQ("Division 4", east->get_division(3)->name.c_str());

    league->add_division(7);   // no such sub league: nothing
    EXPECT_EQ(2, league->sub_league_count());
}

// The qualification table and the pairings go; rounds and byes follow the
// structure again.
TEST_F(LeagueStructureEditing, PlayoffStructureResetClearsTheTablesAndWorksTheRoundsOut)
{
    // Values are planted in both sub leagues' rows and in a late round's pairing, so a reset that
    // clears just part of the tables would fail.
    league->playoff_qualifiers[0][1][2] = 3;
    league->playoff_qualifiers[1][0][0] = 1;
    league->playoff_pairing(4, 1, 1).value = 7;
    league->play_off_mode = 1;
    // The round count and the wild cards below are deliberately wrong for this structure, to show
    // that they are worked out anew.
    league->max_round = 9;
    league->num_wild_cards = 0;
    league->reset_playoff_structure();
    EXPECT_EQ(league->playoff_qualifiers[0][1][2], 0);
    EXPECT_EQ(league->playoff_qualifiers[1][0][0], 0);
    EXPECT_EQ(league->playoff_pairing(4, 1, 1).value, 0);
    // Three divisions: a bracket of four with one wild card, two sub leagues.
    EXPECT_EQ(league->num_wild_cards, 1);
    // A bracket of four takes two rounds, and the meeting of the two sub-league winners is the
    // third.
    EXPECT_EQ(league->max_round, 3);
}

// The first call finds two sub leagues and changes nothing. After the removal the same call builds
// a new one with id 1 and a single division.
TEST_F(LeagueStructureEditing, SecondSubLeagueOnlyWhileThereIsOne)
{
    league->add_second_sub_league();
    EXPECT_EQ(2, league->sub_league_count());
    // Still the western sub league's own division from the constructor.
    EXPECT_EQ(1, league->get_sub_league(1)->division_count());

    league->remove_sub_league(1);
    league->add_second_sub_league();
    ASSERT_EQ(2, league->sub_league_count());
    SUB_LEAGUE *added = league->get_sub_league(1);
    EXPECT_EQ(1, added->sub_league_id);
    EXPECT_STREQ("Sub League 2", added->name.c_str());
    EXPECT_STREQ("SL2", added->abbr.c_str());
    ASSERT_EQ(1, added->division_count());
    EXPECT_STREQ("Division 1", added->get_division(0)->name.c_str());
}

// The remaining sub league moves down to id 0, and its teams have to follow, since each team
// stores the id as well. The teams of the removed one are marked deleted.
TEST_F(LeagueStructureEditing, RemovingSubLeagueZeroRenumbersTheOther)
{
    league->remove_sub_league(0);
    ASSERT_EQ(1, league->sub_league_count());
    EXPECT_EQ(0, league->get_sub_league(0)->sub_league_id);
    for (int32_t id : {4, 5})
        EXPECT_EQ(0, loaded.get_team(id)->sub_league_id) << "team " << id;
    for (int32_t id : {1, 2, 3})
        EXPECT_EQ(1, loaded.get_team(id)->deleted) << "team " << id;
}

// The team stands in the middle of a chain, with a parent above and an affiliate below, so its
// removal has to cut links in both directions as well as free the player and the scout.
TEST_F(LeagueStructureEditing, RemovedTeamReleasesRosterStaffAndAffiliates)
{
    TEAM *team = loaded.get_team(1);
    PLAYER *player = add_player();
    // The player's own ids and the team's two roster arrays are separate records of one
    // membership; each is checked after the removal.
    player->set_team(team->team_id, team->team_id, league->league_id);
    team->roster.set(0, player->player_id);
    team->active_roster[0] = player->player_id;
    COACH *scout = add_coach();
    team->head_scout = scout->player_id;
    TEAM *affiliate = add_loose_team();
    affiliate->parent_team_id = team->team_id;
    // Affiliation is held twice, as the parent's id in the affiliate and as a slot in the parent's
    // array. A leftover on either side would point to a removed team.
    team->affiliate_team_ids[3] = affiliate->team_id;
    TEAM *parent = add_loose_team();
    team->parent_team_id = parent->team_id;
    parent->affiliate_team_ids[0] = team->team_id;
    league->num_wild_cards = 9;   // recomputed from the new structure

    league->remove_team(team->team_id);

    // Removal sets a flag and the object stays in place, which is why the team can still be read
    // below.
    EXPECT_EQ(1, team->deleted);
    EXPECT_FALSE(league->get_division(0, 0)->has_team(team->team_id));
    EXPECT_EQ(0, team->roster[0]);
    EXPECT_EQ(0, team->active_roster[0]);
    EXPECT_EQ(0, player->team_id);
    EXPECT_EQ(1, player->free_agent);
    EXPECT_EQ(0, team->head_scout);
    EXPECT_EQ(1, scout->free_agent);
    EXPECT_EQ(0, team->affiliate_team_ids[3]);
    EXPECT_EQ(0, affiliate->parent_team_id);
    EXPECT_EQ(0, parent->affiliate_team_ids[0]);
    EXPECT_NE(9, league->num_wild_cards);
}

// The team takes on the level of the league it joins and gives up its affiliate at both ends,
// while its player stays on and changes league with it.
TEST_F(LeagueStructureEditing, TeamMovedIntoMinorLeagueLosesAffiliatesAndTakesPeopleAlong)
{
    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;
    minor->league_level = LEAGUE_LEVEL_TRIPLE_A;
    add_sub_league(minor, "Only", "O", {"North"});
    TEAM *team = loaded.get_team(2);
    TEAM *affiliate = add_loose_team();
    affiliate->parent_team_id = team->team_id;
    team->affiliate_team_ids[0] = affiliate->team_id;
    PLAYER *player = add_player();
    player->set_team(team->team_id, team->team_id, league->league_id);
    team->roster.set(0, player->player_id);

    // The last two arguments are the sub league and the division in the target league.
    league->move_team(team->team_id, minor->league_id, 0, 0);

    EXPECT_FALSE(league->get_division(0, 1)->has_team(team->team_id));
    EXPECT_TRUE(minor->get_division(0, 0)->has_team(team->team_id));
    EXPECT_EQ(minor->league_id, team->league_id);
    EXPECT_EQ(LEAGUE_LEVEL_TRIPLE_A, team->level);
    EXPECT_EQ(0, team->affiliate_team_ids[0]);
    EXPECT_EQ(0, affiliate->parent_team_id);
    EXPECT_EQ(minor->league_id, player->league_id);

    // The failed move leaves the team in its division; it is not taken out before the target is
    // found.
    league->move_team(team->team_id, 99, 0, 0);   // no such league: stays
    EXPECT_TRUE(minor->get_division(0, 0)->has_team(team->team_id));
}

// Notes are appended, so the second one is at index 1, and each takes the world's current date.
TEST_F(LeagueStructureEditing, NotesAreDatedAndClearHistoryKeepsTheStructure)
{
    loaded.world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2030), CALENDAR_DAY(4));
    league->add_dated_note("Mound lowered", 15, 0);
    league->add_dated_note("Schedule of 154 games", 3, 154);
    ASSERT_EQ(2, league->league_notes.count());
    const LEAGUE_NOTE *note = league->league_notes.get(1);
    EXPECT_STREQ("Schedule of 154 games", note->description.c_str());
    EXPECT_EQ(3, note->note_flag_a);
    EXPECT_EQ(154, note->note_flag_b);
    // Neither before nor after the current date means the same day.
    EXPECT_FALSE(note->date.is_before(loaded.world->current_date));
    EXPECT_FALSE(note->date.is_after(loaded.world->current_date));

    // release takes the note out of the list and passes it on, so one note is left.
    league->delete_note(league->league_notes.release(0));
    EXPECT_EQ(1, league->league_notes.count());

    // Gives each list at least one record, so that the zero counts after clear_history mean
    // something.
    league->add_transaction(0, 1, 6, 0, "retired");
    league->histories.add(std::make_unique<LEAGUE_HISTORY>());
    league->accomplishments.add(std::make_unique<LEAGUE_ACCOMPLISHMENT>());
    league->clear_history();
    EXPECT_EQ(0, league->league_notes.count());
    EXPECT_EQ(0, league->transactions.count());
    EXPECT_EQ(0, league->histories.count());
    EXPECT_EQ(0, league->accomplishments.count());
    EXPECT_EQ(2, league->sub_league_count());
    // Counts across both sub leagues: three eastern teams and two western ones.
    EXPECT_EQ(5, league->count_teams(-1));
}

} // namespace
