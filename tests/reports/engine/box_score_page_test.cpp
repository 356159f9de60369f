// box_score_page_test.cpp - the box score page of a finished game: line
// score, batting and pitching lines, game notes and recap, each from the
// shipped templates; and the games that get no page.
#include "reports/engine/box_score_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "box_score_fixture.h"
#include "engine/game_lifecycle.h"
#include "engine/links/reports.h"
#include "model/links/reports.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/reports_links.h"
#include "support/scripted_plays.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/person_name.h"
#include "model/people/stat_splits.h"
#include "model/world/park.h"
#include "utilities/date_text.h"

namespace {

// The inning cells of the visitor's (0) or the home side's (1) row.
std::vector<std::string> inning_cells(const std::string &page, int side)
{
    // The closing quote is left off the search text so that a row is found whether or not the
    // leading side's extra class follows.
    size_t at = page.find("class=\"scoreboard_team");
    if (side == 1)
        at = page.find("class=\"scoreboard_team", at + 1);
    // The first total cell after the row's start closes its innings. Without this bound the search
    // for the visitor's cells would run on into the home row.
    const size_t end = page.find("scoreboard_total", at);
    std::vector<std::string> cells;
    const std::string cell = "<td class=\"scoreboard_inning\">";
    // A failed find gives npos, the largest size_t, which is not below end, so the loop also stops
    // when no cell is left.
    for (size_t found = page.find(cell, at); found < end; found = page.find(cell, found + 1)) {
        const size_t from = found + cell.size();
        cells.push_back(page.substr(from, page.find('<', from) - from));
    }
    return cells;
}

// Gives each side one pitcher and one lead-off batter before a test adds its own. Tests rely on
// that order: index 0 of the home pitchers is Hal Arm, and the first man in home slot 0 is Hud
// Bat. Players that a test adds come from the roster places after these two.
class BoxScorePage : public BoxScoreFixture {
protected:
    BoxScorePage()
    {
        pitcher(VISITOR, "Vic", "Arm");
        pitcher(HOME, "Hal", "Arm");
        batter(VISITOR, 0, "Vin", "Lead");
        batter(HOME, 0, "Hud", "Bat");
    }

    std::string written()
    {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The file name depends on the game id alone, so a second call in the
        // same test writes to the same name and returns the newer page.
        EXPECT_TRUE(write_boxscores(page_name().c_str(), *database.box_scores_folder, made.get()));
        return page_text();
    }

    static int count_of(const std::string &text, const std::string &part)
    {
        int count = 0;
        // The search moves on one character after each hit, so overlapping matches count too: "aa"
        // occurs twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    static void add_season_pitching(PLAYER &player, int wins, int losses, int saves, int holds, int blown)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        // Year, league and overall split mark this as the season line the page should draw on. The
        // page prints these totals as they stand, so a test passes figures that already include
        // the decision of the game.
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->split_id = SPLIT_OVERALL;
        line->w = static_cast<uint8_t>(wins);
        line->l = static_cast<uint8_t>(losses);
        line->s = static_cast<uint8_t>(saves);
        line->hld = static_cast<uint8_t>(holds);
        line->bs = static_cast<uint8_t>(blown);
        // Three earned runs in nine innings make an earned run average of 3 * 9 / 9, the 3.00 that
        // the pitcher test looks for.
        line->ip = 9;
        line->er = 3;
        player.pitching_lines.add(std::move(line));
    }
};

}   // namespace

