// player_daily_update_test.cpp - a player's day: counters and resets,
// illnesses, off-field injuries and drug suspensions only with a team,
// suspension lengths, and what a new injury announces where.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "injury_league.h"
#include "utilities/game_random.h"

namespace {

// Runs players through their days and checks counters, illness, off-field injury, drug suspension
// and what gets announced. daily_update is the entry for a whole day, while check_drug_suspension
// and announce_injury are also called alone to reach rare or exact cases. News ends up in shared
// buffers, the text lines and the sent mails, and in the simulation interrupt; these outlive a
// single announcement, so tests empty or reset them between cases.
class DailyUpdate : public InjuryLeagueFixture {
protected:
    PLAYER &quiet_player(int32_t team_id, uint8_t position = 6)
    {
        PLAYER &player = add_player(team_id, position);
        // With this birthday the age of 26 expected further down needs the world to stand at 15
        // June 2026.
        player.date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2000), CALENDAR_DAY(15));
        return player;
    }

    // Days of daily updates until the player is injured; 0 when he never is.
    static int days_until_injured(PLAYER &player, int limit)
    {
        // Only the player's day is repeated; the world's date stands still. An injury left from
        // before would be reported at once, so callers clear it first.
        for (int day = 1; day <= limit; ++day) {
            player.daily_update();
            if (player.injury_is_injured)
                return day;
        }
        return 0;
    }
};

} // namespace

TEST_F(DailyUpdate, AQuietDayCountsDownAndResets)
{
    // Injuries and suspensions are switched off so that no random incident disturbs the exact
    // counters.
    world().injuries_enabled = 0;
    world().drug_suspensions_enabled = 0;
    PLAYER &player = quiet_player(EAST_TEAM, 1);
    player.new_signing_days = 3;
    // Reaches 0 on the first update and must stay there on the second instead of going negative.
    player.discovered_days = 1;
    player.strategy_bench_days = 2;
    player.best_position_cache = 7;
    player.daily_flag = 1;
    player.is_suspended = 1;
    // The pitch counts move down one slot a day, so the 90 in slot 5 is found in slot 4
    // afterwards.
    player.fatigue_pitches[5] = 90;
    player.daily_update();
    EXPECT_EQ(player.age, 26);   // his birthday is today
    EXPECT_EQ(player.new_signing_days, 2);
    EXPECT_EQ(player.discovered_days, 0);
    EXPECT_EQ(player.strategy_bench_days, 1);
    EXPECT_EQ(player.best_position_cache, 0);
    EXPECT_EQ(player.daily_flag, 0);
    EXPECT_EQ(player.is_suspended, 0);   // no games left
    EXPECT_EQ(player.role, 12);          // a pitcher without role relieves
    EXPECT_EQ(player.fatigue_pitches[4], 90);
    player.daily_update();
    EXPECT_EQ(player.discovered_days, 0);

    // A suspended free agent keeps his games while his league plays.
    PLAYER &unsigned_player = quiet_player(0);
    unsigned_player.free_agent = 1;
    unsigned_player.last_league_id = LEAGUE_ID;
    unsigned_player.is_suspended = 1;
    unsigned_player.suspension_games = 5;
    // Ten days are twice his five games, so a count that fell by the day would have run out.
    for (int day = 0; day < 10; ++day)
        unsigned_player.daily_update();
    EXPECT_EQ(unsigned_player.suspension_games, 5);
    EXPECT_EQ(unsigned_player.is_suspended, 1);
}

TEST_F(DailyUpdate, OnlyAPlayerWithATeamFallsIllIsHurtOffTheFieldOrSuspended)
{
    world().injury_frequency = 2;
    world().disable_player_development = 1;
    set_game_random_seed(77);
    PLAYER &free_agent = quiet_player(0);
    free_agent.free_agent = 1;
    // The next test uses the same two values to get a signed player suspended, so character is not
    // what protects this free agent.
    free_agent.personality_work_ethic = 70;
    free_agent.personality_leader = 70;
    EXPECT_EQ(days_until_injured(free_agent, 100000), 0);
    EXPECT_EQ(free_agent.drug_suspensions, 0);
    EXPECT_TRUE(sent_injury_mails().empty());

    PLAYER &signed_player = quiet_player(WEST_TEAM);
    // The same settings do hurt a player with a team, which shows that the zero above comes from
    // being unsigned and not from a frequency too low to matter.
    EXPECT_GT(days_until_injured(signed_player, 100000), 0);
    EXPECT_EQ(signed_player.off_field_injured, 1);
}

