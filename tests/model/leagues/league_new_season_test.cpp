// league_new_season_test.cpp - the reset before a new season: whose yearly
// counters a league resets, the playoff flags of players who left, the
// season totals, and the yearly logs archived by their own settings.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "support/loaded_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Checks what reset_for_new_season clears, what it keeps and which league's reset reaches which
// player. One static folder is shared by the tests, and scratch_logs_folder hands it to the text
// file code, so logs written by a test lie where the league looks for them. The fixture builds two
// top leagues, a child league under the first, and a team in the first top league and in the
// child. The tests give players, totals or log files known values, run the reset and compare what
// is left.
FOLDER &scratch_logs()
{
    static FOLDER folder;
    return folder;
}

// The folder kind is ignored, so news, injury and any other logs all resolve to the same place.
// This is what lets one exists() check serve every kind of log.
bool scratch_logs_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    folder->assign(scratch_logs());
    return true;
}

class LeagueNewSeason : public LoadedLeagueFixture {
protected:
    LeagueNewSeason()
    {
        // The folder is static and outlives each test, so it is set again from this test's own
        // home before the subfolder is entered.
        scratch_logs() = home.folder();
        EXPECT_TRUE(scratch_logs().enter_subfolder("news", true));
        install_txt_file_folder_provider({scratch_logs_folder});
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
        top = add_league();
        top->season_year = 2026;
        add_sub_league(top, "A", "A", {"East"});
        other_top = add_league();
        other_top->season_year = 2026;
        add_sub_league(other_top, "B", "B", {"West"});
        child = add_league();
        // The parent id is what puts this league in top's system; other_top has no such link to
        // it.
        child->parent_league_id = top->league_id;
        child->season_year = 2026;
        add_sub_league(child, "F", "F", {"North"});
        team = add_team(top, 0, 0, "Major");
        farm = add_team(child, 0, 0, "Farm");
    }
    ~LeagueNewSeason() override
    {
        // The cache and the folder provider are global, so both are taken away again and the next
        // test starts without them.
        app_state.txt_file_cache.reset();
        install_txt_file_folder_provider({});
    }

    // Every counter gets a value other than zero, so that a reset shows in each of them. It is
    // called again before each reset, as an earlier one may have cleared some already.
    static void give_counters(PLAYER *player)
    {
        player->dl_days_this_year = 20;
        player->is_on_waivers = 1;
        player->mlb_service_days_this_year = 100;
        player->secondary_service_days_this_year = 30;
        player->playoff_eligible() = 1;
        player->playoff_replacement_eligible() = 1;
    }

    // Last year's service days must equal the 100 given for this year: the reset has to carry them
    // over before it clears them, and plain zeroing would fail here.
    static bool counters_reset(const PLAYER &player)
    {
        return player.dl_days_this_year == 0 && player.is_on_waivers == 0 && player.mlb_service_days_this_year == 0
               && player.secondary_service_days_this_year == 0 && player.mlb_service_days_last_year() == 100;
    }

    static void write(const char *name) { std::ofstream(scratch_logs().native_path(name)) << "line\n"; }
    static bool exists(const char *name) { return scratch_logs().file_exists(name); }

    LEAGUE *top = nullptr;
    LEAGUE *other_top = nullptr;
    LEAGUE *child = nullptr;
    TEAM *team = nullptr;
    TEAM *farm = nullptr;
};

TEST_F(LeagueNewSeason, YearlyCountersBelongToTheTopLeaguesReset)
{
    PLAYER *major = add_player("Major");
    major->set_team(team->team_id, team->team_id, top->league_id);
    PLAYER *minor = add_player("Minor");
    // He plays in the child league, but the second id ties him to the major team. His counters
    // must therefore wait for top's reset and stay untouched by the child's own.
    minor->set_team(farm->team_id, team->team_id, child->league_id);
    PLAYER *free_agent = add_player("Free");
    free_agent->free_agent = 1;
    PLAYER *waived = add_player("Waived");
    waived->set_team(team->team_id, team->team_id, top->league_id);
    // A child league resets nobody's counters, and a top league resets those of its whole system.
    // The free agent belongs to no league, so either top league's reset reaches him.
    struct CASE {
        LEAGUE *league;
        bool major, minor, free_agent;
    } const cases[] = {
        {child, false, false, false},
        {other_top, false, false, true},
        {top, true, true, true},
    };
    for (const CASE &test : cases) {
        for (PLAYER *player : {major, minor, free_agent, waived})
            give_counters(player);
        waived->days_on_waivers_left = 2;
        test.league->reset_for_new_season();
        EXPECT_EQ(counters_reset(*major), test.major);
        EXPECT_EQ(counters_reset(*minor), test.minor);
        EXPECT_EQ(counters_reset(*free_agent), test.free_agent);
    }
    // Still on waivers while his days run.
    EXPECT_EQ(waived->is_on_waivers, 1);
    // Only the waiver flag is spared by the days he has left; his service days are cleared like
    // everyone's.
    EXPECT_EQ(waived->mlb_service_days_this_year, 0);
}

TEST_F(LeagueNewSeason, PlayersWhoPlayedInTheSystemLoseTheirPlayoffFlags)
{
    PLAYER *left = add_player("Left");
    // With no present league, his last league decides. That is the child, so top's reset must look
    // through its whole system and not just at its own id.
    left->league_id = 0;
    left->last_league_id = child->league_id;
    PLAYER *elsewhere = add_player("Elsewhere");
    elsewhere->league_id = other_top->league_id;
    elsewhere->last_league_id = top->league_id;   // his present league decides
    for (PLAYER *player : {left, elsewhere})
        give_counters(player);
    top->reset_for_new_season();
    EXPECT_EQ(left->playoff_eligible(), 0);
    EXPECT_EQ(left->playoff_replacement_eligible(), 0);
    EXPECT_EQ(elsewhere->playoff_eligible(), 1);
    EXPECT_EQ(elsewhere->playoff_replacement_eligible(), 1);
}

