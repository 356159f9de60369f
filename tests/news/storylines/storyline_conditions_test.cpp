// storyline_conditions_test.cpp - condition lists: which evaluator answers
// which codes, the ignore switch, the storyline- and article-level checks
// with their own codes, and the cheap-first order giving the list order's
// result.
#include "news/storylines/storyline_conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "condition_scene.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_condition_tests.h"
#include "news/storylines/storyline_engine.h"
#include "support/test_home.h"

namespace {

using CONDITIONS = std::vector<STORYLINE_CONDITION>;
using TYPE = STORYLINE_DATA_OBJECT_TYPE;

// Builds one list from several named conditions, keeping the order given. Each name is looked up
// by condition_list, which returns a list itself, and just its first entry is taken, so a name
// must yield at least one condition.
CONDITIONS named(std::initializer_list<std::pair<const char *, int16_t>> entries)
{
    CONDITIONS list;
    for (const auto &[name, argument] : entries)
        list.push_back(condition_list(name, argument).front());
    return list;
}

// Binds a league, a player and a team, in that order, to slots 0 to 2 of one storyline. The order
// matters: the storyline and article checks expect the league in the first slot, and tests swap
// slots to break that.
class StorylineConditionLists : public TestHomeFixture {
protected:
    StorylineConditionLists()
    {
        slots[0] = {scene.league, TYPE::LEAGUE, scene.league->league_id};
        slots[1] = {static_cast<PERSON *>(scene.player), TYPE::PLAYER, scene.player->player_id};
        slots[2] = {scene.team, TYPE::TEAM, scene.team->team_id};
        // The storyline holds the address of slots, not a copy, so a test can edit a slot later
        // and the next check sees the change without binding again.
        storyline.subject_binding = &slots;
        // The usage intervals are measured back from this shared date, 25 July 2010, so july(15)
        // means ten days ago.
        storyline_step_date().set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2010), CALENDAR_DAY(25));
    }
    // The step date outlives the fixture, so it is put back to a default date here; otherwise the
    // next test would start in July 2010.
    ~StorylineConditionLists() override { storyline_step_date() = CALENDAR_DATE(); }

    // A healthy team mate of the player.
    PLAYER *add_team_mate()
    {
        auto mate = std::make_unique<PLAYER>();
        // The plain pointer is taken before the move, because the database owns the player
        // afterwards and mate is left empty.
        PLAYER *added = mate.get();
        scene.database.add_player(std::move(mate));
        added->set_team(scene.team->team_id, scene.team->team_id, scene.league->league_id);
        // Filling slot 3 is what makes the mate a subject of the article checks; being on the same
        // team would not bind him to the storyline.
        slots[3] = {static_cast<PERSON *>(added), TYPE::TEAM_MATE, added->player_id};
        return added;
    }

    // The default last_start is an empty date, which the interval condition treats as never
    // started.
    bool storyline_passes(const CONDITIONS &conditions, const CALENDAR_DATE &last_start = {})
    {
        return check_storyline_conditions(&scene.database, storyline, last_start, conditions);
    }
    bool article_passes(const CONDITIONS &conditions, const CALENDAR_DATE &last_used = {})
    {
        return check_article_conditions(&scene.database, storyline, last_used, conditions);
    }

    // Same month and year as the step date, so the day alone decides how long ago a use was.
    static CALENDAR_DATE july(int day)
    {
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2010), CALENDAR_DAY(day));
        return date;
    }

    // Members are destroyed in reverse order, so the storyline goes before the slots it points at,
    // and the slots before the scene that supplies their subjects.
    CONDITION_SCENE scene;
    STORYLINE_SUBJECT_SLOTS slots;
    STORYLINE storyline;
};

