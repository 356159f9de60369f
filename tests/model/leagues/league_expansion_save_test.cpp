// league_expansion_save_test.cpp - a league grown by two teams, saved and
// opened again, still has the two teams with their logos, the schedule made
// for them and the expansion draft's events and record.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/setup.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "support/saved_league.h"

namespace {

struct NEW_NAME {
    const char *name, *abbr, *nickname;
    uint32_t logo_colour;
};
constexpr NEW_NAME NEW_NAMES[2] = {{"Ashford", "ASH", "Kites", 0xFF2050A0}, {"Brynmoor", "BRY", "Larks", 0xFFA03020}};
int names_given = 0;

void give_new_name(int32_t, VOND_STRING *name, VOND_STRING *abbr, VOND_STRING *nickname)
{
    const NEW_NAME &given = NEW_NAMES[names_given++ % 2];
    name->set(given.name);
    abbr->set(given.abbr);
    nickname->set(given.nickname);
}

using GAME_KEY = std::tuple<int, int, int, int32_t, int32_t, int>;

std::vector<GAME_KEY> league_games(const WORLD &world, int32_t league_id)
{
    std::vector<GAME_KEY> games;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (game && !game->deleted && game->league_id == league_id)
            games.emplace_back(game->year, game->month, game->day, game->home_team, game->away_team,
                               game->game_type);
    }
    return games;
}

struct EVENT_KEY {
    bool found = false;
    CALENDAR_DATE date;
    std::string name;
    int needs_human_action = 0;
};

EVENT_KEY league_event(WORLD &world, int32_t league_id, int32_t type)
{
    EVENT_KEY key;
    if (const LEAGUE_EVENT *event = world.find_league_event(league_id, type); event && !event->deleted) {
        key.found = true;
        key.date = event->start_date;
        key.name = event->name.c_str();
        key.needs_human_action = event->needs_human_action;
    }
    return key;
}

// The league opened from its folder as the loaded league while it lives.
struct OPENED_LEAGUE {
    OPENED_LEAGUE() : previous(app_state.database) { app_state.database = &database; }
    ~OPENED_LEAGUE()
    {
        database.initialized = 0;
        app_state.database = previous;
    }
    OPENED_LEAGUE(const OPENED_LEAGUE &) = delete;
    OPENED_LEAGUE &operator=(const OPENED_LEAGUE &) = delete;

    DATABASE database{"Fixture.lg"};
    DATABASE *previous;
};

class LeagueExpansionSave : public SavedLeagueFixture {
protected:
    LeagueExpansionSave()
    {
        keep_saved_games_in_memory();
        SETUP_TEAM_IDENTITY_LINK link{};
        link.make_random_team_name = give_new_name;
        install_setup_team_identity_link(&link);
        names_given = 0;
    }
    ~LeagueExpansionSave() override { reset_setup_team_identity_link(); }
};

}   // namespace

TEST_F(LeagueExpansionSave, SavedAndOpenedLeagueKeepsTeamsLogosScheduleAndEvents)
{
    LEAGUE *grown = league.world->get_league(1);
    grown->rules_schedule_games_per_team = 20;
    grown->rules_schedule_typical_series = 3;
    grown->rules_schedule_balanced = 1;
    grown->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(league_fixture::SEASON_YEAR + 1), CALENDAR_DAY(2));
    ASSERT_TRUE(grown->expand_by_two_teams());

    std::vector<TEAM *> new_teams;
    for (int32_t i = 0; i < league.teams.count(); ++i)
        if (TEAM *team = league.teams.get(i); team && team->expansion_team)
            new_teams.push_back(team);
    ASSERT_EQ(new_teams.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        VOND_STRING logo;
        new_teams[i]->make_logo_file_name(&logo, true);
        IMAGE picture(150, 150);
        picture.fill(NEW_NAMES[i].logo_colour, true);
        ASSERT_TRUE(picture.save_png_file(*league.team_logos_folder, logo.c_str()));
        new_teams[i]->logo_file = logo;
    }
    const std::vector<GAME_KEY> games = league_games(*league.world, 1);
    ASSERT_FALSE(games.empty());
    const EVENT_KEY deadline = league_event(*league.world, 1, 6);
    const EVENT_KEY draft = league_event(*league.world, 1, 7);
    ASSERT_TRUE(deadline.found && draft.found);
    ASSERT_TRUE(league.save_database(false));

    OPENED_LEAGUE opening;
    DATABASE &opened = opening.database;
    ASSERT_TRUE(opened.load_database(true));
    LEAGUE *reopened = opened.world->get_league(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->count_teams(-1), league_fixture::TEAM_COUNT + 2);
    for (size_t i = 0; i < 2; ++i) {
        const TEAM *saved = new_teams[i];
        TEAM *team = opened.get_team(saved->team_id);
        ASSERT_NE(team, nullptr) << i;
        EXPECT_STREQ(team->name.c_str(), NEW_NAMES[i].name);
        EXPECT_STREQ(team->nickname.c_str(), NEW_NAMES[i].nickname);
        EXPECT_STREQ(team->abbr.c_str(), NEW_NAMES[i].abbr);
        EXPECT_EQ(team->expansion_team, 1);
        EXPECT_EQ(reopened->get_team_division_index(0, team->team_id),
                  grown->get_team_division_index(0, saved->team_id));
        EXPECT_STREQ(team->logo_file.c_str(), saved->logo_file.c_str());
        const IMAGE *logo = team->get_logo_image(150, 150);
        ASSERT_NE(logo, nullptr) << i;
        EXPECT_EQ(logo->get_pixel(75, 75), NEW_NAMES[i].logo_colour);
    }
    EXPECT_EQ(league_games(*opened.world, 1), games);
    for (const auto &[type, before] : {std::pair{6, deadline}, std::pair{7, draft}}) {
        const EVENT_KEY after = league_event(*opened.world, 1, type);
        EXPECT_TRUE(after.found) << type;
        EXPECT_TRUE(after.date.same_day(before.date)) << type;
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.needs_human_action, before.needs_human_action) << type;
    }
    EXPECT_EQ(reopened->next_draft_type, 2);
    EXPECT_EQ(reopened->inaugural_draft.draft_type, DRAFT_TYPE_EXPANSION);
    EXPECT_EQ(reopened->inaugural_draft.rounds, 35);
}
