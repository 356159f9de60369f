// association_playoffs_test.cpp - the association's postseason: slots paired
// two by two, byes, finalists, re-seeding, the end of a series and the
// champion's history lines and offseason.
#include "model/leagues/association.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/leagues/playoff_series.h"
#include "model/leagues/season_events.h"
#include "playoff_test_league.h"
#include "utilities/txt_file_cache.h"

// Plays the association's postseason on two small leagues, from filling the first round to
// crowning a champion. The fixture builds the leagues with known records and joins them to one
// association. Tests then either add slots and call start_playoffs(), or add finished series and
// call advance_playoffs(), and read the pairings from the association's fixtures. A series holds
// its away side as team 0 and its home side as team 1, so expected pairs name the home team
// second. The round number ties the steps together: advance_playoffs() looks at the series of the
// association's current round.
class AssociationPlayoffs : public PlayoffLeagueFixture {
protected:
    AssociationPlayoffs()
    {
        // Four teams with descending percentages, .600, .550, .500 and .450, so a team's index
        // here is also its rank. The second league has .620 and .520.
        build({{{{60, 40}, {55, 45}, {50, 50}, {45, 55}}}});
        second_league = add_league();
        build(second_league, {{{{62, 38}, {52, 48}}}});
        auto made = std::make_unique<ASSOCIATION>();
        // The raw pointer is taken before ownership moves to the world, which then keeps the
        // association alive for the test.
        association = made.get();
        association->world = loaded.world.get();
        association->association_id = 1;
        association->name.set("Union");
        association->disable_playoffs = 0;
        association->qualifying_mode = ASSOCIATION_QUALIFY_BY_POSITION;
        loaded.world->associations.add(std::move(made));
        // Membership is recorded on both sides, in the league's association id and in the
        // association's list. The leagues' own playoffs are off, so the association's are the ones
        // played.
        for (LEAGUE *member : {league, second_league}) {
            member->association_id = 1;
            member->disable_playoffs = 1;
            association->member_leagues.push_back(member->league_id);
        }
    }

    ASSOCIATION_SLOT *add_slot(const LEAGUE *of, uint8_t position, int16_t seed = 0)
    {
        auto slot = std::make_unique<ASSOCIATION_SLOT>();
        // Passing no league makes an empty slot with league id 0, which the bye test uses.
        slot->league_id = of ? of->league_id : 0;
        slot->position = position;
        slot->seed = seed;
        slot->empty = of == nullptr;
        ASSOCIATION_SLOT *added = slot.get();
        association->playoff_slots.add(std::move(slot));
        return added;
    }
    void add_finished(const TEAM *winner_team, const TEAM *other)
    {
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->team_id0 = other->team_id;
        // The winner takes the second place, and so result1: three wins decide a best of 5. The
        // round keeps its default unless the test sets it.
        fixture->team_id1 = winner_team->team_id;
        fixture->winner = winner_team->team_id;
        fixture->finished = 1;
        fixture->best_of = 5;
        fixture->result1 = 3;
        association->playoff_fixtures.add(std::move(fixture));
    }

    LEAGUE *second_league = nullptr;
    ASSOCIATION *association = nullptr;
};

TEST_F(AssociationPlayoffs, SlotsPairTwoByTwoAndTheFirstIsAtHome)
{
    add_slot(league, 1);
    add_slot(second_league, 2);
    add_slot(league, 3);   // odd: no partner
    ASSERT_TRUE(association->start_playoffs());
    EXPECT_TRUE(association->playoffs_active);
    EXPECT_EQ(round_pairs(association->playoff_fixtures, 0), (std::vector<std::pair<const TEAM *, const TEAM *>>{
                                                                 {team(0, 0, 1, second_league), team(0, 0, 0)}}));
    EXPECT_FALSE(association->is_team_in_playoffs(team(0, 0, 2)->team_id));
    EXPECT_EQ(team(0, 0, 0)->seed_key, 1);
    EXPECT_EQ(morale_of(team(0, 0, 0)), MORALE_QUALIFIED_FOR_PLAYOFFS);
    // Best of 5 by its default pattern, in the home team's league.
    const std::vector<const SCHEDULED_GAME *> games = live_games(GT_PLAYOFF);
    // The full length is scheduled at once: five games for a best of 5, although three wins may
    // end it.
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(games[0]->home_team, team(0, 0, 0)->team_id);
    EXPECT_EQ(games[2]->home_team, team(0, 0, 1, second_league)->team_id);
    // The third game moves to the other club, and its league id moves with it.
    EXPECT_EQ(games[2]->league_id, second_league->league_id);
    EXPECT_EQ(games[0]->league_id, league->league_id);

    association->disable_playoffs = 1;
    EXPECT_FALSE(association->start_playoffs());
}

