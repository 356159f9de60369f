// season_posting_test.cpp - a season of background games of a four-team
// league played with sim_a_game: the standings and streaks, the pitchers of
// record of every game, the team and manager totals against the players'
// game lines, and the same league from the same seed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

// Plays a long season between four teams and checks the totals posted to teams and managers
// against sums worked out again from the players' own game lines. SeasonOfGames builds the league,
// and its play method seeds the random numbers, moves the date on and simulates the games, keeping
// a pointer to each. The first test reads the results back through those pointers and the
// database. The second plays two leagues from one seed and compares them as text, so play must
// seed before the first game.
constexpr int TEAMS = 4;
constexpr int DAYS = 500;   // two games a day: 1,000 games

// A fixture used as an ordinary object, so that one test can build two leagues in turn. The using
// lines open the inherited members to the plain TEST bodies below.
class SeasonOfGames : public EngineLeagueFixture {
public:
    SeasonOfGames() : EngineLeagueFixture(TEAMS)
    {
        league->stats_detail = 1;
        for (int32_t id = 1; id <= TEAMS; ++id) {
            auto coach = std::make_unique<COACH>();
            // The database takes ownership in the next step and leaves coach empty, so the id has
            // to be read through this pointer.
            COACH *kept = coach.get();
            database.add_coach(std::move(coach));
            team(id).manager = kept->player_id;
        }
    }
    // GoogleTest declares this pure virtual, and the class could not be constructed directly
    // without a body for it.
    void TestBody() override {}
    using EngineLeagueFixture::database;
    using EngineLeagueFixture::league;
    using EngineLeagueFixture::team;

    // Each day the four teams meet in two games, the pairings turning.
    void play(uint32_t seed)
    {
        // Each row holds two games, as entries 0 and 1 and entries 2 and 3. The three rows are all
        // the ways to pair four teams, so each team meets the other three in three days.
        static constexpr int32_t PAIRINGS[3][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
        set_game_random_seed(seed);
        for (int day = 0; day < DAYS; ++day) {
            world().current_date.add_days(1);
            // Every player's fatigue window moves once per day, after the date changes and before
            // that day's games.
            for (int32_t i = 0; i < database.players_by_id.count(); ++i)
                if (PLAYER *player = database.players_by_id.get(i))
                    player->shift_fatigue_window();
            const int32_t *pairing = PAIRINGS[day % 3];
            for (int match = 0; match < 2; ++match) {
                // Home and away change over every three days, once all the pairings have been
                // used. On day 0 team 1 visits team 2, and on day 3 team 2 visits team 1.
                const bool swap = (day / 3) % 2 == 1;
                SCHEDULED_GAME &scheduled = add_game(GT_REGULAR, world().current_date.month, world().current_date.day);
                scheduled.year = world().current_date.year;
                scheduled.away_team = pairing[2 * match + (swap ? 1 : 0)];
                scheduled.home_team = pairing[2 * match + (swap ? 0 : 1)];
                sim_a_game(&scheduled);
                games.push_back(&scheduled);
            }
        }
    }

    // Every team's and player's record as text, line by line.
    std::string league_text()
    {
        // The int casts make small fields print as numbers, since a stream writes a character type
        // as a character.
        std::ostringstream text;
        for (int32_t id = 1; id <= TEAMS; ++id) {
            const TEAM &t = team(id);
            text << "team " << id << ' ' << t.g << ' ' << t.w << ' ' << t.l << ' ' << t.streak << ' '
                 << t.season_stats.batting.h << ' ' << t.season_stats.pitching.k << '\n';
            for (int32_t i = 0; i < t.game_results.count(); ++i) {
                const GAME_RESULT *r = t.game_results.get(i);
                text << int(r->day) << '/' << int(r->month) << ' ' << r->opponent << ' ' << int(r->runs_scored) << '-'
                     << int(r->runs_allowed) << '\n';
            }
        }
        for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
            const PLAYER *p = database.players_by_id.get(i);
            if (!p)
                continue;
            text << "player " << p->player_id << ' ' << p->fatigue_points << ' ' << p->morale_player_performance
                 << '\n';
            for (int32_t l = 0; l < p->game_batting_lines.count(); ++l) {
                const BASIC_BATTING_STATS *b = p->game_batting_lines.get(l);
                text << b->game_id << ' ' << b->ab << ' ' << b->h << ' ' << b->r << ' ' << b->rbi << ' ' << b->vorp
                     << '\n';
            }
            for (int32_t l = 0; l < p->game_pitching_lines.count(); ++l) {
                const BASIC_PITCHING_STATS *x = p->game_pitching_lines.get(l);
                text << x->game_id << ' ' << x->ip << '.' << int(x->ipf) << ' ' << x->er << ' ' << int(x->w)
                     << int(x->l) << int(x->s) << int(x->hld) << int(x->qs) << ' ' << x->pi << '\n';
            }
        }
        return text.str();
    }

