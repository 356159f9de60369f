// text_game_tokens.cpp - the "game" tokens of the commentary: names of the
// players and teams on the field, the count, the score, the inning, the
// pitch and the play.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/game.h"
#include "engine/texts/text_game_locations.h"
#include "engine/texts/text_game_view.h"
#include "engine/texts/text_handler_families.h"
#include "engine/texts/text_handler_support.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "platform/vond_string.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_category_ids.h"
#include "utilities/text_engine.h"

namespace {

// Turns the name of a game token into words or a number taken from the running game.
// replace_record_game_token fetches the game from the category's arguments, game_tokens maps the
// name to an integer code, and replace_with_game splits that code and writes the text into out.
// Simple fields are written on the spot; the rest goes to the small helpers here, to
// text_game_view and to text_game_locations. The lookup table is the sole state kept, built on the
// first lookup and constant afterwards. When the player, team or park behind a token is null, out
// stays as the caller passed it.
enum GAME_TOKEN {
    GT_BALLPARK, GT_BATTER_POSITION, GT_STRIKES, GT_BALLS, GT_OUTS, GT_SCORE, GT_PITCH, GT_PITCH_SPEED,
    GT_PITCH_DESCRIPTION, GT_PITCH_LOCATION, GT_PITCHER, GT_BATTER, GT_AT_POSITION, GT_TEAM_AB, GT_TEAM_DEF,
    GT_TEAM_AB_NICK, GT_TEAM_DEF_NICK, GT_BASE, GT_FIELDING_AWARD, GT_DEFENSE_AWARD, GT_FIELDER, GT_FIELDER2,
    GT_FIELDER_OF, GT_FIELDER_POSITION, GT_RUNNERS, GT_INNING_ORDER, GT_INNING_ORDER_LONG, GT_HOMERUN_DISTANCE,
    GT_LEAD, GT_TRAIL, GT_OUTS_WORD, GT_FLYBALL_DEPTH, GT_FLYBALL_LOCATION, GT_BALL_DIRECTION,
    GT_GROUNDBALL_LOCATION, GT_COUNT_WORD, GT_COUNT_PLUS, GT_COUNT_PLUS_ORDER,
};

// Codes above the token's kind carry its detail: a position, a base, or a
// count-word table with its count.
constexpr int DETAIL = 100;

enum COUNT { BALLS, STRIKES, OUTS };

// A count-word token: the count it reads, what it adds, and its words for
// the count 0 to 3 (null: none).
struct COUNT_WORDS {
    const char *name;
    COUNT count;
    int added;
    const char *words[4];
};

// A row's position becomes the detail of its token's code, and count_word uses it as the index
// back into this array. The words are looked up by the raw count, so the addition is already
// worked into each row: with one out, "game outs+1 long" reads words[1], "two". A null marks a
// count with nothing to say, such as "game outs+2 long" with two outs.
constexpr COUNT_WORDS COUNT_WORD_TOKENS[] = {
    {"game balls word", BALLS, 0, {"0 balls", "1 ball", "2 balls", "3 balls"}},
    {"game balls long", BALLS, 0, {"no", "one", "two", "three"}},
    {"game balls long word", BALLS, 0, {"no balls", "one ball", "two balls", "three balls"}},
    {"game strikes long", STRIKES, 0, {"no", "one", "two", "three"}},
    {"game strikes long word", STRIKES, 0, {"no strikes", "one strike", "two strikes", "three strikes"}},
    {"game strikes word", STRIKES, 0, {"0 strikes", "1 strike", "2 strikes", "3 strikes"}},
    {"game outs long", OUTS, 0, {"no one", "one", "two", "three"}},
    {"game outs long word", OUTS, 0, {"no outs", "one out", "two outs", "three outs"}},
    {"game outs order long", OUTS, 0, {nullptr, "first", "second", "third"}},
    {"game outs+1 long", OUTS, 1, {"one", "two", "three", nullptr}},
    {"game outs+1 order long", OUTS, 1, {"first", "second", "third", nullptr}},
    {"game outs+1 long word", OUTS, 1, {"one out", "two outs", "three outs", nullptr}},
    {"game outs+2 long", OUTS, 2, {"two", "three", nullptr, nullptr}},
    {"game outs+2 order long", OUTS, 2, {"second", "third", nullptr, nullptr}},
    {"game outs+2 long word", OUTS, 2, {"two outs", "three outs", nullptr, nullptr}},
    {"game balls+1 long", BALLS, 1, {"one", "two", "three", "four"}},
    {"game balls+1 order long", BALLS, 1, {"first", "second", "third", "fourth"}},
    {"game strikes+1 long", STRIKES, 1, {"one", "two", "three", "four"}},
    {"game strikes+1 order long", STRIKES, 1, {"first", "second", "third", "fourth"}},
};

// Each row serves two tokens that share one sum: the number under name and the ordinal under
// order_name. Being computed, they have a value even where the word tables hold null: with two
// outs, "game outs+2" gives 4.
struct COUNT_PLUS {
    const char *name;
    const char *order_name;
    COUNT count;
    int added;
};

constexpr COUNT_PLUS COUNT_PLUS_TOKENS[] = {
    {"game outs+1", "game outs+1 order", OUTS, 1},
    {"game outs+2", "game outs+2 order", OUTS, 2},
    {"game balls+1", "game balls+1 order", BALLS, 1},
    {"game strikes+1", "game strikes+1 order", STRIKES, 1},
};

// The first call builds the table and later calls share it. It is const from then on, so a new
// token has to be entered inside the lambda.
const TEXT_TOKEN_TABLE &game_tokens()
{
    static const TEXT_TOKEN_TABLE table = [] {
        // For the fielders the detail is the position number, 2 for the catcher to 9 for right
        // field; for the bases it is the runner index, 0 to 2. "game shortstop" is 12 + 100 * 6 =
        // 612, which replace_with_game splits back into kind 12 and position 6. The scheme holds
        // while the enum has no more than 100 kinds.
        TEXT_TOKEN_TABLE built{
            {"game ballpark", GT_BALLPARK},
            {"game batter position", GT_BATTER_POSITION},
            {"game strikes", GT_STRIKES},
            {"game balls", GT_BALLS},
            {"game outs", GT_OUTS},
            {"game score", GT_SCORE},
            {"game pitch", GT_PITCH},
            {"game pitch speed", GT_PITCH_SPEED},
            {"game pitch description", GT_PITCH_DESCRIPTION},
            {"game pitch location", GT_PITCH_LOCATION},
            {"game pitcher", GT_PITCHER},
            {"game batter", GT_BATTER},
            {"game catcher", GT_AT_POSITION + DETAIL * 2},
            {"game firstbase", GT_AT_POSITION + DETAIL * 3},
            {"game secondbase", GT_AT_POSITION + DETAIL * 4},
            {"game thirdbase", GT_AT_POSITION + DETAIL * 5},
            {"game shortstop", GT_AT_POSITION + DETAIL * 6},
            {"game leftfield", GT_AT_POSITION + DETAIL * 7},
            {"game centerfield", GT_AT_POSITION + DETAIL * 8},
            {"game rightfield", GT_AT_POSITION + DETAIL * 9},
            {"game teamab", GT_TEAM_AB},
            {"game teamdef", GT_TEAM_DEF},
            {"game teamab nick", GT_TEAM_AB_NICK},
            {"game teamdef nick", GT_TEAM_DEF_NICK},
            {"game base1", GT_BASE},
            {"game base2", GT_BASE + DETAIL},
            {"game base3", GT_BASE + DETAIL * 2},
            {"game fielding award", GT_FIELDING_AWARD},
            {"game defenseaward", GT_DEFENSE_AWARD},
            {"game fielder", GT_FIELDER},
            {"game fielder2", GT_FIELDER2},
            {"game fielder of", GT_FIELDER_OF},
            {"game fielder position", GT_FIELDER_POSITION},
            {"game runners", GT_RUNNERS},
            {"game inning order", GT_INNING_ORDER},
            {"game inning order long", GT_INNING_ORDER_LONG},
            {"game homerun distance", GT_HOMERUN_DISTANCE},
            {"game run differential lead", GT_LEAD},
            {"game run differential trail", GT_TRAIL},
            {"game outs word", GT_OUTS_WORD},
            {"game flyball depth", GT_FLYBALL_DEPTH},
            {"game flyball location", GT_FLYBALL_LOCATION},
            {"game ball direction", GT_BALL_DIRECTION},
            {"game groundball location", GT_GROUNDBALL_LOCATION},
        };
        // These names come from the count tables themselves, so a row added there becomes a token
        // without an edit here. Index 8, "game outs order long", gets 35 + 100 * 8 = 835.
        for (int i = 0; i < static_cast<int>(std::size(COUNT_WORD_TOKENS)); ++i)
            built.add(COUNT_WORD_TOKENS[i].name, GT_COUNT_WORD + DETAIL * i);
        for (int i = 0; i < static_cast<int>(std::size(COUNT_PLUS_TOKENS)); ++i) {
            built.add(COUNT_PLUS_TOKENS[i].name, GT_COUNT_PLUS + DETAIL * i);
            built.add(COUNT_PLUS_TOKENS[i].order_name, GT_COUNT_PLUS_ORDER + DETAIL * i);
        }
        return built;
    }();
    return table;
}

int count_of(const GAME &game, COUNT count)
{
    switch (count) {
    case BALLS: return game.balls;
    case STRIKES: return game.strikes;
    default: return game.outs;
    }
}

// A null player, such as the runner of an empty base, leaves out untouched, so callers pass the
// pointer without testing it.
void last_name(const PLAYER *player, VOND_STRING *out)
{
    if (player)
        set_text(out, player->get_last_name());
}

// Just 1 takes the singular: 0 gives "0 runs" and -1 gives "-1 runs". Negative values do arrive,
// since GT_LEAD and GT_TRAIL pass a signed difference.
void runs_with_word(int runs, VOND_STRING *out)
{
    out->set_int(runs);
    out->append(runs == 1 ? " run" : " runs");
}

void runners_text(const GAME &game, VOND_STRING *out)
{
    // The order follows the bit mask below, first base 1, second 2 and third 4, so entries can't
    // be moved. Runners on first and third make 1 + 4 = 5, the sixth entry.
    static constexpr const char *RUNNERS[] = {
        "bases empty",           "runner on 1st", "runner on 2nd", "runner on 1st and 2nd",
        "runner on 3rd",         "runner on 1st and 3rd", "runner on 2nd and 3rd", "bases loaded",
    };
    const int mask = (game.runner[0] ? 1 : 0) | (game.runner[1] ? 2 : 0) | (game.runner[2] ? 4 : 0);
    set_text(out, RUNNERS[mask]);
}

void inning_text(const GAME &game, bool long_form, VOND_STRING *out)
{
    static constexpr const char *INNING_WORDS[] = {"first", "second", "third", "fourth", "fifth",
                                                   "sixth", "seventh", "eighth", "ninth", "tenth"};
    set_text(out, game.batting_side == 1 ? "bottom of the " : "top of the ");
    const int inning = text_game_inning(game);
    // The word list ends at ten, so the eleventh inning uses the ordinal helper even in long form;
    // the lower bound keeps an inning of 0 from indexing before the array.
    if (long_form && inning >= 1 && inning <= 10)
        out->append(INNING_WORDS[inning - 1]);
    else
        out->append(long_to_ordinal_text(inning));
}

// Picks the text category that describes the pitch; types 5 and 8 share one. A type outside 1 to
// 12 gives 0, which pitch_description takes as nothing to say.
int32_t pitch_description_category(const GAME_PITCH &pitch)
{
    constexpr int FAST_FASTBALL_MPH = 95;
    switch (pitch.pitch_type) {
    // The limit itself doesn't count as fast: 95 gives the ordinary fastball category, 96 the hard
    // one.
    case 1: return pitch.speed > FAST_FASTBALL_MPH ? HARD_FASTBALL_CATEGORY : FASTBALL_CATEGORY;
    case 2: return SLIDER_CATEGORY;
    case 3: return CURVEBALL_CATEGORY;
    case 4: return SCREWBALL_CATEGORY;
    case 5:
    case 8: return SPLITTER_CATEGORY;
    case 6: return CHANGEUP_CATEGORY;
    case 7: return SINKER_CATEGORY;
    case 9: return KNUCKLEBALL_CATEGORY;
    case 10: return CUTTER_CATEGORY;
    case 11: return CIRCLE_CHANGE_CATEGORY;
    case 12: return KNUCKLE_CURVE_CATEGORY;
    default: return 0;
    }
}

void pitch_description(GAME *game, VOND_STRING *out)
{
    // A missing pitch and an unknown pitch type both end up as category 0, so one test covers
    // them, together with a null text engine.
    const int32_t category = game->pitch ? pitch_description_category(*game->pitch) : 0;
    if (category == 0 || !text_engine)
        return;
    set_text(out, text_engine->get_category_text(category, game, TEXT_ARGUMENT_GAME));
}

// The two award tokens differ just for a game without a league: "game fielding award" then writes
// nothing, while "game defenseaward" falls back to a fixed name.
void award_text(const GAME &game, bool with_default, VOND_STRING *out)
{
    if (game.league)
        set_text(out, game.league->defense_award_name);
    else if (with_default)
        set_text(out, "Gold Glove Award");
}

void count_word(const GAME &game, int index, VOND_STRING *out)
{
    const COUNT_WORDS &entry = COUNT_WORD_TOKENS[index];
    const int count = count_of(game, entry.count);
    // The count indexes a four-entry array, so anything outside 0 to 3 writes nothing. A null word
    // inside that range goes to set_text, which also leaves out alone.
    if (count >= 0 && count < 4)
        set_text(out, entry.words[count]);
}

void count_plus(const GAME &game, int index, bool as_order, VOND_STRING *out)
{
    const COUNT_PLUS &entry = COUNT_PLUS_TOKENS[index];
    const int value = count_of(game, entry.count) + entry.added;
    if (as_order)
        set_text(out, long_to_ordinal_text(value));
    else
        out->set_int(value);
}

void fielder_position_text(const GAME &game, VOND_STRING *out)
{
    const int position = text_game_fielder_position(game);
    if (game.get_fielder_at(position) && position >= 1)
        set_text(out, get_position_player_text(false, position, false));
}

void game_tokens_team_name(const TEAM *team, bool nickname, VOND_STRING *out)
{
    if (team)
        set_text(out, nickname ? team->nickname : team->get_name(false));
}

void replace_with_game(GAME *game, int code, VOND_STRING *out)
{
    // Undoes the packing of game_tokens: the remainder is the GAME_TOKEN, the quotient its detail,
    // 0 for tokens that have none. 217 gives kind 17, GT_BASE, and detail 2, the runner on third.
    const int kind = code % DETAIL;
    const int detail = code / DETAIL;
    switch (kind) {
    case GT_BALLPARK:
        if (game->park)
            set_text(out, game->park->name);
        break;
    case GT_BATTER_POSITION: set_text(out, text_batter_position(*game)); break;
    case GT_STRIKES: out->set_int(game->strikes); break;
    case GT_BALLS: out->set_int(game->balls); break;
    case GT_OUTS: out->set_int(game->outs); break;
    case GT_SCORE: {
        const int away = text_game_runs(*game, 0);
        const int home = text_game_runs(*game, 1);
        // The higher score comes first whichever side holds it: away 3, home 5 reads "5-3". The
        // text therefore doesn't tell who leads; the lead and trail tokens do.
        out->set_int(std::max(home, away));
        out->append("-");
        out->append_int(std::min(home, away));
        break;
    }
    case GT_PITCH:
        if (game->pitch)
            set_text(out, get_pitch_name(game->pitch->pitch_type, false));
        break;
    case GT_PITCH_SPEED:
        if (game->pitch) {
            out->set_int(game->pitch->speed);
            out->append(" mph");
        }
        break;
    case GT_PITCH_DESCRIPTION: pitch_description(game, out); break;
    case GT_PITCH_LOCATION: describe_pitch_location(*game, out); break;
    case GT_PITCHER: last_name(game->pitcher, out); break;
    case GT_BATTER: last_name(game->batter, out); break;
    case GT_AT_POSITION: last_name(game->get_fielder_at(detail), out); break;
    // The mask turns any side value into 0 or 1, so a stray one still picks one of the first two
    // teams.
    case GT_TEAM_AB: game_tokens_team_name(game->teams[game->batting_side & 1], false, out); break;
    case GT_TEAM_DEF: game_tokens_team_name(game->teams[game->fielding_side & 1], false, out); break;
    case GT_TEAM_AB_NICK: game_tokens_team_name(game->teams[game->batting_side & 1], true, out); break;
    case GT_TEAM_DEF_NICK: game_tokens_team_name(game->teams[game->fielding_side & 1], true, out); break;
    case GT_BASE: last_name(game->runner[detail], out); break;
    case GT_FIELDING_AWARD: award_text(*game, false, out); break;
    case GT_DEFENSE_AWARD: award_text(*game, true, out); break;
    case GT_FIELDER: last_name(game->get_fielder_at(text_game_fielder_position(*game)), out); break;
    case GT_FIELDER2: last_name(game->get_fielder_at(text_game_second_fielder_position(*game)), out); break;
    case GT_FIELDER_OF: last_name(game->get_fielder_at(text_game_fielder_of_position(*game)), out); break;
    case GT_FIELDER_POSITION: fielder_position_text(*game, out); break;
    case GT_RUNNERS: runners_text(*game, out); break;
    case GT_INNING_ORDER: inning_text(*game, false, out); break;
    case GT_INNING_ORDER_LONG: inning_text(*game, true, out); break;
    case GT_HOMERUN_DISTANCE:
        // An inside-the-park home run carries a negative distance: no feet to tell.
        if (game->home_run_distance >= 0) {
            out->set_int(game->home_run_distance);
            out->append(" feet");
        }
        break;
    case GT_LEAD: runs_with_word(text_game_lead(*game), out); break;
    // The lead seen from the other end: a batting side behind 2 to 4 has a lead of -2 and trails
    // by "2 runs".
    case GT_TRAIL: runs_with_word(-text_game_lead(*game), out); break;
    case GT_OUTS_WORD:
        out->set_int(game->outs);
        out->append(game->outs == 1 ? " out" : " outs");
        break;
    case GT_FLYBALL_DEPTH: describe_flyball_depth(*game, out); break;
    case GT_FLYBALL_LOCATION: describe_flyball_location(*game, out); break;
    case GT_BALL_DIRECTION: describe_ball_direction(*game, out); break;
    case GT_GROUNDBALL_LOCATION: describe_groundball_location(*game, out); break;
    case GT_COUNT_WORD: count_word(*game, detail, out); break;
    case GT_COUNT_PLUS: count_plus(*game, detail, false, out); break;
    case GT_COUNT_PLUS_ORDER: count_plus(*game, detail, true, out); break;
    default: break;
    }
}

}  // namespace

// Three outcomes need telling apart: without a game out is untouched, an unknown name is written
// into out as it stands, and a known name goes to replace_with_game, which may still write
// nothing. The name must not be null, since the search turns it into a string_view.
void replace_record_game_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    GAME *game = text_game_argument(category);
    if (!game)
        return;
    const int code = game_tokens().find(name);
    if (code < 0)
        set_text(out, name);
    else
        replace_with_game(game, code, out);
}
