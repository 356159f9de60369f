// player_page_fixture.h - the fixture league with players of our own for
// the player report page: a batter and a pitcher without any line, the
// page's templates reduced to their tokens where a test reads them.
#pragma once

#include <memory>
#include <string>

#include "league_pages_fixture.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/players/player_report_page.h"

// Adds players with known details to the fixture league and reads their report pages back. The
// constructor fixes the world's scouting and rating settings, which decide what the page shows. A
// test creates a player, gives him stat lines or changes his fields through the returned
// reference, and calls page_of, which writes the page again each time. The league owns the players
// and each player owns his lines, so the references are for use while those owners keep them.
class PlayerPageFixture : public LeaguePagesFixture {
protected:
    PlayerPageFixture()
    {
        WORLD &world = *league.world;
        world.use_scouts = 0;
        world.overall_rating_display = 0;
        world.player_ratings_scale = 4;
        world.potential_ratings_scale = 4;
        world.other_ratings_scale = 4;
        world.personality_ratings = 1;
    }

    // A player of his own on team 1 (0: none) with no lines at all.
    PLAYER &add_player(const char *first, const char *last, uint8_t position, int32_t team_id = 1)
    {
        auto player = std::make_unique<PLAYER>();
        player->set_first_name(&league, first);
        player->set_last_name(&league, last);
        player->date_of_birth.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2001), CALENDAR_DAY(9));
        player->nation_id = league_fixture::USA_NATION_ID;
        player->position = position;
        player->bats = 1;
        player->throws = 1;
        player->age = 30;
        player->uniform_number = 12;
        player->team_id = team_id;
        // League and free agent mark follow the team: team 0 gives league 0 and a free agent, any
        // other team gives league 1.
        player->league_id = team_id ? 1 : 0;
        player->free_agent = team_id ? 0 : 1;
        // The address is taken before the move, because the unique_ptr is empty afterwards.
        PLAYER *added = player.get();
        league.add_player(std::move(player));
        return *added;
    }

    // The line has its keys but no figures yet; callers fill those in through the returned
    // reference.
    BASIC_BATTING_STATS &add_batting(PLAYER &player, int16_t year, int32_t team_id, uint8_t level = 1,
                                     uint8_t split = 1, int32_t league_id = 1)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->team_id = team_id;
        line->league_id = league_id;
        line->level_id = level;
        line->split_id = split;
        BASIC_BATTING_STATS *added = line.get();
        player.batting_lines.add(std::move(line));
        return *added;
    }

    std::string page_of(const PLAYER &player)
    {
        VOND_STRING name;
        make_player_report_page(player.player_id, &name);
        // The file name is checked on each call, so the page read back belongs to this player.
        EXPECT_EQ(name.c_str(), "player_" + std::to_string(player.player_id) + ".html");
        return players_page(name.c_str());
    }
    std::string players_page(const std::string &name) const
    {
        return file_text(league.html_players_folder->native_path(name.c_str()));
    }
    bool has_players_page(const std::string &name) const
    {
        return league.html_players_folder->file_exists(name.c_str());
    }
};
