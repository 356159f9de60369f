// league_evolution_test.cpp - the kinds of change over many seeds: each
// kind's conditions, change, news, record year and roster pass; the leagues
// that never evolve; the nickname change; the 2013 realignment.
#include "setup/historical/league_evolution.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/links/ai.h"
#include "model/links/news_owner.h"
#include "platform/folder.h"
#include "model/people/person_face.h"
#include "model/world/park.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/file_contents.h"
#include "support/source_data.h"
#include "support/loaded_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// Holds one call to the league structure news hook. The step under test runs against a small
// league, and the hook's calls are its trace: an empty list after a run means no change was
// announced, which is how run_seeds and most tests tell a silent run from one that did something.
// The league pointer passed to the hook is dropped; kind, flag and value are kept for comparison
// with the league's own fields.
struct NEWS_ITEM {
    int kind;
    bool flag;
    int value;
};

// A function-local static, because the hook lambda captures nothing and the fixture, run_seeds and
// the checks must all reach the same list. It outlives a single test, so the constructor and each
// run clear it.
std::vector<NEWS_ITEM> &news_items()
{
    static std::vector<NEWS_ITEM> items;
    return items;
}

// Counts calls of the replaced manage_roster hook, whose body does nothing else, so no roster is
// really worked on. Only run_seeds sets it back to 0; a test calling run_league_evolution directly
// would read the sum of earlier runs.
int &roster_passes()
{
    static int passes = 0;
    return passes;
}

// Large enough for the rare kinds: at 1 in 30 about 900 / 30 = 30 runs fire, at 1 in 15 about 60.
// Lowering it loosens or breaks the bounds derived from it and the fixed minimums such as 10.
constexpr int SEEDS = 900;

// Seeds spread over the whole range: the first draws of neighbouring seeds
// lie close together.
uint32_t spread_seed(uint32_t i)
{
    // Unsigned arithmetic wraps modulo 2^32, and the factor is odd, so different i give different
    // seeds. Input 1 gives 2654448106, input 2 gives 1013916571.
    return i * 2654435761u + 12345u;
}

// The first seed whose first draw is 1 in n.
uint32_t seed_drawing_one_in(int n)
{
    // The search has no upper bound and ends only on a hit. The trial draw has used up the
    // generator's first number, so callers must set the returned seed again. It steers the step
    // only while the kind's roll is the first draw and uses the same n.
    for (uint32_t i = 1;; ++i) {
        set_game_random_seed(spread_seed(i));
        if (get_random_number(n) == 1)
            return spread_seed(i);
    }
}

// Builds a league that meets the general conditions for evolving: a history, evolution enabled,
// and no parent or federation. Tests then break or narrow one thing at a time.
class LeagueEvolution : public LoadedLeagueFixture {
protected:
    LeagueEvolution()
    {
        // Both hooks are globals shared with other tests, so they are copied before being replaced
        // and put back by the destructor.
        kept_news = news_owner_link;
        kept_rosters = ai_roster_moves_link;
        news_owner_link.send_league_structure_news = [](int kind, LEAGUE *, bool flag, int value) {
            news_items().push_back({kind, flag, value});
        };
        ai_roster_moves_link.manage_roster = [](TEAM *, bool, int, int) { ++roster_passes(); };
        league = add_league();
        add_sub_league(league, "American Conference", "AC", {"East", "Central", "West"});
        add_sub_league(league, "National Conference", "NC", {"East", "Central", "West"});
        team = add_team(league, 0, 0, "Riverton");
        league->histories.add(std::make_unique<LEAGUE_HISTORY>());
        league->evolution_enabled = 1;
        // Cleared after the league is built, so that nothing sent by an earlier test or by the
        // set-up counts.
        news_items().clear();
        league->season_year = 2020;
    }
    ~LeagueEvolution() override
    {
        news_owner_link = kept_news;
        ai_roster_moves_link = kept_rosters;
    }

    // Only the kind enabled, in its phase.
    void enable_only(int kind, uint8_t state)
    {
        // The flags are cleared first, so a second call replaces the earlier kind instead of
        // adding to it. The recorded years are left alone; a set-up that repeats must reset them
        // itself, or the year written by one run blocks the next.
        for (uint8_t &flag : league->evolution_flags)
            flag = 0;
        league->evolution_flags[kind] = 1;
        league->league_state = state;
    }

