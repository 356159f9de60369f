// team.h - TEAM, one team of any level: its identity and place, roster
// lists, lineups and pitching staff, strategy, statistics and standing,
// finances, staff, history, record book, scouting reports and draft lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/record_book.h"
#include "model/people/involvement_cache.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team_finances.h"
#include "model/teams/team_history.h"
#include "model/teams/team_records.h"
#include "model/teams/team_strategy.h"
#include "model/teams/stamped_id_slots.h"
#include "platform/data_device.h"
#include "platform/inline_vector.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class COACH;
class FOLDER;
class ID_CHANGE_TABLE;
class IMAGE;
class LEAGUE;
class PLAYER;
class PLAYER_CONTRACT;
class PLAYER_LEAGUE_LEADER;
class SCOUTING_REPORT;
class SQLDB_TABLE_OBJECT;
enum class CONTROL_KIND : int;   // links/ai.h

constexpr int TEAM_ROSTER_SLOTS = 200;     // each roster list; 0 marks a free slot
constexpr size_t GAME_ROSTER_KEPT_ROOM = 48;  // a kept game roster's players held without a heap block
constexpr int TEAM_AFFILIATE_SLOTS = 20;
constexpr int TEAM_RESERVED_INTS = 5;

// A cached uniform or logo picture of the face pictures, with its two pixel
// buffers; null until the face pictures make one.
struct TEAM_FACE_PICTURE {
    std::vector<uint32_t> pixels;
    std::vector<uint32_t> mask_pixels;
};

// Teams live in the main DATABASE's team table (id = slot + 1), which owns
// them; records refer to teams by id. Fields stand in the record's
// declaration order; "stored" marks what the team file carries, the rest
// is rebuilt at run time. A roster list holds player ids in any slots, at
// most once each; 0 is a free slot and the lists are not packed.
class TEAM : public DATA_DEVICE_CLIENT {
public:
    TEAM();
    TEAM(const char *name, const char *abbreviation, const char *nickname);
    ~TEAM() override;
    TEAM(const TEAM &) = delete;
    TEAM &operator=(const TEAM &) = delete;

    // The team file's form (team_io.cpp), in the version of the team slot;
    // the writer gives the current one.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // ---- Whole-record helpers (team.cpp).
    // Each deletes every element of its list and empties it.
    void clear_history();
    void clear_game_results();
    void clear_scouting_report_list();
    void clear_draft_lists();
    void clear_scouted_nations();
    void clear_unsigned_draft_picks();
    void free_uniform_image();
    // Forgets the cached logo pictures (the uniform texture of the logos).
    void free_logo_picture();
    // The team's reports and, when its parent is not human-run, the
    // parent's too.
    void clear_scouting_reports();
    // The first not-deleted player of `players` whose historical id is the
    // text byte for byte; null when none.
    PLAYER *find_player_by_historical_id(const char *text) const;
    // From season_stats; 0.0 when no batter put a ball in play.
    double get_defensive_efficiency() const;
    // The team's sub league of its league plays with the designated hitter.
    bool uses_dh() const;
    // ---- The sub-league of a past season (team_sub_league.cpp): that of
    // the first history row of the year, else the current one.
    int32_t get_sub_league_id_in_year(int32_t year) const;

    // ---- Transaction, news and injury lines and the team's links
    // (team_texts.cpp). Lines go to the news text cache dated with the
    // world's day; a null text writes no file line.
    // False, writing nothing, while the league database imports.
    bool add_transaction_line(const char *text, bool major, bool to_league);
    bool add_transaction_file_line(const char *text);
    bool add_news_line(const char *text, bool to_league);
    bool add_injury_line(const char *text);
    // Links from rings of three texts; the anchor escapes the names.
    const VOND_STRING &get_news_link(bool with_nickname, bool nickname_only) const;
    const VOND_STRING &get_news_link_abbr() const;
    const char *get_html_file_name() const;   // "team_<id>.html" in the shared URL buffer
    void make_html_link(bool with_nickname) const;   // into the shared URL buffer
    const VOND_STRING &get_html_link(bool with_nickname) const;

    // ---- Answers of the season history (team_history_queries.cpp).
    int count_seasons_since(bool won) const;
    int count_championships() const;
    bool played_in_league(int32_t in_league_id) const;
    int32_t get_first_season_in_league(int32_t in_league_id) const;
    int32_t get_last_season_in_league(int32_t in_league_id, bool ignore_history) const;
    void get_former_names(VOND_STRING *result) const;
    // Into all_time_record: streak holds the playoff appearances and
    // magic_number the championships.
    void compute_all_time_record(int32_t in_league_id);
    // 1-based; 0 when any team of the league has no history row.
    int get_league_rank_by_runs(bool allowed) const;
    void clear_season_stats();
    // Affiliate slots holding a positive id.
    int count_affiliates() const;

