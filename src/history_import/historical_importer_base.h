// historical_importer_base.h - what the two historical importers share: the
// work records and row lists every import step reads, the selected players,
// the per-player index of their rows, the runs and the league averages. The
// CSV importer and the packed importer differ only in where rows come from.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "history_import/historical_row.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"

class DATABASE;
class FOLDER;
class LEAGUE;
struct HISTORICAL_TEAM_ROW;
class PLAYER;
class PTRARRAY;
class SEASON_ENVIRONMENT;
class TEAM;

constexpr int IMPORTER_FIELDING_POSITIONS = 11;   // position index 0 to 10

// The year tests of the selections, from the settings of one run.
struct SELECTION_RULES {
    int32_t year = 0;   // the import year
    bool history = false;
    bool all_eras = false;
    bool neutralized = false;

    bool in_window(int32_t y) const { return y >= year - 25 && y <= year + 25; }
    // Within 25 years after, and before unless the complete history is wanted.
    bool statistics_years(int32_t y) const { return (history || y >= year - 25) && y <= year + 25; }
    bool honours_years(int32_t y) const { return (history || y >= year - 25) && y <= year; }
    // The years whose players are selected.
    bool selects(int32_t y) const { return all_eras || (history && y < year) || y == year; }
};

class HISTORICAL_IMPORTER_BASE {
public:
    explicit HISTORICAL_IMPORTER_BASE(DATABASE *database);
    virtual ~HISTORICAL_IMPORTER_BASE();
    HISTORICAL_IMPORTER_BASE(const HISTORICAL_IMPORTER_BASE &) = delete;
    HISTORICAL_IMPORTER_BASE &operator=(const HISTORICAL_IMPORTER_BASE &) = delete;

    // ---- Selections: each fills the work lists, false on a missing file
    // or when nobody was selected. The packed importer's twin of
    // load_league_rows is its sort_database.
    virtual bool load_league_rows(bool players_only) = 0;
    virtual bool load_database() = 0;   // the players who debut in the import year
    virtual bool load_team_rows(const char *team_id) = 0;
    virtual bool load_all_rows() = 0;
    virtual bool load_player_rows() = 0;   // the one player of historical_player_id

    // The last damaged table a selection met, "<file> line <n>: <what>";
    // empty when none was.
    const std::string &table_error() const { return damaged_table; }

    // ---- Runs. The caller fills the database's historical settings first.
    bool import_players_only();
    bool import_rookies(int flag);
    bool import_selected_players(const FOLDER &folder, const char *file_name);
    bool import_player_by_id();
    // One team of the import season (its Teams code, case counting) into a
    // sub-league and division of the current league with its players;
    // false, leaving the league as it was, when the season has no such team
    // or its rows do not load.
    bool import_historical_team(int32_t sub_league_index, int32_t division_index, const char *team_id);

    // The league batting of the import year from "era_stats.txt", scaled to
    // 550 at-bats into batting_totals; with set_league_totals also the
    // league of the import league id.
    void import_league_averages(bool set_league_totals);

    bool is_selected_player(const char *id) const;
    // The rows of one player in a work list, through an index built on
    // first use (Master rows by column 1, the others by column 0).
    const HISTORICAL_ROWS &player_rows(const HISTORICAL_ROWS &list, const char *id);

    DATABASE *database = nullptr;
    int32_t league_id = 0;
    BATTING_STATS batting_totals;
    FIELDING_STATS fielding_totals[IMPORTER_FIELDING_POSITIONS];
    uint8_t designated_hitter = 0;
    uint8_t use_neutralized_stats = 0;

    HISTORICAL_ROWS hall_of_fame_rows;
    HISTORICAL_ROWS allstar_rows;
    HISTORICAL_ROWS award_rows;
    HISTORICAL_ROWS batting_rows;
    HISTORICAL_ROWS pitching_rows;
    HISTORICAL_ROWS fielding_of_rows;
    HISTORICAL_ROWS fielding_rows;
    HISTORICAL_ROWS master_rows;
    HISTORICAL_ROWS batting2_rows;
    HISTORICAL_ROWS pitching2_rows;
    HISTORICAL_ROWS fielding_of2_rows;
    HISTORICAL_ROWS fielding2_rows;
    HISTORICAL_ROWS uniform_number_rows;
    HISTORICAL_ROWS manager_rows;          // CSV importer only
    HISTORICAL_ROWS manager_master_rows;   // CSV importer only
    std::vector<std::string> player_ids;   // in selection order

    // ---- The import steps the whole-league and player runs call, each in
    // its own file under league/, players/ and awards/.
    bool import_league_structure();
    void import_league_history();
    void import_players();
    void import_league_awards();
    void import_managers();
    void import_rookie_players(int flag);
    void compute_imported_fielding_ratings(PLAYER *player);