    // Runs the step once per seed from a fresh set-up; check sees every
    // run that sent news. The number of such runs.
    int run_seeds(const std::function<void()> &set_up, const std::function<void()> &check = {})
    {
        int fired = 0;
        for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
            // Order matters: news and roster passes are reset after set_up, so its side effects
            // are not counted, and the seed comes last, so draws made in set_up cannot shift the
            // step's own.
            set_up();
            news_items().clear();
            roster_passes() = 0;
            set_game_random_seed(spread_seed(seed));
            run_league_evolution(league);
            if (news_items().empty())
                continue;
            ++fired;
            // An ASSERT inside check leaves only that callback; the loop goes on with the next
            // seed and the run still counts as fired.
            if (check)
                check();
        }
        return fired;
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    NEWS_OWNER_LINK kept_news{};
    AI_ROSTER_MOVES_LINK kept_rosters{};
};

TEST_F(LeagueEvolution, EachRuleKindChangesRecordsAndSendsItsNews)
{
    struct CASE {
        int kind;
        uint8_t state;
        // Years that must have passed since the kind's recorded year before it can happen again.
        int32_t gap;
        int chance;                        // 1 in this
        std::function<void(LEAGUE *)> set_up;
        std::function<void(LEAGUE *)> unmet;   // breaks one condition
        std::function<int(LEAGUE *)> value;    // the changed figure
        // Whether the change must be followed by at least one roster pass. The roster size,
        // secondary roster and disabled list kinds expect one; the waiver, free agency and
        // arbitration kinds expect none.
        bool rosters;
    };
    // Each value function returns the difference from the figure its own set_up wrote, so the two
    // must be changed together. For kind 7 a list length of 19 gives 19 - 15 = 4, which the news
    // must carry as well.
    const CASE cases[] = {
        {4, LEAGUE_STATE_OFFSEASON, 15, 30, [](LEAGUE *l) { l->rules_active_roster_limit = 25; },
         [](LEAGUE *l) { l->rules_active_roster_limit = 20; }, [](LEAGUE *l) { return l->rules_active_roster_limit - 25; },
         true},
        {5, LEAGUE_STATE_OFFSEASON, 15, 30,
         [](LEAGUE *l) {
             // A secondary limit of 0 stands for no secondary roster, which kind 5 needs; its
             // unmet function sets 40 instead. Kind 6 is the counterpart that starts from a
             // secondary roster.
             l->rules_expanded_roster_limit = 40;
             l->rules_secondary_roster_limit = 0;
         },
         [](LEAGUE *l) { l->rules_secondary_roster_limit = 40; },
         [](LEAGUE *l) { return l->rules_expanded_roster_limit - 40; }, true},
        {6, LEAGUE_STATE_OFFSEASON, 15, 30,
         [](LEAGUE *l) {
             l->rules_secondary_roster_limit = 40;
             l->rules_expanded_roster_limit = 40;
         },
         [](LEAGUE *l) { l->rules_secondary_roster_limit = 35; },
         [](LEAGUE *l) {
             // Kind 6 moves two limits together, so the value function also checks that the
             // expanded limit still equals the secondary one.
             EXPECT_EQ(l->rules_expanded_roster_limit, l->rules_secondary_roster_limit);
             return l->rules_secondary_roster_limit - 40;
         },
         true},
        {7, LEAGUE_STATE_OFFSEASON, 5, 15, [](LEAGUE *l) { l->rules_disabled_list_length = 15; },
         [](LEAGUE *l) { l->rules_disabled_list_length = 6; },
         [](LEAGUE *l) { return l->rules_disabled_list_length - 15; }, true},
        {11, LEAGUE_STATE_PRESEASON, 5, 20,
         [](LEAGUE *l) {
             l->rules_waiver_period_length = 3;
             l->rules_dfa_period_length = 10;
         },
         [](LEAGUE *l) { l->rules_waiver_period_length = 10; },
         [](LEAGUE *l) { return l->rules_dfa_period_length - 10; }, false},
        {12, LEAGUE_STATE_PRESEASON, 5, 20,
         [](LEAGUE *l) {
             l->rules_waiver_period_length = 5;
             l->rules_dfa_period_length = 10;
         },
         [](LEAGUE *l) { l->rules_waiver_period_length = 2; },
         [](LEAGUE *l) { return l->rules_waiver_period_length - 5; }, false},
        {13, LEAGUE_STATE_PRESEASON, 15, 30,
         [](LEAGUE *l) {
             l->rules_financials = 1;
             l->rules_fa_minimum_years = 6;
             l->rules_salary_arbitration_minimum_years = 3;
         },
         [](LEAGUE *l) { l->rules_financials = 0; }, [](LEAGUE *l) { return l->rules_fa_minimum_years - 6; },
         false},
        {14, LEAGUE_STATE_PRESEASON, 15, 30,
         [](LEAGUE *l) {
             l->rules_financials = 1;
             l->rules_fa_minimum_years = 6;
             l->rules_salary_arbitration_minimum_years = 3;
         },
         [](LEAGUE *l) { l->rules_salary_arbitration_minimum_years = 0; },
         [](LEAGUE *l) { return l->rules_salary_arbitration_minimum_years - 3; }, false},
    };
    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;   // kinds 9 to 12 need a child league
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.kind);
        // The league is shared by all cases and seeds. The active limit that kind 4 may have
        // changed and every recorded year are put back here, before the case adds its own figures.
        const auto set_up = [&] {
            enable_only(c.kind, c.state);
            league->rules_active_roster_limit = 25;
            for (int32_t &year : league->evolution_values)
                year = 0;
            c.set_up(league);
        };
        const int fired = run_seeds(set_up, [&] {
            // The value is read only when there is exactly one item, so a kind that announced
            // itself twice fails here.
            ASSERT_EQ(news_items().size(), 1u);
            const int change = c.value(league);
            EXPECT_EQ(news_items()[0].kind, c.kind);
            EXPECT_EQ(news_items()[0].value, change);
            // The flag gives the direction: true for an increase, false for a decrease.
            EXPECT_EQ(news_items()[0].flag, change > 0);
            EXPECT_EQ(league->evolution_values[c.kind], 2020);
            EXPECT_EQ(roster_passes() > 0, c.rosters);
        });
        // About one run in the chance fires (some draws are refused by the limits).
        EXPECT_GT(fired, SEEDS / c.chance / 3);
        // With the lower bound this leaves a wide band, computed in whole numbers from left to
        // right: for 1 in 30, more than 900 / 30 / 3 = 10 and fewer than 900 / 30 * 2 = 60.
        EXPECT_LT(fired, SEEDS / c.chance * 2);

        // Within the gap, in the other phase, or a condition broken: nothing.
        const uint8_t other = c.state == LEAGUE_STATE_PRESEASON ? LEAGUE_STATE_OFFSEASON : LEAGUE_STATE_PRESEASON;
        EXPECT_EQ(run_seeds([&] {
                      set_up();
                      // The latest year that is still too close: a gap of 15 gives 2006, only 14
                      // years before 2020, and a gap of 5 gives 2016.
                      league->evolution_values[c.kind] = 2020 - c.gap + 1;
                  }),
                  0);
        EXPECT_EQ(run_seeds([&] {
                      set_up();
                      league->league_state = other;
                  }),
                  0);
        EXPECT_EQ(run_seeds([&] {
                      set_up();
                      // Runs after set_up, so it overrides just the one figure and everything else
                      // still allows the change.
                      c.unmet(league);
                  }),
                  0);
    }
}

