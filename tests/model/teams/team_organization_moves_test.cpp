// team_organization_moves_test.cpp - the words of a move within an
// organization, the lines each team and the parent get, and the two
// complete moves of the player menu.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <string>

#include "support/organization_league.h"

namespace {

// Adds two more affiliates below the top team, one at level 2 and one at level 3, so that moves
// between affiliates can go sideways as well as down.
class TeamOrganizationMoves : public OrganizationFixture {
protected:
    TeamOrganizationMoves()
    {
        second_farm = add_team(minor, 0, 0, "Second");
        second_farm->level = 2;
        second_farm->parent_team_id = top->team_id;
        // The tie is set from both ends: the affiliate names its parent, and the parent lists the
        // affiliate in a slot of its own.
        top->affiliate_team_ids[1] = second_farm->team_id;
        low_farm = add_team(minor, 0, 0, "Low");
        low_farm->level = 3;
        low_farm->parent_team_id = top->team_id;
        top->affiliate_team_ids[2] = low_farm->team_id;
    }

    TEAM *second_farm = nullptr;
    TEAM *low_farm = nullptr;
};

} // namespace

// The word is chosen in order. A designated player is "Assigned" whatever his options. Otherwise
// he is "Optioned" if the league has option years and he has used fewer than three, or if the
// third was charged this season, because that option still covers him. In the remaining cases he
// is "Demoted".
TEST_F(TeamOrganizationMoves, ADemotionFromTheTopTeamIsOptionedDemotedOrAssigned)
{
    struct CASE {
        const char *name;
        bool option_years;
        int16_t options_used;
        bool used_this_year;
        bool designated;
        const char *word;
    };
    const CASE cases[] = {
        {"two options used", true, 2, false, false, "Optioned "},
        {"all three used", true, 3, false, false, "Demoted "},
        {"the third charged this season", true, 3, true, false, "Optioned "},
        {"designated", true, 1, false, true, "Assigned "},
        {"no option years", false, 0, false, false, "Demoted "},
        {"no option years, designated", false, 0, false, true, "Assigned "},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Lines are appended to the day's text, so it is emptied for each case to let the whole
        // text be compared. The league is shared by the cases too, which is why its rule is set
        // again each time.
        top->day_all_transactions_text.set("");
        major->rules_minor_league_options = c.option_years;
        PLAYER *player = player_on(top);
        player->options_used = c.options_used;
        player->option_used_this_year = c.used_this_year;
        player->designated_for_assignment = c.designated;
        TEAM::transfer_within_organization(player, top->team_id, farm->team_id);
        EXPECT_EQ(all_lines(top), c.word + label(player, "C") + " to " + level_link(farm, "Triple A") + ".\n");
    }
}

// was_on_secondary picks the top team's word: "Recalled" if it is set, "Purchased the contract of"
// if not.
TEST_F(TeamOrganizationMoves, ARecallIsARecallOnlyForA40ManPlayer)
{
    for (bool was_on_40 : {true, false}) {
        SCOPED_TRACE(was_on_40 ? "was on a 40-man roster" : "never was");
        top->day_all_transactions_text.set("");
        PLAYER *player = player_on(farm);
        player->was_on_secondary = was_on_40;
        TEAM::transfer_within_organization(player, farm->team_id, top->team_id);
        EXPECT_EQ(all_lines(top), std::string(was_on_40 ? "Recalled " : "Purchased the contract of ") +
                                      label(player, "C") + " from " + level_link(farm, "Triple A") + ".\n");
    }
    // With a start position of 0, rfind can match only at the very beginning, so this asks whether
    // the text starts with "Promoted". The affiliate's text is not emptied between the two moves.
    EXPECT_EQ(all_lines(farm).rfind("Promoted ", 0), 0u);
}

// Each affiliate writes the move from its own side, the old team with "to" and the new one with
// "from". The parent gets one line naming both ends, and only in its full list: its major lines
// and its league text stay empty.
TEST_F(TeamOrganizationMoves, AMoveBetweenAffiliatesAlsoTellsTheParent)
{
    PLAYER *player = player_on(farm);
    TEAM::transfer_within_organization(player, farm->team_id, low_farm->team_id);
    const std::string from = level_link(farm, "Triple A");
    const std::string to = level_link(low_farm, "Double A");
    EXPECT_EQ(major_lines(farm), "Demoted " + label(player, "C") + " to " + to + ".\n");
    EXPECT_EQ(major_lines(low_farm), "Received " + label(player, "C") + " from " + from + ".\n");
    EXPECT_EQ(major_lines(top), "");
    EXPECT_EQ(all_lines(top), "Demoted " + label(player, "C") + " from " + from + " to " + to + ".\n");
    EXPECT_EQ(std::string(top->day_league_all_transactions_text.c_str()), "");
    EXPECT_EQ(std::string(low_farm->players_received_text.c_str()),
              std::string("Received C ") + player->get_link_tag().c_str() + " from Triple A " +
                  farm->get_news_link(false, false).c_str() + ".\n");
    EXPECT_EQ(std::string(farm->players_lost_text.c_str()),
              std::string("Lost C ") + player->get_link_tag().c_str() + " to Double A " +
                  low_farm->get_news_link(false, false).c_str() + ".\n");

    // A move to an affiliate of the same level reads "Sent". Each call names both teams itself, so
    // the player is not put back on the first team between calls. The parent's text still holds
    // the earlier line, hence the search instead of a full comparison.
    TEAM::transfer_within_organization(player, farm->team_id, second_farm->team_id);
    EXPECT_NE(all_lines(top).find("Sent " + label(player, "C") + " from " + from), std::string::npos);
    // When the top team is itself one end of the move, it gets its own line and no second one as
    // parent. The first and last match are at the same place only if this ending occurs no more
    // than once, and the earlier moves ended at other teams.
    TEAM::transfer_within_organization(player, top->team_id, farm->team_id);
    EXPECT_EQ(all_lines(top).find(" to " + level_link(farm, "Triple A") + ".\n"),
              all_lines(top).rfind(" to " + level_link(farm, "Triple A") + ".\n"));   // no parent line
}

