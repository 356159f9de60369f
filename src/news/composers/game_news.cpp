// game_news.cpp - league records, championships and game recaps as news.
#include "news/composers/game_news.h"

#include <algorithm>
#include <string>

#include "engine/game.h"
#include "engine/manager/post_game.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/composers/feat_messages.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/news_markup.h"

namespace {

// Ties a record code to its two text categories and says whether the news quotes the player's
// plate appearances.
struct RECORD_NEWS {
    int code;
    int32_t subject_category;
    int32_t body_category;
    bool tells_plate_appearances;   // the hitters' records
};

// The codes have gaps (0, 3, 8, 9, 11, 14, 19, 20), so rows are searched by code and not indexed.
// Code 14, career home runs, takes subject 735 and body 734.
constexpr RECORD_NEWS RECORD_TABLE[] = {
    {RECORD_SEASON_HITS, 741, 740, true},        {RECORD_SEASON_HOME_RUNS, 743, 742, true},
    {RECORD_SEASON_WINS, 745, 744, false},       {RECORD_SEASON_STRIKEOUTS, 747, 746, false},
    {RECORD_CAREER_HITS, 733, 732, true},        {RECORD_CAREER_HOME_RUNS, 735, 734, true},
    {RECORD_CAREER_WINS, 739, 738, false},       {RECORD_CAREER_STRIKEOUTS, 737, 736, false},
};

// Null means the code has no news; send_league_record_message relies on it to drop such codes, for
// example 1, without a message.
const RECORD_NEWS *find_record_news(int code)
{
    for (const RECORD_NEWS &row : RECORD_TABLE)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The winner and loser of a finished game: the home side unless the
// visitors scored more.
struct SERIES_RESULT {
    // The fields can be relied on only after read_series_result has returned true; a failed read
    // may leave them partly filled.
    TEAM *winner = nullptr;
    TEAM *loser = nullptr;
    PLAYED_SERIES played;
    VOND_STRING series_text;   // "4-1", larger first; empty without a series
};

// Fails unless the game has a league, a schedule entry and both teams. Success therefore also
// assures the callers that game and game->league are non-null.
bool read_series_result(GAME *game, SERIES_RESULT *result)
{
    if (!game || !game->league || !game->scheduled_game)
        return false;
    const int side = game_winning_side(game);
    result->winner = game->teams[side];
    result->loser = game->teams[1 - side];
    if (!result->winner || !result->loser)
        return false;
    // Not finding a series is no failure: the fixture is then null, series_text stays unset and
    // the championship is still told.
    result->played = find_played_series(*game->league, result->winner->team_id, result->loser->team_id);
    if (const PLAYOFF_FIXTURE *series = result->played.fixture) {
        // Ordered by size, not by team, so results of 1 and 4 give "4-1" whichever side won.
        const int larger = std::max(series->result0, series->result1);
        const int smaller = std::min(series->result0, series->result1);
        result->series_text.set((std::to_string(larger) + "-" + std::to_string(smaller)).c_str());
    }
    return true;
}

void post_champion_news(DATABASE &database, const SERIES_RESULT &result, int32_t subject_category,
                        int32_t body_category, std::initializer_list<CATEGORY_ARGUMENT> arguments)
{
    // The news is filed under the winner, while both teams and both teams' leagues are attached to
    // it.
    auto message = make_news_message(database, NEWS_TYPE_RUV, 3, SENDER_NONE, result.winner->team_id);
    message->add_team_id(result.winner->team_id);
    message->add_team_id(result.loser->team_id);
    message->add_league_id(result.winner->league_id);
    message->add_league_id(result.loser->league_id);
    // One argument list fills both texts, so the subject and body categories must agree on what
    // each slot means.
    message->set_subject(get_category_message_text(subject_category, arguments).c_str());
    message->set_body(get_category_message_text(body_category, arguments).c_str());
    post_composed_message(database, std::move(message));
}

}   // namespace

void send_league_record_message(PLAYER *player, GAME *game, int code, int32_t previous_holder_id, int32_t total)
{
    DATABASE *database = get_loaded_database();
    const RECORD_NEWS *row = find_record_news(code);
    if (!database || !player || !row)
        return;
    // A player without a team is still worth the news; team and league ids then go out as 0.
    TEAM *team = database->get_team(player->team_id);
    LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    const PLAYER *previous = database->get_player(previous_holder_id);
    // Kept in a named local, since the argument list below points to it.
    const VOND_STRING value(std::to_string(total).c_str());
    // The tail carries what the category text does not: for hitters' records the plate
    // appearances, then for every record the season summary, each set off by a blank line.
    std::string tail;
    if (row->tells_plate_appearances)
        tail = std::string("(nl)(nl)") + get_game_plate_appearances_text(*player).c_str();
    tail += std::string("(nl)(nl)") + get_player_season_summary_text(league, player, false).c_str();
    NEWS_SUBJECTS subjects;
    subjects.player_id = player->player_id;
    subjects.team_id = team ? team->team_id : 0;
    subjects.league_id = league ? league->league_id : 0;
    post_category_news(*database, NEWS_TYPE_GENERAL, 3, SENDER_NONE, subjects.team_id, subjects,
                       row->subject_category, row->body_category,
                       {{player, TEXT_ARGUMENT_PERSON},
                        {previous, TEXT_ARGUMENT_PERSON},
                        {team, TEXT_ARGUMENT_TEAM},
                        {&value, TEXT_ARGUMENT_STRING},
                        {game, TEXT_ARGUMENT_GAME}},
                       tail);
}

void send_league_champion_message(GAME *game)
{
    DATABASE *database = get_loaded_database();
    SERIES_RESULT result;
    // The order of these tests matters: game->league may be read in the last one because
    // read_series_result has already turned away a null game or league.
    if (!database || !read_series_result(game, &result) || game->league->parent_league_id != 0)
        return;
    // Names the league of the winning team, which need not be the league object the game hangs on.
    const LEAGUE *league = database->get_league(result.winner->league_id);
    post_champion_news(*database, result, 438, 439,
                       {{result.winner, TEXT_ARGUMENT_TEAM},
                        {result.loser, TEXT_ARGUMENT_TEAM},
                        {game, TEXT_ARGUMENT_GAME},
                        {league, TEXT_ARGUMENT_LEAGUE},
                        {&result.series_text, TEXT_ARGUMENT_STRING}});
}

void send_association_champion_message(GAME *game)
{
    DATABASE *database = get_loaded_database();
    SERIES_RESULT result;
    if (!database || !read_series_result(game, &result))
        return;
    // The association found with the series has precedence; the league's own is looked up just
    // when the series gave none and the league has a positive association id.
    const ASSOCIATION *association = result.played.association;
    if (!association && game->league->association_id > 0)
        association = database->get_association(game->league->association_id);
    const VOND_STRING association_name(association ? association->name.c_str() : "");
    // The slots differ from the league championship's: here the series text is fourth and the
    // association's name fifth, there the league is fourth and the series text fifth. The two
    // lists cannot be swapped.
    post_champion_news(*database, result, 748, 749,
                       {{result.winner, TEXT_ARGUMENT_TEAM},
                        {result.loser, TEXT_ARGUMENT_TEAM},
                        {game, TEXT_ARGUMENT_GAME},
                        {&result.series_text, TEXT_ARGUMENT_STRING},
                        {&association_name, TEXT_ARGUMENT_STRING}});
}

MAIL_MESSAGE *send_game_recap_message(GAME *game)
{
    DATABASE *database = get_loaded_database();
    if (!database || !game || game->recap_title.is_empty() || game->recap_text.is_empty())
        return nullptr;
    // Typed by the manager: his "<" and "&" stay text, not markup.
    VOND_STRING headline(game->recap_title.c_str());
    // Escaping changes its argument in place, so it works on copies and the game keeps the recap
    // as typed.
    VOND_STRING text(game->recap_text.c_str());
    escape_user_message_text(&headline);
    escape_user_message_text(&text);
    const TEAM *visitors = game->teams[0];
    // A recap has no single team as its subject; it is filed under the visitors, or under 0 if
    // they are missing.
    auto message = make_news_message(*database, NEWS_TYPE_RUV, 2, SENDER_NONE, visitors ? visitors->team_id : 0);
    if (game->league)
        message->add_league_id(game->league->league_id);
    message->set_subject(headline.c_str());
    message->set_body(text.c_str());
    // Posted directly to get the pointer of the posted message back, which the caller needs for
    // adding links. Ownership has passed on with the move, so the caller must not delete it.
    return database->post_message(std::move(message), false);
}
