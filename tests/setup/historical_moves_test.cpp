// historical_moves_test.cpp - a historical league's real moves and lineups
// read from small packed files, and the moves carried out on their day.
#include "setup/historical/historical_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league_log_records.h"
#include "model/links/news_awards.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "setup/historical/db_entry.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Small packed files are written into a stats folder, read into a league's lists of real moves and
// lineups, and the moves are then carried out on the players. The fixture sets up a 1950 league
// with two teams and one player, whose import path is the same folder the file writer uses.
// Loading filters and sorts the lines into records; applying walks those records and leaves a
// result code in each. The tests then compare that code with the player's team, the texts kept on
// both teams and the buffered text lines. Because that buffer is shared and emptied by reading, it
// is drained before a move whose lines matter.
constexpr const char *STATS_PATH = "$MYCUSTDATA/stats";

// A packed file of tab-ended lines; count_lines overrides the stored count.
void write_packed_file(const char *name, const std::vector<std::string> &lines, int32_t count_lines = -1)
{
    FOLDER folder(STATS_PATH, true);
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    // ASSERT_ macros return from the function they stand in, which is why this helper is void. A
    // failure here ends the helper, not the test that called it.
    ASSERT_TRUE(file);
    // The count comes before the entries. A negative count_lines means the true number of lines;
    // any other value is stored as given, so a file can promise more lines than it holds.
    ASSERT_TRUE(file->put_int32(count_lines < 0 ? static_cast<int32_t>(lines.size()) : count_lines));
    for (const std::string &line : lines) {
        DB_ENTRY entry;
        entry.set_text(line.c_str());
        ASSERT_TRUE(entry.put_to_data_device(file.get()));
    }
    ASSERT_TRUE(file->close());
}

// Fields joined, each ended by a tab, as the database tools write them.
std::string line_of(const std::vector<std::string> &fields)
{
    // The last field gets its tab too, so {"a", "b"} becomes "a", tab, "b", tab. The tab closes a
    // field and does not open another one.
    std::string line;
    for (const std::string &field : fields)
        line += field + "\t";
    return line;
}

// Takes month, day, year in the order the dates are written in the files, while set_date wants
// month, year, day. Going through this helper keeps the two from being mixed up.
CALENDAR_DATE date_of(int month, int day, int year)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return date;
}

// Today is 1 April 1950 and the league starts on 5 April, so a move can fall between the two and
// show which of the two limits dropped it. The player begins on Boston, the side most moves take
// him from.
class HistoricalMoves : public LoadedLeagueFixture {
protected:
    HistoricalMoves()
    {
        install_empty_txt_file_cache();
        league = add_league();
        league->historical_league = 1;
        league->historical_year = 1950;
        league->historical_import_path.set(STATS_PATH);
        add_sub_league(league, "American", "AL", {"East"});
        // Boston's abbreviation differs from its historical id, so an expected text shows which
        // one was used: "BSA" is the abbreviation, "BOS" the id. For New York, "NYY" is both
        // abbreviation and franchise id, and "NYA" the historical id.
        boston = add_historical_team("BOS", "BSA", "BOS");
        new_york = add_historical_team("NYA", "NYY", "NYY");
        loaded.world->current_date = date_of(4, 1, 1950);
        league->start_date = date_of(4, 5, 1950);
        player = add_historical_player("smithjo01", boston);
    }
    // The cache hangs on app_state, which outlives the fixture. This body runs before the base
    // class is torn down, so the cache goes while the loaded league still exists.
    ~HistoricalMoves() override { app_state.txt_file_cache.reset(); }

    TEAM *add_historical_team(const char *historical_id, const char *abbr, const char *franchise_id)
    {
        TEAM *team = add_team(league, 0, 0, historical_id);
        team->historical_id.set(historical_id);
        team->abbr.set(abbr);
        team->historical_franchise_id.set(franchise_id);
        return team;
    }

