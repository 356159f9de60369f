// mechanics.h - what every commentary routine does the same way: a text of
// a category, or a fixed phrase with its placeholders and names, made into
// play-by-play lines; the commentary's draws; and the readings of the play
// that several routines share.
#pragma once

#include <cstdint>
#include <initializer_list>

class GAME;
class LEAGUE;
class PLAYER;
class VOND_STRING;

// One %-placeholder of a fixed phrase and what replaces it (null: nothing).
struct PHRASE_PLACEHOLDER {
    const char *placeholder;
    const char *replacement;
};
// Replaces each placeholder's first occurrence, in the order given; a
// placeholder that begins a longer one must come after it ("%t" after "%t1").
void replace_placeholders(VOND_STRING *text, std::initializer_list<PHRASE_PLACEHOLDER> placeholders);

// A text of the category about the game, and about the player (as a
// person) when one is given. A category the text file lacks, or no text
// file at all, writes "#Error: category not found".
void write_category(GAME *game, int32_t category, PLAYER *player = nullptr);
// The same about the player in the league.
void write_category_in_league(GAME *game, int32_t category, PLAYER *player, LEAGUE *league);
// The same asked about nothing at all: the text can name nobody.
void write_category_alone(GAME *game, int32_t category);
// A fixed phrase as it stands.
void write_phrase(GAME *game, const char *phrase);
// A fixed phrase whose first occurrence of the placeholder is replaced.
void write_phrase_with(GAME *game, const char *phrase, const char *placeholder, const char *replacement);
// A fixed phrase with its placeholders replaced as replace_placeholders does.
void write_phrase_filled(GAME *game, const char *phrase, std::initializer_list<PHRASE_PLACEHOLDER> placeholders);
// The pieces joined into one text, a null piece as nothing.
void write_joined(GAME *game, std::initializer_list<const char *> pieces);

// A player's last name as the fixed phrases name him; empty for none.
const char *commentary_last_name(const PLAYER *player);
// The fielding side's player at a position 1..9; null for none or above 9.
PLAYER *fielder_at(const GAME *game, int position);


// Readings of the game the routines share.
bool is_home_batting(const GAME *game);
bool any_runner_on(const GAME *game);
bool any_runner_moving(const GAME *game);
bool is_fresh_count(const GAME *game);   // 0-0
// The fielding check caught a ball the engine had made a home run.
bool home_run_taken_away(const GAME *game);
// How fast the ball comes to the fielder: 1 soft, 2 medium, 3 hard.
int ball_speed_class(const GAME *game);
