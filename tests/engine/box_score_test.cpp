// box_score_test.cpp - which games get a box score page, by the world's
// scope and how the game was played.
#include "engine/box_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/links/reports.h"
#include "support/engine_league.h"

namespace {

// The writer below is a lambda without captures, so it reaches the list through this function. The
// list lasts for the whole run and has to be cleared before each use.
std::vector<std::string> &written_pages()
{
    static std::vector<std::string> pages;
    return pages;
}

class BoxScore : public EngineLeagueFixture {
protected:
    BoxScore() : EngineLeagueFixture(3)
    {
        EXPECT_TRUE(database.set_up_league_folders());
        written_pages().clear();
        ENGINE_REPORTS_LINK link;
        // Only notes the page's name and reports success, so the tests see the decision to write
        // without making a page.
        link.write_boxscores = [](const char *name, const FOLDER &, GAME *) {
            written_pages().push_back(name);
            return true;
        };
        set_engine_reports_link(link);
    }
    ~BoxScore() override { set_engine_reports_link(ENGINE_REPORTS_LINK()); }

    // Plays no game: it adds a scheduled one, sets how it was played and asks for its page. It
    // also checks that the returned value agrees with whether the writer was called, and that the
    // page is named after the game's id.
    bool written(int16_t type, bool automatic, bool force, bool statistics_only = false)
    {
        written_pages().clear();
        SCHEDULED_GAME &scheduled = add_game(type, 7, 1);
        GAME_OPTIONS options;
        options.automatic = automatic ? 1 : 0;
        GAME made(&scheduled, &options);
        made.statistics_only = statistics_only ? 1 : 0;
        const bool result = write_box_score(&made, force);
        EXPECT_EQ(result, !written_pages().empty());
        if (result) {
            EXPECT_EQ(written_pages()[0], "game_box_" + std::to_string(scheduled.game_id) + ".html");
        }
        return result;
    }
};

TEST_F(BoxScore, EachScopeByHowTheGameWasPlayed)
{
    // Columns: a background game, the same forced, a live game, an
    // All-Star game in the background, a statistics-only game forced.
    const struct {
        uint8_t scope;
        bool background;
        bool forced;
        bool live;
    } rows[] = {
        {SAVE_ALL_LEAGUES, true, true, true},          {SAVE_ALL_MAJOR_LEAGUES, true, true, true},
        {SAVE_HUMAN_LEAGUES, false, true, true},       {SAVE_HUMAN_ORGANIZATIONS, false, true, true},
        {SAVE_HUMAN_TEAMS, false, true, true},         {SAVE_NONE, false, true, true},
        {77, false, true, true},
    };
    // No row makes a team human, so the three human scopes refuse a background game. The scope 77,
    // which has no name here, behaves like SAVE_NONE.
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.scope));
        world().save_box_scores_from = row.scope;
        EXPECT_EQ(written(GT_REGULAR, true, false), row.background);
        EXPECT_EQ(written(GT_REGULAR, true, true), row.forced);
        EXPECT_EQ(written(GT_REGULAR, false, false), row.live);
        // An All-Star game is written under every scope, while a statistics-only game is refused
        // even when forced.
        EXPECT_TRUE(written(GT_ALLSTAR, true, false));
        EXPECT_FALSE(written(GT_REGULAR, false, true, true));
    }
}

TEST_F(BoxScore, HumanScopesFollowTheTeamsAndTheirOrganizations)
{
    const struct {
        uint8_t scope;
        bool human_away;
        bool human_parent;   // the home team's parent is human
        bool human_elsewhere;   // a human team plays in the league, not in this game
        bool included;
    } rows[] = {
        {SAVE_HUMAN_TEAMS, true, false, false, true},          {SAVE_HUMAN_TEAMS, false, true, false, false},
        {SAVE_HUMAN_ORGANIZATIONS, false, true, false, true},  {SAVE_HUMAN_ORGANIZATIONS, false, false, true, false},
        {SAVE_HUMAN_LEAGUES, false, false, true, true},        {SAVE_HUMAN_LEAGUES, false, false, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.scope) << row.human_away << row.human_parent << row.human_elsewhere);
        world().save_box_scores_from = row.scope;
        team(AWAY_TEAM).human_team = row.human_away;
        // Team 3 plays in neither side's place but serves two roles: the home team's parent, or a
        // human team elsewhere in the league. Every field is set again for each row because the
        // league carries over from one row to the next.
        team(3).human_team = row.human_parent || row.human_elsewhere;
        team(HOME_TEAM).parent_team_id = row.human_parent ? 3 : 0;
        // League 0 keeps a human parent out of this league, so a row about organizations cannot
        // pass by way of the league.
        team(3).league_id = row.human_elsewhere ? LEAGUE_ID : 0;
        EXPECT_EQ(written(GT_REGULAR, true, false), row.included);
    }
}

TEST_F(BoxScore, AllMajorLeaguesLeavesOutAMinorLeague)
{
    world().save_box_scores_from = SAVE_ALL_MAJOR_LEAGUES;
    // Any parent league makes this one a minor league, which shuts out the background game. The
    // live game is still written, since the scope does not limit it.
    league->parent_league_id = 9;
    EXPECT_FALSE(written(GT_REGULAR, true, false));
    EXPECT_TRUE(written(GT_REGULAR, false, false));
}

}   // namespace