    PLAYER *add_historical_player(const char *historical_id, TEAM *team)
    {
        PLAYER *added = add_player("Smith");
        added->historical_id.set(historical_id);
        if (team) {
            // EXPECT_ and not ASSERT_, since ASSERT_ needs a void function and this one returns
            // the player. With a null team he stays without one.
            EXPECT_TRUE(team->add_player(added));
        }
        return added;
    }

    // A move of today for the player, carried out.
    LEAGUE_HISTORICAL_TRANSACTION *apply_move(uint8_t type, const char *from, const char *to)
    {
        // The list is emptied first, so the new record is at index 0 and is the one move to run.
        // The list owns it: the pointer returned below dies with the next call, which clears the
        // list again.
        league->historical_transactions.clear();
        auto record = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
        record->date = loaded.world->current_date;
        record->kind = type;
        record->player_ref.set(player->historical_id.c_str());
        record->from_team_ref.set(from);
        record->to_team_ref.set(to);
        league->historical_transactions.add(std::move(record));
        // Drops what earlier steps buffered, such as joining a team, so the lines read after this
        // call come from this move.
        take_buffered_txt_lines();
        apply_historical_transactions(league);
        return league->historical_transactions.get(0);
    }

    // Takes the whole buffer and keeps the lines of one file type and one owner; the rest are
    // lost. A second call for the same move finds nothing, so a test that looks at other kinds of
    // line must take the buffer itself.
    static std::vector<std::string> lines_of(int32_t file_type, int32_t owner)
    {
        std::vector<std::string> texts;
        for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
            if (line.file_type == file_type && line.owner_id == owner)
                texts.push_back(line.text);
        return texts;
    }

    LEAGUE *league = nullptr;
    TEAM *boston = nullptr;
    TEAM *new_york = nullptr;
    PLAYER *player = nullptr;
};

TEST(HistoricalMoveCodes, CodesDatesAndTexts)
{
    // Small letters match as well ("fa", "c"), and several codes may share a type: F, FA and VG
    // all give 0. The whole text must match, so "FAX" and a leading blank give -1.
    const struct {
        const char *code;
        int type;
    } codes[] = {{"F", 0},   {"fa", 0},  {"VG", 0},  {"FG", 1}, {"c", 2},  {"LR", 3},  {"T", 4},  {"TR", 5},
                 {"XP", 6},  {"V", 7},   {"Z", 8},   {"W", 9},  {"WR", 10}, {"D", 11}, {"DR", 12}, {"TP", 13},
                 {"XR", 14}, {"", -1},   {"Q", -1},  {"FAX", -1}, {" F", -1}};
    for (const auto &entry : codes) {
        SCOPED_TRACE(entry.code);
        EXPECT_EQ(historical_move_type(entry.code), entry.type);
    }
    EXPECT_EQ(historical_move_type(nullptr), -1);
    EXPECT_STREQ(historical_move_type_text(6), "Expansion Draft Pick");
    // Type 14 is the highest in the table above; one past it gives an empty text, not a null
    // pointer.
    EXPECT_STREQ(historical_move_type_text(15), "");
    // Results have a numbering of their own: 6 as a move type is an expansion pick, 6 as a result
    // is a retired player.
    EXPECT_STREQ(historical_move_result_text(6), "Player already retired");

    // Each part that is out of range turns into 0 while the good ones stay. 1951 has no 29
    // February, so 2/29/1951 keeps month 2 and year 1951 with day 0; month 13 takes the day with
    // it, as no month is left to check it against.
    const struct {
        const char *text;
        int month, day, year;
    } dates[] = {{"4/15/1950", 4, 15, 1950}, {"13/15/1950", 0, 0, 1950}, {"2/29/1951", 2, 0, 1951},
                 {"2/29/1952", 2, 29, 1952}, {"4/0/1950", 4, 0, 1950},   {"4/10/-5", 4, 10, 0},
                 {"", 0, 0, 0},              {"4/15", 4, 15, 0},         {"x/y/z", 0, 0, 0}};
    for (const auto &entry : dates) {
        SCOPED_TRACE(entry.text);
        const CALENDAR_DATE date = read_historical_date(entry.text);
        EXPECT_EQ(date.month, entry.month);
        EXPECT_EQ(date.day, entry.day);
        EXPECT_EQ(date.year, entry.year);
    }
}

