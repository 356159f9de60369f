// game_log_lines.cpp - the game log's line for each game log event.
#include "engine/commentary/game_log_lines.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/commentary/crowd.h"
#include "engine/game.h"
#include "engine/game_log.h"
#include "engine/game_replay.h"
#include "engine/model/hit_zones.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

constexpr int32_t GAME_LOG_LINES_BO_SQUEEZE = 4;

// The line being made, written where it is kept: in the game's log text,
// or in a text of its own while the lines go to the display. Each line is
// begun and written before the next, and routing is read once, when it
// begins. Their addresses are never taken, so that the characters written
// are known not to move them.
constexpr size_t LINE_ROOM = 256;   // most lines' length; a longer one widens
GAME_LOG_TEXT shown_line;
GAME_LOG_TEXT *line_text = &shown_line;
char *line_at = nullptr;    // where the next character goes
char *line_end = nullptr;   // the end of the room for it
bool line_to_display = false;
int line_kind = GAME_LOG_PLAY;

bool routing(const GAME *game)
{
    return game->log_line_to_display != 0;
}

// Room for more characters than are left: the text may move.
[[gnu::noinline]] void widen_line(size_t more)
{
    const size_t room = std::max(more, LINE_ROOM);
    line_at = line_text->widen_line(line_at, room);
    line_end = line_at + room;
}

// Literals are measured where they are written, so most copies are of a
// size known there. No text handed here is null: the table texts, zone
// codes and ordinals always have one.
[[gnu::always_inline]] inline void add(std::string_view text)
{
    if (text.empty())
        return;
    if (text.size() > static_cast<size_t>(line_end - line_at)) [[unlikely]]
        widen_line(text.size());
    std::memcpy(line_at, text.data(), text.size());
    line_at += text.size();
}

[[gnu::always_inline]] inline void add(char c)
{
    if (line_at == line_end) [[unlikely]]
        widen_line(1);
    *line_at++ = c;
}

// Written without printf: a season's logs hold millions of counts.
void add(int32_t value)
{
    constexpr size_t MOST_DIGITS = 11;   // "-2147483648"
    if (static_cast<size_t>(line_end - line_at) < MOST_DIGITS) [[unlikely]]
        widen_line(MOST_DIGITS);
    line_at = std::to_chars(line_at, line_end, value).ptr;
}

// "1st", "22nd": the number and its suffix appended, not made in the
// shared number ring first; every half inning's two lines carry one.
void add_ordinal(int32_t value)
{
    add(value);
    // Every suffix is two letters: copied as two, not measured.
    const char *suffix = ordinal_suffix(value);
    assert(std::strlen(suffix) == 2);
    add(std::string_view(suffix, 2));
}

// The anchor is cut where the shared buffer it was once copied through
// would have cut it.
void add_link(const PLAYER *player)
{
    add(person_html_link(*player).substr(0, SHARED_URL_BUFFER_SIZE - 1));
}

// The kind's prefix on a stored line; none on the display.
[[gnu::always_inline]] inline void begin(GAME *game, int kind)
{
    line_kind = kind;
    line_to_display = routing(game);
    if (line_to_display) {
        shown_line.clear();
        line_text = &shown_line;
    } else {
        line_text = &game->game_log_lines;
    }
    line_at = line_text->open_line(LINE_ROOM);
    line_end = line_at + LINE_ROOM;
    if (!line_to_display)
        add(game_log_prefix(kind));
}

// text: the first characters, after the kind's prefix when stored.
[[gnu::always_inline]] inline void begin_line(GAME *game, int kind, std::string_view text = {})
{
    begin(game, kind);
    add(text);
}

void write_line(GAME *game)
{
    line_text->close_line(line_at);
    if (line_to_display)
        add_game_log_line(game, shown_line.line(0), line_kind);
}

void write_text(GAME *game, std::string_view text)
{
    add_game_log_line(game, text, GAME_LOG_PLAY);
}

// A count's part: nearly always one digit, written without to_chars.
[[gnu::always_inline]] inline void add_count_part(int32_t value)
{
    if (value >= 0 && value <= 9)
        add(static_cast<char>('0' + value));
    else
        add(value);
}

