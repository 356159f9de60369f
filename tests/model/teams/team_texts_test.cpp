// team_texts_test.cpp - where a team's transaction, news and injury lines
// go, the team links, and the answers of its season history.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/recording_league.h"
#include "utilities/game_value_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// What a buffered line is reduced to for comparing: the file kind, the owner's id, and the text
// after its date and newline are cut off.
struct WRITTEN_LINE {
    int32_t kind;
    int32_t owner_id;
    std::string text;
};

// Gives the east team names with angle brackets and an ampersand, so a test can tell escaped text
// in an anchor from text copied as it stands.
class TeamTexts : public RecordingLeagueFixture {
protected:
    TeamTexts()
    {
        // taken_lines dereferences this cache, so it has to exist before a test body runs.
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
        team(EAST_TEAM).name.set("Bay <City>");
        team(EAST_TEAM).nickname.set("Gulls & Co");
    }
    ~TeamTexts() override { app_state.txt_file_cache.reset(); }

    // The buffered lines, without their date and TAB; the cache is emptied.
    std::vector<WRITTEN_LINE> taken_lines()
    {
        std::vector<WRITTEN_LINE> lines;
        TXT_FILE_CACHE &cache = *app_state.txt_file_cache;
        // Walks from index 0 upwards, so the tests can compare kinds and texts by their position.
        for (int32_t i = 0; i < cache.next_index(); ++i) {
            const TXT_FILE_CACHE_ITEM *item = cache.item(i);
            std::string text = item->line_buffer.get();
            // Cuts after the first TAB. Without one, find gives npos, npos + 1 wraps to 0, and the
            // whole line stays.
            text = text.substr(text.find('\t') + 1);
            text.pop_back();   // "\n"
            lines.push_back({item->file_type, item->owner_id, text});
        }
        // The old cache dies here together with its items, which is why the texts were copied into
        // lines first.
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
        return lines;
    }
};

// The major flag puts kind 9 before the team's 10, the league flag adds 5 at the end, and kind 4
// needs both flags. So (true, true) gives 9, 10, 4, 5, and the order is checked along with the
// kinds.
TEST_F(TeamTexts, TransactionLinesGoByTheMajorAndLeagueFlags)
{
    const std::string anchor = "<a href=\"../teams/team_1.html\">Bay &lt;City&gt; Gulls &amp; Co</a>";
    struct FLAG_CASE {
        bool major, to_league;
        std::vector<int32_t> kinds;
        bool day_major, day_league, day_league_major;
    };
    for (const FLAG_CASE &test : {FLAG_CASE{false, false, {10}, false, false, false},
                                  FLAG_CASE{true, false, {9, 10}, true, false, false},
                                  FLAG_CASE{false, true, {10, 5}, false, true, false},
                                  FLAG_CASE{true, true, {9, 10, 4, 5}, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << test.major << test.to_league);
        TEAM &club = team(EAST_TEAM);
        // The same team serves all four cases and its day buffers grow with each line, so text
        // left from the case before would spoil the checks below.
        club.day_transactions_text.clear();
        club.day_all_transactions_text.clear();
        club.day_league_transactions_text.clear();
        club.day_league_all_transactions_text.clear();
        EXPECT_TRUE(club.add_transaction_line("Signed SS Joe Nobody.", test.major, test.to_league));
        const std::vector<WRITTEN_LINE> lines = taken_lines();
        // Must stop the test on a mismatch, because the loop indexes test.kinds by a position in
        // lines.
        ASSERT_EQ(lines.size(), test.kinds.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].kind, test.kinds[i]);
            // Kinds 4 and 5 are owned by the league and must say which team is meant, hence the
            // anchor. Kinds 9 and 10 are owned by the team and hold the bare text.
            const bool league_kind = lines[i].kind == 4 || lines[i].kind == 5;
            EXPECT_EQ(lines[i].owner_id, league_kind ? LEAGUE_ID : EAST_TEAM);
            EXPECT_EQ(lines[i].text, league_kind ? anchor + ": Signed SS Joe Nobody." : "Signed SS Joe Nobody.");
        }
        EXPECT_STREQ(club.day_all_transactions_text.c_str(), "Signed SS Joe Nobody.\n");
        EXPECT_EQ(club.day_transactions_text.is_empty(), !test.day_major);
        EXPECT_EQ(club.day_league_all_transactions_text.is_empty(), !test.day_league);
        EXPECT_EQ(club.day_league_transactions_text.is_empty(), !test.day_league_major);
    }

    // A day's buffers take each move's line after the ones before; a move
    // without a text leaves an empty line.
    TEAM &club = team(EAST_TEAM);
    club.day_all_transactions_text.clear();
    club.day_league_transactions_text.clear();
    club.add_transaction_line("Signed A.", true, true);
    club.add_transaction_line(nullptr, true, true);
    club.add_transaction_line("Released B.", true, true);
    // Called to empty the cache, so that the check during the import below doesn't find these
    // older lines.
    taken_lines();
    EXPECT_STREQ(club.day_all_transactions_text.c_str(), "Signed A.\n\nReleased B.\n");
    // In the league's buffer a move without a text still gets its anchor and colon; in the team's
    // own buffer above it is a bare newline.
    EXPECT_EQ(std::string(club.day_league_transactions_text.c_str()),
              anchor + ": Signed A.\n" + anchor + ": \n" + anchor + ": Released B.\n");

    // While the league imports nothing is written.
    database.bulk_operation = 1;
    EXPECT_FALSE(team(EAST_TEAM).add_transaction_line("Traded.", true, true));
    EXPECT_TRUE(taken_lines().empty());
    // Has to return to 0 before the news and injury lines, which would otherwise be held back as
    // well.
    database.bulk_operation = 0;

    // News and injuries: the team's kind, then the league's.
    team(WEST_TEAM).add_news_line("Won again.", true);
    team(WEST_TEAM).add_injury_line("Hurt.");
    // A null text adds no line: the news and the injury above give two lines each, which makes the
    // four expected below.
    team(WEST_TEAM).add_news_line(nullptr, true);
    const std::vector<WRITTEN_LINE> lines = taken_lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, 11);
    EXPECT_EQ(lines[1].kind, 6);
    EXPECT_EQ(lines[2].kind, 12);
    EXPECT_EQ(lines[3].kind, 7);
    EXPECT_EQ(lines[3].text, "<a href=\"../teams/team_3.html\">WES Club</a>: Hurt.");
}