TEST(DbEntry, FieldsOfAPackedLine)
{
    DB_ENTRY entry;
    // Three tabs close three fields: the date, an empty one and "ab". Nothing follows the last
    // tab, so there is no fourth field.
    entry.set_text("12/3/1950\t\tab\t");
    EXPECT_EQ(entry.field_count, 3);
    EXPECT_STREQ(entry.get_field(0), "12/3/1950");
    EXPECT_STREQ(entry.get_field(1), "");
    EXPECT_STREQ(entry.get_field(2), "ab");
    // An index outside the line gives null on either side, unlike the empty field 1, which gives
    // an empty text.
    EXPECT_EQ(entry.get_field(3), nullptr);
    EXPECT_EQ(entry.get_field(-1), nullptr);
    // The year is the last part of the date. An empty field gives 0 and a field that does not
    // exist gives -1, so the two can be told apart.
    EXPECT_EQ(entry.get_field_year(0), 1950);
    EXPECT_EQ(entry.get_field_year(1), 0);
    EXPECT_EQ(entry.get_field_year(3), -1);
    // The variant for callers that want no null: a missing field reads as an empty text.
    EXPECT_STREQ(db_field_text(entry, 9), "");
    // A number too large for 32 bits stops at INT32_MAX instead of wrapping; below, reading ends
    // at the first character that is no digit, so "-12x" is -12.
    EXPECT_EQ(leading_number("99999999999"), INT32_MAX);
    EXPECT_EQ(leading_number("-12x"), -12);
}

TEST_F(HistoricalMoves, LoadKeepsTheYearsMovesFromTodaySorted)
{
    // Ten lines, three of which survive: 2 May, 2 June and the November one. June is written
    // before May so that the file order cannot pass for a sorted list.
    write_packed_file(HISTORICAL_TRANSACTIONS_FILE,
                      {line_of({"smithjo01", "6/2/1950", "fa", "BOS", "NYA"}),
                       line_of({"smithjo01", "4/3/1950", "T", "BOS", "NYA"}),     // before the start date
                       line_of({"smithjo01", "4/10/1949", "T", "BOS", "NYA"}),    // another year
                       line_of({"smithjo01", "3/31/1950", "T", "BOS", "NYA"}),    // before today
                       line_of({"smithjo01", "5/1/1950", "QQ", "BOS", "NYA"}),    // unknown code
                       line_of({"smithjo01", "5/1/1950", "", "BOS", "NYA"}),      // empty code
                       line_of({"nobody99", "5/1/1950", "T", "BOS", "NYA"}),      // unknown player
                       line_of({"", "5/1/1950", "T", "BOS", "NYA"}),              // no player id
                       line_of({"smithjo01", "11/15/1950", "XP", "BOS", "NYA"}),  // stored on 1 November
                       line_of({"smithjo01", "5/2/1950", "R", "BOS"})});          // four fields
    // With true, moves before the start date are dropped and nothing is carried out. The 3 April
    // line is after today but before 5 April, so this flag alone decides on it.
    load_historical_transactions(league, true);
    const auto &list = league->historical_transactions;
    ASSERT_EQ(list.count(), 3);
    EXPECT_TRUE(list.get(0)->date.same_day(date_of(5, 2, 1950)));
    EXPECT_EQ(list.get(0)->kind, HISTORICAL_MOVE_RELEASED);
    // The line with four fields has no destination field. It is kept all the same, with an empty
    // reference, as a release needs no new team.
    EXPECT_TRUE(list.get(0)->to_team_ref.is_empty());
    EXPECT_TRUE(list.get(1)->date.same_day(date_of(6, 2, 1950)));
    EXPECT_EQ(list.get(1)->kind, HISTORICAL_MOVE_SIGNING);
    EXPECT_STREQ(list.get(1)->from_team_ref.c_str(), "BOS");
    EXPECT_STREQ(list.get(1)->to_team_ref.c_str(), "NYA");
    EXPECT_TRUE(list.get(2)->date.same_day(date_of(11, 1, 1950)));
    EXPECT_EQ(list.get(2)->applied, HISTORICAL_RESULT_NOT_DONE);

    // Without the start-date test the early move comes in; a year of 1800
    // or less is never kept.
    load_historical_transactions(league, false);
    // The three from before plus 3 April. The list is built anew by each load, otherwise the
    // earlier three would be counted twice.
    EXPECT_EQ(league->historical_transactions.count(), 4);
    league->historical_year = 1800;
    write_packed_file(HISTORICAL_TRANSACTIONS_FILE, {line_of({"smithjo01", "6/2/1800", "T", "BOS", "NYA"})});
    // Today moves back to 1800 as well, so the 2 June 1800 line is neither of another year nor in
    // the past, and the year limit is what keeps it out.
    loaded.world->current_date = date_of(1, 1, 1800);
    load_historical_transactions(league, false);
    EXPECT_EQ(league->historical_transactions.count(), 0);
}