    // ---- The player's real statistics from his rows (stats/): each row
    // one line of his, appended in work-list order; always true. The
    // player's historical_id and ratings_stats_year (his season) are set.
    bool import_batting_stats(PLAYER *player);
    bool import_pitching_stats(PLAYER *player);
    bool import_fielding_stats(PLAYER *player);

    // ---- His ratings from his lines (ratings/). The twelve pitch
    // potentials from the grades of his Master row (either form).
    void import_pitch_grades(PLAYER *player, const ROW_FIELDS &master_row);
    // Role, stamina, a pitcher's seasons of experience, his pitcher's
    // fielding experience and ground/fly share from his pitching lines of
    // the stamina basis.
    void compute_pitcher_role_and_stamina(PLAYER *player);
    // His potential and current batting and pitching sets from his lines
    // against the import season's league, after the role step and the
    // pitch grades.
    void compute_potential_ratings(PLAYER *player);
    void compute_current_ratings(PLAYER *player);
    // Bunting, speed, stealing and baserunning from his times on base and
    // steal attempts, a non-pitcher's seasons of experience, and injury
    // proneness from his games of the season against the league's schedule.
    void compute_running_ratings(PLAYER *player);

    // His own award and all-star records of the earlier seasons (and the
    // import season's with keep_season_stats); one already on him is not
    // added again. Always true.
    bool import_player_awards(PLAYER *player);

    // The league batting totals of each season from this database's team
    // rows, built once per database folder and kept.
    const SEASON_ENVIRONMENT &season_environment();
    // The share of the league's home runs a pitcher's home runs are
    // raised to: a third; the packed importer a fifth.
    virtual double league_home_run_floor() const { return 1.0 / 3; }
    // Makes the database's rows readable outside a run (the packed file
    // read); false when it cannot be.
    bool read_database_for_environment() { return read_packed_database(); }
    // The player of a Master row, not yet in the database, and the season
    // he was built as of.
    std::unique_ptr<PLAYER> create_historical_player(const HISTORICAL_ROW &master_row, bool use_career_season,
                                                     bool keep_debut_season, int32_t season, int32_t *built_season);

    // The index in master_rows of a row passing fits, searched from a random
    // row on and round at most twice; -1 when none does.
    int pick_random_row(const std::function<bool(const HISTORICAL_ROW &)> &fits) const;
    // The fielding lines of each player's own season (retired players
    // left out) into fielding_totals, then the ranges of positions 1 to 9.
    void add_fielding_totals(const std::vector<PLAYER *> &players);
    // create_historical_player for season 0, the player given to the database.
    PLAYER *build_into_database(const HISTORICAL_ROW &row, bool use_career_season, bool keep_debut_season);

    // Gives a created player to the database as a free agent, scouted,
    // his age moved from his season to the world's, valued, and into the
    // draft pool when the settings ask (steps 1 to 7 of a selected player).
    PLAYER *add_selected_player(std::unique_ptr<PLAYER> player, int32_t built_season);

    // A row offered to a selection: kept into a list on request, the CSV
    // line split only then and once.
    class ROW_KEEPER {
    public:
        virtual ~ROW_KEEPER() = default;
        virtual HISTORICAL_ROW keep() = 0;
    };
    using ROW_VISITOR = std::function<void(const ROW_FIELDS &row, ROW_KEEPER &keeper)>;
    using ROW_ACTION = std::function<void(const ROW_FIELDS &row)>;

protected:
    // What the runs read of the database's settings.
    int32_t import_year() const;
    bool complete_history() const;
    bool all_eras() const;
    bool include_players() const;
    SELECTION_RULES selection_rules() const;

    void add_player_id(const char *id);
    void clear_work_lists();

    // Offers each row of the kind's file in order; false when a required
    // file cannot be read or is damaged (table_error then says how).
    virtual bool scan_rows(int kind, const ROW_VISITOR &visit) = 0;
    // A damaged table: "<file> line <n>: <what>" into table_error, shown
    // and logged; false.
    bool refuse_table(const std::string &fault);

    using ROW_TEST = std::function<bool(const ROW_FIELDS &row)>;
    // One file of a selection: the rows passing keep go into list (and
    // on_kept runs for them), those passing second_keep into second_list;
    // a step of kind -1 only runs check, whose false ends the selection.
    struct SELECTION_STEP {
        SELECTION_STEP() = default;
        SELECTION_STEP(int kind, HISTORICAL_ROWS *list, ROW_TEST keep, ROW_ACTION on_kept = ROW_ACTION())
            : kind(kind), list(list), keep(std::move(keep)), on_kept(std::move(on_kept))
        {
        }
        int kind = -1;
        HISTORICAL_ROWS *list = nullptr;
        ROW_TEST keep;
        ROW_ACTION on_kept;
        HISTORICAL_ROWS *second_list = nullptr;
        ROW_TEST second_keep;
        std::function<bool()> check;
    };
    static SELECTION_STEP check_step(std::function<bool()> check);
    // With step_progress the progress dialog advances between files.
    bool run_selection(const std::vector<SELECTION_STEP> &steps, bool step_progress);

