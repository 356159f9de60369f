// statistics_import.cpp - a historical player's real batting, pitching and
// fielding lines from his rows of the work lists, read through the row
// accessor so the CSV and packed importers share every rule.
#include <cstring>

#include "history_import/historical_importer_base.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Turns a player's season rows from the importer's work lists into the batting, pitching and
// fielding lines he owns. Each method finds his rows by historical_id, builds one line object per
// row (outfield rows can give several) and moves it into his lists, with a second copy for the
// rows that are not neutralized. Batting and pitching rows also set his historical team when none
// is set yet, so the method called first has the first say. The fielding method goes further: its
// neutral rows give his yearly fielding ratings and, at the end, his position.
constexpr int LAST_YEAR_WITHOUT_STRIKEOUTS = 1912;
// Multiplies at bats minus hits. With 400 ab and 100 h the 300 outs give 43.8, stored as 44
// strikeouts.
constexpr double STRIKEOUTS_PER_OUT_IN_PLAY = 0.146;

// Gives 0 when there is no database or the code matches no team of the league. The line is still
// imported then, with its counts kept and team_id 0.
int32_t historical_team(const DATABASE *database, const char *team_code, int32_t league_id)
{
    const TEAM *team = database ? database->find_team_by_historical_id(team_code, league_id, false) : nullptr;
    return team ? team->team_id : 0;
}

// The first row of his season with stint 1 names his team, batting first.
void take_historical_team(PLAYER *player, const ROW_FIELDS &row)
{
    // The empty test makes the first match stick: later rows, pitching rows and neutralized rows
    // cannot replace a team already set.
    if (player->historical_team_id.is_empty() && row.number(1) == player->ratings_stats_year && row.number(2) == 1)
        player->historical_team_id.set(row.field(3));
}

template <typename LINE> void set_line_keys(LINE *line, const ROW_FIELDS &row, const DATABASE *database, int32_t league_id)
{
    // The row types share their leading columns: 1 is the year, 2 the stint, 3 the team code. That
    // is why one template can set the keys of both line types.
    line->year = static_cast<int16_t>(row.number(1));
    line->team_id = historical_team(database, row.field(3), league_id);
    line->league_id = league_id;
    line->level_id = 1;
}

// The two lists own their lines separately, so the second list needs an object of its own and not
// a shared pointer.
template <typename LINE> std::unique_ptr<LINE> copy_of(const LINE &line) { return std::make_unique<LINE>(line); }

} // namespace

int fielding_position_code(const char *text)
{
    // The index plus one is the position number, so the order here is a rule: "P" gives 1, "SS"
    // gives 6 and "RF" gives 9.
    static constexpr const char *CODES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int i = 0; i < 9; ++i)
        if (text && std::strcmp(text, CODES[i]) == 0)
            return i + 1;
    // Null text and codes outside the table end here. The rating step further down skips position
    // 10.
    return 10;
}

bool HISTORICAL_IMPORTER_BASE::import_batting_stats(PLAYER *player)
{
    const char *id = player->historical_id.c_str();
    auto read = [&](const HISTORICAL_ROWS &rows, OWNED_PTRARRAY<BASIC_BATTING_STATS> *list,
                    OWNED_PTRARRAY<BASIC_BATTING_STATS> *copies) {
        for (const HISTORICAL_ROW &row : player_rows(rows, id)) {
            take_historical_team(player, row);
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            set_line_keys(line.get(), row, database, league_id);
            line->split_id = 1;
            // Rows count stints from 1 and the lines from 0, so a player's first club of the year
            // is stored as stint 0.
            line->stint = static_cast<uint8_t>(row.number(2) - 1);
            line->g = static_cast<int16_t>(row.number(5));
            line->ab = static_cast<int16_t>(row.number(7));
            line->r = static_cast<int16_t>(row.number(8));
            line->h = static_cast<int16_t>(row.number(9));
            line->d = static_cast<uint8_t>(row.number(10));
            line->t = static_cast<uint8_t>(row.number(11));
            line->hr = static_cast<uint8_t>(row.number(12));
            line->rbi = static_cast<int16_t>(row.number(13));
            line->sb = static_cast<int16_t>(row.number(14));
            line->cs = static_cast<uint8_t>(row.number(15));
            line->bb = static_cast<int16_t>(row.number(16));
            line->k = static_cast<int16_t>(row.number(17));
            line->ibb = static_cast<uint8_t>(row.number(18));
            line->hp = static_cast<uint8_t>(row.number(19));
            line->sh = static_cast<uint8_t>(row.number(20));
            line->sf = static_cast<uint8_t>(row.number(21));
            line->gdp = static_cast<uint8_t>(row.number(22));
            // The early files lack strikeouts: a share of the outs in play.
            if (line->k == 0 && line->year <= LAST_YEAR_WITHOUT_STRIKEOUTS && line->ab - line->h > 0)
                line->k = static_cast<int16_t>(round_to_int((line->ab - line->h) * STRIKEOUTS_PER_OUT_IN_PLAY));
            // Summed after the strikeout estimate, which does not enter it. 400 ab, 40 bb, 5 hp, 3
            // sh and 2 sf make 450; ibb is not added.
            line->pa = static_cast<int16_t>(line->ab + line->bb + line->hp + line->sh + line->sf);
            // The copy has to come before the move below, which leaves line empty.
            if (copies)
                copies->add(copy_of(*line));
            list->add(std::move(line));
        }
    };
    read(batting_rows, &player->batting_lines, &player->batting_lines_2);
    // Neutralized rows go to a list of their own and pass no second list, so they are stored once.
    if (use_neutralized_stats)
        read(batting2_rows, &player->batting_lines_3, nullptr);
    return true;
}

