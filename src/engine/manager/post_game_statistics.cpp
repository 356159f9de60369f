// post_game_statistics.cpp - the pitchers of record and their credits, the
// players' feats, milestones and streaks, morale and rust, the values over
// a replacement player, and the game's lines in the team and manager
// season totals.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/attendance.h"
#include "engine/game.h"
#include "engine/game_records.h"
#include "engine/links/commentary.h"
#include "engine/links/post_game_news.h"
#include "engine/manager/post_game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_accomplishments.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_prefetch.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/inline_vector.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// One POSTING object handles one finished game, and its run method fixes the order. The winner,
// loser and save pitcher are settled first, since holds, streaks, game scores and the announcement
// all read them. Credits are written into the players' game lines, and for regular and playoff
// games into their season lines too, before those game lines are summed into staff and team
// totals. Each player is then posted for news, milestones and streaks. Values and season totals
// close a regular league game, while an exhibition fills only its own totals. Without both
// pitchers of record the credits are skipped and the rest still runs.
constexpr uint8_t STREAK_HITTING = 0;
constexpr uint8_t STREAK_SCORING = 1;
constexpr uint8_t STREAK_HOME_RUN = 2;
constexpr uint8_t STREAK_RBI = 3;
constexpr uint8_t STREAK_SAVES = 4;
constexpr uint8_t STREAK_WINNING = 5;
constexpr uint8_t STREAK_LOSING = 6;
constexpr uint8_t STREAK_UNDEFEATED = 7;
constexpr int LONG_STREAK = 19;              // above it a hitting streak makes news
constexpr int STRIKEOUT_GAME = 14;           // above it a pitcher's strikeouts make news

using TOKENS = std::vector<std::pair<const char *, std::string>>;

// The text with each token replaced; longer tokens come first in the list.
std::string post_game_filled(const char *text, const TOKENS &tokens)
{
    // Each token is replaced through the whole text before the next is tried. If "%h" came before
    // "%hr", it would match inside it and leave a stray "r". The search resumes after the inserted
    // value, so a value containing its own token cannot loop.
    std::string result = text;
    for (const auto &[token, value] : tokens) {
        const std::string key = token;
        for (size_t at = result.find(key); at != std::string::npos; at = result.find(key, at + value.size()))
            result.replace(at, key.size(), value);
    }
    return result;
}

std::string number(int32_t value)
{
    return std::to_string(value);
}

std::string post_game_statistics_full_name(const PLAYER *player)
{
    return player->get_full_name().c_str();
}

// State for posting one game. winner may be null even while credits is true, when a short start
// leaves no second pitcher to take the win; loser is then still set. With credits false both are
// null, so code that follows the loser pointer has to check credits first.
class POSTING {
public:
    explicit POSTING(GAME *game)
        : game(game), scheduled(game->scheduled_game), type(scheduled->game_type),
          winning(game_winning_side(game)), league_id(game->league ? game->league->league_id : 0)
    {
    }

    void run();

private:
    // Guards the writes of credits to season lines. Spring and exhibition games still get their
    // credits in the game lines, but leave the season lines alone.
    bool counts_for_season() const { return type == GT_REGULAR || type == GT_PLAYOFF; }
    bool top_league() const { return game->league && game->league->parent_league_id == 0; }
    const PTRARRAY &pitchers(int side) const { return game->pitchers_used[side]; }
    PLAYER *pitcher(int side, int32_t index) const
    {
        // An index past the end gives null, which is how a side with one pitcher yields no second
        // one. Only the upper end is tested, so the index must not be negative.
        return index < pitchers(side).count() ? pitchers(side).get_as<PLAYER>(index) : nullptr;
    }
    // Needs a side with at least one pitcher, since an empty list would ask for index -1.
    // credit_finishers skips sides with fewer than two before calling it.
    PLAYER *last_pitcher(int side) const { return pitcher(side, pitchers(side).count() - 1); }
    int runs_of(int side) const { return side == 0 ? scheduled->runs0 : scheduled->runs1; }
    int errors_of(int side) const { return side == 0 ? scheduled->errors0 : scheduled->errors1; }
    void highlight(int side, const std::string &text) const
    {
        if (commentary_link().add_game_highlight)
            commentary_link().add_game_highlight(game, side, text.c_str());
    }
    void mail(POST_GAME_MAIL kind, PLAYER *player, int milestone, int32_t figure) const
    {
        if (post_game_news_link().send)
            post_game_news_link().send(kind, game, player, milestone, figure);
    }
    // A milestone also names his team; a poor game only the player.
    void storyline(STORYLINE_TRIGGER_EVENT event, PLAYER *player, bool with_team = true) const
    {
        using TYPE = STORYLINE_DATA_OBJECT_TYPE;
        const TEAM *team = with_team ? game->teams[side_of(player)] : nullptr;
        storyline_trigger_link.trigger_storyline_event(event, get_loaded_database(), game->league,
                                                       storyline_subject(player, TYPE::PLAYER),
                                                       storyline_subject(team, TYPE::TEAM), {});
    }
    int side_of(const PLAYER *player) const
    {
        // Whoever does not match the first side's team counts as the second side, so this is
        // meaningful only for players of this game's two teams.
        return game->teams[0] && player->team_id == game->teams[0]->team_id ? 0 : 1;
    }
    void milestone(PLAYER *player, int kind, int32_t reached, int32_t value_2 = 0, int32_t value_3 = 0,
                   int32_t value_4 = 0, int32_t value_5 = 0) const
    {
        const TEAM *team = game->teams[side_of(player)];
        check_player_milestones(player->player_id, game->league, static_cast<uint8_t>(kind), team ? team->team_id : 0,
                                0, static_cast<int16_t>(reached), static_cast<int16_t>(value_2),
                                static_cast<int16_t>(value_3), static_cast<int16_t>(value_4),
                                static_cast<int16_t>(value_5));
    }
    // The career total reached a multiple of the step (from the first
    // milestone on) in this game; the multiple, else 0.
    static int32_t milestone_reached(int32_t total, int32_t in_game, int32_t first, int32_t step)
    {
        // Expects a total that already includes the game. With 3 hits today, a career total of
        // 2501 gives 2501 % 500 = 1, below 3, so 2500 was passed today and is returned. A total of
        // 2503 gives 3, not below 3: the mark was already reached before the game, and the result
        // is 0.
        if (total < first || in_game <= 0 || total % step >= in_game)
            return 0;
        return total - total % step;
    }
    void add_pitching(PLAYER *player, BASIC_PITCHING_STATS delta) const;