TEST_F(StorylineConditionLists, AnEmptyListPassesAndNoSubjectFails)
{
    DATABASE *db = &scene.database;
    // The same person condition serves all four evaluators. Teams and leagues do not answer its
    // family, yet they still fail below, so the missing subject counts before any code is looked
    // at.
    const CONDITIONS any = named({{"person_age_min", 0}});
    EXPECT_TRUE(check_player_conditions(db, nullptr, {}));
    EXPECT_TRUE(check_team_conditions(db, nullptr, {}));
    EXPECT_TRUE(check_league_conditions(db, nullptr, {}));
    EXPECT_TRUE(check_coach_conditions(db, nullptr, {}));
    EXPECT_FALSE(check_player_conditions(db, nullptr, any));
    EXPECT_FALSE(check_team_conditions(db, nullptr, any));
    EXPECT_FALSE(check_league_conditions(db, nullptr, any));
    EXPECT_FALSE(check_coach_conditions(db, nullptr, any));
    // The single-condition form has no empty list to pass, so a null person and a null condition
    // both fail.
    EXPECT_FALSE(check_person_condition(nullptr, db, &any.front()));
    EXPECT_FALSE(check_person_condition(scene.player, db, nullptr));
}

TEST_F(StorylineConditionLists, EachEvaluatorAnswersItsOwnFamilies)
{
    DATABASE *db = &scene.database;
    // Each list fails wherever its code is answered.
    const CONDITIONS player_code = named({{"player_is_injured", 1}});
    const CONDITIONS person_code = named({{"person_nation_id", CONDITION_SCENE::PLAYER_NATION}});
    const CONDITIONS team_code = named({{"team_record_max", 0}});
    const CONDITIONS league_code = named({{"league_year", 1999}});
    const CONDITIONS world_code = named({{"world_year", 1999}});
    const CONDITIONS coach_code = named({{"coach_handle_veterans_min", 99}});
    const CONDITIONS owner_code = named({{"owner_patience_min", 99}});
    const CONDITIONS personnel_code = named({{"personnel_fa", 1}});
    // person_nation_id fails for a person of the given nation. The coach gets the player's nation
    // so that person_code fails for him as well, which proves that he answers it.
    scene.coach->nation_id = CONDITION_SCENE::PLAYER_NATION;

    EXPECT_FALSE(check_player_conditions(db, scene.player, player_code));
    EXPECT_FALSE(check_player_conditions(db, scene.player, person_code));
    // These lists would fail if their codes were tested, so a pass means the player evaluator
    // skipped them.
    for (const CONDITIONS *passing : {&team_code, &league_code, &world_code, &coach_code, &personnel_code})
        EXPECT_TRUE(check_player_conditions(db, scene.player, *passing));

    for (const CONDITIONS *failing : {&coach_code, &owner_code, &personnel_code, &person_code})
        EXPECT_FALSE(check_coach_conditions(db, scene.coach, *failing));
    EXPECT_TRUE(check_coach_conditions(db, scene.coach, player_code));

    EXPECT_FALSE(check_team_conditions(db, scene.team, team_code));
    for (const CONDITIONS *passing : {&player_code, &person_code, &league_code, &world_code})
        EXPECT_TRUE(check_team_conditions(db, scene.team, *passing));

    EXPECT_FALSE(check_league_conditions(db, scene.league, league_code));
    EXPECT_FALSE(check_league_conditions(db, scene.league, world_code));
    for (const CONDITIONS *passing : {&player_code, &person_code, &team_code})
        EXPECT_TRUE(check_league_conditions(db, scene.league, *passing));

    // This check answers person codes alone: the player code passes although the same player fails
    // it in check_player_conditions.
    EXPECT_FALSE(check_person_condition(scene.player, db, &person_code.front()));
    EXPECT_TRUE(check_person_condition(scene.player, db, &player_code.front()));

    // Codes of no family, and the storyline's own, pass everywhere.
    const CONDITIONS strays = {{0, 1}, {89, 1}, {90, 0}, {191, 1}, {-4, 1}, {79, 1}, {80, 30}};
    // A code that nobody answers counts as met, not as failed. The list holds a negative code too,
    // so the lookup must cope with values below zero.
    EXPECT_TRUE(check_player_conditions(db, scene.player, strays));
    EXPECT_TRUE(check_coach_conditions(db, scene.coach, strays));
    EXPECT_TRUE(check_team_conditions(db, scene.team, strays));
    EXPECT_TRUE(check_league_conditions(db, scene.league, strays));
}