TEST_F(BoxScorePage, TheLineScoreShowsEveryInningAndTheHomeSideThatNeededNoLastHalf)
{
    // The last home cell depends on the score as well as on the inning's runs. Rows one and two
    // both have no home runs in the ninth, but a 3-2 home lead gives X while a 2-3 deficit gives
    // 0.
    const struct {
        int innings;
        int visitor_runs;
        int home_runs;
        int home_last_inning_runs;
        const char *home_last_cell;
    } cases[] = {
        {9, 2, 3, 0, "X"},    // won without batting in the ninth
        {9, 3, 2, 0, "0"},    // trailing
        {9, 2, 3, 1, "1"},    // won in its last half
        {12, 4, 5, 0, "X"},   // extra innings
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.innings * 100 + row.home_runs);
        game->innings = static_cast<uint8_t>(row.innings);
        // The rows share one game, so the innings are cleared first. Otherwise the run that the
        // third row puts in the home ninth would still be there when the twelve-inning row is
        // written.
        for (int inning = 0; inning < row.innings; ++inning) {
            game->inning_runs[VISITOR][inning] = 0;
            game->inning_runs[HOME][inning] = 0;
        }
        game->inning_runs[VISITOR][0] = static_cast<uint8_t>(row.visitor_runs);
        // All runs outside the last inning go into the first, so the innings add up to the score.
        // The third row has 3 - 1 = 2 in the first and 1 in the ninth.
        game->inning_runs[HOME][0] = static_cast<uint8_t>(row.home_runs - row.home_last_inning_runs);
        game->inning_runs[HOME][row.innings - 1] = static_cast<uint8_t>(row.home_last_inning_runs);
        set_score(row.visitor_runs, row.home_runs);
        // Hits are set for the visitors and errors for the home side, leaving the other two at 0.
        // The total cells then differ by side, 7 and 0 against 0 and 2, so swapped sides or
        // columns would show.
        game->hits0 = 7;
        game->errors1 = 2;
        const std::string page = written();
        const std::vector<std::string> home = inning_cells(page, HOME);
        ASSERT_EQ(home.size(), static_cast<size_t>(row.innings));
        EXPECT_EQ(home.back(), row.home_last_cell);
        EXPECT_EQ(inning_cells(page, VISITOR).size(), static_cast<size_t>(row.innings));
        EXPECT_EQ(count_of(page, "<th class=\"scoreboard_inning\">"), row.innings);
        // The title spans the innings plus four more columns, for the team and the three totals:
        // 13 for nine innings and 16 for twelve.
        EXPECT_NE(page.find("colspan=\"" + std::to_string(row.innings + 4) + "\""), std::string::npos);
        EXPECT_NE(page.find("<th class=\"scoreboard_inning\">" + std::to_string(row.innings) + "</th>"),
                  std::string::npos);
        // The leader's name is marked; the totals follow the innings.
        const bool home_leads = row.home_runs > row.visitor_runs;
        EXPECT_NE(page.find(std::string("scoreboard_team scoreboard_leading\">") + (home_leads ? "HOM" : "AWY")),
                  std::string::npos);
        EXPECT_NE(page.find("<td class=\"scoreboard_total\">" + std::to_string(row.visitor_runs)
                            + "</td><td class=\"scoreboard_total\">7</td><td class=\"scoreboard_total\">0</td>"),
                  std::string::npos);
        EXPECT_NE(page.find("<td class=\"scoreboard_total\">" + std::to_string(row.home_runs)
                            + "</td><td class=\"scoreboard_total\">0</td><td class=\"scoreboard_total\">2</td>"),
                  std::string::npos);
    }
}

TEST_F(BoxScorePage, ASubstituteIsIndentedWithHisNoteAndTheTotalsSumEveryLine)
{
    // Both men go into slot 2, the starter first, since the order in the slot decides who is the
    // substitute. The starter gets no season line, which is why his average is expected as .000.
    BASIC_BATTING_STATS starter_line;
    starter_line.ab = 3;
    starter_line.h = 1;
    starter_line.k = 1;
    PLAYER &starter = batter(VISITOR, 2, "Cal", "Start", starter_line, {3});
    // Runners left on base come from the player's game block, not from his batting line, and fill
    // the seventh figure of his row.
    starter.game_block.runners_left_on_base = 2;
    BASIC_BATTING_STATS pinch_line;
    pinch_line.ab = 1;
    pinch_line.h = 1;
    pinch_line.r = 1;
    pinch_line.rbi = 2;
    // He enters as position 11 and then plays 3, which the page must show in that order as PH, 1B.
    PLAYER &hitter = batter(VISITOR, 2, "Hal", "Pinch", pinch_line, {11, 3});
    // Substitution number 1 becomes the note letter a in front of his name.
    hitter.game_block.substitution_number = 1;
    hitter.game_block.entry_position = 11;
    auto season = std::make_unique<BASIC_BATTING_STATS>();
    season->year = SEASON;
    season->league_id = LEAGUE_ID;
    season->split_id = SPLIT_OVERALL;
    // Twelve hits in 40 at bats give the .300 expected in his row. The home run and runs batted in
    // columns beside it are season figures as well, 3 and 11, while the 2 earlier in the row is
    // from this game.
    season->ab = 40;
    season->h = 12;
    season->hr = 3;
    season->rbi = 11;
    // The player takes over the season line here, so season is empty from now on.
    hitter.batting_lines.add(std::move(season));

    // The totals to expect are at bats 3 + 1 = 4, runs 0 + 1 = 1, hits 1 + 1 = 2, runs batted in 0
    // + 2 = 2, strikeouts 1 + 0 = 1 and runners left 2 + 0 = 2.
    const std::string page = written();
    const std::string url = "player_" + std::to_string(hitter.player_id) + ".html";
    EXPECT_NE(page.find("<td class=\"linescore_name\"><a href=\"../players/player_" + std::to_string(starter.player_id)
                        + ".html\">C. Start</a> 1B</td><td>3</td><td>0</td><td>1</td><td>0</td><td>0</td><td>1</td>"
                          "<td>2</td><td>.000</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<td class=\"linescore_name\">&#160;&#160; a-<a href=\"../players/" + url
                        + "\">H. Pinch</a> PH, 1B</td><td>1</td><td>1</td><td>1</td><td>2</td><td>0</td><td>0</td>"
                          "<td>0</td><td>.300</td><td>3</td><td>11</td>"),
              std::string::npos)
        << page;
    // The visitor's totals: the fixture's lead-off man adds nothing.
    EXPECT_NE(page.find("<td class=\"linescore_name\">Totals</td><td>4</td><td>1</td><td>2</td><td>2</td><td>0</td>"
                        "<td>1</td><td>2</td>"),
              std::string::npos)
        << page;
}