    void decide_pitchers_of_record();
    void credit_winner();
    void credit_loser();
    void credit_finishers();
    void post_pitchers();
    void post_player(int side, PLAYER *player);
    void post_batting_news(PLAYER *player, const TEAM *opponent);
    void post_career_batting(PLAYER *player, const TEAM *opponent);
    void post_pitching_streaks(PLAYER *player);
    void announce_pitchers_of_record() const;
    void post_values();
    void post_team_totals();
    void post_exhibition_totals();

    // The declaration order matters: type is initialised from scheduled, which is read from game,
    // and members are initialised in the order they are declared here.
    GAME *game;
    SCHEDULED_GAME *scheduled;
    int16_t type;
    int winning;
    int32_t league_id;
    bool credits = true;
    PLAYER *winner = nullptr;
    PLAYER *loser = nullptr;
    double best_score = 0;
};

// A credit goes into the game line and, in games that count for the
// season, into the season line.
void POSTING::add_pitching(PLAYER *player, BASIC_PITCHING_STATS delta) const
{
    // The pointers are tested separately, so a player with only one of the two lines still gets
    // the credit there.
    if (BASIC_PITCHING_STATS *line = player->cur_game_pitching_line)
        line->add(delta);
    if (counts_for_season())
        if (BASIC_PITCHING_STATS *season = player->cur_season_pitching_line)
            season->add(delta);
}

void POSTING::decide_pitchers_of_record()
{
    if (!game->winning_pitcher_candidate || !game->losing_pitcher_candidate) {
        // Without both pitchers of record the rest of the game still counts.
        error_msgbox("No winning or losing pitcher!");
        credits = false;
        return;
    }
    winner = game->winning_pitcher_candidate;
    loser = game->losing_pitcher_candidate;
    // ip holds whole innings, so a starter who left after 4 innings and 2 outs has 4 and loses the
    // win to the second pitcher used. Spring games let him keep it. If the starter was the side's
    // only pitcher, pitcher returns null and nobody earns the win.
    const BASIC_PITCHING_STATS *line = winner->cur_game_pitching_line;
    if (winner->game_block.started && line && line->ip < 5 && type != GT_SPRING)
        winner = pitcher(winning, 1);
}

void POSTING::credit_winner()
{
    if (!winner)
        return;
    if (BASIC_PITCHING_STATS *line = winner->cur_game_pitching_line)
        ++line->w;
    if (counts_for_season() && winner->cur_season_pitching_line)
        ++winner->cur_season_pitching_line->w;
    winner->morale_player_performance = static_cast<int16_t>(winner->morale_player_performance + 20);
    if (type == GT_REGULAR && top_league())
        check_season_records(winner, game, RK_WIN);
    if (type == GT_REGULAR) {
        const int32_t career = running_career_total(winner, game, RS_WINS);
        // One win is added per game, so only an exact multiple passes: career win 250 is reported,
        // while 251 leaves a remainder of 1 and is not.
        if (const int32_t reached = milestone_reached(career, 1, 200, 50)) {
            highlight(winning, post_game_filled("%n earns career win number %w.", {{"%n", post_game_statistics_full_name(winner)}, {"%w", number(career)}}));
            milestone(winner, MILESTONE_CAREER_WINS, reached);
            mail(PGM_CAREER_MILESTONE, winner, MILESTONE_CAREER_WINS, reached);
            storyline(STORYLINE_TRIGGER_EVENT::PLAYER_REACHES_EVERY_100TH_W_STARTING_AT_200, winner);
        }
    }
    const BASIC_PITCHING_STATS *line = winner->cur_game_pitching_line;
    if (!line)
        return;
    // One pitcher used means he worked the whole game. The complete game and a possible shutout go
    // in through add_pitching, so both the game line and, when it counts, the season line carry
    // them.
    const bool complete = pitchers(winning).count() == 1;
    if (complete) {
        BASIC_PITCHING_STATS credit;
        credit.cg = 1;
        credit.sho = line->r == 0 ? 1 : 0;
        add_pitching(winner, credit);
    }
    // Temporary players, exhibitions and spring games still get the counts above but make no feat
    // news.
    const bool feats = type != GT_EXHIBITION && type != GT_SPRING && !winner->temporary_player;
    if (complete && feats) {
        const int innings = scheduled->innings > 0 ? scheduled->innings : 9;
        const std::string name = post_game_statistics_full_name(winner);
        // Perfect means exactly three batters an inning: 27 over nine innings, or 21 if the game
        // is scheduled for seven. A scheduled length of 0 is read as nine. The branches run from
        // rarest to commonest and only the first match is reported, so a shutout with 15
        // strikeouts is announced as a shutout.
        if (line->ha == 0 && line->bf == 3 * innings && line->hp == 0 && line->bb == 0 && errors_of(winning) == 0) {
            mail(PGM_PERFECT_GAME, winner, 0, 0);
            highlight(winning, post_game_filled("%n has pitched a PERFECT GAME.", {{"%n", name}}));
        } else if (line->ha == 0) {
            mail(PGM_NO_HITTER, winner, 0, 0);
            highlight(winning, post_game_filled("%n has pitched a NO-HITTER.", {{"%n", name}}));
        } else if (line->r == 0) {
            highlight(winning, post_game_filled("%n has pitched a %h-hit shutout.", {{"%n", name}, {"%h", number(line->ha)}}));
            // A shutout is always highlighted here, but a message goes out only when it allowed
            // six hits or fewer.
            if (line->ha <= 6)
                mail(PGM_SHUTOUT, winner, 0, line->ha);
        } else if (line->k > STRIKEOUT_GAME) {
            highlight(winning, post_game_filled("%n strikes out %k hitters.", {{"%n", name}, {"%k", number(line->k)}}));
            mail(PGM_STRIKEOUT_GAME, winner, 0, line->k);
        }
    } else if (!complete && line->k > STRIKEOUT_GAME && type != GT_EXHIBITION) {
        // A winner who had relief gets the strikeout message without a highlight.
        mail(PGM_STRIKEOUT_GAME, winner, 0, line->k);
    }
}

