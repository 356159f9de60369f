// player_report_page_test.cpp - the player report page: the result rules,
// the header with its stars, the season summary, the contract and service
// texts, the game log and a name written with markup.
#include "reports/players/player_report_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "player_page_fixture.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/templates_engine.h"
#include "reports/players/player_report_parts.h"

namespace {

// Checks the player report page from its header to its game log, along with the texts for
// contracts, options and service time. The constructor turns the page's templates into NAME=value
// lists, so token_in can pick out one value and longer stretches can be compared whole. Tests
// change a player, his club, the league rules or the world settings, and make the page again to
// see the effect. Some rules are also tried directly through their functions, without a page.
class PlayerReportPageTest : public PlayerPageFixture {
protected:
    PlayerReportPageTest()
    {
        show_tokens("player_report_page_start.tpl",
                    {"TITLE", "PLAYER_NAME", "LONG_TITLE", "PAGE_HEADER_PLAYER", "PLAYER_DATA1", "PLAYER_DATA4",
                     "GAMELOGLAST10GAMES"},
                    "\n");
        show_tokens("page_header_player.tpl",
                    {"TEAMNAME", "UNIFORM_NUMBER", "TEAM_STATUS", "TEAM_LOGO_50", "RATING_STARS", "NICKNAME"});
        show_tokens("page_header_player_stars.tpl", {"STAR11", "STAR21"}, ";");
        // One letter stands for each star picture: capitals for whole stars, small letters for
        // halves, G for gold and S for silver.
        for (const auto &[name, text] : {std::pair{"star_gold.tpl", "G"}, {"star_half_gold.tpl", "g"},
                                         {"star_silver.tpl", "S"}, {"star_half_silver.tpl", "s"}})
            report_templates::write_template_file(name, text);
        report_templates::write_template_file("player_report_page_end.tpl", "<end>");
        std::string data1_tokens;
        // Thirteen caption and value pairs run together, so the summary reads like "G=5;AB=20;"
        // and an unused pair shows as "=;".
        for (int n = 1; n <= 13; ++n)
            data1_tokens += "[%CAPT" + std::to_string(n) + "]=[%DATA" + std::to_string(n) + "];";
        report_templates::write_template_file("player_report_data1.tpl", data1_tokens);
        show_tokens("player_report_data4.tpl", {"CONTRACT", "DRAFTED", "YEARSOFLEAGUESERVICE", "CONTRACT_EXT"});
        // Batters' and pitchers' logs get the same row layout, so one set of tokens serves both.
        for (const char *kind : {"batting", "pitching"}) {
            const std::string prefix = std::string("player_report_") + kind + "_game_log_";
            report_templates::write_template_file((prefix + "start.tpl").c_str(), "<log>");
            report_templates::write_template_file((prefix + "end.tpl").c_str(), "</log>");
            show_tokens((prefix + "line.tpl").c_str(),
                        {"CLASS", "Date", "Opponent_Prefix", "Opponent_Abbr", "Result", "H", "Dec"}, "|");
        }
    }

    // Between the marker and the next ";".
    static std::string token_in(const std::string &text, const std::string &name)
    {
        // The first match wins. TITLE stands before LONG_TITLE in the page start; the other way
        // round, a search for "TITLE=" would stop inside the longer name.
        const size_t at = text.find(name + "=");
        // A missing token gives a text of its own, so it can't be mistaken for a token that is
        // there but empty.
        if (at == std::string::npos)
            return "<missing " + name + ">";
        const size_t start = at + name.size() + 1;
        // The value ends at the first semicolon, so one with an entity such as &lt; would be cut
        // short. Without a semicolon the rest of the text is returned.
        return text.substr(start, text.find(';', start) - start);
    }

    // A played game of team 1 against team 2 on the day, with its runs.
    int32_t played_game(int day, bool home, int own_runs, int their_runs)
    {
        // Day 1 is 29 days before the current date, June 2nd, and a higher day is later. Days from
        // 30 on would no longer lie in the past.
        SCHEDULED_GAME &game = add_game(home ? 1 : 2, home ? 2 : 1, -30 + day);
        // runs1 belongs to the home side, so the two scores change places when team 1 is away.
        game.runs1 = static_cast<uint8_t>(home ? own_runs : their_runs);
        game.runs0 = static_cast<uint8_t>(home ? their_runs : own_runs);
        game.played = 1;
        return game.game_id;
    }
};

}   // namespace