TEST_F(BoxScorePage, PitchersShowTheirDecisionsWithSeasonFigures)
{
    BASIC_PITCHING_STATS winner_line;
    // Six full innings and two thirds are kept in separate fields and printed together as 6.2.
    winner_line.ip = 6;
    winner_line.ipf = 2;
    // The game line says that a save was blown today; the number in brackets comes from the season
    // line. One blown here and two in the season print as BS (2).
    winner_line.bs = 1;
    PLAYER &winner = pitcher(HOME, "Will", "Win", winner_line);
    add_season_pitching(winner, 5, 3, 0, 0, 2);
    // A hold and a blown save in the same game must both be shown, the hold first, each with its
    // season count: H (4) and BS (1).
    BASIC_PITCHING_STATS setup_line;
    setup_line.hld = 1;
    setup_line.bs = 1;
    PLAYER &setup = pitcher(HOME, "Hol", "Hold", setup_line);
    add_season_pitching(setup, 1, 1, 0, 4, 1);
    PLAYER &closer = pitcher(HOME, "Sal", "Save");
    add_season_pitching(closer, 0, 0, 12, 0, 0);
    PLAYER &loser = pitcher(VISITOR, "Lou", "Lose");
    add_season_pitching(loser, 2, 7, 0, 0, 0);
    // Win, save and loss are matched by player id on the scheduled game, whereas holds and blown
    // saves come from the pitcher's own game line. The closer can therefore show SV (12) with a
    // default game line.
    game->winning_pitcher = winner.player_id;
    game->save_pitcher = closer.player_id;
    game->losing_pitcher = loser.player_id;
    // Pitches and strikes are read from the game block, so they are set there and not in the
    // pitching line.
    winner.game_block.pitches_today = 97;
    winner.game_block.strikes_today = 60;

    const std::string page = written();
    EXPECT_NE(page.find("W. Win</a> W (5-3)BS (2)</td><td>6.2</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("<td>97</td><td>60</td><td>3.00</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("H. Hold</a> H (4)BS (1)</td>"), std::string::npos);
    EXPECT_NE(page.find("S. Save</a> SV (12)</td>"), std::string::npos);
    EXPECT_NE(page.find("L. Lose</a> L (2-7)</td>"), std::string::npos);
    EXPECT_NE(page.find("H. Arm</a> </td>"), std::string::npos);   // no decision
}

TEST_F(BoxScorePage, TheGameNotesFollowTheParkTheWeatherAndTheClock)
{
    // The second and third rows differ by one degree under the same sky, which fixes the border
    // between snow at 33 and rain at 34. The dome has no weather line at all, and the closed roof
    // hides both the sky and the wind of 9.
    const struct {
        int16_t park_type;
        uint8_t roof_closed;
        int sky;
        int temperature;
        int wind_speed;
        const char *weather;   // null: no weather line
    } cases[] = {
        {PARK_TYPE_DOME, 0, 1, 72, 0, nullptr},
        {PARK_TYPE_OPEN, 0, 4, 33, 0, "Snow (33 degrees), no wind"},
        {PARK_TYPE_OPEN, 0, 4, 34, 0, "Rain (34 degrees), no wind"},
        {PARK_TYPE_OPEN, 0, 2, 80, 0, "Partly Cloudy (80 degrees), no wind"},
        {PARK_TYPE_RETRACTABLE, 1, 1, 68, 9, "Roof closed, 68 degrees"},
    };
    // 7650 seconds are 127.5 minutes. The page must show 2:08, so the half minute counts as a full
    // one.
    made->elapsed_seconds = 7650;
    made->attendance = 31234;
    // The player of the game is the home lead-off man from the constructor. The notes give his
    // full name, Hud Bat, where the tables use the short form.
    made->player_of_the_game = made->lineup_slot_players[HOME][0].get_as<PLAYER>(0);
    for (const auto &row : cases) {
        SCOPED_TRACE(row.temperature);
        made->park->type = row.park_type;
        made->roof_closed = row.roof_closed;
        made->weather = row.sky;
        made->temperature = row.temperature;
        made->wind_speed = row.wind_speed;
        const std::string page = written();
        const std::string weather = "Weather: </b>";
        if (row.weather)
            EXPECT_NE(page.find(weather + row.weather + "<br>"), std::string::npos) << page;
        else
            EXPECT_EQ(page.find(weather), std::string::npos);
        // One unbroken search text covers both notes, so it also proves that the ballpark follows
        // directly after the player of the game.
        EXPECT_NE(page.find("Player of the Game: </b><a href=\"../players/player_"
                            + std::to_string(made->player_of_the_game->player_id) + ".html\">Hud Bat</a><br>"
                            + "<b class=\"summary_caption\">Ballpark: </b>Fixture Field<br>"),
                  std::string::npos)
            << page;
        EXPECT_NE(page.find("Start Time: </b>7:05 pm<br><b class=\"summary_caption\">Time: </b>2:08<br>"
                            "<b class=\"summary_caption\">Attendance: </b>31234</div>"),
                  std::string::npos)
            << page;
    }
    // The last row left a retractable park with its roof closed, which would hide the wind. Both
    // are put back to open before a wind speed is tried.
    made->park->type = PARK_TYPE_OPEN;
    made->roof_closed = 0;
    made->wind_speed = 12;
    // The angle brackets show whether free text is escaped. The expected text also ends the block,
    // so these notes must come after the attendance that closed it in the rows above.
    made->game_notes.set("Delayed <1 hour>");
    const std::string page = written();
    // The wind's direction is left out of the check; only the wording before it and the speed
    // after it are fixed.
    EXPECT_NE(page.find("), wind blowing "), std::string::npos);
    EXPECT_NE(page.find(" at 12 mph<br>"), std::string::npos);
    EXPECT_NE(page.find("Special Notes: </b>Delayed &lt;1 hour&gt;</div>"), std::string::npos) << page;
}

TEST_F(BoxScorePage, TheRecapIsEscapedLinkedAndBetweenItsMarkers)
{
    // Without a recap the two markers still appear, side by side.
    EXPECT_NE(written().find("<!--RECAP_START--><!--RECAP_END-->"), std::string::npos);

    made->recap_title.set("Bat & <i>Arm</i>");
    // This text tries several rules at once: the short player name and the team's abbreviation
    // become links, two newlines become two line breaks, and the newline at the end is dropped.
    // The marker inside it must come out as escaped text.
    made->recap_text.set("H. Bat homered for HOM.\n\nNo <!--RECAP_END--> here\n");
    const std::string page = written();
    const std::string team_link = "<a href=\"../teams/team_" + std::to_string(HOME_TEAM) + ".html\">";
    const PLAYER *hud = made->lineup_slot_players[HOME][0].get_as<PLAYER>(0);
    const std::string player_link = "<a href=\"../players/player_" + std::to_string(hud->player_id) + ".html\">";
    // The title is escaped but gets no links, although it contains the last names of players in
    // the game.
    EXPECT_NE(page.find("<!--RECAP_SUBJECT_START-->Bat &amp; &lt;i&gt;Arm&lt;/i&gt;<!--RECAP_SUBJECT_END-->"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<!--RECAP_TEXT_START-->" + player_link + "H. Bat</a> homered for " + team_link
                        + "HOM</a>.<br><br>No &lt;!--RECAP_END--&gt; here<!--RECAP_TEXT_END-->"),
              std::string::npos)
        << page;
    // Just the page's own end marker may remain. A second one from the recap's text would end the
    // recap early for code that looks for the markers.
    EXPECT_EQ(count_of(page, "<!--RECAP_END-->"), 1);
}

TEST_F(BoxScorePage, NamesAreShownAsTextNeverAsMarkup)
{
    made->teams[HOME]->name.set("<b>Bold</b>");
    // Quotes and the ampersand are tried here besides the angle brackets, and each must be
    // replaced by its entity.
    made->park->name.set("Park \"&\" Rec");
    const std::string page = written();
    EXPECT_EQ(page.find("<b>Bold"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;Bold&lt;/b&gt; Club"), std::string::npos);
    EXPECT_NE(page.find("Park &quot;&amp;&quot; Rec"), std::string::npos);
}

TEST_F(BoxScorePage, APlayerRenamedBetweenPagesIsNamedAnewInHisLineAndHisNotes)
{
    // A page names its players once each; the next page must not keep the
    // last page's names.
    BASIC_BATTING_STATS line;
    line.ab = 4;
    line.h = 1;
    line.d = 1;
    PLAYER &hitter = batter(VISITOR, 1, "Dee", "Oldname", line);
    // Hal Arm, whom the constructor made the first home pitcher.
    PLAYER &home_pitcher = *made->pitchers_used[HOME].get_as<PLAYER>(0);
    // The double has to exist as an appearance as well as in the batting line, because the note
    // that names the pitcher needs to know whom it was hit off.
    appearance(hitter, PA_DOUBLE, 3, 1, &home_pitcher);
    const std::string first = written();
    EXPECT_EQ(count_of(first, "D. Oldname"), 3);   // his line, doubles, total bases
    // The visitor's pitcher shares the last name but is shown as V. Arm, so he does not add to
    // this count.
    EXPECT_EQ(count_of(first, "H. Arm"), 6);       // his line, the pitching notes, the double off him
    // Nothing but the two last names changes between the pages. The new names must therefore
    // appear exactly as often as the old ones did, 3 and 6 times, and the old ones not at all.
    hitter.set_last_name(&database, "Newname");
    home_pitcher.set_last_name(&database, "Elbow");
    const std::string second = written();
    EXPECT_EQ(count_of(second, "D. Oldname"), 0);
    EXPECT_EQ(count_of(second, "D. Newname"), 3);
    EXPECT_EQ(count_of(second, "H. Arm"), 0);
    EXPECT_EQ(count_of(second, "H. Elbow"), 6);
}

TEST_F(BoxScorePage, ThePagesListOfNamesGivesEachPlayersOwnBeyondItsBucketsAndAfresh)
{
    // More players than the list's buckets take, asked for in two orders,
    // get the names made without the list; emptied, it makes them again.
    std::vector<std::unique_ptr<PLAYER>> players;
    // Each player is allocated on its own, so his address stays the same while the vector grows.
    // The ids run from 5000 to 5299.
    for (int i = 0; i < 300; ++i) {
        PLAYER &player = *players.emplace_back(std::make_unique<PLAYER>());
        player.player_id = 5000 + i;
        player.set_first_name(&database, ("F" + std::to_string(i)).c_str());
        player.set_last_name(&database, ("Last" + std::to_string(i)).c_str());
    }
    BOX_SCORE_NAMES names;
    names.clear();
    // The expected names come from the functions that work without the list, so any mix-up between
    // players in the list shows as a difference.
    const auto expect_own_names = [&](size_t i) {
        SCOPED_TRACE(i);
        const BOX_SCORE_NAMES::NAMES &named = names.of(players[i].get());
        EXPECT_EQ(named.short_name, box_score_short_name(players[i].get()));
        EXPECT_EQ(named.page_name, box_score_player_page(players[i].get()));
    };
    // The first pass makes each entry, and the second, in reverse, asks again for players already
    // listed.
    for (size_t i = 0; i < players.size(); ++i)
        expect_own_names(i);
    // The index is compared before it is lowered, so the body runs from 299 down to 0 and the loop
    // ends without using an unsigned value below zero.
    for (size_t i = players.size(); i-- > 0;)
        expect_own_names(i);
    players[5]->set_last_name(&database, "Renamed");
    players[250]->set_last_name(&database, "Renamed");
    names.clear();
    // Two renamed players and one left alone, so that emptying the list is checked for both kinds.
    for (const size_t i : {250, 5, 7})
        expect_own_names(i);
    // A spelled-out value besides the comparison with the helper, which would still pass if the
    // helper and the list were wrong in the same way. The first name F5 is cut to its initial.
    EXPECT_EQ(names.of(players[5].get()).short_name, "F. Renamed");
}

TEST_F(BoxScorePage, APlayersNamesFromAnEarlierPageFollowEachChangeOfWhatTheyAreMadeOf)
{
    // Each step changes one thing between two pages; the next page's names
    // must be the ones made afresh. The second player shares the first's
    // kept slot (ids 2048 apart), and the third has the first's id.
    std::vector<std::unique_ptr<PLAYER>> players;
    for (const int32_t id : {6001, 6001 + 2048, 6001}) {
        PLAYER &player = *players.emplace_back(std::make_unique<PLAYER>());
        player.player_id = id;
        // The size is read after the player has been added, so the names run from Ann1 Kept1 to
        // Ann3 Kept3. All three share the initial A and are told apart by last name.
        player.set_first_name(&database, ("Ann" + std::to_string(players.size())).c_str());
        player.set_last_name(&database, ("Kept" + std::to_string(players.size())).c_str());
    }
    PLAYER &player = *players[0];
    struct STEP {
        const char *change;
        void (*apply)(PLAYER &);
    };
    // The steps build on each other and are not undone: by the end the first player has id 9001,
    // is a coach and has no last name. The two edits change the text inside an existing name
    // entry, so comparing entry pointers alone would miss them.
    const STEP steps[] = {
        {"nothing", [](PLAYER &) {}},
        {"first name's entry edited", [](PLAYER &p) { p.first_name_entry->set_text("Zoe"); }},
        {"last name's entry edited", [](PLAYER &p) { p.last_name_entry->set_text("Edited"); }},
        {"renumbered", [](PLAYER &p) { p.player_id = 9001; }},
        {"made a coach", [](PLAYER &p) { p.person_type = PERSON_TYPE_COACH; }},
        {"last name gone", [](PLAYER &p) { p.set_last_name_entry(nullptr); }},
    };
    BOX_SCORE_NAMES names;
    const auto expect_fresh_names = [&](const PLAYER &asked) {
        const BOX_SCORE_NAMES::NAMES &named = names.of(&asked);
        EXPECT_EQ(named.short_name, box_score_short_name(&asked));
        EXPECT_EQ(named.page_name, box_score_player_page(&asked));
    };
    // A player of the same id by another name, then one of the slot's
    // other id, then the first again.
    for (const size_t asked : {0, 2, 1, 0}) {
        SCOPED_TRACE(asked);
        names.clear();
        expect_fresh_names(*players[asked]);
    }
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(player);
        // Emptying the list stands for the start of the next page; names are expected to follow a
        // change from then on.
        names.clear();
        expect_fresh_names(player);
    }
    // With the last name gone the short name is empty even though a first name is still set. The
    // page name combines two earlier steps, the new number and the change to a coach.
    EXPECT_EQ(names.of(&player).short_name, "");
    EXPECT_EQ(names.of(&player).page_name, "coach_9001.html");
}

TEST_F(BoxScorePage, EachPageShowsTheDateOfItsOwnDay)
{
    // Pages of the same day, then of a day, a month and a year later: each
    // shows its day's dates and none of the last page's.
    ASSERT_TRUE(app_state.database && app_state.database->world.get() == &world());
    // A reference to the world's own date, so each move below changes the day that the page is
    // written for.
    CALENDAR_DATE &today = world().current_date;
    today.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(1901), CALENDAR_DAY(3));
    // The plus turns each lambda into a plain function pointer, giving the list a single element
    // type. The moves add up: May 3, 1901, then May 4, then June 4, then June 4, 1902.
    const auto moves = {+[](CALENDAR_DATE &) {}, +[](CALENDAR_DATE &d) { d.add_days(1); },
                        +[](CALENDAR_DATE &d) { d.month = 6; }, +[](CALENDAR_DATE &d) { d.year = 1902; }};
    std::string shown_before;
    for (void (*move)(CALENDAR_DATE &) : moves) {
        move(today);
        const std::string date = get_date_text(DATE_STYLE_MONTH_DAY_YEAR, today).c_str();
        SCOPED_TRACE(date);
        const std::string page = written();
        EXPECT_GE(count_of(page, get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, today).c_str()), 1);
        EXPECT_GE(count_of(page, date), 1);
        // The first page has no predecessor, and equal dates are skipped because the text would
        // rightly be there again.
        if (!shown_before.empty() && shown_before != date) {
            EXPECT_EQ(count_of(page, shown_before), 0);
        }
        shown_before = date;
    }
}

