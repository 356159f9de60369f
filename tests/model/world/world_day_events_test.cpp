// world_day_events_test.cpp - the league events that start and end on the
// day: the season states they set, the drafts the computer completes, what
// never runs, and the walk that survives slots reused under it.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/links/export.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/links/setup.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/world/league_event.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"

namespace {

struct WORLD_DAY_EVENTS_EVENT_RECORD {
    std::vector<const DRAFT *> drafts_completed;
    std::vector<int32_t> uniform_number_years;   // historical_year of each import
    int rule5_completions = 0;
    std::vector<const LEAGUE *> pools_filled;
    std::vector<const LEAGUE *> calibrated;
    std::vector<std::pair<int32_t, bool>> predictions;
    std::vector<std::string> era_steps;
    std::map<int32_t, int> news_by_type;
    std::vector<int32_t> news_order;
    void (*on_news)(int32_t type, LEAGUE *league) = nullptr;
};
WORLD_DAY_EVENTS_EVENT_RECORD world_day_events_record;

class WorldDayEvents : public LoadedLeagueFixture {
protected:
    WorldDayEvents()
    {
        world_day_events_record = WORLD_DAY_EVENTS_EVENT_RECORD{};
        install_empty_txt_file_cache();
        world = loaded.world.get();
        world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2021), CALENDAR_DAY(1));
        league = add_league();
        league->abbr.set("ML");
        league->season_year = 2020;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        add_sub_league(league, "A", "A", {"East"});
        home = add_team(league, 0, 0, "Home");
        away = add_team(league, 0, 0, "Away");
        AI_DRAFT_LINK draft = ai_draft_link;
        draft.auto_complete_draft = [](DRAFT *completed) {
            world_day_events_record.drafts_completed.push_back(completed);
        };
        draft.auto_complete_rule5_draft = [](RULE5_DRAFT *) { ++world_day_events_record.rule5_completions; };
        install_ai_draft_link(&draft);
        news_day_link.send_league_event_message = [](int32_t type, LEAGUE *to) {
            ++world_day_events_record.news_by_type[type];
            world_day_events_record.news_order.push_back(type);
            if (world_day_events_record.on_news)
                world_day_events_record.on_news(type, to);
        };
    }
    ~WorldDayEvents() override
    {
        setup_season_link = DEFAULT_SETUP_SEASON_LINK;
        reset_ai_draft_link();
        news_day_link = NEWS_DAY_LINK{};
        app_state.txt_file_cache.reset();
        reset_reports_day_link();
    }

    LEAGUE_EVENT *add_event(int32_t type, int days_ahead = 0, LEAGUE *of = nullptr)
    {
        CALENDAR_DATE day = world->current_date;
        day.add_days(days_ahead);
        return world->add_league_event(day, type, (of ? of : league)->league_id, "Event");
    }

    // A historical league, one whose engine keeps to its totals and a minor
    // league of the main one, each with the event today.
    struct OTHER_LEAGUES {
        LEAGUE *historical, *controlled, *minor;
    };
    OTHER_LEAGUES add_other_leagues_with_event(int32_t type)
    {
        OTHER_LEAGUES made{add_league(), add_league(), add_league()};
        made.historical->historical_league = 1;
        made.controlled->auto_control_engine_totals = 1;
        made.minor->parent_league_id = league->league_id;
        for (LEAGUE *other : {made.historical, made.controlled, made.minor})
            add_event(type, 0, other);
        return made;
    }

    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
    TEAM *home = nullptr;
    TEAM *away = nullptr;
};