void POSTING::credit_loser()
{
    if (BASIC_PITCHING_STATS *line = loser->cur_game_pitching_line)
        ++line->l;
    if (counts_for_season() && loser->cur_season_pitching_line)
        ++loser->cur_season_pitching_line->l;
    loser->morale_player_performance = static_cast<int16_t>(loser->morale_player_performance - 20);
    // The loss and the morale drop apply either way; what follows is only for a loser who pitched
    // his side's whole game.
    if (pitchers(1 - winning).count() != 1)
        return;
    if (BASIC_PITCHING_STATS *line = loser->cur_game_pitching_line) {
        ++line->cg;
        if (counts_for_season() && loser->cur_season_pitching_line)
            ++loser->cur_season_pitching_line->cg;
        // A pitcher can lose without allowing a hit, so the no-hitter message exists on this side
        // too, though without a highlight.
        if (line->ha == 0 && counts_for_season() && !loser->temporary_player)
            mail(PGM_NO_HITTER, loser, 0, 0);
    }
}

void POSTING::credit_finishers()
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        // A side with a single pitcher has no finisher, because his game was already counted as
        // complete.
        if (pitchers(side).count() <= 1)
            continue;
        PLAYER *finisher = last_pitcher(side);
        BASIC_PITCHING_STATS *line = finisher->cur_game_pitching_line;
        BASIC_PITCHING_STATS finished;
        finished.gf = 1;
        add_pitching(finisher, finished);
        if (side != winning || !line)
            continue;
        // Two ways to the save for the winning side's last pitcher: he came in with a save
        // situation, or he completed at least three innings. In the second case a save opportunity
        // is added if he has none, so that his saves do not outnumber his opportunities.
        if (finisher->game_block.in_save_situation) {
            game->game_save_pitcher = finisher;
        } else if (line->ip > 2) {
            if (line->svo == 0) {
                BASIC_PITCHING_STATS opportunity;
                opportunity.svo = 1;
                add_pitching(finisher, opportunity);
            }
            game->game_save_pitcher = finisher;
        }
    }
    PLAYER *saver = game->game_save_pitcher;
    // The winner cannot also get the save. The test only stops the credit: game_save_pitcher keeps
    // its value, and later steps that read it still see him.
    if (!saver || saver == winner)
        return;
    BASIC_PITCHING_STATS save;
    save.s = 1;
    add_pitching(saver, save);
    if (type == GT_REGULAR && top_league())
        check_season_records(saver, game, RK_SAVE);
    if (type == GT_REGULAR) {
        const int32_t career = running_career_total(saver, game, RS_SAVES);
        if (const int32_t reached = milestone_reached(career, 1, 300, 100)) {
            highlight(winning, post_game_filled("%n earns career save number %w.", {{"%n", post_game_statistics_full_name(saver)}, {"%w", number(career)}}));
            milestone(saver, MILESTONE_CAREER_SAVES, reached);
            mail(PGM_CAREER_MILESTONE, saver, MILESTONE_CAREER_SAVES, reached);
            storyline(STORYLINE_TRIGGER_EVENT::PLAYER_REACHES_EVERY_100TH_S_STARTING_AT_400, saver);
        }
    }
    scheduled->save_pitcher = saver->player_id;
}

void POSTING::post_pitchers()
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        // Runs after credit_finishers, because the hold test needs the save pitcher. The quality
        // start and hold are added before the line goes into the staff totals, so those totals
        // include them.
        TEAM *team = game->teams[side];
        // The staff totals take counts; their rates are settled once the
        // side's pitchers are in.
        bool started = false;
        bool relieved = false;
        for (int32_t i = 0; i < pitchers(side).count(); ++i) {
            PLAYER *player = pitcher(side, i);
            BASIC_PITCHING_STATS *line = player->cur_game_pitching_line;
            if (!line) {
                // A pitcher listed as used but without a line loses a flat 5 points of rust, never
                // going below zero.
                player->rust = static_cast<int16_t>(std::max(0, player->rust - 5));
                continue;
            }
            if (line->bb > 5)
                storyline(STORYLINE_TRIGGER_EVENT::PLAYER_ISSUES_OVER_5_WALKS_IN_GAME, player, false);
            // Only the first pitcher used qualifies, with at least six whole innings and at most
            // three earned runs. 5 innings and 2 outs has ip 5 and fails.
            if (i == 0 && line->ip > 5 && line->er <= 3) {
                BASIC_PITCHING_STATS quality;
                quality.qs = 1;
                add_pitching(player, quality);
            }
            // A starter's batters count for a third, in whole numbers: 26 batters faced take off
            // 26 / 3 = 8 points of rust, while a reliever who faced 4 loses 4.
            const int faced = i == 0 ? line->bf / 3 : line->bf;
            player->rust = static_cast<int16_t>(std::max(0, player->rust - faced));
            const bool worked = player->game_block.pitches_today > 0 || line->ip > 0 || line->ipf > 0;
            // The pitcher who took the save gets no hold for the same game, and entering without a
            // pitch or an out earns none either.
            if (player->game_block.in_hold_situation && player != game->game_save_pitcher && worked) {
                BASIC_PITCHING_STATS hold;
                hold.hld = 1;
                add_pitching(player, hold);
            }
            // The pitches are added to whatever the line holds, so running this twice for a game
            // would count them twice. It has to precede the staff total, which copies the line's
            // counts.
            line->pi = static_cast<int16_t>(line->pi + player->game_block.pitches_today);
            if (counts_for_season() && team) {
                (i == 0 ? team->season_stats.starting_pitching : team->season_stats.bullpen_pitching)
                    .add_basic_counts(*line);
                (i == 0 ? started : relieved) = true;
            }
        }
        if (started)
            team->season_stats.starting_pitching.settle_rates();
        if (relieved)
            team->season_stats.bullpen_pitching.settle_rates();
    }
}