TEST_F(LeagueEvolution, ScheduleLengthDesignatedHitterAndToggles)
{
    const auto schedule = [&] {
        enable_only(3, LEAGUE_STATE_OFFSEASON);
        league->evolution_values[3] = 0;
        league->rules_schedule_games_per_team = 162;
        league->rules_average_ticket_price = 20.0;
        league->needs_new_schedule = 0;
    };
    const int fired = run_seeds(schedule, [&] {
        const int n = league->rules_schedule_games_per_team - 162;
        EXPECT_TRUE(n == 4 || n == -4 || n == 6 || n == -6) << n;
        // A shorter season raises the ticket price by a tenth, 20.0 to 22.0; a longer one leaves
        // it as it was.
        EXPECT_DOUBLE_EQ(league->rules_average_ticket_price, n < 0 ? 22.0 : 20.0);
        EXPECT_EQ(league->needs_new_schedule, 1);
        EXPECT_EQ(news_items()[0].value, n);
        EXPECT_EQ(roster_passes(), 0);
    });
    EXPECT_GT(fired, 3);

    // The sub leagues start with opposite rules, so the check can tell which one was switched and
    // in which direction.
    const auto dh = [&] {
        enable_only(8, LEAGUE_STATE_OFFSEASON);
        league->evolution_values[8] = 0;
        league->get_sub_league(0)->designated_hitter = 1;
        league->get_sub_league(1)->designated_hitter = 0;
    };
    EXPECT_GT(run_seeds(dh, [&] {
                  // For this kind the news value is the index of the sub league that changed, not
                  // an amount.
                  const int index = news_items()[0].value;
                  const SUB_LEAGUE *changed = league->get_sub_league(index);
                  EXPECT_EQ(changed->designated_hitter, index == 0 ? 0 : 1);
                  EXPECT_EQ(news_items()[0].flag, changed->designated_hitter != 0);
                  // The untouched sub league is expected to hold the same number as the changed
                  // one: if index 0 drops to 0, sub league 1 already had 0; if index 1 rises to 1,
                  // sub league 0 already had 1. Either way both end up alike.
                  EXPECT_EQ(league->get_sub_league(1 - index)->designated_hitter, index == 0 ? 0 : 1);
                  EXPECT_GT(roster_passes(), 0);
              }),
              5);

    // Demotion right and options switch only in a league with child leagues.
    for (int kind : {9, 10}) {
        const auto toggle = [&] {
            enable_only(kind, LEAGUE_STATE_PRESEASON);
            league->evolution_values[kind] = 0;
            league->no_refuse_minor_assignment = 0;
            league->rules_minor_league_options = 1;
        };
        EXPECT_EQ(run_seeds(toggle), 0) << kind;
    }
    // Added between the two loops, so the child league is the only difference between no change at
    // all and more than five.
    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;
    for (int kind : {9, 10}) {
        const auto toggle = [&] {
            enable_only(kind, LEAGUE_STATE_PRESEASON);
            league->evolution_values[kind] = 0;
            league->no_refuse_minor_assignment = 0;
            league->rules_minor_league_options = 1;
        };
        // Kind 9 turns its field from 0 to 1, while kind 10 turns options from 1 to 0; the
        // negation lets both be compared with 1.
        EXPECT_GT(run_seeds(toggle, [&] {
                      EXPECT_EQ(kind == 9 ? league->no_refuse_minor_assignment : !league->rules_minor_league_options,
                                1);
                      EXPECT_GT(roster_passes(), 0);
                  }),
                  5)
            << kind;
    }
}

