// fatigue_test.cpp - starter grades, fatigue, availability, condition codes
// and the daily shift of the fatigue window, at the edges the rules name.
#include "model/ratings/fatigue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "model/people/player.h"
#include "values_league.h"

namespace {

struct PITCH_RATING {
    PITCH pitch;
    uint8_t rating;
};

void give_pitches(PLAYER *player, const std::vector<PITCH_RATING> &pitches)
{
    player->true_pitching_ratings.pitches = PITCH_SET();
    player->true_pitching_ratings.pitches_talent = PITCH_SET();
    for (const PITCH_RATING &entry : pitches) {
        player->true_pitching_ratings.pitches[entry.pitch] = entry.rating;
        player->true_pitching_ratings.pitches_talent[entry.pitch] = entry.rating;
    }
}

// A main league whose average stuff of 100 sets the good-pitch threshold H
// at 65 (and its half at 32); a pitcher of velocity 10 in it.
class StarterGrade : public ValuesLeague {
protected:
    StarterGrade()
    {
        main_league = &add_league(LEAGUE_LEVEL_MAJOR);
        main_league->avg_rating_stuff = 100;
        main_league->avg_rating_overall = 100;
        pitcher.position = POSITION_PITCHER;
        pitcher.role = 11;
        pitcher.league_id = 1;
        pitcher.true_pitching_ratings.misc.velocity = 10;
        pitcher.true_pitching_ratings.misc.stamina = 80;
    }

    LEAGUE *main_league = nullptr;
    PLAYER pitcher;
};

TEST_F(StarterGrade, FollowsStaminaAndPitches)
{
    // Qualities at velocity 10: fastball 50 gives 80, slider 50 gives 65,
    // curveball 20 gives 36, knuckleball 40 gives 80 (counting twice),
    // changeup 20 gives 20.
    struct CASE {
        const char *what;
        int stamina;
        std::vector<PITCH_RATING> pitches;
        int grade;
    };
    const std::vector<CASE> cases = {
        {"stamina 24", 24, {{PITCH::FASTBALL, 90}, {PITCH::SLIDER, 90}, {PITCH::CURVEBALL, 90}}, 0},
        {"stamina 49", 49, {{PITCH::FASTBALL, 90}, {PITCH::SLIDER, 90}, {PITCH::CURVEBALL, 90}}, 1},
        {"one good pitch", 80, {{PITCH::FASTBALL, 50}, {PITCH::CHANGEUP, 20}}, 0},
        {"knuckleball alone is two good pitches", 80, {{PITCH::KNUCKLEBALL, 40}, {PITCH::CHANGEUP, 20}}, 1},
        {"knuckleball and two more good pitches", 80,
         {{PITCH::KNUCKLEBALL, 40}, {PITCH::FASTBALL, 50}, {PITCH::SLIDER, 50}}, 4},
        {"two good and a decent third, sum 145", 80,
         {{PITCH::FASTBALL, 50}, {PITCH::SLIDER, 50}, {PITCH::CURVEBALL, 20}}, 2},
        {"three good pitches", 80, {{PITCH::FASTBALL, 50}, {PITCH::SLIDER, 50}, {PITCH::SINKER, 70}}, 4},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        pitcher.true_pitching_ratings.misc.stamina = static_cast<uint8_t>(c.stamina);
        give_pitches(&pitcher, c.pitches);
        EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, false), c.grade);
    }
}

TEST_F(StarterGrade, CollegeLeagueCountsEveryPitchAsGood)
{
    add_league(LEAGUE_LEVEL_COLLEGE);
    pitcher.league_id = 2;
    pitcher.true_pitching_ratings.misc.stamina = 50;
    give_pitches(&pitcher, {{PITCH::CHANGEUP, 2}, {PITCH::CIRCLECHANGE, 1}});
    EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, false), 4);
    // The potential grade is taken in the main league, where they are poor.
    EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, true), 0);
}

TEST_F(StarterGrade, CommandPitcherNeedsLessFromEachPitch)
{
    main_league->avg_rating_control = 50;
    main_league->avg_rating_movement = 50;
    pitcher.true_pitching_ratings.overall.stuff = 80;
    pitcher.true_pitching_ratings.overall.control = 100;
    pitcher.true_pitching_ratings.overall.movement = 100;
    // Qualities 60, 58 and 50: none good at H 65, all good at H 33.
    give_pitches(&pitcher, {{PITCH::FASTBALL, 0}, {PITCH::CHANGEUP, 60}, {PITCH::CIRCLECHANGE, 58},
                            {PITCH::CURVEBALL, 37}});
    EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, false), 4);
    main_league->avg_rating_control = 150;   // his command is no longer above the league's
    EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, false), 0);
}

