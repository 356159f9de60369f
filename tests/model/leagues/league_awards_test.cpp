// league_awards_test.cpp - who wins the weekly, monthly and season awards in
// each sub league: ties, minimums, the month judged, the defense thresholds,
// the contract bonuses and the manager of the year.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/news_awards.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/small_player_records.h"
#include "model/teams/team_history.h"
#include "support/recording_league.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// Plays out award choices on a small league and checks who wins. Each test adds players or
// managers, gives them stat lines through the fixture's helpers, calls one of the league's choose
// methods and reads the winner's awards. Messages, cards and storyline events are caught by
// replaced hooks or a recorder. Manager messages land in this list, which is at namespace scope so
// that a lambda without captures can reach it. Candidate order matters throughout, since ties go
// to the later one.
std::vector<std::string> sent;

// The helpers fill in just the fields these tests depend on, and each hands its new line over to
// the player's own list.
class LeagueAwards : public RecordingLeagueFixture {
protected:
    LeagueAwards()
    {
        // The list outlives the fixture, so messages of an earlier test have to go first.
        sent.clear();
        news_awards_link.send_manager_award_message = [](PERSON *winner, TEAM *team, LEAGUE *, int32_t s) {
            sent.push_back("manager " + std::to_string(winner->player_id) + " team "
                           + std::to_string(team->team_id) + " sub " + std::to_string(s));
        };
        // A full season for each team. The start thresholds in the defense test and the missed
        // games in the manager test are measured against these 162 games.
        for (int32_t id : {EAST_TEAM, EAST_RIVAL, WEST_TEAM})
            team(id).g = 162;
    }
    // Both links are global. Resetting the card link here too means that the test replacing it
    // needs no cleanup of its own.
    ~LeagueAwards() override
    {
        news_awards_link = DEFAULT_NEWS_AWARDS_LINK;
        baseball_card_link = DEFAULT_BASEBALL_CARD_LINK;
    }

    // A batter's line of one game.
    void game_line(PLAYER &player, const SCHEDULED_GAME &game, int at_bats, int hits)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = player.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        // The line holds a year but no month; the game id ties it to a scheduled game, and so to
        // the month being judged.
        line->game_id = game.game_id;
        line->g = 1;
        line->pa = static_cast<int16_t>(at_bats);
        line->ab = static_cast<int16_t>(at_bats);
        line->h = static_cast<int16_t>(hits);
        player.game_batting_lines.add(std::move(line));
    }

    // A fixed season of 400 at bats, so hits and home runs alone separate two batters: 120 hits
    // make a .300 average.
    void season_line(PLAYER &player, int hits, int home_runs)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = player.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->pa = 400;
        line->ab = 400;
        line->h = static_cast<int16_t>(hits);
        line->hr = static_cast<uint8_t>(home_runs);
        player.batting_lines.add(std::move(line));
    }

    void pitching_line(PLAYER &player, int wins)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = SEASON;
        line->team_id = player.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->ip = 180;
        line->w = static_cast<int8_t>(wins);
        player.pitching_lines.add(std::move(line));
    }

    // Starts also fill the games column, so the player started each game he fielded. Zero starts
    // still adds a line.
    void fielding_line(PLAYER &player, int position, int starts)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = SEASON;
        line->team_id = player.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->position = static_cast<int16_t>(position);
        line->g = static_cast<int16_t>(starts);
        line->gs = static_cast<int16_t>(starts);
        player.fielding_lines.add(std::move(line));
    }

    // Gives the ids in the order the awards were added and keeps repeats, so comparing with a
    // one-element list also proves that nothing else was won.
    static std::vector<int> award_ids(const PLAYER &player)
    {
        std::vector<int> ids;
        for (int32_t i = 0; i < player.awards.count(); ++i)
            ids.push_back(player.awards.get(i)->award_id);
        return ids;
    }
    // In the first sub league.
    static bool won(const PLAYER &player, int award_id, int position = 0)
    {
        // Award, position and sub league must all match; an award without a position is looked up
        // with the default 0.
        for (int32_t i = 0; i < player.awards.count(); ++i) {
            const PLAYER_AWARD *award = player.awards.get(i);
            if (award->award_id == award_id && award->position == position && award->sub_league_id == 0)
                return true;
        }
        return false;
    }
};