// The teams' links are kept between moves: each change a link shows must
// make it again, the id included when another team takes the same room.
TEST_F(TeamOrganizationMoves, AMovesLinksFollowTheTeamsNameLevelAndId)
{
    PLAYER *player = player_on(farm);
    TEAM *same_room = nullptr;
    // Teams are added until one has an id that differs from low_farm's by a multiple of 64, as 10
    // and 74 do, which puts both links in the same room. The null test comes first because there
    // is no team to read an id from on the first pass.
    while (!same_room || (same_room->team_id - low_farm->team_id) % 64 != 0)
        same_room = add_team(minor, 0, 0, "Same Room");
    same_room->parent_team_id = top->team_id;
    struct CASE {
        const char *name;
        // The target is passed by reference so that a case can replace the team itself and not
        // just alter it.
        void (*change)(TEAM *&to, TEAM *same_room);
        const char *level;
    };
    // The order matters, since changes carry over from case to case. The last team copies the name
    // "Renamed" and level 4 left by the two cases before it, so its id is the only part of the
    // link that differs.
    const CASE cases[] = {
        {"as made", [](TEAM *&, TEAM *) {}, "Double A"},
        {"renamed", [](TEAM *&to, TEAM *) { to->name.set("Renamed"); }, "Double A"},
        {"moved a level", [](TEAM *&to, TEAM *) { to->level = 4; }, "Single A"},
        {"another team of that name and level in the room",
         [](TEAM *&to, TEAM *other) {
             other->name.set(to->name.c_str());
             other->level = to->level;
             to = other;
         },
         "Single A"},
    };
    TEAM *to = low_farm;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        c.change(to, same_room);
        for (TEAM *team : {top, farm, to}) {
            team->day_all_transactions_text.set("");
            team->day_transactions_text.set("");
            team->players_lost_text.set("");
        }
        // The move is made in every case, so a link kept from the case before would appear in the
        // texts compared below.
        TEAM::transfer_within_organization(player, farm->team_id, to->team_id);
        const std::string link = level_link(to, c.level);
        EXPECT_EQ(major_lines(farm), "Demoted " + label(player, "C") + " to " + link + ".\n");
        EXPECT_EQ(all_lines(top), "Demoted " + label(player, "C") + " from " + level_link(farm, "Triple A") + " to " +
                                      link + ".\n");
        EXPECT_EQ(std::string(farm->players_lost_text.c_str()),
                  std::string("Lost C ") + player->get_link_tag().c_str() + " to " + c.level + " " +
                      to->get_news_link(false, false).c_str() + ".\n");
    }
}

// The promotion is called on the parent although the player comes from one of its affiliates. It
// clears him from the old team's roster and 40-man roster. The demotion clears him from the roster
// and the disabled list but leaves him on the top team's 40-man roster.
TEST_F(TeamOrganizationMoves, PromotionTakesThePlayerOffThe40ManRosterAndDemotionKeepsIt)
{
    PLAYER *promoted = player_on(low_farm, "Up");
    put(low_farm->roster_40_man, promoted->player_id);
    ASSERT_TRUE(top->promote_player(promoted, farm->team_id));
    EXPECT_EQ(promoted->team_id, farm->team_id);
    EXPECT_FALSE(holds(low_farm->roster, promoted->player_id));
    EXPECT_FALSE(holds(low_farm->roster_40_man, promoted->player_id));
    EXPECT_TRUE(holds(farm->active_roster, promoted->player_id));
    EXPECT_LT(0, promoted->morale_team_transactions);

    PLAYER *demoted = player_on(top, "Down");
    put(top->roster_40_man, demoted->player_id);
    put(top->disabled_list, demoted->player_id);
    ASSERT_TRUE(TEAM::activate_from_dl_and_demote(demoted, farm->team_id));
    EXPECT_EQ(demoted->team_id, farm->team_id);
    EXPECT_FALSE(holds(top->roster, demoted->player_id));
    EXPECT_FALSE(holds(top->disabled_list, demoted->player_id));
    EXPECT_TRUE(holds(top->roster_40_man, demoted->player_id));
    // farm was also the target of the promotion above, so its text is searched for this line and
    // not compared as a whole.
    EXPECT_NE(all_lines(farm).find("Received " + label(demoted, "C") + " from " + level_link(top, "Major League Level")),
              std::string::npos);
}

// When the target is the team he is already on, there is no transfer to report, and "Placed" is
// the only line written.
TEST_F(TeamOrganizationMoves, PromotingToTheOwnTeamOnlyPlacesHimOnTheActiveRoster)
{
    PLAYER *player = add_player("Stay");
    // He is put on the roster but not on the active roster, so the check after the call shows that
    // promote_player placed him there.
    put(top->roster.edit(), player->player_id);
    player->set_team(top->team_id, top->team_id, major->league_id);
    ASSERT_TRUE(top->promote_player(player, top->team_id));
    EXPECT_TRUE(holds(top->active_roster, player->player_id));
    EXPECT_EQ(all_lines(top), "Placed " + label(player, "C") + " on the active roster.\n");
    EXPECT_EQ(player->is_active, 1);
}
