// award_history_site_test.cpp - the award, draft, Hall of Fame,
// accomplishments and managers pages of a scripted league, written with
// the shipped templates. With KVRN_AWARD_PAGES_FOLDER set the pages and the
// default style sheet are copied there, for scripts/check_year_pages to
// parse and draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/people/award_kinds.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "reports/history/history_report.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"
#include "support/source_data.h"

namespace {

// Builds a small league history by hand, writes pages of many types from it and searches each
// written file for one phrase. The constructor makes the league folders, installs the templates
// and scripts the league, in that order, so the test body starts with everything a page needs. The
// script ties the data together: season records name winners by player id, the players carry
// awards, draft data and Hall of Fame marks, and coaches and a manager get seasons of their own.
// Each phrase is then looked up in the file whose name make_history_report returns.
constexpr int32_t THIS_SEASON = league_fixture::SEASON_YEAR;

class AwardHistorySiteTest : public LeagueFixture {
protected:
    AwardHistorySiteTest()
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // here is recorded and the set-up goes on.
        EXPECT_TRUE(league.set_up_league_folders());
        report_templates::install_shipped_templates();
        script_the_league();
    }

    // Changes the players, coaches and manager the base fixture already made rather than adding
    // new ones, so the ids used below must exist there. The phrases in the test's table rest on
    // the numbers chosen here.
    void script_the_league()
    {
        LEAGUE &fixture = *league.get_league(1);
        fixture.hitter_award_name.set("Most Valuable Player");
        fixture.pitcher_award_name.set("Pitcher of the Year");
        fixture.rookie_award_name.set("Rookie of the Year");
        fixture.defense_award_name.set("Glove Wizard Award");
        for (int32_t year : {THIS_SEASON - 1, THIS_SEASON}) {
            auto record = std::make_unique<LEAGUE_HISTORY>(fixture);
            record->year = year;
            // The same hitter wins in both seasons, which gives the winners page a repeat to
            // count, while the pitcher and rookie change from one season to the next.
            record->best_hitter_id[0] = 2;
            record->best_pitcher_id[0] = year == THIS_SEASON ? 10 : 1;
            record->best_rookie_id[0] = year == THIS_SEASON ? 12 : 3;
            // This season the odd positions go to new players and the even ones stay: position 3
            // passes from player 3 to player 12, position 4 stays with player 4. Slot 0 is not a
            // position and is left alone.
            for (int position = 1; position <= 9; ++position)
                record->best_fielder_id[0][position] = year == THIS_SEASON && position % 2 ? position + 9 : position;
            fixture.histories.add(std::move(record));
            // The season record says who won; the count behind a winner's name comes from the
            // player's own award list, so both have to be filled for " (2 )" to appear.
            for (const auto &[id, kind] : {std::pair{2, AWARD_HITTER_OF_THE_YEAR}, std::pair{5, AWARD_DEFENSE}}) {
                auto award = std::make_unique<PLAYER_AWARD>();
                award->award_id = kind;
                award->league_id = 1;
                award->year = static_cast<int16_t>(year);
                league.get_player(id)->awards.add(std::move(award));
            }
        }
        for (int32_t i = 0; i < league.get_player(1)->pitching_lines.count(); ++i)
            league.get_player(1)->pitching_lines.get(i)->g = 30;
        // This season's draft: two who played here, two with minor-league
        // lines only.
        for (int32_t id : {20, 28, 46, 47}) {
            PLAYER &pick = *league.get_player(id);
            pick.draft_league_id = 1;
            pick.draft_year = THIS_SEASON;
            // The remainders spread the picks in a fixed way. Player 20 gets team 1, round 3, pick
            // 7; 28 gets team 1, round 2, pick 1; 46 gets team 3, round 2, pick 5; 47 gets team 4,
            // round 3, pick 6.
            pick.draft_team_id = id % 4 + 1;
            pick.draft_round = static_cast<uint8_t>(id % 3 + 1);
            pick.draft_pick = static_cast<uint8_t>(id % 7 + 1);
            pick.draft_supplemental = id == 46 ? 1 : 0;
            // Players 46 and 47 have all their existing lines moved to league 9 at level 3, so no
            // line of theirs is left in league 1.
            if (id > 40) {
                for (int32_t i = 0; i < pick.batting_lines.count(); ++i) {
                    pick.batting_lines.get(i)->league_id = 9;
                    pick.batting_lines.get(i)->level_id = 3;
                    pick.batting_lines.get(i)->split_id = 1;
                }
                for (int32_t i = 0; i < pick.pitching_lines.count(); ++i) {
                    pick.pitching_lines.get(i)->league_id = 9;
                    pick.pitching_lines.get(i)->level_id = 3;
                    pick.pitching_lines.get(i)->split_id = 1;
                    pick.pitching_lines.get(i)->g = 12;
                }
            }
        }
        for (int32_t id : {1, 2, 3, 10, 11})
            league.get_player(id)->hall_of_fame = 1;
        // Two no-hitters, of which only player 1's is perfect, so the "(PERFECT GAME)" the test
        // looks for can come from that one alone.
        for (const auto &[player, perfect, opponent] : {std::tuple{1, 1, 2}, std::tuple{10, 0, 3}}) {
            auto feat = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
            feat->kind = 5;
            feat->player_id = player;
            feat->team_id = league.get_player(player)->team_id;
            feat->year = THIS_SEASON;
            // The player's id doubles as the day and feeds the strikeouts: player 1 pitches on May
            // 1 with 9, player 10 on May 10 with 18.
            feat->date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(THIS_SEASON), CALENDAR_DAY(player));
            feat->values[0] = 9;
            feat->values[2] = static_cast<int16_t>(8 + player);
            feat->values[3] = static_cast<int16_t>(perfect);
            feat->values[4] = static_cast<int16_t>(opponent);
            fixture.accomplishments.add(std::move(feat));
        }
        league.world->use_coaches = 1;
        for (int32_t i = 0; i < league.coaches.count(); ++i) {
            COACH &coach = *league.coaches.get(i);
            // Seasons from the base fixture would mix with the scripted ones, so each coach starts
            // from an empty history.
            coach.history.clear();
            for (int32_t year : {THIS_SEASON - 1, THIS_SEASON}) {
                auto season = std::make_unique<TEAM_HISTORY>();
                season->year = year;
                season->league_id = 1;
                // Records differ by coach and by season, and wins and losses add up to 162. In a
                // year whose remainder by 5 is 1, coach 0 goes 71-91 and coach 4 goes 83-79.
                season->w = static_cast<int16_t>(70 + 3 * i + year % 5);
                season->l = static_cast<int16_t>(162 - season->w);
                season->g = 162;
                season->position_in_division = static_cast<uint8_t>(i % 4 + 1);
                // Coaches 2, 5, 8 and so on get occupation 1 and the others 0, so the pages meet
                // both values.
                season->occupation = i % 3 == 2 ? 1 : 0;
                coach.history.push_back(std::move(season));
            }
        }
        HUMAN_MANAGER &manager = *league.human_managers.get(0);
        manager.history.clear();
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = THIS_SEASON;
        season->league_id = 1;
        season->w = 90;
        season->l = 72;
        season->g = 162;
        season->position_in_division = 1;
        season->made_playoffs = 1;
        manager.history.push_back(std::move(season));
    }

    // Declared last, yet built before the constructor's body runs, so it is in place when the
    // templates are installed. It is also torn down before the base fixture.
    REPORT_TEMPLATES_SCOPE scope;
};

