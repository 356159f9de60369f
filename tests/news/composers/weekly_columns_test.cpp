// weekly_columns_test.cpp - the selectors choose the RUV column, its lines
// show the list builders' figures, and the column is posted as news.
#include "news/composers/weekly_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league_history.h"
#include "model/leagues/league_leader_lists.h"
#include "model/people/batting_lines.h"
#include "support/news_league.h"
#include "utilities/game_value_text.h"

namespace {

// Checks the weekly RUV statistics column from the choice of a column to the posted mail. A test
// writes the league's selector values and, where they matter, its state, games played, completed
// seasons and batting lines, then looks at the chosen column, the written text or the message
// sent. The selectors live in the league, so they must be set before the call under test and they
// stay in force for later calls in the same test. The title of a written column lands in a member
// of the fixture, which holds the one from the latest call.
class WeeklyColumnsTest : public NewsLeagueFixture {
protected:
    WeeklyColumnsTest()
    {
        auto division = std::make_unique<DIVISION>();
        division->add_team_id(TOP_TEAM);
        division->add_team_id(AFFILIATE);
        league->get_sub_league(0)->divisions.add(std::move(division));
        // With a 100-game schedule, a team's games played read directly as a percentage: 20 games
        // are 20 per cent of the season.
        league->rules_schedule_games_per_team = 100;
    }
    // Overwrites only the leading selectors and leaves later ones from an earlier call in place,
    // which is why the tests pass all five.
    void select(std::vector<int32_t> values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            league->hidden_random_values[i] = values[i];
    }
    // Clears the list first, so the count is the total and not an addition; 0 takes back the
    // seasons of an earlier case.
    void complete_seasons(int count)
    {
        league->histories.clear_elements();
        for (int i = 0; i < count; ++i)
            league->histories.add(std::make_unique<LEAGUE_HISTORY>());
    }
    // At-bats equal plate appearances, so the batting average is simply hits divided by
    // plate_appearances. The line is booked under LEAGUE_ID whatever league the batter belongs to
    // now, and its team may differ from his present one; later tests depend on both.
    void add_batting(PLAYER &batter, int32_t year, int32_t team_id, int plate_appearances, int hits, int home_runs)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->pa = static_cast<int16_t>(plate_appearances);
        line->ab = static_cast<int16_t>(plate_appearances);
        line->h = static_cast<int16_t>(hits);
        line->hr = static_cast<uint8_t>(home_runs);
        batter.batting_lines.add(std::move(line));
    }
    std::string opening(const PLAYER &p) const
    {
        return std::string(p.get_link_tag(true).c_str()) + ", " + database.get_team_abbr(p.team_id).c_str();
    }
    std::string column_text()
    {
        VOND_STRING title;
        VOND_STRING text;
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only stand in a function
        // that returns void.
        EXPECT_TRUE(write_ruv_stats_column(league, &title, &text));
        column_title = title.c_str();
        return text.c_str();
    }
    std::string column_title;
};

}  // namespace