// The columns a table row spans, its cells' colspans counted.
int row_columns(const std::string &row)
{
    int columns = 0;
    // The shorter search text finds other tags that begin with t as well, such as the row's own,
    // so the next check keeps just the cells.
    for (size_t at = row.find("<t"); at != std::string::npos; at = row.find("<t", at + 1)) {
        if (row.compare(at, 3, "<td") != 0 && row.compare(at, 3, "<th") != 0)
            continue;
        const size_t end = row.find('>', at);
        const size_t span = row.find("colspan=\"", at);
        // A colspan counts only if it stands before the end of this tag; one found further on
        // belongs to a later cell, and npos fails the test too. The search text is 9 characters
        // long, and stoi stops at the closing quote, so a colspan of 13 adds 13.
        columns += span < end ? std::stoi(row.substr(span + 9)) : 1;
    }
    return columns;
}

// The header names the teams and the day once; each batting and pitching
// table names its team; the scoreboard's title spans the whole table; the
// page leads to the game's play-by-play.
TEST_F(BoxScorePage, TheHeaderTheTablesAndTheScoreboardEachNameWhatTheyShow)
{
    // Extra innings are included because the scoreboard's title has to widen with the table: 13
    // columns for nine innings, 15 for eleven.
    for (const int innings : {9, 11}) {
        SCOPED_TRACE(innings);
        game->innings = static_cast<uint8_t>(innings);
        const std::string page = written();
        const std::string date = get_date_text(DATE_STYLE_MONTH_DAY_YEAR, world().current_date).c_str();
        const std::string long_date = get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, world().current_date).c_str();
        const size_t header = page.find("<div class=\"page_header\">");
        // Cuts out the part from the page header up to the report body, so that dates further down
        // the page are not counted here.
        const std::string head = page.substr(header, page.find("<div class=\"report_body\">") - header);
        // The long date once as text and once as its title; the short one never.
        EXPECT_EQ(count_of(report_upper_case(head.c_str()), report_upper_case(long_date.c_str())), 2) << head;
        EXPECT_EQ(count_of(head, date), 0) << head;
        // The scoreboard below names the game's league and teams, the day
        // only in its tooltip.
        EXPECT_EQ(count_of(report_upper_case(page.c_str()), report_upper_case(long_date.c_str())), 3);
        const std::string title = page.substr(page.find("<title>"), page.find("</title>") - page.find("<title>"));
        EXPECT_NE(title.find(date), std::string::npos) << title;
        EXPECT_NE(title.find(" at "), std::string::npos) << title;
        // Four headings are checked, batting and pitching for each team, and each must occur
        // exactly once.
        for (const char *table : {" Batting</th>", " Pitching</th>"})
            for (const char *team_name : {"AWY", "HOM"})
                EXPECT_EQ(count_of(page, std::string("<th class=\"linescore_name\">") + team_name + " Club" + table),
                          1)
                    << team_name << table;
        const size_t board = page.find("<table class=\"scoreboard_table\">");
        const size_t first_row = page.find("<tr>", board);
        const size_t second_row = page.find("<tr>", first_row + 1);
        // The first row holds the title and the second the column headings. Comparing the two sums
        // catches a title that is narrower or wider than the table.
        EXPECT_EQ(row_columns(page.substr(first_row, second_row - first_row)),
                  row_columns(page.substr(second_row, page.find("</tr>", second_row) - second_row)));
        EXPECT_NE(page.find("<a class=\"boxscore_log_link\" href=\"../game_logs/log_" + std::to_string(game->game_id)
                            + ".html\">Play-by-Play</a>"),
                  std::string::npos);
    }
}