TEST_F(DailyUpdate, DrugSuspensionsGrowToTheWholeSchedule)
{
    world().disable_player_development = 1;
    set_game_random_seed(5);
    PLAYER &player = quiet_player(WEST_TEAM);
    player.personality_work_ethic = 70;
    player.personality_leader = 70;
    player.national_pop = 3;
    std::vector<int> lengths;
    int16_t morale = 0;
    for (int suspension = 0; suspension < 4; ++suspension) {
        // One check rarely hits, so it is repeated until it does; the bound ends the loop if it
        // never happens, and the assertion below then reports it.
        for (int tries = 0; tries < 20000000 && !player.is_suspended; ++tries)
            player.check_drug_suspension();
        ASSERT_TRUE(player.is_suspended) << "suspension " << suspension;
        lengths.push_back(player.suspension_games);
        // Each suspension costs twice its games in morale, and the losses add up: -20, -120, -444,
        // -768.
        morale = static_cast<int16_t>(morale - 2 * player.suspension_games);
        EXPECT_EQ(player.morale_player_performance, morale);
        // Popularity goes from 3 to 7 with the first suspension and is still 7 after the later
        // ones.
        EXPECT_EQ(player.national_pop, 7);
        player.check_drug_suspension();   // already suspended: no second one
        EXPECT_EQ(player.drug_suspensions, suspension + 1);
        // Lifts the ban but leaves drug_suspensions alone, since that count makes the next one
        // longer: 10 games, then 50, then 162 from the third on.
        player.is_suspended = 0;
    }
    EXPECT_EQ(lengths, (std::vector<int>{10, 50, 162, 162}));
    ASSERT_EQ(sent_injury_mails().size(), 4u);
    EXPECT_EQ(sent_injury_mails()[0].kind, "suspension");
    EXPECT_EQ(sent_injury_mails()[0].team_id, WEST_TEAM);

    // Enough character keeps him clean.
    PLAYER &steady = quiet_player(WEST_TEAM);
    steady.personality_work_ethic = 75;
    steady.personality_leader = 75;
    for (int tries = 0; tries < 2000000; ++tries)
        steady.check_drug_suspension();
    EXPECT_EQ(steady.drug_suspensions, 0);
}

TEST_F(DailyUpdate, AnOffseasonIllnessIsSetButNotAnnounced)
{
    world().injury_frequency = 2;
    world().drug_suspensions_enabled = 0;
    world().disable_player_development = 1;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    set_game_random_seed(11);
    // The seed does not promise an illness first, so new players are tried until one falls ill;
    // other injuries are passed over.
    for (int player_count = 0; player_count < 50; ++player_count) {
        PLAYER &player = quiet_player(WEST_TEAM);
        ASSERT_GT(days_until_injured(player, 200000), 0);
        if (player.injury_id != FLU && player.injury_id != HEAD_COLD) {
            take_buffered_txt_lines();   // hurt off the field: announced in any season
            // The buffers are emptied after a skipped injury, because the checks below expect no
            // line and no mail at all from the illness.
            sent_injury_mails().clear();
            continue;
        }
        EXPECT_GE(player.injury_length, 1);
        EXPECT_LE(player.injury_length, 14);
        EXPECT_TRUE(player.dl_date.same_day(world().current_date));
        EXPECT_TRUE(take_buffered_txt_lines().empty());
        EXPECT_TRUE(sent_injury_mails().empty());

        // The same kind of event is repeated in season, so the silence above is shown to come from
        // the league's state.
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        PLAYER &in_season = quiet_player(WEST_TEAM);
        // Ends with an illness or with 0 when nothing happened within the limit; the assertion
        // after the loop tells the two apart.
        while (days_until_injured(in_season, 200000) > 0 && in_season.injury_id != FLU
               && in_season.injury_id != HEAD_COLD) {
            // Healed by hand, or the next call would find him still injured and return the same
            // injury again.
            in_season.injury_is_injured = 0;
            in_season.injury_left = 0;
            take_buffered_txt_lines();
        }
        ASSERT_TRUE(in_season.injury_is_injured);
        const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
        ASSERT_EQ(lines.size(), 3u);   // history, team, league
        // rfind with position 0 can match only at the start, so a result of 0 means the line
        // begins with this text.
        EXPECT_EQ(lines[0].text.rfind("[I]Injured (", 0), 0u) << lines[0].text;
        EXPECT_NE(lines[1].text.find(" is ill. The Diagnosis: "), std::string::npos) << lines[1].text;
        return;
    }
    FAIL() << "no illness in 50 players";
}