void POSTING::post_batting_news(PLAYER *player, const TEAM *opponent)
{
    const BASIC_BATTING_STATS &line = *player->cur_game_batting_line;
    TEAM *team = game->teams[side_of(player)];
    // The tokens are built only for a news line: most games have none.
    auto tokens = [&]() {
        // Each value becomes a std::string within this expression, while the temporaries behind
        // c_str() are still alive. "%hr" stands ahead of "%h" for the replacement to work.
        return TOKENS{{"%ot", opponent ? opponent->get_news_link(true, false).c_str() : ""},
                      {"%ab", number(line.ab)},
                      {"%bi", number(line.rbi)},
                      {"%hr", number(line.hr)},
                      {"%n", player->get_link_tag(true).c_str()},
                      {"%h", number(line.h)},
                      {"%r", number(line.r)}};
    };
    // Home runs, the cycle and the hit or RBI count are judged separately, so one game can produce
    // several items. Three or more homers send a message, while exactly two only write a line in
    // the team's news.
    if (line.hr >= 4)
        mail(PGM_MULTI_HOMER, player, 0, line.hr);
    else if (line.hr == 3)
        mail(PGM_THREE_HOMER, player, 0, line.hr);
    else if (line.hr == 2 && team)
        team->add_news_line(
            post_game_filled("%n hits 2 home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored.", tokens()).c_str(),
            false);
    // Singles are what remains of the hits after the extra-base ones: 4 hits with one double, one
    // triple and one homer leave 4 - 3 = 1, which completes the cycle.
    const int singles = line.h - line.d - line.t - line.hr;
    if (singles > 0 && line.d > 0 && line.t > 0 && line.hr > 0)
        mail(PGM_CYCLE, player, 0, 0);
    // Only one of these applies. The RBI line is left to players with fewer than two homers, since
    // two or more have already made news above, and it needs at least six runs driven in.
    if (line.h >= 5)
        mail(PGM_BIG_GAME, player, 0, line.h);
    else if (line.h == 4 && team)
        team->add_news_line(post_game_filled("%n goes %h-%ab against the %ot, with %bi RBI and %r runs scored.", tokens()).c_str(),
                            false);
    else if (line.hr < 2 && line.rbi > 5 && team)
        team->add_news_line(post_game_filled("%n drives in %bi runs against the %ot, going %h-%ab with %hr HR.", tokens()).c_str(),
                            line.rbi > 7);
}