TEST_F(AssociationPlayoffs, HumanTeamsAreAskedForTheirRosterWithTheAssociationsName)
{
    // Lambdas that serve as plain function pointers cannot capture, so the list is static. It is
    // cleared because a static keeps its contents if the test is run again.
    static std::vector<std::pair<int32_t, std::string>> mailed;
    mailed.clear();
    const AI_PLAYOFF_LINK ai = {[](TEAM *, int) {}, [](TEAM *) { return true; }};
    install_ai_playoff_link(&ai);
    const NEWS_PLAYOFF_LINK news = {
        [](TEAM *to, const ASSOCIATION *from) { mailed.emplace_back(to->team_id, from ? from->name.c_str() : ""); }};
    install_news_playoff_link(&news);
    league->postseason_roster_rules = 1;
    team(0, 0, 0)->human_team = 1;
    team(0, 0, 2)->human_team = 1;   // not in the playoffs
    add_slot(league, 1);
    add_slot(second_league, 2);
    ASSERT_TRUE(association->start_playoffs());
    // Two teams are human-run, but just the one that qualified is asked, and the name comes from
    // the association passed to the link.
    EXPECT_EQ(mailed, (std::vector<std::pair<int32_t, std::string>>{{team(0, 0, 0)->team_id, "Union"}}));
    // Both tables are locals of this test, so they are uninstalled before it returns and no later
    // call can go through them.
    install_news_playoff_link(nullptr);
    install_ai_playoff_link(nullptr);
}

TEST_F(AssociationPlayoffs, FinalistsModeNamesTheChampionAndTheRunnerUp)
{
    association->qualifying_mode = ASSOCIATION_QUALIFY_FINALISTS;
    // The champion is the .500 team and its opponent the .450 team, so picking by record would
    // give a different pair.
    league->winner = team(0, 0, 2)->team_id;
    auto final_series = std::make_unique<PLAYOFF_FIXTURE>();
    final_series->team_id0 = team(0, 0, 3)->team_id;
    final_series->team_id1 = team(0, 0, 2)->team_id;
    final_series->result0 = 2;
    final_series->result1 = 4;
    league->playoff_fixtures.add(std::move(final_series));
    // In this mode position 1 stands for the league's champion and position 2 for the loser of its
    // final.
    add_slot(league, 1);
    add_slot(league, 2);
    ASSERT_TRUE(association->start_playoffs());
    EXPECT_EQ(round_pairs(association->playoff_fixtures, 0),
              (std::vector<std::pair<const TEAM *, const TEAM *>>{{team(0, 0, 3), team(0, 0, 2)}}));
}

TEST_F(AssociationPlayoffs, AnEmptySlotGivesItsPartnerABye)
{
    association->best_of[0] = 7;
    add_slot(league, 1);
    add_slot(nullptr, 0);
    ASSERT_TRUE(association->start_playoffs());
    ASSERT_EQ(association->playoff_fixtures.count(), 1);
    const PLAYOFF_FIXTURE &bye = *association->playoff_fixtures.get(0);
    EXPECT_TRUE(bye.finished);
    EXPECT_EQ(bye.team_id0, team(0, 0, 0)->team_id);
    EXPECT_EQ(bye.team_id1, 0);
    EXPECT_EQ(bye.winner, team(0, 0, 0)->team_id);
    // The bye counts as a won series: a best of 7 needs four wins, so four are entered although no
    // game is scheduled.
    EXPECT_EQ(bye.result0, 4);
    EXPECT_TRUE(live_games(GT_PLAYOFF).empty());
}

TEST_F(AssociationPlayoffs, ReseedingPairsTheBestWithTheWorst)
{
    TEAM *pct_600 = team(0, 0, 0);
    TEAM *pct_550 = team(0, 0, 1);
    TEAM *pct_500 = team(0, 0, 2);
    TEAM *pct_450 = team(0, 0, 3);
    TEAM *loser = team(0, 0, 0, second_league);
    // The winners are added out of order, so the expected pairs can only come from their records:
    // .600 meets .450 and .550 meets .500.
    for (TEAM *winner_team : {pct_500, pct_600, pct_450, pct_550})
        add_finished(winner_team, loser);
    association->playoff_first_round_seeding[0] = 1;
    association->playoff_reseed = 1;
    ASSERT_TRUE(association->advance_playoffs());
    EXPECT_EQ(association->round, 1);
    // The better record has home field in seeding mode.
    EXPECT_EQ(round_pairs(association->playoff_fixtures, 1),
              (std::vector<std::pair<const TEAM *, const TEAM *>>{{pct_450, pct_600}, {pct_500, pct_550}}));
    // Losing a series changes morale at once, while a winner who merely advances keeps the
    // starting value of 0.
    EXPECT_EQ(morale_of(loser), MORALE_LOST_SERIES);
    EXPECT_EQ(morale_of(pct_600), 0);
}

