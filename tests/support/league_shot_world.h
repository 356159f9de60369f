// league_shot_world.h - the league pages' screenshot tests: their league in
// mid-season and the check of a window child's shots.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_day_games.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league_trans.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "support/roster_player.h"
#include "support/shared_x_server.h"
#include "support/staged_screenshots.h"

// A top league of two sub leagues of two divisions, four teams each, one
// wild card, a month of records, three news messages and games on both
// days; a minor league of one division.
struct LEAGUE_SHOT_WORLD {
    // Builds all that the plain pages need; add_home_tab_content adds the rest on request. The
    // order matters: the leagues need the world, the teams need their divisions, and the mail and
    // games need the teams or the date.
    LEAGUE_SHOT_WORLD() : database("LeagueShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        app_state.database = &database;
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        // The id must be 3: add_league_day_game, the season lines, the messages and the events all
        // use that number directly.
        top = add_league(3, "Alpha League", 1, 2, 2);
        top->num_wild_cards = 1;
        minor = add_league(4, "Beta League", 2, 1, 1);
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa",   "Baltimore", "Chicago", "Detroit",
                                             "Cleveland", "Kansas", "Seattle", "Oakland", "Texas", "Houston",
                                             "Atlanta", "Miami", "Denver", "Dallas"};
        // Runs on through the three loops, so teams holds 16 entries in city order. The team at
        // place t of division d in sub league s is teams[8 * s + 4 * d + t].
        int city = 0;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 2; ++d)
                for (int t = 0; t < 4; ++t) {
                    TEAM *team = add_team(top, s, d, CITIES[city++], "Club");
                    team->g = 30;
                    // Three wins apart within a division, in falling order: 19, 16, 13, 10 in the
                    // first and 18, 15, 12, 9 in the second, out of 30 games.
                    team->w = static_cast<int16_t>(19 - 3 * t - d);
                    team->l = static_cast<int16_t>(team->g - team->w);
                    // Even places get positive values and odd ones negative, so both signs show in
                    // each division: 2, -2, 4, -4.
                    team->streak = static_cast<int16_t>(t % 2 ? -(t + 1) : t + 2);
                    teams.push_back(team);
                }
        // Half a game back: a game fewer played.
        teams[1]->g = 29;
        teams[1]->l = static_cast<int16_t>(teams[1]->g - teams[1]->w);
        // Against the leader's 19-11, a record of 18-11 is one win fewer with equal losses, which
        // makes half a game. The sum 18 + 11 agrees with the 29 games set above.
        teams[1]->w = 18;
        teams[1]->l = 11;
        // The last four cities are used a second time. These teams are not put in teams, which
        // therefore holds only the top league's.
        for (int t = 0; t < 4; ++t)
            add_team(minor, 0, 0, CITIES[12 + t], "Farm");
        // The human runs teams[1], Toronto. The link is set from both sides, the manager's team_id
        // and the team's human_id.
        auto human = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *kept = human.get();
        database.add_human_manager(std::move(human));
        database.active_human_manager = kept;
        kept->team_id = teams[1]->team_id;
        teams[1]->human_id = 1;
        const char *const headlines[] = {"Boston wins its fifth in a row", "Toronto signs a new closer",
                                         "Tampa's ace goes on the disabled list"};
        // The messages are dated today, yesterday and two days ago, in the order of the headlines.
        for (int k = 0; k < 3; ++k) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            message->id = k + 1;
            message->date = world.current_date;
            if (k > 0)
                message->date.subtract_days(k);
            message->delivery = 3;
            // Ties the message to the top league by its id.
            message->add_league_id(3);
            message->set_subject(headlines[k]);
            message->set_body("The club went on with its good run last night, winning again in front of a full "
                              "house. The manager praised his starters and the bullpen after the game.");
            database.messages.add(std::move(message));
        }
        // Yesterday's finished games use the first sub league: teams 0 and 1, 2 and 3, 4 and 5, 6
        // and 7, the even one away.
        for (int k = 0; k < 4; ++k)
            add_game(-1, teams[2 * k]->team_id, teams[2 * k + 1]->team_id, 3 + k, 5 - k, true, 1905);
        // Today's unplayed games use the second sub league, teams 8 to 15, an hour apart: 1305,
        // 1405, 1505 and 1605.
        for (int k = 0; k < 4; ++k)
            add_game(0, teams[8 + 2 * k]->team_id, teams[9 + 2 * k]->team_id, 0, 0, false,
                     static_cast<uint16_t>(1305 + 100 * k));
        // A fifth game today, with the human manager's team at home.
        add_game(0, teams[0]->team_id, teams[1]->team_id, 0, 0, false, 1905);
    }
    // Runs before the database member is destroyed, so app_state is not left pointing at it.
    ~LEAGUE_SHOT_WORLD() { app_state.database = nullptr; }
    // The home page's tabs and leaderboards: a batter and a pitcher a team
    // with this season's lines, veterans near career milestones, injured
    // players, the coming events at noon today and a month of transactions.
    void add_home_tab_content()
    {
        WORLD &world = *database.world;
        // Noon splits the day, so that today's events at 0:00 and 19:00 fall on either side of
        // now. The copies of the date made below start with this hour too.
        world.current_date.hour = 12;
        top->season_year = 2031;
        minor->parent_league_id = top->league_id;
        static const char *const FIRST[] = {"Ray", "Tom", "Ed", "Sam", "Joe", "Lou", "Max", "Ben"};
        static const char *const LAST[] = {"Avila", "Brooks", "Cortez", "Dalton", "Ellis",  "Foster", "Garner", "Hale",
                                           "Ibarra", "Jensen", "Kline", "Lowe",  "Moreno", "Nash", "Ortiz", "Pryor"};
        for (size_t t = 0; t < teams.size(); ++t) {
            // A signed copy of the index for the formulas below. Multiplying it by a small number
            // and taking a remainder scatters the values, so the rankings do not simply follow the
            // team order.
            const int k = static_cast<int>(t);
            // The team's season totals the team leaderboards rank.
            BATTING_STATS &hitting = teams[t]->season_stats.batting;
            // Stays between 120 and 179: team 1 gets 137, team 4 gets 128. The 200 set after the
            // loop relies on that upper limit.
            hitting.r = 120 + (k * 17) % 60;
            hitting.hr = 20 + (k * 7) % 25;
            hitting.sb = 10 + (k * 5) % 20;
            hitting.avg = 0.235 + 0.003 * ((k * 7) % 13);
            // Each rate builds on those before it, so the order of these lines matters. Team 1 has
            // an average of .256, which gives .321 on base, .420 slugging and .741 for the sum.
            hitting.obp = hitting.avg + 0.065;
            hitting.slg = hitting.avg + 0.160 + 0.004 * (k % 5);
            hitting.ops = hitting.obp + hitting.slg;
            PITCHING_STATS &pitching_totals = teams[t]->season_stats.pitching;
            pitching_totals.r = 110 + (k * 13) % 55;
            pitching_totals.k = 200 + (k * 11) % 70;
            pitching_totals.qs = 8 + (k * 3) % 12;
            // 5 and 16 share no factor, so the 16 teams get 16 different values, from 3.10 to
            // 4.75. The starters and the bullpen are then set a little below and above the team's
            // figure.
            pitching_totals.era = 3.10 + 0.11 * ((k * 5) % 16);
            pitching_totals.fip = pitching_totals.era + 0.2;
            teams[t]->season_stats.starting_pitching.era = pitching_totals.era - 0.15;
            teams[t]->season_stats.bullpen_pitching.era = pitching_totals.era + 0.3;
            // Positions 3 to 8 in turn, so no batter gets the pitchers' position 1.
            PLAYER *batter = add_player(teams[t], FIRST[k % 8], LAST[k], 3 + k % 6, 0);
            auto line = season_batting(*batter, 2031);
            line->pa = static_cast<int16_t>(110 + k);
            line->ab = static_cast<int16_t>(100 + k);
            line->h = static_cast<int16_t>(24 + (k * 7) % 15);
            line->d = static_cast<uint8_t>(4 + k % 5);
            line->hr = static_cast<uint8_t>(2 + (k * 5) % 9);
            line->rbi = static_cast<int16_t>(10 + (k * 3) % 17);
            line->r = static_cast<int16_t>(12 + (k * 11) % 13);
            line->sb = static_cast<int16_t>((k * 13) % 8);
            line->bb = static_cast<int16_t>(8 + k % 4);
            batter->batting_lines.add(std::move(line));
            // Last names are taken from the end of the table. Every fourth team (3, 7, 11, 15) has
            // a pitcher with role 13, and the same test on k below gives him no starts, 12 innings
            // and some saves instead of 6 starts and none.
            PLAYER *pitcher = add_player(teams[t], FIRST[(k + 3) % 8], LAST[15 - k], 1, k % 4 == 3 ? 13 : 11);
            auto pitching = season_pitching(*pitcher, 2031);
            pitching->g = 6;
            pitching->gs = static_cast<uint8_t>(k % 4 == 3 ? 0 : 6);
            pitching->ip = static_cast<int16_t>(k % 4 == 3 ? 12 : 34 + k);
            pitching->ipf = static_cast<uint8_t>(k % 3);
            pitching->er = static_cast<int16_t>(8 + (k * 5) % 11);
            pitching->ha = static_cast<int16_t>(30 + k);
            pitching->bb = static_cast<int16_t>(10 + k % 5);
            pitching->k = static_cast<int16_t>(25 + (k * 7) % 20);
            pitching->w = static_cast<uint8_t>(1 + (k * 3) % 5);
            pitching->s = static_cast<uint8_t>(k % 4 == 3 ? 4 + k % 5 : 0);
            pitcher->pitching_lines.add(std::move(pitching));
            // Teams 0, 3, 6, 9, 12 and 15 have an injured batter. Odd ones get 3 left and the flag
            // set; even ones get 14 + k and the flag clear, so team 6 has 20.
            if (k % 3 == 0) {
                batter->injury_is_injured = 1;
                batter->injury_left = static_cast<int16_t>(k % 2 ? 3 : 14 + k);
                batter->injury_dtd_injury = static_cast<uint8_t>(k % 2);
            }
            // Two entries a team: the batter of team t is players[2 * t] and the pitcher players[2
            // * t + 1]. The fixed indexes further down depend on this order.
            players.push_back(batter);
            players.push_back(pitcher);
        }
        // The human team leads the runs scored and its batter the home runs.
        teams[1]->season_stats.batting.r = 200;
        // The formula in the loop gives at most 2 + 8 = 10, so 12 is alone at the top. Entry 0 is
        // this season's line, the only one the player has so far.
        players[2]->batting_lines.get(0)->hr = 12;
        // Odd indexes are pitchers, here those of teams 2 and 4. They add two extreme cases, a
        // career that ends and a very long absence, to the batters' ordinary injuries.
        players[5]->injury_is_injured = 1;
        players[5]->injury_career_ending = 1;
        players[9]->injury_is_injured = 1;
        players[9]->injury_left = 1000;
        // Career lines of earlier seasons near round totals.
        const struct {
            // An index into players; the even numbers used are batters, of teams 0, 2 and 4. The
            // totals after it include the current season.
            size_t player;
            int hits, home_runs, stolen_bases;
        } veterans[] = {{0, 2988, 471, 120}, {4, 1820, 262, 451}, {8, 2460, 140, 60}};
        // Shares a total over 12 seasons without losing the remainder: each gets total / 12 and
        // the first total % 12 seasons one more. For 469 home runs that is 40 once and 39 eleven
        // times.
        const auto spread = [](int total, int season) { return total / 12 + (season < total % 12 ? 1 : 0); };
        for (const auto &v : veterans) {
            // The careers come to the totals with this season's line.
            const BASIC_BATTING_STATS now = *players[v.player]->batting_lines.get(0);
            for (int season = 0; season < 12; ++season) {
                // Seasons 2019 to 2030, ending just before the current one so that no year appears
                // twice.
                auto line = season_batting(*players[v.player], 2019 + season);
                line->h = static_cast<int16_t>(spread(v.hits - now.h, season));
                line->hr = static_cast<uint8_t>(spread(v.home_runs - now.hr, season));
                line->sb = static_cast<int16_t>(spread(v.stolen_bases - now.sb, season));
                // Eleven seasons of 85 and one of 45 make 980 runs. With the 12 of this season the
                // first veteran stands at 992.
                line->r = static_cast<int16_t>(season < 11 ? 85 : 45);
                line->pa = line->ab = 600;
                players[v.player]->batting_lines.add(std::move(line));
            }
        }
        // The pitcher of the human manager's team gets seasons 2021 to 2030. The wins add up to 7
        // * 18 + 3 * 17 = 177 before this season's.
        for (int season = 0; season < 10; ++season) {
            auto line = season_pitching(*players[3], 2021 + season);
            line->w = static_cast<uint8_t>(season < 7 ? 18 : 17);   // 181 with this season's 4
            line->k = 160;
            line->ip = 200;
            players[3]->pitching_lines.add(std::move(line));
        }
        // Places an event a number of days from now, with negative days in the past. The hour
        // replaces the noon copied from the current date.
        const auto event = [&](int days, int hour, int type, const char *name) {
            CALENDAR_DATE date = world.current_date;
            date.add_days(days);
            date.hour = static_cast<int8_t>(hour);
            date.minute = 0;
            world.add_league_event(date, type, 3, name);
        };
        // Same day but twelve hours before now, while the next one is seven hours ahead. With
        // yesterday's event they cover both sides of the present.
        event(0, 0, 5, "Trading deadline notices");
        event(0, 19, 6, "Rivalry weekend begins");
        event(-1, 12, 6, "Yesterday's event");
        event(2, 9, 30, "Player of the Week");
        event(6, 9, 7, "Amateur draft");
        // The later events reach well past the current month: 45 days on is June 24 and 140 days
        // on is September 27.
        event(45, 9, 8, "All-Star Game");
        event(80, 9, 9, "Trading deadline");
        event(140, 9, 10, "Regular season ends");
        const struct {
            // The rows run from oldest to newest, with several days used twice.
            int days_ago;
            uint8_t kind;
            size_t player;
            // Indexes into teams, not team ids. A 0 in other stands for no second team, except in
            // a row of kind 8.
            size_t team, other;
            const char *text;
        } moves[] = {{40, 3, 10, 5, 0, ""},    {30, 0, 6, 3, 0, "2 years"}, {30, 9, 2, 1, 0, "4 years"},
                     {12, 2, 12, 6, 2, ""},    {5, 7, 14, 7, 7, ""},        {5, 4, 16, 8, 1, ""},
                     {1, 1, 18, 9, 4, ""},     {1, 1, 20, 4, 9, ""},        {0, 8, 22, 11, 11, ""},
                     {0, 0, 24, 1, 0, "1 year"}};
        for (const auto &m : moves) {
            auto made = std::make_unique<LEAGUE_TRANS>();
            made->date = world.current_date;
            made->date.subtract_days(m.days_ago);
            made->trans_type = m.kind;
            made->player_id = players[m.player]->player_id;
            // Kinds 7 and 8 have no first team and carry their club in other_team_id alone. The
            // row of kind 7 ends up with 0 and the id of teams[7].
            made->team_id = m.kind == 8 || m.kind == 7 ? 0 : teams[m.team]->team_id;
            // The whole condition before the question mark is tested first, so a kind 8 row takes
            // teams[m.other] even for index 0.
            made->other_team_id = m.other || m.kind == 8 ? teams[m.other]->team_id : 0;
            made->text.set(m.text);
            top->transactions.add(std::move(made));
        }
    }
    // The returned pointer is for filling in more fields; role and age are set here after the
    // player is on the team. Ages come from the id and lie between 24 and 37.
    PLAYER *add_player(TEAM *team, const char *first, const char *last, uint8_t position, uint8_t role)
    {
        PLAYER *player = add_roster_player(database, team, first, last, position);
        player->role = role;
        player->age = static_cast<int16_t>(24 + player->player_id % 14);
        return player;
    }
    // The caller owns the line and must move it into the player's list. The league is fixed at 3,
    // so this serves only players of the top league.
    static std::unique_ptr<BASIC_BATTING_STATS> season_batting(const PLAYER &player, int year)
    {
        return season_line<BASIC_BATTING_STATS>(player.team_id, 3, year);
    }
    static std::unique_ptr<BASIC_PITCHING_STATS> season_pitching(const PLAYER &player, int year)
    {
        return season_line<BASIC_PITCHING_STATS>(player.team_id, 3, year);
    }
    // At most two sub leagues and two divisions: the loops index name tables of two entries each.
    // The world must exist, as the league keeps a pointer to it.
    LEAGUE *add_league(int32_t id, const char *name, int32_t level, int sub_leagues, int divisions)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->world = database.world.get();
        league->name.set(name);
        league->league_level = level;
        league->rules_schedule_games_per_team = 162;
        static const char *const SUB_NAMES[] = {"American League", "National League"};
        static const char *const SUB_ABBRS[] = {"AL", "NL"};
        static const char *const DIVISION_NAMES[] = {"East Division", "WEST DIVISION"};
        for (int s = 0; s < sub_leagues; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            // Ids count from 0 and equal the place in the list, the same numbers that add_team
            // takes as s and d.
            sub_league->sub_league_id = s;
            sub_league->name.set(SUB_NAMES[s]);
            sub_league->abbr.set(SUB_ABBRS[s]);
            for (int d = 0; d < divisions; ++d) {
                auto division = std::make_unique<DIVISION>();
                division->division_id = d;
                division->name.set(DIVISION_NAMES[d]);
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        return added;
    }
    // The league must already have sub league s with division d. The team is registered twice, in
    // the database and by its id in the division.
    TEAM *add_team(LEAGUE *league, int s, int d, const char *city, const char *nickname)
    {
        // The short name is the first three letters, "Bos" for Boston. The temporary string lives
        // until the end of this statement, long enough for the constructor to read it.
        auto team = std::make_unique<TEAM>(city, std::string(city).substr(0, 3).c_str(), nickname);
        team->league_id = league->league_id;
        team->sub_league_id = s;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        league->get_division(s, d)->add_team_id(added->team_id);
        return added;
    }
    void add_game(int day_offset, int32_t away, int32_t home, int away_runs, int home_runs, bool played,
                  uint16_t time)
    {
        // The sign turns round: here -1 means yesterday, while the helper counts days back and
        // takes 1.
        add_league_day_game(*database.world, -day_offset, away, home, away_runs, home_runs, played, time);
    }
    // Owns the world, teams and players. The pointers and vectors below only refer into it and are
    // valid as long as this object.
    DATABASE database;
    LEAGUE *top = nullptr, *minor = nullptr;
    std::vector<TEAM *> teams;
    std::vector<PLAYER *> players;
};

