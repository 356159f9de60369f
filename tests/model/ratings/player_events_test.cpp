// player_events_test.cpp - what each morale event does to a player, the days
// some are ignored, and the trade demand of a frustrated veteran.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <iterator>

#include "model/links/news.h"
#include "support/contract_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// The hook receives only a player and a manager, so the count lives outside the fixture. It
// carries over between runs of draws within one test, which is why it is zeroed before each part
// that counts afresh.
int trade_messages = 0;

void count_message(PLAYER *, HUMAN_MANAGER *)
{
    ++trade_messages;
}

// A veteran of a losing human-run team: every condition of a trade demand
// holds but the morale, which the tests lower.
class PlayerEvents : public ContractFixture {
protected:
    PlayerEvents()
    {
        // The link outlives the fixture: the function put here stays in place for later tests
        // until the destructor sets the default back.
        news_trade_request_link.send_trade_request_message = count_message;
        trade_messages = 0;
        player->personality_play_for_winner = 100;
        player->personality_loyalty = 100;
        player->mlb_service_years = 6;
        player->contract.years = 4;
        team->human_id = 1;
        team->g = 50;
        team->pct = 0.4;
        CALENDAR_DATE deadline = loaded.world->current_date;
        deadline.add_days(30);
        loaded.world->add_league_event(deadline, 5, league->league_id, nullptr);
        // Kept because spoil moves the world's date; without the return to this day in
        // make_frustrated, the cases after the passed deadline would find no demand to break.
        today = loaded.world->current_date;
    }
    ~PlayerEvents() override
    {
        news_trade_request_link.send_trade_request_message = default_send_trade_request_message;
    }
    // Clears what earlier events left, so a test can read the effect of one event as an absolute
    // number. The overall morale is not touched.
    void reset_components()
    {
        player->morale_team_performance = player->morale_team_transactions = 0;
        player->morale_player_performance = player->morale_player_role = 0;
        player->clear_events();
    }
    STORYLINE_TRIGGER_RECORDER triggers;

    // Restores every field that spoil can break, since one player serves all its cases in turn. A
    // new case that touches another field needs its reset here, or the break leaks into the cases
    // after it.
    void make_frustrated()
    {
        player->morale = -300;   // morale 20 before the loss
        // The constructor's 100 is too low for a demand: case 5 of spoil goes back to it and
        // expects none.
        player->personality_play_for_winner = 200;
        player->personality_loyalty = 100;
        player->batting_lines.clear();
        player->mlb_service_years = 6;
        player->contract.current_year = 0;
        team->parent_team_id = 0;
        team->human_id = 1;
        team->g = 50;
        team->pct = 0.4;
        league->rules_trading = 1;
        loaded.world->current_date = today;
    }
    // Each breaks one condition of the demand.
    void spoil(int which)
    {
        switch (which) {
        case 0: player->morale = 0; break;
        case 1: team->parent_team_id = other_team->team_id; break;
        case 2: team->human_id = 0; break;
        case 3: team->g = 40; break;
        case 4: team->pct = 0.45; break;
        case 5: player->personality_play_for_winner = 100; break;
        case 6:
            player->personality_loyalty = 255;   // 255 x 6 / 20 after five seasons
            // One line for each year from 2015 through 2019 gives the five seasons. They stay on
            // the player until make_frustrated clears the list.
            for (int16_t year = 2015; year < 2020; ++year)
                add_line(player->batting_lines, year);
            break;
        case 7: player->mlb_service_years = 5; break;
        case 8: player->contract.current_year = 3; break;
        // The deadline lies 30 days after today, so 31 days put the date just past it.
        case 9: loaded.world->current_date.add_days(31); break;
        default: league->rules_trading = 0; break;
        }
    }
    // Demands over many draws; the events record keeps none from the last.
    int demands_over_draws(int event_type, uint32_t draws = 60)
    {
        int demands = 0;
        // A fixed seed repeats the same draws on every run, so the counts the tests compare do not
        // vary.
        set_game_random_seed(12345);
        for (uint32_t draw = 0; draw < draws; ++draw) {
            player->clear_events();
            // Event 7 takes 50 each time; without this the losses would pile up and later draws
            // would start from another morale than the first.
            player->morale_team_performance = 0;
            demands += player->add_player_event(event_type) == 1 ? 1 : 0;
        }
        return demands;
    }