TEST_F(StorylineConditionLists, IgnoringConditionsPassesEveryList)
{
    DATABASE *db = &scene.database;
    // No player can hold two positions at once, so the first two entries cannot both be met. The
    // rest give the other evaluators something to fail on, and the person condition stands last
    // because back() is used for the single check.
    const CONDITIONS impossible = named({{"player_position", 2}, {"player_position", 3}, {"team_record_max", 0},
                                         {"league_year", 1999}, {"coach_handle_veterans_min", 99},
                                         {"person_nation_id", CONDITION_SCENE::PLAYER_NATION}});
    // Shows that the list really fails before the switch is set; without this the passes below
    // would prove nothing.
    EXPECT_FALSE(check_player_conditions(db, scene.player, impossible));
    db->ignore_storyline_conditions = 1;
    EXPECT_TRUE(check_player_conditions(db, scene.player, impossible));
    EXPECT_TRUE(check_team_conditions(db, scene.team, impossible));
    EXPECT_TRUE(check_league_conditions(db, scene.league, impossible));
    EXPECT_TRUE(check_coach_conditions(db, scene.coach, impossible));
    EXPECT_TRUE(check_person_condition(scene.player, db, &impossible.back()));
    // A missing subject is still missing.
    EXPECT_FALSE(check_player_conditions(db, nullptr, impossible));
    EXPECT_FALSE(check_person_condition(nullptr, db, &impossible.back()));
}

TEST_F(StorylineConditionLists, StorylineLevelUsageCodes)
{
    const CONDITIONS interval = named({{"min_usage_interval_days", 30}});
    EXPECT_FALSE(storyline_passes(interval, july(15)));   // started 10 days ago
    EXPECT_TRUE(storyline_passes(interval));               // never started
    CALENDAR_DATE month_ago = july(25);
    // 25 July less 30 days is 25 June, exactly the interval. The check passes there, so the limit
    // is inclusive.
    month_ago.subtract_days(30);
    EXPECT_TRUE(storyline_passes(interval, month_ago));
    EXPECT_TRUE(storyline_passes(named({{"min_usage_interval_days", 0}}), july(24)));

    // Code 79 is no plain ceiling on the count: with three uses, argument 2 still passes. Of the
    // arguments tried just 1 fails, and it passes again once the count is back to 0.
    storyline.usage_count = 3;
    EXPECT_TRUE(storyline_passes({{79, 0}}));
    EXPECT_TRUE(storyline_passes({{79, 2}}));
    EXPECT_FALSE(storyline_passes({{79, 1}}));
    storyline.usage_count = 0;
    EXPECT_TRUE(storyline_passes({{79, 1}}));
}

TEST_F(StorylineConditionLists, StorylineLevelTestsItsLeagueOnly)
{
    EXPECT_FALSE(storyline_passes(named({{"league_year", 2011}})));
    EXPECT_TRUE(storyline_passes(named({{"league_year", 2010}, {"world_month", 7}})));
    // A player condition at this level is never tested.
    EXPECT_TRUE(storyline_passes(named({{"player_is_injured", 1}})));

    // The league is still bound, now in slot 2, but it is not searched for: any condition fails
    // when the first slot holds something else, while an empty list still passes.
    std::swap(slots[0], slots[2]);   // a team first
    EXPECT_FALSE(storyline_passes(named({{"league_year", 2010}})));
    EXPECT_TRUE(storyline_passes({}));
    // Without a binding there is no league to test, and this counts as a failure rather than as
    // nothing to check.
    storyline.subject_binding = nullptr;
    EXPECT_FALSE(storyline_passes(named({{"league_year", 2010}})));
}

