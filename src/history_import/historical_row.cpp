// historical_row.cpp - the historical file set and row field access.
#include "history_import/historical_row.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "setup/historical/db_entry.h"

namespace {

// This table, YEAR_COLUMNS and COLUMNS are all indexed by the kind number. A new or moved kind
// must change in all three at the same place, or a file would be checked against another file's
// columns.
constexpr const char *FILE_NAMES[HISTORICAL_KIND_COUNT] = {
    "Master.csv",      "Batting.csv",    "Batting2.csv",     "Pitching.csv",      "Pitching2.csv",
    "Fielding.csv",    "Fielding2.csv",  "FieldingOF.csv",   "FieldingOF2.csv",   "AllstarFull.csv",
    "AwardsPlayers.csv", "HallOfFame.csv", "Teams.csv",      "TeamsFranchises.csv", "SeriesPost.csv",
    "UniNumbers.csv",  "Managers.csv"};

// Columns count from 0, and -1 marks the franchise file, which has no year. Master's entry points
// at its numeric id instead, which serves equally well to tell a header from data.
constexpr int YEAR_COLUMNS[HISTORICAL_KIND_COUNT] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 0, -1, 0, 1, 1};

// The columns each file's header names, as far as the import reads them
// (Master's ids in other databases and the program's own columns beyond
// differ between versions of the data set).
const char *const MASTER_COLUMNS[] = {"lahmanID", "playerID", "managerID", "hofID", "birthYear", "birthMonth",
    "birthDay", "birthCountry", "birthState", "birthCity", "deathYear", "deathMonth", "deathDay", "deathCountry",
    "deathState", "deathCity", "nameFirst", "nameLast", "nameNote", "nameGiven", "nameNick", "weight", "height",
    "bats", "throws", "debut", "finalGame", "college", nullptr};
// The closing nullptr ends the walk in historical_header_fault, so every column list needs one.
const char *const BATTING_COLUMNS[] = {"playerID", "yearID", "stint", "teamID", "lgID", "G", "G_batting", "AB",
    "R", "H", "2B", "3B", "HR", "RBI", "SB", "CS", "BB", "SO", "IBB", "HBP", "SH", "SF", "GIDP", "G_old", nullptr};
const char *const PITCHING_COLUMNS[] = {"playerID", "yearID", "stint", "teamID", "lgID", "W", "L", "G", "GS", "CG",
    "SHO", "SV", "IPouts", "H", "ER", "HR", "BB", "SO", "BAOpp", "ERA", "IBB", "WP", "HBP", "BK", "BFP", "GF", "R",
    "SH", "SF", "GIDP", nullptr};
const char *const FIELDING_COLUMNS[] = {"playerID", "yearID", "stint", "teamID", "lgID", "POS", "G", "GS",
    "InnOuts", "PO", "A", "E", "DP", "PB", "WP", "SB", "CS", "ZR", nullptr};
const char *const FIELDING_OF_COLUMNS[] = {"playerID", "yearID", "stint", "Glf", "Gcf", "Grf", nullptr};
const char *const ALLSTAR_COLUMNS[] = {"playerID", "yearID", "gameNum", "gameID", "teamID", "lgID", "GP",
    "startingPos", nullptr};
const char *const AWARDS_COLUMNS[] = {"playerID", "awardID", "yearID", "lgID", "tie", "notes", nullptr};
const char *const HALL_OF_FAME_COLUMNS[] = {"hofID", "yearid", "votedBy", "ballots", "needed", "votes", "inducted",
    "category", nullptr};
const char *const TEAMS_COLUMNS[] = {"yearID", "lgID", "teamID", "franchID", "divID", "Rank", "G", "Ghome", "W",
    "L", "DivWin", "WCWin", "LgWin", "WSWin", "R", "AB", "H", "2B", "3B", "HR", "BB", "SO", "SB", "CS", "HBP", "SF",
    "RA", "ER", "ERA", "CG", "SHO", "SV", "IPouts", "HA", "HRA", "BBA", "SOA", "E", "DP", "FP", "name", "park",
    "attendance", "BPF", "PPF", nullptr};
const char *const FRANCHISES_COLUMNS[] = {"franchID", "franchName", "active", "NAassoc", nullptr};
const char *const SERIES_POST_COLUMNS[] = {"yearID", "round", "teamIDwinner", "lgIDwinner", "teamIDloser",
    "lgIDloser", "wins", "losses", "ties", nullptr};
const char *const UNIFORM_NUMBER_COLUMNS[] = {"playerID", "year", "number", nullptr};
const char *const MANAGERS_COLUMNS[] = {"managerID", "yearID", "teamID", "lgID", "inseason", "G", "W", "L", "rank",
    "plyrMgr", nullptr};

