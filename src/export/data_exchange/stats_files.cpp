// stats_files.cpp - the batting, pitching and fielding statistics files.
#include "export/data_exchange/stats_files.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "export/data_exchange/exchange_csv.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/person_comparisons.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"

namespace {

// Writes players' season lines to three text files and rebuilds those lines from files with the
// same field order. The export runs down a table of steps, each pairing a file with its header and
// row writer, over one shared list of players. The import works in two halves: the first loads and
// checks all three files, and only then does the second replace lines on the players. Field
// positions tie the two directions together: the header texts, the row writers and the row
// importers state the same order separately, so a field added or moved in one has to be changed in
// all three.
const char *const BATTING_HEADER =
    "//player ID, lastname, firstname, year, team ID, g, gs, pa, ab, h, 2b, 3b, hr, rbi, r, sb, cs, bb, hp, k, "
    "sh, sf, gdp, ibb, ci, pitches seen, vorp, league_level_id, lahman_team_id";
const char *const PITCHING_HEADER =
    "//player ID, lastname, firstname, year, team id, g, gs, w, l, s, ip, ha, r, er, bb, hp, k, bf, ab, 1b, 2b, "
    "3b, hr, tb, sh, sf, ci, iw, bk, wp, dp, qs, svopp, blownsv, reliefapp, cg, sho, holds, sb, cs, gb, fb, "
    "pitches, runsupport, vorp,league_level_id, lahman_team_id";
const char *const FIELDING_HEADER =
    "//player ID, lastname, firstname, year, team id, position, g, gs, ip, tc, po, a, e, dp, tp, pb, sb attempts, "
    "cs, lahman_team_id, plays, plays_base, league_level_id";

enum class STATS_KIND { BATTING, PITCHING, FIELDING };

// What the row writers share during one export. The player list is held by reference, so the
// vector behind it has to outlive the job; export_stats_files keeps its own sorted list in the
// enclosing scope for that reason.
struct STATS_EXPORT {
    DATABASE *database;
    bool historical;
    const std::vector<PLAYER *> &players;
};

// Puts the team key, the format line and a note ahead of the rows, each line starting with "//".
// The result is that of the last line only, and export_stats_files does not use it: there the
// outcome of closing the file decides.
bool write_preamble(EXCHANGE_FILE_WRITER &file, const DATABASE &database, STATS_KIND kind, const char *header)
{
    file.write_line("// List of Teams and their ID's plus league IDs :");
    for (const TEAM *team : each_record(database.teams)) {
        if (!team || team->allstar_team)
            continue;
        const std::string id = std::to_string(team->team_id);
        const std::string name = team->get_name(true).c_str();
        // The batting file lists teams as id => name, the other two as name => id. A team 12 in
        // league 3 reads "//12 => name (league => 3)" in the first and "//name => 12 (league =>
        // 3)" in the others.
        const std::string first = kind == STATS_KIND::BATTING ? id : name;
        const std::string second = kind == STATS_KIND::BATTING ? name : id;
        file.write_line("//" + first + " => " + second + " (" + database.get_league_name(team->league_id).c_str()
                        + " => " + std::to_string(team->league_id) + ")");
    }
    file.write_line("//");
    file.write_line("//FILE FORMAT:");
    file.write_line(header);
    return file.write_line(
        "//NOTE: Player names are purely cosmetical and will not be used when importing stats from this file!");
}

// Fields 0 to 4 of every file.
void start_row(EXCHANGE_ROW &row, const STATS_EXPORT &job, const PLAYER &player, int32_t year, int32_t team_id)
{
    // The two forms differ in fields 0 and 4 only: outside id and team abbreviation, or the
    // numeric ids. The import looks players and teams up by number, which is what the plain form
    // writes.
    if (job.historical)
        row.text(player.historical_id.c_str());
    else
        row.number(player.player_id);
    row.text(player.get_last_name()).text(player.get_first_name()).number(year);
    if (job.historical)
        row.text(job.database->get_team_abbr(team_id).c_str());
    else
        row.number(team_id);
}

// Gives an empty text for an id without a team, so the row keeps its field count. The pointer
// leads into the team's own string and is good only while that team and its string stay unchanged;
// the callers hand it straight to the row.
const char *team_historical_id(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = database.get_team(team_id);
    return team ? team->historical_id.c_str() : "";
}

// A line goes out when it is a whole-season line with a team, or in the
// historical form a line of level 1.
template <typename LINE> bool exported_line(const STATS_EXPORT &job, const LINE &line)
{
    // The conditional binds looser than &&, so the plain form asks for both split 1 and a nonzero
    // team, while the historical form looks at the level alone.
    return job.historical ? line.level_id == 1 : line.split_id == 1 && line.team_id != 0;
}

void write_batting_rows(EXCHANGE_FILE_WRITER &file, const STATS_EXPORT &job)
{
    EXCHANGE_ROW row;
    for (const PLAYER *player : job.players) {
        for (const BASIC_BATTING_STATS *line : each_record(player->batting_lines)) {
            if (!line || !exported_line(job, *line))
                continue;
            start_row(row, job, *player, line->year, line->team_id);
            // The order here is the file's order: g is field 5 and pitches_seen field 25, which
            // puts vorp at 26 and the level at 27, where import_batting_row looks for them.
            // Widening each value to int64_t lets counters of different sizes stand in one list.
            for (int64_t value : {int64_t{line->g}, int64_t{line->gs}, int64_t{line->pa}, int64_t{line->ab},
                                  int64_t{line->h}, int64_t{line->d}, int64_t{line->t}, int64_t{line->hr},
                                  int64_t{line->rbi}, int64_t{line->r}, int64_t{line->sb}, int64_t{line->cs},
                                  int64_t{line->bb}, int64_t{line->hp}, int64_t{line->k}, int64_t{line->sh},
                                  int64_t{line->sf}, int64_t{line->gdp}, int64_t{line->ibb}, int64_t{line->ci},
                                  int64_t{line->pitches_seen}})
                row.number(value);
            row.decimal(line->vorp, 1).number(line->level_id).text(team_historical_id(*job.database, line->team_id));
            file.write_row(row);
        }
    }
}

// The digit after the point counts outs and is no decimal fraction: 6 innings and 2 outs give
// "6.2", meaning six and two thirds. read_innings takes the same form apart.
std::string innings_text(int innings, int outs)
{
    return std::to_string(innings) + "." + std::to_string(outs);
}

void write_pitching_rows(EXCHANGE_FILE_WRITER &file, const STATS_EXPORT &job)
{
    EXCHANGE_ROW row;
    for (const PLAYER *player : job.players) {
        for (const BASIC_PITCHING_STATS *line : each_record(player->pitching_lines)) {
            if (!line || !exported_line(job, *line))
                continue;
            start_row(row, job, *player, line->year, line->team_id);
            for (int64_t value : {int64_t{line->g}, int64_t{line->gs}, int64_t{line->w}, int64_t{line->l},
                                  int64_t{line->s}})
                row.number(value);
            row.text(innings_text(line->ip, line->ipf).c_str());
            // Starts at field 11, after the innings text in field 10, and runs to rs in field 43.
            // The hits allowed come first as a total (ha) and later by kind (sa, da, ta, hra), as
            // the header names them.
            for (int64_t value :
                 {int64_t{line->ha}, int64_t{line->r}, int64_t{line->er}, int64_t{line->bb}, int64_t{line->hp},
                  int64_t{line->k}, int64_t{line->bf}, int64_t{line->ab}, int64_t{line->sa}, int64_t{line->da},
                  int64_t{line->ta}, int64_t{line->hra}, int64_t{line->tb}, int64_t{line->sh}, int64_t{line->sf},
                  int64_t{line->ci}, int64_t{line->iw}, int64_t{line->bk}, int64_t{line->wp}, int64_t{line->dp},
                  int64_t{line->qs}, int64_t{line->svo}, int64_t{line->bs}, int64_t{line->ra}, int64_t{line->cg},
                  int64_t{line->sho}, int64_t{line->hld}, int64_t{line->sb}, int64_t{line->cs}, int64_t{line->gb},
                  int64_t{line->fb}, int64_t{line->pi}, int64_t{line->rs}})
                row.number(value);
            // Here vorp goes out as a whole number cut toward zero, 12.7 as 12, where the batting
            // file keeps one decimal. It is field 44 and the level field 45.
            row.number(static_cast<int64_t>(line->vorp)).number(line->level_id);
            row.text(team_historical_id(*job.database, line->team_id));
            file.write_row(row);
        }
    }
}

void write_fielding_rows(EXCHANGE_FILE_WRITER &file, const STATS_EXPORT &job)
{
    EXCHANGE_ROW row;
    for (const PLAYER *player : job.players) {
        for (const BASIC_FIELDING_STATS *line : each_record(player->fielding_lines)) {
            // Fielding lines do not pass through exported_line: the plain form writes each line
            // present, and the historical form applies the level test alone.
            if (!line || (job.historical && line->level_id != 1))
                continue;
            start_row(row, job, *player, line->year, line->team_id);
            row.number(line->position).number(line->g).number(line->gs);
            row.text(innings_text(line->ip, line->ipf).c_str());
            for (int64_t value : {int64_t{line->tc}, int64_t{line->po}, int64_t{line->a}, int64_t{line->e},
                                  int64_t{line->dp}, int64_t{line->tp}, int64_t{line->pb}, int64_t{line->sba},
                                  int64_t{line->rto}})
                row.number(value);
            // In this file the outside team id comes before the two play counts and the level, as
            // field 18 and not last. import_fielding_row therefore steps from field 17 to field
            // 19.
            row.text(team_historical_id(*job.database, line->team_id));
            row.number(line->plays).number(line->plays_base).number(line->level_id);
            file.write_row(row);
        }
    }
}

// Collects the players for an export that was given no list. Retired players are left out of the
// historical form only; deleted ones are left out of both.
std::vector<PLAYER *> sorted_export_players(const DATABASE &database, bool historical)
{
    std::vector<PLAYER *> players;
    for (PLAYER *player : each_record(database.players_by_id)) {
        if (player && !player->deleted && !(historical && player->retired))
            players.push_back(player);
    }
    // Equal names are ordered by organization, and because the sort is stable, players equal in
    // both keep their order from players_by_id. Repeated exports of unchanged data thus list them
    // alike.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER *a, const PLAYER *b) {
        const int by_name = compare_persons_by_name(a, b, false);
        return by_name != 0 ? by_name < 0 : a->organization_id < b->organization_id;
    });
    return players;
}

}  // namespace