    CALENDAR_DATE today;
};

} // namespace

TEST_F(PlayerEvents, EveryEventType)
{
    player->age = 28;   // type 22: (28 - 23) x 0.3 = 1.5
    // Both are read before any event, because the table derives changes from them. With an
    // interest of 125, type 27 costs 125 / 10 + 30 = 42 in whole numbers, type 28 costs 225, type
    // 33 adds 175 and type 34 adds 25.
    const int interest = player->get_interest_in_team(team->team_id, false);
    const int attachment = player->get_loyalty_to_team(team->team_id);
    // Where an event shows its effect. MARKER events move none of the three components checked and
    // leave one entry in the event record; the others move one component and leave no entry.
    enum COMPONENT { MARKER, TEAM, MOVES, OWN };
    struct CASE {
        int type;
        COMPONENT component;
        int change;
    };
    // Play for winner and loyalty 100.
    const CASE cases[] = {
        {1, MARKER, 0},     {2, MARKER, 0},    {3, MARKER, 0},    {4, MARKER, 0},    {5, MARKER, 0},
        {6, MARKER, 0},     {7, TEAM, -50},    {8, TEAM, 150},    {9, TEAM, 100},    {10, TEAM, -150},
        {11, TEAM, 250},    {12, TEAM, 15},    {13, TEAM, -15},   {14, TEAM, 20},    {15, TEAM, -40},
        {16, MOVES, 40},    {17, MOVES, -40},  {18, MOVES, -200}, {19, MOVES, 200},  {20, MOVES, -45},
        {21, MOVES, 500},   {22, MOVES, -225}, {23, MOVES, 150},  {24, MOVES, -450}, {25, MOVES, 450},
        {26, MOVES, -150},  {27, MOVES, -(interest / 10 + 30)},   {28, MOVES, -(interest + 100)},
        {29, OWN, 20},      {30, OWN, 70},     {31, OWN, 150},    {32, OWN, 50},
        {33, TEAM, interest + 50},             {34, TEAM, interest - 100},
        {35, MARKER, 5 * (attachment - 100)},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.type);
        reset_components();
        player->add_player_event(c.type);
        EXPECT_EQ(c.component == TEAM ? c.change : 0, player->morale_team_performance);
        EXPECT_EQ(c.component == MOVES ? c.change : 0, player->morale_team_transactions);
        EXPECT_EQ(c.component == OWN ? c.change : 0, player->morale_player_performance);
        // An assertion, not an expectation, so that the entry at index 0 is never read from an
        // empty record.
        ASSERT_EQ(c.component == MARKER ? 1 : 0, player->events.count());
        if (c.component == MARKER) {
            EXPECT_EQ(c.type, player->events.get(0)->event_type);
            EXPECT_EQ(c.change, player->events.get(0)->morale_value);
            EXPECT_TRUE(player->events.get(0)->date.same_day(loaded.world->current_date));
        }
    }
    // A second loss beyond 300 costs twice.
    reset_components();
    player->morale_team_performance = 330;
    // The usual loss of 15 is doubled here: 330 - 30 = 300.
    player->add_player_event(13);
    EXPECT_EQ(300, player->morale_team_performance);
    // Dismissals need a player in good spirits.
    reset_components();
    player->morale = -400;   // morale 10
    player->add_player_event(28);
    EXPECT_EQ(0, player->morale_team_transactions);
}