// The count before the pitch: "1-2: ", or "1-2 Pitch: " on the display,
// and the text after it: most lines of a log begin so.
[[gnu::always_inline]] inline void begin_with_count(GAME *game, std::string_view text = {})
{
    begin(game, GAME_LOG_PLAY);
    add_count_part(game->balls);
    add('-');
    add_count_part(game->strikes);
    if (line_to_display)
        add(" Pitch: ");
    else
        add(": ");
    add(text);
}

// On the display only: the count the pitch leaves.
void add_new_count(const GAME *game, int balls, int strikes)
{
    if (!routing(game))
        return;
    add(", count goes to ");
    add(balls);
    add("-");
    add(strikes);
}

void add_location(const GAME *game)
{
    switch (game->batted_ball_type) {
    case BB_GROUNDBALL: add(" (Groundball, "); break;
    case BB_LINE_DRIVE: add(" (Line Drive, "); break;
    case BB_FLYBALL: add(" (Flyball, "); break;
    case BB_POPUP: add(" (Popup, "); break;
    default: add(" ("); break;
    }
    add(hit_zone_code(game->hit_zone));
    add(")");
}

// The fielders of the play by their scoring numbers: who played the ball,
// who took the throw (none when 0 or unset), who took the next one.
int32_t first_fielder(const GAME *game)
{
    return game->fielder;
}

int32_t second_fielder(const GAME *game)
{
    return game->throw_target > 0 ? game->throw_target : 0;
}

int32_t third_fielder(const GAME *game)
{
    return game->relay_target > 0 ? game->relay_target : 0;
}

void add_fielders(int32_t a, int32_t b)
{
    add(a);
    add("-");
    add(b);
}

// On the display, a ball in play sounds as its commentary would have.
void queue_hit_cue(GAME *game, bool single)
{
    if (!routing(game))
        return;
    queue_hit_sound(game, !single);
}

const char *base_name(int base)   // 0 first .. 2 third
{
    return base == 0 ? "First" : base == 1 ? "Second" : "Third";
}

// ---- pitches and plate appearances

void called_strike_line(GAME *game, const PLAY_EVENT &)
{
    begin_with_count(game, "Called Strike");
    add_new_count(game, game->balls, game->strikes + 1);
    write_line(game);
}

void swinging_strike_line(GAME *game, const PLAY_EVENT &)
{
    begin_with_count(game, "Swinging Strike");
    add_new_count(game, game->balls, game->strikes + 1);
    write_line(game);
}

void ball_line(GAME *game, const PLAY_EVENT &)
{
    begin_with_count(game, "Ball");
    add_new_count(game, game->balls + 1, game->strikes);
    write_line(game);
}

void foul_ball_line(GAME *game, const PLAY_EVENT &)
{
    begin_with_count(game, "Foul Ball, location: ");
    if (game->hit_zone >= 0 && game->hit_zone < HIT_ZONE_COUNT) {
        add(hit_zone_code(game->hit_zone));
    } else {
        add("UNKNOWN ");
        add(game->hit_zone);
    }
    if (game->strikes < 2)
        add_new_count(game, game->balls, game->strikes + 1);
    write_line(game);
}

void strikeout_line(GAME *game, const PLAY_EVENT &event)
{
    begin_with_count(game, "Strikes out ");
    add(game->pitch && game->pitch->result == PR_SWINGING_STRIKE ? " swinging" : " looking");
    switch (event.values[0]) {
    case 1: add(" <b>wild pitch, reaches first!</b>"); break;
    case 2: add(" <b>passed ball, reaches first!</b>"); break;
    case 3: add(", 2-3 out at first."); break;
    default: break;
    }
    write_line(game);
}

void walk_line(GAME *game, const PLAY_EVENT &event)
{
    begin_with_count(game, event.values[0] == 1 ? "Intentional Walk" : "Base on Balls");
    write_line(game);
}

void interference_line(GAME *game, const PLAY_EVENT &)
{
    begin_with_count(game, "Reaches on Catchers interference");
    write_line(game);
}

void hit_by_pitch_line(GAME *game, const PLAY_EVENT &)
{
    begin_with_count(game, "Hit by Pitch");
    write_line(game);
}

// ---- hits

void single_line(GAME *game, const PLAY_EVENT &event)
{
    queue_hit_cue(game, true);
    begin_with_count(game, "<b>SINGLE</b> ");
    add_location(game);
    if (event.values[0] == 1)
        add(" - OUT at second base trying to stretch hit.");
    else if (event.values[0] == 2 || event.values[0] == 3)
        add(" - runner OUT being hit by batted ball.");
    if (game->infield_hit)
        add(" (infield hit)");
    write_line(game);
}