    // Steps both importers' selections share: every row of the files the
    // list-file run reads; the Master rows of the debut year; the Master
    // row of the one wanted id (any case), whose id is selected as written
    // or, with lower_case_id, in small letters.
    std::vector<SELECTION_STEP> all_rows_steps();
    SELECTION_STEP debut_master_step();
    SELECTION_STEP named_master_step(const std::string &wanted, bool lower_case_id);
    // The debut-year run's files after Master: the statistics rows, its own
    // fielding rows and, with neutralized statistics, the neutral rows.
    std::vector<SELECTION_STEP> debut_statistics_steps(const ROW_TEST &statistics, const ROW_TEST &own_fielding,
                                                       const ROW_TEST &neutral, const ROW_TEST &neutral_fielding);
    // Lower-cases the settings' historical_player_id and returns it.
    std::string wanted_player_id();

    // The packed importer reads its file here (false when it cannot); the
    // CSV importer has nothing to read.
    virtual bool read_packed_database() { return true; }
    // True for the packed importer, whose league structure keeps the
    // schedule's date adjustment and starts from a set attendance.
    virtual bool reads_packed_rows() const { return false; }
    bool import_league_run(bool read_packed);
    // The Teams rows of the year ("AL" and "NL" only unless any code is
    // taken); false when the file cannot be read, a row lacks its league
    // code, or none is left.
    bool read_season_team_rows(int32_t year, bool any_league_code, std::vector<HISTORICAL_TEAM_ROW> *rows);

    virtual const char *importer_name() const = 0;
    // A player's award rows count before this season: the import year; the
    // packed importer takes the player's own season.
    virtual int32_t player_awards_limit(const PLAYER &player) const;

private:
    // The two ways import_players builds its players: every team filled
    // slot by slot from all eras, or the season's players on their teams.
    void fill_teams_from_all_eras(const LEAGUE &league, const PTRARRAY &teams, std::vector<PLAYER *> *created);
    void place_season_players(const PTRARRAY &teams, std::vector<PLAYER *> *created);
    // The rookie step's parts: drawn from all eras or the debut rows, each
    // settled on a team, in free agency or in the draft pool; then rated,
    // scouted and given his photo.
    void import_random_rookies(LEAGUE &league, const PTRARRAY &teams, int flag, std::vector<PLAYER *> *created);
    void import_season_rookies(LEAGUE &league, const PTRARRAY &teams, int flag, std::vector<PLAYER *> *created);
    void settle_rookie(const LEAGUE &league, PLAYER *player, TEAM *team, int flag, std::vector<PLAYER *> *created);
    void rate_and_picture_rookies(LEAGUE &league, const std::vector<PLAYER *> &created);
    // The league's own fielding totals for rating a few added players.
    void build_player_fielding_totals();
    struct LIST_INDEX {
        size_t indexed = 0;
        std::unordered_map<std::string, HISTORICAL_ROWS> by_id;
    };

    std::string damaged_table;
    std::unordered_set<std::string> selected_ids;
    std::unordered_map<const HISTORICAL_ROWS *, LIST_INDEX> row_indexes;
};

// Keeps new strings small while many short ones are made, restoring the
// earlier default (a negative one as 0) at the end of the scope.
class SMALL_STRING_SCOPE {
public:
    SMALL_STRING_SCOPE();
    ~SMALL_STRING_SCOPE();
    SMALL_STRING_SCOPE(const SMALL_STRING_SCOPE &) = delete;
    SMALL_STRING_SCOPE &operator=(const SMALL_STRING_SCOPE &) = delete;

private:
    int32_t saved;
};

// The position number of a fielding row's POS text: "P" 1 ... "RF" 9,
// anything else (DH, OF, empty) 10.
int fielding_position_code(const char *text);

// A pitch grade 1 (best) to 5 as a pitch potential; 0 for any other grade.
int pitch_grade_to_rating(int grade);

// How many players each roster slot 2 to 15 of a team filled from all eras
// receives, by the league's rotation size, use of relievers and stamina.
std::array<int, 16> random_roster_slot_counts(const LEAGUE &league);

// The picture file name of a rookie without its ending: "A. B." and
// "Cde Fgh" give "a_b_cde_fgh"; safe as one file name.
std::string rookie_picture_name(const char *first_name, const char *last_name);

// Whether a Master row fits a roster slot code (1..10 a fielding position,
// 11 and above a pitcher), from the program's own columns 34 to 54.
bool fits_roster_slot(const ROW_FIELDS &master_row, int slot_code);
