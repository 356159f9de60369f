// game_news.h - news told from a game: a league record taken, a league's or
// an association's championship, and the manager's own recap.
#pragma once

#include <cstdint>

class GAME;
class MAIL_MESSAGE;
class PLAYER;

// Record lists with news: season hits, home runs, wins and strikeouts, and
// the same four as career totals (11 above them).
constexpr int RECORD_SEASON_HITS = 0;
constexpr int RECORD_SEASON_HOME_RUNS = 3;
constexpr int RECORD_SEASON_WINS = 8;
constexpr int RECORD_SEASON_STRIKEOUTS = 9;
constexpr int RECORD_CAREER_HITS = 11;
constexpr int RECORD_CAREER_HOME_RUNS = 14;
constexpr int RECORD_CAREER_WINS = 19;
constexpr int RECORD_CAREER_STRIKEOUTS = 20;

// total: the figure that took the record; codes without news send nothing.
void send_league_record_message(PLAYER *player, GAME *game, int code, int32_t previous_holder_id, int32_t total);
// The winner of the game is the champion; nothing for a league that has a
// parent league.
void send_league_champion_message(GAME *game);
void send_association_champion_message(GAME *game);
// The recap typed by the manager, as league news; null, posting nothing,
// when its headline or text is empty. The caller adds the links.
MAIL_MESSAGE *send_game_recap_message(GAME *game);