TEST_F(DailyUpdate, AnAnnouncementWordsTheInjuryByItsKind)
{
    PLAYER &player = quiet_player(WEST_TEAM, 1);
    // Position 1 with role 11 is what puts SP in front of the team line.
    player.role = 11;
    const struct {
        bool illness;
        const char *text;
        int32_t injury_id;
        int days;
        bool day_to_day;
        bool career_ending;
        const char *news;
        const char *history;
    } cases[] = {
        {true, "", FLU, 3, false, false, " is ill. The Diagnosis: flu. He's expected to miss about 3 days.",
         "[I]Injured (flu), out for 3 days."},
        {false, " ", SORE_ELBOW, 5, true, false,
         " was injured. The Diagnosis: sore elbow. This is a day-to-day injury expected to last 5 days.",
         "[I]Injured (sore elbow), day-to-day for 5 days."},
        {false, "in a car accident", UNDISCLOSED, 200, false, true,
         " was injured in a car accident. The Diagnosis: undisclosed injury. This is a CAREER ENDING injury!",
         "[I]Injured (undisclosed injury), career-ending injury!"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.news);
        injure(player, test.injury_id, test.days);
        // The announcement picks its wording from these flags, so they are set after injure and
        // before announce_injury.
        player.injury_dtd_injury = test.day_to_day;
        player.injury_career_ending = test.career_ending;
        player.announce_injury(test.illness, test.text);
        // Taking the lines also empties the buffer, so each case counts only its own three.
        const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].file_type, TXT_FILE_PLAYER_HISTORY);
        EXPECT_EQ(lines[0].text, test.history);
        EXPECT_EQ(lines[1].file_type, TXT_FILE_TEAM_INJURIES);
        EXPECT_EQ(lines[1].text.rfind("SP <a href=", 0), 0u) << lines[1].text;
        // The news must follow directly on the closing tag of the player's link, which pins the
        // wording without spelling out the link.
        EXPECT_NE(lines[1].text.find(std::string("</a>") + test.news), std::string::npos) << lines[1].text;
        EXPECT_EQ(lines[2].file_type, TXT_FILE_LEAGUE_INJURIES);
    }
    // Only the career-ending incident reaches the report mail at the lowest tier.
    ASSERT_EQ(sent_injury_mails().size(), 1u);
    EXPECT_EQ(sent_injury_mails()[0].kind, "report");
    EXPECT_EQ(sent_injury_mails()[0].text, "in a car accident");
    EXPECT_FALSE(is_sim_interrupt_raised());   // not the user's team
}

TEST_F(DailyUpdate, TheUsersInjuriesStopTheSimulationByHisSettings)
{
    PLAYER &player = quiet_player(EAST_TEAM);
    player.set_first_name(&database, "Ned");
    player.set_last_name(&database, "Hale");
    HUMAN_MANAGER &manager = *database.active_human_manager;
    manager.stop_on_dtd_injury = 1;
    manager.dtd_threshold = 20;
    // The last two cases sit on either side of this setting: 6 days are less than a week and pass
    // silently, 7 stop the simulation. For a day-to-day injury the effect counts instead, 19
    // against 20.
    manager.injury_threshold = 3;   // "Out for at least 1 week"
    const struct {
        bool day_to_day;
        int16_t effect;
        int days;
        const char *message;
    } cases[] = {
        {true, 19, 4, ""},
        {true, 20, 4,
         "Ned Hale (EAS) suffered a day-to-day injury with an effect of 20%. Recovery is expected to take 4 days."},
        {false, 0, 6, ""},
        {false, 0, 7, "Ned Hale (EAS) suffered an injury. He is out for at least one week."},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.days);
        injure(player, SPRAINED_ANKLE, test.days);
        player.injury_dtd_injury = test.day_to_day;
        player.dtd_injury_effect = test.effect;
        player.announce_injury(false, " ");
        // An empty message in the table stands for a case that must not stop the simulation.
        EXPECT_EQ(is_sim_interrupt_raised(), test.message[0] != 0);
        if (is_sim_interrupt_raised()) {
            EXPECT_EQ(interrupt_message(), test.message);
        }
        // Lowers the interrupt again; a raised one would carry over and make the next silent case
        // look like a stop.
        request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
    }
}