TEST_F(PlayerReportPageTest, StarsAreWholeThenOneHalfAndShowOnlyWithoutScoutingAsStars)
{
    TEMPLATES_ENGINE header;
    const std::string text = "[%STAR11][%STAR12][%STAR13][%STAR14][%STAR15]|[%STAR21][%STAR22]";
    ASSERT_TRUE(header.load_template_text("stars", text.c_str(), text.size()));
    for (const auto &[stars, shown] : {std::pair{0.5, "g|"}, {3.5, "GGGg|"}, {5.0, "GGGGG|"}}) {
        // Cleared before each rating, so that stars left from the one before can't fill the places
        // a lower rating leaves empty.
        header.clear_token_values();
        set_rating_stars(header, 1, stars);
        EXPECT_EQ(header.get_template_text(), std::string(shown)) << stars;
    }
    // Not cleared this time: the five gold stars of group 1 must stay while group 2 gets one whole
    // silver star and a half.
    set_rating_stars(header, 2, 1.5);
    EXPECT_EQ(header.get_template_text(), std::string("GGGGG|Ss"));

    PLAYER &player = add_player("Ada", "Stone", 6);
    const std::string drawn = page_of(player);
    EXPECT_NE(token_in(drawn, "STAR11"), "") << "stars drawn with scouting off";
    EXPECT_NE(token_in(drawn, "STAR21"), "<missing STAR21>");
    // Without stars the line goes, its captions with it.
    for (const auto &[use_scouts, display] : {std::pair{1, 0}, {0, 1}, {0, 2}}) {
        // Each pair moves one setting away from the fixture's zeros; scouting alone, or a display
        // other than 0, is enough to remove the stars.
        league.world->use_scouts = static_cast<uint8_t>(use_scouts);
        league.world->overall_rating_display = static_cast<uint8_t>(display);
        const std::string page = page_of(player);
        EXPECT_EQ(token_in(page, "RATING_STARS"), "") << use_scouts << display;
        EXPECT_EQ(page.find("STAR11"), std::string::npos) << use_scouts << display;
    }
}

TEST_F(PlayerReportPageTest, HeaderShowsTheClubTheNumberAndTheTitles)
{
    PLAYER &player = add_player("Ada", "Stone", 6);
    // Number 0 leaves the header's number empty, while the page title still writes #0.
    player.uniform_number = 0;
    TEAM &team = *league.get_team(1);
    team.w = 40;
    team.l = 30;
    // 40 wins in 70 games is .5714, shown as .571. Zero games behind is written as a dash.
    team.pct = 40.0 / 70;
    team.gb = 0;
    // The parent club's abbreviation follows the team name in brackets, here EAS for team 2.
    team.parent_team_id = 2;
    const std::string page = page_of(player);
    EXPECT_EQ(token_in(page, "UNIFORM_NUMBER"), "");
    EXPECT_EQ(token_in(page, "TITLE"), "Player Report for #0  Ada Stone");
    // rfind with position 0 matches only at the very start. The text after "Morale: " is left
    // open.
    EXPECT_EQ(token_in(page, "LONG_TITLE").rfind("SS Ada Stone  - Age: 30 - Bats: Right - Throws: Right - Morale: ", 0),
              0u)
        << token_in(page, "LONG_TITLE");
    EXPECT_EQ(token_in(page, "TEAM_STATUS"), "40-30, .571, - GB");
    EXPECT_EQ(token_in(page, "TEAMNAME"), "Harbourton Gulls (EAS)");
    EXPECT_NE(page.find("<end>"), std::string::npos);

    // A player without a club has empty club tokens instead of those of the last page made.
    PLAYER &free_agent = add_player("Ben", "Reed", 3, 0);
    const std::string alone = page_of(free_agent);
    EXPECT_EQ(token_in(alone, "TEAMNAME"), "");
    EXPECT_EQ(token_in(alone, "TEAM_STATUS"), "");
    EXPECT_EQ(token_in(alone, "TEAM_LOGO_50"), "../images/pixel.gif") << "the images folder's blank: the logos folder holds none";
    EXPECT_EQ(token_in(alone, "CONTRACT"), "None, Free Agent");
}