    // ---- Split records and small team queries (team_statistics.cpp).
    // The team's won-lost record over one kind of played games of its
    // league and of the game type (split kinds 0..25; any other counts
    // nothing). opponent_team_id 0: any opponent; date: read by kind 24
    // only. Only g, w, l and pct are filled, a tie counting as a loss.
    void compute_split_record(TEAM_SEASON_RECORD *record, int16_t game_type, int kind,
                              int32_t opponent_team_id, const CALENDAR_DATE *date) const;
    // seed_key = round(1000 x the last archived season's pct, else the
    // current pct), halves away from zero.
    void update_last_winning_pct();
    // 2 won the playoffs in the last archived season, 1 reached them, else 0.
    int get_last_season_playoff_result() const;
    TEAM *get_parent_team() const;   // null for id 0 or a free slot
    // The computer makes decisions of the kind for the team (0 roster moves);
    // the front-office AI answers (links/ai.h).
    bool computer_handles(int kind, bool flag = false) const;
    bool computer_handles(CONTROL_KIND kind, bool ignore_historical_transactions = false) const;
    // Players of the organization with draft_protected set (rebuilds players).
    int count_protected_players();
    // The joining player's number: his own when free or 100 and more, else
    // the next free one up to 99, then from 1; kept when none is free.
    void assign_uniform_number(PLAYER *player) const;
    // An affiliate that comes last of its parent's affiliates by level.
    bool is_lowest_affiliate() const;
    // ---- end of the split records' block
    // ---- Scouting budget, nations, draft picks and discoveries
    // (team_scouting_budget.cpp, team_draft_picks.cpp). Nations through the
    // loaded world.
    void set_scouting_budget();
    // Empties the list; the world's NATIONs of that quality (0 any), not the
    // league's home nation, by quality descending then name.
    void get_candidate_nations(PTRARRAY *list, int quality, bool exclude_scouted) const;
    int32_t get_nation_scouting_cost(int32_t nation_id) const;
    // Every scouted nation's cost but the best one's.
    int32_t get_international_scouting_cost() const;
    bool add_scouted_nation(int32_t nation_id);
    int32_t remove_scouted_nation(int32_t nation_id);   // the new total
    void trim_scouted_nations();
    bool is_scouting_nation(int32_t nation_id) const;
    // The season's money left, negative when overspent (the AI answers).
    int32_t get_remaining_budget() const;
    // The scouting director's report on every player that is not hidden;
    // with step_progress the open progress dialog steps once per
    // SCOUTING_PROGRESS_STEP players.
    static constexpr int32_t SCOUTING_PROGRESS_STEP = 50;
    void scout_all_players(bool step_progress = false);
    void sign_draft_pick();
    // True when a discovered amateur was signed today.
    bool sign_minor_league_discoveries();
    // ---- end of the scouting budget block

    // ---- Leader lists and season totals (team_leader_lists.cpp). The
    // player lists own nothing and are ranked by a statistic code
    // (statistic_codes.h) through the players' cached totals, which they
    // leave as the last sum made them. The pool comes from the team's
    // involvement cache when it has one, else from the players' lines.
    // One season (year 0: the league's current one, over the active
    // players); position 0 all, 1..10 one; kind 0 qualified, 1 rookies
    // (batting, fielding) or relievers (pitching), 2 every player with a
    // game (batting, fielding) or rookies (pitching), 3 every pitcher.
    void build_leader_list(PTRARRAY *list, int code, int position, int kind, int32_t year);
    // Totals over all the players' seasons with the team.
    void build_career_list(PTRARRAY *list, int code);
    // One owned entry per qualifying season line with the team: league_id
    // holds the player id, year the season, value the figure.
    void build_single_season_list(OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> *list, int code);
    // Every player with a season line with the team, once each, in id
    // order: the involvement cache's players when it has one, else those of
    // the player table.
    std::vector<PLAYER *> history_players();
    // The season's lines into the three work lines and its standing into
    // all_time_record: the running season, else the history rows of the year.
    void compute_season_totals(int32_t year);
    // The zone ratings of this season's fielding totals with the team of
    // every player who played for it, summed.
    double sum_player_defense() const;
    // ---- end of the leader lists' block

    // ---- Positional strength and player picks
    // (team_positional_strength.cpp). Positions 1..10, 11 starter, 12
    // reliever, 13 closer; mode 0 current players, 1 prospects, 2 current
    // + 0.5 x prospects. The first two refill players and use the players'
    // work_score; the picks re-sort players as the caller filled it.
    double get_positional_strength(int mode, int position);
    PLAYER *get_best_player_at_position(int mode, int position);
    // A leading player, pitchers at a random depth of 1..3 (veterans of 25
    // and more: 2, pitchers 3 or 4).
    PLAYER *pick_player_at_position(int position);
    PLAYER *pick_veteran_at_position(int position);
    // ---- end of the positional strength block

    // ---- Pitching staff and starters (team_pitching_staff.cpp). Staff
    // groups: 1 rotation, 2 spot starter, 3 mop-up, 4 middle, 5 setup
    // reliever, 6 closer.
    // The first group holding him, in the order rotation, mop-up, middle,
    // setup, closer, spot starter; 0 for none.
    int get_pitching_staff_role(int32_t player_id) const;
    // Whether his role above is the rotation, without the other groups' search.
    bool in_rotation(int32_t player_id) const;
    void remove_from_staff_group(int group, int32_t player_id);
    void put_in_staff_slot(int group, int slot, int32_t player_id);
    // The drop of the pitcher of slot B onto slot A.
    void swap_staff_slots(int group_a, int slot_a, int group_b, int slot_b, int32_t player_id);
    // 0, 1 or 2 by the standing and the games left.
    int get_pennant_race_pressure() const;
    // Sets next_starter for the next game; pressure -1: computed here.
    void pick_starting_pitcher(int pressure);
    // The pitcher expected to start that many days ahead; 0 for none.
    int32_t get_probable_starter(int days_ahead);
    // Rebuilds the whole staff from the pitchers of players (team_auto_staff.cpp).
    void set_auto_pitching_staff();
    // ---- end of the pitching staff block