// Starts the window child (the test named child_test, which reads the report
// path and the width from the two variables), takes a shot at each stage
// it reports, and checks the shots against must_show and the report's
// lines against lines_expected; then more_checks (when set) on the shots.
inline void check_league_pages(const char *window_title, const char *child_test, int width, int height,
                               const std::vector<const char *> &stages, const std::vector<SHOWS> &must_show,
                               const std::vector<const char *> &lines_expected,
                               const std::function<void(const STAGED_SCREENSHOTS &)> &more_checks = {})
{
    // Without a server the skip leaves only this function, so a caller's own code after the call
    // still runs.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // The child learns the report path from the first variable and the width from the second, as
    // text. The stage names are copied from the vector into the list expected here.
    const STAGED_SCREENSHOTS shots(*shared_server, {window_title, width, height}, child_test,
                                   "KVRN_LEAGUE_PAGE_TEST_REPORT", {stages.begin(), stages.end()},
                                   {{"KVRN_LEAGUE_PAGE_TEST_SIZE", std::to_string(width)}});
    // Stops here when a shot is missing, since the checks below would have nothing to compare.
    ASSERT_TRUE(shots.all_taken());
    // The width at the end of the name keeps apart the shots of a page taken at several widths.
    shots.expect_shows(must_show, "", "_" + std::to_string(width));
    // Each text may stand anywhere in the report, and the order is not checked. A failure prints
    // the whole report along with the text it looked for.
    for (const char *expected : lines_expected)
        EXPECT_NE(shots.lines().find(expected), std::string::npos) << expected << "\n" << shots.lines();
    // The default argument is an empty function, and calling that would throw.
    if (more_checks)
        more_checks(shots);
    EXPECT_TRUE(shots.child_ended_well());
}
