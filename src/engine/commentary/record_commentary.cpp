// record_commentary.cpp - the sentences of records tied or set.
#include "engine/commentary/record_commentary.h"

#include <iterator>

#include "engine/commentary/mechanics.h"
#include "engine/commentary/play_summaries.h"
#include "engine/game.h"
#include "engine/links/commentary.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// Turns a record entry from the game into finished sentences. The single-game record has one
// template; the league book picks from a table of sixteen by place, career or season and tie, with
// the spoken text and the scoreboard's in the same row. Each entry point looks up the player by
// id, gives up quietly if he isn't found, fills the placeholders one by one and passes the text
// on. A list number below this constant is a season book, and from it upward a career book.
constexpr int FIRST_CAREER_LIST = 11;

// The single-game books' statistics, and the league books'.
constexpr const char *GAME_RECORD_WORDS[] = {
    "at bats", "hits", "runs", "doubles", "triples", "home runs", "RBI", "stolen bases", "bases on balls",
    "strikeouts", "walks", "strikeouts",
};
// Indexed by list for a season book and by list less 11 for a career book, so the order must match
// the list numbers: list 3 and list 14 both read "home runs".
constexpr const char *BOOK_WORDS[] = {
    "hits", "doubles", "triples", "home runs", "bases on balls", "runs", "RBI", "stolen bases", "wins",
    "strikeouts", "saves",
};

constexpr const char *GAME_RECORD_TEMPLATE = "%n %w the %t game record...(nl)for %c with %n!";

// By first place or another, career or season, tied or not: the commentary's
// text, then the scoreboard's.
struct BOOK_TEMPLATE {
    const char *commentary;
    const char *highlight;
};
// The subscripts are first place or lower, season or career, and untied or tied, with 0 for the
// first of each pair; book_template depends on this nesting. Only the tied rows contain %o.
constexpr BOOK_TEMPLATE BOOK_TEMPLATES[2][2][2] = {
    {   // first place
        {   // season
            {"%n sets the %l single season record(nl)for %c with %a! History, folks!",
             "%n sets the season record for %c with %a."},
            {"%n ties %o for the %l(nl)single season record for %c with %a! Wow!",
             "%n ties %o for the season record for %c with %a."},
        },
        {   // career
            {"%n sets the %l all-time record(nl)for career %c with %a!(nl)Congratulations, %f! An amazing feat!",
             "%n sets the all-time record for career %c with %a."},
            {"%n ties %o for the %l(nl)all-time record for career %c with %a!(nl)History in the making!",
             "%n ties %o for most career %c with %a."},
        },
    },
    {   // another place
        {
            {"%n now has the %p most %c(nl)in a single %l season with %a!",
             "%n now has the %p most %c in a season with %a."},
            {"%n ties %o for the(nl)%p most %c in a single season with %a!",
             "%n ties %o for the %p most %c in a season with %a."},
        },
        {
            {"%n now has the %p most career %c(nl)in the history of the %l with %a!(nl)What a career he's had already.",
             "%n now has the %p most career %c with %a."},
            {"%n ties %o for %p place on(nl)the career leaderboard for %c with %a!(nl)History in the making!",
             "%n ties %o for %p most %c with %a."},
        },
    },
};

template <size_t N> const char *word_of(const char *const (&words)[N], int index)
{
    // An index outside the table gives an empty word, so the sentence is still written but with a
    // gap where the statistic stood.
    return index >= 0 && index < static_cast<int>(N) ? words[index] : "";
}

PLAYER *player_of(int32_t id)
{
    const DATABASE *database = get_loaded_database();
    return database && id > 0 ? database->get_player(id) : nullptr;
}

void replace(VOND_STRING *text, const char *placeholder, const char *replacement)
{
    // Starts from the front every time and replaces a single occurrence, so a placeholder that
    // stands twice needs two calls.
    int32_t at = 0;
    text->replace_next(placeholder, replacement, &at);
}

// The player's team: one of the game's, else the database's.
const TEAM *team_of(const GAME *game, const PLAYER &player)
{
    for (const TEAM *team : game->teams)
        if (team && team->team_id == player.team_id)
            return team;
    const DATABASE *database = get_loaded_database();
    return database ? database->get_team(player.team_id) : nullptr;
}

