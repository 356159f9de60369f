// feat_messages.cpp - the news, team-news lines, history entries,
// accomplishments and morale of a finished game's feats.
#include "news/composers/feat_messages.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_accomplishments.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/history_lines.h"
#include "model/people/person_links.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/composers/award_news.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/text_routines.h"
#include "utilities/number_text.h"

namespace {

// Accomplishment kinds of the feats.
constexpr int ACCOMPLISHMENT_NONE = -1;
// Both home-run rows, MULTI_HOMER and THREE_HOMER, record under this one kind.
constexpr int ACCOMPLISHMENT_MULTI_HOMER = 1;
// BIG_GAME carries this kind, but send_feat records it just from six hits up; a four- or five-hit
// game gets its news without an accomplishment.
constexpr int ACCOMPLISHMENT_SIX_HITS = 2;
constexpr int ACCOMPLISHMENT_CYCLE = 4;
// Shared by the no-hitter and the perfect game; record_accomplishment tells them apart by its
// fourth value, 1 for a perfect game and 0 otherwise.
constexpr int ACCOMPLISHMENT_NO_HITTER = 5;

// What stands in a category's fifth slot.
enum class FIFTH { LEAGUE, PLATE_APPEARANCES, STREAK };

// One row per feat, read by send_feat. The rows are recognised by address (&feat == &BIG_GAME and
// the like), so they must be passed on by reference; a copy of a row would lose its special
// treatment.
struct FEAT {
    // Picks which of the player's two game lines is read, and with it the meaning of %h: hits
    // allowed for a pitcher, hits made for a batter.
    bool pitching;
    uint8_t priority;
    int32_t subject_category;
    // The first four slots of a category text are the same for every feat: player, team, opponent,
    // game. The fifth varies, and subject and body choose it separately.
    FIFTH subject_fifth;
    int32_t body_category;
    FIFTH body_fifth;
    int accomplishment;
    const char *news_line;   // null: none
    // Read whenever news_line is set, and then it must be non-null too, because a std::string is
    // built from it without a further test.
    const char *history;
    // Added to the player's performance morale at the end of send_feat, also for a row that has no
    // lines.
    int16_t morale;
};

// record_accomplishment compares against this row's address to set the perfect-game flag.
const FEAT PERFECT_GAME = {true, 3, 375, FIFTH::LEAGUE, 376, FIFTH::LEAGUE, ACCOMPLISHMENT_NO_HITTER,
                           "%n pitches a PERFECT GAME against the %ot, striking out %k hitters!",
                           "Pitches a PERFECT GAME against the %ot, striking out %k hitters!", 200};
const FEAT NO_HITTER = {true, 3, 373, FIFTH::LEAGUE, 374, FIFTH::LEAGUE, ACCOMPLISHMENT_NO_HITTER,
                        "%n pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!",
                        "Pitches a NO-HITTER against the %ot with %k strikeouts and %bb BB allowed!", 150};
const FEAT SHUTOUT = {true, 2, 23, FIFTH::LEAGUE, 22, FIFTH::LEAGUE, ACCOMPLISHMENT_NONE,
                      "%n pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!",
                      "Pitches a %h-hit shutout against the %ot with %k strikeouts and %bb BB allowed!", 50};
const FEAT STRIKEOUT_GAME = {true, 2, 651, FIFTH::LEAGUE, 650, FIFTH::LEAGUE, ACCOMPLISHMENT_NONE,
                             "%n strikes out %k against the %ot.", "Strikes out %k against the %ot.", 40};
// The count comes from %hr, so this row can tell any number of home runs; THREE_HOMER spells the
// number out and fits exactly three. The choice between them is made by whoever picks the
// composer.
const FEAT MULTI_HOMER = {false, 3, 380, FIFTH::LEAGUE, 379, FIFTH::PLATE_APPEARANCES, ACCOMPLISHMENT_MULTI_HOMER,
                          "%n hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
                          "Hits %hr home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!", 0};
const FEAT THREE_HOMER = {false, 2, 25, FIFTH::LEAGUE, 24, FIFTH::PLATE_APPEARANCES, ACCOMPLISHMENT_MULTI_HOMER,
                          "%n hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!",
                          "Hits three home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored!", 0};
const FEAT CYCLE = {false, 2, 381, FIFTH::LEAGUE, 382, FIFTH::PLATE_APPEARANCES, ACCOMPLISHMENT_CYCLE,
                    "%n hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.",
                    "Hits for the CYCLE, going %h-%ab against the %ot, with %bi RBI and %r runs scored.", 0};
// The big game's lines are built with their extras.
const FEAT BIG_GAME = {false, 2, 378, FIFTH::LEAGUE, 377, FIFTH::PLATE_APPEARANCES, ACCOMPLISHMENT_SIX_HITS,
                       "%n goes %h-%ab against the %ot, with ", "Goes %h-%ab against the %ot, with ", 50};
// With null lines a streak leaves no team-news line and no history entry. Its fifth slot holds the
// streak's length, so send_feat appends the plate appearances to the body separately.
const FEAT HITTING_STREAK = {false, 2, 655, FIFTH::STREAK, 654, FIFTH::STREAK, ACCOMPLISHMENT_NONE, nullptr, nullptr,
                             0};
// Unlike the running streak, the ended one gets no sentence about the plate appearances.
const FEAT HITTING_STREAK_ENDED = {false, 3, 657, FIFTH::STREAK, 656, FIFTH::STREAK, ACCOMPLISHMENT_NONE, nullptr,
                                   nullptr, 0};

using TOKENS = TEXT_PLACEHOLDERS;

// The game's figures of the player, from this game's line only.
struct GAME_FIGURES {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// Fills one of the two halves; the other stays as default-constructed. The same holds for both
// when the player has no line for this game, so a missing line is not an error here.
GAME_FIGURES game_figures(const PLAYER &player, bool pitching)
{
    GAME_FIGURES figures;
    if (pitching && player.cur_game_pitching_line)
        figures.pitching.add_basic_stats(*player.cur_game_pitching_line);
    if (!pitching && player.cur_game_batting_line)
        figures.batting.add_basic_stats(*player.cur_game_batting_line);
    return figures;
}

// Builds the whole set for either sort of feat. A pitching row's texts use just %n, %ot, %h, %k
// and %bb, so the unfilled batting half never shows up in them.
TOKENS line_tokens(const PLAYER &player, const TEAM *opponent, const GAME_FIGURES &figures, bool pitching)
{
    const BATTING_STATS &b = figures.batting;
    const PITCHING_STATS &p = figures.pitching;
    // %h is a prefix of %hr, so %hr stands ahead of it: with the order turned round, a first-match
    // replacement would read "%hr" as the hits followed by a stray "r". Keep longer tokens before
    // their prefixes when adding one.
    return {{"%hr", std::to_string(b.hr)},
            {"%bb", std::to_string(p.bb)},
            {"%bi", std::to_string(b.rbi)},
            {"%ab", std::to_string(b.ab)},
            {"%h", std::to_string(pitching ? p.ha : b.h)},
            {"%k", std::to_string(p.k)},
            {"%r", std::to_string(b.r)},
            {"%d", std::to_string(b.d)},
            {"%t", std::to_string(b.t)},
            {"%ot", opponent ? opponent->get_html_link(true).c_str() : ""},
            {"%n", get_person_html_link(player).c_str()}};
}

// The five values of the feat's accomplishment.
void record_accomplishment(const FEAT &feat, const PLAYER &player, const TEAM &team, const TEAM *opponent,
                           LEAGUE *league, const GAME_FIGURES &figures)
{
    // Zero stands for no opponent, as it does below for the year when there is no league.
    const int16_t opponent_id = static_cast<int16_t>(opponent ? opponent->team_id : 0);
    auto value = [](int32_t v) { return static_cast<int16_t>(v); };
    const int16_t year = static_cast<int16_t>(league ? league->season_year : 0);
    // ACCOMPLISHMENT_NONE is -1 and would become 255 in this cast, so send_feat must filter it out
    // before calling.
    const uint8_t kind = static_cast<uint8_t>(feat.accomplishment);
    if (feat.pitching) {
        const PITCHING_STATS &p = figures.pitching;
        const bool perfect = &feat == &PERFECT_GAME;
        // The order of the values is fixed by the sort of feat: innings, walks, strikeouts,
        // perfect flag and opponent for pitchers; hits, at-bats, home runs, RBI and opponent for
        // batters. A reader of the accomplishment has to know the kind to interpret them.
        check_player_milestones(player.player_id, league, kind, team.team_id, year, value(p.ip), value(p.bb),
                                value(p.k), perfect ? 1 : 0, opponent_id);
    } else {
        const BATTING_STATS &b = figures.batting;
        check_player_milestones(player.player_id, league, kind, team.team_id, year, value(b.h), value(b.ab),
                                value(b.hr), value(b.rbi), opponent_id);
    }
}

// The streak is looked up in the league the game belongs to, which may differ from the team's own;
// the team's league is the fallback when the game or its league is missing.
int32_t streak_league_id(const GAME *game, const TEAM &team)
{
    return game && game->league ? game->league->league_id : team.league_id;
}

// The common path of the feats: record the accomplishment, compose and post the news, write the
// team-news line and history entry if the row has them, then add the morale. A null opponent is
// tolerated: its ids are left out or zero and its link is blank. Without a database, player or
// team nothing happens at all, morale included. Nothing here checks whether the feat was already
// told, so a second call repeats every step.
void send_feat(const FEAT &feat, PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    LEAGUE *league = database->get_league(team->league_id);
    const GAME_FIGURES figures = game_figures(*player, feat.pitching);
    // Stays out of play for pitching rows: the test below consults it for BIG_GAME alone.
    const bool six_hits = figures.batting.h >= 6;
    if (feat.accomplishment != ACCOMPLISHMENT_NONE && (&feat != &BIG_GAME || six_hits))
        record_accomplishment(feat, *player, *team, opponent, league, figures);

    // The sentence is only worked out for the rows that tell it.
    const bool tells_appearances = feat.body_fifth == FIFTH::PLATE_APPEARANCES || &feat == &HITTING_STREAK;
    // Both strings are named locals because the category arguments hold their addresses; they have
    // to outlive the text() calls below.
    const VOND_STRING appearances = tells_appearances ? get_game_plate_appearances_text(*player) : VOND_STRING(" ");
    const VOND_STRING streak(std::to_string(player->get_running_streak(streak_league_id(game, *team))).c_str());
    auto fifth = [&](FIFTH kind) -> CATEGORY_ARGUMENT {
        switch (kind) {
        case FIFTH::LEAGUE: return {league, TEXT_ARGUMENT_LEAGUE};
        case FIFTH::PLATE_APPEARANCES: return {&appearances, TEXT_ARGUMENT_STRING};
        case FIFTH::STREAK: return {&streak, TEXT_ARGUMENT_STRING};
        }
        return {};
    };
    // Subject and body differ just in category number and fifth slot, so one lambda serves both.
    auto text = [&](int32_t category, FIFTH kind) {
        return get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                    {team, TEXT_ARGUMENT_TEAM},
                                                    {opponent, TEXT_ARGUMENT_TEAM},
                                                    {game, TEXT_ARGUMENT_GAME},
                                                    fifth(kind)});
    };
    auto message = make_news_message(*database, NEWS_TYPE_GAME_PERFORMANCE, feat.priority, SENDER_NONE,
                                     team->team_id);
    message->add_player_id(player->player_id);
    message->add_team_id(team->team_id);
    if (opponent)
        message->add_team_id(opponent->team_id);
    // Both leagues are stored, also when they are the same one.
    message->add_league_id(team->league_id);
    if (opponent)
        message->add_league_id(opponent->league_id);
    message->set_subject(text(feat.subject_category, feat.subject_fifth).c_str());
    std::string body = text(feat.body_category, feat.body_fifth).c_str();
    // Compared by row, not by FIFTH::STREAK, since HITTING_STREAK_ENDED uses that slot as well but
    // must not get the sentence.
    if (&feat == &HITTING_STREAK)
        body += std::string("(nl)") + appearances.c_str();
    // The season summary closes every feat's body, after a blank line.
    body += std::string("(nl)(nl)") + get_player_season_summary_text(league, player, false).c_str();
    message->set_body(body.c_str());
    // The message is given away here, so ids, subject and body have to be set before this point.
    post_composed_message(*database, std::move(message));

