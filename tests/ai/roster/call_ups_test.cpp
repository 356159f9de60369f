// call_ups_test.cpp - what follows a top-level team's active roster
// choice: the players who lost their place, the call-ups, the 40-man
// roster's rebuild with its texts, and the days of a full review.
#include "ai/roster/call_ups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/roster/active_roster.h"
#include "ai/roster/forty_man.h"
#include "ai/roster/gm_view.h"
#include "model/leagues/season_events.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "rated_organization.h"

namespace {

// Drives a top team's roster choice from start to end and checks where the players land, which
// flags they carry and which lines the team's transactions gain. Most tests set up players and
// league rules, then call build(), which gathers the organisation, values it and chooses the
// active roster. Tests of the 40-man roster alone use rebuild_forty_man() instead. Table-driven
// tests share one fixture between their cases, so each case has to clear away the players, events
// or rules of the one before.
class CallUps : public RatedOrganization {
protected:
    // Tests that are about the 40-man roster set a limit of their own: 40, 3 or 1.
    CallUps() { major->rules_secondary_roster_limit = 0; }

    void build()
    {
        // The order matters: the organisation is gathered first, then valued as the team's
        // evaluator sees it, and the choice is made on those values.
        top->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*top), nullptr, top);
        build_active_roster(top, false);
    }
    // Three strong outfielders and a weak one who was active and now loses
    // his place on an active roster of three.
    PLAYER *losing_player()
    {
        major->rules_active_roster_limit = 3;
        for (int i = 0; i < 3; ++i)
            rated(top, 80, 7);
        // All four play position 7, so the rating alone, 10 against 80, costs him his place.
        PLAYER *weak = rated(top, 10, 7);
        weak->contract.years = 1;
        weak->contract.salary[0] = 500000;
        return weak;
    }
    LEAGUE_EVENT *event_today(int type)
    {
        // The event is handed back so that a test can still change its league or mark it over or
        // deleted before the roster pass reads it.
        return loaded.world->add_league_event(loaded.world->current_date, type, major->league_id, nullptr);
    }
    // The 40-man rebuild on its own, the review flags set as the active
    // roster's choice sets them.
    void rebuild_forty_man()
    {
        top->get_organization_roster();
        for (int32_t i = 0; i < top->players.count(); ++i) {
            PLAYER *player = top->players.get_as<PLAYER>(i);
            // The three flags record how the lists stood before the pass, so they have to be read
            // before the trim rewrites the 40-man roster.
            player->was_on_active = top->is_on_active_roster(player->player_id);
            player->was_on_secondary = top->is_on_40_man_roster(player->player_id);
            player->was_on_dl = top->is_on_disabled_list(player->player_id, false);
        }
        trim_40_man_roster(top);
    }
};