TEST_F(HistoricalMoves, LoadWithoutTheFlagCarriesOutTodaysMoves)
{
    const std::vector<std::string> lines = {line_of({"smithjo01", "4/1/1950", "T", "BOS", "NYA"})};
    write_packed_file(HISTORICAL_TRANSACTIONS_FILE, lines);
    // Puts the start date before today, so that today's move passes the start-date test and the
    // flag makes a difference in carrying out alone.
    league->start_date = date_of(3, 1, 1950);
    load_historical_transactions(league, true);
    ASSERT_EQ(league->historical_transactions.count(), 1);
    // A move dated today is kept, but with true it just waits in the list and the player stays in
    // Boston.
    EXPECT_EQ(league->historical_transactions.get(0)->applied, HISTORICAL_RESULT_NOT_DONE);
    EXPECT_EQ(player->team_id, boston->team_id);

    load_historical_transactions(league, false);
    // The load made new records, so the entry is fetched again here instead of through a kept
    // pointer.
    EXPECT_EQ(league->historical_transactions.get(0)->applied, HISTORICAL_RESULT_OK);
    EXPECT_EQ(player->team_id, new_york->team_id);
    // The day step runs the same day again: he is already there.
    take_buffered_txt_lines();
    // Running a day twice must do no harm: a player already at his destination counts as done and
    // no second text is written.
    apply_historical_transactions(league);
    EXPECT_EQ(league->historical_transactions.get(0)->applied, HISTORICAL_RESULT_OK);
    EXPECT_TRUE(lines_of(TXT_FILE_TEAM_TRANSACTIONS, new_york->team_id).empty());
}

TEST_F(HistoricalMoves, ACutOrMissingFileKeepsWhatWasRead)
{
    // The stored count says a million but two lines follow. Reading stops where the data ends, and
    // what was read is still sorted, so May comes before July.
    write_packed_file(HISTORICAL_TRANSACTIONS_FILE,
                      {line_of({"smithjo01", "7/2/1950", "T", "BOS", "NYA"}),
                       line_of({"smithjo01", "5/2/1950", "T", "NYA", "BOS"})},
                      1000000);
    load_historical_transactions(league, true);
    ASSERT_EQ(league->historical_transactions.count(), 2);
    EXPECT_EQ(league->historical_transactions.get(0)->date.month, 5);

    FOLDER(STATS_PATH).delete_file(HISTORICAL_TRANSACTIONS_FILE);
    load_historical_transactions(league, true);
    // With the file gone the list is empty, so the two moves of the previous load do not linger.
    EXPECT_EQ(league->historical_transactions.count(), 0);
    league->historical_import_path.set("");
    load_historical_lineups(league);
    EXPECT_EQ(league->historical_lineups.count(), 0);
}