    if (feat.news_line) {
        std::string news_line = feat.news_line;
        std::string history = feat.history;
        // The extras are still placeholders and are appended before the filling below, so one pass
        // resolves the row's text and the extras together. A 4-for-5 game with two doubles, no
        // triple, one home run, 5 RBI and 3 runs ends in "with 2 2B, 1 HR, 5 RBI and 3 R."
        if (&feat == &BIG_GAME) {
            std::string extras;
            if (figures.batting.d > 0)
                extras += "%d 2B, ";
            if (figures.batting.t > 0)
                extras += "%t 3B, ";
            if (figures.batting.hr > 0)
                extras += "%hr HR, ";
            // RBI and runs are told even when zero, which also closes the list after the last
            // comma.
            extras += "%bi RBI and %r R.";
            news_line += extras;
            history += extras;
        }
        const TOKENS tokens = line_tokens(*player, opponent, figures, feat.pitching);
        team->add_news_line(fill_placeholders_once(news_line.c_str(), tokens).c_str(), true);
        player->add_history_entry(fill_placeholders_once(history.c_str(), tokens).c_str(), HISTORY_ACHIEVEMENT);
    }
    player->morale_player_performance = static_cast<int16_t>(player->morale_player_performance + feat.morale);
}

// The phrase of one plate appearance; null for an outcome the sentence does
// not tell.
const char *appearance_phrase(int result, int rbi)
{
    static const char *const HITS[4][5] = {
        {"singled", "hit an RBI single", "hit a two-run single", "hit a three-run single", nullptr},
        {"doubled", "hit an RBI double", "hit a two-run double", "hit a three-run double", nullptr},
        {"tripled", "hit an RBI triple", "hit a two-run triple", "hit a three-run triple", nullptr},
        {"homered", "hit a solo-shot", "hit a two-run home run", "hit a three-run home run", "hit a GRAND SLAM"},
    };
    // Clamped to 0..4 because it indexes the five columns of HITS.
    const int runs = rbi < 0 ? 0 : rbi > 4 ? 4 : rbi;
    switch (result) {
    case 1: return "struck out";
    case 2: return runs > 0 ? "walked in a run" : "walked";
    case 4: return "grounded out";
    case 5: return "flied out";
    case 6:
    case 7:
    case 8:
    // Results 6 to 9 pick the row and the runs pick the column: result 7 with 2 RBI gives
    // HITS[1][2], "hit a two-run double", and result 9 with 4 gives the grand slam. Four runs on a
    // lesser hit land on null, and the caller leaves that appearance out.
    case 9: return HITS[result - 6][runs];
    case 10: return "was hit by a pitch";
    case 11: return "reached via catchers interference";
    default: return nullptr;
    }
}

}  // namespace

