// team_disabled_list_test.cpp - placements on the active, playoff and
// disabled lists: their limits, the injury clock, the texts of an
// affiliate's placement, refusals that change nothing, rehab and the daily
// upkeep.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/ai.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/news_waivers.h"
#include "support/organization_league.h"

namespace {

// Kept at namespace scope so that a plain function can count calls. The fixture's constructor sets
// it back to 0, otherwise mails counted by one test would carry into the next.
int withdrawn_mails = 0;
void count_withdrawn(TEAM *, TEAM *, PLAYER *) { ++withdrawn_mails; }

class TeamDisabledList : public OrganizationFixture {
protected:
    TeamDisabledList() { withdrawn_mails = 0; }
    // The link is a global that outlives the fixture. Without the default put back, tests that run
    // later would still call count_withdrawn.
    ~TeamDisabledList() override { news_waivers_link = DEFAULT_NEWS_WAIVERS_LINK; }

    // Gives an injury of days_left days suffered days_ago days before the world's current date.
    // The placement reads dl_date as the day its clock starts, so injured_on(top, 5, 40) leads to
    // a 15-day stay with 10 days still to serve. The player comes from player_on, so he already
    // stands on the active roster, and a refusal can be checked by finding him still there.
    PLAYER *injured_on(TEAM *team, int days_ago, int16_t days_left, const char *name = "Hale")
    {
        PLAYER *player = player_on(team, name);
        player->injury_is_injured = 1;
        player->injury_left = days_left;
        player->injury_length = days_left;
        player->dl_date = loaded.world->current_date;
        player->dl_date.subtract_days(days_ago);
        return player;
    }
    // A player held on the team roster only.
    PLAYER *held_by(TEAM *team, const char *name = "Rask")
    {
        // Unlike player_on this leaves the active roster alone, so place_on_active_roster,
        // place_on_40_man_roster and add_to_playoff_roster have a real step to take.
        PLAYER *player = add_player(name);
        put(team->roster.edit(), player->player_id);
        player->set_team(team->team_id, team->team_id, team->league_id);
        return player;
    }
};

} // namespace

TEST_F(TeamDisabledList, TheClockIsBackdatedToTheInjury)
{
    // Hurt five days ago, so 15 - 5 = 10 days remain, and the text names the day of the injury,
    // not the day of the placement.
    PLAYER *old_injury = injured_on(top, 5, 40, "Ames");
    ASSERT_TRUE(top->place_on_disabled_list(old_injury, false));
    EXPECT_EQ(old_injury->injury_dl_left, 10);
    EXPECT_EQ(major_lines(top), "Placed " + label(old_injury, "C") +
                                    " on the 15-day disabled list, retroactive to 03/05/2025.\n");
    EXPECT_TRUE(holds(top->disabled_list, old_injury->player_id));
    EXPECT_FALSE(holds(top->active_roster, old_injury->player_id));
    EXPECT_TRUE(holds(top->roster_40_man, old_injury->player_id));   // the short list holds a 40-man place

    // An injury of the current day takes nothing off the clock. The searched text ends in a full
    // stop and a newline, so a trailing "retroactive to" clause would fail the match.
    PLAYER *today = injured_on(top, 0, 40, "Bray");
    ASSERT_TRUE(top->place_on_disabled_list(today, false));
    EXPECT_EQ(today->injury_dl_left, 15);
    EXPECT_NE(major_lines(top).find(label(today, "C") + " on the 15-day disabled list.\n"), std::string::npos);

    // The 60-day clock would stand at 60 - 70 = -10, yet one day is left: the backdating never
    // takes a new placement below 1. In contrast to the 15-day list, the long list also gives up
    // the 40-man place.
    PLAYER *long_ago = injured_on(top, 70, 100, "Cobb");
    ASSERT_TRUE(top->place_on_disabled_list(long_ago, true));
    EXPECT_EQ(long_ago->injury_dl_left, 1);
    EXPECT_EQ(long_ago->is_on_dl60, 1);
    EXPECT_FALSE(holds(top->roster_40_man, long_ago->player_id));
}