// Each neutral or second table shares the list of its base table, so the pair must keep the same
// leading columns.
constexpr const char *const *COLUMNS[HISTORICAL_KIND_COUNT] = {MASTER_COLUMNS, BATTING_COLUMNS, BATTING_COLUMNS,
    PITCHING_COLUMNS, PITCHING_COLUMNS, FIELDING_COLUMNS, FIELDING_COLUMNS, FIELDING_OF_COLUMNS, FIELDING_OF_COLUMNS,
    ALLSTAR_COLUMNS, AWARDS_COLUMNS, HALL_OF_FAME_COLUMNS, TEAMS_COLUMNS, FRANCHISES_COLUMNS, SERIES_POST_COLUMNS,
    UNIFORM_NUMBER_COLUMNS, MANAGERS_COLUMNS};

// Only an optional sign and the first digit are looked at: "-5" and "1871x" count as numbers,
// while "" and "yearID" do not.
bool is_number_text(const char *text)
{
    if (*text == '-' || *text == '+')
        ++text;
    return *text >= '0' && *text <= '9';
}

}   // namespace

const char *historical_file_name(int kind)
{
    // An unknown kind gives an empty name rather than null, so the result can go straight into a
    // string.
    return kind >= 0 && kind < HISTORICAL_KIND_COUNT ? FILE_NAMES[kind] : "";
}

bool is_own_historical_file(int kind)
{
    return kind == KIND_BATTING2 || kind == KIND_PITCHING2 || kind == KIND_FIELDING2 || kind == KIND_FIELDING_OF2
           || kind == KIND_UNIFORM_NUMBERS;
}

int historical_year_column(int kind)
{
    // -1 stands both for a kind out of range and for a file without a year, so test it before
    // using it as a column.
    return kind >= 0 && kind < HISTORICAL_KIND_COUNT ? YEAR_COLUMNS[kind] : -1;
}

int32_t ROW_FIELDS::number(int n) const
{
    // atoi gives 0 for empty or non-numeric text, so a missing number cannot be told from a real
    // zero.
    return std::atoi(field(n));
}

int32_t ROW_FIELDS::date_year(int n) const
{
    // A row too short to have the column gives -1, which matches no real year.
    if (!has_field(n))
        return -1;
    const char *text = field(n);
    // The year is taken after the last slash, so "4/15/1947" reads from "1947"; text without a
    // slash is read from its start.
    const char *slash = std::strrchr(text, '/');
    return leading_number(slash ? slash + 1 : text);
}

bool is_header_row(int kind, const ROW_FIELDS &row)
{
    const int column = historical_year_column(kind);
    // Without a year column the header is known by its first name, compared with exact case.
    if (column < 0)
        return std::strcmp(row.field(0), "franchID") == 0;
    const char *year = row.field(column);
    // Text in a column that should hold a number marks the header. An empty field does not, so a
    // data row lacking its year is not mistaken for one.
    return *year != 0 && !is_number_text(year);
}

std::string historical_header_fault(int kind, const ROW_FIELDS &row)
{
    // The range test must come first, because kind indexes COLUMNS below.
    if (kind < 0 || kind >= HISTORICAL_KIND_COUNT)
        return "it is no file of the historical database";
    if (!is_header_row(kind, row))
        return "the file does not begin with its header line of column names";
    const char *const *names = COLUMNS[kind];
    // Stops at the shorter of the two, so a header with fewer columns passes and columns beyond
    // the known names are not compared. Order matters because fields are read by position.
    for (int column = 0; names[column] && column < row.field_count(); ++column) {
        // Case is ignored, so "yearid" matches "yearID". The message counts columns from 1: a
        // mismatch at index 1 is reported as column 2.
        if (lower_cased(row.field(column)) != lower_cased(names[column]))
            return "column " + std::to_string(column + 1) + " is \"" + row.text(column) + "\" where the import reads "
                   + names[column];
    }
    return "";
}

int HISTORICAL_ROW::field_count() const
{
    // A CSV row is preferred, then a packed one. A row with neither has no fields and reads as
    // empty text.
    if (csv)
        return csv->count();
    return packed ? packed->field_count : 0;
}

const char *HISTORICAL_ROW::field(int n) const
{
    if (csv)
        return get_csv_field(csv, n).c_str();
    return packed ? db_field_text(*packed, n) : "";
}

void protect_quoted_commas(std::string *text)
{
    // Commas inside quotes become slashes so that a later split at commas keeps the columns in
    // place: 1,"Boston, MA",5 becomes 1,"Boston/ MA",5. The quotes stay and the length does not
    // change. Each call starts outside quotes, so pass a whole line; after an unclosed quote every
    // later comma is changed.
    bool is_quoted = false;
    for (char &c : *text) {
        if (c == '"')
            is_quoted = !is_quoted;
        else if (c == ',' && is_quoted)
            c = '/';
    }
}

std::string lower_cased(const char *text)
{
    // Null is treated as empty text.
    std::string result = text ? text : "";
    for (char &c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}