VOND_STRING get_game_plate_appearances_text(const PLAYER &player)
{
    const DATABASE *database = get_loaded_database();
    std::vector<std::string> phrases;
    // Null entries and outcomes without a phrase are skipped, so the sentence can tell fewer
    // appearances than the batter had.
    for (const SHORT_BATTING_STATS *appearance : player.game_at_bat_lines) {
        if (!appearance)
            continue;
        const char *phrase = appearance_phrase(appearance->result, appearance->rbi);
        if (!phrase)
            continue;
        std::string told = phrase;
        // The pitcher is named for home runs alone, and left out if there is no database or he is
        // not found in it.
        if (appearance->result == 9)
            if (const PLAYER *pitcher = database ? database->get_player(appearance->opponent_player_id) : nullptr)
                told += std::string(" off ") + pitcher->get_link_tag(true).c_str();
        told += std::string(" in the ") + get_ordinal_text(appearance->inning).c_str();
        phrases.push_back(std::move(told));
    }
    if (phrases.empty())
        return VOND_STRING(" ");
    std::string sentence = std::string(player.get_link_tag(true).c_str()) + " ";
    // The separator depends on what is left: ". " never follows, just a plain full stop after the
    // last phrase, " and " before the last, and a comma elsewhere. Three phrases read "A, B and
    // C."; a single one reads "A."
    for (size_t i = 0; i < phrases.size(); ++i) {
        sentence += phrases[i];
        sentence += i + 1 == phrases.size() ? "." : i + 2 == phrases.size() ? " and " : ", ";
    }
    return VOND_STRING(sentence.c_str());
}