TEST_F(WeeklyColumnsTest, TheSelectorsChooseTheColumn)
{
    struct CASE {
        const char *name;
        std::vector<int32_t> selectors;
        uint8_t state;
        int16_t games_played;
        int seasons;
        RUV_COLUMN_KIND kind;
        const char *title;
        const char *text;   // the whole text, or its beginning when it ends in "..."
        int code;
        int split;
        int group;
    };
    const std::string at_first_base = get_position_name(3, true, true).c_str();
    // Neighbouring rows isolate one condition. The first two differ only in games played: 20 of
    // 100 gives the split column, 19 falls back to season leaders. The third asks for career
    // leaders with no completed season and gets the same season column as the second. "This month"
    // is split 11 and "this spring training" split 19.
    const CASE cases[] = {
        {"starting pitchers this month", {8, 3, 1, 4, 2}, 2, 20, 0, RUV_COLUMN_KIND::SPLIT_LEADERS,
         "Starting Pitching Split Stats Leaders",
         "Today we look at the top 5 starting pitchers leading the Test League in strikeouts per 9 innings while "
         "pitching this month.",
         648, 11, 0},
        {"below 20 per cent: season leaders", {8, 3, 1, 4, 2}, 2, 19, 0, RUV_COLUMN_KIND::SEASON_LEADERS,
         "Rookie Batting Leaders", "Which rookie is leading the Test League in hits?", 505, 1, 1},
        {"career leaders need a completed season", {3, 3, 1, 4, 2}, 2, 50, 0, RUV_COLUMN_KIND::SEASON_LEADERS,
         "Rookie Batting Leaders", "Which rookie is leading the Test League in hits?", 505, 1, 1},
        {"spring training splits", {1, 3, 1, 4, 2}, 1, 0, 0, RUV_COLUMN_KIND::SPLIT_LEADERS,
         "Starting Pitching Split Stats Leaders",
         "Today we look at the top 5 starting pitchers leading the Test League in strikeouts per 9 innings while "
         "pitching this spring training.",
         648, 19, 0},
        {"spring training leaves the career column", {3, 2, 1, 13, 0}, 1, 0, 1, RUV_COLUMN_KIND::CAREER_LEADERS,
         "Active Career Batting Leaders", "So, who is the active leader in the Test League in career sacrifice flies?",
         520, 1, 0},
        {"batting split 16 is the month", {8, 2, 0, 16, 0}, 2, 30, 0, RUV_COLUMN_KIND::SPLIT_LEADERS,
         "Batting Split Stats Leaders",
         "Here is a peek at the top 5 hitters leading the Test League in batting AVG while batting this month.", 526,
         11, 0},
        {"relievers on an odd R2", {1, 1, 1, 0, 12}, 2, 30, 0, RUV_COLUMN_KIND::SEASON_LEADERS,
         "Relief Pitching Leaders", "Here are the relief pitchers leading the Test League in saves.", 607, 1, 1},
        {"starters on an even R2", {2, 4, 2, 1, 13}, 2, 30, 0, RUV_COLUMN_KIND::SEASON_LEADERS,
         "Starting Pitching Leaders", "So, which starting pitchers are leading the Test League in quality starts?",
         655, 1, 0},
        {"rookie starters", {2, 4, 2, 0, 0}, 2, 30, 0, RUV_COLUMN_KIND::SEASON_LEADERS,
         "Starting Pitching Rookie Leaders", "So, which rookie starting pitchers are leading the Test League in wins?",
         603, 1, 2},
        {"all-time pitching leaders", {4, 1, 0, 8, 0}, 2, 30, 1, RUV_COLUMN_KIND::CAREER_LEADERS,
         "Career Pitching Leaders", "Which pitchers are leading the Test League in career wins above replacement (WAR)?",
         670, 1, 0},
        {"records", {5, 8, 0, 0, 0}, 2, 30, 1, RUV_COLUMN_KIND::RECORDS, "Single-Season Records",
         "Who holds the single season record in the Test League for walks?\n\n", 624, 1, 0},
        {"fun facts", {7, 0, 0, 0, 0}, 2, 30, 0, RUV_COLUMN_KIND::FUN_FACTS, "", "", 0, 1, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        select(c.selectors);
        league->league_state = c.state;
        top->g = c.games_played;
        complete_seasons(c.seasons);
        const RUV_COLUMN column = choose_ruv_stats_column(*league);
        EXPECT_EQ(column.kind, c.kind);
        EXPECT_EQ(column.title, c.title);
        EXPECT_EQ(column.text, c.text);
        EXPECT_EQ(column.code, c.code);
        EXPECT_EQ(column.split, c.split);
        EXPECT_EQ(column.group, c.group);
    }

    // Checked apart from the table because its wording is built at run time and CASE has no field
    // for the position. The state and the 30 games are still those of the last row; only the
    // selectors and seasons are set anew.
    select({1, 0, 2, 1, 0});
    complete_seasons(0);
    const RUV_COLUMN position = choose_ruv_stats_column(*league);
    EXPECT_EQ(position.title, "Batting Leaders at " + at_first_base);
    EXPECT_EQ(position.text, "Check out who leads the Test League in games started while playing " + at_first_base + "!");
    EXPECT_EQ(position.position, 3);
}

TEST_F(WeeklyColumnsTest, ValuesShowAsEachStatisticReads)
{
    // Whole innings and the outs beyond them are joined by a point, so 183 and 2 read "183.2",
    // which is not a decimal fraction.
    player->pitching_totals.ip = 183;
    player->pitching_totals.ipf = 2;
    player->pitching_totals.era = 2.871;
    player->pitching_totals.war = 3.14;
    player->pitching_totals.gbfbp = 0.456;
    player->batting_totals.avg = 0.3124;
    player->batting_totals.hr = 41;
    // Code 800 is expected to show this value, which is in neither set of totals.
    player->sort_value = 23;
    const std::pair<int, const char *> leaders[] = {{612, "183.2"}, {634, "2.87"}, {670, "3.1"}, {666, "45.6"},
                                                    {526, ".312"},  {511, "41"},   {800, "23"}};
    for (const auto &[code, shown] : leaders)
        EXPECT_EQ(format_ruv_leader_value(*player, code), shown) << code;
    // Records have a precision of their own: code 526 shows four digits here but three among the
    // leaders. A value of 1 or more keeps its leading digit, and the count 262.9 is cut to 262,
    // not rounded to 263.
    EXPECT_EQ(format_ruv_record_value(0.40651, 526), ".4065");
    EXPECT_EQ(format_ruv_record_value(1.0234, 533), "1.0234");
    EXPECT_EQ(format_ruv_record_value(1.12, 642), "1.120");
    EXPECT_EQ(format_ruv_record_value(262.9, 505), "262");
}

TEST_F(WeeklyColumnsTest, LeaderLinesShowTheQualifiedAndAnEmptyListPostsNothing)
{
    select({1, 0, 0, 0, 5});   // season batting leaders in home runs
    // No batting line exists yet, so the leader list is empty and no message may go out.
    send_ruv_stats_message(league);
    expect_none_posted();

    PLAYER &second = add_player("Bo", "Jones", 3);
    PLAYER &free_agent = add_player("Cy", "Brown", 7, 0);
    add_batting(*player, 2031, TOP_TEAM, 300, 80, 20);
    add_batting(second, 2031, TOP_TEAM, 300, 90, 30);
    // He has no team today, so his line shows "-", but the season line for AFFILIATE still puts
    // him on the list.
    add_batting(free_agent, 2031, AFFILIATE, 300, 70, 10);
    send_ruv_stats_message(league);
    MAIL_MESSAGE *message = posted();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->delivery, 3);
    EXPECT_EQ(message->news_type, 0);
    EXPECT_EQ(message->priority, 1);
    EXPECT_EQ(message->sender_kind, 5);
    EXPECT_EQ(message->sender_id, 0);
    EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
    EXPECT_EQ(message->league_ids[1], 0);
    // The column is filed under the league alone; the players linked in its body are not entered
    // in the player slots.
    EXPECT_EQ(message->team_ids[0], 0);
    EXPECT_EQ(message->player_ids[0], 0);
    EXPECT_EQ(subject(message), "RUV Stats: Batting Leaders");
    EXPECT_EQ(body(message), "So, who leads the Test League in home runs?\n\n" + opening(second) + ", \t\t30\n"
                                 + opening(*player) + ", \t\t20\n" + std::string(free_agent.get_link_tag(true).c_str())
                                 + ", -, \t\t10\n");
}