    // ---- Depth charts and lineups (team_depth_charts.cpp,
    // team_depth_chart_builder.cpp, team_lineups.cpp). Kinds 0 vs. RHP, 1 vs.
    // LHP, 2 and 3 the same with the designated hitter; positions are
    // position codes; depth slot 0 is the starter, 1..4 the backups.
    // Builds the kind's chart from players (and the extra player); with a
    // target only its starters are written there, with from_lineup the
    // starters come from the kind's lineup.
    void compute_best_lineup(int kind, bool from_lineup, DEPTH_CHART_ENTRY *target, PLAYER *extra_player);
    // The four kinds' charts from players, as compute_best_lineup(kind,
    // false, nullptr, nullptr) of each kind in turn gives them.
    void compute_best_lineups();
    // The kind's batting order from its chart; false when spots stay empty.
    bool build_lineup(int kind, bool traditional);
    bool build_lineups();   // all four kinds, by the world's lineup selection
    void clear_depth_chart(int kind);
    void remove_starter_everywhere(int kind, int32_t player_id);
    void remove_from_depth_chart(int kind, int position, int32_t player_id, bool with_slot_3);
    void put_in_depth_chart(int kind, int position, int32_t player_id, int slot);
    void swap_depth_chart_slots(int kind, int target_position, int source_position, int32_t player_id,
                                int target_slot);
    // Lineups of a kind, day lineups of a day 0..6 and the game lineup
    // (batting_order); spots 0..8.
    void clear_lineup(int kind);
    void remove_from_lineup(int kind, int32_t player_id);
    void put_in_lineup(int kind, int spot, int32_t player_id);
    void move_in_lineup(int kind, int32_t player_id, int spot);
    void set_lineup_position(int kind, int position, int32_t player_id);
    void remove_from_day_lineup(int day, int32_t player_id);
    void put_in_day_lineup(int day, int spot, int32_t player_id);
    void move_in_day_lineup(int day, int32_t player_id, int spot);
    void set_day_lineup_position(int day, int position, int32_t player_id);
    bool is_in_game_lineup(int32_t player_id) const;
    void remove_from_game_lineup(int32_t player_id);
    void put_in_game_lineup(int spot, int32_t player_id, bool keep_position);
    void move_in_game_lineup(int32_t player_id, int spot);
    void set_game_lineup_position(int position, int32_t player_id);
    uint8_t daily_uses_dh[DAILY_LINEUP_DAYS] = {};   // run time: kept by the team screen
    // ---- end of the depth charts and lineups

    // ---- Names, colours and renumbering (team_names.cpp).
    // The name (a single blank when it has none), then one blank and the
    // nickname when asked and it has one. Each getter has a ring of three:
    // a text stays valid until that getter has been called three more times.
    const VOND_STRING &get_name(bool with_nickname) const;
    const VOND_STRING &get_name_copy(bool with_nickname) const;
    // The same name appended to a text, without going through a ring.
    void append_name(std::string *text, bool with_nickname) const;
    // From the first season of that year with a name, else the name now.
    const VOND_STRING &get_name_in_year(int32_t year, bool with_nickname) const;
    // From the first season of that year with one, else the abbreviation now
    // (a single blank when it has none).
    const VOND_STRING &get_abbr_in_year(int32_t year) const;
    // The first season of that year; null when none.
    TEAM_HISTORY *find_team_history(int32_t year) const;
    uint32_t get_background_color() const { return background_color_id; }
    uint32_t get_third_color() const { return third_color_id; }
    uint32_t get_text_color() const { return text_color_id; }
    // A uniform colour still 0 takes its default once and keeps it: caps
    // and jersey the background colour, secondary and pin stripes the text
    // colour, the visor the background colour in 95 of 100 draws.
    uint32_t get_ballcaps_main_color();
    uint32_t get_ballcaps_visor_color();
    uint32_t get_jersey_main_color();
    uint32_t get_jersey_secondary_color();
    uint32_t get_jersey_pin_stripes_color();
    // ---- Logo and uniform pictures (team_logos.cpp). File names: the text,
    // dots removed, blanks as "_", made a valid file name, in small letters.
    // "port_st_clair_herons" for Port St. Clair Herons.
    void make_logo_file_name(VOND_STRING *result, bool with_extension) const;
    void make_caps_logo_file_name(VOND_STRING *result, bool with_extension) const;
    void make_jerseys_logo_file_name(VOND_STRING *result, bool with_extension) const;
    // The uniform textures, ".png" always; without the name "caps__herons.png".
    void make_caps_file_name(VOND_STRING *result, bool leave_out_name) const;
    void make_jerseys_file_name(VOND_STRING *result, bool leave_out_name) const;
    // The stored logo into the cache and its sized files written; when it
    // does not load and generate is set, a supplied one is found or one is
    // generated.
    void create_logo(const FOLDER &folder, bool generate);
    // Into the cache, replacing the pictures of its size; an empty one is
    // dropped.
    void add_logo_image(std::unique_ptr<IMAGE> image);
    // The logo at a square size, owned by the cache: made once from the
    // 150 x 150 logo and saved beside it. Null for other shapes or without
    // a logo.
    IMAGE *get_logo_image(int16_t width, int16_t height);
    // Empties the cache; the logo file is read again only by create_logo.
    void clear_logo_images();
    // Once the logo file and all its sized copies stand in the league's logo
    // folder, the cache is emptied and each size read from its file when
    // next asked for, as after an open: a new league's teams keep no
    // pictures from its making on. False, the cache kept, otherwise.
    bool leave_logo_on_disk();
    // The last png of the folder whose name begins with the team's cap (or
    // jersey) logo name; colours read from the names, the last match's per
    // place.
    bool find_uniform_logo_file(const FOLDER &folder, bool ballcaps, bool jerseys, uint32_t *colour1,
                                uint32_t *colour2, uint32_t *colour3, VOND_STRING *found_name);
    // Every team colour with alpha 255.
    void make_colors_opaque();
    // make_colors_opaque once the colours are chosen (not all still the
    // record's initial values): what a load does, so that whoever chooses a
    // team's colours ends with it and the colours in play are those a load
    // gives back.
    void make_chosen_colors_opaque();
    // Every id the team holds through the table, after a purge or a template
    // load; team_id, human_id and the strategy entries keep theirs.
    void renumber_ids(const ID_CHANGE_TABLE *table);

