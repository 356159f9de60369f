// substitutions_drop.h - what a player dropped on the substitutions view
// (views 4 and 5) does: before the game he takes the slot or the starting
// pitcher's place at once; during it the engine makes the substitution,
// after a question when the manager wants substitutions confirmed.
#pragma once

#include <cstdint>
#include <string>

class GAME;
class GAME_PAGE;
class PLAYER;
class WM_SCREEN_OBJECT;

// The rows a drop may land on: 0..8 the lineup slots, this one the pitcher.
constexpr int SUBSTITUTION_PITCHER_ROW = 9;
// The caption of a row that names nobody on the manager's side.
constexpr const char *OPEN_ROW_CAPTION = "(open slot)";
// The "Confirm Substitutions" check box, and the OK of the "Replace ...
// with ...?" question.
constexpr int32_t GAME_COMMAND_CONFIRM_SUBSTITUTIONS_BOX = 260;
constexpr int32_t GAME_COMMAND_CONFIRM_SUBSTITUTION = 261;

// A bullpen pitcher's status by his warm-up units.
const char *warm_up_status_text(int units);

// Whether the player may enter the side's game now: before the game any
// available player, during it only one who has not played in it.
bool may_enter_game(const GAME *game, const PLAYER *player);

// The drop of the player on a row, done: before the game a lineup player
// trades slots with the slot's holder and anyone else takes the slot's
// position (on a slot without one, the one fielding position the order no
// longer holds, if only one); during it he replaces the slot's holder (or becomes the
// pitcher), and on a slot left open takes up the position of the player
// who left it (a pitcher on the open pitcher's slot of takes_the_mound
// takes the open mound too). False when nothing changed.
bool apply_substitution_drop(GAME *game, int side, PLAYER *player, int row);

// Whether a pitcher belongs on the row: the pitcher's own row, or in a game
// without the designated hitter the pitcher's batting slot while it and the
// mound are both open (his who had to go).
bool takes_the_mound(const GAME *game, int side, int row);

// The page's drop on views 4 and 5: the row is found among the page's
// lineup name buttons; a refused player gets "<name> cannot enter the
// game.", a confirmed one the question, the others the change. Returns a
// page manager code.
int handle_substitution_drop(GAME_PAGE *page, WM_SCREEN_OBJECT *target, int32_t player_id);
// The question's OK: makes the asked substitution, when still the page's.
int confirm_substitution_drop(GAME_PAGE *page);
// The two commands above, from the page's handle.
int handle_substitution_command(GAME_PAGE *page, WM_SCREEN_OBJECT *source, intptr_t command);