void POSTING::post_career_batting(PLAYER *player, const TEAM *opponent)
{
    // Needs a batting line; post_player calls this only for a regular game, a player who is not
    // temporary and at least one plate appearance. The milestone checks are independent, so one
    // swing may reach several.
    const BASIC_BATTING_STATS &line = *player->cur_game_batting_line;
    const int side = side_of(player);
    TEAM *team = game->teams[side];
    // Names and tokens are built only for a line that is written.
    auto name = [&]() { return post_game_statistics_full_name(player); };
    if (line.h > 0) {
        const int32_t career = running_career_total(player, game, RS_HITS);
        // The game's own hits are the window: a player going from 1999 to 2002 with 3 hits is
        // reported for 2000, the round figure, not for 2002.
        if (const int32_t reached = milestone_reached(career, line.h, 2000, 500)) {
            highlight(side, post_game_filled("%n gets career hit number %w.", {{"%n", name()}, {"%w", number(reached)}}));
            milestone(player, MILESTONE_CAREER_HITS, reached);
            mail(PGM_CAREER_MILESTONE, player, MILESTONE_CAREER_HITS, reached);
            storyline(STORYLINE_TRIGGER_EVENT::PLAYER_REACHES_EVERY_1000TH_HIT_STARTING_AT_2000, player);
        }
    }
    if (line.hr > 0) {
        const int32_t career = running_career_total(player, game, RS_HOME_RUNS);
        if (const int32_t reached = milestone_reached(career, line.hr, 300, 100)) {
            highlight(side, post_game_filled("%n hits career home run number %w.", {{"%n", name()}, {"%w", number(reached)}}));
            milestone(player, MILESTONE_CAREER_HOME_RUNS, reached);
            mail(PGM_CAREER_MILESTONE, player, MILESTONE_CAREER_HOME_RUNS, reached);
            storyline(STORYLINE_TRIGGER_EVENT::PLAYER_REACHES_EVERY_100TH_HR_STARTING_AT_300, player);
        }
    }
    if (line.rbi > 0) {
        const int32_t career = running_career_total(player, game, RS_RUNS_BATTED_IN);
        if (const int32_t reached = milestone_reached(career, line.rbi, 1000, 500)) {
            highlight(side, post_game_filled("%n gets career RBI number %w.",
                                   {{"%n", player->get_initial_and_last_name().c_str()}, {"%w", number(reached)}}));
            milestone(player, MILESTONE_CAREER_RBI, reached);
            storyline(STORYLINE_TRIGGER_EVENT::PLAYER_REACHES_EVERY_1000TH_RBI_STARTING_AT_1000, player);
        }
    }
    if (line.r > 0) {
        const int32_t career = running_career_total(player, game, RS_RUNS);
        if (const int32_t reached = milestone_reached(career, line.r, 1000, 500)) {
            highlight(side, post_game_filled("%n scores career run number %w.", {{"%n", name()}, {"%w", number(reached)}}));
            milestone(player, MILESTONE_CAREER_RUNS, reached);
        }
    }
    auto tokens = [&]() {
        return TOKENS{{"%ot", opponent ? opponent->get_news_link(true, false).c_str() : ""},
                      {"%ab", number(line.ab)},
                      {"%n", player->get_link_tag(true).c_str()},
                      {"%h", number(line.h)}};
    };
    // Only a hitless game can end the streak: the walk for it is read then.
    const int running = line.h == 0 && line.ab > 0 ? player->get_running_streak(league_id) : 0;
    // A streak of 20 or more that ends makes a highlight, a message, a team news line and an entry
    // in the player's history, and costs him 50 points of morale.
    if (running > LONG_STREAK) {
        TOKENS ended = tokens();
        ended.emplace_back("%g", number(running));
        highlight(side, post_game_filled("%n: Hitting streak ends at %w games.", {{"%n", name()}, {"%w", number(running)}}));
        mail(PGM_HITTING_STREAK_ENDED, player, 0, running);
        if (team)
            team->add_news_line(post_game_filled("%n goes %h-%ab against the %ot, ending his hitting streak at %g games.", ended).c_str(),
                                true);
        player->add_history_entry(post_game_filled("Goes %h-%ab against the %ot, ending his hitting streak at %g games.", ended).c_str(), 0);
        milestone(player, MILESTONE_HITTING_STREAK, running);
        player->morale_player_performance = static_cast<int16_t>(player->morale_player_performance - 50);
    }
    // His streaks in one walk: the news of a hitting streak below reads
    // only the hitting streak, so the scoring streak may move with it.
    if (line.ab == 0) {
        // Without an at-bat, for example with walks only, the hitting, home run and RBI streaks
        // neither grow nor end. Only the scoring streak moves, since he could still score.
        player->update_streak(STREAK_SCORING, league_id, line.r > 0);
        return;
    }
    // KINDS, continues and lengths share one index and must be changed together. lengths[0] is
    // read as the hitting streak below because STREAK_HITTING stands first.
    static constexpr uint8_t KINDS[] = {STREAK_HITTING, STREAK_HOME_RUN, STREAK_RBI, STREAK_SCORING};
    const bool continues[] = {line.h > 0, line.hr > 0, line.rbi > 0, line.r > 0};
    int lengths[std::size(KINDS)];
    player->update_streaks(league_id, KINDS, continues, std::size(KINDS), lengths);
    const int streak = lengths[0];
    // At 20 games there is a highlight and, as a multiple of five, a news line with 50 points of
    // morale. Messages go out at 25 and 30 and then for each game from 31 on.
    if (line.h > 0 && streak > LONG_STREAK) {
        highlight(side, post_game_filled("%n extends hitting streak to %w games.", {{"%n", name()}, {"%w", number(streak)}}));
        // The twentieth game makes a news line but no message yet.
        if (streak > LONG_STREAK + 1 && (streak % 5 == 0 || streak > 30))
            mail(PGM_HITTING_STREAK, player, 0, streak);
        if (streak % 5 == 0) {
            TOKENS extended = tokens();
            extended.emplace_back("%g", number(streak));
            if (team)
                team->add_news_line(
                    post_game_filled("%n goes %h-%ab against the %ot, extending his hitting streak to %g games!", extended).c_str(),
                    true);
            player->morale_player_performance = static_cast<int16_t>(player->morale_player_performance + 50);
        }
    }
}

void POSTING::post_pitching_streaks(PLAYER *player)
{
    // A pitcher who faced no batter moves no streak, even if he appears in the list of pitchers
    // used.
    const BASIC_PITCHING_STATS *line = player->cur_game_pitching_line;
    if (!line || line->bf == 0)
        return;
    // The kinds his game moves, in one walk over his streaks.
    uint8_t kinds[PLAYER::STREAK_BATCH];
    bool continues[PLAYER::STREAK_BATCH];
    int count = 0;
    // At most four kinds are added: winning and losing together, undefeated, and saves. The arrays
    // need room for that many.
    const auto add = [&](uint8_t kind, bool continued) {
        kinds[count] = kind;
        continues[count++] = continued;
    };
    // The decision moves both streaks at once: a win extends the winning streak and ends the
    // losing one, a loss the reverse. A pitcher without a decision leaves both as they were.
    if (credits && (player == winner || player == loser)) {
        add(STREAK_WINNING, player == winner);
        add(STREAK_LOSING, player != winner);
    }
    // Kept for starters only. A start without a decision extends it, and so does every start when
    // the game has no pitchers of record; only being the loser ends it.
    if (player->game_block.started)
        add(STREAK_UNDEFEATED, !(credits && player == loser));
    // A save extends the streak and a blown save ends it; an appearance with neither leaves it
    // alone. The save is tested first, so a pitcher with both keeps his streak.
    if (player == game->game_save_pitcher)
        add(STREAK_SAVES, true);
    else if (line->bs > 0)
        add(STREAK_SAVES, false);
    int lengths[PLAYER::STREAK_BATCH];
    if (count > 0)
        player->update_streaks(league_id, kinds, continues, count, lengths);
}