bool HISTORICAL_IMPORTER_BASE::import_pitching_stats(PLAYER *player)
{
    const char *id = player->historical_id.c_str();
    auto read = [&](const HISTORICAL_ROWS &rows, OWNED_PTRARRAY<BASIC_PITCHING_STATS> *list,
                    OWNED_PTRARRAY<BASIC_PITCHING_STATS> *copies) {
        for (const HISTORICAL_ROW &row : player_rows(rows, id)) {
            take_historical_team(player, row);
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            set_line_keys(line.get(), row, database, league_id);
            line->split_id = 1;
            line->stint = static_cast<uint8_t>(row.number(2) - 1);
            line->w = static_cast<uint8_t>(row.number(5));
            line->l = static_cast<uint8_t>(row.number(6));
            line->g = static_cast<uint8_t>(row.number(7));
            line->gs = static_cast<uint8_t>(row.number(8));
            line->cg = static_cast<uint8_t>(row.number(9));
            line->sho = static_cast<uint8_t>(row.number(10));
            line->s = static_cast<uint8_t>(row.number(11));
            // The row holds outs, the line whole innings and a remainder: 200 outs become ip 66
            // and ipf 2.
            const int32_t outs = row.number(12);
            line->ip = static_cast<int16_t>(outs / 3);
            line->ipf = static_cast<uint8_t>(outs % 3);
            line->ha = static_cast<int16_t>(row.number(13));
            line->er = static_cast<int16_t>(row.number(14));
            line->hra = static_cast<uint8_t>(row.number(15));
            line->bb = static_cast<int16_t>(row.number(16));
            line->k = static_cast<int16_t>(row.number(17));
            line->iw = static_cast<uint8_t>(row.number(20));
            line->wp = static_cast<uint8_t>(row.number(21));
            line->hp = static_cast<uint8_t>(row.number(22));
            line->bk = static_cast<uint8_t>(row.number(23));
            line->bf = static_cast<int16_t>(row.number(24));
            line->gf = static_cast<uint8_t>(row.number(25));
            line->r = static_cast<int16_t>(row.number(26));
            line->sh = static_cast<uint8_t>(row.number(27));
            line->sf = static_cast<uint8_t>(row.number(28));
            line->dp = static_cast<uint8_t>(row.number(29));
            line->fb = static_cast<int16_t>(row.number(30));
            line->gb = static_cast<int16_t>(row.number(31));
            // A bf of 0 is replaced by a sum of outs, hits, walks and hit batters: 200 outs, 60
            // ha, 20 bb and 5 hp with no iw give 285. It must be filled before ab, which is taken
            // from it.
            if (line->bf == 0)
                line->bf = static_cast<int16_t>(line->ip * 3 + line->ipf + line->ha + line->bb + line->iw + line->hp);
            line->ab = static_cast<int16_t>(line->bf - line->hp - line->iw - line->bb);
            if (copies)
                copies->add(copy_of(*line));
            list->add(std::move(line));
        }
    };
    // The same two steps as for batting: the real rows fill two lists, the neutralized ones a
    // third when they are wanted.
    read(pitching_rows, &player->pitching_lines, &player->pitching_lines_2);
    if (use_neutralized_stats)
        read(pitching2_rows, &player->pitching_lines_3, nullptr);
    return true;
}

namespace {

// The counts of a fielding row, each scaled by share (1 for a row taken as
// it is), products rounded.
std::unique_ptr<BASIC_FIELDING_STATS> fielding_line(const ROW_FIELDS &row, int position, int games, double share)
{
    auto line = std::make_unique<BASIC_FIELDING_STATS>();
    // Every count is rounded on its own, so the lines split from one row may add up to slightly
    // more or less than the row. 150 putouts at a share of 0.6 give 90.
    auto scaled = [&](int column) { return static_cast<int16_t>(round_to_int(row.number(column) * share)); };
    line->position = static_cast<int16_t>(position);
    line->g = static_cast<int16_t>(games);
    line->gs = scaled(7);
    // The outs are scaled before they are divided, so innings and remainder come from one rounded
    // number. 1000 outs at 0.6 are 600, or 200 innings and 0.
    const int outs = round_to_int(row.number(8) * share);
    line->ip = static_cast<int16_t>(outs / 3);
    line->ipf = static_cast<int16_t>(outs % 3);
    line->po = scaled(9);
    line->a = scaled(10);
    line->e = scaled(11);
    line->dp = scaled(12);
    line->pb = scaled(13);
    // Added from the rounded parts and not scaled itself, so tc agrees with the po, a and e of the
    // same line.
    line->tc = static_cast<int16_t>(line->po + line->a + line->e);
    // Without a whole inning on record, eight innings per game are assumed: 10 games give 80. Any
    // ipf of one or two outs is kept.
    if (line->ip == 0)
        line->ip = static_cast<int16_t>(line->g * 8);
    return line;
}

} // namespace

