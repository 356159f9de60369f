// team_history.h - TEAM_HISTORY, one season of one team: its record, place,
// finances, statistics, award winners and playoff series. Teams keep one per
// season, and so do coaches and managers for every team they worked for.
#pragma once

#include <cstdint>
#include <vector>

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/teams/team_finances.h"
#include "platform/data_device.h"
#include "platform/vond_string.h"

class ID_CHANGE_TABLE;
class SQLDB_TABLE_OBJECT;

// Team record versions (the team slot of the record version table) that
// added fields to the history row: each is the first version holding them.
constexpr int TEAM_VERSION_HISTORY_OWNER_CASH = 11;     // cash_from_owner, cash_from_trades
constexpr int TEAM_VERSION_HISTORY_LOCAL_MEDIA = 12;    // local media contract, development budget
constexpr int TEAM_VERSION_HISTORY_DRAFT_BUDGET = 13;   // draft_budget
constexpr int TEAM_VERSION_HISTORY_DRAFT_BONUS = 14;    // draft_bonus_expenses
constexpr int TEAM_VERSION_HISTORY_OCCUPATION = 16;     // occupation

constexpr int TEAM_HISTORY_SERIES_COUNT = 10;

// One playoff series of the season; unused entries are all 0.
struct TEAM_HISTORY_SERIES {
    int32_t opponent_team_id = 0;
    int16_t round = 0;
    uint8_t games_won = 0;
    uint8_t games_lost = 0;
};

// Stored form, in the team record version of the file being read (the
// writer gives the current one): team_id, fired, year, the three lines,
// the record and standing, part of the finances, the score and flags, the
// roster ids (int32 count, then the ids), the award winners, the series,
// the place, the names, then the fields later versions added. Of the
// finances other_revenue, stadium_expenses, ticket_price, previous_balance,
// owner_expectation and the scouting values are not stored and read back 0.
// With empty names and no roster ids the current form is 951 bytes.
class TEAM_HISTORY : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE_WITHOUT_LISTS = 951;

    // A team id other than 0 also fills the team's place.
    explicit TEAM_HISTORY(int32_t team_id = 0);

    // Refuses a team version above the current one. The roster count is
    // checked against what the data still holds before anything is kept.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // league_id, sub_league_id and division_id (the index of the team's
    // division in its sub-league) from the team as it stands now.
    void set_team_place();
    // Team, league, award winners, a staff manager (not a human one), the
    // series opponents and the roster ids, through the table.
    void renumber_ids(const ID_CHANGE_TABLE *table);

    // The database dump's six team-history tables (team_history_sql.cpp):
    // the columns of one type (0 to 5) and this season's row in it.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type);
    bool sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE_OBJECT *table) const;

    int32_t year = 0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;    // all pitchers
    FIELDING_STATS fielding;
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;            // place in the standings
    double pct = 0;             // winning percentage
    double gb = 0;              // games behind
    int16_t streak = 0;
    int16_t magic_number = 0;
    TEAM_FINANCES finances;     // a copy of the team's block at season end
    VOND_STRING name;           // the team's names in that season
    VOND_STRING nickname;
    VOND_STRING abbr;
    int32_t team_id = 0;
    int32_t best_hitter_id = 0;   // player ids chosen at season end
    int32_t best_pitcher_id = 0;
    int32_t best_rookie_id = 0;
    int32_t manager_id = 0;       // the human manager who ran the team, if any
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;
    uint8_t made_playoffs = 0;
    uint8_t won_playoffs = 0;
    uint8_t fired = 0;            // the person of this row was fired that season
    uint8_t position_in_division = 0;
    std::vector<int32_t> roster_ids;   // the roster at the end of the season
    int16_t season_score = 0;     // 1..100; 0 in a new row
    uint8_t human_season = 0;     // 1 when a human manager ran the team
    uint8_t award_flag = 0;       // set by the season-end awards
    // A coach's occupation that season; 0 and 2 count as a major-league
    // season in the coach and manager queries.
    uint8_t occupation = 0;
    TEAM_HISTORY_SERIES series[TEAM_HISTORY_SERIES_COUNT];

private:
    template <typename MOVE> bool move_fields(MOVE &move, DATA_DEVICE *device, int version);
};