TEST_F(HistoricalMoves, LineupsAfterTodayWithTheirFieldsInPlace)
{
    // A full line has 42 fields: date, game number, away and home team, both starting pitchers,
    // then nine pairs of player and position for the away side and nine for the home side.
    std::vector<std::string> fields = {"4/2/1950", "2", "BOS", "NYA", "awaysp01", "homesp01"};
    for (int k = 0; k < 9; ++k) {
        fields.push_back("away" + std::to_string(k));
        fields.push_back(std::to_string(k + 1));
    }
    for (int k = 0; k < 9; ++k) {
        fields.push_back("home" + std::to_string(k));
        // Home positions run down from 9 while away positions run up from 1, so swapped sides or a
        // shifted index would show. The last one is no number and must read as 0.
        fields.push_back(k == 8 ? "x" : std::to_string(9 - k));
    }
    std::vector<std::string> today = fields;
    // Same line, dated today. Lineups are kept from tomorrow on, whereas a move of today stays in
    // its list.
    today[0] = "4/1/1950";
    write_packed_file(HISTORICAL_LINEUPS_FILE, {line_of(fields), line_of(today), line_of({"4/3/1951", "0"})});
    load_historical_lineups(league);
    ASSERT_EQ(league->historical_lineups.count(), 1);
    const LEAGUE_HISTORICAL_LINEUP *lineup = league->historical_lineups.get(0);
    EXPECT_TRUE(lineup->date.same_day(date_of(4, 2, 1950)));
    EXPECT_EQ(lineup->game_number, 2);
    EXPECT_STREQ(lineup->lineup_ref_b.c_str(), "BOS");   // away
    EXPECT_STREQ(lineup->lineup_ref_c.c_str(), "NYA");   // home
    // The letters do not follow the file order: fields 2 to 5 go to b, c, a and d, so the away
    // pitcher is in a and the home pitcher in d.
    EXPECT_STREQ(lineup->lineup_ref_a.c_str(), "awaysp01");
    EXPECT_STREQ(lineup->lineup_ref_d.c_str(), "homesp01");
    EXPECT_STREQ(lineup->first_lineup[0].player_ref.c_str(), "away0");
    EXPECT_EQ(lineup->first_lineup[0].position, 1);
    EXPECT_STREQ(lineup->first_lineup[8].player_ref.c_str(), "away8");
    EXPECT_EQ(lineup->first_lineup[8].position, 9);
    EXPECT_STREQ(lineup->second_lineup[0].player_ref.c_str(), "home0");
    EXPECT_EQ(lineup->second_lineup[0].position, 9);
    EXPECT_EQ(lineup->second_lineup[8].position, 0);
}

