// world_season_states_test.cpp - the end of the regular season with and
// without playoffs, an association that waits for its leagues, the clinch
// storylines, and a league that passes its whole season cycle on its dates.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/news.h"
#include "model/world/league_event.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// Counts news messages by LE_ event type. It lives outside the fixture because the callback
// captures nothing, so the constructor has to empty it for each test.
std::map<int32_t, int> news_by_type;

// Gives each test a world on 30 September 2021 with one two-team league in its regular season. The
// constructor also changes two globals, news_day_link and the text file cache, and the destructor
// puts both back to empty.
class WorldSeasonStates : public LoadedLeagueFixture {
protected:
    WorldSeasonStates()
    {
        news_by_type.clear();
        install_empty_txt_file_cache();
        world = loaded.world.get();
        // Almost six months after the 1 April opening day, so a league without open games counts
        // as finished at the first season pass.
        world->current_date.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(2021), CALENDAR_DAY(30));
        league = season_league("Major");
        // The league argument is dropped, so a count covers the messages of all leagues in the
        // test.
        news_day_link.send_league_event_message = [](int32_t type, LEAGUE *) { ++news_by_type[type]; };
    }
    ~WorldSeasonStates() override
    {
        news_day_link = NEWS_DAY_LINK{};
        app_state.txt_file_cache.reset();
    }

    LEAGUE *season_league(const char *name)
    {
        LEAGUE *made = add_league();
        made->name.set(name);
        made->abbr.set(name);
        made->season_year = 2021;
        made->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Ten games match the records the tests set: 6-4, 3-7 and 10-0 are all complete seasons.
        made->rules_schedule_games_per_team = 10;
        made->preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2021), CALENDAR_DAY(1));
        made->start_date = made->preferred_start_date;
        // The sub-league and its division must exist first, because add_team places both teams by
        // the indexes 0, 0.
        add_sub_league(made, "A", "A", {"East"});
        add_team(made, 0, 0, "First");
        add_team(made, 0, 0, "Second");
        return made;
    }

    TEAM *team_of(const LEAGUE *of, int index)
    {
        // The list is a temporary for the lookup; the team returned belongs to the league. Indexes
        // 0 and 1 are valid for a league from season_league, which has two teams.
        PTRARRAY teams;
        of->get_teams(&teams, true);
        return teams.get_as<TEAM>(index);
    }

    void set_record(TEAM *team, int wins, int losses)
    {
        team->w = static_cast<int16_t>(wins);
        team->l = static_cast<int16_t>(losses);
        team->g = static_cast<int16_t>(wins + losses);
        // The cast comes before the division, as integers would give 0 for 6 of 10 instead of 0.6.
        // A team without games gets 0 rather than a division by zero.
        team->pct = team->g ? static_cast<double>(wins) / team->g : 0;
    }

    SCHEDULED_GAME *add_game(const LEAGUE *of, int days_ahead)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = of->league_id;
        game->home_team = team_of(of, 0)->team_id;
        game->away_team = team_of(of, 1)->team_id;
        // Counted from the world's current date, so the same offset means another day once the
        // date has moved. Zero is today and a negative value a past day.
        CALENDAR_DATE day = world->current_date;
        day.add_days(days_ahead);
        game->day = static_cast<int8_t>(day.day);
        game->month = static_cast<int8_t>(day.month);
        game->year = day.year;
        game->game_type = GT_REGULAR;
        return world->add_scheduled_game(std::move(game));
    }

    int count_events(const LEAGUE *of, int32_t type, bool today_only)
    {
        int found = 0;
        for (int32_t i = 0; i < world->league_events.count(); ++i) {
            const LEAGUE_EVENT *event = world->league_events.get(i);
            // Deleted events stay in the list and have to be skipped, or a replaced event would be
            // counted along with its successor.
            if (!event->deleted && event->type == type && event->league_id == of->league_id
                && (!today_only || event->start_date.same_day(world->current_date)))
                ++found;
        }
        return found;
    }

    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
};

TEST_F(WorldSeasonStates, WithPlayoffsTheSeasonEndsIntoThem)
{
    set_record(team_of(league, 0), 6, 4);
    set_record(team_of(league, 1), 4, 6);
    // An event already planted for today. The pass has to end with a single playoffs event under
    // the new name, built from the season year 2021, and not with two.
    world->add_league_event(world->current_date, LE_PLAYOFFS, league->league_id, "old");
    world->update_season_states();
    EXPECT_EQ(league->league_state, LEAGUE_STATE_PLAYOFFS);
    EXPECT_EQ(news_by_type[LE_SEASON_ENDS], 1);
    EXPECT_EQ(news_by_type[LE_PLAYOFFS], 1);
    EXPECT_EQ(count_events(league, LE_PLAYOFFS, true), 1);
    const LEAGUE_EVENT *playoffs = world->find_league_event(league->league_id, LE_PLAYOFFS);
    // The name is read through this pointer next, so a missing event has to stop the test here.
    ASSERT_NE(playoffs, nullptr);
    EXPECT_STREQ(playoffs->name.c_str(), "2021 PLAYOFFS BEGIN");
}