void send_perfect_game_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(PERFECT_GAME, player, team, opponent, game);
}

void send_no_hitter_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(NO_HITTER, player, team, opponent, game);
}

void send_shutout_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(SHUTOUT, player, team, opponent, game);
}

void send_strikeout_game_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(STRIKEOUT_GAME, player, team, opponent, game);
}

void send_multi_homer_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(MULTI_HOMER, player, team, opponent, game);
}

void send_three_homer_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(THREE_HOMER, player, team, opponent, game);
}

void send_cycle_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(CYCLE, player, team, opponent, game);
}

void send_big_game_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(BIG_GAME, player, team, opponent, game);
}

void send_hitting_streak_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(HITTING_STREAK, player, team, opponent, game);
}

void send_hitting_streak_ended_message(PLAYER *player, TEAM *team, TEAM *opponent, GAME *game)
{
    send_feat(HITTING_STREAK_ENDED, player, team, opponent, game);
}

void send_post_game_mail(POST_GAME_MAIL mail, GAME *game, PLAYER *player, int kind, int32_t figure)
{
    if (!game || !player)
        return;
    // Side 0 needs a match with the first team; any other player is counted to side 1, without a
    // check that his team is really that one. So the player's team_id must still be the team he
    // played this game for.
    const int side = game->teams[0] && player->team_id == game->teams[0]->team_id ? 0 : 1;
    TEAM *team = game->teams[side];
    TEAM *opponent = game->teams[1 - side];
    using COMPOSER = void (*)(PLAYER *, TEAM *, TEAM *, GAME *);
    COMPOSER composer = nullptr;
    switch (mail) {
    case PGM_SHUTOUT: composer = send_shutout_message; break;
    case PGM_STRIKEOUT_GAME: composer = send_strikeout_game_message; break;
    case PGM_NO_HITTER: composer = send_no_hitter_message; break;
    case PGM_PERFECT_GAME: composer = send_perfect_game_message; break;
    case PGM_MULTI_HOMER: composer = send_multi_homer_message; break;
    case PGM_THREE_HOMER: composer = send_three_homer_message; break;
    case PGM_BIG_GAME: composer = send_big_game_message; break;
    case PGM_CYCLE: composer = send_cycle_message; break;
    case PGM_HITTING_STREAK: composer = send_hitting_streak_message; break;
    case PGM_HITTING_STREAK_ENDED: composer = send_hitting_streak_ended_message; break;
    // Returns by itself, as this composer also takes kind and figure and does not fit the COMPOSER
    // signature. The other mails ignore those two parameters.
    case PGM_CAREER_MILESTONE: send_career_milestone_message(kind, player, team, opponent, game, figure); return;
    // Not a mail of its own: composer stays null and nothing is sent.
    case PGM_KINDS: break;
    }
    if (composer)
        composer(player, team, opponent, game);
}
