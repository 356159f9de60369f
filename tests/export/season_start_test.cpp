// season_start_test.cpp - the season-start command on the fixture league
// made league 100: what it mends in players, staffs and coaches, the
// history files it deletes, and that without league 100 nothing changes.
#include "export/maintenance/season_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "ai/staff/slots.h"
#include "model/ratings/development_context.h"
#include "model/ratings/split_ratios.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

// Each test starts with the whole fixture moved to the league the command looks for, and with a
// history file for players 1 and 2. Only player 2 has a historical id, which is what should save
// his file.
class SeasonStartTest : public LeagueFixture {
protected:
    void SetUp() override
    {
        make_league_100();
        history = home.path() + "/player history";
        // The folder must be on disk before set_from_existing_path is called, which the assertion
        // below relies on.
        fs::create_directories(history);
        league.player_news_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(league.player_news_folder->set_from_existing_path(history.c_str()));
        for (int32_t id : {1, 2}) {
            write_file_text(history_file(id), "history");
            league.get_player(id)->historical_id.set(id == 2 ? "hista01" : "");
        }
    }
    void make_league_100()
    {
        league.world->leagues.get(0)->league_id = SEASON_START_LEAGUE_ID;
        for (int32_t id = 1; id <= league_fixture::TEAM_COUNT; ++id)
            league.get_team(id)->league_id = SEASON_START_LEAGUE_ID;
        // Players with league 0 belong to no league and stay that way; the others follow the
        // league to its new id.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            if (PLAYER *player = league.get_player(id); player->league_id != 0)
                player->league_id = SEASON_START_LEAGUE_ID;
    }
    std::string history_file(int32_t id) const
    {
        return history + "/player_" + std::to_string(id) + "_history.txt";
    }
    PLAYER *pitcher(int32_t id, int age)
    {
        PLAYER *player = league.get_player(id);
        player->position = 1;
        // Born on 2 January, he has had his birthday by 27 March, the date the command sets, so he
        // is exactly the given age at the season's start.
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(SEASON_START_YEAR - age), CALENDAR_DAY(2));
        return player;
    }

    std::string history;
};

TEST_F(SeasonStartTest, PlayerRecordsAreMendedAsTheCommandSays)
{
    PLAYER *young = league.get_player(3);
    // A birth year of 1999 is expected to be moved back ten years to 1989. The birthday in June is
    // still ahead on 27 March, which is why the age comes out as 22 and not 23.
    young->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1999), CALENDAR_DAY(10));
    young->experience = 2;
    PLAYER *doubled = league.get_player(4);
    // The old lines are cleared so that the two added below, alike in year, team, split and games,
    // are the whole list; one of them must remain.
    doubled->batting_lines.clear_elements();
    for (int copy = 0; copy < 2; ++copy) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2011;
        line->team_id = 1;
        line->split_id = 1;
        line->g = 40;
        doubled->batting_lines.add(std::move(line));
    }
    PLAYER *reliever = pitcher(5, 25);
    reliever->role = 11;
    // A pitcher's missing stamina is drawn at random, so the test checks the range 101 to 150 and
    // not one value.
    reliever->true_pitching_ratings.misc.stamina = 0;
    PLAYER *fielder = league.get_player(6);
    fielder->position = 4;
    // A hold rating has no place on a player who is not a pitcher, and the command must set this
    // 30 to 0.
    fielder->true_pitching_ratings.misc.hold = 30;
    PLAYER *old_hand = league.get_player(8);
    old_hand->position = 7;
    old_hand->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(SEASON_START_YEAR - 40), CALENDAR_DAY(2));
    old_hand->hidden_number_1 = 1;   // the earliest decline
    PLAYER *veteran = pitcher(7, 30);
    // At 30 he is not expected to improve any more: the potential of 90 must come down to the
    // present 60, not the rating go up.
    veteran->true_pitching_ratings.overall.movement = 60;
    veteran->true_pitching_ratings.talent.movement = 90;

    prepare_season_start_database();

    EXPECT_EQ(league.world->current_date.year, SEASON_START_YEAR);
    EXPECT_EQ(league.world->current_date.month, 3);
    EXPECT_EQ(league.world->current_date.day, 27);
    EXPECT_EQ(young->date_of_birth.year, 1989);
    EXPECT_EQ(young->age, 22);
    EXPECT_EQ(doubled->batting_lines.count(), 1);
    EXPECT_GE(reliever->true_pitching_ratings.misc.stamina, 101);
    EXPECT_LE(reliever->true_pitching_ratings.misc.stamina, 150);
    EXPECT_EQ(fielder->true_pitching_ratings.misc.hold, 0);
    EXPECT_EQ(veteran->true_pitching_ratings.talent.movement, 60);
    EXPECT_GT(old_hand->hidden_number_1, 1);
    // The call leaves its result in development_context(), so it must come before the check below.
    // With the coin flip the aging age is not fixed, hence a lower bound just under his 40 years.
    compute_coaching_influence(old_hand);   // a coin flip adds a year or not
    EXPECT_GE(development_context().aging_age, 39);
    // A sweep over the whole league, free agents included, since morale and uniform numbers are
    // set for them as well; the draft league is checked only for players not marked deleted.
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        SCOPED_TRACE(id);
        const PLAYER *player = league.get_player(id);
        EXPECT_EQ(player->morale, 100);
        EXPECT_NE(player->uniform_number, 0);
        if (!player->deleted) {
            EXPECT_EQ(player->draft_league_id, SEASON_START_LEAGUE_ID);
        }
    }
    EXPECT_EQ(league.world->leagues.get(0)->season_year, SEASON_START_YEAR);
}

