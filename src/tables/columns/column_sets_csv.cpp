// column_sets_csv.cpp - the column sets written out as CSV.
#include "tables/columns/column_sets_csv.h"

#include <cstdio>

#include "tables/columns/coach_columns.h"
#include "tables/columns/message_columns.h"
#include "tables/columns/player_columns.h"

namespace {

// Writes every player, coach and message column set into one CSV text, a row per column. Each set
// is fetched from its own catalogue function, paired with a name from the tables below, and walked
// to its end mark. Texts pass through the quoting helper, which also lets them hold commas;
// numbers and set names go in bare.
void append_quoted(std::string *csv, const char *text)
{
    csv->push_back('"');
    for (const char *at = text; *at; ++at) {
        // A quote inside the text is doubled, so 5" wide becomes "5"" wide".
        if (*at == '"')
            csv->push_back('"');
        csv->push_back(*at);
    }
    csv->push_back('"');
}

// The set's entries up to and with its end mark.
void append_set(std::string *csv, const char *set_name, const TABLE_VIEW_COLUMN *set)
{
    for (int entry = 0;; ++entry) {
        const TABLE_VIEW_COLUMN &column = set[entry];
        *csv += set_name;
        *csv += ',' + std::to_string(entry) + ',' + std::to_string(column.id) + ',';
        append_quoted(csv, column.name);
        csv->push_back(',');
        append_quoted(csv, column.code);
        csv->push_back(',');
        append_quoted(csv, column.title);
        // Seven ints of at most 11 characters, seven commas, the newline and the closing null need
        // 86 bytes, so 96 hold any values.
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, ",%d,%d,%d,%d,%d,%d,%d\n", column.category, column.width, column.flags,
                      column.shown, column.display_position, column.sort_priority, column.sort_direction);
        *csv += numbers;
        // Tested after the row is written, so the end mark gets a row as well. A set lacking that
        // mark would be read past its end.
        if (column.name[0] == '\0')
            return;
    }
}

// Names are matched to sets by position, so this order must follow the enumeration's. A set added
// to the count without a name here would leave a null pointer to be appended.
constexpr const char *PLAYER_SET_NAMES[PLAYER_COLUMN_SET_COUNT] = {
    "team_players_3", "team_players_9", "all_players", "draft_players", "team_ml_players",
    "potential_ratings", "hs_college_stats", "batting_ratings", "batting_potential", "batting_stats_1",
    "batting_stats_2", "pitching_ratings", "pitching_potential", "individual_pitch_ratings",
    "individual_pitch_potential", "pitching_stats_1", "pitching_stats_2", "fielding_stats", "fielding_ratings",
    "position_ratings", "popularity_info",
};
// Same order as COACH_COLUMN_SET: index 1 labels the TEAM_COACHES rows.
constexpr const char *COACH_SET_NAMES[COACH_COLUMN_SET_COUNT] = {
    "coaches", "team_coaches", "scout_ratings", "coach_ratings", "trainer_ratings",
};
constexpr const char *MESSAGE_SET_NAMES[MESSAGE_COLUMN_SET_COUNT] = {"messages_3", "messages_2"};

}   // namespace

std::string column_sets_csv()
{
    std::string csv = "set,entry,id,name,code,title,category,width,flags,shown,display_position,sort_priority,"
                      "sort_direction\n";
    for (int i = 0; i < PLAYER_COLUMN_SET_COUNT; ++i)
        append_set(&csv, PLAYER_SET_NAMES[i], player_column_set(static_cast<PLAYER_COLUMN_SET>(i)));
    // The first coach row reads coaches,0,1001,"Position","Job","Position",0,4,0,0,-1,-1,0.
    for (int i = 0; i < COACH_COLUMN_SET_COUNT; ++i)
        append_set(&csv, COACH_SET_NAMES[i], coach_column_set(static_cast<COACH_COLUMN_SET>(i)));
    for (int i = 0; i < MESSAGE_COLUMN_SET_COUNT; ++i)
        append_set(&csv, MESSAGE_SET_NAMES[i], message_column_set(static_cast<MESSAGE_COLUMN_SET>(i)));
    return csv;
}
