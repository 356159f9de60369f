// player_index_pages.h - the player section of a league's history: the
// all-players index of the 26 initials with each one's five most valuable
// players, the three pages of each letter (player index, career batting
// and pitching registers) and their two menus.
#pragma once

#include <cstdint>
#include <string>

class DATA_FILE;
class LEAGUE;

// The kinds of letter page, shared by both menus.
constexpr int16_t LETTER_PAGE_PLAYERS = 1;
constexpr int16_t LETTER_PAGE_BATTING_REGISTER = 2;
constexpr int16_t LETTER_PAGE_PITCHING_REGISTER = 3;

// Content writers: false, writing nothing, without a file or a known
// league, and (letter pages) for a letter that is neither empty nor one
// ASCII letter.
bool write_history_all_players_index(DATA_FILE *file, int32_t league_id);
bool write_history_players_by_letter(DATA_FILE *file, int32_t league_id, const std::string &letter);
bool write_history_players_batting_reg_by_letter(DATA_FILE *file, int32_t league_id, const std::string &letter);
bool write_history_players_pitching_reg_by_letter(DATA_FILE *file, int32_t league_id, const std::string &letter);

// The 26 letters linked to the letter's page of the kind, the given letter
// (compared upper-cased) plain; an empty letter links all 26.
void add_player_menu(DATA_FILE *file, const LEAGUE *league, int16_t kind, const std::string &letter);
// The three kinds of page of the letter, the current one plain.
void add_players_by_letter_sub_menu(DATA_FILE *file, const LEAGUE *league, int16_t kind, const std::string &letter);