TEST_F(HistoricalMoves, MovesReachTheDestinationWithTheirTexts)
{
    const struct {
        uint8_t type;
        const char *to;   // by historical id, abbreviation or franchise id
        const char *lost;
        const char *received;
    } cases[] = {
        {HISTORICAL_MOVE_TRADE, "NYA", "Traded %s to NYA.", "Received %s from BOS via trade."},
        {HISTORICAL_MOVE_OBTAINED, "NYY", "Sold %s to NYY.", "Purchased %s from BOS."},
        {HISTORICAL_MOVE_WAIVER_PICK, "NYA", "Lost %s to NYA via waivers.", "Received %s from BOS via waiver pick."},
        {HISTORICAL_MOVE_EXPANSION_PICK, "NYA", "Lost %s to NYA in expansion draft.",
         "Picked %s from BOS in expansion draft."},
        {HISTORICAL_MOVE_RULE_5_PICK, "NYA", "Lost %s to NYA in Rule-5 draft.", "Picked %s from BOS in Rule-5 draft."},
        {HISTORICAL_MOVE_UNKNOWN, "NYA", "Sent %s to NYA.", "Obtained %s from BOS."},
        {HISTORICAL_MOVE_RETURNED, "NYA", "Returned %s to NYA", "Received %s from BOS."},
        {HISTORICAL_MOVE_TRADE_RETURNED, "NYA", "Returned %s to NYA", "Received %s from BOS."},
    };
    // Puts the player's link tag in place of %s. Each pattern must hold a %s, since replacing at a
    // position that was not found throws.
    auto filled = [&](const char *pattern) {
        std::string text(pattern);
        text.replace(text.find("%s"), 2, player->get_link_tag().c_str());
        return text;
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.type));
        // Each case leaves him in New York, so from the second case on he is taken off that roster
        // and put back in Boston first.
        if (player->team_id != boston->team_id) {
            new_york->release_player(player, true, false);
            ASSERT_TRUE(boston->add_player(player));
        }
        // Reset in each round, so the 1 set by the Rule 5 pick cannot be seen by the cases after
        // it.
        player->must_be_active = 0;
        const LEAGUE_HISTORICAL_TRANSACTION *record = apply_move(entry.type, "BOS", entry.to);
        EXPECT_EQ(record->applied, HISTORICAL_RESULT_OK);
        EXPECT_EQ(player->team_id, new_york->team_id);
        EXPECT_EQ(player->must_be_active, entry.type == HISTORICAL_MOVE_RULE_5_PICK ? 1 : 0);
        // The texts repeat the team references as the record has them: Boston appears as BOS and
        // not BSA, and a move to "NYY" reads "Sold ... to NYY."
        EXPECT_STREQ(boston->players_lost_text.c_str(), (filled(entry.lost) + "\n").c_str());
        EXPECT_STREQ(new_york->players_received_text.c_str(), (filled(entry.received) + "\n").c_str());
        // Both texts are compared as a whole, so they are emptied before the next case.
        boston->players_lost_text.clear();
        new_york->players_received_text.clear();
    }

    // Found by franchise id, with its history entry.
    new_york->historical_id.set("NY2");
    new_york->release_player(player, true, false);
    ASSERT_TRUE(boston->add_player(player));
    apply_move(HISTORICAL_MOVE_TRADE, "BOS", "NYY");
    EXPECT_EQ(player->team_id, new_york->team_id);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    bool history_found = false;
    for (const BUFFERED_TXT_LINE &line : lines)
        history_found |= line.file_type == TXT_FILE_PLAYER_HISTORY && line.text == "[G]Was traded by BOS to NYY";
    EXPECT_TRUE(history_found);
}

TEST_F(HistoricalMoves, AMoveToHisOwnTeamOrNowhere)
{
    // Already with the destination (first try): 1, no texts.
    const LEAGUE_HISTORICAL_TRANSACTION *record = apply_move(HISTORICAL_MOVE_TRADE, "NYA", "BOS");
    EXPECT_EQ(record->applied, HISTORICAL_RESULT_OK);
    EXPECT_TRUE(boston->players_lost_text.is_empty());
    EXPECT_TRUE(lines_of(TXT_FILE_TEAM_TRANSACTIONS, boston->team_id).empty());

    // No destination: released and a free agent first, then 3.
    for (uint8_t type : {HISTORICAL_MOVE_SIGNING, HISTORICAL_MOVE_TRADE, HISTORICAL_MOVE_RETURNED}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each pass leaves him without a team, so he rejoins Boston before the next one; the first
        // pass finds him still there.
        if (player->team_id != boston->team_id) {
            ASSERT_TRUE(boston->add_player(player));
        }
        record = apply_move(type, "BOS", "");
        EXPECT_EQ(record->applied, HISTORICAL_RESULT_NO_DESTINATION);
        EXPECT_EQ(player->team_id, 0);
        EXPECT_EQ(player->free_agent, 1);
    }

    // An unknown player keeps 0, a retired one gives 6.
    const std::string own_id = player->historical_id.c_str();
    player->historical_id.set("gone01");
    league->historical_transactions.get(0)->player_ref.set(own_id.c_str());
    // The record still carries the result of the loop's last move. It goes back to not done so
    // that a changed value would show that something was carried out.
    league->historical_transactions.get(0)->applied = HISTORICAL_RESULT_NOT_DONE;
    apply_historical_transactions(league);
    EXPECT_EQ(record->applied, HISTORICAL_RESULT_NOT_DONE);
    player->historical_id.set(own_id.c_str());
    player->retired = 1;
    // A valid destination is given, so being retired is the one thing that stops this move.
    record = apply_move(HISTORICAL_MOVE_TRADE, "", "NYA");
    EXPECT_EQ(record->applied, HISTORICAL_RESULT_RETIRED);
}