    // ---- Strategy file (team_strategy_file.cpp): player_strategy as
    // 36 x 23 little-endian int32 in file order, nothing else.
    // "<name> <nickname>.str" in the loaded league's "import_export" folder,
    // the name made safe as a file name (blanks kept). It replaces an
    // earlier file only once written whole; false, leaving that file, when
    // it could not be.
    bool export_strategy_file() const;
    // The name the export writes, without the folder.
    VOND_STRING get_strategy_file_name() const;
    // Reads every value before any changes: false, changing nothing, for a
    // file that cannot be opened or is short.
    bool import_strategy_file(const FOLDER &folder, const char *file_name);
    // ---- end of the strategy file

    // ---- Single-team file (team_file_block.cpp, team_file_export.cpp,
    // team_file_import.cpp; codes and texts in team_file.h): the team, its
    // affiliates, their players and staff, the human manager and today's
    // offers, reports, claims and draft list, as "team_<id>.kvrn" in the
    // loaded league's "import_export" folder, for the league's host.
    // The team block; false at the first failed write or read.
    bool put_to_team_file(DATA_DEVICE *device);
    bool get_from_team_file(DATA_DEVICE *device);
    VOND_STRING get_team_file_name() const;
    // Replaces an earlier file only once written whole; false, leaving that
    // file, when it could not be.
    bool export_team_file();
    // 0 when imported; any other code changed nothing when pass 1 refused
    // the file (every code but those of the apply pass).
    // kept_changes, when given, gets a line for each value of the file
    // the host kept as it had it (a contract, service time, injury days).
    int16_t import_team_file(std::vector<std::string> *kept_changes = nullptr);
    bool delete_team_file() const;
    // Renamed to its name + ".imported_" + the local date and time.
    bool mark_team_file_imported() const;
    // Appended to the list (owning nothing): what the team made today.
    static void get_todays_contract_offers(PTRARRAY *list, int32_t for_team_id);
    static void get_todays_coach_offers(PTRARRAY *list, int32_t for_team_id, bool also_second_team);
    static void get_todays_scouting_reports(PTRARRAY *list, int32_t for_team_id);
    // ---- end of the single-team file

    // ---- Draft list (team_draft_list.cpp): one ranking per draft round,
    // positions 1..999 with gaps until the round is compacted.
    // Round 0: into every round 1..rounds that lacks him, at its first free
    // position.
    void set_draft_list_player(int32_t player_id, int32_t round, int32_t position, int32_t rounds);
    void swap_draft_list_positions(int32_t round, int32_t position_a, int32_t position_b);
    DRAFT_LIST *find_draft_list_entry(int32_t round, int32_t position) const;
    void remove_player_from_draft_lists(int32_t player_id);
    void remove_draft_list_entry(int32_t round, int32_t position);
    void copy_draft_list_round(int32_t source_round, int32_t target_round);
    void compact_draft_list_round(int32_t round);
    void clear_draft_list_round(int32_t round);   // 0: every round
    bool has_draft_list_position_from(int32_t round, int32_t position) const;

    // ---- Roster lists and queries (team_rosters.cpp). Player ids resolve
    // through the main DATABASE; ids that name no player are skipped.
    bool is_on_active_roster(int32_t player_id) const;
    bool is_on_40_man_roster(int32_t player_id) const;
    bool is_on_playoff_roster(int32_t player_id) const;
    // own_list_only false: also on the disabled list of any affiliate,
    // affiliates of affiliates included; each team is visited once.
    bool is_on_disabled_list(int32_t player_id, bool own_list_only) const;
    // The ids of is_on_disabled_list(id, false), sorted, for a walk that
    // asks of many players: into the caller's list (emptied first), which a
    // daily walk keeps.
    void get_organization_disabled_ids(std::vector<int32_t> *ids) const;
    // The active roster, the disabled list and the 40-man roster as sorted
    // ids, sorted again only when the list is not the one they were last
    // sorted from: each game's payroll, the daily morale and every roster
    // judgement ask of lists mostly unchanged since the day before. Good
    // until the list changes.
    const SORTED_ROSTER_IDS &sorted_active_roster() const;
    const SORTED_ROSTER_IDS &sorted_disabled_list() const;
    const SORTED_ROSTER_IDS &sorted_forty_man_roster() const;

    int16_t count_roster() const;   // the team roster (list 1)
    int16_t count_active_roster() const;
    int16_t count_40_man_roster() const;
    int16_t count_playoff_roster() const;
    // short_term_only: only valid players off the 60-day list.
    int16_t count_disabled_list(bool short_term_only) const;
    // Team-roster players neither active nor on the organization's
    // disabled lists.
    int16_t count_reserve_roster() const;
    // Of `players`; a pitcher is compared by his role (11, 12, 13).
    int16_t count_players_at_position(int code) const;
    // Each of the four lineups bats its spots (eight without the designated
    // hitter) with distinct players of the active roster, every field
    // position (and the designated hitter's) once.
    bool check_lineups() const;
    // Outside the playoffs, and in them while the team's series goes on.
    bool is_still_playing() const;

