// player_scores_test.cpp - who stays a prospect, how the prospect score
// cuts a weak starter and is normalised against the league's top groups,
// which levels the top-player score counts, the ranking order's ties, and
// the league model ranking by the installed scores.
#include "reports/league/player_scores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/links/reports.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "platform/ptr_array.h"
#include "support/loaded_league.h"

namespace {

constexpr int32_t SCORES_GAME_YEAR = 2026;

class PlayerScoresTest : public LoadedLeagueFixture {
protected:
    PlayerScoresTest()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SCORES_GAME_YEAR), CALENDAR_DAY(1));
        major = league_of(4);
        install_player_scores();
    }
    ~PlayerScoresTest() override { reset_player_scores_link(); }

    // A league of one sub league and division with that many teams.
    LEAGUE *league_of(int teams)
    {
        LEAGUE *league = add_league();
        league->season_year = SCORES_GAME_YEAR;
        league->league_level = 1;
        add_sub_league(league, "Only", "O", {"All"});
        for (int i = 0; i < teams; ++i)
            add_team(league, 0, 0)->level = 1;
        return league;
    }

    // A player of the league's first team, born in 2004, with his range at
    // short (the defence that drives a hitter's value) or a starter's
    // stamina and pitches.
    PLAYER *rated(LEAGUE *league, uint8_t position, int rating)
    {
        PLAYER *player = add_player("Rated", position);
        player->league_id = league->league_id;
        PTRARRAY teams;
        league->get_teams(&teams, true);
        player->team_id = player->organization_id = teams.get_as<TEAM>(0)->team_id;
        player->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2004), CALENDAR_DAY(15));
        player->true_fielding_ratings.infield_range = static_cast<uint8_t>(rating);
        PITCHING_RATINGS &pitching = player->true_pitching_ratings;
        for (PITCHING_RATING_SET *set : {&pitching.overall, &pitching.vsl, &pitching.vsr, &pitching.talent})
            set->stuff = set->control = set->movement = static_cast<uint8_t>(rating);
        pitching.misc.stamina = 80;
        pitching.misc.velocity = 10;
        return player;
    }

    // The pitcher's potential pitches set to the first combination that
    // grades him so; false when none does.
    static bool give_starter_grade(PLAYER *pitcher, int grade)
    {
        PITCH_SET &pitches = pitcher->true_pitching_ratings.pitches_talent;
        for (int first = 20; first <= 200; first += 10)
            for (int second = 0; second <= 200; second += 10)
                for (int third = 0; third <= 200; third += 20) {
                    pitches[PITCH::FASTBALL] = static_cast<uint8_t>(first);
                    pitches[PITCH::SLIDER] = static_cast<uint8_t>(second);
                    pitches[PITCH::CHANGEUP] = static_cast<uint8_t>(third);
                    if (pitcher->get_starting_pitcher_grade(0, true) == grade)
                        return true;
                }
        return false;
    }

    static void add_batting_line(PLAYER *player, int level, int hits)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(SCORES_GAME_YEAR);
        line->level_id = static_cast<uint8_t>(level);
        line->split_id = 1;
        line->g = 140;
        line->pa = 600;
        line->ab = 540;
        line->h = static_cast<int16_t>(hits);
        line->hr = 30;
        player->batting_lines.add(std::move(line));
    }

    static std::vector<PLAYER *> scored(std::vector<PLAYER *> players, int position = 0, bool prospects = true)
    {
        PTRARRAY list;
        for (PLAYER *player : players)
            list.add(player);
        (prospects ? compute_prospect_scores : compute_top_player_scores)(&list, SCORES_GAME_YEAR, position);
        std::vector<PLAYER *> kept;
        for (int32_t i = 0; i < list.count(); ++i)
            kept.push_back(list.get_as<PLAYER>(i));
        return kept;
    }

    LEAGUE *major = nullptr;
};

}   // namespace