TEST_F(LeagueNewSeason, SeasonTotalsAndOptionFlagsAreCleared)
{
    // Fields that say what a record is (year, split, league, position) are set beside a count, so
    // the checks can tell a cleared statistic from a record wiped whole.
    top->league_batting_stats[3].year = 2026;
    top->league_batting_stats[3].split_id = 3;
    top->league_batting_stats[3].h = 1500;
    top->league_pitching_stats.league_id = top->league_id;
    top->league_pitching_stats.w = 80;
    top->league_fielding_stats[4].position = 4;
    top->league_fielding_stats[4].e = 12;
    top->league_running_total = 77;
    team->w = 90;
    PLAYER *optioned = add_player("Optioned");
    optioned->set_team(team->team_id, team->team_id, top->league_id);
    optioned->option_used_this_year = 1;
    // A season line in the child league gives this player a record in top's system for the year.
    // The idle player below has neither a team nor a line, and his option flag must survive.
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = 2026;
    line->league_id = child->league_id;
    line->split_id = 1;
    optioned->batting_lines.add(std::move(line));
    PLAYER *idle = add_player("Idle");
    idle->option_used_this_year = 1;

    top->reset_for_new_season();
    EXPECT_EQ(top->league_batting_stats[3].h, 0);
    EXPECT_EQ(top->league_batting_stats[3].year, 2026);
    EXPECT_EQ(top->league_batting_stats[3].split_id, 3);
    EXPECT_EQ(top->league_pitching_stats.w, 0);
    EXPECT_EQ(top->league_pitching_stats.league_id, top->league_id);
    EXPECT_EQ(top->league_fielding_stats[4].e, 0);
    EXPECT_EQ(top->league_fielding_stats[4].position, 4);
    EXPECT_EQ(top->league_running_total, 0);
    EXPECT_EQ(team->w, 0);
    EXPECT_EQ(optioned->option_used_this_year, 0);
    EXPECT_EQ(idle->option_used_this_year, 1);
}

TEST_F(LeagueNewSeason, YearlyLogsAreArchivedByTheirOwnSettings)
{
    // Two seasons in turn: the archives left after the second.
    struct CASE {
        const char *name;
        // Zero does not mean the same for both settings: news still keeps the archive of the
        // season just ended, while injuries keep no archive at all.
        uint8_t keep_news, keep_injuries;
        bool news_2025, news_2026, injuries_2025, injuries_2026;
    } const cases[] = {
        // "None" keeps the news of the season just ended until the next
        // one ends: the pages show it before the new season has any.
        {"news none, injuries all", 0, 3, false, true, true, true},
        {"news from 2 years ago, injuries none", 1, 0, true, true, false, false},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        scratch_logs() = home.folder();
        // Each case gets a subfolder of its own, as archives left by the first would otherwise
        // answer the checks of the second.
        ASSERT_TRUE(scratch_logs().enter_subfolder(test.keep_news == 0 ? "first" : "second", true));
        loaded.world->keep_news_logs = test.keep_news;
        loaded.world->keep_injury_logs = test.keep_injuries;
        for (int32_t year : {2025, 2026}) {
            // The year set here names the archive: a reset with 2025 turns team_1_news.txt into
            // team_1_news_2025.txt where the setting keeps it. The live logs are written anew for
            // each year because the reset takes them away.
            top->season_year = year;
            for (const char *name : {"team_1_news.txt", "team_1_development.txt", "team_1_injuries.txt",
                                     "league_1_news.txt", "league_1_injuries.txt"})
                write(name);
            top->reset_for_new_season();
        }
        EXPECT_EQ(exists("team_1_news_2025.txt"), test.news_2025);
        EXPECT_EQ(exists("team_1_news_2026.txt"), test.news_2026);
        // Development logs have no setting in the table; they are expected to follow the one for
        // news.
        EXPECT_EQ(exists("team_1_development_2025.txt"), test.news_2025);
        EXPECT_EQ(exists("team_1_development_2026.txt"), test.news_2026);
        EXPECT_EQ(exists("league_1_news_2026.txt"), test.news_2026);
        EXPECT_EQ(exists("team_1_injuries_2025.txt"), test.injuries_2025);
        EXPECT_EQ(exists("team_1_injuries_2026.txt"), test.injuries_2026);
        EXPECT_EQ(exists("league_1_injuries_2025.txt"), test.injuries_2025);
        // The live log must be gone whether it was archived or dropped, or last season's entries
        // would run on into the new one.
        EXPECT_FALSE(exists("team_1_news.txt"));
        EXPECT_FALSE(exists("league_1_injuries.txt"));
    }
}

} // namespace

TEST_F(LeagueNewSeason, EveryPlayersGameLinesOfTheLeagueGoWhileOtherLeaguesKeepTheirs)
{
    PLAYER *traded = add_player("Traded");
    // His present league is not the one being reset, so his line for top can only be found by the
    // league id on the line itself, not through the league he is in now.
    traded->league_id = other_top->league_id;
    for (LEAGUE *league : {top, other_top}) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2026;
        line->league_id = league->league_id;
        traded->game_batting_lines.add(std::move(line));
    }
    top->reset_for_new_season();
    ASSERT_EQ(1, traded->game_batting_lines.count());
    EXPECT_EQ(other_top->league_id, traded->game_batting_lines.get(0)->league_id);
}