TEST_F(LeagueAwards, ThePlayerOfTheWeekNeedsAScoreAboveZeroTheBatterOfTheMonthDoesNot)
{
    PLAYER &first = add_player(EAST_TEAM, 3);
    PLAYER &last = add_player(EAST_RIVAL, 4);
    add_player(WEST_TEAM, 5);
    PLAYER &idle_pitcher = add_player(EAST_TEAM, 1);
    idle_pitcher.role = 11;
    // Must exist before the first choice, so that the count at the end covers all three calls.
    const STORYLINE_TRIGGER_RECORDER triggers;
    league->choose_player_of_the_week();
    league->choose_pitcher_of_the_month();
    EXPECT_TRUE(award_ids(idle_pitcher).empty());
    league->choose_batter_of_the_month();
    // Checked after all three choices, so it also shows that the player of the week award did not
    // go to him.
    EXPECT_TRUE(award_ids(first).empty());
    // Nobody played: the last candidate of each sub league wins the month.
    EXPECT_EQ(award_ids(last), std::vector<int>({2}));
    // Id 3 is the third player added, the only candidate of the western team, who wins his own sub
    // league.
    EXPECT_EQ(award_ids(*database.get_player(3)), std::vector<int>({2}));
    // Each winner fires the month's event alone with his league.
    const auto fired = triggers.of(STORYLINE_TRIGGER_EVENT::BATTER_OF_MONTH);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].event_and_types(), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(fired[1].league, league);
    // Two events in total, both from the batter of the month: the other two choices found no
    // winner and fired nothing.
    EXPECT_EQ(triggers.calls().size(), 2u);
}

TEST_F(LeagueAwards, TheMonthlyAwardsJudgeTheMonthBeforeAndJanuaryJudgesDecember)
{
    PLAYER &december = add_player(EAST_TEAM, 3);
    PLAYER &january = add_player(EAST_TEAM, 4);
    // The two lines are equal in at bats and hits, so the month of the game alone decides the
    // winner.
    game_line(december, add_game(GT_REGULAR, 12, 10), 4, 3);
    game_line(january, add_game(GT_REGULAR, 1, 10), 4, 3);
    struct CASE {
        int today_month;
        PLAYER *winner;
    } cases[] = {{1, &december}, {2, &january}};
    for (const CASE &c : cases) {
        // Awards pile up on a player, and the count of one below holds only when both lists start
        // empty.
        december.awards.clear();
        january.awards.clear();
        // On the first of January the month before is not 1 - 1 = 0 but 12, so the December batter
        // wins; in February it is simply 2 - 1 = 1.
        world().current_date.set_date(CALENDAR_MONTH(c.today_month), CALENDAR_YEAR(SEASON + 1), CALENDAR_DAY(1));
        league->choose_batter_of_the_month();
        EXPECT_EQ(award_ids(*c.winner), std::vector<int>({2})) << c.today_month;
        EXPECT_EQ(december.awards.count() + january.awards.count(), 1) << c.today_month;
    }
}

TEST_F(LeagueAwards, EqualSeasonScoresGoToTheLaterCandidate)
{
    PLAYER &first = add_player(EAST_TEAM, 3);
    PLAYER &second = add_player(EAST_RIVAL, 3);
    season_line(first, 120, 20);
    // Same line as the first player's, so the scores tie and the order of adding decides.
    season_line(second, 120, 20);
    league->choose_hitter_award();
    EXPECT_TRUE(award_ids(first).empty());
    EXPECT_EQ(award_ids(second), std::vector<int>({5}));
    EXPECT_EQ(league->season_awards_chosen, 1);
}

TEST_F(LeagueAwards, OnlyATopLeagueWithFinancesPaysTheAwardBonusAndOnlyATopLeagueMakesCards)
{
    // Static so that the lambda can use it without a capture; it is therefore emptied by hand.
    static std::vector<std::string> cards;
    cards.clear();
    baseball_card_link.create_bb_card = [](int32_t, PLAYER *, const char *caption, const char *file, const char *kind) {
        cards.push_back(std::string(caption) + "|" + file + "|" + kind);
    };
    // The colon is there on purpose: the caption keeps it, while the file name gets an underscore
    // in its place, as some file systems refuse a colon.
    league->hitter_award_name.set("Most Valuable: Hitter");
    // The bonus is charged to the team only in the first case. The others each drop one condition:
    // finances off, a parent league set, or no bonus in the contract. Cards depend on the parent
    // league alone, so three of the four cases make one.
    struct CASE {
        int32_t parent_league_id;
        uint8_t financials;
        int32_t bonus;
        int32_t expenses;
    } cases[] = {{0, 1, 50000, 50000}, {0, 0, 50000, 0}, {9, 1, 50000, 0}, {0, 1, 0, 0}};
    PLAYER &hitter = add_player(EAST_TEAM, 3);
    season_line(hitter, 150, 30);
    for (const CASE &c : cases) {
        cards.clear();
        league->parent_league_id = c.parent_league_id;
        league->rules_financials = c.financials;
        hitter.contract.mvp_bonus = c.bonus;
        // Expenses accumulate, so the 50000 of the first case would otherwise still stand in the
        // second.
        team(EAST_TEAM).finances.player_expenses = 0;
        league->choose_hitter_award();
        EXPECT_EQ(team(EAST_TEAM).finances.player_expenses, c.expenses) << c.parent_league_id << int(c.financials);
        if (c.parent_league_id == 0)
            EXPECT_EQ(cards, std::vector<std::string>({"Most Valuable: Hitter|Most Valuable_ Hitter|hitter_award"}));
        else
            EXPECT_TRUE(cards.empty());
    }
}