TEST_F(TeamDisabledList, AnAffiliatesPlacementTellsTheParentInItsAllTransactionsOnly)
{
    PLAYER *player = injured_on(farm, 0, 30);
    ASSERT_TRUE(farm->place_on_disabled_list(player, false));
    // The farm's own text says plain "15-day disabled list". The copy for the parent puts the
    // league's name before it, so its readers can tell which league's list is meant.
    EXPECT_EQ(major_lines(farm), "Placed " + label(player, "C") + " on the 15-day disabled list.\n");
    EXPECT_EQ(major_lines(top), "");
    EXPECT_EQ(all_lines(top), "Placed " + label(player, "C") + " on the Vask League 15-day disabled list.\n");
    EXPECT_EQ(std::string(top->day_league_all_transactions_text.c_str()), "");
    int top_file_lines = 0;
    // Checks the lines bound for files as well as the day's texts. Among the top team's lines of
    // type 9 or higher exactly one may exist, and it must be type 10; a second line or a type 9
    // would fail.
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        if (line.owner_id == top->team_id && line.file_type >= 9) {
            EXPECT_EQ(line.file_type, 10);
            ++top_file_lines;
        }
    EXPECT_EQ(top_file_lines, 1);
}

TEST_F(TeamDisabledList, RefusalsLeaveThePlayerWhereHeWas)
{
    // With a limit of 1 and that place taken by another player, the short list cannot give this
    // one the 40-man place it requires. He is not on the 40-man roster beforehand, which is what
    // makes the limit matter.
    major->rules_secondary_roster_limit = 1;
    put(top->roster_40_man, player_on(top, "Full")->player_id);
    PLAYER *player = injured_on(top, 0, 40);
    EXPECT_FALSE(top->place_on_disabled_list(player, false));   // a full 40-man roster
    EXPECT_TRUE(holds(top->active_roster, player->player_id));
    EXPECT_EQ(player->is_on_dl, 0);
    // The same player is placed right after the refusal, which also shows that the refusal left
    // nothing behind to block him.
    EXPECT_TRUE(top->place_on_disabled_list(player, true));     // the 60-day list needs no place

    // Raised again so that the full disabled list is the one thing left to refuse the second
    // player.
    major->rules_secondary_roster_limit = 40;
    PLAYER *second = injured_on(top, 0, 40, "Dell");
    fill(top->disabled_list);
    EXPECT_FALSE(top->place_on_disabled_list(second, false));   // a full disabled list
    EXPECT_TRUE(holds(top->active_roster, second->player_id));
    // Guards the order of the steps: a placement that took the 40-man place first and found the
    // disabled list full afterwards would leave him on the 40-man roster.
    EXPECT_FALSE(holds(top->roster_40_man, second->player_id));
    EXPECT_EQ(second->is_on_dl, 0);

    // An affiliate's player who holds a 40-man place has to move up to the top team for this
    // transfer. With its roster full the move fails, and then his team id, the farm's roster and
    // the 40-man roster must all still agree on where he was.
    PLAYER *farm_player = injured_on(farm, 0, 40, "Eade");
    put(top->roster_40_man, farm_player->player_id);
    fill(top->roster.edit());
    EXPECT_FALSE(top->transfer_to_60_day_dl(farm_player));      // no room on the top team's roster
    EXPECT_EQ(farm_player->team_id, farm->team_id);
    EXPECT_TRUE(holds(farm->roster, farm_player->player_id));
    EXPECT_TRUE(holds(top->roster_40_man, farm_player->player_id));
}

TEST_F(TeamDisabledList, TransferToTheSixtyDayListAddsItsDays)
{
    PLAYER *player = injured_on(top, 0, 80);
    ASSERT_TRUE(top->place_on_disabled_list(player, false));
    ASSERT_TRUE(top->transfer_to_60_day_dl(player));
    // The placement today left 15 days on the clock. The transfer brings the stay to 60 days in
    // all, so it adds 45; adding a full 60 to the 15 would give 75.
    EXPECT_EQ(player->injury_dl_left, 60);
    EXPECT_EQ(player->is_on_dl60, 1);
    EXPECT_FALSE(holds(top->roster_40_man, player->player_id));
    EXPECT_NE(major_lines(top).find("Transferred " + label(player, "C") + " to the 60-day DL.\n"), std::string::npos);
}