// A game's set-up takes a league's grading once for its pitchers: through
// the memo, a pass whose pitchers' leagues alternate grades each as the
// direct ask does, and the leagues' grades differ, so a grading left from
// the last league would show.
TEST_F(StarterGrade, AGradingTakenForALeagueGradesAsTheDirectAsk)
{
    LEAGUE &single_a = add_league(LEAGUE_LEVEL_SINGLE_A);
    single_a.ml_equivalencies_k = 0.9;
    const LEAGUE &college = add_league(LEAGUE_LEVEL_COLLEGE);
    // Two good pitches and a decent third in the main league.
    give_pitches(&pitcher, {{PITCH::FASTBALL, 50}, {PITCH::SLIDER, 50}, {PITCH::CURVEBALL, 20}});
    const int32_t pass[] = {main_league->league_id, college.league_id, college.league_id, single_a.league_id,
                            main_league->league_id, single_a.league_id};
    STARTER_GRADING_MEMO memo;
    std::vector<int> grades;
    for (const int32_t league_id : pass) {
        const int asked = pitcher.get_starting_pitcher_grade(league_id, false);
        EXPECT_EQ(starting_pitcher_grade(pitcher, memo.of(league_id), false), asked) << league_id;
        EXPECT_EQ(starting_pitcher_grade(pitcher, starter_grading_in(league_id, true), true),
                  pitcher.get_starting_pitcher_grade(league_id, true));
        grades.push_back(asked);
    }
    EXPECT_EQ(grades[0], 2);
    EXPECT_EQ(grades[1], 4);
    EXPECT_NE(grades[3], grades[0]);
    EXPECT_NE(grades[3], grades[1]);
}

// The grade follows every figure it reads, asked again for the same pitcher:
// after a first grade, each row changes one of them, unmarked, and the next
// ask must give what a pitcher never graded before gives (and the row must
// move the grade, to show the change).
TEST_F(StarterGrade, FollowsEveryInputBetweenAsks)
{
    LEAGUE &other = add_league(LEAGUE_LEVEL_MAJOR);   // league 2
    PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
    pitcher.player_id = 4242;
    // Two good pitches and a decent third at H 65: grade 2.
    const auto reset = [&] {
        main_league->avg_rating_stuff = 100;
        main_league->avg_rating_overall = 100;
        main_league->avg_rating_control = main_league->avg_rating_movement = 0;
        main_league->player_creation_modifier_stuff = 1.0;
        main_league->ml_equivalencies_k = 1.0;
        other.league_level = LEAGUE_LEVEL_MAJOR;
        other.avg_rating_stuff = 60;
        other.avg_rating_overall = 50;
        other.ml_equivalencies_k = 1.0;
        pitcher.league_id = 1;
        ratings = PITCHING_RATINGS();
        ratings.misc = {10, 80, 0, 0};
        give_pitches(&pitcher, {{PITCH::FASTBALL, 50}, {PITCH::SLIDER, 50}, {PITCH::CURVEBALL, 20}});
    };
    // Qualities 60 and 58 are good only at the command pitcher's H of 33.
    const auto command_pitcher = [&] {
        main_league->avg_rating_control = main_league->avg_rating_movement = 50;
        ratings.overall = {80, 100, 100, 0, 0, 0};
        ratings.pitches = PITCH_SET();
        ratings.pitches[PITCH::CHANGEUP] = 60;
        ratings.pitches[PITCH::CIRCLECHANGE] = 58;
        ratings.pitches_talent = ratings.pitches;
    };
    const auto nothing = [] {};
    struct CASE {
        const char *what;
        std::function<void()> prepare;
        std::function<void()> change;
        bool potential_first = false;
        bool potential_then = false;
    };
    const std::vector<CASE> cases = {
        {"velocity", nothing, [&] { ratings.misc.velocity = 20; }},
        {"one pitch", nothing, [&] { ratings.pitches[PITCH::CURVEBALL] = 70; }},
        {"one talent pitch, asked for the potential", nothing,
         [&] { ratings.pitches_talent[PITCH::CURVEBALL] = 70; }, true, true},
        {"talent knuckleball makes a command pitcher", command_pitcher,
         [&] { ratings.pitches_talent[PITCH::KNUCKLEBALL] = 1; }},
        {"main average control",
         [&] {
             command_pitcher();
             ratings.pitches_talent[PITCH::KNUCKLEBALL] = 1;
         },
         [&] { main_league->avg_rating_control = 150; }},
        {"main average stuff", nothing, [&] { main_league->avg_rating_stuff = 60; }},
        {"grading league's k", [&] { pitcher.league_id = 2; }, [&] { other.ml_equivalencies_k = 0.5; }},
        // H is 1 at both levels; only the count of good pitches needed moves.
        {"level, rookie to college",
         [&] {
             pitcher.league_id = 2;
             other.league_level = LEAGUE_LEVEL_ROOKIE;
             ratings.pitches[PITCH::CURVEBALL] = 0;
         },
         [&] { other.league_level = LEAGUE_LEVEL_COLLEGE; }},
        // The other league's figures are the main one's: only which is main,
        // and so whether his league's k counts, moves.
        {"main league switched",
         [&] {
             other.avg_rating_stuff = 100;
             main_league->ml_equivalencies_k = 0.5;
         },
         [&] { other.avg_rating_overall = 150; }},
        {"stuff modifier with average stuff 0",
         [&] {
             main_league->avg_rating_stuff = 0;
             main_league->player_creation_modifier_stuff = 1.3;
         },
         [&] { main_league->player_creation_modifier_stuff = 0.8; }},
        {"potential after actual", [&] { ratings.pitches_talent[PITCH::SINKER] = 70; }, nothing, false, true},
        {"actual after potential", [&] { ratings.pitches_talent[PITCH::SINKER] = 70; }, nothing, true, false},
    };
    int32_t never_graded_id = 900000;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.prepare();
        const int first = pitcher.get_starting_pitcher_grade(0, c.potential_first);
        c.change();
        PLAYER fresh;
        fresh.player_id = never_graded_id++;
        fresh.league_id = pitcher.league_id;
        fresh.true_pitching_ratings = ratings;
        const int expected = fresh.get_starting_pitcher_grade(0, c.potential_then);
        EXPECT_NE(expected, first);
        EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, c.potential_then), expected);
    }
}

