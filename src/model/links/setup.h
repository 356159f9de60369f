// setup.h - what the league model asks of the new league generation. The
// set-up installs its functions at start-up; until then no new game is ever
// being set up.
#pragma once

#include <cstdint>

// --- The new-game database ---
struct SETUP_NEW_GAME_LINK {
    // True while the new-game set-up has its own database (a new game is
    // being built and no league's spring training may be renewed).
    bool (*new_game_being_set_up)();
};

extern SETUP_NEW_GAME_LINK setup_new_game_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_setup_new_game_link(const SETUP_NEW_GAME_LINK *link);
void reset_setup_new_game_link();

// --- The new-game database itself ---
class DATABASE;

struct SETUP_NEW_GAME_DATABASE_LINK {
    // The DATABASE the new-game set-up builds before the game exists; null
    // while none is being built.
    DATABASE *(*get_new_game_database)();
};

extern SETUP_NEW_GAME_DATABASE_LINK setup_new_game_database_link;

// A null member keeps its default; null puts the default back.
void install_setup_new_game_database_link(const SETUP_NEW_GAME_DATABASE_LINK *link);
void reset_setup_new_game_database_link();

// --- The schools of a new world ---
struct SETUP_SCHOOLS_LINK {
    // Reads "$MYCUSTDATA/database/schools.txt" into the world's school list
    // of the database; until the set-up installs it, no school is added.
    void (*load_schools)(DATABASE *database);
};

extern SETUP_SCHOOLS_LINK setup_schools_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_setup_schools_link(const SETUP_SCHOOLS_LINK *link);
void reset_setup_schools_link();

// --- The weather table of a new world ---
struct SETUP_WEATHER_LINK {
    // Reads the installed weather text file into the database's weather
    // table; until the set-up installs it, the table stays empty.
    void (*load_weather_table)(DATABASE *database);
};

extern SETUP_WEATHER_LINK setup_weather_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_setup_weather_link(const SETUP_WEATHER_LINK *link);
void reset_setup_weather_link();

// --- The nations' pools of hidden players ---
struct SETUP_NATIONS_LINK {
    // Fills every nation's pool of hidden players; show_progress puts its
    // texts into the progress dialog. Until the set-up installs it, no pool
    // changes.
    void (*populate_nations)(DATABASE *database, bool show_progress);
};

extern SETUP_NATIONS_LINK setup_nations_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_setup_nations_link(const SETUP_NATIONS_LINK *link);
void reset_setup_nations_link();

// --- The draft's slot bonuses ---
class LEAGUE;

struct SETUP_DRAFT_SLOT_LINK {
    // The league's signing-bonus slot of a round and pick; until the set-up
    // installs it, 0: no slot floor.
    int32_t (*get_draft_slot_bonus)(const LEAGUE *league, int round, int pick);
};

inline int32_t default_draft_slot_bonus(const LEAGUE *, int, int)
{
    return 0;
}

inline SETUP_DRAFT_SLOT_LINK setup_draft_slot_link = {default_draft_slot_bonus};

// Null, or a null member, puts the default back.
inline void install_setup_draft_slot_link(const SETUP_DRAFT_SLOT_LINK *link)
{
    setup_draft_slot_link.get_draft_slot_bonus =
        link && link->get_draft_slot_bonus ? link->get_draft_slot_bonus : default_draft_slot_bonus;
}

inline void reset_setup_draft_slot_link()
{
    install_setup_draft_slot_link(nullptr);
}

// --- A relocating team's new home ---
class TEAM;

struct SETUP_RELOCATION_LINK {
    // A new random city and identity for the team; until the set-up
    // installs it, false: none is found and the team stays.
    bool (*fill_random_team)(LEAGUE *league, TEAM *team);
};

inline bool default_fill_random_team(LEAGUE *, TEAM *)
{
    return false;
}

inline SETUP_RELOCATION_LINK setup_relocation_link = {default_fill_random_team};

// Null, or a null member, puts the default back.
inline void install_setup_relocation_link(const SETUP_RELOCATION_LINK *link)
{
    setup_relocation_link.fill_random_team = link && link->fill_random_team ? link->fill_random_team
                                                                            : default_fill_random_team;
}

inline void reset_setup_relocation_link()
{
    install_setup_relocation_link(nullptr);
}

// ---- A new team's identity. The new league generation installs these;
// until then a new team keeps the name, colours and city it was made with
// and gets no logo.
class FOLDER;
class IMAGE;
class VOND_STRING;
template <typename T> class OWNED_PTRARRAY;