void double_line(GAME *game, const PLAY_EVENT &event)
{
    queue_hit_cue(game, false);
    begin_with_count(game, "<b>DOUBLE</b> ");
    add_location(game);
    if (event.values[0] == 1)
        add(" - OUT at third base trying to stretch hit.");
    write_line(game);
}

void triple_line(GAME *game, const PLAY_EVENT &)
{
    queue_hit_cue(game, false);
    begin_with_count(game, "<b>TRIPLE</b> ");
    add_location(game);
    write_line(game);
}

// The kind of home run comes from the runners on base, not from the runs
// the play has counted so far.
void home_run_line(GAME *game, const PLAY_EVENT &event)
{
    static const char *const KINDS[] = {" <b>SOLO HOME RUN</b> ", " <b>2-RUN HOME RUN</b> ",
                                        " <b>3-RUN HOME RUN</b> ", " <b>GRAND SLAM HOME RUN</b> "};
    queue_hit_cue(game, false);
    begin_with_count(game, KINDS[count_runners_on_base(game)]);
    add_location(game);
    if (event.values[0] == 1) {
        add(" (Inside the Park)");
    } else {
        add(", Distance : ");
        add(game->home_run_distance);
        add(" ft");
    }
    write_line(game);
}

// ---- outs

void add_base_of_play(int32_t base)
{
    if (base == 4)
        add("home");
    else
        add_ordinal(base);
}

// kind: the engine's kind of ground-ball play; base: 1 the batter at first,
// 2 second, 3 third, 4 home; safe: the runner beat the throw.
void ground_out_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t kind = event.values[0], base = event.values[1], safe = event.values[2];
    queue_hit_cue(game, false);
    begin_with_count(game);
    if (base == 1) {
        add("Ground out ");
    } else {
        add(safe == 1 ? "Fielders Choice attempt at " : "Fielders Choice at ");
        add_base_of_play(base);
        add(safe == 1 ? ", Runner SAFE. " : ", ");
    }
    const bool unassisted = kind == 3 || kind == 11 || kind == 12 || kind == 13;
    if (second_fielder(game) == 0 || unassisted) {
        add("U");
        add(first_fielder(game));
    } else {
        if (kind == 4)
            add("1-");
        add_fielders(first_fielder(game), second_fielder(game));
    }
    add_location(game);
    write_line(game);
}

void fly_out_line(GAME *game, const PLAY_EVENT &)
{
    queue_hit_cue(game, false);
    begin_with_count(game, " Fly out, F");
    add(first_fielder(game));
    add(" ");
    add_location(game);
    write_line(game);
}

// kind; the base of a fielder's choice; a line drive simply caught; only
// the first out made (a fielder's choice, not a double play).
void double_play_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t kind = event.values[0], base = event.values[1];
    const bool caught = event.values[2] == 1, first_out_only = event.values[3] == 1;
    if ((kind == 0 || kind == 1) && caught) {
        fly_out_line(game, event);
        return;
    }
    const int32_t f1 = first_fielder(game), f2 = second_fielder(game), f3 = third_fielder(game);
    queue_hit_cue(game, false);
    begin_with_count(game);
    switch (kind) {
    case 0:
        add("Lined into DP, U");
        add(f1);
        break;
    case 1:
        add("Lined into DP, ");
        add_fielders(f1, f2);
        break;
    case 17:
        add(first_out_only ? "Grounds into fielders choice " : "Grounds into double play, ");
        add_fielders(f1, f2);
        if (!first_out_only) {
            add("-");
            add(f3);
        }
        break;
    case 18:
    case 20:
    case 24:
        add(first_out_only ? "Fielders Choice at 2nd, " : "Grounds into double play, ");
        add_fielders(f1, f2);
        if (!first_out_only) {
            add("-");
            add(f3);
        }
        break;
    case 19:
    case 22:
        if (first_out_only) {
            add("Fielders Choice at ");
            add_ordinal(base);
            add(", U");
            add(f1);
        } else {
            add("Grounds into double play, U");
            add(f1);
            add("-3");
        }
        break;
    case 21:
        add(first_out_only ? "Grounds out, U" : "Grounds into double play, U");
        add(f1);
        if (!first_out_only)
            add("-6");
        break;
    default: break;
    }
    add_location(game);
    write_line(game);
}

