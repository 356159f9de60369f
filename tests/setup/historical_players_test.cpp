// historical_players_test.cpp - a historical league's coming real season:
// retired players brought back when the import fails, the seasons real
// players missed, the free agents' compensation types on draft day.
#include "setup/historical/historical_players.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/leagues/draft.h"
#include "model/links/ai.h"
#include "setup/links/historical_import.h"
#include "platform/folder.h"
#include "support/buffered_txt_lines.h"
#include "support/file_contents.h"
#include "utilities/program_log.h"
#include "support/loaded_league.h"

namespace {

// Checks what happens to a historical league between two real seasons: players who missed the
// coming year, retired players brought back, compensation types cleared and the draft pool filled.
// The fixture holds a 1925 league with one team, so the coming season is 1926, and players get
// their past from batting and pitching lines that carry just a year and a team. A second fixture
// builds on it with twenty teams and a pool maker of its own. Import and draft code are reached
// through installed links, which are global, so the destructors take them out again.
class HistoricalPlayers : public LoadedLeagueFixture {
protected:
    HistoricalPlayers()
    {
        install_empty_txt_file_cache();
        league = add_league();
        league->historical_league = 1;
        league->historical_year = 1925;
        league->season_year = 1925;
        add_sub_league(league, "American", "AL", {"East"});
        team = add_team(league, 0, 0, "Boston");
    }
    ~HistoricalPlayers() override
    {
        app_state.txt_file_cache.reset();
        install_setup_historical_import_link(nullptr);
    }

    // Fills in year and team alone. The list takes ownership of the line.
    static void add_batting_year(PLAYER *player, int year, int32_t team_id)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team_id;
        player->batting_lines.add(std::move(line));
    }
    static void add_pitching_year(PLAYER *player, int year, int32_t team_id)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team_id;
        player->pitching_lines.add(std::move(line));
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
};

TEST_F(HistoricalPlayers, MissedSeasonOnlyWithALaterLine)
{
    PLAYER *missing = add_player("Ruth");
    missing->league_id = league->league_id;
    add_batting_year(missing, 1925, team->team_id);
    // Batted in 1925, pitched in 1927, nothing in 1926. Lines of both kinds count together, so a
    // later pitching line proves that a batter's career went on.
    add_pitching_year(missing, 1927, team->team_id);
    PLAYER *last = add_player("Cobb");
    last->league_id = league->league_id;
    // Nothing after 1925, so his career simply ended and no season was missed.
    add_batting_year(last, 1925, team->team_id);
    PLAYER *playing = add_player("Gehrig");
    playing->league_id = league->league_id;
    add_batting_year(playing, 1926, team->team_id);
    add_batting_year(playing, 1927, team->team_id);
    // A player of a league below this one counts too.
    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;
    PLAYER *minor_player = add_player("Foxx");
    minor_player->league_id = minor->league_id;
    // No earlier line, and the later one is two years past 1926: any later year is enough.
    add_batting_year(minor_player, 1928, 0);
    take_buffered_txt_lines();

    apply_missed_seasons(league);
    EXPECT_EQ(missing->injury_is_injured, 1);
    // The missed season is made as an injury of 365 days with a text of its own and injury id 0.
    EXPECT_EQ(missing->injury_left, 365);
    EXPECT_EQ(missing->injury_id, 0);
    EXPECT_STREQ(missing->injury_text.c_str(), "Missed Season IRL");
    EXPECT_EQ(minor_player->injury_left, 365);
    EXPECT_EQ(last->injury_is_injured, 0);
    EXPECT_EQ(playing->injury_is_injured, 0);
    int history_lines = 0;
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        history_lines += line.text == "[G]Misses upcoming season according to history.";
    // One for Ruth and one for Foxx; the two others get no line.
    EXPECT_EQ(history_lines, 2);
}

TEST_F(HistoricalPlayers, AFailedImportBringsBackRetiredPlayersOfTheComingYear)
{
    PLAYER *back = add_player("Back");
    back->retired = 1;
    // A line for 1926, the year after the league's, with a team that exists: this is what brings
    // him back, and onto that team.
    add_pitching_year(back, 1926, team->team_id);
    PLAYER *stays = add_player("Stays");
    stays->retired = 1;
    add_batting_year(stays, 1926, 999);   // no such team
    import_historical_players(league);
    EXPECT_EQ(back->retired, 0);
    EXPECT_EQ(back->team_id, team->team_id);
    EXPECT_EQ(stays->retired, 1);
    EXPECT_EQ(historical_import_settings.import_year, 1926);
    EXPECT_EQ(historical_import_settings.target_league_id, league->league_id);

    // A successful import leaves them all alone.
    SETUP_HISTORICAL_IMPORT_LINK succeeding = DEFAULT_SETUP_HISTORICAL_IMPORT_LINK;
    // A copy of the default link with one function replaced, so the import reports success without
    // reading anything.
    succeeding.import_players_only = [](DATABASE *, const char *, bool) { return true; };
    install_setup_historical_import_link(&succeeding);
    PLAYER *other = add_player("Other");
    other->retired = 1;
    // Same situation as the first player, so the import's success is the one reason he stays
    // retired.
    add_batting_year(other, 1926, team->team_id);
    import_historical_players(league);
    EXPECT_EQ(other->retired, 1);
}