TEST_F(AwardHistorySiteTest, TheScriptedLeaguesPagesAreWrittenWithTheShippedTemplates)
{
    struct PAGE {
        int32_t type;
        int32_t sub_league;
        int32_t year;
        int16_t accomplishment;
        const char *shows;
    };
    // A -1 marks an argument the page type is not given. Several phrases depend on the script: the
    // glove award's name, "2 Years" from the two season records, and "2 Pitchers Drafted" out of
    // four picks.
    const PAGE pages[] = {
        {57, -1, -1, -1, "Only Glove Wizard Award Winners"},
        {58, -1, -1, 5, "(PERFECT GAME)"},
        {58, -1, -1, 10, "Milestones"},
        {59, -1, -1, -1, "HALL OF FAME PITCHERS"},
        {69, 0, THIS_SEASON - 1, -1, "PITCHING STATS"},
        {70, 0, THIS_SEASON, -1, "2 Pitchers Drafted"},
        {72, 0, -1, -1, " (2 )"},
        {73, 0, -1, -1, "2 Years"},
        {74, 0, -1, -1, "AWARD WINNERS"},
        {85, -1, -1, -1, "Managers Index"},
        {86, -1, -1, -1, "W &gt; .500"},
    };
    for (const PAGE &page : pages) {
        SCOPED_TRACE(page.type);
        const std::string name = make_history_report("", page.type, 1, page.sub_league, -1, -1, page.year, -1, -1,
                                                      page.accomplishment);
        // The page is read back from the league's history folder on disk, so a page that was named
        // but not written there fails the search.
        const std::string text = file_text(league.history_folder->native_path(name.c_str()));
        EXPECT_NE(text.find(page.shows), std::string::npos) << name;
    }
    const char *folder = std::getenv("KVRN_AWARD_PAGES_FOLDER");
    // An ordinary run ends here and leaves no copies behind.
    if (!folder)
        return;
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(folder) / "history");
    // Overwriting lets the same folder be used run after run; without it the copy would throw on
    // the first file already there. The style sheet goes one level above the pages.
    fs::copy(league.history_folder->native_path(""), fs::path(folder) / "history",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    fs::copy_file(source_data_folder() + "/templates/styles_Default.css", fs::path(folder) / "styles.css",
                  fs::copy_options::overwrite_existing);
}

}   // namespace