// A pitcher graded in more leagues than he keeps grades for, round and round,
// then with other pitches: each ask gives what a pitcher never graded before
// gives.
TEST_F(StarterGrade, GradesKeptForSeveralLeaguesFollowHisPitches)
{
    std::vector<int32_t> leagues = {main_league->league_id};
    for (const uint8_t level : {LEAGUE_LEVEL_TRIPLE_A, LEAGUE_LEVEL_DOUBLE_A, LEAGUE_LEVEL_SINGLE_A,
                                LEAGUE_LEVEL_SHORT_SEASON_A, LEAGUE_LEVEL_ROOKIE}) {
        LEAGUE &league = add_league(level);
        league.ml_equivalencies_k = 0.7 + 0.05 * static_cast<double>(leagues.size());
        leagues.push_back(league.league_id);
    }
    ASSERT_GT(leagues.size(), static_cast<size_t>(PLAYER::KEPT_STARTER_GRADINGS));
    int32_t never_graded_id = 800000;
    const auto fresh_grade = [&](int32_t league_id) {
        PLAYER fresh;
        fresh.player_id = never_graded_id++;
        fresh.league_id = pitcher.league_id;
        fresh.true_pitching_ratings = pitcher.true_pitching_ratings;
        return fresh.get_starting_pitcher_grade(league_id, false);
    };
    // The leagues last graded come first after the change, while their
    // grades of the old pitches are still kept.
    give_pitches(&pitcher, {{PITCH::FASTBALL, 50}, {PITCH::SLIDER, 50}, {PITCH::CURVEBALL, 20}});
    std::vector<int> before;
    for (int round = 0; round < 2; ++round)
        for (const int32_t league_id : leagues) {
            SCOPED_TRACE(league_id);
            const int grade = pitcher.get_starting_pitcher_grade(league_id, false);
            EXPECT_EQ(fresh_grade(league_id), grade);
            EXPECT_EQ(pitcher.get_starting_pitcher_grade(league_id, false), grade);
            before.push_back(grade);
        }
    give_pitches(&pitcher, {{PITCH::FASTBALL, 30}, {PITCH::SLIDER, 25}});
    std::vector<int> after;
    for (auto league = leagues.rbegin(); league != leagues.rend(); ++league) {
        SCOPED_TRACE(*league);
        after.push_back(pitcher.get_starting_pitcher_grade(*league, false));
        EXPECT_EQ(fresh_grade(*league), after.back());
    }
    EXPECT_NE(std::vector<int>(before.rbegin(), before.rbegin() + static_cast<long>(leagues.size())), after);
}