// The book the record is in, with the game's kind: "Hawks regular season".
// An unnamed sub-league goes by its abbreviation, or by its league's names.
VOND_STRING book_name(const GAME *game, const PLAYER &player, int book_kind)
{
    VOND_STRING name;
    const TEAM *team = team_of(game, player);
    // A team's book needs the team; when none is found, the code falls through to the league's
    // names even for a nonzero book kind.
    if (team && book_kind != 0) {
        name.set(team->get_name(false).c_str());
    } else if (game->league) {
        const SUB_LEAGUE *sub_league = team ? game->league->get_sub_league(team->sub_league_id) : nullptr;
        // The order is the preference. Null entries stand for a sub-league that wasn't found and
        // are skipped, which leaves the league's own name and then its abbreviation.
        const VOND_STRING *names[] = {sub_league ? &sub_league->name : nullptr, sub_league ? &sub_league->abbr : nullptr,
                                      &game->league->name, &game->league->abbr};
        for (const VOND_STRING *candidate : names)
            if (candidate && !candidate->is_empty()) {
                name.set(candidate->c_str());
                break;
            }
    }
    if (game->scheduled_game)
        append_game_type_word(&name, game->scheduled_game);
    return name;
}

const BOOK_TEMPLATE &book_template(int list, int place_code)
{
    // The tens of the code are the place and the units the tie: 10 is first alone, 11 first and
    // shared, 21 second and shared. List 14 with code 21 therefore picks the lower-place, career,
    // tied row.
    const bool first_place = place_code / 10 == 1;
    const bool career = list >= FIRST_CAREER_LIST;
    const bool tied = place_code % 10 == 1;
    return BOOK_TEMPLATES[first_place ? 0 : 1][career ? 1 : 0][tied ? 1 : 0];
}

// The placeholders both league-book texts share.
void fill_book_text(VOND_STRING *text, const GAME *game, const PLAYER &player, const char *name,
                    const PLAYER *tied_with, const char *tied_name, int list, int place_code, int32_t total)
{
    replace(text, "%n", name);
    replace(text, "%f", player.get_first_name() ? player.get_first_name() : "");
    // A tied template expects this name, so a place code ending in 1 needs a next_player_id that
    // can be found.
    if (tied_with)
        replace(text, "%o", tied_name);
    const int statistic = list >= FIRST_CAREER_LIST ? list - FIRST_CAREER_LIST : list;
    replace(text, "%c", word_of(BOOK_WORDS, statistic));
    replace(text, "%l", game->league ? game->league->abbr.c_str() : "");
    replace(text, "%a", long_to_text(total));
    replace(text, "%p", long_to_ordinal_text(place_code / 10));
}

}   // namespace

void comment_game_record(GAME *game, int32_t player_id, int statistic, int book_kind, bool tied, int value)
{
    const PLAYER *player = player_of(player_id);
    if (!player)
        return;
    VOND_STRING text(GAME_RECORD_TEMPLATE);
    // The template has %n twice, so the order of these two calls matters: the first fills in the
    // name, the second the value. Swapped, the number would open the sentence.
    replace(&text, "%n", commentary_last_name(player));
    replace(&text, "%n", long_to_text(value));
    replace(&text, "%c", word_of(GAME_RECORD_WORDS, statistic));
    replace(&text, "%t", book_name(game, *player, book_kind).c_str());
    replace(&text, "%w", tied ? "ties" : "sets");
    write_phrase(game, text.c_str());
}

void comment_league_season_record(GAME *game, int32_t player_id, int list, int place_code, int32_t total,
                                  int32_t next_player_id)
{
    const PLAYER *player = player_of(player_id);
    if (!player)
        return;
    const PLAYER *tied_with = player_of(next_player_id);
    VOND_STRING text(book_template(list, place_code).commentary);
    const VOND_STRING name = player->get_full_name(false);
    const VOND_STRING tied_name = tied_with ? tied_with->get_full_name(false) : VOND_STRING();
    fill_book_text(&text, game, *player, name.c_str(), tied_with, tied_name.c_str(), list, place_code, total);
    write_phrase(game, text.c_str());
}

// Takes player_id after total, whereas comment_league_season_record takes it before list. All of
// these are integers, so arguments in the wrong order still compile.
void comment_season_record(GAME *game, int list, int place_code, int32_t total, int32_t player_id,
                           int32_t next_player_id)
{
    const WORLD *world = get_loaded_world();
    if (!world || !world->real_time_running)
        return;
    const PLAYER *player = player_of(player_id);
    if (!player)
        return;
    const PLAYER *tied_with = player_of(next_player_id);
    VOND_STRING text(book_template(list, place_code).highlight);
    const VOND_STRING name = player->get_initial_and_last_name(true);
    const VOND_STRING tied_name = tied_with ? tied_with->get_initial_and_last_name(true) : VOND_STRING();
    fill_book_text(&text, game, *player, name.c_str(), tied_with, tied_name.c_str(), list, place_code, total);
    const TEAM *visitors = game->teams[0];
    // Side 0 is the visitors and 1 the home team. A player whose team isn't the visitors' counts
    // as home, and without a visiting team the side is 0.
    const int side = visitors && player->team_id != visitors->team_id ? 1 : 0;
    add_game_highlight(game, side, text.c_str());
}