void POSTING::post_player(int side, PLAYER *player)
{
    player->game_block.game_score = 0;
    if (player->cur_game_fielding_line && player->cur_game_fielding_line->e > 2)
        storyline(STORYLINE_TRIGGER_EVENT::PLAYER_COMMITS_MULTIPLE_ERRORS_IN_GAME, player, false);
    const BASIC_PITCHING_STATS *pitching = player->cur_game_pitching_line;
    const BASIC_BATTING_STATS *batting = player->cur_game_batting_line;
    const TEAM *opponent = game->teams[1 - side];
    if (pitching) {
        // Nine innings with 2 runs, 6 hits, 8 strikeouts and the win score 9 - 2.4 - 1.2 + 0.8 + 1
        // = 7.2. A player with a pitching line is rated on it alone, even if he also batted.
        player->game_block.game_score =
            pitching->ip - 1.2 * pitching->r - 0.2 * pitching->ha + 0.1 * pitching->k + (player == winner ? 1 : 0);
        if (type == GT_REGULAR && pitching->k > 0 && !player->temporary_player) {
            const int32_t career = running_career_total(player, game, RS_STRIKEOUTS);
            if (const int32_t reached = milestone_reached(career, pitching->k, 2000, 500)) {
                highlight(side, post_game_filled("%n gets career strikeout number %w.", {{"%n", post_game_statistics_full_name(player)}, {"%w", number(reached)}}));
                milestone(player, MILESTONE_CAREER_STRIKEOUTS, reached);
                storyline(STORYLINE_TRIGGER_EVENT::PLAYER_REACHES_EVERY_1000TH_K_STARTING_AT_2000, player);
            }
            if (pitching->k > STRIKEOUT_GAME)
                milestone(player, MILESTONE_STRIKEOUT_GAME, pitching->ip, pitching->bb, pitching->k, pitching->ipf,
                          opponent ? opponent->team_id : 0);
        }
    } else if (batting) {
        // Two runs, three hits, four RBI and a homer give 1 + 3 + 4 + 0.7 = 8.7, on the same scale
        // as the pitchers' score because both compete for player of the game.
        player->game_block.game_score = 0.5 * batting->r + batting->h + batting->rbi + 0.7 * batting->hr;
    }
    if (batting) {
        // Each plate appearance takes off one point of rust, in every type of game and for
        // temporary players too.
        player->rust = static_cast<int16_t>(std::max(0, player->rust - batting->pa));
        if (counts_for_season() && !player->temporary_player)
            post_batting_news(player, opponent);
        if (type == GT_REGULAR && !player->temporary_player && batting->pa > 0)
            post_career_batting(player, opponent);
    }
    if (type == GT_REGULAR && !player->temporary_player)
        post_pitching_streaks(player);
    // With no player chosen yet the first one posted is taken, even with a score below zero. After
    // that only a strictly higher score replaces him, so on equal scores the earlier player stays.
    if (!game->player_of_the_game || player->game_block.game_score > best_score) {
        game->player_of_the_game = player;
        best_score = player->game_block.game_score;
    }
}

// The real-time scoreboard's last line of the game; a win nobody earned
// has no such line.
void POSTING::announce_pitchers_of_record() const
{
    const WORLD *world = get_loaded_world();
    // Called only when credits is true, so the loser is set; the winner can still be missing. The
    // text is produced only while the world runs in real time.
    if (!winner || !world || !world->real_time_running)
        return;
    auto record = [](PLAYER *player) {
        const TEAM *team = get_loaded_team(player->team_id);
        // The record comes from pitching_totals, which this call recalculates, so whatever season
        // selection the totals held before is gone afterwards. The win and loss must already be in
        // the season lines.
        player->calc_season_pitching_stats(team ? team->league_id : player->league_id, 0, 0, 1, -1);
        return number(player->pitching_totals.w) + "-" + number(player->pitching_totals.l);
    };
    highlight(winning, post_game_filled("Game over. WP: %w (%rw), LP: %l (%rl)", {{"%rw", record(winner)},
                                                                        {"%rl", record(loser)},
                                                                        {"%w", post_game_statistics_full_name(winner)},
                                                                        {"%l", post_game_statistics_full_name(loser)}}));
}

// Runs of a hitter over a replacement's, by the league's line at his
// position.
double runs_above(double a, double b, double s, double league_a, double league_o, double league_s)
{
    // Places the hitter among eight league-average ones and subtracts the league's own figure.
    // With a, b and s equal to the league's values the first term becomes o * league_s / (1 -
    // league_a) and the result is 0. Both averages must be below 1, as each is a divisor through 1
    // - a; the caller checks that.
    const double o = league_o;
    return ((8 * o + b) / 9 / (9 - 8 * o - b)) * ((1 - b) * s / (1 - a) + 8 * (1 - o) * league_s / (1 - league_a))
           - o * league_s / (1 - league_a);
}

