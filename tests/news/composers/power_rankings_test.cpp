// power_rankings_test.cpp - power-ranking points from the standings and the
// last ten games, the week's movement, and the rankings news.
#include "news/composers/power_rankings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "support/news_league.h"

namespace {

// Builds a small division, sets the teams' records by hand, and checks the points, ranks and news
// that follow from them. compute_power_rankings must run before send_power_rankings_message,
// because the news prints the points and tendencies that the computation left on the teams. Its
// second argument marks the weekly run, which also stores the new places as last week's ranks for
// the next comparison.
class PowerRankingsTest : public NewsLeagueFixture {
protected:
    PowerRankingsTest()
    {
        auto division = std::make_unique<DIVISION>();
        division->add_team_id(TOP_TEAM);
        division->add_team_id(AFFILIATE);
        league->get_sub_league(0)->divisions.add(std::move(division));
    }
    // Relies on the division that the constructor put in the first sub-league, and joins it so
    // that the new team is ranked together with top and affiliate.
    TEAM *add_ranked_team(const char *name, const char *abbr, const char *nickname)
    {
        TEAM *team = add_team(name, abbr, nickname, LEAGUE_LEVEL_MAJOR);
        league->get_sub_league(0)->get_division(0)->add_team_id(team->team_id);
        return team;
    }
    // A game of the schedule; the away side scored away_runs.
    SCHEDULED_GAME &add_game(int32_t away, int32_t home, int away_runs, int home_runs)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = LEAGUE_ID;
        game->away_team = away;
        game->home_team = home;
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->runs1 = static_cast<uint8_t>(home_runs);
        game->played = 1;
        // The world owns the game from here on. The reference lets a test change one field of a
        // game already in the schedule, such as played or game_type. No date is set, so games
        // differ in age only by the order in which they are added.
        return *database.world->add_scheduled_game(std::move(game));
    }
    // Builds one expected row of the news. An empty tendency drops the comma too: place 3 with
    // "90.0" and "+" ends in "(90.0, +)", while with "" it ends in "(90.0)".
    static std::string line(int place, const TEAM *team, const char *points, const char *tendency)
    {
        std::string text = std::to_string(place) + ") " + team->get_news_link(true, false).c_str() + " (" + points;
        if (*tendency)
            text += std::string(", ") + tendency;
        return text + ")\n";
    }
};

}  // namespace

TEST_F(PowerRankingsTest, PointsCountTheStreakThePercentageAndTheLastTenGames)
{
    TEAM *rival = add_ranked_team("Dover", "DOV", "Hawks");
    top->pct = 0.5;
    top->streak = -3;
    add_game(TOP_TEAM, rival->team_id, 9, 0);   // an eleventh game back: not counted
    // These four wins, the tie and the five losses are the ten games that count for top. With the
    // tie taken as a loss that makes 4 wins and 6 losses.
    for (int i = 0; i < 4; ++i)
        add_game(TOP_TEAM, rival->team_id, 5, 2);
    add_game(rival->team_id, TOP_TEAM, 3, 3);   // a tie is a loss
    for (int i = 0; i < 5; ++i)
        add_game(rival->team_id, TOP_TEAM, 4, 1);
    // None of these counts: not played, deleted, spring training, recorded
    // under another league (as the standings page leaves it out).
    add_game(TOP_TEAM, rival->team_id, 6, 0).league_id = LEAGUE_ID + 1;
    add_game(TOP_TEAM, rival->team_id, 6, 0).played = 0;
    add_game(TOP_TEAM, rival->team_id, 6, 0).deleted = 1;
    add_game(TOP_TEAM, rival->team_id, 6, 0).game_type = 2;
    // Fewer than ten games count those: one win and one tie.
    affiliate->pct = 0.5;
    add_game(AFFILIATE, rival->team_id, 2, 1);
    add_game(rival->team_id, AFFILIATE, 0, 0);

    compute_power_rankings(league, true);
    // A percentage of 0.5 is worth 90 points. The losing streak of three takes off 3, and 4 wins
    // less 6 losses takes off 2, which leaves 85. Counting the eleventh game back, a win, would
    // give 86.
    EXPECT_DOUBLE_EQ(top->power_ranking_points, 90 - 3 - 2);
    // One win and one tie counted as a loss cancel out, and the streak is untouched, so only the
    // 90 points for the percentage remain.
    EXPECT_DOUBLE_EQ(affiliate->power_ranking_points, 90);
}