TEST_F(SeasonStartTest, TopTeamsGetTheirWholeStaffMinorTeamsOnlyCoachesAndStrayCoachesGoFree)
{
    TEAM *top = league.get_team(2);
    TEAM *minor = league.get_team(3);
    // The tie is entered on both sides, the parent in the minor team and the affiliate in the top
    // team, so the command can follow it from either.
    minor->parent_team_id = 2;
    top->affiliate_team_ids[0] = 3;
    // staff_slot_field gives a pointer to a member of TEAM, so one list of slots serves to empty,
    // and later to check, the fields of both teams.
    for (TEAM *team : {top, minor})
        for (int slot : {STAFF_GENERAL_MANAGER, STAFF_MANAGER, STAFF_BENCH_COACH, STAFF_PITCHING_COACH,
                         STAFF_HITTING_COACH, STAFF_SCOUTING_DIRECTOR, STAFF_TEAM_DOCTOR})
            team->*staff_slot_field(slot) = 0;
    COACH *stray = league.coaches.get(0);   // listed with team 1, on no staff of it
    ASSERT_EQ(stray->team_id, 1);
    // A slot number may have no field, in which case the pointer to member is null and must not be
    // applied; the test of field comes first for that reason. Afterwards the coach is listed with
    // team 1 but holds no post there.
    for (int slot = 1; slot <= STAFF_OWNER; ++slot)
        if (int32_t TEAM::*field = staff_slot_field(slot); field && league.get_team(1)->*field == stray->player_id)
            league.get_team(1)->*field = 0;

    prepare_season_start_database();

    for (int slot : {STAFF_GENERAL_MANAGER, STAFF_MANAGER, STAFF_BENCH_COACH, STAFF_PITCHING_COACH,
                     STAFF_HITTING_COACH, STAFF_SCOUTING_DIRECTOR, STAFF_TEAM_DOCTOR}) {
        SCOPED_TRACE(slot);
        EXPECT_NE(top->*staff_slot_field(slot), 0);
        // Comparing this with whether the slot is filled tests both directions: a manager,
        // pitching coach or hitting coach must be present, and any of the other four must be
        // absent.
        const bool minor_has_it = slot == STAFF_MANAGER || slot == STAFF_PITCHING_COACH || slot == STAFF_HITTING_COACH;
        EXPECT_EQ(minor->*staff_slot_field(slot) != 0, minor_has_it);
    }
    EXPECT_EQ(stray->team_id, 0);
    // Team 1 is kept as his last team although he is now free, while salary and contract years are
    // cleared.
    EXPECT_EQ(stray->last_team_id, 1);
    EXPECT_NE(stray->free_agent, 0);
    EXPECT_EQ(stray->contract_salary, 0);
    EXPECT_EQ(stray->contract_years, 0);
}