void POSTING::post_values()
{
    LEAGUE *league = game->league;
    BATTING_STATS &totals = league->league_batting_stats[0];
    ++totals.g;
    // The scale for the batting value below. With 76 plate appearances per game it is 0.5 * 76 *
    // 162 * 0.111, about 683. The game is counted just above, ahead of the division. Without plate
    // appearances x is 0 and no batting value is computed.
    const double x = totals.g > 0 ? 0.5 * totals.pa / totals.g * 162 * 0.111 : 0;
    const WORLD *world = get_loaded_world();
    const bool morale = world && world->morale_system;
    DATABASE *database = get_loaded_database();
    const PITCHING_STATS &league_pitching = league->league_pitching_stats;
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        const PARK *park = database && team && team->park_id > 0 ? database->get_park(team->park_id) : game->park;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            const bool appeared = player->game_block.in_game || player->game_started || player->removed_from_game;
            if (morale && appeared) {
                const int v = round_to_int(player->get_current_stats_value());
                // The rounded value falls into bands: 11 and up gives +10, 1 to 10 gives +5, 0
                // nothing, -1 to -10 gives -5, and anything lower -10.
                const int change = v >= 11 ? 10 : v >= 1 ? 5 : v == 0 ? 0 : v >= -10 ? -5 : -10;
                player->morale_player_performance = static_cast<int16_t>(player->morale_player_performance + change);
            }
            if (BASIC_BATTING_STATS *line = player->cur_game_batting_line; line && x > 0) {
                const NEUTRAL_BATTING_RATES own = park_neutral_rates(game->park, *line);
                int position = player->game_positions_played[0] ? player->game_positions_played[0] : player->position;
                // Entry 0 of the league's batting lines is the whole league's total, used above.
                // The clamp keeps the position in 1 to 10, so it cannot pick that entry or run
                // past the positions.
                position = std::clamp(position, 1, 10);
                const BATTING_STATS &at = league->league_batting_stats[position];
                // An average of 1 would divide by zero in runs_above. Such a line, like any when
                // the league's average at the position is 1, keeps the value it has and adds
                // nothing to the season.
                if (own.avg < 1 && at.avg < 1) {
                    const double a = at.avg, o = at.obp, s = at.slg;
                    // The replacement is the league's hitter at this position with 0.035 off each
                    // rate. A league line of .260/.330/.420 is thus compared with .225/.295/.385.
                    const double gained = runs_above(own.avg, own.obp, own.slg, a, o, s)
                                          - runs_above(a - 0.035, o - 0.035, s - 0.035, a, o, s);
                    line->vorp = 0.3 * (line->sb - 2 * line->cs) + 4131 * gained * line->pa / x;
                    if (!std::isfinite(line->vorp))
                        line->vorp = 0;
                    // The season line took the game's counts during play; its
                    // value comes only now, once the game is over.
                    if (BASIC_BATTING_STATS *season = player->cur_season_batting_line)
                        season->vorp += line->vorp;
                }
            }
            if (BASIC_PITCHING_STATS *line = player->cur_game_pitching_line) {
                const double innings = line->ip + 0.333 * line->ipf;
                const double era = innings > 0 ? 9.0 * line->er / innings : 0;
                // A park whose avg and hr are both 1 gives (1 + 2 + 1) * 0.25 = 1. With 1.04 and
                // 1.12 the factor is 1.04, which lowers the earned run average that is charged to
                // the pitcher.
                const double factor = park ? (park->avg + 2 + park->hr) * 0.25 : 1.0;
                // Six innings with 2 earned runs are an average of 3.00. Against a league average
                // of 4.20 and a factor of 1 the value is 6 / 9 * (4.20 + 1 - 3.00), about 1.47.
                // Without an out the innings are 0, and so is the value.
                line->vorp = innings / 9 * (league_pitching.era + 1 - era / (factor > 0 ? factor : 1.0));
                if (BASIC_PITCHING_STATS *season = player->cur_season_pitching_line)
                    season->vorp += line->vorp;
            }
        }
    }
}

// The counts alone: the rates are settled once all the game's lines are in
// (the fielding add keeps a running mean of its zone figures, so it takes
// them with each line, those of the player's line taken once for all the
// totals it goes into).
void add_lines_to(BATTING_STATS &batting, PITCHING_STATS &pitching, FIELDING_STATS &fielding, const PLAYER *player,
                  const FIELDING_STATS &fielding_figures)
{
    // A player may lack any of the three lines, and each total takes only the line that exists.
    // fielding_figures is read only together with a fielding line.
    if (player->cur_game_batting_line)
        batting.add_basic_counts(*player->cur_game_batting_line);
    if (player->cur_game_pitching_line)
        pitching.add_basic_counts(*player->cur_game_pitching_line);
    if (player->cur_game_fielding_line)
        fielding.add_basic_counts(*player->cur_game_fielding_line, fielding_figures);
}