    // With the rules of the team's league, or of its parent league.
    bool is_active_roster_over_limit() const;
    bool is_40_man_roster_full() const;
    // What place_on_active_roster holds a top team to today (the expanded
    // or spring limit where it applies); 0 for none or an affiliate.
    int get_active_roster_limit() const;

    // Each empties its list, then appends the valid players in slot order
    // and clears their list marks. players and game_players own nothing.
    void get_roster();
    // The playoff roster while the league plays its post-season under
    // post-season roster rules and the team takes part, unless forced.
    void get_active_roster(bool force_active);
    void get_game_roster();   // into game_players, the same choice unforced
    void get_playoff_roster();
    // Empties the playoff roster, allows no replacements and clears every
    // organization player's postseason eligibility (team_playoff_roster_reset.cpp).
    void clear_playoff_roster();
    // Who may be on the playoff roster: the roster and the disabled list;
    // the whole organization as injury replacements, and players on a rehab
    // assignment (team_playoff_roster_reset.cpp).
    void mark_playoff_eligible_players();
    void get_40_man_roster();
    void get_disabled_list();
    void get_reserve_roster();
    void get_organization_roster();   // the team's roster, then each affiliate's
    void get_affiliates_roster();

    // Appends (does not empty) the coaches of the staff slots: head scout,
    // manager, general manager, pitching, hitting and bench coach, doctor,
    // scouts 0 to 4.
    void get_staff(PTRARRAY *list) const;
    void get_organization_staff(PTRARRAY *list) const;
    // Into the current season's history rows of the first seven staff
    // members; without a history only pos and gb.
    void copy_season_to_staff_histories(const TEAM_HISTORY *season) const;
    void record_game_for_staff(bool won) const;
    bool is_uniform_number_free(uint8_t number, const PLAYER *player) const;
    void remove_from_pitching_staff(int32_t player_id);
    // Every id flagged in is_gone (indexed by player id) leaves the staff.
    void remove_from_pitching_staff(const std::vector<uint8_t> &is_gone);
    void clear_pitching_staff();   // keeps the three flag bytes

    // ---- Removals (team_removals.cpp): what the league's repairs need of
    // the roster moves. Each clears the id from the lists named, then from
    // the lineups, daily lineups and depth charts.
    // The id leaves all five roster lists.
    void remove_player(int32_t player_id);
    // remove_player for every id flagged in is_gone (indexed by player
    // id), in one walk over the lists.
    void remove_players(const std::vector<uint8_t> &is_gone);
    // The id leaves the active roster and the disabled list, with
    // roster_list also the roster list and with list_40_man the 40-man
    // roster.
    void remove_player_from_lists(bool roster_list, int32_t player_id, bool list_40_man);
    // The coach leaves every staff slot of the team, his contract and his
    // current task are emptied; with settle he becomes a free agent and,
    // under the complete scouting or coaching system with financials, the
    // organization pays the rest of his contract.
    void release_coach(COACH *coach, bool settle);
    // ---- end of the removals

    // ---- Signing, releasing and filling (team_signing.cpp,
    // team_releases.cpp, team_fill.cpp). A signing takes the player over
    // (team fields, contract, roster status, morale); a minor-league signing
    // of a top team goes to an affiliate with room unless kept here.
    // contract_year 0: the league's current season. None writes a
    // transaction line but the release, free-agency and fill moves.
    bool sign_free_agent(PLAYER *player, const PLAYER_CONTRACT *contract, int32_t contract_year,
                         bool to_active, bool ignore_limit, bool keep_here, bool no_free_agent_effects);
    // Whether sign_free_agent with the same arguments would take him (room
    // on this roster, or on an affiliate it passes him down to); nothing
    // changes.
    bool can_sign_free_agent(const PLAYER *player, const PLAYER_CONTRACT *contract, bool to_active,
                             bool ignore_limit, bool keep_here) const;
    // False, leaving the player as he was, when the roster has no room.
    bool add_player(PLAYER *player);
    bool add_player_if_missing(PLAYER *player);
    void release_player(PLAYER *player, bool clear_contract, bool react);
    int32_t get_release_cost(const PLAYER *player) const;   // what the team still owes him
    void release_from_organization(PLAYER *player, bool write_texts);
    void make_free_agent(PLAYER *player, bool not_offered_arbitration);
    void fire_general_manager();
    // The manager-set player settings of the organisation back to none.
    void clear_manager_player_settings();
    // Creates and signs the players the roster lacks for a full team.
    void fill_roster();
    void create_default_staff(bool hire_optional);
    // ---- end of the signing block