TEST_F(SeasonStartTest, FictionalPlayersLoseTheirHistoryFilesHistoricalOnesKeepThem)
{
    prepare_season_start_database();
    EXPECT_FALSE(fs::exists(history_file(1)));
    EXPECT_TRUE(fs::exists(history_file(2)));
}

TEST_F(SeasonStartTest, WithoutLeague100NothingChanges)
{
    // Only the league itself goes back to 1; its teams and players still carry the other id, so
    // the test also shows that theirs alone does not set the command going.
    league.world->leagues.get(0)->league_id = 1;
    const CALENDAR_DATE date = league.world->current_date;
    PLAYER *player = league.get_player(3);
    // The same birth date that is moved to 1989 when the command runs, so an unchanged year means
    // this step was not reached.
    player->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1999), CALENDAR_DAY(10));
    player->morale = 40;
    prepare_season_start_database();
    EXPECT_TRUE(league.world->current_date.same_day(date));
    EXPECT_EQ(player->date_of_birth.year, 1999);
    EXPECT_EQ(player->morale, 40);
    EXPECT_TRUE(fs::exists(history_file(1)));
}

// A pitcher able to throw a full repertoire: the generator gives one who
// has never pitched and has no stamina a lone fastball.
PLAYER *rated_pitcher(PLAYER *player, uint8_t throws)
{
    player->position = 1;
    player->throws = throws;
    player->role = 11;
    // Experience is indexed by position, and index 1 is the pitcher's. Together with the stamina
    // below, this keeps the generator from giving him a single pitch.
    player->fielding_experience[1] = 200;
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    pitching.misc.stamina = 120;
    pitching.misc.velocity = 12;
    pitching.misc.hold = 80;
    pitching.misc.ground_fly = 50;
    return player;
}

void set_pitches(PITCH_SET *pitches, std::initializer_list<std::pair<PITCH, int>> ratings)
{
    *pitches = PITCH_SET{};
    // The set was cleared just before, so pitches not listed are 0, which counts as not thrown.
    // Ratings are narrowed to eight bits and must lie between 0 and 255.
    for (const auto &[pitch, rating] : ratings)
        (*pitches)[pitch] = static_cast<uint8_t>(rating);
}

void rate_batter(PLAYER *player, uint8_t gap, uint8_t talent_gap)
{
    BATTING_RATINGS &batting = player->true_batting_ratings;
    const BATTING_RATING_SET current{60, gap, 55, 50, 3, 60, 50};
    // Both splits equal the overall, which agrees with the factors of 1 set below. The potentials
    // are mostly lower than these ratings, so the repair has something to raise.
    batting.overall = batting.vsl = batting.vsr = current;
    batting.talent = BATTING_RATING_SET{40, talent_gap, 40, 40, 3, 40, 40};
    for (double &factor : player->rating_factors)
        factor = 1;
}