TEST_F(BoxScorePage, AGameWithoutLeagueNameOrFolderGetsNoPage)
{
    const std::string name = page_name();
    EXPECT_FALSE(write_boxscores(nullptr, *database.box_scores_folder, made.get()));
    EXPECT_FALSE(write_boxscores(name.c_str(), *database.box_scores_folder, nullptr));
    // From here the name and the game are both given, so the missing league is the reason for the
    // refusal.
    made->league = nullptr;
    EXPECT_FALSE(write_boxscores(name.c_str(), *database.box_scores_folder, made.get()));
    EXPECT_FALSE(database.box_scores_folder->file_exists(name.c_str()));
    // The league is put back so that the next two refusals come from the file name and the folder.
    made->league = league;
    // A name that leads out of the box score folder must be refused.
    EXPECT_FALSE(write_boxscores("../outside.html", *database.box_scores_folder, made.get()));
    FOLDER missing;
    ASSERT_TRUE(missing.set_path("$MYCUSTDATA/gone", true));
    // The folder object keeps its path while the directory behind it is removed, so the writer is
    // given a folder that looks set but does not exist.
    std::filesystem::remove(missing.native_path());
    EXPECT_FALSE(write_boxscores(name.c_str(), missing, made.get()));
    // The game itself is untouched by a failed page.
    EXPECT_EQ(made->scheduled_game, game);
}