TEST_F(PlayerScoresTest, ProspectsAreYoungerThan26OnNewYearsDayAndHaveFewerThan45ServiceDays)
{
    const struct {
        int year, month, day;
        int service_days;
        bool stays;
    } cases[] = {
        {2001, 1, 1, 0, true},     // 25 on 1 January 2026
        {2000, 1, 2, 0, true},     // 25: his birthday comes after New Year's Day
        {2000, 1, 1, 0, false},    // 26
        {2005, 5, 5, 44, true},
        {2005, 5, 5, 45, false},
        {0, 0, 0, 44, true},       // no birth date: the days alone
        {0, 0, 0, 45, false},
        {1970, 3, 0, 10, true},    // a birth day unknown: not judged by age
        {2030, 1, 1, 0, true},     // a negative age
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << ", " << c.service_days);
        PLAYER *player = rated(major, 6, 60);
        player->date_of_birth.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day));
        player->mlb_service_days = static_cast<int16_t>(c.service_days);
        player->work_score = -7;
        EXPECT_EQ(scored({player}).size(), c.stays ? 1u : 0u);
        // A removed player keeps what the score wrote.
        EXPECT_NE(player->work_score, -7);
        EXPECT_EQ(player->last_season_level, 1);
    }
}

TEST_F(PlayerScoresTest, AStarterBelowGradeThreeCountsFourFifthsOfHisPitchingTalent)
{
    // One team: no pitchers' group (round(12 / 25) = 0), so the score stays
    // the raw one.
    LEAGUE *solo = league_of(1);
    for (const int grade : {1, 2, 3, 4}) {
        SCOPED_TRACE(grade);
        PLAYER *pitcher = rated(solo, 1, 70);
        ASSERT_TRUE(give_starter_grade(pitcher, grade));
        ASSERT_EQ(scored({pitcher}).size(), 1u);
        const int talent = pitcher->values.pitching_value_talent;
        ASSERT_GT(talent, 10);
        EXPECT_EQ(pitcher->work_score, grade < 3 ? std::lround(talent * 0.8) : talent);
    }
    // Position code 11 values even a pitcher by his overall talent value.
    PLAYER *pitcher = rated(solo, 1, 70);
    ASSERT_TRUE(give_starter_grade(pitcher, 4));
    scored({pitcher}, 11);
    EXPECT_EQ(pitcher->work_score, pitcher->values.talent_value);
}

TEST_F(PlayerScoresTest, ScoresAreThousandthsOfTheMeanOfTheLeaguesTopGroupOfTheirKind)
{
    EXPECT_EQ(prospect_reference_groups(30).pitchers, 14);
    EXPECT_EQ(prospect_reference_groups(30).hitters, 16);
    EXPECT_EQ(prospect_reference_groups(20).pitchers, 10);   // 9.6
    EXPECT_EQ(prospect_reference_groups(20).hitters, 10);    // 10.4
    EXPECT_EQ(prospect_reference_groups(1).pitchers, 0);
    EXPECT_EQ(prospect_reference_groups(1).hitters, 1);

    // Four teams: the best two of each kind make the groups (1.92 and
    // 2.08). Without statistics a raw score is the potential value.
    std::vector<PLAYER *> hitters, pitchers, all;
    for (int rating : {40, 80, 120}) {
        hitters.push_back(rated(major, 6, rating));
        pitchers.push_back(rated(major, 1, rating));
        ASSERT_TRUE(give_starter_grade(pitchers.back(), 4));
    }
    all = hitters;
    all.insert(all.end(), pitchers.begin(), pitchers.end());
    const std::vector<PLAYER *> order = scored(all);
    ASSERT_EQ(order.size(), 6u);
    const auto raw = [](const PLAYER *player) {
        return player->position == 1 ? player->values.pitching_value_talent : player->values.talent_value;
    };
    for (const std::vector<PLAYER *> *kind : {&hitters, &pitchers}) {
        const std::vector<PLAYER *> &players = *kind;
        ASSERT_TRUE(raw(players[0]) < raw(players[1]) && raw(players[1]) < raw(players[2]));
        const double mean = (raw(players[1]) + raw(players[2])) / 2.0;
        for (const PLAYER *player : players)
            EXPECT_EQ(player->work_score, std::lround(raw(player) * 1000 / mean));
    }
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_GE(order[i - 1]->work_score, order[i]->work_score);
}