TEST_F(HistoricalPlayers, CompensationClearedForFreeAgentsOfTheLeagueOrBelow)
{
    LEAGUE *minor = add_league();
    minor->parent_league_id = league->league_id;
    LEAGUE *other = add_league();
    PLAYER *of_minor = add_player("Minor");
    PLAYER *of_other = add_player("Other");
    for (PLAYER *player : {of_minor, of_other}) {
        player->free_agent = 1;
        player->free_agent_type = 3;
    }
    // His last league is a child of the league, which is enough to clear the type. The other
    // player's league has no tie to it, so his 3 stays.
    of_minor->last_league_id = minor->league_id;
    of_other->last_league_id = other->league_id;
    of_other->league_id = other->league_id;
    clear_free_agent_compensation_types(league);
    EXPECT_EQ(of_minor->free_agent_type, 0);
    EXPECT_EQ(of_other->free_agent_type, 3);
}

TEST_F(HistoricalPlayers, RandomTeamNationOfALeagueWithoutTeams)
{
    team->nation_id = 7;
    // With one team the random choice has one outcome, which makes it testable. A league without
    // teams gives 0.
    EXPECT_EQ(league->get_random_team_nation_id(), 7);
    EXPECT_EQ(add_league()->get_random_team_nation_id(), 0);
}

}   // namespace

namespace {

// The pool is every player of the database who has no team.
void pool_of_free_players(DRAFT *draft)
{
    // Emptied first, since the pool may be made more than once for the same draft and players
    // would otherwise be in it twice.
    draft->pool.clear_elements();
    for (PLAYER *player : app_state.database->active_players)
        if (player->team_id == 0)
            draft->pool.add(player);
}

class HistoricalDraftPool : public HistoricalPlayers {
protected:
    HistoricalDraftPool()
    {
        // The other entries of the link stay null; making the pool is the one call replaced here.
        AI_DRAFT_LINK link = {};
        link.make_player_pool = pool_of_free_players;
        install_ai_draft_link(&link);
        // Starts at 1 because the base fixture has already added a team: 19 more make 20. With 30
        // rounds the pool should hold 20 * 30 = 600 players.
        for (int t = 1; t < 20; ++t)
            add_team(league, 0, 0, "Club");
        league->draft_generate_rounds = 30;
    }
    ~HistoricalDraftPool() override { install_ai_draft_link(nullptr); }

    // Counts the players without a team, the same condition the pool maker uses, so created
    // players show up here.
    int32_t free_players() const
    {
        int32_t count = 0;
        for (const PLAYER *player : loaded.active_players)
            count += player->team_id == 0;
        return count;
    }
};

TEST_F(HistoricalDraftPool, CreatedUpToThePoolRounds)
{
    // 150 are there already, so 600 - 150 = 450 are created to fill the pool.
    for (int i = 0; i < 150; ++i)
        add_player("Present");
    import_historical_draft_pool(league);
    EXPECT_EQ(free_players(), 600);   // 450 created
    EXPECT_EQ(league->first_year_player_draft.pool.count(), 600);

    // A full pool creates nobody.
    import_historical_draft_pool(league);
    EXPECT_EQ(free_players(), 600);
}

TEST_F(HistoricalDraftPool, FeederLeaguePlayersOnlyCreatesNobody)
{
    LEAGUE *feeder = add_league();
    feeder->feeder_for_league_id = static_cast<int16_t>(league->league_id);
    // With a feeder league and mode 0 the pool stays empty, although 600 places are open. Mode 1
    // creates players again: 20 teams for 1 round give 20.
    league->draft_feeding_mode = 0;
    import_historical_draft_pool(league);
    EXPECT_EQ(free_players(), 0);
    league->draft_feeding_mode = 1;
    league->draft_generate_rounds = 1;
    import_historical_draft_pool(league);
    EXPECT_EQ(free_players(), 20);
}

}   // namespace

namespace {

// Kept outside the fixture because the presenter is a plain function and cannot reach its members.
std::vector<std::string> boxes;

int record_box(const MSGBOX_REQUEST &request)
{
    boxes.push_back(std::string(request.title) + ": " + request.text);
    // Gives the default answer for this kind of box, so the test runs on without anyone to click.
    return msgbox_default_answer(request.kind);
}

TEST_F(HistoricalDraftPool, ImportedRookiesNeedTheDatabaseFiles)
{
    set_msgbox_presenter(record_box);
    boxes.clear();
    league->rules_historical_import_rookies = 1;
    league->historical_import_path.set("$MYCUSTDATA/stats");
    FOLDER folder("$MYCUSTDATA/stats", true);
    // The folder has no database files yet: one box appears and the call gives up, without
    // creating players in place of the rookies.
    import_historical_draft_pool(league);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 looks at the start alone, so this tests the beginning of the text and
    // leaves the rest open.
    EXPECT_EQ(boxes[0].rfind("Attention: Could not find historical database files!", 0), 0u);
    EXPECT_EQ(free_players(), 0);

    // A database that does not load gives a created pool instead.
    write_file_text(folder.native_path("Master.csv"), "playerID\n");
    league->draft_generate_rounds = 1;
    import_historical_draft_pool(league);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(free_players(), 20);
    EXPECT_EQ(historical_import_settings.import_year, 1926);
    // The presenter is global and the fixtures do not reset it, so it is taken out here.
    set_msgbox_presenter(nullptr);
}

}   // namespace