// Templates missing (a home whose shipped data was never installed): the
// empty stand-in writes no page, where it once left an empty file.
TEST_F(BoxScorePage, WithoutItsTemplatesNoEmptyPageIsLeft)
{
    const std::string name = page_name();
    // Removing a single template is enough to stop the page. ASSERT ends the test if the file was
    // not there to delete, since the refusal below would then prove nothing.
    ASSERT_TRUE(report_templates::user_templates_folder().delete_file("page_footer.tpl"));
    // Templates already loaded would hide the deletion, so the cache has to be emptied after the
    // files change. The same goes for the second call, after the templates are installed again.
    clear_templates();
    EXPECT_FALSE(write_boxscores(name.c_str(), *database.box_scores_folder, made.get()));
    EXPECT_FALSE(database.box_scores_folder->file_exists(name.c_str()));
    report_templates::install_shipped_templates();
    clear_templates();
    // The same call now succeeds, which shows that the missing template was the reason for the
    // refusal.
    EXPECT_TRUE(write_boxscores(name.c_str(), *database.box_scores_folder, made.get()));
    EXPECT_TRUE(database.box_scores_folder->file_exists(name.c_str()));
}

namespace {

// Games played through the engine with scripted plays, their pages written
// by the installed writer.
class PlayedBoxScore : public EngineLeagueFixture {
protected:
    PlayedBoxScore()
    {
        EXPECT_TRUE(database.set_up_league_folders());
        report_templates::install_shipped_templates();
        // Connects the engine to the report writers, so that a simulated game leaves its page
        // without the test calling write_boxscores.
        install_reports_links();
    }
    ~PlayedBoxScore() override
    {
        // The links are shared beyond this fixture, so they are set back to their defaults;
        // otherwise later tests in the same program would go on using the report writers.
        set_engine_reports_link(ENGINE_REPORTS_LINK());
        reset_report_templates_link();
    }