TEST_F(PlayerScoresTest, EqualScoresPutTheLowerLevelThenTheHigherTalentThenTheHigherIdFirst)
{
    std::vector<PLAYER *> players;
    const struct {
        int32_t score, level;
        int16_t talent;
    } rows[] = {{900, 1, 50}, {900, 3, 40}, {900, 3, 60}, {950, 1, 10}, {900, 3, 60}};
    PTRARRAY list;
    for (const auto &row : rows) {
        PLAYER *player = add_player();
        player->work_score = row.score;
        player->last_season_level = row.level;
        player->values.talent_value = row.talent;
        players.push_back(player);
        list.add(player);
    }
    list.sort(compare_players_in_ranking_order, 0);
    const std::vector<PLAYER *> expected = {players[3], players[4], players[2], players[1], players[0]};
    for (int32_t i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.get(i), expected[static_cast<size_t>(i)]) << i;
}

TEST_F(PlayerScoresTest, TopPlayersCountTripleAAndMajorLinesOnlyAndNobodyLeaves)
{
    // Position code 0 values a pitcher by his overall value.
    PLAYER *pitcher = rated(major, 1, 70);
    pitcher->values.overall_value = 300;
    pitcher->values.pitching_value = 500;
    pitcher->mlb_service_days = 2000;
    pitcher->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1980), CALENDAR_DAY(1));
    EXPECT_EQ(scored({pitcher}, 0, false).size(), 1u);
    EXPECT_EQ(pitcher->work_score, 300);
    scored({pitcher}, 12, false);
    EXPECT_EQ(pitcher->work_score, 500);

    const struct {
        std::vector<int> levels;
        std::vector<int> counted;
    } cases[] = {{{3}, {}}, {{4, 6}, {}}, {{2}, {2}}, {{1}, {1}}, {{3, 2, 1}, {2, 1}}};
    for (const auto &c : cases) {
        PLAYER *hitter = rated(major, 6, 80);
        hitter->values.overall_value = 400;
        for (int level : c.levels)
            add_batting_line(hitter, level, 200);
        int64_t bonus = 0;
        for (int level : c.counted) {
            const double value = hitter->compute_stats_value(SCORES_GAME_YEAR, level);
            ASSERT_NE(std::trunc(value), 0);
            bonus += static_cast<int64_t>(std::trunc(value));
        }
        scored({hitter}, 0, false);
        EXPECT_EQ(hitter->work_score, std::lround(400 + bonus / 100.0 * 400)) << c.levels.size();
        EXPECT_EQ(hitter->last_season_level, c.levels.front());
    }
}

TEST_F(PlayerScoresTest, TheLeagueNamesItsTopProspectsAndRatesFutureClosersByTheInstalledScores)
{
    std::vector<PLAYER *> hitters;
    for (int rating : {60, 120, 90})
        hitters.push_back(rated(major, 6, rating));
    rated(major, 6, 150)->mlb_service_days = 400;   // no prospect
    major->name_top_prospects();
    EXPECT_EQ(hitters[1]->prospect_rank, 1);
    EXPECT_EQ(hitters[2]->prospect_rank, 2);
    EXPECT_EQ(hitters[0]->prospect_rank, 3);
    EXPECT_GT(hitters[1]->work_score, hitters[2]->work_score);

    // The future closer: the best two relievers of the organisation (one
    // plus one), by their pitching talent, scored as closers.
    TEAM &team = *loaded.get_team(hitters[0]->team_id);
    std::vector<PLAYER *> relievers;
    for (int rating : {50, 110, 80}) {
        PLAYER *reliever = rated(major, 1, rating);
        reliever->role = 13;
        reliever->true_pitching_ratings.misc.stamina = 30;
        relievers.push_back(reliever);
    }
    for (size_t i = 0; i < relievers.size() + hitters.size(); ++i) {
        PLAYER *player = i < relievers.size() ? relievers[i] : hitters[i - relievers.size()];
        team.roster.set(i, player->player_id);
    }
    const double strength = team.get_positional_strength(1, 13);
    EXPECT_EQ(strength, relievers[1]->work_score + relievers[2]->work_score);
    // Scored by pitching talent: four fifths of it for a reliever, against
    // the mean of the pitchers' group (the best two relievers).
    const auto raw = [](const PLAYER *pitcher) { return std::lround(pitcher->values.pitching_value_talent * 0.8); };
    const double mean = (raw(relievers[1]) + raw(relievers[2])) / 2.0;
    for (const PLAYER *reliever : relievers)
        EXPECT_EQ(reliever->work_score, std::lround(raw(reliever) * 1000 / mean));
}