TEST_F(WorldDayEvents, SeasonEventsMoveTheLeagueThroughItsStates)
{
    PLAYER *rusty = add_player("Rusty");
    home->sign_free_agent(rusty, nullptr, 0, false, false, true, false);
    struct CASE {
        int32_t type;
        uint8_t state;
    };
    for (const CASE &c : {CASE{LE_PRESEASON, LEAGUE_STATE_PRESEASON}, CASE{LE_SPRING_TRAINING, LEAGUE_STATE_SPRING_TRAINING},
                          CASE{LE_OPENING_DAY, LEAGUE_STATE_REGULAR_SEASON}, CASE{LE_OFFSEASON, LEAGUE_STATE_OFFSEASON}}) {
        SCOPED_TRACE(c.type);
        league->season_year = 2020;
        rusty->rust = 0;
        add_event(c.type);
        world->start_events_of_day();
        EXPECT_EQ(league->league_state, c.state);
        if (c.type != LE_OFFSEASON) {
            EXPECT_EQ(league->season_year, 2021);
        }
        EXPECT_EQ(rusty->rust, c.type == LE_SPRING_TRAINING ? 25 : 0);
        EXPECT_EQ(world_day_events_record.news_by_type[c.type], 1);
        world->delete_league_events(league->league_id, c.type);
    }
}

TEST_F(WorldDayEvents, TheOffseasonRetiresAndTheFilingRunsTheContracts)
{
    PLAYER *veteran = add_player("Veteran");
    veteran->age = 49;
    home->sign_free_agent(veteran, nullptr, 0, false, false, true, false);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    add_event(LE_OFFSEASON);
    world->start_events_of_day();
    EXPECT_EQ(league->league_state, LEAGUE_STATE_OFFSEASON);
    EXPECT_EQ(veteran->retired, 1);

    league->rules_financials = 1;
    league->rules_fa_minimum_years = 6;
    league->season_end_contracts_done = 0;
    add_event(LE_FREE_AGENCY_FILING);
    world->start_events_of_day();
    EXPECT_EQ(league->season_end_contracts_done, 1);
}

TEST_F(WorldDayEvents, TheDeadlineTakesSpentWaiversOffAndTheMeetingsComeAndGo)
{
    PLAYER *spent = add_player("Spent");
    PLAYER *waiting = add_player("Waiting");
    PLAYER *claimed = add_player("Claimed");
    for (PLAYER *waived : {spent, waiting, claimed}) {
        home->sign_free_agent(waived, nullptr, 0, false, false, true, false);
        waived->is_on_waivers = 1;
    }
    waiting->days_on_waivers_left = 2;
    claimed->claimed_team_id = away->team_id;
    add_event(LE_TRADING_DEADLINE);
    world->complete_due_events();
    EXPECT_EQ(league->trading_deadline, 1);
    EXPECT_EQ(spent->is_on_waivers, 0);
    EXPECT_EQ(spent->waivers_cleared, 1);
    EXPECT_EQ(waiting->is_on_waivers, 1);
    EXPECT_EQ(claimed->is_on_waivers, 1);

    add_event(LE_WINTER_MEETINGS_START);
    world->start_events_of_day();
    EXPECT_EQ(league->winter_meetings, 1);
    add_event(LE_WINTER_MEETINGS_END);
    world->complete_due_events();
    EXPECT_EQ(league->winter_meetings, 0);

    LEAGUE_EVENT *signing = add_event(LE_DRAFT_SIGNING_DEADLINE);
    world->complete_due_events();
    EXPECT_EQ(signing->event_over, 1);
}

TEST_F(WorldDayEvents, TheRosterExpansionMarksWhoMayPlayInThePostSeason)
{
    // A year played headless stopped at the playoffs: no computer team had
    // an eligible player, so its playoff roster stayed empty.
    league->postseason_roster_rules = 1;
    PLAYER *rostered = add_player("Rostered");
    home->sign_free_agent(rostered, nullptr, 0, false, false, true, false);
    PLAYER *unsigned_player = add_player("Unsigned");
    add_event(LE_ROSTER_EXPANSION);
    world->start_events_of_day();
    world->complete_due_events();
    EXPECT_EQ(league->rosters_expanded, 1);
    EXPECT_EQ(rostered->playoff_eligible(), 1);
    EXPECT_EQ(unsigned_player->playoff_eligible(), 0);
}