TEST_F(TeamTexts, ALeagueLineTakesTheTeamsAnchorAsItsIdAndNamesStandNow)
{
    struct CASE {
        const char *name;
        // The changes capture nothing, so their lambdas convert to this plain function pointer.
        void (*change)(TEAM &club);
    };
    const CASE cases[] = {
        {"renamed", [](TEAM &c) { c.name.set("Port <Town>"); }},
        {"renamed longer", [](TEAM &c) { c.name.set("Port <Town> Harbour"); }},
        {"nicknamed", [](TEAM &c) { c.nickname.set("Seals"); }},
        {"nickname dropped", [](TEAM &c) { c.nickname.clear(); }},
        {"nicknamed again", [](TEAM &c) { c.nickname.set("Gulls & Co"); }},
        {"renumbered into the same room", [](TEAM &c) { c.team_id += 64; }},
        {"renumbered", [](TEAM &c) { c.team_id += 1; }},
    };
    TEAM &club = team(EAST_TEAM);
    // The changes pile up on one team. Its id goes from 1 to 65 and then to 66, and the dropped
    // nickname is back by the time the id changes.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Written under the old names and id, so an anchor remembered from this line would be out
        // of date after the change.
        club.add_news_line("Before.", true);
        c.change(club);
        const std::string anchor = club.get_html_link(true).c_str();
        taken_lines();
        club.add_news_line("After.", true);
        const std::vector<WRITTEN_LINE> lines = taken_lines();
        // The news line gives the team's entry and then the league's; the second one carries the
        // anchor.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].text, anchor + ": After.");
    }
    // Another team of the same names and id in the same room: the same anchor.
    TEAM &other = team(WEST_TEAM);
    other.name.set(club.name.c_str());
    other.nickname.set(club.nickname.c_str());
    // The id is 66 by now. With names and id alike, both teams must produce the same anchor
    // although they are different objects.
    other.team_id = club.team_id;
    other.add_news_line("Same.", true);
    EXPECT_EQ(taken_lines().back().text, std::string(club.get_html_link(true).c_str()) + ": Same.");
}

TEST_F(TeamTexts, NewsLinksAndAbbreviations)
{
    TEAM &club = team(WEST_TEAM);
    EXPECT_STREQ(club.get_news_link(true, false).c_str(), "<WES Club:team#3>");
    EXPECT_STREQ(club.get_news_link(false, false).c_str(), "<WES:team#3>");
    EXPECT_STREQ(club.get_news_link(false, true).c_str(), "<Club:team#3>");
    club.nickname.clear();
    EXPECT_STREQ(club.get_news_link(true, true).c_str(), "<WES:team#3>");
    EXPECT_STREQ(club.get_news_link_abbr().c_str(), "<WES:team#3>");
    // A nickname with the markup's characters keeps the link whole.
    club.nickname.set("<b>Bold</b>: #1");
    // Angle brackets turn into round ones, and colon and number sign into blanks. The three
    // characters ": #" therefore come out as three blanks before the 1.
    EXPECT_STREQ(club.get_news_link(true, false).c_str(), "<WES (b)Bold(/b)   1:team#3>");
    EXPECT_STREQ(club.get_html_file_name(), "team_3.html");
    EXPECT_STREQ(get_position_name(1, false, false).c_str(), "P");
    EXPECT_STREQ(get_position_name(12, false, false).c_str(), "MR");
    EXPECT_STREQ(get_position_name(14, false, false).c_str(), "-");
}

