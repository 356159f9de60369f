// history_register_lines.cpp - the register table and line tokens.
#include "reports/history/history_register_lines.h"

#include <string>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

// Provides the shared parts of register tables: REGISTER_TABLE tracks heads and shading, and the
// token setters fill a player's line. For a line the caller takes the class from before_line,
// fills and writes the line, then calls after_line, which advances the count. The constructor
// keeps references to both head templates and writes nothing. The setters do not clear the line,
// so values from the previous player stay unless they are overwritten or cleared by the caller.
REGISTER_TABLE::REGISTER_TABLE(const char *head, const char *head_again, DATA_FILE *file)
    : head(league_page_template(head)), head_again(league_page_template(head_again)), file(file)
{
}

const char *REGISTER_TABLE::before_line()
{
    // The head waits for the first line, so a table that gets no lines writes no head.
    if (written == 0)
        write_register_piece(head, file);
    // Counts from 0: the first line is "g", the second "", the third "g". A repeated head does not
    // reset the count.
    return written % 2 == 0 ? "g" : "";
}

void REGISTER_TABLE::after_line()
{
    // Counted before the test, so the head is repeated after a full block of lines and not after
    // the first.
    ++written;
    if (written % REGISTER_LINES_PER_HEAD == 0)
        write_register_piece(head_again, file);
}

void write_register_piece(TEMPLATES_ENGINE &piece, DATA_FILE *file)
{
    piece.clear_token_values();
    piece.write_template(file);
}

void set_register_batting_count_tokens(TEMPLATES_ENGINE &line, const BATTING_STATS &b)
{
    line.set_token("G", std::to_string(b.g).c_str());
    line.set_token("AB", std::to_string(b.ab).c_str());
    line.set_token("R", std::to_string(b.r).c_str());
    line.set_token("H", std::to_string(b.h).c_str());
    line.set_token("2B", std::to_string(b.d).c_str());
    line.set_token("3B", std::to_string(b.t).c_str());
    line.set_token("HR", std::to_string(b.hr).c_str());
    line.set_token("RBI", std::to_string(b.rbi).c_str());
    line.set_token("SB", std::to_string(b.sb).c_str());
    line.set_token("CS", std::to_string(b.cs).c_str());
    line.set_token("BB", std::to_string(b.bb).c_str());
    line.set_token("SO", std::to_string(b.k).c_str());
    // The four rates are read as stored, so they must be up to date in the stats passed in.
    line.set_token("AVG", rate_to_text_3(b.avg));
    line.set_token("OBP", rate_to_text_3(b.obp));
    line.set_token("SLG", rate_to_text_3(b.slg));
    line.set_token("OPS", rate_to_text_3(b.ops));
}

void set_register_batting_tokens(TEMPLATES_ENGINE &line, const BATTING_STATS &b)
{
    set_register_batting_count_tokens(line, b);
    line.set_token("GS", std::to_string(b.gs).c_str());
    line.set_token("VORP", decimals_text(1, b.vorp).c_str());
}

void set_register_pitching_core_tokens(TEMPLATES_ENGINE &line, const PITCHING_STATS &p)
{
    // A pitcher without decisions gets a rate of 0 instead of a division by zero. 12 wins and 8
    // losses give 12 / 20 = 0.6; the cast keeps the division from being done in integers.
    const int32_t decisions = p.w + p.l;
    line.set_token("W", std::to_string(p.w).c_str());
    line.set_token("L", std::to_string(p.l).c_str());
    line.set_token("Pct", rate_to_text_3(decisions > 0 ? static_cast<double>(p.w) / decisions : 0.0));
    line.set_token("ERA", decimals_text(2, p.era).c_str());
    line.set_token("G", std::to_string(p.g).c_str());
    line.set_token("CG", std::to_string(p.cg).c_str());
    line.set_token("SHO", std::to_string(p.sho).c_str());
    line.set_token("SV", std::to_string(p.s).c_str());
    line.set_token("IP", innings_text(p.ip, p.ipf).c_str());
    line.set_token("H", std::to_string(p.ha).c_str());
    line.set_token("ER", std::to_string(p.er).c_str());
    line.set_token("BB", std::to_string(p.bb).c_str());
    line.set_token("SO", std::to_string(p.k).c_str());
}

void set_register_pitching_tokens(TEMPLATES_ENGINE &line, const PITCHING_STATS &p)
{
    // The core set leaves out GS and HR, so a caller whose line lacks those columns can use it
    // alone.
    set_register_pitching_core_tokens(line, p);
    line.set_token("GS", std::to_string(p.gs).c_str());
    line.set_token("HR", std::to_string(p.hra).c_str());
}

// Player id and name of a line.
void set_register_player_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, const char *line_class)
{
    line.set_token("Player_ID", std::to_string(player.player_id).c_str());
    line.set_text_token("Player_Name", player.get_full_name(false).c_str());
    // Set even when the class is "", which replaces the shade left by the line before.
    line.set_token("CLASS", line_class);
}