    // ---- The database dump's twelve team tables (team_sql.cpp): the columns
    // of one type (0 to 11) and the team's row in types 0 to 8 and 11 (the
    // dump fills team_affiliations and team_roster itself). The row stores
    // the uniform colours' defaults and refills players (the payrolls).
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type);
    bool sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE_OBJECT *table);

    // ---- Payrolls (team_payroll.cpp), in the league's currency; the front
    // office answers both (links/ai_finances.h).
    // This season's salaries of the list's players, or of the organization's
    // roster without one (which refills players): with its open offers and
    // with a share only for minimum-salary major-leaguers in the minors when
    // asked. The first form asks for neither.
    int32_t get_payroll(const PTRARRAY *list = nullptr);
    int32_t get_payroll(bool with_offers, bool minor_share, const PTRARRAY *list = nullptr);
    // The yearly salaries of the staff of the team and of its affiliates.
    int32_t get_staff_payroll() const;
    // ---- end of the payrolls

    // ---- Waivers, placements, the disabled list, organization moves and
    // roster rules (team_waivers.cpp, team_placements.cpp,
    // team_disabled_list.cpp, team_organization_moves.cpp,
    // team_roster_rules.cpp). The designations always belong to the
    // organization's top team; an affiliate hands them up.
    void designate_for_assignment(PLAYER *player);
    void place_on_waivers(PLAYER *player, bool irrevocable);
    void designate_and_waive(PLAYER *player, bool irrevocable, bool write_text);
    // This team claims him; true when it holds the claim afterwards.
    bool claim_off_waivers(PLAYER *player);
    bool add_to_playoff_roster(PLAYER *player);
    bool place_on_active_roster(PLAYER *player);
    bool place_on_40_man_roster(PLAYER *player);
    bool place_on_reserve_roster(PLAYER *player);
    bool transfer_to_60_day_dl(PLAYER *player);
    // Refuses, changing nothing, when a list it needs has no room.
    bool place_on_disabled_list(PLAYER *player, bool sixty_day);
    bool send_on_rehab(PLAYER *player);
    bool activate_from_disabled_list(PLAYER *player, bool no_rehab);
    void update_disabled_list();   // the daily upkeep
    void remove_from_40_man_roster(PLAYER *player);
    // Only the texts of a move between two teams of one organization; the
    // caller moves the player afterwards. Both teams must exist.
    static void transfer_within_organization(PLAYER *player, int32_t from_team_id, int32_t to_team_id);
    bool promote_player(PLAYER *player, int32_t target_team_id);
    static bool activate_from_dl_and_demote(PLAYER *player, int32_t target_team_id);
    // The message of the first broken roster rule; false, leaving the text,
    // when none is broken or the league is neither in its season nor in
    // its playoffs.
    bool check_roster_rules(VOND_STRING *text) const;
    // ---- end of the waivers and placements block

    // ---- Season score and season end (team_season_score.cpp,
    // team_season_end.cpp). The score is 0 when the team's league does not
    // resolve; the owner's view is 1..100 when the team has an owner.
    int32_t compute_season_score() const;
    int32_t get_season_score() const;
    // False while the team's series of the current playoff round is under
    // way, or while it is out of a postseason still running.
    bool roster_moves_allowed() const;
    // Archives the season into a new history row and tells the active human
    // manager his score; leaves players empty.
    void make_season_end_message();
    // ---- end of the season score block

    // ---- Foreigner counts (team_foreigners.cpp): players of the active
    // (playoff) roster who count as foreigners in the team's league by its
    // signing rules' domestic rule, pitchers and others apart; 0 when the
    // league is not found.
    int16_t count_foreign_hitters_active() const;
    int16_t count_foreign_pitchers_active() const;
    int16_t count_foreign_hitters_playoff() const;
    int16_t count_foreign_pitchers_playoff() const;
    // ---- end of the foreigner counts

    // ---- The record's fields.

    // Identity and place (stored unless marked).
    VOND_STRING name;
    VOND_STRING abbr;
    VOND_STRING nickname;
    VOND_STRING logo_file;
    int32_t city_id = 0;
    int32_t park_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;   // index within its league
    int32_t nation_id = 0;
    int32_t parent_team_id = 0;  // 0: a top team, its own organisation
    int32_t affiliate_team_ids[TEAM_AFFILIATE_SLOTS] = {};
    int32_t level = 0;           // its league's level, set by the creator
    int32_t draft_pool_allowance = 0;
    int64_t seed_key = 0;        // run time: seeding and draft-order key
    int64_t seed_key_2 = 0;
    int32_t standing_flag = 0;   // run time: 1 leads its division, 2 a wild card
    double sort_value = 0;       // run time: list builders' sort keys
    double sort_value_2 = 0;
    VOND_STRING standings_prefix;   // run time: "x-", "z-" or ""
    uint8_t team_focus = 0;      // 0 neutral, 1 win now, 2 rebuilding
    uint8_t team_focus_changed = 0;
    RECORD_BOOK record_book;
    uint8_t prevent_any_moves = 0;
    uint8_t human_team = 0;
    int32_t human_id = 0;        // the human manager running it, 0 for none
    int32_t reserved_int_a = 0;
    VOND_STRING players_lost_text;       // run time: the day's lines
    VOND_STRING players_received_text;   // run time
    // Run time: the year's retiring players of the team, one entry each,
    // for the retirement mail.
    VOND_STRING retiring_players_text;
    VOND_STRING day_transactions_text;
    VOND_STRING day_all_transactions_text;
    VOND_STRING day_league_all_transactions_text;
    VOND_STRING day_league_transactions_text;
    int32_t gender = 0;
    OWNED_PTRARRAY<IMAGE> logo_images;   // run time: the logo at the sizes asked for
    // Run time: logo_file holds the 150 x 150 picture, not read yet.
    bool logo_waits_on_disk = false;
    uint32_t background_color_id = 1;    // colours: 1, 2 and 0 mean not chosen yet
    uint32_t third_color_id = 2;
    uint32_t text_color_id = 0;
    uint8_t deleted = 0;
    uint8_t allstar_team = 0;
    uint8_t protection_list_submitted = 0;
    uint8_t expansion_team = 0;
    uint8_t draft_as_worst = 0;
    uint8_t expansion_players_lost = 0;
    uint8_t is_new_team = 0;             // run time
    uint8_t team_file_imported = 0;

    // Lineups, pitching staff and strategy (stored).
    DEPTH_CHART_ENTRY depth_chart[LINEUP_KINDS][DEPTH_CHART_POSITIONS];
    LINEUP_SPOT lineups[LINEUP_KINDS][LINEUP_SPOTS];
    LINEUP_SPOT daily_lineups[DAILY_LINEUP_DAYS][LINEUP_SPOTS];
    int32_t daily_starting_pitchers[DAILY_LINEUP_DAYS] = {};
    uint8_t sit_tired_starting_pitcher = 0;
    uint8_t use_7_day_lineups = 0;
    uint8_t allow_alternative_lineup = 0;
    uint8_t allow_depth_chart_subs = 0;
    uint8_t clear_lineup_after_use = 0;
    uint8_t daily_vs_lhp[DAILY_LINEUP_DAYS] = {};
    PITCHING_STAFF pitching_staff;
    // Run time: the lineup tabs' copies of a lineup and a depth chart, valid
    // once one was copied.
    LINEUP_SPOT lineup_clipboard[LINEUP_SPOTS];
    DEPTH_CHART_ENTRY depth_chart_clipboard[DEPTH_CHART_POSITIONS];
    uint8_t lineup_clipboard_valid = 0;
    uint8_t depth_chart_clipboard_valid = 0;
    int32_t player_strategy[STRATEGY_ENTRIES][STRATEGY_ENTRY_VALUES] = {};
    uint8_t strategy_flags[STRATEGY_FLAG_COUNT] = {};
    int32_t strategy_values[STRATEGY_VALUE_COUNT] = {};

    // Statistics and standing.
    TEAM_STAT_SET season_stats;
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0;
    double gb = 0;
    int16_t streak = 0;
    int16_t magic_number = 0;
    TEAM_STAT_SET sim_totals;             // run time: games simulated since loading
    TEAM_SEASON_RECORD predicted_record;  // run time
    // The season's exhibition games (g, w, l, pct, streak); run time until
    // the team file carries it.
    TEAM_SEASON_RECORD exhibition_record;
    TEAM_STAT_SET exhibition_stats;   // run time: the exhibition games' totals

    // Finances: this season's, then last season's (stored).
    TEAM_FINANCES finances;
    TEAM_FINANCES last_finances;

    // Rosters and staff (stored).
    STAMPED_ID_SLOTS<TEAM_ROSTER_SLOTS> roster;      // list 1, every player the team holds
    int32_t active_roster[TEAM_ROSTER_SLOTS] = {};   // list 2
    int32_t roster_40_man[TEAM_ROSTER_SLOTS] = {};   // list 3
    int32_t disabled_list[TEAM_ROSTER_SLOTS] = {};   // list 4
    int32_t playoff_roster[TEAM_ROSTER_SLOTS] = {};  // list 5
    int32_t playoff_replacements_allowed = 0;
    // Run time: the active roster when the day's roster work began, to tell
    // whether the lineups need a fresh look.
    int32_t active_snapshot[TEAM_ROSTER_SLOTS] = {};
    // Run time, on an organisation's top team: a player of the organisation
    // may have signed since the roster work last looked. Set by every
    // signing and claim; 1 after loading, when nobody has looked yet.
    uint8_t may_have_new_signings = 1;
    int32_t head_scout = 0;
    int32_t scouts0 = 0;
    int32_t scouts1 = 0;
    int32_t scouts2 = 0;
    int32_t scouts3 = 0;
    int32_t scouts4 = 0;
    int32_t manager = 0;
    int32_t general_manager = 0;
    int32_t pitching_coach = 0;
    int32_t hitting_coach = 0;
    int32_t bench_coach = 0;
    int32_t owner = 0;
    int32_t doctor = 0;
    int32_t reserved_ints_b[TEAM_RESERVED_INTS] = {};
    uint8_t manager_fired = 0;
    uint8_t general_manager_fired = 0;
    uint8_t pitching_coach_fired = 0;
    uint8_t hitting_coach_fired = 0;

    // Owned lists and cached objects.
    OWNED_PTRARRAY<TEAM_HISTORY> history;          // one per past season, oldest first
    OWNED_PTRARRAY<GAME_RESULT> game_results;      // this season's games
    OWNED_PTRARRAY<SCOUTING_REPORT> scouting_reports;
    std::vector<int32_t> scouted_nations;           // for international scouting
    OWNED_PTRARRAY<DRAFT_LIST> draft_lists;
    std::vector<int32_t> unsigned_draft_picks;      // drafted player ids not signed yet
    uint8_t playoff_mark = 0;           // 0 none, 1 or 2 a playoff place, 3 eliminated
    uint8_t games_back_rounded = 0;
    uint8_t announced_playoff_mark = 0;
    CALENDAR_DATE team_file_date;
    PTRARRAY players;        // run time: what the roster getters fill; owns nothing
    PTRARRAY game_players;   // run time: the roster used in games; owns nothing
    // Run time: what get_organization_roster listed last, the teams it was
    // made from with their roster stamps, and the player table's stamp; it
    // lists again only when one of them moved.
    struct KEPT_ORGANIZATION_ROSTER {
        std::vector<void *> players;   // PLAYER records, as the roster lists hold them
        const void *database = nullptr;
        uint64_t player_slots_stamp = 0;
        std::vector<std::pair<const TEAM *, uint64_t>> rosters;   // the team's, then each affiliate's
    };
    KEPT_ORGANIZATION_ROSTER kept_organization_roster;
    // Run time: what get_roster listed last, with the roster's stamp and
    // the player table's stamp and revision it was listed at.
    struct KEPT_ROSTER {
        std::vector<void *> players;   // PLAYER records
        const void *database = nullptr;
        uint64_t roster_stamp = 0;
        uint64_t player_slots_stamp = 0;
        uint32_t player_table_revision = 0;
    };
    KEPT_ROSTER kept_roster;
    // Run time: what get_game_roster listed last, with the list's slots as
    // they stood, which list it was, and the player table's stamp and
    // revision: a game's set-up and its roster check ask in a row, and a
    // team's next game mostly finds its roster as the last one left it.
    struct KEPT_GAME_ROSTER {
        INLINE_VECTOR<void *, GAME_ROSTER_KEPT_ROOM> players;   // PLAYER records, inline for any active roster
        int32_t slots[TEAM_ROSTER_SLOTS] = {};
        bool playoff = false;
        const void *database = nullptr;
        uint64_t player_slots_stamp = 0;
        uint32_t player_table_revision = 0;
    };
    KEPT_GAME_ROSTER kept_game_roster;
    // Run time: what the sorted lists sorted last, made when first asked.
    struct KEPT_SORTED_LISTS {
        KEPT_LISTED_IDS<TEAM_ROSTER_SLOTS> active;
        KEPT_LISTED_IDS<TEAM_ROSTER_SLOTS> disabled;
        KEPT_LISTED_IDS<TEAM_ROSTER_SLOTS> forty_man;
    };
    mutable std::unique_ptr<KEPT_SORTED_LISTS> kept_sorted_lists;
    const SORTED_ROSTER_IDS &kept_sorted(KEPT_LISTED_IDS<TEAM_ROSTER_SLOTS> KEPT_SORTED_LISTS::*kept,
                                         const int32_t (&list)[TEAM_ROSTER_SLOTS]) const;
    int32_t projected_budget = 0;   // 0 = auto-calculated
    VOND_STRING historical_id;
    VOND_STRING historical_franchise_id;
    VOND_STRING reserved_text;
    VOND_STRING sim_mail_text;      // run time: the simulation e-mail's text
    uint8_t wild_card_qualifier = 0;
    int16_t power_ranking_last_week = 0;
    // Run time: the latest power-ranking points and the movement since last
    // week's rank (" " none, "o", "+", "++", "-", "--"; empty never ranked).
    double power_ranking_points = 0;
    VOND_STRING power_ranking_tendency;
    BATTING_STATS work_batting_stats;     // run time work lines
    PITCHING_STATS work_pitching_stats;
    FIELDING_STATS work_fielding_stats;
    TEAM_SEASON_RECORD all_time_record;   // run time scratch
    uint8_t beards_allowed = 1;
    // ---- Statistics queries: the players who played for the team, built
    // before the report set is written; not stored, null when none.
    std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> player_involvement_cache;
    // ---- end of the statistics queries' block

    std::unique_ptr<TEAM_FACE_PICTURE> uniform_picture;   // run time
    std::unique_ptr<TEAM_FACE_PICTURE> logo_picture;      // run time
    std::unique_ptr<PTRARRAY> leader_cache;               // run time: the leader lists' list
    uint32_t ballcaps_main_color_id = 0;   // uniform colours, 0 = not chosen yet
    uint32_t ballcaps_visor_color_id = 0;
    uint32_t jersey_main_color_id = 0;
    uint32_t jersey_secondary_color_id = 0;
    uint32_t jersey_pin_stripes_color_id = 0;
    int16_t jersey_style = -1;   // a default jersey style, -1 none
    int32_t team_id = 0;         // slot + 1, given by the team table

    // Run time, for the league database: the next logo pass draws its logo.
    uint8_t logo_needed = 0;

    // ---- The game engine's per-game fields: only the engine writes them,
    // cleared before and after every game; the game file carries them.
    // game_players is the game roster. position_player is indexed by
    // position code 1 pitcher .. 10 designated hitter (0 unused).
    PLAYER *position_player[11] = {};
    LINEUP_SPOT batting_order[LINEUP_SPOTS];
    int32_t game_lineup_value = 0;
    void clear_game_positions();
    // ---- end of the per-game fields