void triple_play_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t kind = event.values[0], variant = event.values[1];
    const int32_t f1 = first_fielder(game), f2 = second_fielder(game), f3 = third_fielder(game);
    queue_hit_cue(game, false);
    begin_with_count(game);
    if (kind == 23) {
        add(variant == 1 ? "Grounds into DOUBLE play, U" : "Grounds into TRIPLE play, U");
        add_fielders(f1, f2);
        if (variant == 1) {
            add("-");
            add(f3);
        }
    } else if (kind == 3) {
        add("Lines into TRIPLE play, U");
        add(f1);
    } else if (kind == 2) {
        add("Lines into TRIPLE play, ");
        add(f1);
        if (f2 != f1) {
            add("-");
            add(f2);
        }
        add("-");
        add(f3);
    }
    add_location(game);
    write_line(game);
}

// kind; the fielder charged, by his scoring number.
void error_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t kind = event.values[0], charged = event.values[1];
    if (kind < 0 || kind > 6)
        return;
    queue_hit_cue(game, false);
    if (kind <= 1)
        begin_with_count(game);
    else
        begin_line(game, GAME_LOG_PLAY);
    switch (kind) {
    case 0: add(game->batted_ball_type == BB_GROUNDBALL ? "Reached on error, E" : "Reached on Error, E"); break;
    case 1: add("Reached on error, E"); break;
    case 2: add("Error on foul ball, E"); break;
    case 3: add("Reached via error on receiving a throw, E"); break;
    case 4: add("Single, Error in OF, E"); break;
    case 5: add("Throwing error, E"); break;
    default: add("Throwing error on steal attempt, E"); break;
    }
    add(charged);
    if (kind <= 1)
        add_location(game);
    else if (kind == 4)
        add(", batter to second base");
    write_line(game);
}

// ---- runners

// The runner's base before the play (0 first .. 2 third), the bases he went.
void runner_advance_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t base = event.values[0], bases = event.values[1];
    if (base < 0 || base >= GAME_BASES || !game->runner[base])
        return;
    const PLAYER *runner = game->runner[base];
    // From third he scores whatever the count of bases says.
    const int32_t to_base = base == 2 ? 3 : base + bases;   // 3 home
    if (base < 2 && (bases < 1 || to_base > 3))
        return;
    begin_line(game, GAME_LOG_PLAY, to_base == 3 ? "<b>" : "");
    add_link(runner);
    add(to_base == 1 ? " to second" : to_base == 2 ? " to third" : " scores</b>");
    write_line(game);
}

// The runner's base (1 first .. 3 third), out, tag-up, the throw and the
// trailing runner's target (0 second, 1 third).
const char *advance_decision_text(const GAME *game, const PLAY_EVENT &event)
{
    const int32_t base = event.values[0], out = event.values[1], tag_up = event.values[2];
    const int32_t throw_kind = event.values[3], trailing = event.values[4];
    if ((base == 1 || base == 2) && !game->runner[base - 1])
        return nullptr;
    if (base == 1)
        return out == 0 ? "Runner from 1st tags up, SAFE at 2nd" : "Runner from 1st tags up, OUT at 2nd";
    if (base == 2 && tag_up == 1) {
        if (out != 0)
            return "Runner from 2nd tags up, OUT at 3rd";
        return throw_kind == 1 ? "Runner from 2nd tags up, SAFE at 3rd, no throw"
                               : "Runner from 2nd tags up, SAFE at 3rd with throw";
    }
    if (base == 2) {
        if (out == 1)
            return "Runner from 2nd tries for 3rd, OUT!";
        switch (throw_kind) {
        case 0: return "Runner from 2nd tries for 3rd, SAFE, no throw or cutoff";
        case 1: return "Runner from 2nd tries for 3rd, SAFE, throw made to third";
        case 2: return "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, SAFE!";
        case 3: return "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, OUT!";
        default: return nullptr;
        }
    }
    if (base != 3)
        return nullptr;
    if (tag_up == 1) {
        if (out != 0)
            return "Runner from 3rd tags up, OUT at HOME";
        if (throw_kind == 0)
            return "<b>Runner from 3rd tags up, SCORES, no throw</b>";
        return throw_kind == 1 ? "<b>Runner from 3rd tags up, SCORES, throw made</b>" : nullptr;
    }
    if (out == 1) {
        switch (throw_kind) {
        case 1: return "Runner from 2nd tries for 3rd, throw and SAFE!";
        case 2: return "Runner from 2nd tries for 3rd, throw and OUT! Double Play!";
        case 3: return "<b>Runner from 2nd tries for 3rd, throw and ERROR! Runner scores!</b>";
        default: return "Runner from 3rd tries for Home, throw and OUT!";
        }
    }
    switch (throw_kind) {
    case 0:
    case 1:
        if (trailing != 0 && trailing != 1)
            return nullptr;
        return throw_kind == 0 ? "<b>Runner from 3rd tries for Home, SAFE, no throw or cutoff</b>"
                               : "<b>Runner from 3rd tries for Home, SAFE, throw made home</b>";
    case 2:
        if (trailing == 0)
            return "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at second!</b>";
        return trailing == 1
                   ? "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at third!</b>"
                   : nullptr;
    case 3:
        if (trailing == 0)
            return "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at second!</b>";
        return trailing == 1
                   ? "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at third!</b>"
                   : nullptr;
    default: return nullptr;
    }
}