TEST_F(CallUps, APlayerWhoLosesHisPlace)
{
    struct CASE {
        const char *name;
        std::function<void(LEAGUE *, PLAYER *)> setup;
        bool released;
        bool designated;
        bool irrevocable;
        const char *line;   // in the team's transactions, or null for none of the pass's lines
    };
    const auto veteran = [](LEAGUE *, PLAYER *player) {
        player->mlb_service_years = 12;   // far beyond what his loyalty makes him accept
        player->personality_loyalty = 0;
    };
    const CASE cases[] = {
        {"a veteran refusing assignment, no waiver period",
         [&](LEAGUE *league, PLAYER *player) {
             // The same veteran as in the next case; only the waiver period differs. With 0 days
             // he is released at once, with the loop's 3 days he is designated and stays with the
             // team.
             veteran(league, player);
             league->rules_waiver_period_length = 0;
         },
         true, false, false, nullptr},
        {"a veteran refusing assignment", veteran, false, true, false,
         " was designated for assignment and placed on waivers (from active)."},
        {"out of options",
         [](LEAGUE *league, PLAYER *player) {
             league->rules_minor_league_options = 1;
             player->options_used = 3;
         },
         false, true, true, " was designated for assignment and placed on irrevocable waivers."},
        {"out of options, on a rehab assignment",
         [](LEAGUE *league, PLAYER *player) {
             league->rules_minor_league_options = 1;
             player->options_used = 3;
             // Five rehab days are the only difference from the case above, and they are enough to
             // keep him off waivers with no line written.
             player->rehab_days = 5;
         },
         false, false, false, nullptr},
        {"must be active", [](LEAGUE *, PLAYER *player) { player->must_be_active = 1; }, true, false, false,
         nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Both rules are put back before the case's own setup runs, because cases change them: the
        // first leaves a waiver period of 0, and the third leaves the options rule at 1.
        major->rules_waiver_period_length = 3;
        major->rules_minor_league_options = 0;
        PLAYER *player = losing_player();
        c.setup(major, player);
        // Emptied so that a line from an earlier case cannot satisfy or spoil the searches below.
        top->day_all_transactions_text.set("");
        build();
        EXPECT_FALSE(holds(top->active_roster, player->player_id));
        // A team id of 0 is how a released player shows.
        EXPECT_EQ(player->team_id == 0, c.released);
        EXPECT_EQ(player->designated_for_assignment != 0, c.designated);
        EXPECT_EQ(player->irrevocable_waivers != 0, c.irrevocable);
        const std::string lines = all_lines(top);
        if (c.line) {
            EXPECT_NE(lines.find(label(player, "LF") + c.line), std::string::npos) << lines;
        }
        // Cases without a line must not mention a designation at all, whatever its wording.
        EXPECT_EQ(lines.find(" was designated for assignment") != std::string::npos, c.line != nullptr) << lines;
        // Each case adds four new players. Were the last case's three rated 80 still here, they
        // would compete for the three places and the new player would not be the only one to lose
        // out.
        for (TEAM *team : {top, farm})   // out of the way of the next case
            team->roster.clear();
        std::fill(std::begin(top->active_roster), std::end(top->active_roster), 0);
    }
}

TEST_F(CallUps, ChosenFarmPlayersComeUpActive)
{
    // Two places for two players, so the farm player has to come up for the roster to be full.
    major->rules_active_roster_limit = 2;
    PLAYER *own = rated(top, 80, 7);
    PLAYER *prospect = rated(farm, 90, 8, false);
    // Both marks are set beforehand to show that a call-up wipes them.
    prospect->designated_for_assignment = 1;
    prospect->rehab_days = 1;
    build();
    EXPECT_EQ(prospect->team_id, top->team_id);
    EXPECT_TRUE(holds(top->roster, prospect->player_id));
    EXPECT_FALSE(holds(farm->roster, prospect->player_id));
    for (PLAYER *player : {own, prospect}) {
        EXPECT_TRUE(player->is_active);
        EXPECT_FALSE(player->designated_for_assignment);
        EXPECT_EQ(player->rehab_days, 0);
    }
}

TEST_F(CallUps, AProspectNewToTheFortyManRosterJoinsOnlyOnARule5DraftDayIfGoodEnough)
{
    major->rules_secondary_roster_limit = 40;
    // The entry for position 7, the prospect's own, serves as the average. With 100 here the bar
    // on a draft day is 80: a talent of 80 joins and 79 does not.
    major->potential_grade_table[7] = 100;
    struct CASE {
        const char *name;
        bool rule_5_day;
        int16_t talent;
        bool joins;
    };
    const CASE cases[] = {
        {"an ordinary day", false, 100, false},
        {"a Rule 5 Draft day, 80 % of the average", true, 80, true},
        {"a Rule 5 Draft day, below 80 %", true, 79, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the draft day of the second case would still be in force in later ones.
        loaded.world->league_events.clear();
        if (c.rule_5_day)
            event_today(LE_RULE5_DRAFT);
        PLAYER *prospect = rated(farm, 50, 7, false);
        prospect->contract.is_major = 0;
        prospect->pro_service_years = 4;
        prospect->years_protected_from_rule_5 = 4;
        top->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*top), nullptr, top);
        // Written after the values are computed, so that the rebuild works from the case's exact
        // number.
        prospect->values.talent_value = c.talent;
        rebuild_forty_man();
        EXPECT_EQ(holds(top->roster_40_man, prospect->player_id), c.joins);
        // Taken off the farm's list and left without a team, so the next case has one prospect
        // only.
        farm->remove_player(prospect->player_id);
        prospect->team_id = 0;
    }
}

TEST_F(CallUps, AFortyManRosterFullOfActiveAndDisabledPlayersTakesNobodyElse)
{
    // The two active players and the hurt one fill all three places, so the two rated 90 lose
    // theirs although they are better than the three rated 60 who stay.
    major->rules_secondary_roster_limit = 3;
    major->rules_waiver_period_length = 3;
    PLAYER *first = rated(top, 60, 7);
    PLAYER *second = rated(top, 60, 8);
    PLAYER *hurt = rated(top, 60, 9, false);
    put(top->disabled_list, hurt->player_id);
    PLAYER *dropped = rated(top, 90, 2, false);
    PLAYER *long_hurt = rated(top, 90, 3, false);
    put(top->disabled_list, long_hurt->player_id);
    // On the 60-day list he does not count as a sure place, unlike the other disabled player; he
    // leaves the 40-man roster but is not designated.
    long_hurt->is_on_dl60 = 1;
    for (PLAYER *player : {first, second, hurt, dropped, long_hurt})
        put(top->roster_40_man, player->player_id);
    top->get_organization_roster();
    compute_values_seen_by(get_team_evaluator_id(*top), nullptr, top);
    rebuild_forty_man();
    std::vector<int32_t> forty_man;
    for (int32_t id : top->roster_40_man)
        if (id)
            forty_man.push_back(id);
    // Comparing whole vectors checks the order too: the active players come first, then the
    // disabled one.
    EXPECT_EQ(forty_man, (std::vector<int32_t>{first->player_id, second->player_id, hurt->player_id}));
    const std::string lines = all_lines(top);
    EXPECT_NE(lines.find(label(dropped, "C")
                         + " was designated for assignment, placed on waivers and taken off the 40-man roster."),
              std::string::npos)
        << lines;
    EXPECT_TRUE(dropped->designated_for_assignment && dropped->is_on_waivers && dropped->irrevocable_waivers);
    EXPECT_NE(lines.find(label(long_hurt, "1B") + " was removed from the 40-man roster."), std::string::npos) << lines;
    EXPECT_FALSE(long_hurt->designated_for_assignment);
}