// The league's own folder comes first and is entered one level down; import_export_folder is the
// fallback and is used as it stands, with no subfolder. With neither set, the result is false and
// the caller's folder is not touched.
bool open_exchange_folder(const DATABASE &database, FOLDER *folder)
{
    if (database.league_folder) {
        *folder = *database.league_folder;
        return folder->enter_subfolder("import_export", true);
    }
    if (database.import_export_folder) {
        *folder = *database.import_export_folder;
        return true;
    }
    return false;
}

std::string export_stats_files(DATABASE *database, bool historical, const std::vector<PLAYER *> *players)
{
    FOLDER folder;
    if (!database || !open_exchange_folder(*database, &folder))
        return "Could not open import_export folder";
    // Declared outside the if because players, and through it the job, go on pointing to this
    // vector until the last file is written.
    std::vector<PLAYER *> sorted;
    if (!players) {
        sorted = sorted_export_players(*database, historical);
        players = &sorted;
    }
    const STATS_EXPORT job{database, historical, *players};
    struct FILE_STEP {
        const char *name;
        STATS_KIND kind;
        const char *header;
        void (*rows)(EXCHANGE_FILE_WRITER &, const STATS_EXPORT &);
    };
    // Adding a file means adding a row here. The files are written in this order, and the first
    // one that fails ends the export, leaving those before it in the folder.
    const FILE_STEP steps[] = {
        {BATTING_STATS_FILE, STATS_KIND::BATTING, BATTING_HEADER, write_batting_rows},
        {PITCHING_STATS_FILE, STATS_KIND::PITCHING, PITCHING_HEADER, write_pitching_rows},
        {FIELDING_STATS_FILE, STATS_KIND::FIELDING, FIELDING_HEADER, write_fielding_rows},
    };
    for (const FILE_STEP &step : steps) {
        EXCHANGE_FILE_WRITER file(folder, step.name);
        if (file.is_open()) {
            write_preamble(file, *database, step.kind, step.header);
            step.rows(file, job);
        }
        // Runs whether or not the file was opened, so this one test covers a file that could not
        // be made as well as one that could not be finished.
        if (!file.close())
            return std::string("Could not create file:\n ") + folder.file_path(step.name);
    }
    return std::string("Export COMPLETED to path:\n ") + folder.file_path();
}