private:
    // players for the strength queries, scored and sorted for the position.
    void load_position_candidates(int mode, int position, bool keep_older_affiliates);
    PLAYER *pick_nth_at_position(int position, int depth, bool veterans_only);
};

// The coaching staff's slots (the owner is not one), in the order of the
// staff lists.
inline constexpr int32_t TEAM::*TEAM_STAFF_SLOTS[] = {
    &TEAM::head_scout,     &TEAM::manager,     &TEAM::general_manager, &TEAM::pitching_coach,
    &TEAM::hitting_coach,  &TEAM::bench_coach, &TEAM::doctor,          &TEAM::scouts0,
    &TEAM::scouts1,        &TEAM::scouts2,     &TEAM::scouts3,         &TEAM::scouts4,
};


// The playing time the team's leader lists ask of a rate statistic, for S
// archived seasons of a league of `games` games per team: a season line
// needs more plate appearances than season_plate_appearances, or at least
// season_innings; a career with the team at least the career figures,
// which are capped, then raised to the season ones.
struct TEAM_LEADER_QUALIFIERS {
    int32_t season_plate_appearances = 0;
    int32_t career_plate_appearances = 0;
    int32_t season_innings = 0;
    int32_t career_innings = 0;
};
TEAM_LEADER_QUALIFIERS team_leader_qualifiers(int32_t seasons, int32_t games);
