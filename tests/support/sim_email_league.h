// sim_email_league.h - the news league with a second major-league team,
// played games of a stretch from Saturday 14 June 2031 to the world's
// Monday 16 June, and players with their game lines on the rosters.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/pitching_lines.h"
#include "support/news_league.h"
#include "support/report_templates.h"

// Sets up a world in which two major-league teams have played, for tests that need games, game
// lines and letters on known days. The constructor puts both teams in one division and gives the
// first to the human manager. A test then adds games with played_game and players with member, and
// passes both results to bat or pitch, which hang a line with the game's id on the player. Games
// and players therefore come before their lines.
class SimEmailFixture : public NewsLeagueFixture {
protected:
    // add_team is not told this number, so it must agree with the id Dallas gets, or the division
    // would list a different team.
    static constexpr int32_t OTHER_TEAM = 3;

    SimEmailFixture()
    {
        app_state.compress_report_html = false;
        other = add_team("Dallas", "DAL", "Stars", LEAGUE_LEVEL_MAJOR);
        auto division = std::make_unique<DIVISION>();
        division->add_team_id(TOP_TEAM);
        division->add_team_id(OTHER_TEAM);
        league->get_sub_league(0)->divisions.add(std::move(division));
        top->human_team = 1;
        database.active_human_manager = manager;
        start.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(14));
    }

    // The year is fixed at 2031, and runs are stored in a byte, so they must stay within 0 to 255.
    // Away comes before home: 2, 5 as the last arguments is a home win. Lines need the returned
    // game's id.
    SCHEDULED_GAME &played_game(int month, int day, int32_t away, int32_t home, int away_runs, int home_runs)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = LEAGUE_ID;
        game->away_team = away;
        game->home_team = home;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = 2031;
        game->played = 1;
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->runs1 = static_cast<uint8_t>(home_runs);
        return *database.world->add_scheduled_game(std::move(game));
    }

    // A player on the team's roster (so in its organization).
    PLAYER &member(const char *first, const char *last, uint8_t position, TEAM *team)
    {
        PLAYER &made = add_player(first, last, position, team->team_id);
        // Zero marks a free slot, and the break stops the id from filling the others too: 7, 0, 0
        // with new id 9 becomes 7, 9, 0. On a full roster the player is still returned, but in no
        // slot.
        for (int32_t &slot : team->roster.edit())
            if (slot == 0) {
                slot = made.player_id;
                break;
            }
        return made;
    }

    static void bat(PLAYER &player, const SCHEDULED_GAME &game, int ab, int h, int hr, int rbi)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2031;
        line->team_id = player.team_id;
        line->game_id = game.game_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->g = 1;
        line->ab = static_cast<int16_t>(ab);
        // Plate appearances equal at-bats, so the line leaves no room for walks.
        line->pa = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        line->hr = static_cast<uint8_t>(hr);
        line->rbi = static_cast<int16_t>(rbi);
        player.game_batting_lines.add(std::move(line));
    }

    // The zero defaults let a test name just the figures it cares about, as in {.ip = 6, .k = 7}.
    struct PITCHED {
        int ip = 0, er = 0, w = 0, l = 0, s = 0, k = 0, bb = 0;
    };
    static void pitch(PLAYER &player, const SCHEDULED_GAME &game, const PITCHED &pitched)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = 2031;
        line->team_id = player.team_id;
        line->game_id = game.game_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->g = 1;
        line->ip = static_cast<int16_t>(pitched.ip);
        // Three outs an inning plus the walks, hits not counted: 6 innings and 2 walks give 20.
        line->bf = static_cast<int16_t>(3 * pitched.ip + pitched.bb);
        line->er = static_cast<int16_t>(pitched.er);
        line->r = line->er;
        line->w = static_cast<uint8_t>(pitched.w);
        line->l = static_cast<uint8_t>(pitched.l);
        line->s = static_cast<uint8_t>(pitched.s);
        line->k = static_cast<int16_t>(pitched.k);
        line->bb = static_cast<int16_t>(pitched.bb);
        player.game_pitching_lines.add(std::move(line));
    }

    // A personal letter to the manager, dated that day of June 2031.
    MAIL_MESSAGE *letter(const char *subject, int day, bool deleted = false)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->set_subject(subject);
        message->set_body("");
        message->addressee_id = manager->player_id;
        message->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(day));
        MAIL_MESSAGE *posted_message = database.post_message(std::move(message), false);
        // The mark goes on the message that post_message returned, since the local pointer is
        // empty after the move. A null result is passed on to the caller.
        if (posted_message)
            posted_message->deleted = deleted ? 1 : 0;
        return posted_message;
    }

    REPORT_TEMPLATES_SCOPE scope;
    TEAM *other = nullptr;
    CALENDAR_DATE start;
};