struct SETUP_TEAM_IDENTITY_LINK {
    // Cities not yet taken for the league's teams, and the divisions'
    // geographic names.
    void (*create_random_team_cities)(DATABASE *database, LEAGUE *league);
    void (*get_random_team_nickname)(DATABASE *database, LEAGUE *league);
    void (*set_team_colors_from_nickname)(DATABASE *database, TEAM *team);
    // A random 150 x 150 logo into the team logos folder; false when none.
    bool (*create_random_team_logo)(DATABASE *database, TEAM *team);
    // A supplied logo installed for the team (custom_first: the player's
    // logo folder first) or the league; false when none is found.
    bool (*find_team_logo)(DATABASE *database, TEAM *team, bool custom_first);
    bool (*find_league_logo)(DATABASE *database, LEAGUE *league);
    bool (*create_random_league_logo)(DATABASE *database, LEAGUE *league);
    // The missing sized copies of a logo file, made from picture into cache.
    bool (*write_logo_files)(DATABASE *database, const FOLDER &folder, const char *file_name, const IMAGE *picture,
                             OWNED_PTRARRAY<IMAGE> *cache, bool delete_first);
    // A city's name, its abbreviation and a nickname for a new team of the
    // loaded league; the texts stay as they are by default.
    void (*make_random_team_name)(int32_t league_id, VOND_STRING *name, VOND_STRING *abbr, VOND_STRING *nickname);
    // 100 keeps the team's city, name and nickname through the next naming
    // of its league, which clears it; never saved.
    void (*set_carried_over_mark)(const TEAM *team, uint8_t mark);
};

inline void default_create_random_team_cities(DATABASE *, LEAGUE *) {}
inline void default_get_random_team_nickname(DATABASE *, LEAGUE *) {}
inline void default_set_team_colors_from_nickname(DATABASE *, TEAM *) {}
inline bool default_create_random_team_logo(DATABASE *, TEAM *) { return false; }
inline bool default_find_team_logo(DATABASE *, TEAM *, bool) { return false; }
inline bool default_find_league_logo(DATABASE *, LEAGUE *) { return false; }
inline bool default_create_random_league_logo(DATABASE *, LEAGUE *) { return false; }
inline bool default_write_logo_files(DATABASE *, const FOLDER &, const char *, const IMAGE *, OWNED_PTRARRAY<IMAGE> *,
                                     bool)
{
    return false;
}
inline void default_make_random_team_name(int32_t, VOND_STRING *, VOND_STRING *, VOND_STRING *) {}
inline void default_set_carried_over_mark(const TEAM *, uint8_t) {}

inline constexpr SETUP_TEAM_IDENTITY_LINK DEFAULT_SETUP_TEAM_IDENTITY_LINK = {
    default_create_random_team_cities, default_get_random_team_nickname, default_set_team_colors_from_nickname,
    default_create_random_team_logo,   default_find_team_logo,           default_find_league_logo,
    default_create_random_league_logo, default_write_logo_files,         default_make_random_team_name,
    default_set_carried_over_mark};

inline SETUP_TEAM_IDENTITY_LINK setup_team_identity_link = DEFAULT_SETUP_TEAM_IDENTITY_LINK;

// Null puts every default back; a null member keeps its default.
inline void reset_setup_team_identity_link()
{
    setup_team_identity_link = DEFAULT_SETUP_TEAM_IDENTITY_LINK;
}

inline void install_setup_team_identity_link(const SETUP_TEAM_IDENTITY_LINK *link)
{
    reset_setup_team_identity_link();
    if (!link)
        return;
    SETUP_TEAM_IDENTITY_LINK &to = setup_team_identity_link;
#define KVRN_TAKE_MEMBER(member) \
    if (link->member)            \
        to.member = link->member;
    KVRN_TAKE_MEMBER(create_random_team_cities)
    KVRN_TAKE_MEMBER(get_random_team_nickname)
    KVRN_TAKE_MEMBER(set_team_colors_from_nickname)
    KVRN_TAKE_MEMBER(create_random_team_logo)
    KVRN_TAKE_MEMBER(find_team_logo)
    KVRN_TAKE_MEMBER(find_league_logo)
    KVRN_TAKE_MEMBER(create_random_league_logo)
    KVRN_TAKE_MEMBER(write_logo_files)
    KVRN_TAKE_MEMBER(make_random_team_name)
    KVRN_TAKE_MEMBER(set_carried_over_mark)
#undef KVRN_TAKE_MEMBER
}
// ---- end of the new team's identity

// --- A historical league's financial settings for the new season ---
class LEAGUE;

struct SETUP_HISTORICAL_FINANCIALS_LINK {
    // Pass 0 before the season's books are closed, 1 after. Default: nothing
    // is imported.
    void (*import_historical_financials)(LEAGUE *league, int pass);
};

extern SETUP_HISTORICAL_FINANCIALS_LINK setup_historical_financials_link;

// Null, or a null member, puts the default back.
void install_setup_historical_financials_link(const SETUP_HISTORICAL_FINANCIALS_LINK *link);
// --- end of the historical financial settings