// An interactive storyline needs its team run by a human manager even
// without conditions: its question would otherwise wait for ever.
TEST_F(StorylineConditionLists, AQuestionNeedsAHumanTeamEvenWithoutConditions)
{
    storyline.is_interactive = true;
    EXPECT_FALSE(storyline_passes({}));
    EXPECT_FALSE(storyline_passes(named({{"league_year", 2010}})));
    // A nonzero human_id is not enough. It must lead to an existing human manager, as the id
    // assigned two lines below does.
    scene.team->human_id = 5;   // names no manager
    EXPECT_FALSE(storyline_passes({}));
    scene.team->human_id = scene.add_human_manager()->player_id;
    EXPECT_TRUE(storyline_passes({}));
    EXPECT_TRUE(storyline_passes(named({{"league_year", 2010}})));

    slots[2] = STORYLINE_SUBJECT_SLOT();   // no team subject at all
    EXPECT_FALSE(storyline_passes({}));
    // Slot 2 is still blank here, so this pass shows that the team is required because of the
    // interactive flag alone.
    storyline.is_interactive = false;
    EXPECT_TRUE(storyline_passes({}));
}

TEST_F(StorylineConditionLists, ArticleConditionsHoldForEverySubject)
{
    const CONDITIONS injured = named({{"player_is_injured", 1}});
    // The player is the one player subject bound so far, so his injury decides the first result.
    scene.player->injury_is_injured = 1;
    EXPECT_TRUE(article_passes(injured));
    PLAYER *mate = add_team_mate();
    EXPECT_FALSE(article_passes(injured));   // the team mate is healthy
    mate->injury_is_injured = 1;
    EXPECT_TRUE(article_passes(injured));

    // Person codes apply to coaches too, team codes to every team subject.
    slots[4] = {static_cast<PERSON *>(scene.coach), TYPE::MANAGER, scene.coach->player_id};
    // The manager's age of 61 meets a maximum of 61, so the limit is inclusive. Lowering it by one
    // fails the whole article through him alone.
    EXPECT_TRUE(article_passes(named({{"person_age_max", 61}})));
    EXPECT_FALSE(article_passes(named({{"person_age_max", 60}})));   // the manager is 61
    slots[5] = {scene.other_team, TYPE::OTHER_TEAM, scene.other_team->team_id};
    // With the focus set on one team the condition fails because of the other; both must match
    // before it passes.
    scene.team->team_focus = 1;
    EXPECT_FALSE(article_passes(named({{"team_focus", 1}})));
    scene.other_team->team_focus = 1;
    EXPECT_TRUE(article_passes(named({{"team_focus", 1}, {"league_year", 2010}})));
}

TEST_F(StorylineConditionLists, ArticleLevelNeedsALeagueFirstAndItsInterval)
{
    const CONDITIONS interval = named({{"min_usage_interval_days", 30}});
    EXPECT_FALSE(article_passes(interval, july(15)));
    EXPECT_TRUE(article_passes(interval));
    EXPECT_TRUE(article_passes({{79, 1}}));   // the storyline's own code

    // Now the player is first and the league second. As at storyline level, a condition then fails
    // and an empty list passes.
    std::swap(slots[0], slots[1]);
    EXPECT_FALSE(article_passes(named({{"league_year", 2010}})));
    EXPECT_TRUE(article_passes({}));
}

// The list-order evaluation the evaluators must agree with: each condition
// in turn, by its family, the first failure ending the list.
bool in_list_order(const STORYLINE_CONDITION_SUBJECT &subject, const CONDITIONS &list,
                   std::initializer_list<STORYLINE_CONDITION_FAMILY> own_families, bool asks_person)
{
    for (const STORYLINE_CONDITION &condition : list) {
        const STORYLINE_CONDITION_ROW *row = find_storyline_condition_row(condition.code);
        // Codes without a row or without a test are skipped, which makes them pass, as they do in
        // the evaluators.
        if (!row || !row->test)
            continue;
        // A condition is answered if its family is among the subject's own, or if it is a person
        // condition and the subject is a person. Others are ignored, not failed.
        const bool answered = std::find(own_families.begin(), own_families.end(), row->family) != own_families.end()
                              || (asks_person && row->family == STORYLINE_CONDITION_FAMILY::PERSON);
        if (answered && !row->test(subject, condition.argument))
            return false;
    }
    return true;
}