void advance_decision_line(GAME *game, const PLAY_EVENT &event)
{
    if (const char *text = advance_decision_text(game, event))
        write_text(game, text);
}

// The base stolen (1 second, 2 third, 3 home), caught, -, strike three.
void steal_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t base = event.values[0], caught = event.values[1];
    if (base < 1 || base > 3 || (caught != 0 && caught != 1))
        return;
    const PLAYER *runner = game->runner[base - 1];
    if (!runner)
        return;
    static const char *const STOLEN[] = {" steals 2nd base", " steals 3rd base", " is safe"};
    static const char *const CAUGHT[] = {" is caught stealing 2nd base", " is caught stealing 3rd base", " is out"};
    static const char *const STRIKEOUTS[] = {"A strikeout!", "That's a strikeout!", "Strikeout!"};
    // The steal of home's bold mark closes on either result.
    const bool bold = base == 3 && game->batting_order_call != GAME_LOG_LINES_BO_SQUEEZE;
    if (base == 3)
        begin_line(game, GAME_LOG_PLAY, bold ? "<b>Steal of home, " : "Squeeze bunt is on, ");
    else
        begin_line(game, GAME_LOG_PLAY);
    add_link(runner);
    add(caught ? CAUGHT[base - 1] : STOLEN[base - 1]);
    if (bold)
        add("</b>");
    write_line(game);
    if (event.values[3] == 1)
        write_text(game, STRIKEOUTS[base - 1]);
}

void balk_line(GAME *game, const PLAY_EVENT &)
{
    write_text(game, "Balk!");
}

void wild_pitch_line(GAME *game, const PLAY_EVENT &)
{
    write_text(game, "Wild Pitch!");
}

void passed_ball_line(GAME *game, const PLAY_EVENT &)
{
    write_text(game, "Passed Ball!");
}

// The base (0 first .. 2 third); 0 the runner got back, 1 picked off, 2 an
// error. A throw that changed nothing is only worth a line to a watcher.
void pickoff_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t base = event.values[0], result = event.values[1];
    if (base < 0 || base >= GAME_BASES || !game->runner[base] || result < 0 || result > 2)
        return;
    if (result == 0 && game->automatic)
        return;
    begin_line(game, GAME_LOG_PLAY, "Pickoff Throw to ");
    add(base_name(base));
    add(result == 0 ? " - No movement." : result == 1 ? " - Out!" : " - Error! E1");
    write_line(game);
}

// ---- bunts

void add_bunt_fielders(const GAME *game)
{
    const int32_t f1 = first_fielder(game), f2 = second_fielder(game);
    add(" ");
    if (f1 == f2) {
        add("U");
        add(f1);
    } else {
        add_fielders(f1, f2);
    }
}

