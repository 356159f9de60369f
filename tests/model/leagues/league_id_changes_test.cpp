// league_id_changes_test.cpp - a league's records renumbered through an id
// change table, and the history queries of its past seasons.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/links/id_change_table.h"
#include "support/loaded_league.h"

class LeagueIdChanges : public LoadedLeagueFixture {
protected:
    LeagueIdChanges()
    {
        league = add_league();
        add_sub_league(league, "Sub", "S", {"Division"});
        add_sub_league(league, "Other", "O", {"Division"});
        club = add_team(league, 0, 0, "Club");
        rival = add_team(league, 1, 0, "Rival");
        league->season_year = 2031;
        history = add_history(2030);
    }

    LEAGUE_HISTORY *add_history(int32_t year)
    {
        auto made = std::make_unique<LEAGUE_HISTORY>(*league);
        made->year = year;
        made->max_round = 2;
        LEAGUE_HISTORY *added = made.get();
        league->histories.add(std::move(made));
        return added;
    }
    PLAYOFF_FIXTURE *add_fixture(LEAGUE_HISTORY *to, int round, const TEAM *team0, const TEAM *team1)
    {
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->round = static_cast<uint8_t>(round);
        fixture->team_id0 = team0->team_id;
        fixture->team_id1 = team1->team_id;
        fixture->winner = team1->team_id;
        PLAYOFF_FIXTURE *added = fixture.get();
        to->fixtures.add(std::move(fixture));
        return added;
    }

    LEAGUE *league = nullptr;
    TEAM *club = nullptr;
    TEAM *rival = nullptr;
    LEAGUE_HISTORY *history = nullptr;
};

TEST_F(LeagueIdChanges, TheRenumberedChampionAppearsEverywhere)
{
    history->winner = club->team_id;
    PLAYOFF_FIXTURE *final_series = add_fixture(history, 1, rival, club);
    history->best_hitter_id[1] = 8;
    history->all_star[0][29] = 8;
    auto accomplishment = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
    accomplishment->player_id = 8;
    accomplishment->team_id = club->team_id;
    LEAGUE_ACCOMPLISHMENT *feat = accomplishment.get();
    league->accomplishments.add(std::move(accomplishment));
    auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
    entry->player_id = 8;
    entry->team_id = club->team_id;
    RECORD_BOOK_ENTRY *listed = entry.get();
    league->career_record_book.get_list(21)->add(std::move(entry));
    league->parent_league_id = 3;
    league->allstar_team_id1 = rival->team_id;

    ID_CHANGE_TABLE table;
    table.add(ID_KIND::TEAM, 50, club->team_id);
    table.add(ID_KIND::PLAYER, 80, 8);
    table.add(ID_KIND::LEAGUE, 30, 3);
    league->apply_id_changes(&table);

    EXPECT_EQ(history->winner, 50);
    EXPECT_EQ(final_series->team_id1, 50);
    EXPECT_EQ(final_series->winner, 50);
    EXPECT_EQ(final_series->team_id0, rival->team_id);
    EXPECT_EQ(history->get_sub_league(0)->get_division(0)->get_team_id(0), 50);
    EXPECT_EQ(league->get_division(0, 0)->get_team_id(0), 50);
    EXPECT_EQ(history->best_hitter_id[1], 80);
    EXPECT_EQ(history->all_star[0][29], 80);
    EXPECT_EQ(feat->player_id, 80);
    EXPECT_EQ(feat->team_id, 50);   // the club's new id, apart from the player's
    EXPECT_EQ(listed->player_id, 80);
    EXPECT_EQ(listed->team_id, 50);
    EXPECT_EQ(league->parent_league_id, 30);
    EXPECT_EQ(league->allstar_team_id1, rival->team_id);
    EXPECT_EQ(league->allstar_team_id0, 0);   // zeros stay
}

TEST_F(LeagueIdChanges, ATableWithoutTeamPairsLeavesTeamsAlone)
{
    history->winner = club->team_id;
    auto accomplishment = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
    accomplishment->player_id = 8;
    accomplishment->team_id = club->team_id;
    LEAGUE_ACCOMPLISHMENT *feat = accomplishment.get();
    league->accomplishments.add(std::move(accomplishment));
    ID_CHANGE_TABLE table;
    table.add(ID_KIND::PLAYER, 80, 8);
    league->apply_id_changes(&table);
    EXPECT_EQ(feat->player_id, 80);
    EXPECT_EQ(feat->team_id, club->team_id);
    EXPECT_EQ(history->winner, club->team_id);
}

TEST_F(LeagueIdChanges, HistoryQueriesAnswerFromThePastSeasons)
{
    EXPECT_EQ(league->get_first_history_year(), 2030);
    history->winner = rival->team_id;
    add_fixture(history, 0, club, rival);   // an earlier round
    add_fixture(history, 1, club, rival);   // the final
    EXPECT_EQ(league->get_champion(2030), rival->team_id);
    EXPECT_EQ(league->get_champion(2029), 0);
    EXPECT_EQ(league->get_sub_league_champion(2030, 0), club->team_id);
    EXPECT_EQ(league->get_sub_league_champion(2030, 1), rival->team_id);
    // A year with a history but no final has no sub league champion.
    LEAGUE_HISTORY *quiet = add_history(2029);
    add_fixture(quiet, 0, club, rival);
    EXPECT_EQ(league->get_sub_league_champion(2029, 0), 0);

    history->batting_stats[1].h = 1400;
    quiet->batting_stats[1].h = 7;
    league->compute_sub_league_totals(2030, 1);
    EXPECT_EQ(league->work_batting_stats.h, 1400);
    rival->season_stats.batting.h = 12;
    league->compute_sub_league_totals(2031, 1);
    EXPECT_EQ(league->work_batting_stats.h, 12);

    league->histories.clear_elements();
    EXPECT_EQ(league->get_first_history_year(), 2031);
}