// The evaluators test the cheap conditions first; the result is that of
// the list order all the same, over random lists of every code.
TEST_F(StorylineConditionLists, CheapConditionsFirstGiveTheListOrdersResult)
{
    using F = STORYLINE_CONDITION_FAMILY;
    DATABASE *db = &scene.database;
    // These values move the scene off its defaults, and several equal an argument drawn below,
    // such as 6 service years and 120 at-bats, so limits are also met exactly.
    scene.player->injury_is_injured = 1;
    scene.player->mlb_service_years = 6;
    scene.add_line(scene.player->batting_lines, 2010)->ab = 120;
    scene.add_line(scene.player->pitching_lines, 2010)->w = 197;
    scene.team->g = 30;
    scene.team->pct = 0.55;
    scene.team->streak = 3;
    scene.play_games("WWLWL");
    scene.coach->contract_years = 1;
    scene.coach->height = 180;
    scene.coach->weight = 190;

    STORYLINE_CONDITION_SUBJECT player;
    player.database = db;
    // Both pointers name the same player, because person rows and player rows are tested against
    // one subject. The coach is set up likewise.
    player.person = player.player = scene.player;
    STORYLINE_CONDITION_SUBJECT coach;
    coach.database = db;
    coach.person = coach.coach = scene.coach;
    STORYLINE_CONDITION_SUBJECT team;
    team.database = db;
    team.team = scene.team;
    STORYLINE_CONDITION_SUBJECT league;
    league.database = db;
    league.league = scene.league;

    const int16_t arguments[] = {-1, 0, 1, 2, 5, 6, 14, 27, 50, 120, 500, 2010};
    // The fixed seed and the plain remainder in draw give the same lists on every run, so a
    // failing round can be repeated. A standard distribution could differ between libraries.
    std::mt19937 random(126);
    const auto draw = [&random](size_t size) { return static_cast<int>(random() % size); };
    int passed = 0;
    constexpr int ROUNDS = 600;
    for (int round = 0; round < ROUNDS; ++round) {
        CONDITIONS list;
        const int length = 1 + draw(4);
        // Codes run from 0 to STORYLINE_CONDITION_CODE_MAX + 2, so some lie past the last one and
        // must be passed over by both sides. Repeated and contradictory codes can occur within a
        // list.
        for (int i = 0; i < length; ++i)
            list.push_back({draw(STORYLINE_CONDITION_CODE_MAX + 3), arguments[draw(std::size(arguments))]});
        SCOPED_TRACE(round);
        // Kept in a variable because the result is both compared and counted.
        const bool player_passes = check_player_conditions(db, scene.player, list);
        EXPECT_EQ(player_passes, in_list_order(player, list, {F::PLAYER}, true));
        EXPECT_EQ(check_coach_conditions(db, scene.coach, list),
                  in_list_order(coach, list, {F::COACH, F::OWNER, F::PERSONNEL}, true));
        EXPECT_EQ(check_team_conditions(db, scene.team, list), in_list_order(team, list, {F::TEAM}, false));
        EXPECT_EQ(check_league_conditions(db, scene.league, list),
                  in_list_order(league, list, {F::LEAGUE, F::WORLD}, false));
        passed += player_passes ? 1 : 0;
    }
    // Both outcomes are common, so the comparison shows something.
    EXPECT_GT(passed, ROUNDS / 5);
    // With 600 rounds the count of passing player lists must lie between 121 and 479. If nearly
    // all passed or failed, a wrong order of tests could go unnoticed.
    EXPECT_LT(passed, ROUNDS * 4 / 5);
}

}  // namespace