void POSTING::post_team_totals()
{
    DATABASE *database = get_loaded_database();
    const int32_t year = game->league->season_year;
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        // At most a human manager's row and his coach's: held in place.
        INLINE_VECTOR<TEAM_HISTORY *, 2> rows;
        const auto add_row = [&rows](TEAM_HISTORY *row) {
            if (row)
                rows.push_back(row);
        };
        if (database && team->human_team && team->human_id > 0) {
            // The manager's row is asked for by team and then year, the coach's by year and then
            // team. Both are plain numbers, so a swap is easy to miss.
            if (HUMAN_MANAGER *manager = database->get_human_manager(team->human_id))
                add_row(manager->get_history_entry(team->team_id, year, true));
            if (team->parent_team_id == 0 && team->manager > 0)
                if (COACH *coach = database->get_coach(team->manager))
                    add_row(coach->get_history_entry(year, team->team_id, true));
        } else if (database && team->manager > 0) {
            if (COACH *coach = database->get_coach(team->manager))
                add_row(coach->get_history_entry(year, team->team_id, true));
        }
        TEAM_STAT_SET &stats = team->season_stats;
        // Games, double and triple plays and shutouts count once a game:
        // the players' lines would count a double play once per fielder
        // and a complete-game shutout again.
        struct COUNTS {
            int32_t games, dp, tp, sho;
        };
        auto counts_of = [](const BATTING_STATS &batting, const PITCHING_STATS &pitching,
                            const FIELDING_STATS &fielding) {
            return COUNTS{batting.g, fielding.dp, fielding.tp, pitching.sho};
        };
        // Taken before any line is added, because the loop below also raises these counts and
        // close needs the earlier figures to rebuild them. row_counts follows the order of rows,
        // and the two are paired by index at the end.
        const COUNTS team_counts = counts_of(stats.batting, stats.pitching, stats.fielding);
        INLINE_VECTOR<COUNTS, 2> row_counts;
        for (const TEAM_HISTORY *row : rows)
            row_counts.push_back(counts_of(row->batting, row->pitching, row->fielding));
        bool batted = false;
        bool pitched = false;
        bool fielded = false;
        FIELDING_STATS fielding_figures;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            const PLAYER *player = team->game_players.get_as<PLAYER>(i);
            batted = batted || player->cur_game_batting_line;
            pitched = pitched || player->cur_game_pitching_line;
            fielded = fielded || player->cur_game_fielding_line;
            // The figures are refreshed for each fielder before his line goes into the totals. For
            // a player without a fielding line they still hold the previous one's, which
            // add_lines_to then does not read.
            if (player->cur_game_fielding_line)
                FIELDING_STATS::take_zone_figures(*player->cur_game_fielding_line, &fielding_figures);
            add_lines_to(stats.batting, stats.pitching, stats.fielding, player, fielding_figures);
            for (TEAM_HISTORY *row : rows)
                add_lines_to(row->batting, row->pitching, row->fielding, player, fielding_figures);
        }
        // Judged by the opponent's runs, so a shutout shared by several pitchers counts for the
        // team although none of them has one in his own line.
        const bool shutout = runs_of(1 - side) == 0;
        // The rates as the last line's add left them (a line nothing was
        // added to keeps its own), before the counts of the game as a
        // whole replace the summed ones.
        auto close = [&](BATTING_STATS &batting, PITCHING_STATS &pitching, FIELDING_STATS &fielding,
                         const COUNTS &before) {
            if (batted)
                batting.settle_rates();
            if (pitched)
                pitching.settle_rates();
            if (fielded)
                fielding.settle_rates();
            // A team with 80 games before this one ends at 81, whatever the players' lines added.
            // Double and triple plays likewise become the earlier count plus those the side turned
            // in this game.
            batting.g = pitching.g = fielding.g = before.games + 1;
            fielding.dp = before.dp + game->double_plays_turned[side];
            fielding.tp = before.tp + game->triple_plays_turned[side];
            pitching.sho = before.sho + (shutout ? 1 : 0);
        };
        close(stats.batting, stats.pitching, stats.fielding, team_counts);
        for (size_t r = 0; r < rows.size(); ++r)
            close(rows[r]->batting, rows[r]->pitching, rows[r]->fielding, row_counts[r]);
    }
}

// The test seasons' totals: counts a line, and the batting and pitching
// rates once the game's lines are in, as the season totals take them (the
// prediction reads those rates; a total nothing was added to keeps its
// rates). The starters' and the fielding totals are read only through a
// league total's add, which takes every rate and zone figure from the
// counts: they keep counts alone. Nothing reads a relievers' total, and
// none is kept.
void POSTING::post_exhibition_totals()
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        TEAM_STAT_SET &stats = team->exhibition_stats;
        bool batted = false;
        bool pitched = false;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            const PLAYER *player = team->game_players.get_as<PLAYER>(i);
            if (player->cur_game_batting_line) {
                stats.batting.add_basic_counts(*player->cur_game_batting_line);
                batted = true;
            }
            if (player->cur_game_fielding_line)
                stats.fielding.add_basic_counts(*player->cur_game_fielding_line);
            if (const BASIC_PITCHING_STATS *line = player->cur_game_pitching_line) {
                stats.pitching.add_basic_counts(*line);
                // Only lines with a start recorded go into the starters' total; all pitching lines
                // go into the overall one.
                if (line->gs)
                    stats.starting_pitching.add_basic_counts(*line);
                pitched = true;
            }
        }
        if (batted)
            stats.batting.settle_rates();
        if (pitched)
            stats.pitching.settle_rates();
    }
}

void POSTING::run()
{
    // The player and team steps below use both teams without testing them again, so a game that
    // lacks one posts nothing at all.
    if (!game->teams[0] || !game->teams[1])
        return;
    decide_pitchers_of_record();
    if (credits) {
        credit_winner();
        credit_loser();
        credit_finishers();
    }
    // The streaks of everyone who played are asked for together, so that
    // they arrive side by side rather than one player's after another's.
    if (type == GT_REGULAR)
        for (int side = 0; side < GAME_SIDES; ++side) {
            // Limited to regular games because the streaks are updated in no other type. Players
            // without a batting or pitching line are left out.
            const TEAM *team = game->teams[side];
            for (int32_t i = 0; i < team->game_players.count(); ++i)
                if (const PLAYER *player = team->game_players.get_as<PLAYER>(i);
                    player->cur_game_batting_line || player->cur_game_pitching_line)
                    prefetch_streaks(player);
        }
    // Staff lines are finished before the players are posted: post_player then reads complete game
    // lines, and the winner and save pitcher are already known.
    post_pitchers();
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        for (int32_t i = 0; i < team->game_players.count(); ++i)
            post_player(side, team->game_players.get_as<PLAYER>(i));
    }
    if (credits) {
        // A win nobody earned is stored as 0. If the pitchers of record were missing altogether,
        // the scheduled game keeps the values it had.
        scheduled->winning_pitcher = winner ? winner->player_id : 0;
        scheduled->losing_pitcher = loser->player_id;
        announce_pitchers_of_record();
    }
    if (type == GT_REGULAR && game->league) {
        // These two steps use the league without testing it, which is why the condition above
        // requires one.
        post_values();
        post_team_totals();
    } else if (type == GT_EXHIBITION) {
        post_exhibition_totals();
    }
}

}   // namespace

void post_game_statistics(GAME *game)
{
    if (game->league)
        game->league->settle_total_rates();   // the lines' values read the season's totals
    POSTING(game).run();
}