TEST_F(TeamDisabledList, TheUpkeepPlacesInjuriesByLength)
{
    struct CASE {
        const char *name;
        int16_t days_left;
        bool day_to_day;
        bool placed;
    };
    // The cases stand in pairs on both sides of a threshold: an ordinary injury is placed from 8
    // days up, a day-to-day one from 16 up.
    const CASE cases[] = {
        {"8 days", 8, false, true},
        {"7 days", 7, false, false},
        {"day-to-day, 16 days", 16, true, true},
        {"day-to-day, 15 days", 15, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = injured_on(top, 0, c.days_left);
        player->injury_dtd_injury = c.day_to_day;
        // The upkeep walks the players list, so it is cut down to this case's player; those of
        // earlier cases would otherwise be handled again.
        top->players.clear_elements();
        top->players.add(player);
        top->update_disabled_list();
        EXPECT_EQ(player->is_on_dl, c.placed);
        // The upkeep sets just_signed together with the placement, and leaves it unset when it
        // places nobody.
        EXPECT_EQ(player->just_signed, c.placed);
    }
}

TEST_F(TeamDisabledList, TheUpkeepActivatesTheHealedAndReleasesTheFinished)
{
    PLAYER *healed = injured_on(top, 20, 10, "Fenn");
    // Hurt 20 days ago, he gets the minimum of one day on the clock. The lines below therefore end
    // the injury and the stay by hand, since no days pass in this test.
    ASSERT_TRUE(top->place_on_disabled_list(healed, false));
    healed->injury_is_injured = 0;
    healed->injury_dl_left = 0;
    healed->injury_length = 10;
    PLAYER *finished = injured_on(top, 0, 300, "Gard");
    // An injury that ends a career leads to a release, not to a place on the list, although 300
    // days would otherwise be far over the threshold.
    finished->injury_career_ending = 1;
    top->players.clear_elements();
    top->players.add(healed);
    top->players.add(finished);
    top->update_disabled_list();
    EXPECT_FALSE(holds(top->disabled_list, healed->player_id));
    EXPECT_EQ(healed->was_on_dl, 1);
    EXPECT_NE(major_lines(top).find("Activated " + label(healed, "C") + " from the disabled list.\n"),
              std::string::npos);
    EXPECT_EQ(finished->free_agent, 1);
    // The released player has left the working list; the activated one stays in it.
    EXPECT_EQ(top->players.count(), 1);
}

// A release takes the player out of the working list the upkeep walks:
// the players after him are still reached.
TEST_F(TeamDisabledList, TheUpkeepReachesEveryoneAfterARelease)
{
    PLAYER *finished = injured_on(top, 0, 300, "Gard");
    finished->injury_career_ending = 1;
    PLAYER *healed = injured_on(top, 20, 10, "Fenn");
    ASSERT_TRUE(top->place_on_disabled_list(healed, false));
    healed->injury_is_injured = 0;
    healed->injury_dl_left = 0;
    PLAYER *injured = injured_on(top, 0, 30, "Ives");
    top->players.clear_elements();
    // The order matters. Once the released player at index 0 is taken out, the healed one moves to
    // index 0 and the injured one to index 1. A loop that simply went on to index 1 would pass
    // over the healed player, so he stands directly behind the release.
    for (PLAYER *player : {finished, healed, injured})
        top->players.add(player);
    top->update_disabled_list();
    EXPECT_EQ(finished->free_agent, 1);
    EXPECT_FALSE(holds(top->disabled_list, healed->player_id));
    EXPECT_EQ(healed->was_on_dl, 1);
    EXPECT_TRUE(holds(top->disabled_list, injured->player_id));
    EXPECT_EQ(top->players.count(), 2);
}

TEST_F(TeamDisabledList, RehabLengthByInjuryAndRole)
{
    struct CASE {
        const char *name;
        int16_t length;
        uint8_t position;
        int16_t days;
    };
    // The first and third cases differ in length alone, the second and third in position alone, so
    // a wrong result points to the input that caused it.
    const CASE cases[] = {
        {"100 days, position player", 100, 2, 10},
        {"300 days, pitcher", 300, 1, 24},
        {"300 days, position player", 300, 2, 20},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *player = player_on(top, "Hoyt", c.position);
        // A rehab stay moves the player to the affiliate's active roster and off the top team's
        // roster, but his 40-man place is kept. He needs to hold one beforehand for that to show.
        put(top->roster_40_man, player->player_id);
        player->role = 11;
        player->injury_length = c.length;
        ASSERT_TRUE(top->send_on_rehab(player));
        EXPECT_EQ(player->rehab_days, c.days);
        EXPECT_EQ(player->team_id, farm->team_id);
        EXPECT_TRUE(holds(farm->active_roster, player->player_id));
        EXPECT_FALSE(holds(top->roster, player->player_id));
        EXPECT_TRUE(holds(top->roster_40_man, player->player_id));
    }
    // The affiliate's text names the level the player came down from, as a link to the top team.
    EXPECT_NE(all_lines(farm).find(" from " + level_link(top, "Major League Level") + " for injury rehab.\n"),
              std::string::npos);

    // The same 100-day injury gave 10 days in the table above; under a human manager it gives 20,
    // as many as the table's 300-day position player gets.
    top->human_team = 1;   // the human decides: the full stay
    PLAYER *player = player_on(top, "Ivo");
    player->injury_length = 100;
    ASSERT_TRUE(top->send_on_rehab(player));
    EXPECT_EQ(player->rehab_days, 20);
}

TEST_F(TeamDisabledList, ActiveRosterLimitsBySeason)
{
    struct CASE {
        const char *name;
        uint8_t state;
        bool expanded;
        bool in_playoffs;
        int limit;
    };
    // Expansion lifts the limit from 25 to 40, except for a team that is still playing in the
    // playoffs. Spring training uses the 40-man rule instead of either number.
    const CASE cases[] = {
        {"regular season", LEAGUE_STATE_REGULAR_SEASON, false, false, 25},
        {"expanded", LEAGUE_STATE_REGULAR_SEASON, true, false, 40},
        {"playoffs, expanded, in them", LEAGUE_STATE_PLAYOFFS, true, true, 25},
        {"playoffs, expanded, out of them", LEAGUE_STATE_PLAYOFFS, true, false, 40},
        {"spring training with a 40-man rule", LEAGUE_STATE_SPRING_TRAINING, false, false, 38},
    };
    // The two limits differ on purpose: were both 40, the spring training case could not show
    // which of them was applied.
    major->rules_expanded_roster_limit = 40;
    major->rules_secondary_roster_limit = 38;
    major->postseason_roster_rules = 0;
    std::vector<PLAYER *> pool;   // the counts skip ids that name no player
    // Forty players are enough, as the highest limit fills 40 - 1 = 39 places in advance.
    for (int i = 0; i < 40; ++i)
        pool.push_back(add_player("Pool"));
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A slot of 0 is empty. Without this the players of the case before would still count
        // against the next limit.
        for (int32_t &slot : top->active_roster)
            slot = 0;
        major->league_state = c.state;
        major->rosters_expanded = c.expanded;
        major->playoff_fixtures.clear_elements();
        // A team counts as in the playoffs when a fixture names it. In the other playoff case the
        // list stays empty.
        if (c.in_playoffs) {
            auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
            fixture->team_id0 = top->team_id;
            fixture->team_id1 = rival->team_id;
            major->playoff_fixtures.add(std::move(fixture));
        }
        // Leaves exactly one place free, which pins the limit from both sides: with 25, 24 are
        // filled, the next player becomes the 25th, and the one after him is refused.
        for (int i = 0; i < c.limit - 1; ++i)
            top->active_roster[i] = pool[i]->player_id;
        PLAYER *player = held_by(top);
        EXPECT_TRUE(top->place_on_active_roster(player));
        EXPECT_FALSE(top->place_on_active_roster(held_by(top, "Late")));
    }
}