TEST_F(WorldDayEvents, TheComputerCompletesDraftsOnlyWithoutHumansOrAJointDraft)
{
    // A second league whose drafts its association's first league runs.
    LEAGUE *member = add_league();
    add_sub_league(member, "B", "B", {"West"});
    add_team(member, 0, 0, "Member");
    auto association = std::make_unique<ASSOCIATION>();
    association->association_id = 1;
    association->rules_amateur_draft = 1;
    association->rules_rule_5 = 1;
    association->member_leagues = {league->league_id, member->league_id};
    association->world = world;
    world->associations.add(std::move(association));
    for (LEAGUE *drafting : {league, member}) {
        drafting->association_id = 1;
        drafting->inaugural_draft.association_id = 1;
        drafting->first_year_player_draft.association_id = 1;
        drafting->rule_5_draft.association_id = 1;
    }

    for (int32_t type : {LE_INAUGURAL_DRAFT, LE_FIRST_YEAR_DRAFT, LE_RULE5_DRAFT, LE_EXPANSION_DRAFT}) {
        add_event(type);
        add_event(type, 0, member);
    }
    world->complete_due_events();
    EXPECT_EQ(world_day_events_record.drafts_completed,
              (std::vector<const DRAFT *>{&league->inaugural_draft, &league->first_year_player_draft,
                                          &league->inaugural_draft, &member->inaugural_draft}));
    EXPECT_EQ(world_day_events_record.rule5_completions, 1);

    world_day_events_record = WORLD_DAY_EVENTS_EVENT_RECORD{};
    home->human_team = 1;
    world->complete_due_events();
    EXPECT_EQ(world_day_events_record.drafts_completed, std::vector<const DRAFT *>{&member->inaugural_draft});
    EXPECT_EQ(world_day_events_record.rule5_completions, 0);
}

// A league of its own making, not a historical one, has its draft pool
// filled on the day it is published and again on draft day while it is
// empty; a member league whose association's first league runs the joint
// draft leaves the publishing to it.
TEST_F(WorldDayEvents, TheDraftPoolIsFilledForEveryLeagueThatRunsItsDraft)
{
    ASSERT_FALSE(league->historical_league);
    setup_season_link.import_historical_draft_pool = [](LEAGUE *filled) {
        world_day_events_record.pools_filled.push_back(filled);
    };
    add_event(LE_DRAFT_POOL_PUBLISHED);
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.pools_filled, std::vector<const LEAGUE *>{league});
    world->delete_league_events(league->league_id, LE_DRAFT_POOL_PUBLISHED);

    world_day_events_record.pools_filled.clear();
    add_event(LE_FIRST_YEAR_DRAFT);
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.pools_filled, std::vector<const LEAGUE *>{league});
    EXPECT_TRUE(league->first_year_player_draft.started);
    world->delete_league_events(league->league_id, LE_FIRST_YEAR_DRAFT);

    LEAGUE *member = add_league();
    add_sub_league(member, "B", "B", {"West"});
    add_team(member, 0, 0, "Member");
    auto association = std::make_unique<ASSOCIATION>();
    association->association_id = 1;
    association->rules_amateur_draft = 1;
    association->member_leagues = {league->league_id, member->league_id};
    association->world = world;
    world->associations.add(std::move(association));
    for (LEAGUE *drafting : {league, member}) {
        drafting->association_id = 1;
        drafting->first_year_player_draft.association_id = 1;
    }
    world_day_events_record.pools_filled.clear();
    add_event(LE_DRAFT_POOL_PUBLISHED);
    add_event(LE_DRAFT_POOL_PUBLISHED, 0, member);
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.pools_filled, std::vector<const LEAGUE *>{league});
}

// A new league plays to its own totals: on its first opening day its engine
// is calibrated to them (the test-season form aiming at the league's own
// totals, in fewer and shorter test seasons than the options' calibration),
// and never again once a season is archived. Minor leagues and those whose
// engine keeps to the totals by itself are calibrated too (their hits follow
// the modifiers); historical leagues are left out.
TEST_F(WorldDayEvents, ANewLeagueIsCalibratedToItsOwnTotalsOnItsFirstOpeningDay)
{
    setup_season_link.calibrate_total_modifiers = [](LEAGUE *, bool) {
        ADD_FAILURE() << "a new league's opening day plays the opening calibration's rounds";
    };
    setup_season_link.calibrate_opening_total_modifiers = [](LEAGUE *calibrated) {
        world_day_events_record.calibrated.push_back(calibrated);
    };
    const OTHER_LEAGUES others = add_other_leagues_with_event(LE_OPENING_DAY);
    add_event(LE_OPENING_DAY);
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.calibrated,
              (std::vector<const LEAGUE *>{others.controlled, others.minor, league}));
    EXPECT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);

    world_day_events_record.calibrated.clear();
    league->histories.add(std::make_unique<LEAGUE_HISTORY>());
    world->current_date.add_days(365);
    add_event(LE_OPENING_DAY);
    world->start_events_of_day();
    EXPECT_TRUE(world_day_events_record.calibrated.empty());
}