TEST_F(PowerRankingsTest, TheNewsListsTeamsByPointsWithTheirMovement)
{
    std::vector<TEAM *> teams = {top, affiliate, add_ranked_team("Dover", "DOV", "Hawks"),
                                 add_ranked_team("Eton", "ETN", "Owls"), add_ranked_team("Fenn", "FEN", "Elks")};
    // With no games and no streak the points are 180 times the percentage: 0.6 gives 108, 0.55
    // gives 99, and so on down to 72 for 0.4. The teams are therefore already in ranking order.
    const double pct[] = {0.6, 0.55, 0.5, 0.45, 0.4};
    for (size_t i = 0; i < teams.size(); ++i)
        teams[i]->pct = pct[i];

    // The first week shows no tendency.
    compute_power_rankings(league, true);
    send_power_rankings_message(league);
    MAIL_MESSAGE *message = posted();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->delivery, 3);
    EXPECT_EQ(message->news_type, 0);
    EXPECT_EQ(message->priority, 2);
    EXPECT_EQ(message->sender_kind, 5);
    EXPECT_EQ(message->sender_id, 0);
    // The message names the leading team first.
    EXPECT_EQ(message->team_ids[0], TOP_TEAM);
    EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
    EXPECT_EQ(subject(message), "Weekly Team Power Rankings");
    EXPECT_EQ(body(message), "Here are the current team power rankings:\n\nTeams (Total Points, Tendency):\n"
                                 + line(1, teams[0], "108.0", "") + line(2, teams[1], "99.0", "")
                                 + line(3, teams[2], "90.0", "") + line(4, teams[3], "81.0", "")
                                 + line(5, teams[4], "72.0", ""));

    // Last week's ranks against this week's places 1 to 5.
    const int16_t last_week[] = {4, 2, 5, 1, 3};
    // Overwrites the ranks 1 to 5 that the weekly run above has just stored, so that the next
    // computation has movement to show.
    for (size_t i = 0; i < teams.size(); ++i)
        teams[i]->power_ranking_last_week = last_week[i];
    compute_power_rankings(league, false);
    // Places gained or lost decide the mark: 4 to 1 gains three for "++", 2 to 2 is "o", 5 to 3
    // gains two for "+", 1 to 4 loses three for "--", and 3 to 5 loses two for "-".
    const char *expected[] = {"++", "o", "+", "--", "-"};
    for (size_t i = 0; i < teams.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(teams[i]->power_ranking_tendency.c_str()), expected[i]);
        EXPECT_EQ(teams[i]->power_ranking_last_week, last_week[i]);   // kept outside the weekly run
    }
    send_power_rankings_message(league);
    EXPECT_NE(body(posted()).find(line(3, teams[2], "90.0", "+")), std::string::npos);

    // The points have not changed, so the weekly run now replaces the planted ranks with the
    // places 1 to 5.
    compute_power_rankings(league, true);
    for (size_t i = 0; i < teams.size(); ++i)
        EXPECT_EQ(teams[i]->power_ranking_last_week, static_cast<int16_t>(i + 1));
}

TEST_F(PowerRankingsTest, EqualPointsListTheHigherIdFirstAndNoPointsPostNothing)
{
    // Both teams have zero points here. The news is held back, yet the weekly run still records
    // their ranks, which the tendency checked at the end depends on.
    compute_power_rankings(league, true);
    send_power_rankings_message(league);
    expect_none_posted();

    top->pct = affiliate->pct = 0.5;
    compute_power_rankings(league, true);
    EXPECT_EQ(affiliate->power_ranking_last_week, 1);
    EXPECT_EQ(top->power_ranking_last_week, 2);
    send_power_rankings_message(league);
    MAIL_MESSAGE *message = posted();
    EXPECT_EQ(message->team_ids[0], AFFILIATE);
    // The first row must be the affiliate's. Its "o" means it was already ranked first by the run
    // without points, so the tie rule held there as well.
    EXPECT_EQ(body(message).find(line(1, affiliate, "90.0", "o")), body(message).find("1) "));
}