TEST_F(TeamDisabledList, ActivePlacementEndsRevocableClaimsOnly)
{
    news_waivers_link.send_waiver_claim_withdrawn_message = count_withdrawn;
    // The claims come from a team run by a human, the case in which a withdrawn claim is announced
    // by mail.
    rival->human_team = 1;
    rival->human_id = 3;
    PLAYER *open = held_by(top, "Open");
    // The second argument makes the waivers irrevocable. The three players thus cover no claim, a
    // claim on revocable waivers and a claim on irrevocable ones.
    top->place_on_waivers(open, false);
    PLAYER *claimed = held_by(top, "Claimed");
    top->place_on_waivers(claimed, false);
    claimed->claimed_team_id = rival->team_id;
    PLAYER *irrevocable = held_by(top, "Fixed");
    top->place_on_waivers(irrevocable, true);
    irrevocable->claimed_team_id = rival->team_id;

    for (PLAYER *player : {open, claimed, irrevocable})
        ASSERT_TRUE(top->place_on_active_roster(player));
    // Without a claim there is nothing to withdraw, so the waivers run on. The revocable claim is
    // cancelled together with the waivers, and the irrevocable claim survives the placement. One
    // mail for three placements proves that the other two sent none.
    EXPECT_EQ(open->is_on_waivers, 1);
    EXPECT_EQ(claimed->is_on_waivers, 0);
    EXPECT_EQ(claimed->claimed_team_id, 0);
    EXPECT_EQ(irrevocable->is_on_waivers, 1);
    EXPECT_EQ(withdrawn_mails, 1);
    EXPECT_NE(major_lines(top).find("Placed " + label(open, "C") + " on the active roster.\n"), std::string::npos);
}