namespace {

// Whole innings and the outs beyond them from "6.2"; a count the line
// cannot hold is its most, and no number at all 0.
void read_innings(const CSV_FIELD_LIST &row, int n, int16_t *innings, int *outs)
{
    const double read = exchange_double(row, n);
    // The finite test has to come before the clamp, since clamp would let a NaN through and
    // converting that to an integer is undefined. The limits are those of int16_t: 40000 becomes
    // 32767 with no outs, and -3 becomes 0.
    const double value = std::isfinite(read) ? std::clamp(read, 0.0, 32767.0) : 0.0;
    *innings = static_cast<int16_t>(value);
    *outs = static_cast<int>(std::lround((value - *innings) * 10));
}

// The target's type is taken from the pointer, so one call serves counters of each width. Lists of
// pointers in a loop must share one type, which is why the importers break their fields into runs
// by width while staying in file order.
template <typename FIELD> void read_into(const CSV_FIELD_LIST &row, int n, FIELD *field)
{
    *field = static_cast<FIELD>(exchange_long(row, n));
}

// League and level are taken from the team as it stands in the database, not from the row. For an
// id without a team the level becomes 1 and league_id keeps the value it had.
void place_line(const DATABASE &database, int32_t team_id, int32_t *league_id, uint8_t *level_id)
{
    if (const TEAM *team = database.get_team(team_id)) {
        *league_id = team->league_id;
        *level_id = static_cast<uint8_t>(team->level);
    } else {
        *level_id = 1;
    }
}

void import_batting_row(const DATABASE &database, PLAYER *player, const CSV_FIELD_LIST &row)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    // Marks the line as a whole-season one, the only split the plain export takes for batting and
    // pitching.
    line->split_id = 1;
    read_into(row, 3, &line->year);
    read_into(row, 4, &line->team_id);
    place_line(database, line->team_id, &line->league_id, &line->level_id);
    // n carries the field number through the runs below, so leaving out or swapping one entry
    // shifts all that follow. The runs end with field 25; vorp and the level are then read by
    // fixed number.
    int n = 5;
    for (int16_t *field : {&line->g, &line->gs, &line->pa, &line->ab, &line->h})
        read_into(row, n++, field);
    for (uint8_t *field : {&line->d, &line->t, &line->hr})
        read_into(row, n++, field);
    for (int16_t *field : {&line->rbi, &line->r, &line->sb})
        read_into(row, n++, field);
    read_into(row, n++, &line->cs);
    read_into(row, n++, &line->bb);
    read_into(row, n++, &line->hp);
    read_into(row, n++, &line->k);
    for (uint8_t *field : {&line->sh, &line->sf, &line->gdp, &line->ibb, &line->ci})
        read_into(row, n++, field);
    read_into(row, n++, &line->pitches_seen);
    line->vorp = exchange_double(row, 26);
    // A level of 0 can only have come from the team at this point, since an unknown team gives 1.
    // Then the row's own level is used instead.
    if (line->level_id == 0)
        read_into(row, 27, &line->level_id);
    // Ownership passes to the player's list here; line is empty afterwards, so everything that
    // reads or sets it must come before.
    player->batting_lines.add(std::move(line));
}