// Every offseason a fictional top league's modifiers are fitted again to
// its own totals from the season it played; a historical league, a minor
// league and one whose engine keeps to its totals by itself are not.
TEST_F(WorldDayEvents, TheOffseasonRefitsAFictionalTopLeagueToItsOwnTotals)
{
    setup_season_link.adjust_total_modifiers = [](LEAGUE *adjusted) {
        world_day_events_record.calibrated.push_back(adjusted);
    };
    add_other_leagues_with_event(LE_OFFSEASON);
    add_event(LE_OFFSEASON);
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.calibrated, std::vector<const LEAGUE *>{league});
}

TEST_F(WorldDayEvents, OpeningDayForetellsTheSeasonOfEachTopLeagueWhilePredictionsAreAutomatic)
{
    REPORTS_DAY_LINK day{};
    day.make_preseason_prediction_report = [](int32_t league_id, bool force) {
        world_day_events_record.predictions.emplace_back(league_id, force);
    };
    install_reports_day_link(&day);
    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;
    add_event(LE_OPENING_DAY, 0, minor);
    add_event(LE_OPENING_DAY);
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.predictions,
              (std::vector<std::pair<int32_t, bool>>{{league->league_id, true}}));

    // On demand: no prediction of its own on opening day.
    world_day_events_record.predictions.clear();
    world->preseason_predictions = 1;
    world->current_date.add_days(365);
    add_event(LE_OPENING_DAY);
    world->start_events_of_day();
    EXPECT_TRUE(world_day_events_record.predictions.empty());
}

// A historical season before 2012 that plays to its era's totals takes
// them on opening day, starts its modifiers over and then calibrates them
// by test seasons against the era's rates (not the league's own totals).
TEST_F(WorldDayEvents, AnEraLeagueTakesItsTotalsAndIsCalibratedToThemOnOpeningDay)
{
    setup_season_link.import_historical_totals = [](LEAGUE *) {
        world_day_events_record.era_steps.push_back("import");
    };
    setup_season_link.reset_total_modifiers = [](LEAGUE *) { world_day_events_record.era_steps.push_back("reset"); };
    setup_season_link.calibrate_total_modifiers = [](LEAGUE *, bool use_league_totals) {
        world_day_events_record.era_steps.push_back(use_league_totals ? "calibrate own" : "calibrate era");
    };
    league->historical_league = 1;
    league->import_historical_league_totals = 1;
    const struct {
        int16_t year;
        uint8_t switch_on;
        std::vector<std::string> steps;
    } cases[] = {
        {1950, 1, {"import", "reset", "calibrate era"}},
        {2012, 1, {}},
        {1950, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year);
        world_day_events_record.era_steps.clear();
        league->historical_year = c.year;
        league->import_historical_league_totals = c.switch_on;
        add_event(LE_OPENING_DAY);
        world->start_events_of_day();
        EXPECT_EQ(world_day_events_record.era_steps, c.steps);
        world->current_date.add_days(1);
    }
}

// A historical league that rates its players from their real statistics
// takes its reference totals from the season just played when it ends.
TEST_F(WorldDayEvents, TheOffseasonOfAHistoricalLeagueRecomputesItsTotalsFromTheRealSeason)
{
    league->historical_league = 1;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    PLAYER *batter = add_player("Batter", 3);
    batter->league_id = league->league_id;
    batter->ratings_stats_year = 2020;
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = 2020;
    line->league_id = league->league_id;
    line->ab = 500;
    line->h = 150;
    batter->batting_lines_2.add(std::move(line));
    for (uint8_t recalc : {0, 1}) {
        SCOPED_TRACE(int(recalc));
        league->recalc_ratings_from_stats = recalc;
        league->league_batting_totals = BATTING_STATS();
        add_event(LE_OFFSEASON);
        world->start_events_of_day();
        EXPECT_EQ(league->league_batting_totals.ab, recalc ? 550 : 0);
        world->current_date.add_days(1);
    }
}