TEST_F(WorldSeasonStates, WithoutPlayoffsTheFirstTeamIsChampion)
{
    league->disable_playoffs = 1;
    // The better record belongs to the second team, so picking the first team in the list would
    // not pass.
    set_record(team_of(league, 0), 3, 7);
    set_record(team_of(league, 1), 7, 3);
    add_game(league, 1);   // a game still to come keeps the season going
    world->update_season_states();
    EXPECT_EQ(league->winner, 0);
    EXPECT_EQ(count_events(league, LE_OFFSEASON, false), 0);

    // Slot 0 holds the one game of this world; once it is played nothing keeps the season open.
    world->schedule.get(0)->played = 1;
    world->update_season_states();
    EXPECT_EQ(league->winner, team_of(league, 1)->team_id);
    // The pass names the winner and enters an off-season event but does not change the state
    // itself.
    EXPECT_EQ(league->league_state, LEAGUE_STATE_REGULAR_SEASON);
    EXPECT_EQ(count_events(league, LE_OFFSEASON, false), 1);
}

TEST_F(WorldSeasonStates, AnAssociationWaitsForAllItsLeagues)
{
    LEAGUE *second = season_league("Minor");
    auto made = std::make_unique<ASSOCIATION>();
    made->association_id = 1;
    made->world = world;
    made->member_leagues = {league->league_id, second->league_id};
    // The raw pointer is taken before the move, since the world owns the association afterwards.
    ASSOCIATION *association = made.get();
    world->associations.add(std::move(made));
    // The association plays off although both member leagues have their own playoffs switched off
    // in the loop below.
    association->disable_playoffs = 0;
    for (LEAGUE *member : {league, second}) {
        member->association_id = 1;
        member->disable_playoffs = 1;
    }
    // The second league alone has a game left, so the first one finishes and has to wait.
    add_game(second, 1);
    world->update_season_states();
    // The first league already has its champion, yet neither league may get an off-season event
    // while the association's playoffs are still to come.
    EXPECT_NE(league->winner, 0);
    EXPECT_EQ(count_events(league, LE_OFFSEASON, false), 0);
    EXPECT_EQ(count_events(second, LE_OFFSEASON, false), 0);

    world->schedule.get(0)->played = 1;
    // The first league sees the second's champion on the next pass; then
    // the association's playoffs take both leagues in.
    world->update_season_states();
    EXPECT_EQ(association->playoffs_active, 0);
    world->update_season_states();
    EXPECT_EQ(association->playoffs_active, 1);
    EXPECT_EQ(league->league_state, LEAGUE_STATE_PLAYOFFS);
    EXPECT_EQ(second->league_state, LEAGUE_STATE_PLAYOFFS);
}

TEST_F(WorldSeasonStates, EachClinchIsToldOnce)
{
    STORYLINE_TRIGGER_RECORDER recorder;
    // With all ten games played, 10-0 against 0-10 settles the division both ways: one team has
    // clinched and the other is out.
    set_record(team_of(league, 0), 10, 0);
    set_record(team_of(league, 1), 0, 10);
    // The date and records do not change between the two runs, so the second finds the same clinch
    // again and must not report it again.
    for (int day = 0; day < 2; ++day)
        world->update_teams_daily();
    ASSERT_EQ(recorder.of(STORYLINE_TRIGGER_EVENT::TEAM_CLINCHES_DIVISION_TITLE).size(), 1u);
    EXPECT_EQ(recorder.of(STORYLINE_TRIGGER_EVENT::TEAM_CLINCHES_DIVISION_TITLE)[0].object(0), team_of(league, 0));
    ASSERT_EQ(recorder.of(STORYLINE_TRIGGER_EVENT::TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION).size(), 1u);
    EXPECT_EQ(recorder.of(STORYLINE_TRIGGER_EVENT::TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION)[0].object(0),
              team_of(league, 1));
}