TEST_F(LeagueEvolution, DisabledListStepsOutsideItsRangeChangeNothing)
{
    // From 7 days only the steps that stay from 7 to 30 apply (+2, +4, +7).
    const auto seven = [&] {
        enable_only(7, LEAGUE_STATE_OFFSEASON);
        league->evolution_values[7] = 0;
        league->rules_disabled_list_length = 7;
        league->rules_secondary_roster_limit = 0;
        league->rules_expanded_roster_limit = 40;
    };
    EXPECT_GT(run_seeds(seven, [&] {
                  const int step = league->rules_disabled_list_length - 7;
                  EXPECT_TRUE(step == 2 || step == 4 || step == 7) << step;
                  EXPECT_EQ(league->rules_expanded_roster_limit, 40);   // no secondary roster to copy
              }),
              10);
    // A second pass calls the step directly, because run_seeds hands only runs with news to its
    // check, and here the silent ones matter.
    int unchanged = 0;
    for (uint32_t seed = 1; seed <= SEEDS; ++seed) {
        seven();
        news_items().clear();
        set_game_random_seed(spread_seed(seed));
        run_league_evolution(league);
        // A silent run must not record the year, whether the roll missed or the drawn step was
        // refused. Otherwise a change that did not happen would start the waiting time.
        if (news_items().empty() && league->rules_disabled_list_length == 7) {
            EXPECT_EQ(league->evolution_values[7], 0);
        }
        unchanged += news_items().empty();
    }
    EXPECT_GT(unchanged, SEEDS / 2);
}