TEST_F(PlayerReportPageTest, FreeAgentsClubLineNamesHimAFreeAgent)
{
    // Real markup replaces the constructor's token list, because this test is about which pieces
    // of the line remain. It has to be written before the first page is made.
    report_templates::write_template_file(
        "page_header_player.tpl",
        "<a class=\"page_header_logo\" href=\"../teams/team_[%TEAM_ID].html\"><img src=\"[%TEAM_LOGO_50]\" "
        "width=\"50\" height=\"50\" alt=\"\"></a>\n<div class=\"page_header_league\"><a href=\"../leagues/league_[%LEAGUE_ID]_home.html\">[%LEAGUENAME]</a>"
        " ([%LEAGUE_ABBR]) - <a href=\"../teams/team_[%TEAM_ID].html\">[%TEAMNAME]</a>, <span "
        "title=\"[%TEAMNICK]\">[%TEAM_STATUS]</span></div><h1>[%FULL_NAME]</h1>");
    const std::string signed_up = page_of(add_player("Ada", "Stone", 6));
    EXPECT_NE(signed_up.find("Harbourton Gulls</a>, <span"), std::string::npos) << signed_up;
    EXPECT_NE(signed_up.find("<a class=\"page_header_logo\" href=\"../teams/team_1.html\"><img src="), std::string::npos);
    // In the check below, the leading "=" ends the PAGE_HEADER_PLAYER token's name, so nothing may
    // stand before the Free Agent line, not even an empty link.
    const std::string alone = page_of(add_player("Ben", "Reed", 3, 0));
    // No logo at all: a blank picture would show as an empty square.
    EXPECT_NE(alone.find("=<div class=\"page_header_league\">Free Agent</div><h1>Ben Reed</h1>"), std::string::npos)
        << alone;
    // This is what the league and club line would leave behind if its tokens were merely blank.
    EXPECT_EQ(alone.find("() - ,"), std::string::npos);
    EXPECT_EQ(alone.find("pixel.gif"), std::string::npos);
}

TEST_F(PlayerReportPageTest, NamesWithMarkupShowAsText)
{
    PLAYER &player = add_player("Ada", "Stone", 6);
    player.set_nick_name("<b>\"Ace\"</b>");
    const std::string page = page_of(player);
    EXPECT_EQ(page.find("<b>"), std::string::npos) << page;
    // The outer pair of quotes is put round the nickname by the page, the inner pair belongs to
    // the name itself, and both come out escaped.
    EXPECT_NE(page.find("NICKNAME=&quot;&lt;b&gt;&quot;Ace&quot;&lt;/b&gt;&quot;"), std::string::npos) << page;
}

TEST_F(PlayerReportPageTest, BadIdsGiveTheNameAndNoFile)
{
    PLAYER &gone = add_player("Ada", "Stone", 6);
    // A deleted player is still a known id, a different case from the id 50 higher, which nobody
    // has.
    gone.deleted = 1;
    for (const int32_t id : {0, -3, gone.player_id, gone.player_id + 50}) {
        VOND_STRING name;
        make_player_report_page(id, &name);
        // The name is filled in even for an id without a player, so a name alone doesn't tell that
        // a page exists.
        EXPECT_EQ(name.c_str(), "player_" + std::to_string(id) + ".html");
        EXPECT_FALSE(has_players_page(name.c_str())) << id;
        REPORT_PAGE_REQUEST request;
        request.key = REPORT_KEY_PLAYER_REPORT;
        request.person_id = id;
        // Through the general writer the same ids give an empty text, the sign that no page was
        // written.
        EXPECT_EQ(write_report_page(request), "") << id;
    }
    REPORT_PAGE_REQUEST request;
    request.key = REPORT_KEY_PLAYER_REPORT;
    request.person_id = 1;
    EXPECT_EQ(write_report_page(request), "player_1.html");
    EXPECT_TRUE(has_players_page("player_1.html"));

    // A folder that cannot take the file: the engine's log line, no file.
    std::filesystem::remove_all(league.html_players_folder->native_path(""));
    // The folder's path ends with a separator; without that last character it names the folder
    // itself. A plain file in that place keeps the folder from being used or made again.
    write_file_text(league.html_players_folder->native_path("").substr(
                        0, league.html_players_folder->native_path("").size() - 1),
                    "a file where the folder was");
    // Player 2 belongs to the fixture league, so the empty answer comes from the folder and not
    // from the id.
    request.person_id = 2;
    EXPECT_EQ(write_report_page(request), "");
}

