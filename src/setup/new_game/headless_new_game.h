// headless_new_game.h - a new game made and saved without the new-game page.
#pragma once

#include "app/new_game_request.h"

// A fresh new-game database with the request's leagues and one human
// manager (given the team of that abbreviation when there is one), then the
// creation; the result names the failing check.
NEW_GAME_RESULT create_new_game(const NEW_GAME_REQUEST &request);
