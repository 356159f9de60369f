// weekly_columns.h - the Monday statistics column of the league's news
// network: leaders, career leaders, records or fun facts, chosen by the
// league's hidden random values.
#pragma once

#include <string>

#include "platform/vond_string.h"

class LEAGUE;
class PLAYER;

enum class RUV_COLUMN_KIND { SPLIT_LEADERS, SEASON_LEADERS, CAREER_LEADERS, RECORDS, FUN_FACTS };

// The column the selectors choose: its words (placeholders filled) and the
// list it asks for. A fun-facts column gets its words when it is written.
struct RUV_COLUMN {
    RUV_COLUMN_KIND kind = RUV_COLUMN_KIND::SEASON_LEADERS;
    std::string title;
    std::string text;
    int code = 0;              // the statistic
    int group = 0;             // the list kind: qualified, rookies or relievers, ...
    int split = 1;             // 1 the whole season
    int position = 0;          // batting leaders at one position; 0 any
    bool active_only = false;  // career leaders
};
RUV_COLUMN choose_ruv_stats_column(const LEAGUE &league);

// A leader's or career leader's figure as the list builder left it in his
// cached totals, and a single-season record's value, as the lines show them.
std::string format_ruv_leader_value(const PLAYER &player, int code);
std::string format_ruv_record_value(double value, int code);

// Fills title and text; false (nothing to post) when the chosen list is
// empty. A fun-facts column is written even without players.
bool write_ruv_stats_column(LEAGUE *league, VOND_STRING *title, VOND_STRING *text);
// Posts the column as general news of the league, when there is one.
void send_ruv_stats_message(LEAGUE *league);
