// mechanics.cpp - category texts and fixed phrases into play-by-play lines.
#include "engine/commentary/mechanics.h"

#include <algorithm>

#include "engine/commentary/pbp_lines.h"
#include "engine/game.h"
#include "model/people/player.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/text_engine.h"

namespace {

// The working text of the fixed phrases, shared by all games: the routines
// are not re-entrant.
VOND_STRING phrase_text;

const char *category_text(GAME *game, int32_t category, PLAYER *player, bool about_nothing)
{
    // Without a text engine the error text is written in place of the call, so a missing text file
    // shows up in the play-by-play and does not stop the game.
    if (!text_engine)
        return TEXT_CATEGORY_NOT_FOUND;
    if (about_nothing)
        return text_engine->get_category_text(category).c_str();
    // The kind passed after the player must agree with the pointer: a person when there is one,
    // none when it is null.
    return text_engine
        ->get_category_text(category, game, TEXT_ARGUMENT_GAME, player,
                            player ? TEXT_ARGUMENT_PERSON : TEXT_ARGUMENT_NONE)
        .c_str();
}

}   // namespace

void write_category(GAME *game, int32_t category, PLAYER *player)
{
    write_commentary_line(game, category_text(game, category, player, false));
}

void write_category_in_league(GAME *game, int32_t category, PLAYER *player, LEAGUE *league)
{
    // The check is repeated here because category_text has no place for a league as third subject.
    if (!text_engine) {
        write_commentary_line(game, TEXT_CATEGORY_NOT_FOUND);
        return;
    }
    write_commentary_line(game, text_engine
                                    ->get_category_text(category, game, TEXT_ARGUMENT_GAME, player,
                                                        TEXT_ARGUMENT_PERSON, league,
                                                        league ? TEXT_ARGUMENT_LEAGUE : TEXT_ARGUMENT_NONE)
                                    .c_str());
}

void write_category_alone(GAME *game, int32_t category)
{
    write_commentary_line(game, category_text(game, category, nullptr, true));
}

void write_phrase(GAME *game, const char *phrase)
{
    write_commentary_line(game, phrase);
}

void replace_placeholders(VOND_STRING *text, std::initializer_list<PHRASE_PLACEHOLDER> placeholders)
{
    for (const PHRASE_PLACEHOLDER &each : placeholders) {
        // Each search starts again at the front, so the list need not follow the phrase's order:
        // "Starting today for %tn, %n." is filled with %n listed first.
        int32_t position = 0;
        text->replace_next(each.placeholder, each.replacement ? each.replacement : "", &position);
    }
}

void write_phrase_with(GAME *game, const char *phrase, const char *placeholder, const char *replacement)
{
    write_phrase_filled(game, phrase, {{placeholder, replacement}});
}

void write_phrase_filled(GAME *game, const char *phrase, std::initializer_list<PHRASE_PLACEHOLDER> placeholders)
{
    phrase_text.set(phrase);
    replace_placeholders(&phrase_text, placeholders);
    write_commentary_line(game, phrase_text.c_str());
}

void write_joined(GAME *game, std::initializer_list<const char *> pieces)
{
    // Emptied first, as the shared buffer still holds the previous phrase and the pieces are only
    // appended.
    phrase_text.set("");
    for (const char *piece : pieces)
        if (piece)
            phrase_text.append(piece);
    write_commentary_line(game, phrase_text.c_str());
}

const char *commentary_last_name(const PLAYER *player)
{
    // No player and a player without a name both come out as an empty text, so callers can join
    // the result unchecked.
    const char *name = player ? player->get_last_name() : nullptr;
    return name ? name : "";
}

PLAYER *fielder_at(const GAME *game, int position)
{
    // Positions below 1 stand for nobody and are not looked up.
    return position >= 1 ? game->get_fielder_at(position) : nullptr;
}

bool is_home_batting(const GAME *game)
{
    return game->batting_side == 1;
}

bool any_runner_on(const GAME *game)
{
    return !game->bases_empty();
}

bool any_runner_moving(const GAME *game)
{
    return game->runner_going[0] || game->runner_going[1] || game->runner_going[2];
}

bool is_fresh_count(const GAME *game)
{
    return game->balls == 0 && game->strikes == 0;
}

bool home_run_taken_away(const GAME *game)
{
    // Both are needed: a fine play on any other ball leaves previous_outcome different from a home
    // run.
    return game->defensive_gem && game->previous_outcome == PA_HOME_RUN;
}

int ball_speed_class(const GAME *game)
{
    // Speeds outside 0 to 2 are pulled to the nearer end before 1 is added: -1 and 0 give 1, 1
    // gives 2, 2 and 5 give 3.
    return 1 + std::clamp(game->ball_speed, 0, 2);
}