// Pitchers drawn around the main league's figures, each graded in a league
// of every level, of his pitches and of his talent, before and after a small
// move of those figures: where the grades are said to agree, each is the
// same after the move. Enough moves agree to count (most change no
// threshold), and some that are not said to agree change a grade.
TEST_F(StarterGrade, GradesSaidToAgreeAcrossAMoveOfTheMainFiguresAreTheSame)
{
    std::vector<int32_t> leagues = {main_league->league_id};
    for (const uint8_t level : {LEAGUE_LEVEL_TRIPLE_A, LEAGUE_LEVEL_DOUBLE_A, LEAGUE_LEVEL_SINGLE_A,
                                LEAGUE_LEVEL_SHORT_SEASON_A, LEAGUE_LEVEL_ROOKIE})
        leagues.push_back(add_league(level).league_id);
    uint32_t state = 12345;
    const auto draw = [&](int low, int high) {
        state = state * 1103515245u + 12345u;
        return low + static_cast<int>((state >> 8) % static_cast<uint32_t>(high - low + 1));
    };
    const auto set_figures = [&](const STARTER_GRADE_FIGURES &figures) {
        main_league->avg_rating_stuff = figures.stuff;
        main_league->avg_rating_movement = figures.movement;
        main_league->avg_rating_control = figures.control;
        main_league->player_creation_modifier_stuff = figures.stuff_modifier;
    };
    int32_t never_graded_id = 700000;
    const auto grades_of = [&](const PLAYER &pitcher) {
        std::vector<int> grades;
        for (const int32_t league_id : leagues)
            for (const bool potential : {false, true}) {
                PLAYER fresh;
                fresh.player_id = never_graded_id++;
                fresh.league_id = pitcher.league_id;
                fresh.true_pitching_ratings = pitcher.true_pitching_ratings;
                grades.push_back(fresh.get_starting_pitcher_grade(league_id, potential));
            }
        return grades;
    };
    int agreed = 0;
    int changed = 0;
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const STARTER_GRADE_FIGURES was = {draw(0, 1) ? draw(60, 110) : 0, draw(20, 60), draw(20, 60),
                                           draw(0, 1) ? 1.0 : 0.9};
        STARTER_GRADE_FIGURES now = was;
        now.stuff = std::max(0, now.stuff + draw(-2, 2));
        now.movement += draw(-2, 2);
        now.control += draw(-2, 2);
        if (draw(0, 9) == 0)
            now.stuff_modifier = 1.2;
        PLAYER pitcher;
        pitcher.position = POSITION_PITCHER;
        pitcher.league_id = main_league->league_id;
        PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
        ratings.misc.velocity = static_cast<uint8_t>(draw(5, 15));
        ratings.misc.stamina = static_cast<uint8_t>(draw(0, 3) == 0 ? draw(20, 49) : draw(50, 100));
        for (PITCHING_RATING_SET *set : {&ratings.overall, &ratings.talent}) {
            set->stuff = static_cast<uint8_t>(was.stuff + draw(-5, 5));
            set->movement = static_cast<uint8_t>(was.movement + draw(-5, 10));
            set->control = static_cast<uint8_t>(was.control + draw(-5, 10));
        }
        for (PITCH_SET *pitches : {&ratings.pitches, &ratings.pitches_talent})
            for (int pitch = 0; pitch < PITCH_COUNT; ++pitch)
                if (draw(0, 3) == 0)
                    pitches->rating[pitch] = static_cast<uint8_t>(draw(1, 80));
        set_figures(was);
        const std::vector<int> before = grades_of(pitcher);
        set_figures(now);
        const std::vector<int> after = grades_of(pitcher);
        if (starter_grades_agree(pitcher, was, now)) {
            ++agreed;
            EXPECT_EQ(after, before);
        } else if (after != before) {
            ++changed;
        }
    }
    EXPECT_GT(agreed, 1000);
    EXPECT_GT(changed, 100);
}

TEST(StarterGradeWithoutLeague, IsOne)
{
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    pitcher.true_pitching_ratings.misc.stamina = 90;
    EXPECT_EQ(pitcher.get_starting_pitcher_grade(0, false), 1);
    EXPECT_EQ(starting_pitcher_grade(pitcher, starter_grading_in(1, false), false), 1);
    pitcher.true_pitching_ratings.misc.stamina = 20;
    EXPECT_EQ(starting_pitcher_grade(pitcher, starter_grading_in(1, false), false), 0);
}

// A pitcher of stamina 100 on team 1 of league 1; the complete coaching
// system is off, so recovery skill is 100 and the common end keeps values.
class PitcherFatigue : public ValuesLeague {
protected:
    PitcherFatigue()
    {
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        add_team(1);
        world().use_coaches = 0;
        pitcher.position = POSITION_PITCHER;
        pitcher.role = 11;
        pitcher.team_id = 1;
        pitcher.league_id = 1;
        pitcher.true_pitching_ratings.misc.stamina = 100;
    }

    FATIGUE_STATE state_of(const std::vector<uint16_t> &window)
    {
        for (int day = 0; day < FATIGUE_DAYS; ++day)
            pitcher.fatigue_pitches[day] = window[day];
        FATIGUE_STATE state;
        pitcher.get_fatigue_state(&state, false);
        return state;
    }

    LEAGUE *league = nullptr;
    PLAYER pitcher;
};