TEST_F(LeagueEvolution, OffenseAndPitchingShareTheirYear)
{
    // Batting average is 250 / 1000 = .250 and earned run average is 9 * 500 / 900 = 5.00, so
    // hitting is low enough for kind 15 and runs are high enough for kind 16.
    league->league_batting_stats[0].ab = 1000;
    league->league_batting_stats[0].h = 250;   // .250
    league->league_pitching_stats.ip = 900;
    league->league_pitching_stats.er = 500;    // 5.00
    const auto offense = [&] {
        enable_only(15, LEAGUE_STATE_OFFSEASON);
        league->evolution_values[15] = 0;
        league->evolution_values[16] = 0;
        league->league_totals_mod_k = 1.0;
        league->league_totals_mod_h = 1.0;
        league->league_totals_mod_hr = 1.0;
    };
    EXPECT_GT(run_seeds(offense, [&] {
                  EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 0.95);
                  EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 1.02);
                  EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, 1.05);
                  // Kind 15 also writes the year of kind 16, and the pitching check below expects
                  // the reverse. That is how one change holds back the other.
                  EXPECT_EQ(league->evolution_values[16], 2020);
              }),
              5);
    // Reuses the offense set-up for the modifiers and years, then calls enable_only again, which
    // clears flag 15 and moves to the preseason. In the opposite order kind 15 would stay enabled.
    const auto pitching = [&] {
        offense();
        enable_only(16, LEAGUE_STATE_PRESEASON);
    };
    EXPECT_GT(run_seeds(pitching, [&] {
                  EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 1.1);
                  EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, 0.9);
                  EXPECT_EQ(league->evolution_values[15], 2020);
              }),
              5);
    // Kind 15 within 15 years of kind 16, and the other way round.
    EXPECT_EQ(run_seeds([&] {
                  offense();
                  // Each kind's own entry is set here, the one the other kind would also have
                  // written: 2010 is 10 years back, and 2006 in the next block is 14.
                  league->evolution_values[15] = 2010;
              }),
              0);
    EXPECT_EQ(run_seeds([&] {
                  pitching();
                  league->evolution_values[16] = 2006;
              }),
              0);
    // A .260 league gets no more offense; a 4.50 one no more pitching.
    league->league_batting_stats[0].h = 260;
    // The averages become 260 / 1000 = .260 and 9 * 450 / 900 = 4.50, exactly at the limits, which
    // shows that reaching the limit is enough to stop both kinds.
    league->league_pitching_stats.er = 450;
    EXPECT_EQ(run_seeds(offense), 0);
    EXPECT_EQ(run_seeds(pitching), 0);
}

TEST_F(LeagueEvolution, SomeLeaguesNeverEvolve)
{
    const auto every_kind = [&] {
        for (uint8_t &flag : league->evolution_flags)
            flag = 1;
        league->evolution_flags[0] = 0;   // an expansion would change the league for the next seed
        for (int32_t &year : league->evolution_values)
            year = 0;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rules_disabled_list_length = 15;
        league->rules_active_roster_limit = 25;
    };
    // The baseline must fire first, or the zero counts below would prove nothing. Each block then
    // breaks one condition and undoes it before the next, so a zero has a single cause.
    ASSERT_GT(run_seeds(every_kind), 0);
    league->histories.clear_elements();
    EXPECT_EQ(run_seeds(every_kind), 0);
    league->histories.add(std::make_unique<LEAGUE_HISTORY>());
    league->parent_league_id = 9;
    EXPECT_EQ(run_seeds(every_kind), 0);
    league->parent_league_id = 0;
    league->fed_league_id = 9;
    EXPECT_EQ(run_seeds(every_kind), 0);
    league->fed_league_id = 0;
    league->evolution_enabled = 0;
    EXPECT_EQ(run_seeds(every_kind), 0);
}