TEST_F(CallUps, WhileAMassUpdateRunsTheListsAreRebuiltAndNobodyIsToldOrMoved)
{
    get_loaded_database()->mass_update_in_progress = 1;
    major->rules_secondary_roster_limit = 1;
    PLAYER *weak = losing_player();
    // In the first test this flag got the player released; here he must keep his team, because the
    // mass update holds back every move.
    weak->must_be_active = 1;
    put(top->roster_40_man, weak->player_id);
    top->day_all_transactions_text.set("");
    build();
    // The flag belongs to the loaded database rather than to the team, so it is lowered as soon as
    // the pass is over.
    get_loaded_database()->mass_update_in_progress = 0;
    EXPECT_NE(weak->team_id, 0);
    EXPECT_FALSE(weak->designated_for_assignment);
    EXPECT_FALSE(holds(top->roster_40_man, weak->player_id));
    EXPECT_EQ(all_lines(top).find("40-man"), std::string::npos) << all_lines(top);
}

TEST_F(CallUps, TheDaysOfAFullReview)
{
    // A marker used only in this table: the event then keeps the league it was added with. The
    // other values, 0 included, are written into the event as they are.
    constexpr int32_t OWN = -1;           // the event is the team's league's
    constexpr int32_t ELSEWHERE = 9999;   // another league's
    struct CASE {
        const char *name;
        int type;
        bool full;
        int32_t league_id = OWN;   // 0: every league's
        bool over = false;
        bool deleted = false;
    };
    const CASE cases[] = {
        {"an ordinary day", LE_TRADING_DEADLINE, false},
        {"opening day", LE_OPENING_DAY, true},
        {"roster expansion", LE_ROSTER_EXPANSION, true},
        {"the inaugural draft", LE_INAUGURAL_DRAFT, true},
        {"the playoffs begin", LE_PLAYOFFS, true},
        {"the first-year player draft", LE_FIRST_YEAR_DRAFT, true},
        {"every league's opening day", LE_OPENING_DAY, true, 0},
        {"another league's opening day", LE_OPENING_DAY, false, ELSEWHERE},
        {"an opening day that is over", LE_OPENING_DAY, false, OWN, true},
        {"deleted playoffs", LE_PLAYOFFS, false, OWN, false, true},
    };
    // Out of season an "as needed" review keeps each affiliate's players;
    // a full one sends the better one up.
    minor->league_state = LEAGUE_STATE_OFFSEASON;
    // With one active place on each team, the farm team cannot hold both the weak and the strong
    // player as active, so a full review has to choose between them.
    major->rules_active_roster_limit = 1;
    minor->rules_active_roster_limit = 1;
    TEAM *low = add_team(minor, 0, 0, "Low");
    low->level = 3;
    // The link is made from both sides: the new team names its parent, and the parent lists it in
    // its second affiliate slot.
    low->parent_team_id = top->team_id;
    top->affiliate_team_ids[1] = low->team_id;
    // He holds the top team's one active place against the player rated 80, so neither farm hand
    // is called up and the swap stays between the affiliates.
    rated(top, 99, 7);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        loaded.world->league_events.clear();
        LEAGUE_EVENT *event = event_today(c.type);
        if (c.league_id != OWN)
            event->league_id = c.league_id;
        event->event_over = c.over ? 1 : 0;
        event->deleted = c.deleted ? 1 : 0;
        // Only the affiliates are emptied; the player rated 99 stays with the top team through
        // every case.
        for (TEAM *team : {farm, low})
            team->roster.clear();
        PLAYER *weak = rated(farm, 20, 8, false);
        PLAYER *strong = rated(low, 80, 8, false);
        build();
        // The weak player starts on the farm team and the strong one below him. A full review
        // makes them change places; any other day leaves both where they were.
        EXPECT_EQ(strong->team_id, c.full ? farm->team_id : low->team_id);
        EXPECT_EQ(weak->team_id, c.full ? low->team_id : farm->team_id);
    }
}

}   // namespace