TEST_F(PlayerEvents, RehabAndTheInauguralDraftIgnoreRosterMoves)
{
    player->rehab_days = 5;
    for (int type : {22, 23, 24, 25}) {
        reset_components();
        EXPECT_EQ(0, player->add_player_event(type));
        EXPECT_EQ(0, player->morale_team_transactions) << type;
    }
    reset_components();
    // Type 26 still costs its 150 during rehab, unlike the four types above.
    player->add_player_event(26);
    EXPECT_EQ(-150, player->morale_team_transactions);

    player->rehab_days = 0;
    // With rehab over, this event on the current day is the only reason left to ignore moves. It
    // also covers type 26, which rehab let through, but not type 21 below.
    loaded.world->add_league_event(loaded.world->current_date, 1, league->league_id, nullptr);
    for (int type : {22, 24, 26}) {
        reset_components();
        player->add_player_event(type);
        EXPECT_EQ(0, player->morale_team_transactions) << type;
    }
    player->add_player_event(21);
    EXPECT_EQ(500, player->morale_team_transactions);
}

TEST_F(PlayerEvents, RecentEventsAreThoseOfTheLast60Days)
{
    player->add_player_event(1);
    EXPECT_TRUE(player->has_recent_event(1));
    EXPECT_FALSE(player->has_recent_event(2));
    loaded.world->current_date.add_days(59);
    EXPECT_TRUE(player->has_recent_event(1));
    // The 60th day is the first that no longer counts.
    loaded.world->current_date.add_days(1);
    EXPECT_FALSE(player->has_recent_event(1));
}

TEST_F(PlayerEvents, AFrustratedVeteranDemandsATrade)
{
    make_frustrated();
    const int demands = demands_over_draws(7);
    // At 199 in 300, 60 draws give about 40 demands, so the bound leaves room for chance.
    EXPECT_GT(demands, 30);   // mostly by the first draw: 199 in 300
    EXPECT_EQ(demands, trade_messages);
    // Each demand fires the event with the player alone, in his league.
    const auto fired = triggers.of(STORYLINE_TRIGGER_EVENT::PLAYER_DEMANDS_TRADE);
    EXPECT_EQ(demands, static_cast<int>(fired.size()));
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired[0].event_and_types(), (std::vector<int32_t>{16, 2}));
    EXPECT_EQ(fired[0].object(0), static_cast<PERSON *>(player));
    EXPECT_EQ(fired[0].league, league);
    // About 20 demands are expected from 300 draws, and the bounds of 5 and 45 lie well to either
    // side. This run must come after the checks above, since it adds to both the message count and
    // the recorded triggers.
    const int after_streaks = demands_over_draws(13, 300);   // only the second draw: 199 in 3000
    EXPECT_GT(after_streaks, 5);
    EXPECT_LT(after_streaks, 45);

    // One demand in 60 days: the recorded one stops the next.
    trade_messages = 0;
    // The last draw may have left a demand on record, which would hold back the one expected here.
    player->clear_events();
    set_game_random_seed(12345);
    for (int loss = 0; loss < 30; ++loss)
        player->add_player_event(7);
    EXPECT_EQ(1, trade_messages);
    EXPECT_TRUE(player->has_recent_event(2));
}

TEST_F(PlayerEvents, NoDemandWhenAConditionFails)
{
    // Names for the trace only, in the order of the case numbers in spoil; the last one, index 10,
    // reaches its default branch.
    const char *const spoilers[] = {
        "content", "an affiliate", "run by the computer", "early in the season", "a winning team",
        "does not care for winning", "loyal", "too young a career", "contract in its last year",
        "deadline passed", "no trading",
    };
    for (int which = 0; which < static_cast<int>(std::size(spoilers)); ++which) {
        SCOPED_TRACE(spoilers[which]);
        make_frustrated();
        // Shows that the same seed does produce demands while all conditions hold, so the zero
        // below comes from the one that was spoiled.
        ASSERT_GT(demands_over_draws(7), 0);
        trade_messages = 0;
        spoil(which);
        EXPECT_EQ(0, demands_over_draws(7));
        EXPECT_EQ(0, trade_messages);
    }
}