TEST_F(LeagueEvolution, NicknameChangeRenamesTheParkAndRepaintsTheRoster)
{
    // With one name in the file the pick cannot vary, so the new nickname is known in advance.
    write_file_text(FOLDER("$MYCUSTDATA/database", true).native_path("team_nick_names.txt"), "Comets\n");
    team->nickname.set("Hawks");
    team->pct = 0.4;
    team->finances.market = 3;
    team->finances.fan_interest = 30;
    auto park = std::make_unique<PARK>();
    // The old nickname appears twice on purpose: only the first is replaced, and the bay keeps its
    // name.
    park->name.set("Hawks Field at Hawks Bay");
    // The raw pointer is taken before the park is moved into the database, since the unique_ptr is
    // empty afterwards.
    PARK *field = park.get();
    loaded.add_park(std::move(park));
    team->park_id = field->park_id;
    PLAYER *player = add_player();
    player->face = std::make_unique<PERSON_FACE>();
    player->team_id = team->team_id;
    team->roster.set(0, player->player_id);
    enable_only(2, LEAGUE_STATE_PRESEASON);

    STORYLINE_TRIGGER_RECORDER storylines;
    set_game_random_seed(seed_drawing_one_in(20));
    run_league_evolution(league);
    EXPECT_STREQ(team->nickname.c_str(), "Comets");
    EXPECT_STREQ(field->name.c_str(), "Comets Field at Hawks Bay");
    // The new name adds 10 to the fan interest of 30. The resulting 40 is already too popular for
    // another change, as the second part shows.
    EXPECT_EQ(team->finances.fan_interest, 40);
    EXPECT_EQ(player->face->person_picture_outdated, 1);
    EXPECT_EQ(player->face->profile_picture_outdated, 1);
    ASSERT_EQ(news_items().size(), 1u);
    EXPECT_EQ(news_items()[0].kind, 2);
    EXPECT_EQ(news_items()[0].value, team->team_id);
    EXPECT_EQ(league->evolution_values[2], 2020);
    ASSERT_EQ(STORYLINE_TRIGGER_RECORDER::of(STORYLINE_TRIGGER_EVENT::TEAM_CHANGES_NAME).size(), 1u);

    // Too popular a team is no candidate; nor is any team in 2013.
    team->nickname.set("Hawks");
    // The recorded year is reset so that the popularity, not the waiting time, is what stops this
    // run. Likewise the interest returns to 30 below, leaving only the year 2013 as the cause.
    league->evolution_values[2] = 0;
    news_items().clear();
    team->finances.fan_interest = 40;
    set_game_random_seed(seed_drawing_one_in(20));
    run_league_evolution(league);
    EXPECT_STREQ(team->nickname.c_str(), "Hawks");
    team->finances.fan_interest = 30;
    league->season_year = 2013;
    set_game_random_seed(seed_drawing_one_in(20));
    run_league_evolution(league);
    EXPECT_STREQ(team->nickname.c_str(), "Hawks");
    EXPECT_TRUE(news_items().empty());
}

// Without a world the expansion has nothing to build and reports success.
TEST_F(LeagueEvolution, ExpansionIsAnnouncedAndRecorded)
{
    enable_only(0, LEAGUE_STATE_OFFSEASON);
    league->world = nullptr;
    STORYLINE_TRIGGER_RECORDER storylines;
    set_game_random_seed(seed_drawing_one_in(22));
    run_league_evolution(league);
    // Put back before the first ASSERT, which could leave the test early with the league still
    // detached from its world.
    league->world = loaded.world.get();
    ASSERT_EQ(news_items().size(), 1u);
    EXPECT_EQ(news_items()[0].kind, 0);
    EXPECT_TRUE(news_items()[0].flag);
    EXPECT_EQ(news_items()[0].value, 0);
    EXPECT_EQ(league->evolution_values[0], 2020);
    const auto announced = STORYLINE_TRIGGER_RECORDER::of(STORYLINE_TRIGGER_EVENT::LEAGUE_ANNOUNCES_EXPANSION);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].league, league);

    // Within ten years of the last one: no roll.
    news_items().clear();
    // 2020 - 2011 = 9 years, one short of the ten needed, although the seed would win the roll.
    league->evolution_values[0] = 2011;
    set_game_random_seed(seed_drawing_one_in(22));
    run_league_evolution(league);
    EXPECT_TRUE(news_items().empty());
}

// Ends the step only when it happens: a kind after it still runs.
TEST_F(LeagueEvolution, FailedRelocationChangesNothingAndTheStepGoesOn)
{
    team->pct = 0.3;
    team->finances.market = 1;
    team->finances.fan_interest = 10;
    enable_only(1, LEAGUE_STATE_PRESEASON);
    // Kind 2 is enabled too as a witness: its news shows that the step went on past the
    // relocation.
    league->evolution_flags[2] = 1;
    const int fired = run_seeds(
        [&] {
            team->nickname.set("Nine");
            // A nickname change alters both the name and the fan interest, so each seed starts
            // again from a team that qualifies for both kinds.
            team->finances.fan_interest = 10;
            for (int32_t &year : league->evolution_values)
                year = 0;
        },
        [&] {
            EXPECT_EQ(news_items()[0].kind, 2);   // no city to move to: the nickname kind follows
            EXPECT_EQ(league->evolution_values[1], 0);
        });
    EXPECT_GT(fired, 10);
}