// The preseason of a historical league whose new season is before 2012
// reads its uniform numbers; a later season or a league of today does not.
TEST_F(WorldDayEvents, ThePreseasonOfAnOldHistoricalSeasonReadsItsUniformNumbers)
{
    const EXPORT_ROSTERS_LINK link = {[](LEAGUE *of) {
        world_day_events_record.uniform_number_years.push_back(of->historical_year);
    }};
    install_export_rosters_link(&link);
    const struct {
        uint8_t historical;
        int16_t year_before;   // raised by one by the preseason
        bool reads;
    } cases[] = {{1, 1949, true}, {1, 2010, true}, {1, 2011, false}, {0, 1949, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.year_before);
        world_day_events_record.uniform_number_years.clear();
        league->historical_league = c.historical;
        league->historical_year = c.year_before;
        add_event(LE_PRESEASON);
        world->start_events_of_day();
        EXPECT_EQ(world_day_events_record.uniform_number_years,
                  c.reads ? std::vector<int32_t>{c.year_before + 1} : std::vector<int32_t>{});
        world->delete_league_events(league->league_id, LE_PRESEASON);
    }
    install_export_rosters_link(nullptr);
}

TEST_F(WorldDayEvents, DeletedEventsAndEventsOfDeletedLeaguesNeverRun)
{
    LEAGUE_EVENT *deleted = add_event(LE_WINTER_MEETINGS_START);
    deleted->deleted = 1;
    LEAGUE_EVENT *over = add_event(LE_WINTER_MEETINGS_START);
    over->event_over = 1;
    add_event(LE_WINTER_MEETINGS_START, 1);
    world->start_events_of_day();
    EXPECT_EQ(league->winter_meetings, 0);

    add_event(LE_WINTER_MEETINGS_START);
    add_event(LE_INAUGURAL_DRAFT);
    league->league_inactive = 1;
    world->start_events_of_day();
    world->complete_due_events();
    EXPECT_EQ(league->winter_meetings, 0);
    EXPECT_TRUE(world_day_events_record.drafts_completed.empty());
    EXPECT_TRUE(world_day_events_record.news_by_type.empty());
}

TEST_F(WorldDayEvents, AWalkWhoseCalendarIsRebuiltUnderItHandlesEachEventOnce)
{
    // Two freed slots ahead of the walked ones: the rebuild below reuses
    // them, and the one it appends starts today too.
    add_event(LE_SEASON_ENDS)->deleted = 1;
    add_event(LE_SEASON_ENDS)->deleted = 1;
    add_event(LE_WINTER_MEETINGS_START);
    add_event(LE_ROSTER_EXPANSION);
    world_day_events_record.on_news = [](int32_t type, LEAGUE *of) {
        if (type != LE_WINTER_MEETINGS_START)
            return;
        WORLD *in = of->world;
        // The walked event itself goes and a new one takes its slot.
        in->delete_league_events(of->league_id, LE_WINTER_MEETINGS_START);
        in->add_league_event(in->current_date, LE_SEASON_ENDS, of->league_id, "Rebuilt");
        in->add_league_event(in->current_date, LE_SEASON_ENDS, of->league_id, "Rebuilt");
        in->add_league_event(in->current_date, LE_SEASON_ENDS, of->league_id, "Rebuilt");
        in->add_league_event(in->current_date, LE_WINTER_MEETINGS_END, of->league_id, "Appended");
    };
    world->start_events_of_day();
    EXPECT_EQ(world_day_events_record.news_order,
              (std::vector<int32_t>{LE_WINTER_MEETINGS_START, LE_ROSTER_EXPANSION, LE_WINTER_MEETINGS_END}));
    EXPECT_EQ(league->rosters_expanded, 1);
}

} // namespace