TEST_F(LeagueAwards, DefenseAwardsNeedMoreStartsThanTheThresholdElseTheLastCandidateWins)
{
    // 162 games: more than 24 starts as pitcher, more than 97 elsewhere.
    struct CASE {
        // Traced for the pitchers: 25 starts pass the limit of 24 and 24 do not, so the first
        // wins; with 25 each both pass, and the tie goes to the second. In the last case, with no
        // starts, neither passes and the award still goes to the last candidate.
        int position;
        int first_starts;
        int second_starts;
        bool second_wins;
    } cases[] = {
        {1, 25, 24, false}, {1, 25, 25, true}, {2, 98, 97, false}, {2, 98, 98, true}, {6, 0, 0, true},
    };
    for (const CASE &c : cases) {
        PLAYER &first = add_player(EAST_TEAM, static_cast<uint8_t>(c.position));
        PLAYER &second = add_player(EAST_RIVAL, static_cast<uint8_t>(c.position));
        // Both get identical lines, which leaves the starts as the only difference.
        for (PLAYER *p : {&first, &second}) {
            if (c.position == 1)
                pitching_line(*p, 10);   // a pitcher's team is that of his pitching lines
            else
                season_line(*p, 100, 5);
        }
        fielding_line(first, c.position, c.first_starts);
        fielding_line(second, c.position, c.second_starts);
        league->choose_defense_awards();
        EXPECT_EQ(won(second, 7, c.position), c.second_wins) << c.position << " " << c.second_starts;
        // Together with the check above, this proves that exactly one of the pair won at this
        // position.
        EXPECT_EQ(won(first, 7, c.position), !c.second_wins) << c.position << " " << c.second_starts;
        // Takes the pair out of the running, because positions 1 and 2 come up twice and the old
        // players would compete with the next pair.
        first.deleted = 1;
        second.deleted = 1;
    }
}

TEST_F(LeagueAwards, ALateHumanManagerPassesTheAwardOnAndAGeneralManagerOnlyIsNotJudged)
{
    // The first team scores higher than its rival.
    team(EAST_TEAM).pct = 0.600;
    team(EAST_RIVAL).pct = 0.500;
    // Gives a team a coach with a full season behind him. The raw pointer is taken before the
    // move, which empties the unique_ptr while the database keeps the coach.
    auto coach_of = [&](int32_t team_id) {
        auto coach = std::make_unique<COACH>();
        COACH *kept = coach.get();
        database.add_coach(std::move(coach));
        kept->person_type = PERSON_TYPE_COACH;
        team(team_id).manager = kept->player_id;
        // The year comes before the team here, but the human manager's call below takes the team
        // first. The row is new, and passing true gets one to write to.
        kept->get_history_entry(SEASON, team_id, true)->g = 162;
        return kept;
    };
    COACH *east_coach = coach_of(EAST_TEAM);
    COACH *rival_coach = coach_of(EAST_RIVAL);
    auto human = std::make_unique<HUMAN_MANAGER>();
    HUMAN_MANAGER *manager = human.get();
    database.add_human_manager(std::move(human));
    // The team now has both a coach and a human manager, and the three rounds below decide which
    // of them is judged.
    team(EAST_TEAM).human_team = 1;
    team(EAST_TEAM).human_id = manager->player_id;
    TEAM_HISTORY *human_row = manager->get_history_entry(EAST_TEAM, SEASON, true);

    human_row->g = 151;   // took over after eleven games
    const STORYLINE_TRIGGER_RECORDER triggers;
    league->choose_manager_of_the_year();
    ASSERT_FALSE(sent.empty());
    // With eleven games missed, the better team is passed over entirely: the award goes to the
    // rival's coach, not to the human's own coach.
    EXPECT_EQ(sent[0], "manager " + std::to_string(rival_coach->player_id) + " team 2 sub 0");
    ASSERT_EQ(triggers.calls().size(), 1u);
    EXPECT_EQ(triggers.calls()[0].event_and_types(), (std::vector<int32_t>{11, 6}));
    // The recorder holds the winner as a PERSON, so the coach pointer is converted to that base
    // before the comparison.
    EXPECT_EQ(triggers.calls()[0].object(0), static_cast<PERSON *>(rival_coach));

    sent.clear();
    // One game more, ten missed, is enough to be judged, and the .600 team wins again.
    human_row->g = 152;
    league->choose_manager_of_the_year();
    EXPECT_EQ(sent[0], "manager " + std::to_string(manager->player_id) + " team 1 sub 0");
    EXPECT_EQ(human_row->award_flag, 1);
    EXPECT_EQ(triggers.calls().size(), 1u);   // a human manager tells no storyline

    sent.clear();
    // His row still shows 152 games, but now the team is judged through its coach, who wins with
    // the same .600 record.
    manager->act_as_gm_only = 1;
    league->choose_manager_of_the_year();
    EXPECT_EQ(sent[0], "manager " + std::to_string(east_coach->player_id) + " team 1 sub 0");
}

} // namespace