// --- A historical league's season steps ---
// What the day step's season events ask of the era data. The set-up
// installs them; until then nothing changes.
struct SETUP_SEASON_LINK {
    // The total modifiers re-scaled from the season just played.
    void (*adjust_total_modifiers)(LEAGUE *league);
    // The total modifiers calibrated by test seasons; with use_league_totals
    // the league's own totals stand for the real at bats to strikeouts.
    void (*calibrate_total_modifiers)(LEAGUE *league, bool use_league_totals);
    void (*import_historical_totals)(LEAGUE *league);
    void (*reset_total_modifiers)(LEAGUE *league);
    void (*set_historical_era_settings)(LEAGUE *league);
    void (*import_historical_creation_modifiers)(LEAGUE *league, bool next_year);
    void (*import_ballparks)(LEAGUE *league, int32_t year);
    // The real moves and lineups of historical_year: from_start at game
    // creation and on the options page (moves before the start date stay
    // out), without it on New Year's day (today's moves carried out at
    // once); the moves of the day; the lineups still to come.
    void (*load_historical_transactions)(LEAGUE *league, bool from_start);
    void (*apply_historical_transactions)(LEAGUE *league);
    void (*load_historical_lineups)(LEAGUE *league);
    // The offseason's real team changes, the coming year's players and the
    // real seasons missed; the draft's pool and the free agents' cleared
    // compensation types.
    void (*apply_historical_team_changes)(LEAGUE *league);
    void (*import_historical_players)(LEAGUE *league);
    void (*apply_missed_seasons)(LEAGUE *league);
    void (*import_historical_draft_pool)(LEAGUE *league);
    void (*clear_free_agent_compensation_types)(LEAGUE *league);
    // The yearly evolution step of a top league, at the preseason's and
    // the offseason's start.
    void (*run_league_evolution)(LEAGUE *league);
    // The draft-eligible players' bonus demands, once the pool is filled.
    void (*set_draft_pool_bonus_demands)(LEAGUE *league);
    // A new league's calibration to its own totals on its first opening
    // day: fewer and shorter test seasons than calibrate_total_modifiers.
    void (*calibrate_opening_total_modifiers)(LEAGUE *league);
};

inline void default_season_step(LEAGUE *) {}
inline void default_calibrate_total_modifiers(LEAGUE *, bool) {}
inline void default_import_historical_creation_modifiers(LEAGUE *, bool) {}
inline void default_import_ballparks(LEAGUE *, int32_t) {}
inline void default_load_historical_transactions(LEAGUE *, bool) {}

inline constexpr SETUP_SEASON_LINK DEFAULT_SETUP_SEASON_LINK = {
    default_season_step, default_calibrate_total_modifiers,          default_season_step,     default_season_step,
    default_season_step, default_import_historical_creation_modifiers, default_import_ballparks,
    default_load_historical_transactions, default_season_step, default_season_step, default_season_step,
    default_season_step, default_season_step, default_season_step, default_season_step,
    default_season_step, default_season_step, default_season_step};

inline SETUP_SEASON_LINK setup_season_link = DEFAULT_SETUP_SEASON_LINK;

// Null puts every default back; a null member keeps its default.
inline void install_setup_season_link(const SETUP_SEASON_LINK *link)
{
    setup_season_link = DEFAULT_SETUP_SEASON_LINK;
    if (!link)
        return;
    SETUP_SEASON_LINK &to = setup_season_link;
#define KVRN_TAKE_MEMBER(member) \
    if (link->member)            \
        to.member = link->member;
    KVRN_TAKE_MEMBER(adjust_total_modifiers)
    KVRN_TAKE_MEMBER(calibrate_total_modifiers)
    KVRN_TAKE_MEMBER(import_historical_totals)
    KVRN_TAKE_MEMBER(reset_total_modifiers)
    KVRN_TAKE_MEMBER(set_historical_era_settings)
    KVRN_TAKE_MEMBER(import_historical_creation_modifiers)
    KVRN_TAKE_MEMBER(import_ballparks)
    KVRN_TAKE_MEMBER(load_historical_transactions)
    KVRN_TAKE_MEMBER(apply_historical_transactions)
    KVRN_TAKE_MEMBER(load_historical_lineups)
    KVRN_TAKE_MEMBER(apply_historical_team_changes)
    KVRN_TAKE_MEMBER(import_historical_players)
    KVRN_TAKE_MEMBER(apply_missed_seasons)
    KVRN_TAKE_MEMBER(import_historical_draft_pool)
    KVRN_TAKE_MEMBER(clear_free_agent_compensation_types)
    KVRN_TAKE_MEMBER(run_league_evolution)
    KVRN_TAKE_MEMBER(set_draft_pool_bonus_demands)
    KVRN_TAKE_MEMBER(calibrate_opening_total_modifiers)
#undef KVRN_TAKE_MEMBER
}
// --- end of the historical league's season steps