    REPORT_TEMPLATES_SCOPE scope;
    ScriptedPlays plays;
};

}   // namespace

TEST_F(PlayedBoxScore, APlayedGameGetsItsPageWithTheLinesAddingUpToItsLineScore)
{
    // In the first row the visitors strike out three times and the home side then homers, for a
    // 1-0 lead that lasts. The third row has 9 * 6 + 3 = 57 strikeouts, which cover nine innings
    // and the top of the tenth. Its parentheses matter: braces would make a list of two numbers.
    const struct {
        std::vector<int> outcomes;
        const char *home_last_cell;
        int innings;
    } cases[] = {
        {{PA_STRIKEOUT, PA_STRIKEOUT, PA_STRIKEOUT, PA_HOME_RUN}, "X", 9},   // the home side never bats in the ninth
        {{PA_HOME_RUN}, "0", 9},                                             // the visitors lead throughout
        {std::vector<int>(9 * 6 + 3, PA_STRIKEOUT), "1", 10},                // won in the tenth
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.home_last_cell);
        // Each row plays a new game, so its page has a file name of its own and can't be mistaken
        // for the one before.
        SCHEDULED_GAME &played = add_game(GT_REGULAR, 6, 15);
        plays.script().outcomes.assign(row.outcomes.begin(), row.outcomes.end());
        // The 58th play, a home run by the first home batter of the tenth, ends the game and puts
        // the 1 in the last cell.
        if (row.innings == 10)
            plays.script().outcomes.push_back(PA_HOME_RUN);
        sim_a_game(&played);
        const std::string name = "game_box_" + std::to_string(played.game_id) + ".html";
        // Nothing here writes the page directly; it must exist as a result of the simulation
        // alone.
        ASSERT_TRUE(database.box_scores_folder->file_exists(name.c_str()));
        const std::string page = file_text(database.box_scores_folder->native_path(name.c_str()));
        EXPECT_EQ(played.innings, row.innings);
        const std::vector<std::string> home = inning_cells(page, 1);
        ASSERT_EQ(home.size(), static_cast<size_t>(row.innings));
        EXPECT_EQ(home.back(), row.home_last_cell);
        // Each side's batting totals hold its hits of the line score.
        const size_t visitor_totals = page.find("Totals</td>");
        const size_t home_totals = page.find("Totals</td>", visitor_totals + 1);
        ASSERT_NE(home_totals, std::string::npos);
        // Each turn finds the next plain cell and steps over its four-character tag, so after
        // three turns the position is at the start of the third figure. The columns open with at
        // bats, runs and hits, which makes that figure the hits.
        const auto third_cell = [&page](size_t from) {
            size_t at = from;
            for (int cell = 0; cell < 3; ++cell)
                at = page.find("<td>", at) + 4;
            return page.substr(at, page.find('<', at) - at);
        };
        EXPECT_EQ(third_cell(visitor_totals), std::to_string(played.hits0));
        EXPECT_EQ(third_cell(home_totals), std::to_string(played.hits1));
        EXPECT_NE(page.find("Game Score: </b>"), std::string::npos);
    }
}