void import_pitching_row(const DATABASE &database, PLAYER *player, const CSV_FIELD_LIST &row)
{
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->split_id = 1;
    read_into(row, 3, &line->year);
    read_into(row, 4, &line->team_id);
    place_line(database, line->team_id, &line->league_id, &line->level_id);
    int n = 5;
    for (uint8_t *field : {&line->g, &line->gs, &line->w, &line->l, &line->s})
        read_into(row, n++, field);
    int outs = 0;
    // Field 10 holds innings and outs in one text, so a single field fills both ip and ipf, and n
    // moves on by one only.
    read_innings(row, n++, &line->ip, &outs);
    line->ipf = static_cast<uint8_t>(outs);
    for (int16_t *field : {&line->ha, &line->r, &line->er, &line->bb})
        read_into(row, n++, field);
    read_into(row, n++, &line->hp);
    for (int16_t *field : {&line->k, &line->bf, &line->ab})
        read_into(row, n++, field);
    for (uint8_t *field : {&line->sa, &line->da, &line->ta, &line->hra})
        read_into(row, n++, field);
    read_into(row, n++, &line->tb);
    for (uint8_t *field : {&line->sh, &line->sf, &line->ci, &line->iw, &line->bk, &line->wp, &line->dp, &line->qs,
                           &line->svo, &line->bs, &line->ra, &line->cg, &line->sho, &line->hld, &line->sb,
                           &line->cs})
        read_into(row, n++, field);
    for (int16_t *field : {&line->gb, &line->fb, &line->pi, &line->rs})
        read_into(row, n++, field);
    line->vorp = exchange_double(row, 44);
    if (line->level_id == 0)
        read_into(row, 45, &line->level_id);
    player->pitching_lines.add(std::move(line));
}