TEST_F(PlayerReportPageTest, SeasonSummaryPairsByKind)
{
    PLAYER &batter = add_player("Ada", "Stone", 6);
    // Seven hits in 20 at-bats give the .350 looked for below.
    add_batting(batter, league_fixture::SEASON_YEAR, 1).h = 7;
    batter.batting_lines.get(0)->ab = 20;
    batter.batting_lines.get(0)->g = 5;
    const std::string batting = page_of(batter);
    EXPECT_NE(batting.find("G=5;AB=20;H=7;2B=0;"), std::string::npos) << batting;
    EXPECT_NE(batting.find("AVG=.350;OBP="), std::string::npos);
    // The second semicolon closes the PLAYER_DATA1 token, so this also shows that stolen bases are
    // the thirteenth and last pair.
    EXPECT_NE(batting.find("SB=0;;"), std::string::npos);

    // Position 1 switches to the pitching captions. He has no lines at all, so the averages must
    // come out as 0.00 with no innings to divide by.
    PLAYER &pitcher = add_player("Ben", "Reed", 1);
    const std::string pitching = page_of(pitcher);
    EXPECT_NE(pitching.find("G=0;GS=0;Rec=0-0;SV=0;ERA=0.00;IP=0.0;"), std::string::npos) << pitching;
    EXPECT_NE(pitching.find("WHIP=0.00;=;=;;"), std::string::npos) << "pairs 12 and 13 stay empty";
}

TEST(PlayerContractTexts, EligibilityFollowsServiceYearsAndTheSuperTwoGroup)
{
    // The call passes 3 and 6 as its limits. One year is still two short of 3, and two years can
    // reach it after this season. Two years in the super two group read the same as four. Five
    // years are one short of 6, so free agency may follow, and at six it does.
    const struct {
        int years;
        bool super_two;
        const char *text;
    } cases[] = {
        {1, false, "Not yet eligible"},
        {2, false, "Not yet, but possibly eligible after this season"},
        {2, true, "Arbitration eligible in offseason"},
        {4, false, "Arbitration eligible in offseason"},
        {5, false, "Eligible, but possibly free agent after season!"},
        {6, false, "Not eligible, free agent after contract expires!"},
    };
    for (const auto &[years, super_two, text] : cases)
        EXPECT_STREQ(arbitration_eligibility_text(years, 3, 6, super_two), text) << years << super_two;
}

TEST(PlayerContractTexts, OptionYearsLeft)
{
    // The first number is the option years used out of three. The flag decides only at 3, between
    // the last option year and none left; at 4 it no longer helps.
    EXPECT_EQ(option_years_text(3, true), "Last option year");
    EXPECT_EQ(option_years_text(3, false), "Out of option years");
    EXPECT_EQ(option_years_text(4, true), "Out of option years");
    // 3 - 2 leaves 1, with "year" in the singular; 3 - 0 leaves 3, with "years".
    EXPECT_EQ(option_years_text(2, false), "1 option year left");
    EXPECT_EQ(option_years_text(0, false), "3 option years left");
}

