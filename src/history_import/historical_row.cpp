// historical_row.cpp - the historical file set and row field access.
#include "history_import/historical_row.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "setup/historical/db_entry.h"

namespace {

constexpr const char *FILE_NAMES[HISTORICAL_KIND_COUNT] = {
    "Master.csv",      "Batting.csv",    "Batting2.csv",     "Pitching.csv",      "Pitching2.csv",
    "Fielding.csv",    "Fielding2.csv",  "FieldingOF.csv",   "FieldingOF2.csv",   "AllstarFull.csv",
    "AwardsPlayers.csv", "HallOfFame.csv", "Teams.csv",      "TeamsFranchises.csv", "SeriesPost.csv",
    "UniNumbers.csv",  "Managers.csv"};

constexpr int YEAR_COLUMNS[HISTORICAL_KIND_COUNT] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 0, -1, 0, 1, 1};

bool is_number_text(const char *text)
{
    if (*text == '-' || *text == '+')
        ++text;
    return *text >= '0' && *text <= '9';
}

}   // namespace

const char *historical_file_name(int kind)
{
    return kind >= 0 && kind < HISTORICAL_KIND_COUNT ? FILE_NAMES[kind] : "";
}

bool is_own_historical_file(int kind)
{
    return kind == KIND_BATTING2 || kind == KIND_PITCHING2 || kind == KIND_FIELDING2 || kind == KIND_FIELDING_OF2
           || kind == KIND_UNIFORM_NUMBERS;
}

int historical_year_column(int kind)
{
    return kind >= 0 && kind < HISTORICAL_KIND_COUNT ? YEAR_COLUMNS[kind] : -1;
}

int32_t ROW_FIELDS::number(int n) const
{
    return std::atoi(field(n));
}

int32_t ROW_FIELDS::date_year(int n) const
{
    if (!has_field(n))
        return -1;
    const char *text = field(n);
    const char *slash = std::strrchr(text, '/');
    return leading_number(slash ? slash + 1 : text);
}

bool is_header_row(int kind, const ROW_FIELDS &row)
{
    const int column = historical_year_column(kind);
    if (column < 0)
        return std::strcmp(row.field(0), "franchID") == 0;
    const char *year = row.field(column);
    return *year != 0 && !is_number_text(year);
}

int HISTORICAL_ROW::field_count() const
{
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
    std::string result = text ? text : "";
    for (char &c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}