TEST_F(PitcherFatigue, StarterAfterHeavyOutingByStaminaSetting)
{
    // "Normal": capacity 107, and 110 pitches yesterday stay under W = 120.
    league->strategy.strategy_pitcher_stamina = 0;
    FATIGUE_STATE state = state_of({0, 0, 0, 0, 110, 0});
    EXPECT_EQ(state.capacity, 107);
    EXPECT_EQ(state.pitches_available, 11);   // 107 less round(0.9 x 107) for one day of rest
    EXPECT_EQ(state.tired, 1);
    state = state_of({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(state.pitches_available, 107);
    EXPECT_DOUBLE_EQ(state.rested_percent, 100);
    EXPECT_EQ(state.tired, 0);

    // "Very Low": W = 100, so the 10 pitches above it come off the 84
    // available before the rest rule keeps 0.9 of them (67, not 76).
    league->strategy.strategy_pitcher_stamina = -2;
    state = state_of({110, 0, 0, 0, 0, 0});
    EXPECT_EQ(state.capacity, 102);
    EXPECT_EQ(state.pitches_available, 67);
    // The same outing yesterday leaves nothing.
    EXPECT_EQ(state_of({0, 0, 0, 0, 110, 0}).pitches_available, 0);
}

TEST_F(PitcherFatigue, RelieverOfFourDaysRunningIsTired)
{
    pitcher.role = 12;
    const FATIGUE_STATE rested = state_of({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rested.tired, 0);
    const FATIGUE_STATE state = state_of({0, 20, 20, 20, 20, 0});
    EXPECT_LT(state.pitches_available, state.capacity / 2);
    EXPECT_EQ(state.tired, 1);
    // A heavy outing puts even a reliever under the starter rules.
    EXPECT_EQ(rested.capacity, 50);
    EXPECT_EQ(state_of({0, 0, 0, 0, 0, 71}).capacity, 103);
}

TEST_F(PitcherFatigue, DoctorsRestSkillScalesWhatIsLeft)
{
    league->strategy.strategy_pitcher_stamina = 0;
    world().use_coaches = 1;   // no doctor: w = 0, 0.9 of what is left
    EXPECT_EQ(state_of({0, 0, 0, 0, 110, 0}).pitches_available, 10);
    EXPECT_EQ(state_of({0, 0, 0, 0, 0, 0}).pitches_available, 107);   // fully rested is not scaled

    // The organization's doctor with rest skill 100 keeps all 11.
    TEAM &organization = add_team(1);
    COACH *doctor = add_coach();
    doctor->heal_rest = 100;
    organization.doctor = doctor->player_id;
    pitcher.organization_id = organization.team_id;
    EXPECT_EQ(state_of({0, 0, 0, 0, 110, 0}).pitches_available, 11);
}

TEST_F(PitcherFatigue, RelieverWindowsByRunsAndDaysSince)
{
    // Capacity 50 ("Low"), 125 pitches in six days; each outing of 10 is
    // under half the capacity, a day of rest more.
    pitcher.role = 12;
    struct CASE {
        std::vector<uint16_t> window;
        int available;
    };
    const CASE cases[] = {
        {{0, 0, 10, 10, 10, 0}, 12},    // a run of 3 ending yesterday: 50 x 1.2, halved, x 0.4
        {{10, 10, 0, 0, 0, 10}, 30},    // today alone; the longest run is the first two days: x 0.6
        {{10, 10, 10, 10, 0, 0}, 14},   // the run of 4 ended two days ago: x 1.4, x 0.2
        {{0, 0, 10, 10, 10, 10}, 4},    // a run of 4 ending today: x 0.4, x 0.2
        {{10, 0, 0, 0, 0, 0}, 50},      // five idle days: x 2.0, x 0.8, kept to the capacity
    };
    for (const CASE &c : cases) {
        const FATIGUE_STATE state = state_of(c.window);
        EXPECT_EQ(state.capacity, 50);
        EXPECT_EQ(state.pitches_available, c.available) << c.window[0] << c.window[1] << c.window[2] << c.window[3]
                                                        << c.window[4] << c.window[5];
    }
}

// A game's set-up looks the rules up once and passes them down: in one pass
// over pitchers of two teams, of two leagues and two organizations, each must
// get his own team's and doctor's, as asking for each alone does.
TEST_F(PitcherFatigue, RulesPassedDownFollowEachPitchersTeamAndOrganization)
{
    world().use_coaches = 1;
    league->strategy.strategy_pitcher_stamina = 0;
    LEAGUE &other_league = add_league(LEAGUE_LEVEL_MAJOR);
    other_league.strategy.strategy_pitcher_stamina = -2;
    other_league.strategy.strategy_rotation_size = 2;
    TEAM &other_team = add_team(other_league.league_id);
    COACH *doctor = add_coach();
    doctor->heal_rest = 100;
    TEAM &organization = add_team(other_league.league_id);
    organization.doctor = doctor->player_id;

    PLAYER same_team_other_organization;
    PLAYER other_team_same_organization;
    for (PLAYER *player : {&same_team_other_organization, &other_team_same_organization}) {
        player->position = POSITION_PITCHER;
        player->role = pitcher.role;
        player->team_id = pitcher.team_id;
        player->true_pitching_ratings.misc.stamina = pitcher.true_pitching_ratings.misc.stamina;
    }
    same_team_other_organization.organization_id = organization.team_id;
    other_team_same_organization.team_id = other_team.team_id;
    PLAYER *pass[] = {&pitcher, &same_team_other_organization, &pitcher, &other_team_same_organization, &pitcher};
    PITCHER_REST_RULES_MEMO memo;
    for (const uint16_t yesterday : {110, 40}) {
        for (PLAYER *each : pass) {
            each->fatigue_pitches[FATIGUE_DAYS - 2] = yesterday;
            FATIGUE_STATE asked;
            FATIGUE_STATE passed;
            each->get_fatigue_state(&asked, false);
            get_pitcher_fatigue_state(*each, &passed, memo.of(each->team_id, each->organization_id));
            EXPECT_EQ(passed.pitches_available, asked.pitches_available) << each->team_id << each->organization_id;
            EXPECT_EQ(passed.capacity, asked.capacity);
            EXPECT_EQ(passed.tired, asked.tired);
            EXPECT_DOUBLE_EQ(passed.rested_percent, asked.rested_percent);
        }
    }
    // The pass saw three different states: the doctor's, and the other league's.
    FATIGUE_STATE own;
    FATIGUE_STATE doctored;
    FATIGUE_STATE other;
    for (PLAYER *each : pass)
        each->fatigue_pitches[FATIGUE_DAYS - 2] = 110;
    EXPECT_EQ(pitcher.get_fatigue_state(&own, false)->pitches_available, 10);
    EXPECT_EQ(same_team_other_organization.get_fatigue_state(&doctored, false)->pitches_available, 11);
    EXPECT_NE(other_team_same_organization.get_fatigue_state(&other, false)->capacity, own.capacity);
}

// A pitcher's state is kept on him between asks: each change of what it is
// worked out from, in place on the same pitcher, must give the state a
// pitcher who was never asked gets, and each change here moves the state.
TEST_F(PitcherFatigue, AKeptStateFollowsEachChangeOfWhatItIsWorkedOutFrom)
{
    PITCHER_REST_RULES rules;
    rules.stamina_setting = 0;
    rules.stamina_factor = 1.15;
    rules.recovery = 100;
    const auto fresh_state = [&] {
        PLAYER fresh;
        fresh.position = POSITION_PITCHER;
        fresh.role = pitcher.role;
        fresh.true_pitching_ratings = pitcher.true_pitching_ratings;
        std::copy(std::begin(pitcher.fatigue_pitches), std::end(pitcher.fatigue_pitches), fresh.fatigue_pitches);
        FATIGUE_STATE state;
        get_pitcher_fatigue_state(fresh, &state, rules);
        return state;
    };
    const struct STEP {
        const char *what;
        std::function<void()> change;
    } steps[] = {
        {"as made", [] {}},
        {"90 pitches two days ago", [&] { pitcher.fatigue_pitches[FATIGUE_DAYS - 3] = 90; }},
        {"a two-man rotation", [&] { rules.rotation_size = 2; }},
        {"the doctor's recovery", [&] { rules.recovery = 300; }},
        {"less stamina", [&] { pitcher.true_pitching_ratings.misc.stamina = 70; }},
        {"a knuckleball", [&] { pitcher.true_pitching_ratings.pitches[PITCH::KNUCKLEBALL] = 40; }},
        {"the outing out of the window", [&] { pitcher.fatigue_pitches[FATIGUE_DAYS - 3] = 0; }},
        {"a reliever's role", [&] { pitcher.role = 12; }},
        {"ten pitches today", [&] { pitcher.fatigue_pitches[FATIGUE_DAYS - 1] = 10; }},
        {"a higher stamina setting", [&] { rules.stamina_setting = 1; }},
        {"a higher stamina factor", [&] { rules.stamina_factor = 1.6; }},
        {"a day earlier in the window", [&] { pitcher.fatigue_pitches[0] = 150; }},
    };
    FATIGUE_STATE last;
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        FATIGUE_STATE kept;
        get_pitcher_fatigue_state(pitcher, &kept, rules);
        const FATIGUE_STATE fresh = fresh_state();
        EXPECT_EQ(kept.pitches_available, fresh.pitches_available);
        EXPECT_EQ(kept.capacity, fresh.capacity);
        EXPECT_EQ(kept.tired, fresh.tired);
        EXPECT_DOUBLE_EQ(kept.rested_percent, fresh.rested_percent);
        if (&step != steps) {
            EXPECT_TRUE(kept.pitches_available != last.pitches_available || kept.capacity != last.capacity)
                << kept.pitches_available << " of " << kept.capacity;
        }
        last = kept;
        // Asked again unchanged, the same state.
        FATIGUE_STATE again;
        get_pitcher_fatigue_state(pitcher, &again, rules);
        EXPECT_EQ(again.pitches_available, kept.pitches_available);
        EXPECT_DOUBLE_EQ(again.rested_percent, kept.rested_percent);
    }
}

// Every pattern of the six days pitched, bit d for day d: a reliever's runs
// and days since, and a starter's days since and total, as they have always
// been read.
TEST_F(PitcherFatigue, EveryPatternOfDaysPitched)
{
    const struct {
        uint8_t role;
        uint16_t pitches_a_day;
        int available[64];
    } cases[] = {
        {12, 10, {50, 50, 50, 50, 50, 50, 48, 32, 50, 50, 50, 42, 42, 42, 28, 14, 48, 48, 48, 36, 48, 48,
                  36, 24, 25, 25, 25, 25, 12, 12, 5,  0,  40, 40, 40, 30, 40, 40, 30, 20, 40, 40, 40, 30,
                  30, 30, 20, 10, 21, 21, 21, 21, 21, 21, 21, 14, 10, 10, 10, 10, 4,  4,  0,  0}},
        {11, 30, {103, 103, 93, 93, 72, 72, 72, 72, 41, 41, 41, 41, 41, 41, 41, 34, 10, 10, 10, 10, 10, 10,
                  10,  9,   10, 10, 10, 9,  10, 9,  9,  6,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                  0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    };
    for (const auto &c : cases) {
        pitcher.role = c.role;
        for (unsigned pattern = 0; pattern < 64; ++pattern) {
            std::vector<uint16_t> window(FATIGUE_DAYS);
            for (int day = 0; day < FATIGUE_DAYS; ++day)
                window[day] = (pattern >> day) & 1 ? c.pitches_a_day : 0;
            EXPECT_EQ(state_of(window).pitches_available, c.available[pattern])
                << "role " << int(c.role) << ", pattern " << pattern;
        }
    }
}

TEST(PositionPlayerFatigue, TiredAbovePointsLimit)
{
    PLAYER player;
    player.position = 6;
    player.age = 25;
    player.personality_work_ethic = 100;   // limit 195
    struct CASE {
        uint16_t points;
        double rested;
        uint8_t tired;
    };
    for (const CASE &c : {CASE{195, 100, 0}, CASE{196, 100, 1}, CASE{295, 50, 1}, CASE{395, 0, 1}, CASE{600, 0, 1}}) {
        SCOPED_TRACE(c.points);
        player.fatigue_points = c.points;
        FATIGUE_STATE state;
        player.get_fatigue_state(&state, false);
        EXPECT_DOUBLE_EQ(state.rested_percent, c.rested);
        EXPECT_EQ(state.tired, c.tired);
        EXPECT_EQ(state.pitches_available, POSITION_PLAYER_PITCHES_AVAILABLE);
        EXPECT_EQ(state.capacity, 0);
    }
}

class Availability : public ValuesLeague {
protected:
    Availability()
    {
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        player.position = 6;
        player.league_id = 1;
        player.age = 25;
        player.personality_work_ethic = 100;
    }

    LEAGUE *league = nullptr;
    PLAYER player;
};

TEST_F(Availability, FollowsInjurySuspensionAndBench)
{
    struct CASE {
        const char *what;
        void (*set_up)(PLAYER *, LEAGUE *);
        bool available;
    };
    const std::vector<CASE> cases = {
        {"healthy", [](PLAYER *, LEAGUE *) {}, true},
        {"on the disabled list", [](PLAYER *p, LEAGUE *) { p->injury_is_injured = 1; p->is_on_dl = 1; }, false},
        {"day-to-day, effect 20",
         [](PLAYER *p, LEAGUE *) { p->injury_is_injured = 1; p->injury_dtd_injury = 1; p->dtd_injury_effect = 20; },
         true},
        {"day-to-day, effect 21",
         [](PLAYER *p, LEAGUE *) { p->injury_is_injured = 1; p->injury_dtd_injury = 1; p->dtd_injury_effect = 21; },
         false},
        {"removed from the game", [](PLAYER *p, LEAGUE *) { p->removed_from_game = 1; }, false},
        {"benched for a day", [](PLAYER *p, LEAGUE *) { p->strategy_bench_days = 1; }, false},
        {"suspended in the season", [](PLAYER *p, LEAGUE *) { p->is_suspended = 1; }, false},
        {"suspended in spring training",
         [](PLAYER *p, LEAGUE *l) { p->is_suspended = 1; l->league_state = LEAGUE_STATE_SPRING_TRAINING; }, true},
        {"suspended without a league", [](PLAYER *p, LEAGUE *) { p->is_suspended = 1; p->league_id = 9; }, false},
        {"tired, rest not required", [](PLAYER *p, LEAGUE *) { p->fatigue_points = 300; }, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER subject;
        subject.position = player.position;
        subject.league_id = player.league_id;
        subject.age = player.age;
        subject.personality_work_ethic = player.personality_work_ethic;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        c.set_up(&subject, league);
        EXPECT_EQ(subject.is_available_to_play(false), c.available);
    }
    player.fatigue_points = 300;
    EXPECT_FALSE(player.is_available_to_play(true));
    player.fatigue_points = 100;
    EXPECT_TRUE(player.is_available_to_play(true));
}

TEST(ConditionCode, FirstMatchWins)
{
    struct CASE {
        const char *what;
        void (*set_up)(PLAYER *);
        int16_t code;
    };
    const std::vector<CASE> cases = {
        {"nothing", [](PLAYER *) {}, CONDITION_NORMAL},
        {"hot", [](PLAYER *p) { p->recent_form_a = 1; }, CONDITION_HOT},
        {"cold", [](PLAYER *p) { p->recent_form_b = 1; }, CONDITION_COLD},
        {"benched beats hot", [](PLAYER *p) { p->strategy_bench_days = 2; p->recent_form_a = 1; }, CONDITION_BENCHED},
        {"rested 60 %", [](PLAYER *p) { p->fatigue_points = 275; p->strategy_bench_days = 2; }, CONDITION_TIRED},
        {"rested 30 %", [](PLAYER *p) { p->fatigue_points = 335; }, CONDITION_EXHAUSTED},
        {"injured", [](PLAYER *p) { p->injury_is_injured = 1; p->fatigue_points = 335; }, CONDITION_INJURED},
        {"day-to-day", [](PLAYER *p) { p->injury_is_injured = 1; p->injury_dtd_injury = 1; }, CONDITION_DAY_TO_DAY},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER player;
        player.position = 6;
        player.age = 25;
        player.personality_work_ethic = 100;
        player.aux_1 = 99;
        c.set_up(&player);
        player.update_condition_code();
        EXPECT_EQ(player.condition_code(), c.code);
        EXPECT_EQ(player.aux_1, c.code);   // the stored spare field holds it
    }
}

TEST(FatigueWindow, DaysSincePitchedAndDailyShift)
{
    PLAYER player;
    player.position = POSITION_PITCHER;
    EXPECT_EQ(player.get_days_since_pitched(), 6);
    player.fatigue_pitches[5] = 30;
    EXPECT_EQ(player.get_days_since_pitched(), 0);

    player.fatigue_pitches[2] = 90;
    player.fatigue_pitches[5] = 0;
    EXPECT_EQ(player.get_days_since_pitched(), 3);

    player.fatigue_pitches[0] = 11;
    player.fatigue_pitches[5] = 40;
    player.changed = 0;
    player.shift_fatigue_window();
    const uint16_t shifted[FATIGUE_DAYS] = {0, 90, 0, 0, 40, 0};
    for (int day = 0; day < FATIGUE_DAYS; ++day)
        EXPECT_EQ(player.fatigue_pitches[day], shifted[day]) << "day " << day;
    EXPECT_EQ(player.changed, 1);
    EXPECT_EQ(player.get_days_since_pitched(), 1);
}

// Pitches on any one day of the window move it on a day and mark the change.
TEST(FatigueWindow, PitchesOnAnyDayShiftTheWindow)
{
    for (int day = 0; day < FATIGUE_DAYS; ++day) {
        SCOPED_TRACE(day);
        PLAYER player;
        player.fatigue_pitches[day] = 25;
        player.fatigue_played_today = 1;
        player.changed = 0;
        player.shift_fatigue_window();
        for (int at = 0; at < FATIGUE_DAYS; ++at)
            EXPECT_EQ(player.fatigue_pitches[at], day > 0 && at == day - 1 ? 25 : 0) << "at " << at;
        EXPECT_EQ(player.changed, 1);
    }
}

TEST(FatigueWindow, PointsFallOnDaysNotPlayed)
{
    PLAYER player;
    player.changed = 0;
    player.shift_fatigue_window();
    EXPECT_EQ(player.changed, 0);   // nothing moved

    player.fatigue_points = 200;
    player.fatigue_played_today = 1;
    player.shift_fatigue_window();
    EXPECT_EQ(player.fatigue_points, 200);
    EXPECT_EQ(player.fatigue_played_today, 0);
    EXPECT_EQ(player.changed, 0);

    player.shift_fatigue_window();
    EXPECT_EQ(player.fatigue_points, 50);
    EXPECT_EQ(player.changed, 1);
    player.shift_fatigue_window();
    EXPECT_EQ(player.fatigue_points, 0);
}

}   // namespace