// Sets up the league as it stood before the 2013 move: 30 teams split 14 to 16, with Houston as
// the sixth team of its division.
class Realignment : public LeagueEvolution {
protected:
    Realignment()
    {
        league->season_year = 2013;
        league->rules_schedule_games_per_team = 162;
        league->rules_schedule_inter_league = 1;
        league->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2013), CALENDAR_DAY(1));
        league->preferred_start_date = league->start_date;   // a new schedule starts from it
        enable_only(1, LEAGUE_STATE_PRESEASON);
        league->evolution_values[1] = 2012;   // no relocation roll this year
        // Takes the base fixture's Riverton out of the structure, so that the loop's 29 teams and
        // Houston make exactly 30.
        league->get_division(0, 0)->team_ids.clear_elements();
        // As before 2013: 14 teams in sub league 0 (its division 2 of four),
        // 16 in sub league 1 (its division 1 of six).
        for (int i = 0; i < 29; ++i)
            add_team(league, i < 14 ? 0 : 1, i < 14 ? i / 5 : (i - 14) / 5);
        // Added after the loop has put five teams in each division of sub league 1, which makes
        // this one the sixth.
        houston = add_team(league, 1, 1, "Houston");
        houston->nickname.set("Astros");
    }

    TEAM *houston = nullptr;
};

TEST_F(Realignment, HoustonMovesOnceAndTheLeagueGetsANewSchedule)
{
    ASSERT_EQ(league->count_teams(-1), 30);
    // No seed is set, because the realignment must happen whatever the generator would draw.
    run_league_evolution(league);
    EXPECT_EQ(houston->sub_league_id, 0);
    const DIVISION *west = league->get_division(0, 2);
    // Houston is appended behind the four teams already there, giving five; the division it left
    // drops from six to five.
    EXPECT_EQ(west->get_team_id(west->team_count() - 1), houston->team_id);
    EXPECT_EQ(league->get_division(1, 1)->team_count(), 5);
    ASSERT_EQ(news_items().size(), 1u);
    EXPECT_EQ(news_items()[0].kind, -1);
    // No schedule file in the home: the league's schedule is generated.
    EXPECT_STRNE(league->schedule_file_1.c_str(), REALIGNMENT_SCHEDULE_FILE);

    news_items().clear();
    run_league_evolution(league);
    // The year is still 2013, but the split is now 15 to 15 and Houston is already in sub league
    // 0, so a second run must do nothing.
    EXPECT_TRUE(news_items().empty());
    EXPECT_EQ(west->team_count(), 5);
}

TEST_F(Realignment, TheShippedScheduleIsImported)
{
    const std::string shipped = file_text(source_data_folder() + "/schedules/" + REALIGNMENT_SCHEDULE_FILE);
    // An empty text would mean the source file was not read, and the test would then say nothing
    // about the import.
    ASSERT_FALSE(shipped.empty());
    write_file_text(FOLDER("$MYCUSTDATA/schedules", true).native_path(REALIGNMENT_SCHEDULE_FILE), shipped);
    // A second schedule file name is set beforehand to show that the import empties it.
    league->schedule_file_2.set("other.lsdl");
    run_league_evolution(league);
    EXPECT_EQ(houston->sub_league_id, 0);
    EXPECT_STREQ(league->schedule_file_1.c_str(), REALIGNMENT_SCHEDULE_FILE);
    EXPECT_STREQ(league->schedule_file_2.c_str(), "");
    EXPECT_EQ(loaded.world->count_team_games(houston->team_id, GT_REGULAR, -1), 162);
    ASSERT_EQ(news_items().size(), 1u);
    EXPECT_EQ(news_items()[0].kind, -1);
}

TEST_F(Realignment, OnlyTheHoustonTeamOfA30TeamLeagueIn2013)
{
    for (int variant = 0; variant < 3; ++variant) {
        if (variant == 0)
            league->season_year = 2014;
        if (variant == 1)
            houston->nickname.set("Comets");
        if (variant == 2)
            add_team(league, 0, 0);
        // The extra team is not taken out again, so this variant has to stay last; the year and
        // nickname are restored after every pass.
        run_league_evolution(league);
        EXPECT_EQ(houston->sub_league_id, 1) << variant;
        EXPECT_TRUE(news_items().empty());
        league->season_year = 2013;
        houston->nickname.set("Astros");
    }
}

}   // namespace