// The one walk for several leagues answers as the walk for each: only an
// unplayed, undeleted regular game of the league from today on keeps it open.
TEST_F(WorldSeasonStates, TheSeasonsOfSeveralLeaguesAreAnsweredAsEachAlone)
{
    LEAGUE *played = season_league("Played");
    LEAGUE *dropped = season_league("Dropped");
    LEAGUE *past = season_league("Past");
    LEAGUE *playoff = season_league("Playoff");
    LEAGUE *later = season_league("Later");
    // A game on the current day still counts as to come, so this league is open.
    add_game(league, 0);
    add_game(played, 1)->played = 1;
    add_game(dropped, 2)->deleted = 1;
    add_game(past, -1);
    add_game(playoff, 1)->game_type = GT_PLAYOFF;
    // The old unplayed game alone would leave the league closed, as it does for Past; the one
    // three days ahead opens it.
    add_game(later, -2);
    add_game(later, 3);
    // The order differs from the order of creation, one league appears twice, and 99 and -1 belong
    // to no league here. The answers must follow the positions in this list.
    const std::vector<int32_t> ids = {later->league_id, played->league_id, dropped->league_id,
                                      past->league_id,  playoff->league_id, league->league_id, 99,
                                      later->league_id, -1};
    const std::vector<bool> open = world->regular_seasons_open(ids);
    ASSERT_EQ(open.size(), ids.size());
    for (size_t k = 0; k < ids.size(); ++k)
        EXPECT_EQ(open[k], !world->is_regular_season_over(ids[k])) << "league " << ids[k];
    // The loop above would pass if both functions were wrong in the same way, so the answers are
    // also written out. Just Later, at both its places, and the fixture's league are open.
    EXPECT_EQ(open, (std::vector<bool>{true, false, false, false, false, true, false, true, false}));
    EXPECT_TRUE(world->regular_seasons_open({}).empty());
}

CALENDAR_DATE day_of(const CALENDAR_DATE &date)
{
    // Rebuilds the date from its day, month and year, so nothing else the source holds is carried
    // into days_between.
    CALENDAR_DATE day;
    day.set_date(CALENDAR_MONTH(date.month), CALENDAR_YEAR(date.year), CALENDAR_DAY(date.day));
    return day;
}

// The day's order around the date change, with every game of the day
// played as soon as it comes up.
void play_day(WORLD *world)
{
    // Events due on the old day are completed before the date moves on; those of the new day start
    // after it.
    world->complete_due_events();
    world->current_date.add_days(1);
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        SCHEDULED_GAME *game = world->schedule.get(i);
        // Marked as played before the season pass below, so the day of the last game can already
        // end the season.
        if (!game->deleted && game->get_date().same_day(world->current_date))
            game->played = 1;
    }
    world->start_events_of_day();
    world->update_teams_daily();
    world->update_season_states();
}

TEST_F(WorldSeasonStates, ALeaguePassesItsSeasonCycleOnItsCalendarsDates)
{
    league->disable_playoffs = 1;
    league->rules_spring_training = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2021), CALENDAR_DAY(5));
    create_offseason_events(league);
    // Read after create_offseason_events, because until then start_date is still the 1 April 2021
    // of the fixture, which is past.
    const CALENDAR_DATE opening_day = league->start_date;
    std::vector<uint8_t> states;
    std::vector<CALENDAR_DATE> changed_on;
    // The limit ends the loop if the league gets stuck. From 30 September 2021, 500 days reach
    // into February 2023, enough for a full cycle and the next preseason.
    for (int day = 0; day < 500 && states.size() < 5; ++day) {
        const uint8_t before = league->league_state;
        play_day(world);
        if (league->league_state == before)
            continue;
        states.push_back(league->league_state);
        changed_on.push_back(world->current_date);
        // The season's one game, a month after opening day, once the
        // spring set-up has cleared the old season's games.
        if (states.size() == 2)
            add_game(league, day_of(opening_day).days_between(day_of(world->current_date)) + 30);
    }
    // ASSERT, because elements 2 and 3 of changed_on are read below and exist only if enough
    // changes were recorded.
    ASSERT_EQ(states, (std::vector<uint8_t>{LEAGUE_STATE_PRESEASON, LEAGUE_STATE_SPRING_TRAINING,
                                            LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_OFFSEASON,
                                            LEAGUE_STATE_PRESEASON}));
    EXPECT_TRUE(changed_on[2].same_day(opening_day));
    // The game lies 30 days after opening day. That day's pass enters the off-season event, and
    // the state follows on the next day, the 31st.
    CALENDAR_DATE day_after_last_game = opening_day;
    day_after_last_game.add_days(31);   // the season ends on its last game's day
    EXPECT_TRUE(changed_on[3].same_day(day_after_last_game))
        << changed_on[3].year << "-" << int(changed_on[3].month) << "-" << int(changed_on[3].day) << " "
        << opening_day.year << "-" << int(opening_day.month) << "-" << int(opening_day.day);
    // The second preseason has moved the year on: after an opening day in 2022 the league stands
    // at 2023.
    EXPECT_EQ(league->season_year, opening_day.year + 1);
}

} // namespace
