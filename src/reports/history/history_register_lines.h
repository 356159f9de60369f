// history_register_lines.h - what the history registers share: the table
// whose column heads come before the first line and again after every
// 30th, and the tokens of a register line's player, batting and pitching
// totals.
#pragma once

#include <cstdint>

class BATTING_STATS;
class DATA_FILE;
class PITCHING_STATS;
class PLAYER;
class TEMPLATES_ENGINE;

constexpr int32_t REGISTER_LINES_PER_HEAD = 30;

// The column heads before the first line and after every 30th.
class REGISTER_TABLE {
public:
    REGISTER_TABLE(const char *head, const char *head_again, DATA_FILE *file);
    // Writes the heads due before the next line; gives its CLASS.
    const char *before_line();
    void after_line();
    int32_t count() const { return written; }

private:
    TEMPLATES_ENGINE &head;
    TEMPLATES_ENGINE &head_again;
    DATA_FILE *file;
    int32_t written = 0;
};

// Emptied, then written.
void write_register_piece(TEMPLATES_ENGINE &piece, DATA_FILE *file);

// G, GS, AB ... VORP; W, L, Pct, ERA ... SO.
void set_register_batting_tokens(TEMPLATES_ENGINE &line, const BATTING_STATS &b);
void set_register_pitching_tokens(TEMPLATES_ENGINE &line, const PITCHING_STATS &p);
// The same without GS and VORP; without GS and HR.
void set_register_batting_count_tokens(TEMPLATES_ENGINE &line, const BATTING_STATS &b);
void set_register_pitching_core_tokens(TEMPLATES_ENGINE &line, const PITCHING_STATS &p);
// Player_ID, Player_Name (full, without nickname) and CLASS.
void set_register_player_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, const char *line_class);