TEST_F(AssociationPlayoffs, WithoutReseedingTheWinnersMeetInFixtureOrder)
{
    for (size_t i = 0; i < 4; ++i)
        add_finished(team(0, 0, i), team(0, 0, 0, second_league));
    // One unfinished series is enough to hold the whole round back, and closing it lets the same
    // call succeed.
    association->playoff_fixtures.get(3)->finished = 0;
    EXPECT_FALSE(association->advance_playoffs());   // a series is still open
    association->playoff_fixtures.get(3)->finished = 1;
    ASSERT_TRUE(association->advance_playoffs());
    // Neither is a wild card: in earlier rounds the second named is at home.
    EXPECT_EQ(round_pairs(association->playoff_fixtures, 1),
              (std::vector<std::pair<const TEAM *, const TEAM *>>{{team(0, 0, 0), team(0, 0, 1)},
                                                                  {team(0, 0, 2), team(0, 0, 3)}}));
}

TEST_F(AssociationPlayoffs, AWonSeriesLosesOnlyItsUnplayedGames)
{
    association->best_of[0] = 7;
    // Two series of seven give 14 games. The second is there to show that ending the first leaves
    // its games alone.
    association->create_playoff_series(team(0, 0, 0)->team_id, team(0, 0, 0, second_league)->team_id);
    association->create_playoff_series(team(0, 0, 1)->team_id, team(0, 0, 1, second_league)->team_id);
    std::vector<const SCHEDULED_GAME *> games = live_games(GT_PLAYOFF);
    ASSERT_EQ(games.size(), 14u);
    for (size_t i = 0; i < 4; ++i)
        const_cast<SCHEDULED_GAME *>(games[i])->played = 1;
    PLAYOFF_FIXTURE *series = association->playoff_fixtures.get(0);
    // Three wins do not decide a best of 7, the fourth does. Games played and wins are set by hand
    // because no game is simulated here.
    series->result0 = 3;
    EXPECT_FALSE(series->check_decided());
    series->result0 = 4;
    EXPECT_TRUE(series->check_decided());
    // The team passed second when the series was created is team 0, so wins in result0 belong to
    // the second league's club.
    EXPECT_EQ(series->winner, team(0, 0, 0, second_league)->team_id);
    // Of the first series' seven games four were played, so three go: 14 - 3 = 11. They are marked
    // deleted, not removed, so the pointers collected earlier can still be read.
    EXPECT_EQ(live_games(GT_PLAYOFF).size(), 11u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(games[i]->deleted, i >= 4) << "game " << i + 1;
}

TEST_F(AssociationPlayoffs, TheChampionsPlayersGetTheLineAndEveryLeagueItsOffseason)
{
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(50);
    association->round_names[1].set("Final");
    association->round = 1;
    TEAM *champion = team(0, 0, 0);
    PLAYER *active = add_player("Active");
    PLAYER *retired = add_player("Retired");
    retired->retired = 1;
    // The two players sit in separate slots with gaps between them, so the roster walk has to pass
    // over empty slots.
    champion->roster.set(3, active->player_id);
    champion->roster.set(7, retired->player_id);
    add_finished(champion, team(0, 0, 0, second_league));
    // The series must carry the association's current round, or advancing would not take it as the
    // final. As the only series of that round, its winner is the champion.
    association->playoff_fixtures.get(0)->round = 1;
    association->playoffs_active = 1;

    ASSERT_TRUE(association->advance_playoffs());
    EXPECT_EQ(association->winner, champion->team_id);
    EXPECT_FALSE(association->playoffs_active);
    EXPECT_EQ(morale_of(champion), MORALE_WON_CHAMPIONSHIP);
    ASSERT_EQ(association->history_fixtures.count(), 1);
    // In a history entry the winner field holds the year, not a team id. The champion is found in
    // team_id1.
    EXPECT_EQ(association->history_fixtures.get(0)->winner, 2026);
    EXPECT_EQ(association->history_fixtures.get(0)->team_id1, champion->team_id);
    for (const LEAGUE *member : {league, second_league})
        EXPECT_NE(loaded.world->find_league_event(member->league_id, LE_OFFSEASON), nullptr);

    const TXT_FILE_CACHE &cache = *app_state.txt_file_cache;
    // One line in all: the active player gets his, and the retired player on the same roster gets
    // none.
    ASSERT_EQ(cache.next_index(), 1);
    const TXT_FILE_CACHE_ITEM &line = *cache.item(0);
    EXPECT_EQ(line.owner_id, active->player_id);
    EXPECT_NE(std::strstr(line.line_buffer.get(), "[A]Won the 2026 Union Final with the T000 Nine!"), nullptr);
    // The cache belongs to the application's state, which outlives this test, so its lines are
    // discarded and the cache is released.
    app_state.txt_file_cache->discard_player_history_lines(-1);
    app_state.txt_file_cache.reset();
}