TEST_F(TeamDisabledList, PlayoffRosterTakesEligiblePlayersAndReplacements)
{
    // The limit of 2 leaves room for one eligible player and one replacement, so the last attempt
    // meets a full roster.
    major->rules_active_roster_limit = 2;
    PLAYER *eligible = held_by(top, "Jory");
    eligible->playoff_eligible() = 1;
    PLAYER *replacement = held_by(top, "Kell");
    replacement->playoff_replacement_eligible() = 1;
    PLAYER *neither = held_by(top, "Lund");

    EXPECT_TRUE(top->add_to_playoff_roster(eligible));
    // Adding him again succeeds but must not use up a second place, or the replacement below would
    // no longer fit.
    EXPECT_TRUE(top->add_to_playoff_roster(eligible));   // already there
    EXPECT_FALSE(top->add_to_playoff_roster(replacement));
    // A replacement needs both his own mark and an open allowance from the team. The placement
    // uses up the allowance, hence the 0 afterwards.
    top->playoff_replacements_allowed = 1;
    EXPECT_TRUE(top->add_to_playoff_roster(replacement));
    EXPECT_EQ(top->playoff_replacements_allowed, 0);
    // Made eligible first, so that the refusal can come from the limit alone.
    neither->playoff_eligible() = 1;
    EXPECT_FALSE(top->add_to_playoff_roster(neither));   // the limit of 2
}

TEST_F(TeamDisabledList, APlayoffPlacementAllowsOneReplacement)
{
    // Static because the lambda captures nothing and can still reach it.
    static int replaced_position = 0;
    ai_roster_upkeep_link.make_playoff_injury_replacement = [](TEAM *, int position) { replaced_position = position; };
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    PLAYER *player = injured_on(top, 0, 20);
    ASSERT_TRUE(top->place_on_disabled_list(player, false));
    EXPECT_EQ(top->playoff_replacements_allowed, 1);
    // Position 2 is the catcher, the position of the injured player, so the upkeep link is asked
    // for a like-for-like replacement.
    EXPECT_EQ(replaced_position, 2);

    // With the postseason rules off, a second placement opens no further allowance: the count
    // stays at the 1 left by the first.
    major->postseason_roster_rules = 0;
    ASSERT_TRUE(top->place_on_disabled_list(injured_on(top, 0, 20, "Moss"), false));
    EXPECT_EQ(top->playoff_replacements_allowed, 1);
    // The fixture's destructor restores the waiver link but not this one, so the test puts it back
    // itself.
    ai_roster_upkeep_link = DEFAULT_AI_ROSTER_UPKEEP_LINK;
}

TEST_F(TeamDisabledList, FortyManAndReservePlacements)
{
    major->rules_secondary_roster_limit = 1;
    PLAYER *first = held_by(top, "Nye");
    EXPECT_TRUE(top->place_on_40_man_roster(first));
    EXPECT_EQ(first->is_on_secondary, 1);
    // Here a repeated placement reports failure, whereas add_to_playoff_roster reports success for
    // a player already listed.
    EXPECT_FALSE(top->place_on_40_man_roster(first));               // already there
    EXPECT_FALSE(top->place_on_40_man_roster(held_by(top, "Ode")));  // the limit
    // Comparing the whole text also shows that the two refusals wrote nothing.
    EXPECT_EQ(all_lines(top), "Placed " + label(first, "C") + " on the 40-man roster.\n");

    PLAYER *reserved = player_on(top, "Pike");
    // Written straight into the list, past the limit of 1 that the first player already fills. The
    // move to the reserve must then clear both the active and the 40-man entry while the team
    // roster keeps him.
    put(top->roster_40_man, reserved->player_id);
    EXPECT_TRUE(top->place_on_reserve_roster(reserved));
    EXPECT_TRUE(holds(top->roster, reserved->player_id));
    EXPECT_FALSE(holds(top->active_roster, reserved->player_id));
    EXPECT_FALSE(holds(top->roster_40_man, reserved->player_id));
}