TEST_F(SeasonStartTest, RatingRepairsOfOnePlayerRecord)
{
    // arrange puts one flaw into an otherwise ordinary player and check looks at the record after
    // the repair; what appears in the trace when either fails.
    struct CASE {
        const char *what;
        std::function<void(PLAYER *)> arrange;
        std::function<void(const PLAYER &)> check;
    };
    const CASE cases[] = {
        {"a pitcher's stuff above his potential comes down to 0.8 x the potential's pitches",
         [](PLAYER *player) {
             rated_pitcher(player, 1);
             PITCHING_RATINGS &pitching = player->true_pitching_ratings;
             set_pitches(&pitching.pitches, {{PITCH::FASTBALL, 150}, {PITCH::SLIDER, 130}, {PITCH::CHANGEUP, 120}});
             set_pitches(&pitching.pitches_talent, {{PITCH::FASTBALL, 80}, {PITCH::SLIDER, 70}, {PITCH::CHANGEUP, 60}});
             // Stuff is derived from the pitches, so it has to be computed again after they are
             // set. The assertion then confirms the starting point: it returns from this lambda
             // alone, and the loop would still go on to the repair and the check.
             player->compute_true_stuff();
             ASSERT_GT(pitching.overall.stuff, pitching.talent.stuff);
         },
         [](const PLAYER &player) {
             const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
             EXPECT_LT(pitching.overall.stuff, pitching.talent.stuff);
             // The potentials are held twice in the record, and the second copy must follow the
             // first after a repair.
             EXPECT_EQ(player.second_pitches_talent, pitching.pitches_talent);
             EXPECT_EQ(player.second_pitching_talent, pitching.talent);
         }},
        {"a pitcher with one pitch gets a repertoire, the same pitches now and in potential",
         [](PLAYER *player) {
             rated_pitcher(player, 2);
             PITCHING_RATINGS &pitching = player->true_pitching_ratings;
             // The lone fastball is rated 70 now and 90 in potential, so the pitcher is consistent
             // except for the number of his pitches.
             set_pitches(&pitching.pitches, {{PITCH::FASTBALL, 70}});
             set_pitches(&pitching.pitches_talent, {{PITCH::FASTBALL, 90}});
             player->compute_true_stuff();
         },
         [](const PLAYER &player) {
             const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
             EXPECT_GE(player.count_pitches(false), 2);
             // A pitch learned in one set but not in the other would be a mismatch; the ratings
             // may differ, but zero and nonzero must agree for each pitch.
             for (int p = 0; p < PITCH_COUNT; ++p)
                 EXPECT_EQ(pitching.pitches.rating[p] != 0, pitching.pitches_talent.rating[p] != 0) << p;
         }},
        {"a pitcher's split ratios: 1.01 throwing right, batting ones held to 0.9 .. 1.1",
         [](PLAYER *player) {
             rated_pitcher(player, 1);
             set_pitches(&player->true_pitching_ratings.pitches, {{PITCH::FASTBALL, 90}, {PITCH::CURVEBALL, 80}});
             // Two pitches, equal now and in potential, leave the repertoire and stuff repairs
             // nothing to do, so the case is about the split ratios.
             player->true_pitching_ratings.pitches_talent = player->true_pitching_ratings.pitches;
             // The 1.4 is replaced outright by 1.01, not brought to the nearest limit, while the
             // batting factors are clamped: 2.0 goes to 1.1 and 0.5 to 0.9.
             player->rating_factors[SPLIT_RATIO_STUFF] = 1.4;
             player->rating_factors[SPLIT_RATIO_CONTACT] = 2.0;
             player->rating_factors[SPLIT_RATIO_EYE] = 0.5;
         },
         [](const PLAYER &player) {
             for (SPLIT_RATIO ratio : {SPLIT_RATIO_STUFF, SPLIT_RATIO_MOVEMENT, SPLIT_RATIO_CONTROL})
                 EXPECT_DOUBLE_EQ(player.rating_factors[ratio], 1.01) << ratio;
             EXPECT_DOUBLE_EQ(player.rating_factors[SPLIT_RATIO_CONTACT], 1.1);
             EXPECT_DOUBLE_EQ(player.rating_factors[SPLIT_RATIO_EYE], 0.9);
         }},
        {"a left-handed pitcher's pitching split ratios are 0.99",
         [](PLAYER *player) {
             rated_pitcher(player, 2);
             set_pitches(&player->true_pitching_ratings.pitches, {{PITCH::FASTBALL, 90}, {PITCH::CURVEBALL, 80}});
             player->true_pitching_ratings.pitches_talent = player->true_pitching_ratings.pitches;
         },
         [](const PLAYER &player) {
             for (SPLIT_RATIO ratio : {SPLIT_RATIO_STUFF, SPLIT_RATIO_MOVEMENT, SPLIT_RATIO_CONTROL})
                 EXPECT_DOUBLE_EQ(player.rating_factors[ratio], 0.99) << ratio;
         }},
        {"a fielder's batting split ratios are held to 0.7 .. 1.3 and his potentials reach his ratings",
         [](PLAYER *player) {
             player->position = 8;
             rate_batter(player, 90, 30);
             // The range is wider for a fielder than for a pitcher: 2.0 is cut to 1.3 here and 0.2
             // raised to 0.7.
             player->rating_factors[SPLIT_RATIO_CONTACT] = 2.0;
             player->rating_factors[SPLIT_RATIO_GAP] = 0.2;
         },
         [](const PLAYER &player) {
             EXPECT_DOUBLE_EQ(player.rating_factors[SPLIT_RATIO_CONTACT], 1.3);
             EXPECT_DOUBLE_EQ(player.rating_factors[SPLIT_RATIO_GAP], 0.7);
             const BATTING_RATINGS &batting = player.true_batting_ratings;
             // The exact potential is left open. It is enough that gap rises above the 30 it was
             // given, with a present rating of 90, and eye above 40.
             EXPECT_GT(batting.talent.gap, 30);
             EXPECT_GT(batting.talent.eye, 40);
             EXPECT_EQ(player.second_batting_talent, batting.talent);
         }},
        {"a shortstop of an affiliate without any defence gets fielding ratings and experience",
         [](PLAYER *player) {
             player->position = 6;
             // An organization other than the team makes him a player of an affiliate, the
             // condition under which missing defence is filled in.
             player->organization_id = 2;
             player->team_id = 3;
             player->true_fielding_ratings = FIELDING_RATING_SET{};
             std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), 0);
         },
         [](const PLAYER &player) {
             EXPECT_GE(player.get_defensive_rating(false, false, 6), 1);
             EXPECT_GT(player.fielding_experience[6], 0);
         }},
        {"a shortstop of an affiliate with defence but no experience there gets 200",
         [](PLAYER *player) {
             player->position = 6;
             player->organization_id = 2;
             player->team_id = 3;
             // With ratings present only the experience is missing, so it is set to the fixed 200
             // and the first rating, infield range, must still be 90 afterwards.
             player->true_fielding_ratings = FIELDING_RATING_SET{90, 80, 70, 60, 60, 10, 10, 80, 60};
             std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), 0);
         },
         [](const PLAYER &player) {
             EXPECT_EQ(player.fielding_experience[6], 200);
             EXPECT_EQ(player.true_fielding_ratings.infield_range, 90);
         }},
        {"a player of his organization's own team keeps his fielding as it is",
         [](PLAYER *player) {
             player->position = 6;
             // The same empty defence as in the affiliate's case, but team and organization are
             // left as the fixture has them; nothing may be generated for him.
             player->true_fielding_ratings = FIELDING_RATING_SET{};
             std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), 0);
         },
         [](const PLAYER &player) {
             EXPECT_EQ(player.true_fielding_ratings, FIELDING_RATING_SET{});
             EXPECT_EQ(player.fielding_experience[6], 0);
         }},
        {"a missing speed is generated with stealing and baserunning",
         [](PLAYER *player) {
             player->position = 7;
             player->running_ratings = RUNNING_RATING_SET{};
         },
         [](const PLAYER &player) {
             EXPECT_GE(player.running_ratings.speed, 1);
             EXPECT_GE(player.running_ratings.stealing, 1);
             EXPECT_GE(player.running_ratings.baserunning, 1);
         }},
    };
    // Each case takes the next player, from 10 up to 18 for the ninth, so no case sees a record
    // that an earlier one has changed.
    int32_t id = 10;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER *player = league.get_player(id++);
        ASSERT_NE(player->team_id, 0);
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(SEASON_START_YEAR - 27), CALENDAR_DAY(2));
        c.arrange(player);
        // Called directly for one player, without the command's other steps, so a result can come
        // only from the repairs of his own record.
        clean_player_for_season_start(league, player, SEASON_START_LEAGUE_ID);
        c.check(*player);
    }
}