TEST_F(WeeklyColumnsTest, RecordLinesGiveTheYearAndTodaysTeam)
{
    select({5, 26, 0, 0, 0});   // the batting average record
    complete_seasons(1);
    // 244 / 600 is 0.40667, shown rounded as .4067. The line is for AFFILIATE, but the expected
    // text has the abbreviation of the player's current team beside the record's year.
    add_batting(*player, 2030, AFFILIATE, 600, 244, 0);
    EXPECT_EQ(column_text(), "Who holds the single season record in the Test League for batting AVG?\n\n"
                                 + opening(*player) + ", \t\t.4067, 2030\n");
    EXPECT_EQ(column_title, "Single-Season Records");
}

TEST_F(WeeklyColumnsTest, FunFactsListAgesSizesAndServiceTime)
{
    PLAYER &old = add_player("Bo", "Old", 3);
    old.date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2001), CALENDAR_DAY(17));   // birthday tomorrow
    PLAYER &young = add_player("Cy", "Young", 3);
    young.date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2005), CALENDAR_DAY(1));
    select({7, 0, 0, 0, 0});
    // Today is 16 June 2031. Born 17 June 2001, the first man is 364 days past his 29th birthday;
    // born 1 January 2005, the second is 166 days past his 26th. The fixture's player is given no
    // birth date here and counts as age zero, so he is last among the oldest and first among the
    // youngest.
    EXPECT_EQ(column_text(), "Here is a list of the oldest players in the Test League...\n\n" + opening(old)
                                 + ",\t\t29 years, 364 days\n" + opening(young) + ",\t\t26 years, 166 days\n"
                                 + opening(*player) + ",\t\t0 years, 0 days\n");
    EXPECT_EQ(column_title, "Does Age Matter?");
    select({7, 0, 1, 0, 0});
    // Finding the phrase exactly one prefix length in proves both the opening words and that this
    // player heads the list.
    EXPECT_EQ(column_text().find("the youngest players in the Test League...\n\n" + opening(*player) + ",\t\t0 years"),
              std::string("Here is a list of ").size());

    // Equal heights: the lower id first.
    player->height = old.height = 190;
    young.height = 185;
    select({7, 1, 0, 0, 0});
    const std::string tallest = column_text();
    EXPECT_EQ(column_title, "Size Matters");
    // A smaller offset in the text means a higher place in the list.
    EXPECT_LT(tallest.find(opening(*player)), tallest.find(opening(old)));
    EXPECT_LT(tallest.find(opening(old)), tallest.find(opening(young)));

    // Contracts without finances: the heaviest.
    league->rules_financials = 0;
    select({7, 3, 0, 0, 0});
    EXPECT_EQ(column_text().rfind("Here is a list of the heaviest players in the Test League...", 0), 0u);
    EXPECT_EQ(column_title, "Honestly, It's Just Muscles");

    // Service years by the league's length of a year; none counts no years.
    old.mlb_service_days = 400;
    select({7, 4, 0, 0, 0});
    // The expected figures imply a service year of 172 days: 400 - 2 * 172 = 56. The heading uses
    // the league's abbreviation, not its full name.
    EXPECT_NE(column_text().find("the most major league service time in the TL?\n\n" + opening(old)
                                 + ",\t\t2 years, 56 days\n"),
              std::string::npos);
    league->rules_min_service_days = 0;
    EXPECT_NE(column_text().find(opening(old) + ",\t\t0 years, 400 days\n"), std::string::npos);
}