// The bunt put in play: p2 the play, p3 how it ended.
void add_bunt_in_play(const GAME *game, int32_t play, int32_t result)
{
    switch (play) {
    case 0:
    case 1:
        if (result != 0 && result != 1)
            return;
        add(play == 0 ? "Bunt for hit - play at first, batter " : "Sac Bunt - play at first, batter ");
        add(result == 0 ? "safe!" : "OUT!");
        if (result == 1)
            add_bunt_fielders(game);
        return;
    case 2:
    case 3: {
        const char *base = play == 2 ? "second" : "third";
        if (result < 0 || result > 2)
            return;
        add("Sac Bunt - play at ");
        add(base);
        add(result == 0 ? ", runner safe!" : result == 1 ? ", runner OUT!" : ", runner OUT -> throw to first, DP!");
        if (result == 1)
            add_bunt_fielders(game);
        return;
    }
    case 4:
        switch (result) {
        case 0: add("Squeeze Bunt - play at first, runner scores, batter safe!"); return;
        case 1:
            add("Squeeze Bunt - play at first, runner scores, batter OUT!");
            add_bunt_fielders(game);
            return;
        case 2: add("<b>Squeeze Bunt - play home, runner scores, batter safe!</b>"); return;
        default:
            add("Squeeze Bunt - play home, runner OUT, batter safe!");
            add_bunt_fielders(game);
            return;
        }
    case 5:
        if (result == 1) {
            add("Bunt - Flyout - DP at third!");
            add_bunt_fielders(game);
        } else {
            add("Bunt - Flyout!");
            add(" F");
            add(first_fielder(game));
        }
        return;
    default: return;
    }
}

// The stage (0 taken, 1 missed, 2 foul, 3 in play) and its detail.
void bunt_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t stage = event.values[0], play = event.values[1], result = event.values[2];
    if (stage == 2 || stage == 3)
        queue_hit_cue(game, false);
    begin_with_count(game);
    switch (stage) {
    case 0: add("Ball"); break;
    case 1: add(play == 0 ? "Bunt missed!" : "Bunt missed, Strikeout!"); break;
    case 2:
        add("Bunted foul");
        if (play == 1)
            add(", Strikeout!");
        break;
    case 3: add_bunt_in_play(game, play, result); break;
    default: break;
    }
    write_line(game);
}

// ---- substitutions

// p1 1..3: the pinch runner now on that base; otherwise the batter.
void batter_line(GAME *game, const PLAY_EVENT &event)
{
    const int32_t base = event.values[0];
    if (base >= 1 && base <= 3) {
        const PLAYER *runner = game->runner[base - 1];
        if (!runner)
            return;
        begin_line(game, GAME_LOG_BATTER, "Pinch Runner at ");
        add_ordinal(base);
        add(" ");
        add_link(runner);
        add(": ");
        write_line(game);
        return;
    }
    const PLAYER *batter = game->batter;
    if (!batter)
        return;
    const bool first_time_up = !batter->cur_game_batting_line || batter->cur_game_batting_line->pa == 0;
    const bool pinch_hitting = first_time_up && batter->game_position == GP_PINCH_HITTER;
    begin_line(game, GAME_LOG_BATTER, pinch_hitting ? "Pinch Hitting: " : "Batting: ");
    add(get_side_letter(batter->bats));
    add("HB ");
    add_link(batter);
    write_line(game);
}

void add_pitcher(const PLAYER *pitcher)
{
    add(get_side_letter(pitcher->throws));
    add("HP ");
    add_link(pitcher);
}

void pitcher_line(GAME *game, const PLAY_EVENT &)
{
    if (!game->pitcher)
        return;
    begin_line(game, GAME_LOG_BATTER, "Pitching: ");
    add_pitcher(game->pitcher);
    write_line(game);
}

void defensive_change_line(GAME *game, const PLAY_EVENT &event)
{
    static const char *const POSITIONS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    const int32_t position = event.values[0];
    const PLAYER *player = position >= 1 && position <= 9 ? game->get_fielder_at(position) : nullptr;
    if (!player)
        return;
    begin_line(game, GAME_LOG_BATTER, position >= 7 ? "Now in " : "Now at ");
    add(POSITIONS[position - 1]);
    add(": ");
    add_link(player);
    write_line(game);
}

// ---- the game and the half inning

void add_team_name(const GAME *game, int side, bool with_nickname)
{
    if (const TEAM *team = game->teams[side]) {
        static std::string name;
        name.clear();
        team->append_name(&name, with_nickname);
        add(name);
    } else {
        add(" ");
    }
}

int32_t side_runs(const GAME *game, int side)
{
    return side == 0 ? game->scheduled_game->runs0 : game->scheduled_game->runs1;
}