TEST_F(PlayerReportPageTest, ContractDraftAndServiceTexts)
{
    PLAYER &player = add_player("Ada", "Stone", 6);
    player.contract.is_major = 0;
    player.draft_year = 2025;
    player.draft_round = 2;
    player.draft_pick = 3;
    player.draft_supplemental = 1;
    player.mlb_service_years = 1;
    // With 172 days to a service year, 200 days show as the 28 beyond it, while the year count
    // stays as stored.
    player.mlb_service_days = 200;
    league.get_league(1)->rules_min_service_days = 172;
    std::string page = page_of(player);
    EXPECT_EQ(token_in(page, "CONTRACT"), "Minor League Contract");
    EXPECT_EQ(token_in(page, "DRAFTED"), "2025, 3rd Pick in Round 2(Supp.)");
    EXPECT_EQ(token_in(page, "YEARSOFLEAGUESERVICE"), "1 Year, 28 Days");
    // A player without an extension gets a dash, unlike the empty text when financials are off.
    EXPECT_EQ(token_in(page, "CONTRACT_EXT"), " - ");

    // A number of years above zero is what makes the extension count; the page then looks at
    // whether it is a major league one.
    player.contract_extension.years = 2;
    player.contract_extension.is_major = 0;
    EXPECT_EQ(token_in(page_of(player), "CONTRACT_EXT"), "Minor League Extension");
    player.contract_extension.is_major = 1;
    player.contract_extension.salary[0] = 1000000;
    player.contract_extension.salary[1] = 2000000;
    // The total adds the salaries of both years, 1,000,000 + 2,000,000. The expected text uses the
    // league's own money format, so the test doesn't depend on the currency.
    EXPECT_EQ(token_in(page_of(player), "CONTRACT_EXT"),
              std::string(league.format_money(3000000).c_str()) + " total for 2 years");

    // Without financials, service time and extension must vanish, although the player's data still
    // holds both.
    league.get_league(1)->rules_financials = 0;
    page = page_of(player);
    EXPECT_EQ(token_in(page, "YEARSOFLEAGUESERVICE"), "");
    EXPECT_EQ(token_in(page, "CONTRACT_EXT"), "");
}

TEST_F(PlayerReportPageTest, GameLogListsTheLastGamesNewestFirstFromTheTeamsSide)
{
    PLAYER &pitcher = add_player("Ben", "Reed", 1);
    const std::string empty = page_of(pitcher);
    // Without games the log keeps its start and end, unlike the history section, which drops out
    // whole.
    EXPECT_NE(empty.find("GAMELOGLAST10GAMES=<log></log>;"), std::string::npos) << empty;

    // Appends by default; a position of 0 or more inserts there instead. The list takes the
    // unique_ptr but the line itself stays where it is in memory, so the returned address remains
    // good for setting a win or a save.
    auto add_line = [&](int32_t game_id, int year, int32_t league_id, int16_t hits, int32_t at = -1) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = game_id;
        line->team_id = 1;
        line->year = static_cast<int16_t>(year);
        line->league_id = league_id;
        line->ha = hits;
        BASIC_PITCHING_STATS &added = *line;
        if (at < 0)
            pitcher.game_pitching_lines.add(std::move(line));
        else
            pitcher.game_pitching_lines.insert(at, std::move(line));
        return &added;
    };
    const int year = league_fixture::SEASON_YEAR;
    const struct {
        int day;
        bool home;
        int own, their;
    } games[] = {{1, true, 5, 2}, {2, false, 3, 3}, {3, false, 1, 4}};
    for (const auto &[day, home, own, their] : games) {
        // The hits equal the day, so H in each row tells which game it came from.
        BASIC_PITCHING_STATS *line = add_line(played_game(day, home, own, their), year, 1, static_cast<int16_t>(day));
        // Day 1 gets the win and day 3 the save; the line between has neither, and its Dec shows a
        // blank.
        line->w = day == 1 ? 1 : 0;
        line->s = day == 3 ? 1 : 0;
    }
    // Lines whose game was deleted and its id given to another game: one
    // not yet played, one of this season played by his club (a line of last
    // season), one naming another league; and a line of this season, whose
    // game was played in the next year, still shown.
    add_line(add_game(1, 2, 5).game_id, year, 1, 7, 0);
    // Inserted at the front, where the oldest lines lie, with 8 and 9 hits as their marks. The
    // first is a season behind its game, and the second names league 2 for a game of league 1.
    add_line(played_game(4, true, 9, 0), year - 1, 1, 8, 0);
    add_line(played_game(5, true, 9, 1), year, 2, 9, 0);
    SCHEDULED_GAME &winter = add_game(1, 2, -24);
    // The helper's date is overwritten with January 10th of the next year, while the line keeps
    // the season year.
    winter.year = static_cast<uint16_t>(year + 1);
    winter.month = 1;
    winter.day = 10;
    winter.runs1 = 2;
    winter.runs0 = 1;
    winter.played = 1;
    add_line(winter.game_id, year, 1, 6);
    const std::string page = page_of(pitcher);
    const size_t start = page.find("<log>");
    // Rows run from the end of the list to its start: 6, 3, 2 and 1 hits. The lines with 7, 8 and
    // 9 hits are absent and don't shift the shading. The 3-3 game reads as a loss, and @ marks the
    // games played away.
    EXPECT_EQ(page.substr(start, page.find("</log>") - start),
              "<log>CLASS=;Date=01/10/2032;Opponent_Prefix= ;Opponent_Abbr=EAS;Result=Win, 2-1;H=6;Dec= ;|"
              "CLASS=g;Date=06/04/2031;Opponent_Prefix=@;Opponent_Abbr=EAS;Result=Loss, 1-4;H=3;Dec=Save;|"
              "CLASS=;Date=06/03/2031;Opponent_Prefix=@;Opponent_Abbr=EAS;Result=Loss, 3-3;H=2;Dec= ;|"
              "CLASS=g;Date=06/02/2031;Opponent_Prefix= ;Opponent_Abbr=EAS;Result=Win, 5-2;H=1;Dec=Win;|");
}