// Players of other leagues count by a line of this season in the league,
// asked of each player or named by the weekly columns' held candidates.
TEST_F(WeeklyColumnsTest, FunFactsTakeOtherLeaguesPlayersByTheirSeasonLines)
{
    constexpr int32_t OTHER_LEAGUE = LEAGUE_ID + 1;
    player->height = 180;
    // Together with the 180 set above, these heights of 170 to 173 keep the league's own players
    // below the visitor's 200, so he must come first.
    for (int i = 0; i < 4; ++i)
        add_player("Tom", "Short", 3).height = static_cast<int16_t>(170 + i);
    PLAYER &visitor = add_player("Vic", "Tall", 3);
    visitor.league_id = OTHER_LEAGUE;
    visitor.height = 200;
    add_batting(visitor, 2031, AFFILIATE, 40, 10, 0);
    // The three players to be left out are all taller than the visitor, at 205, 210 and 220. If
    // one were let in, he would push the visitor from the top and fail the check on the opening.
    PLAYER &last_year = add_player("Lee", "Taller", 3);
    last_year.league_id = OTHER_LEAGUE;
    last_year.height = 205;
    add_batting(last_year, 2030, AFFILIATE, 40, 10, 0);
    PLAYER &stranger = add_player("Sam", "Tallest", 3);
    stranger.league_id = OTHER_LEAGUE;
    stranger.height = 210;
    PLAYER &retired = add_player("Rex", "Gone", 3);
    retired.league_id = OTHER_LEAGUE;
    retired.height = 220;
    retired.retired = 1;
    add_batting(retired, 2031, AFFILIATE, 40, 10, 0);
    select({7, 1, 0, 0, 0});

    const std::string asked = column_text();
    EXPECT_EQ(asked.rfind("Here is a list of the tallest players in the Test League...\n\n" + opening(visitor) + ",", 0), 0u);
    for (const PLAYER *left_out : {&last_year, &stranger, &retired})
        EXPECT_EQ(asked.find(opening(*left_out)), std::string::npos);
    // Created only after the first text was taken, so that text comes from asking each player. It
    // needs a name to live until the end of the test; a temporary would be gone before the next
    // call.
    const SEASON_CANDIDATES_SCOPE candidates(database);
    EXPECT_EQ(column_text(), asked);
}

TEST_F(WeeklyColumnsTest, AFunFactsColumnWithoutPlayersIsStillPosted)
{
    // Takes the fixture's only player out of the league. The heading is then posted without lines,
    // whereas an empty leader list posts nothing.
    player->league_id = 0;
    select({7, 1, 0, 0, 0});
    send_ruv_stats_message(league);
    MAIL_MESSAGE *message = posted();
    EXPECT_EQ(subject(message), "RUV Stats: Size Matters");
    EXPECT_EQ(body(message), "Here is a list of the tallest players in the Test League...\n\n");
}