TEST_F(HistoricalMoves, ReleasesAndRetirement)
{
    const struct {
        uint8_t type;
        const char *lost;
        const char *history;
    } cases[] = {
        {HISTORICAL_MOVE_GRANTED_FREE_AGENCY, "Lost %s to free agency.", "[G]Was granted free agency by BSA."},
        {HISTORICAL_MOVE_RELEASED, "Released %s.", "[G]Was released by BSA."},
        {HISTORICAL_MOVE_RETIRED, "%s decided to retire.", "[G]Retired from professional baseball."},
    };
    league->hof_waiting_years = 5;
    // Retirement must be the last case: a retired player makes any later move end with the retired
    // result, and the checks after the loop read the state it leaves.
    for (const auto &entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.type));
        if (player->team_id != boston->team_id) {
            ASSERT_TRUE(boston->add_player(player));
        }
        boston->players_lost_text.clear();
        const LEAGUE_HISTORICAL_TRANSACTION *record = apply_move(entry.type, "BOS", "");
        EXPECT_EQ(record->applied, HISTORICAL_RESULT_OK);
        EXPECT_EQ(player->team_id, 0);
        std::string lost(entry.lost);
        lost.replace(lost.find("%s"), 2, player->get_link_tag().c_str());
        EXPECT_STREQ(boston->players_lost_text.c_str(), (lost + "\n").c_str());
        bool history_found = false;
        for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
            history_found |= line.file_type == TXT_FILE_PLAYER_HISTORY && line.text == entry.history;
        EXPECT_TRUE(history_found);
    }
    EXPECT_EQ(player->retired, 1);
    EXPECT_EQ(player->retirement_year, 1950);
    EXPECT_EQ(player->hall_of_fame, 0);   // a waiting period inducts nobody here
    // Three moves were carried out but the league's own list has one entry, the retirement, stored
    // without a team.
    ASSERT_EQ(league->transactions.count(), 1);
    EXPECT_EQ(league->transactions.get(0)->trans_type, 6);
    EXPECT_EQ(league->transactions.get(0)->player_id, player->player_id);
    EXPECT_EQ(league->transactions.get(0)->team_id, 0);

    // A release of a player without a team: 1 and no team line.
    player->retired = 0;
    const LEAGUE_HISTORICAL_TRANSACTION *record = apply_move(HISTORICAL_MOVE_RELEASED, "BOS", "");
    EXPECT_EQ(record->applied, HISTORICAL_RESULT_OK);
    EXPECT_TRUE(lines_of(TXT_FILE_TEAM_TRANSACTIONS, boston->team_id).empty());
}

TEST_F(HistoricalMoves, SigningAFreeAgent)
{
    // He is under contract in Boston when the signing comes, so he is first lost to free agency
    // there and then signed by New York. Both halves leave a text.
    const LEAGUE_HISTORICAL_TRANSACTION *record = apply_move(HISTORICAL_MOVE_SIGNING, "BOS", "NYA");
    EXPECT_EQ(record->applied, HISTORICAL_RESULT_OK);
    EXPECT_EQ(player->team_id, new_york->team_id);
    std::string lost = std::string("Lost ") + player->get_link_tag().c_str() + " to free agency.\n";
    EXPECT_STREQ(boston->players_lost_text.c_str(), lost.c_str());
    const std::vector<std::string> lines = lines_of(TXT_FILE_TEAM_TRANSACTIONS, new_york->team_id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string("Signed free agent ") + player->get_link_tag().c_str() + ".");
}

TEST_F(HistoricalMoves, HumanTeamsAreToldAndTheirTextsEmptied)
{
    new_york->human_team = 1;
    // One team of each kind in the same trade: the human team's text is emptied once it has been
    // dealt with, the computer team's text stays.
    boston->human_team = 0;
    apply_move(HISTORICAL_MOVE_TRADE, "BOS", "NYA");
    EXPECT_TRUE(new_york->players_received_text.is_empty());
    EXPECT_FALSE(boston->players_lost_text.is_empty());
}

}   // namespace