// The All-Star Game's line names his club; the row shows the game from the
// All-Star side his club sends players to, its opponent without a link
// (those teams have no pages); a club on neither side gives no row.
TEST_F(PlayerReportPageTest, GameLogShowsTheAllStarGameFromHisClubsSide)
{
    LEAGUE &fixture = fixture_league();
    SUB_LEAGUE &only = *fixture.sub_leagues.get(0);
    DIVISION &first = *only.get_division(0);
    auto second = std::make_unique<DIVISION>();
    // The fixture has a single division. Easton moves into a second one so that clubs 1 and 2
    // belong to different All-Star sides.
    second->division_id = 1;
    // Runs backwards, because removing an entry moves the later ones down and a forward loop would
    // skip one.
    for (int32_t i = first.team_count() - 1; i >= 0; --i)
        if (first.get_team_id(i) == 2) {
            first.team_ids.remove(i);
            second->add_team_id(2);
        }
    only.divisions.add(std::move(second));
    for (const char *abbr : {"AS1", "AS2"}) {
        auto team = std::make_unique<TEAM>("Stars", abbr, "Stars");
        team->league_id = 1;
        team->allstar_team = 1;
        TEAM *added = team.get();
        // The team's id is read after it has been added. The first team goes to allstar_team_id0,
        // which is still 0 then; the second finds it filled and goes to allstar_team_id1.
        league.add_team(std::move(team));
        (fixture.allstar_team_id0 == 0 ? fixture.allstar_team_id0 : fixture.allstar_team_id1) = added->team_id;
    }
    // AS2 is at home and AS1 away, so runs0 = 4 is AS1's score and AS1 wins 4-2.
    SCHEDULED_GAME &game = add_game(fixture.allstar_team_id1, fixture.allstar_team_id0, -10, GT_ALLSTAR);
    game.runs0 = 4;
    game.runs1 = 2;
    game.played = 1;
    // The row template links the opponent, while the expected rows have no anchor: the page must
    // take the link away for these teams and keep the abbreviation.
    report_templates::write_template_file("player_report_pitching_game_log_line.tpl",
                                          "[%Date];[%Opponent_Prefix]<a href=\"../teams/team_[%Opponent_ID].html\">"
                                          "[%Opponent_Abbr]</a>;[%Result]|");

    // Club 1 is on AS1's side and sees an away win over AS2. Club 2 is on AS2's side and sees a
    // home loss to AS1. Club 99 is in neither division, so its log stays empty.
    const struct {
        int32_t club;
        const char *row;
    } cases[] = {{1, "06/21/2031;@AS2;Win, 4-2|"}, {2, "06/21/2031; AS1;Loss, 2-4|"}, {99, ""}};
    for (const auto &[club, row] : cases) {
        // Each case gets a pitcher of his own, so no log carries over a line from the case before.
        PLAYER &pitcher = add_player("Ben", "Reed", 1, club);
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = game.game_id;
        line->team_id = club;
        line->year = static_cast<int16_t>(league_fixture::SEASON_YEAR);
        line->league_id = 1;
        pitcher.game_pitching_lines.add(std::move(line));
        const std::string page = page_of(pitcher);
        // Skips the five characters of "<log>", so the row is compared without its marker.
        const size_t start = page.find("<log>") + 5;
        EXPECT_EQ(page.substr(start, page.find("</log>") - start), row) << "club " << club;
    }
}