class TeamHistoryQueries : public RecordingLeagueFixture {
protected:
    // Adds a 90-72 season under the nickname "Club". The history owns the row; the returned
    // reference lets a test fill in more and holds while the history keeps that row.
    TEAM_HISTORY &add_row(TEAM &club, int32_t year, const char *row_name, bool made, bool won)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->year = year;
        row->league_id = LEAGUE_ID;
        row->name.set(row_name);
        row->nickname.set("Club");
        row->made_playoffs = made;
        row->won_playoffs = won;
        row->w = 90;
        row->l = 72;
        // Taken before the move, after which row is null.
        TEAM_HISTORY *kept = row.get();
        club.history.add(std::move(row));
        return *kept;
    }
};

TEST_F(TeamHistoryQueries, SeasonsRecordsAndNames)
{
    TEAM &club = team(EAST_TEAM);
    EXPECT_EQ(club.count_seasons_since(false), 0);
    add_row(club, 2023, "A", true, true);
    add_row(club, 2024, "B", false, false);
    add_row(club, 2025, "A", true, false);
    // With false it counts back to the last playoff season, which is the newest row, so 0. With
    // true it counts back to the title of 2023, which has two rows after it.
    EXPECT_EQ(club.count_seasons_since(false), 0);
    EXPECT_EQ(club.count_seasons_since(true), 2);
    EXPECT_EQ(club.count_championships(), 1);
    EXPECT_EQ(club.get_first_season_in_league(0), 2023);
    EXPECT_EQ(club.get_last_season_in_league(LEAGUE_ID, false), 2025);
    EXPECT_EQ(club.get_last_season_in_league(LEAGUE_ID, true), SEASON);
    EXPECT_EQ(club.get_sub_league_id_in_year(2024), 0);

    club.name.set("C");
    VOND_STRING names;
    club.get_former_names(&names);
    // The names come in row order, and A is listed twice because B stands between. Once the team
    // is called A again, both of those rows drop out.
    EXPECT_STREQ(names.c_str(), "A Club, B Club, A Club");
    club.name.set("A");
    club.get_former_names(&names);
    EXPECT_STREQ(names.c_str(), "B Club");

    club.w = 50;
    club.l = 30;
    club.compute_all_time_record(LEAGUE_ID);
    // Three rows of 90 wins and the running season's 50 make 320. The two fields below come out as
    // the number of playoff rows (2) and of titles (1).
    EXPECT_EQ(club.all_time_record.w, 320);
    EXPECT_EQ(club.all_time_record.streak, 2);
    EXPECT_EQ(club.all_time_record.magic_number, 1);
    add_row(club, SEASON, "A", false, false);   // this season archived
    club.compute_all_time_record(LEAGUE_ID);
    // With a row for this season the running 50-30 is left out: 4 * 90 = 360 wins and 4 * 72 = 288
    // losses, 648 games in all.
    EXPECT_EQ(club.all_time_record.w, 360);
    EXPECT_NEAR(club.all_time_record.pct, 360.0 / 648, 1e-12);
}

TEST_F(TeamHistoryQueries, RankByRunsNeedsEveryTeamsHistory)
{
    EXPECT_EQ(team(EAST_TEAM).get_league_rank_by_runs(false), 0);
    const int32_t runs[] = {700, 800, 700};
    for (int32_t id = 1; id <= 3; ++id) {
        TEAM_HISTORY &row = add_row(team(id), 2025, "T", false, false);
        // The same number is used for runs scored and allowed, so one table tests both directions:
        // 800 ranks first in scoring and last in runs allowed.
        row.batting.r = runs[id - 1];
        row.pitching.r = runs[id - 1];
    }
    EXPECT_EQ(team(EAST_RIVAL).get_league_rank_by_runs(false), 1);
    EXPECT_EQ(team(EAST_TEAM).get_league_rank_by_runs(false), 2);
    EXPECT_EQ(team(WEST_TEAM).get_league_rank_by_runs(false), 3);   // a tie keeps the walking order
    EXPECT_EQ(team(EAST_TEAM).get_league_rank_by_runs(true), 1);
    EXPECT_EQ(team(EAST_RIVAL).get_league_rank_by_runs(true), 3);
}

} // namespace
