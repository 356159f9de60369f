// new_game_options.h - the rule, financial, strategy, historical and world
// options of the new-game page. Every option control writes straight into
// the selected league of the new-game world or into its WORLD; the rows of
// one table say, per callback id, which field, how the widget's value is
// read, the dependent changes and whether the page is rebuilt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include "setup/new_game/new_game_state.h"

class CALENDAR_DATE;
class LEAGUE;
class VOND_STRING;
class WORLD;
class DATABASE;

// How a widget's value becomes the field's value.
enum class NEW_GAME_OPTION_READ : uint8_t {
    CHECK_BOX,            // 1 checked, 0 not
    MENU,                 // the item's value, cut to the width
    MENU_IS_ONE,          // 1 when the item's value is 1, else 0
    MENU_IS_NOT_ONE,      // 0 when the item's value is 1, else 1 (a field of the opposite sense)
    INTEGER,              // leading digits of the text (0 when none), cut
    INTEGER_WHEN_TEXT,    // as INTEGER; an empty text keeps the field
    DECIMAL,              // the text as a number, 0.0 when none
    DECIMAL_WHEN_TEXT,    // as DECIMAL; an empty text keeps the field
    TRUNCATED_DECIMAL,    // the text as a number truncated toward zero, cut
    MONEY,                // DATABASE::parse_money
    DECIMAL_MONEY,        // DATABASE::parse_money_decimal
    TEXT,                 // the text itself
};

// The field a row writes; its type is the field's width. A null pointer:
// the league has no such field (a sub-league it lacks).
using NEW_GAME_OPTION_FIELD = std::variant<uint8_t *, int16_t *, uint16_t *, int32_t *, double *, VOND_STRING *>;
bool is_missing_option_field(const NEW_GAME_OPTION_FIELD &field);

struct NEW_GAME_OPTION_CONTEXT {
    DATABASE *database = nullptr;
    LEAGUE *league = nullptr;   // null for the world's rows
    WORLD *world = nullptr;
    const NEW_GAME_VALUE *value = nullptr;
    int32_t offset = 0;         // id - first id of the row
};

struct NEW_GAME_OPTION_ROW {
    int32_t first_id = 0;
    int32_t last_id = 0;       // the same as first_id for one id
    bool world_row = false;    // the WORLD's, else the selected league's
    const char *field_name = "";
    NEW_GAME_OPTION_READ read = NEW_GAME_OPTION_READ::CHECK_BOX;
    NEW_GAME_OPTION_FIELD (*field)(LEAGUE *league, WORLD *world, int32_t offset) = nullptr;
    void (*after)(const NEW_GAME_OPTION_CONTEXT &context) = nullptr;   // the dependent change
    bool rebuild = false;
    int code = 0;              // the page-manager code answered
    int32_t upper_bound = 0;   // above 0: the most the field takes
};

// A DFA period outside the list's 2 to 50 days (the one day a disabled
// secondary roster leaves) becomes the default period again, so the league
// and the list agree once the secondary roster is back.
void restore_dfa_period(LEAGUE &league);

// The whole table, in id order; no id is in two rows.
std::span<const NEW_GAME_OPTION_ROW> new_game_option_rows();
// The row of id, or null.
const NEW_GAME_OPTION_ROW *find_new_game_option_row(int32_t id);

// The store step both option pages share: the widget's value read as the
// row says and written into the field, as the nearest value the field's
// width holds and at most the row's bound. The league's rows need a
// league, the world's rows a world (else NO_FIELD, nothing written); an
// empty text of a *_WHEN_TEXT row keeps the field (KEPT).
enum class NEW_GAME_OPTION_STORE : uint8_t { STORED, KEPT, NO_FIELD };
NEW_GAME_OPTION_STORE store_new_game_option(const NEW_GAME_OPTION_ROW &row, int32_t id, DATABASE *database,
                                            LEAGUE *league, const NEW_GAME_VALUE &value);

// The new-game page's option: the store step, then (for a stored value)
// the row's new-game dependent change; answers the row's code and rebuild.
NEW_GAME_ANSWER apply_new_game_option(const NEW_GAME_OPTION_ROW &row, int32_t id, DATABASE *database,
                                      LEAGUE *league, const NEW_GAME_VALUE &value);

// Option commands of the page: 2321 (automatic evolution), 2322 (topic
// extra), 3074 / 3075 (error / range modifier of position extra), 5114
// (refresh), 5106 (the settings year asked about), 5107 (its import).
// False for any other command.
bool is_new_game_option_command(int32_t command);
NEW_GAME_ANSWER new_game_option_command(NEW_GAME_STATE *state, DATABASE *database, LEAGUE *league,
                                        int32_t command, int32_t extra, const NEW_GAME_VALUE &value);

// The inaugural draft's "Hold Draft" check box.
constexpr int32_t NEW_GAME_INAUGURAL_DRAFT_ID = 2001;

constexpr int32_t NEW_GAME_EVOLUTION_COMMAND = 2321;
constexpr int32_t NEW_GAME_EVOLUTION_TOPIC_COMMAND = 2322;
constexpr int32_t NEW_GAME_POSITION_ERRORS_COMMAND = 3074;
constexpr int32_t NEW_GAME_POSITION_RANGE_COMMAND = 3075;
constexpr int32_t NEW_GAME_SETTINGS_YEAR_COMMAND = 5106;
constexpr int32_t NEW_GAME_SETTINGS_IMPORT_COMMAND = 5107;
constexpr int32_t NEW_GAME_REFRESH_COMMAND = 5114;

// The era settings, creation modifiers and financials of year (above 0)
// into the league, its historical_year kept; then "Operation complete!".
// Both option pages' imports; answers code 4 and a rebuild.
NEW_GAME_ANSWER import_era_settings(LEAGUE *league, int32_t year);
// The question both pages ask before that import, and its help topic.
constexpr int32_t ERA_SETTINGS_QUESTION_HELP = 20000048;
constexpr const char *ERA_SETTINGS_QUESTION =
    "ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation modifier-settings!";

// The page's five date selectors.
enum class NEW_GAME_DATE_SELECTOR : uint8_t { TRADE_DEADLINE, ROSTER_EXPANSION, AMATEUR_DRAFT, SEASON_START, ALL_STAR };
// The selector's date into its league field, nothing more (both option
// pages store their date rows this way).
void store_option_date(LEAGUE *league, NEW_GAME_DATE_SELECTOR selector, const CALENDAR_DATE &date);
// A date selector's date into the selected league's field and the
// new-game page's change after it; answers 0.
NEW_GAME_ANSWER new_game_date_selected(NEW_GAME_STATE *state, NEW_GAME_DATE_SELECTOR selector,
                                       const CALENDAR_DATE &date);

// A draft date in January or February moves to March (same day) with the
// message that says so; true when it moved.
bool keep_draft_in_march(LEAGUE *league);

// The number of draft-pool rounds the league's affiliates call for: 5
// without affiliates, else 5 x (affiliated teams / league teams) rounded.
int32_t suggested_draft_pool_rounds(const DATABASE &database, const LEAGUE &league);