TEST_F(SeasonStartTest, FinalPassScoutsThePlayingAndSettlesMajorContractsOffTheRoster)
{
    TEAM *team = league.get_team(1);
    // Empties the player's roster slot but leaves his organization and team fields alone: he still
    // belongs to the team without being on its roster, which is the state the final pass looks
    // for.
    const auto take_off_roster = [team](const PLAYER *player) {
        std::replace(std::begin(team->roster.edit()), std::end(team->roster.edit()), player->player_id, 0);
    };
    const auto major_contract = [](PLAYER *player, int32_t salary) {
        player->contract.is_major = 1;
        player->contract.years = 2;
        player->contract.current_year = 0;
        player->contract.salary[0] = player->contract.salary[1] = salary;
    };
    PLAYER *minimum = league.get_player(1);
    PLAYER *paid = league.get_player(2);
    PLAYER *listed = league.get_player(3);
    PLAYER *injured = league.get_player(4);
    PLAYER *retired = league.get_player(5);
    for (PLAYER *player : {minimum, paid, listed, injured}) {
        ASSERT_EQ(player->organization_id, 1);
        // One contract is far above the other three, because the outcome depends on pay: off the
        // roster, the 450000 contract is dropped, while the 2000000 one stays in force. Both
        // players are marked as having cleared waivers.
        major_contract(player, player == paid ? 2000000 : 450000);
        if (player != listed)
            take_off_roster(player);
    }
    // Off the roster like the first two, but on the 60-day list, which must spare him both the
    // waivers and the loss of his contract.
    injured->is_on_dl60 = 1;
    retired->retired = 1;
    for (PLAYER *player : {minimum, paid, listed, injured, retired})
        ASSERT_EQ(league.find_scouting_report(-1, player->player_id), nullptr);

    for (PLAYER *player : {minimum, paid, listed, injured, retired})
        finish_player_for_season_start(league, player);

    EXPECT_EQ(minimum->waivers_cleared, 1);
    EXPECT_EQ(minimum->contract.is_major, 0);
    EXPECT_EQ(minimum->contract.salary[0], 0);
    EXPECT_EQ(paid->waivers_cleared, 1);
    EXPECT_EQ(paid->contract.is_major, 1);
    EXPECT_EQ(paid->contract.salary[0], 2000000);
    for (const PLAYER *kept : {listed, injured}) {
        EXPECT_EQ(kept->waivers_cleared, 0);
        EXPECT_EQ(kept->contract.salary[0], 450000);
    }
    for (const PLAYER *playing : {minimum, paid, listed, injured})
        EXPECT_NE(league.find_scouting_report(-1, playing->player_id), nullptr) << playing->player_id;
    // The pass must skip a retired player, so he still has no report.
    EXPECT_EQ(league.find_scouting_report(-1, retired->player_id), nullptr);
}

TEST_F(SeasonStartTest, RosterRoundsDropDeletedPlayersAndRunOutStaffContractsAreRenewed)
{
    TEAM *team = league.get_team(2);
    // Taken from the roster itself, so the deleted player is certain to hold a slot there; the
    // assertion guards against an empty slot.
    PLAYER *gone = league.get_player(team->roster[0]);
    ASSERT_NE(gone, nullptr);
    gone->deleted = 1;
    COACH *manager = league.get_coach(team->manager);
    ASSERT_NE(manager, nullptr);
    // Zero years and zero salary are a contract that has run out. The manager must be kept and
    // given new terms, not replaced, so his id is compared as well as the two amounts.
    manager->contract_years = 0;
    manager->contract_salary = 0;

    prepare_season_start_database();

    // Counts over the whole roster, so he may not have been moved to another slot either.
    EXPECT_EQ(std::count(std::begin(team->roster), std::end(team->roster), gone->player_id), 0);
    EXPECT_EQ(gone->team_id, 0);
    EXPECT_EQ(team->manager, manager->player_id);
    EXPECT_GT(manager->contract_years, 0);
    EXPECT_GT(manager->contract_salary, 0);
}

}  // namespace