    std::vector<SCHEDULED_GAME *> games;
};

TEST(SeasonPosting, StandingsPitchersOfRecordAndTotalsAgreeOverAThousandGames)
{
    SeasonOfGames season;
    season.play(2027);
    ASSERT_EQ(season.games.size(), 2u * DAYS);

    // Per game, from the pitchers' game lines: wins, losses and saves.
    struct CREDITS {
        int w = 0, l = 0, s = 0;
        // Id 0 stands for no pitcher, as it does in the scheduled game's own fields.
        int32_t winner = 0, loser = 0, saver = 0;
    };
    std::map<int32_t, CREDITS> credits;
    std::map<int32_t, BATTING_STATS> team_batting;
    std::map<int32_t, int> team_outs;
    std::map<int32_t, int> team_strikeouts;
    for (int32_t i = 0; i < season.database.players_by_id.count(); ++i) {
        const PLAYER *player = season.database.players_by_id.get(i);
        for (int32_t l = 0; l < player->game_pitching_lines.count(); ++l) {
            const BASIC_PITCHING_STATS *line = player->game_pitching_lines.get(l);
            // The first line seen for a game creates its entry with zero counts and ids.
            CREDITS &c = credits[line->game_id];
            c.w += line->w;
            c.l += line->l;
            c.s += line->s;
            // The id keeps only the last pitcher found, so the counts are what reveal a second one
            // credited in the same game.
            if (line->w)
                c.winner = player->player_id;
            if (line->l)
                c.loser = player->player_id;
            if (line->s)
                c.saver = player->player_id;
            // Innings are summed as outs because ip and ipf cannot be added as a decimal: 1.2 and
            // 1.1 innings are 5 and 4 outs, which make 9 outs or 3.0 innings.
            team_outs[line->team_id] += 3 * line->ip + line->ipf;
            team_strikeouts[line->team_id] += line->k;
        }
        for (int32_t l = 0; l < player->game_batting_lines.count(); ++l)
            team_batting[player->game_batting_lines.get(l)->team_id].add_basic_stats(*player->game_batting_lines.get(l));
    }
    int saves = 0;
    for (const SCHEDULED_GAME *game : season.games) {
        SCOPED_TRACE(game->game_id);
        ASSERT_TRUE(game->played);
        const CREDITS &c = credits[game->game_id];
        EXPECT_EQ(c.l, 1);
        EXPECT_EQ(c.loser, game->losing_pitcher);
        // A game may have no winning pitcher, and then no line may carry a win. A losing pitcher
        // is required in every game.
        EXPECT_EQ(c.w, game->winning_pitcher ? 1 : 0);
        EXPECT_EQ(c.winner, game->winning_pitcher);
        EXPECT_EQ(c.saver, game->save_pitcher);
        EXPECT_LE(c.s, 1);
        // The pitcher credited with the save must not be the one credited with the win.
        EXPECT_TRUE(c.saver == 0 || c.saver != c.winner);
        saves += c.s;
    }
    EXPECT_LE(saves, static_cast<int>(season.games.size()));

    int wins = 0;
    for (int32_t id = 1; id <= TEAMS; ++id) {
        SCOPED_TRACE(id);
        const TEAM &team = season.team(id);
        EXPECT_EQ(team.w + team.l, team.g);
        EXPECT_DOUBLE_EQ(team.pct, static_cast<double>(team.w) / team.g);
        ASSERT_EQ(team.game_results.count(), team.g);
        wins += team.w;
        // The streak and the shutouts from the results in order.
        int streak = 0;
        int shutouts = 0;
        for (int32_t i = 0; i < team.game_results.count(); ++i) {
            const GAME_RESULT *result = team.game_results.get(i);
            // A level score counts as a win for the home team and a loss for the visitors, so
            // every game adds to one side's wins and the other's losses.
            const bool won = result->runs_scored > result->runs_allowed
                             || (result->runs_scored == result->runs_allowed && result->home);
            // Wins count up from 1 and losses down from -1, and a change of result starts again:
            // win, win, loss, loss, win gives 1, 2, -1, -2, 1.
            streak = won ? (streak > 0 ? streak + 1 : 1) : (streak < 0 ? streak - 1 : -1);
            shutouts += result->runs_allowed == 0 ? 1 : 0;
        }
        EXPECT_EQ(team.streak, streak);
        EXPECT_EQ(team.season_stats.pitching.sho, shutouts);

        const TEAM_STAT_SET &stats = team.season_stats;
        EXPECT_EQ(stats.batting.g, team.g);
        EXPECT_EQ(stats.pitching.g, team.g);
        EXPECT_EQ(stats.batting.ab, team_batting[id].ab);
        EXPECT_EQ(stats.batting.h, team_batting[id].h);
        EXPECT_EQ(stats.batting.r, team_batting[id].r);
        EXPECT_EQ(stats.batting.hr, team_batting[id].hr);
        // Both sides are in outs, so it does not matter how the innings were divided among the
        // pitchers.
        EXPECT_EQ(3 * stats.pitching.ip + stats.pitching.ipf, team_outs[id]);
        EXPECT_EQ(stats.pitching.k, team_strikeouts[id]);

        COACH *manager = season.database.get_coach(team.manager);
        ASSERT_NE(manager, nullptr);
        // The manager's row is found by season year and team, and must hold the same totals that
        // were posted to the team.
        const TEAM_HISTORY *row = manager->get_history_entry(season.league->season_year, id, false);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->batting.h, stats.batting.h);
        EXPECT_EQ(row->pitching.k, stats.pitching.k);
        EXPECT_EQ(row->batting.g, team.g);
    }
    // Each game gives exactly one win, so the four teams' wins add up to the 1,000 games.
    EXPECT_EQ(wins, 2 * DAYS);
}

TEST(SeasonPosting, TheSameSeedGivesTheSameLeague)
{
    std::string first;
    {
        // The inner scope destroys the first league before the second is built, and only its text
        // survives. Anything the first leaves behind that alters play would show up as a
        // difference.
        SeasonOfGames season;
        season.play(77);
        first = season.league_text();
    }
    SeasonOfGames again;
    again.play(77);
    const std::string second = again.league_text();
    std::istringstream a(first);
    std::istringstream b(second);
    std::string line_a;
    std::string line_b;
    // Comparing line by line makes a failure name the first line that differs instead of printing
    // two whole leagues.
    for (int line = 1; std::getline(a, line_a); ++line) {
        ASSERT_TRUE(std::getline(b, line_b)) << "line " << line;
        ASSERT_EQ(line_a, line_b) << "line " << line;
    }
    // The loop ends with the first text, so this catches a second text that has extra lines.
    EXPECT_FALSE(std::getline(b, line_b));
}

}   // namespace