void import_fielding_row(const DATABASE &database, PLAYER *player, const CSV_FIELD_LIST &row)
{
    auto line = std::make_unique<BASIC_FIELDING_STATS>();
    line->split_id = 1;
    read_into(row, 3, &line->year);
    read_into(row, 4, &line->team_id);
    place_line(database, line->team_id, &line->league_id, &line->level_id);
    read_into(row, 5, &line->position);
    read_into(row, 6, &line->g);
    read_into(row, 7, &line->gs);
    int outs = 0;
    read_innings(row, 8, &line->ip, &outs);
    line->ipf = static_cast<int16_t>(outs);
    int n = 9;
    for (int16_t *field :
         {&line->tc, &line->po, &line->a, &line->e, &line->dp, &line->tp, &line->pb, &line->sba, &line->rto})
        read_into(row, n++, field);
    read_into(row, 19, &line->plays);
    read_into(row, 20, &line->plays_base);
    if (line->level_id == 0)
        read_into(row, 21, &line->level_id);
    player->fielding_lines.add(std::move(line));
}

// Drops the player's lines of one kind: all, or those above level 1.
template <typename LINE> void drop_lines(OWNED_PTRARRAY<LINE> &lines, bool minor_league)
{
    // Goes from the end to the front so that a removal cannot shift entries still to be looked at.
    // Empty slots are removed too; with minor_league, lines of levels 0 and 1 stay.
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (!minor_league || !line || line->level_id > 1)
            lines.remove(i);
    }
}

}  // namespace

// Fills files in the order batting, pitching, fielding, the index apply_csv_stats uses for its
// kinds. It stops at the first failure, when files may already hold earlier kinds, so the rows are
// for use only after true. The message pointer is written without a test and must not be null.
bool read_csv_stats_files(DATABASE *database, bool minor_league, CSV_STATS_ROWS *files, std::string *message)
{
    FOLDER folder;
    if (!database || !open_exchange_folder(*database, &folder)) {
        *message = "Error - Could not open import_export folder";
        return false;
    }
    const char *const names[] = {minor_league ? MINOR_BATTING_FILE : BATTING_STATS_FILE,
                                 minor_league ? MINOR_PITCHING_FILE : PITCHING_STATS_FILE,
                                 minor_league ? MINOR_FIELDING_FILE : FIELDING_STATS_FILE};
    for (int kind = 0; kind < 3; ++kind) {
        std::string error;
        const EXCHANGE_READ read = read_exchange_rows(folder, names[kind], false, false, &files->kinds[kind], &error);
        if (read == EXCHANGE_READ::NOT_OPENED) {
            *message = std::string("ERROR: Could not open file:\n ") + folder.file_path(names[kind]);
            return false;
        }
        // A file that was read without damage still has to pass the check for whole rows; error
        // serves both tests, and its text becomes the message.
        if (read == EXCHANGE_READ::DAMAGED || !exchange_rows_are_whole(files->kinds[kind], names[kind], &error)) {
            *message = "ERROR: " + error;
            return false;
        }
    }
    return true;
}

// Expects rows that read_csv_stats_files accepted and a database that is not null, as it tests
// neither. Players whom a file does not name keep their lines of that kind.
std::string apply_csv_stats(DATABASE *database, bool minor_league, const CSV_STATS_ROWS &files)
{
    const char *const progress[] = {"Importing Batting Stats", "Importing Pitching Stats", "Importing Fielding Stats"};
    for (int kind = 0; kind < 3; ++kind) {
        open_progress_bar_dialog("Please wait...", progress[kind]);
        // Made anew for each kind, because a player's old lines are dropped once per kind, at his
        // first row there.
        std::vector<bool> seen(static_cast<size_t>(database->players_by_id.count()) + 1, false);
        for (const std::unique_ptr<CSV_FIELD_LIST> &row : files.kinds[kind].rows) {
            const int32_t id = exchange_long(*row, 0);
            PLAYER *player = database->get_player(id);
            if (!player)
                continue;
            // Without this mark each row would drop the lines added by the rows before it: in a
            // full import, a player with three batting rows would end with only the third. The
            // lookup above comes first so that an id without a player never indexes the vector.
            if (!seen[static_cast<size_t>(id)]) {
                seen[static_cast<size_t>(id)] = true;
                if (kind == 0)
                    drop_lines(player->batting_lines, minor_league);
                else if (kind == 1)
                    drop_lines(player->pitching_lines, minor_league);
                else
                    drop_lines(player->fielding_lines, minor_league);
            }
            if (kind == 0)
                import_batting_row(*database, player, *row);
            else if (kind == 1)
                import_pitching_row(*database, player, *row);
            else
                import_fielding_row(*database, player, *row);
        }
        close_progress_bar_dialog();
    }
    return "Import COMPLETE!";
}

std::string import_csv_stats(DATABASE *database, bool minor_league)
{
    CSV_STATS_ROWS files;
    std::string message;
    return read_csv_stats_files(database, minor_league, &files, &message) ? apply_csv_stats(database, minor_league, files) : message;
}