// A tied game lists the home side first.
void game_over_line(GAME *game, const PLAY_EVENT &)
{
    const int winner = side_runs(game, 0) > side_runs(game, 1) ? 0 : 1;
    begin_line(game, GAME_LOG_HEADING, "Game Over ... ");
    add_team_name(game, winner, false);
    add(" defeats ");
    add_team_name(game, 1 - winner, false);
    add(", ");
    add(side_runs(game, winner));
    add(" to ");
    add(side_runs(game, 1 - winner));
    write_line(game);
}

void begin_half_inning(GAME *game, int kind)
{
    begin_line(game, kind, game->batting_side == 0 ? "Top of the " : "Bottom of the ");
    add_ordinal(game->scheduled_game->innings);
}

// The score counts the runs of the play that made the third out.
void half_inning_summary_line(GAME *game, const PLAY_EVENT &)
{
    begin_half_inning(game, GAME_LOG_SUMMARY);
    add(" over -  ");
    add(game->inning_runs);
    add(" run(s), ");
    add(game->inning_hits);
    add(" hit(s), ");
    add(game->inning_errors);
    add(" error(s), ");
    add(game->inning_left_on_base);
    add(" left on base; ");
    for (int side = 0; side < GAME_SIDES; ++side) {
        int32_t runs = side_runs(game, side);
        if (side == game->batting_side)
            runs += game->runners_scored.count();
        add_team_name(game, side, false);
        add(" ");
        add(runs);
        if (side == 0)
            add(" - ");
    }
    write_line(game);
}

void half_inning_header_line(GAME *game, const PLAY_EVENT &)
{
    begin_half_inning(game, GAME_LOG_HEADING);
    add(" -  ");
    add_team_name(game, game->batting_side, true);
    add(" batting - Pitching for ");
    add_team_name(game, game->fielding_side, true);
    add(" : ");
    if (game->pitcher)
        add_pitcher(game->pitcher);
    write_line(game);
}

// p1 the play, p2 its ending (1 the out).
void rare_play_line(GAME *game, const PLAY_EVENT &event)
{
    const bool out = event.values[1] == 1;
    switch (event.values[0]) {
    case 0: write_text(game, "Hidden ball trick at third base, runner out!"); break;
    case 1: write_text(game, "SINGLE, but batter called out on appeal for missing first base!"); break;
    case 2: write_text(game, out ? "SINGLE, thrown out at second!" : "SINGLE."); break;
    case 3:
        write_text(game, out ? "Runner from 2nd tries for 3rd, OUT after rundown."
                             : "Runner from 2nd tries for 3rd, SAFE after rundown.");
        break;
    default: break;
    }
}

// By GAME_LOG_CODE.
constexpr GAME_LOG_LINE_ROUTINE LINE_ROUTINES[GLC_LAST + 1] = {
    called_strike_line,         // 0
    swinging_strike_line,       // 1
    ball_line,                  // 2
    foul_ball_line,             // 3
    strikeout_line,             // 4
    walk_line,                  // 5
    interference_line,          // 6
    hit_by_pitch_line,          // 7
    single_line,                // 8
    double_line,                // 9
    nullptr,                    // 10 the batter reaches second
    triple_line,                // 11
    home_run_line,              // 12
    ground_out_line,            // 13
    fly_out_line,               // 14
    double_play_line,           // 15
    triple_play_line,           // 16
    error_line,                 // 17
    runner_advance_line,        // 18
    nullptr,                    // 19 the runner goes
    advance_decision_line,      // 20
    steal_line,                 // 21
    balk_line,                  // 22
    wild_pitch_line,            // 23
    passed_ball_line,           // 24
    pickoff_line,               // 25
    nullptr,                    // 26 the dispatcher writes the catcher's pickoff
    bunt_line,                  // 27
    batter_line,                // 28
    pitcher_line,               // 29
    defensive_change_line,      // 30
    nullptr,                    // 31 the welcome
    game_over_line,             // 32
    half_inning_summary_line,   // 33
    half_inning_header_line,    // 34
    nullptr,                    // 35 the plate appearance's summary
    rare_play_line,             // 36
};

}   // namespace

GAME_LOG_LINE_ROUTINE game_log_line_routine(int code)
{
    return code >= 0 && code <= GLC_LAST ? LINE_ROUTINES[code] : nullptr;
}