bool HISTORICAL_IMPORTER_BASE::import_fielding_stats(PLAYER *player)
{
    const char *id = player->historical_id.c_str();
    // One row of a fielding file as lines: an "OF" row split by the games
    // of his outfield rows of the same year and stint (none without them,
    // or with G 0), any other row one line of its position.
    auto lines_of = [&](const ROW_FIELDS &row, const HISTORICAL_ROWS &outfield_rows) {
        std::vector<std::unique_ptr<BASIC_FIELDING_STATS>> lines;
        if (std::strcmp(row.field(5), "OF") != 0) {
            lines.push_back(fielding_line(row, fielding_position_code(row.field(5)), row.number(6), 1.0));
        } else if (const int games = row.number(6); games > 0) {
            // The games are the divisor of the shares below, so a row with 0 games must not get
            // further.
            for (const HISTORICAL_ROW &outfield : outfield_rows) {
                // Year and stint together pick the matching row; a player who changed clubs has
                // several for one year.
                if (outfield.number(1) != row.number(1) || outfield.number(2) != row.number(2))
                    continue;
                // Columns 3, 4 and 5 hold games in left, center and right, and adding 4 gives
                // positions 7, 8 and 9. With 100 games on the "OF" row and 60 in column 3, left
                // field gets a share of 0.6.
                for (int column = 3; column <= 5; ++column)
                    if (outfield.number(column) > 0)
                        lines.push_back(fielding_line(row, column + 4, outfield.number(column),
                                                      static_cast<double>(outfield.number(column)) / games));
            }
        }
        for (auto &line : lines) {
            line->year = static_cast<int16_t>(row.number(1));
            line->team_id = historical_team(database, row.field(3), league_id);
            line->league_id = league_id;
            line->level_id = 1;
        }
        return lines;
    };

    const HISTORICAL_ROWS &outfield_rows = player_rows(fielding_of_rows, id);
    for (const HISTORICAL_ROW &row : player_rows(fielding_rows, id))
        for (auto &line : lines_of(row, outfield_rows)) {
            player->fielding_lines_2.add(copy_of(*line));
            player->fielding_lines.add(std::move(line));
        }

    // These rows are read whatever use_neutralized_stats says, because the ratings and the
    // position below depend on them.
    const HISTORICAL_ROWS &neutral_outfield_rows = player_rows(fielding_of2_rows, id);
    for (const HISTORICAL_ROW &row : player_rows(fielding2_rows, id))
        for (auto &line : lines_of(row, neutral_outfield_rows)) {
            if (line->position < 10) {
                auto ratings = std::make_unique<REAL_FIELDING_RATINGS>();
                ratings->year = line->year;
                ratings->position = static_cast<uint8_t>(line->position);
                // An "OF" row's innings go to its lines by their share.
                ratings->value = static_cast<int16_t>(std::strcmp(row.field(5), "OF") == 0
                                                          ? line->ip * 3 + line->ipf
                                                          : row.number(8));
                // The slots do not follow the column order: 20 goes to slot 4, 21 to 3 and 22 to
                // 2. Lines split from one "OF" row all receive the same five values.
                ratings->rating[0] = std::atof(row.field(18));
                ratings->rating[1] = std::atof(row.field(19));
                ratings->rating[4] = std::atof(row.field(20));
                ratings->rating[3] = std::atof(row.field(21));
                ratings->rating[2] = std::atof(row.field(22));
                // The share of chances handled without an error: 300 tc and 6 e give 0.98. No
                // chances give 0, which also avoids dividing by zero.
                ratings->rating[5] = line->tc > 0 ? static_cast<double>(line->tc - line->e) / line->tc : 0;
                player->real_fielding_ratings.add(std::move(ratings));
            }
            player->fielding_lines_3.add(std::move(line));
        }

    // His position is the one of most neutral games, the smaller on a tie.
    FIELDING_STATS by_position[IMPORTER_FIELDING_POSITIONS];
    // Games are added up over all years and clubs before they are compared, so a long career at
    // one position outweighs a single big season at another.
    for (int32_t i = 0; i < player->fielding_lines_3.count(); ++i) {
        const BASIC_FIELDING_STATS &line = *player->fielding_lines_3.get(i);
        if (line.position >= 0 && line.position < IMPORTER_FIELDING_POSITIONS)
            by_position[line.position].add_basic_stats(line);
    }
    int best = 0;
    // Starting at 0 games, a position needs at least one to win. Without any at positions 1 and
    // up, best stays 0 and that is what he gets.
    for (int position = 1; position < IMPORTER_FIELDING_POSITIONS; ++position)
        if (by_position[position].g > (best ? by_position[best].g : 0))
            best = position;
    player->position = static_cast<uint8_t>(best);
    return true;
}
