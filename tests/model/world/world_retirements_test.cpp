// world_retirements_test.cpp - who retires once a year, the texts and mail
// of a retirement, the Hall of Fame at retirement and later, and the staff
// who retire with their successors.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league_trans.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/people/coach.h"
#include "model/teams/team_history.h"
#include "model/world/nation.h"
#include "support/buffered_txt_lines.h"
#include "support/organization_league.h"
#include "utilities/game_random.h"

namespace {

// The expected retirement years, the career lines and the coaches' histories are all counted from
// this season, so it has to agree with the season of the fixture's league.
constexpr int32_t WORLD_RETIREMENTS_SEASON = 2025;

// The text is copied into a string, so it stays readable after the sender's buffer is gone.
struct SENT_MAIL {
    std::string text;
    int32_t team_id;
};

// The recorders below are free functions without state of their own, so what they receive is kept
// at file scope. The fixture's constructor empties all three lists for each test.
std::vector<SENT_MAIL> sent_mail;
std::vector<int32_t> staff_mail;
std::vector<int32_t> hall_of_fame_mail;

void record_retiring(const char *text, TEAM *team) { sent_mail.push_back({text, team->team_id}); }
void record_staff(TEAM *team, PERSON *) { staff_mail.push_back(team->team_id); }
void record_hall_of_fame(PLAYER *player, LEAGUE *) { hall_of_fame_mail.push_back(player->player_id); }
// Only a Hall of Fame member gets a summary, which lets one test see a mail entry with the extra
// line and one without it.
VOND_STRING summary_of(PLAYER *player, LEAGUE *)
{
    return VOND_STRING(player->hall_of_fame ? "A long career." : "");
}

// A line of that file ending with the text.
bool world_retirements_has_line(const std::vector<BUFFERED_TXT_LINE> &lines, int32_t type, int32_t owner,
                                const std::string &text)
{
    // Only the end of a line is compared, so a date or tag in front does not matter. The length is
    // tested first because the subtraction of the sizes is unsigned and would wrap on a shorter
    // line.
    for (const BUFFERED_TXT_LINE &line : lines)
        if (line.file_type == type && line.owner_id == owner && line.text.size() >= text.size()
            && line.text.compare(line.text.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

} // namespace

// The fixture swaps the news links for recorders, so a test can read the mail that a retirement
// sends. The Hall of Fame is off unless a test turns it on.
class WorldRetirements : public OrganizationFixture {
protected:
    WorldRetirements()
    {
        // Both links are global, so they are copied here before any member is replaced, and the
        // destructor puts the copies back.
        saved_link = news_retirement_link;
        saved_awards = news_awards_link;
        news_retirement_link.send_players_retiring_message = record_retiring;
        news_retirement_link.send_staff_retires_message = record_staff;
        news_retirement_link.get_career_summary_text = summary_of;
        news_awards_link.send_hall_of_fame_message = record_hall_of_fame;
        sent_mail.clear();
        staff_mail.clear();
        hall_of_fame_mail.clear();
        major->hof_disabled = 1;
        major->league_state = LEAGUE_STATE_OFFSEASON;
        // Index 6 is the position given to the fielders of these tests and 11 the role given to a
        // pitcher. Against a grade of 100, a veteran's value of 50 is low and the pitcher's 120
        // further down is not.
        for (int index : {6, 11})
            major->value_grade_table[index] = 100;
        // Retirement partly depends on chance, so each test starts from the same seed.
        set_game_random_seed(77);
    }
    ~WorldRetirements() override
    {
        news_retirement_link = saved_link;
        news_awards_link = saved_awards;
    }

    // A veteran on the team, old enough to retire wherever he is a candidate.
    PLAYER *veteran_on(TEAM *team, const char *name, int age = 46)
    {
        // Age 46, long experience and a value below the grade leave no doubt about his retirement
        // once he is a candidate. Tests pass a lower age when another rule has to decide.
        PLAYER *player = player_on(team, name, 6);
        player->age = static_cast<int16_t>(age);
        player->experience = 20;
        player->values.overall_value = 50;
        return player;
    }
    // A free agent of the major league who last played for the top team.
    PLAYER *free_agent(const char *name, int last_year)
    {
        // He is young, so age does not speak for his retirement. What decides is the year of his
        // last batting line, which the caller chooses.
        PLAYER *player = add_player(name, 6);
        player->age = 25;
        player->experience = 5;
        player->free_agent = 1;
        player->league_id = major->league_id;
        player->last_league_id = major->league_id;
        player->last_team_id = top->team_id;
        player->last_organization_id = top->team_id;
        add_batting_line(player, last_year, major->league_id, 1, 10);
        return player;
    }
    static void add_batting_line(PLAYER *player, int year, int32_t league_id, uint8_t level, int hits,
                                 int home_runs = 0)
    {
        // At bats are three times the hits, capped at 30000 to fit the 16-bit field: 3100 hits
        // give 9300 at bats. The player takes ownership of the line.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->league_id = league_id;
        line->level_id = level;
        line->split_id = 1;
        line->g = 150;
        line->ab = static_cast<int16_t>(hits * 3 > 30000 ? 30000 : hits * 3);
        line->h = static_cast<int16_t>(hits);
        line->hr = static_cast<int16_t>(home_runs);
        player->batting_lines.add(std::move(line));
    }
    // With a major-league season behind him unless told otherwise: a
    // retiree without one is deleted and his slot goes to his successor.
    COACH *coach_of(uint8_t kind, int age, TEAM *team = nullptr, bool major_career = true)
    {
        COACH *coach = add_coach();
        if (major_career) {
            // One history row in the major league is enough to count as a major-league career,
            // which keeps the retired coach's record from being deleted.
            auto row = std::make_unique<TEAM_HISTORY>();
            row->league_id = major->league_id;
            row->year = WORLD_RETIREMENTS_SEASON - 1;
            coach->history.push_back(std::move(row));
        }
        coach->position = kind;
        coach->age = static_cast<int16_t>(age);
        // A coach without a team is a free agent, and that is the only kind a run for league 0
        // considers.
        coach->free_agent = team ? 0 : 1;
        if (team)
            coach->set_team(team->team_id, team->team_id, team->league_id);
        return coach;
    }
    // Deleted coaches and empty slots are left out, so a count of the retired covers only those
    // who are kept.
    int count_coaches(uint8_t kind, bool retired) const
    {
        int count = 0;
        for (int32_t i = 0; i < loaded.coaches.count(); ++i) {
            const COACH *coach = loaded.coaches.get(i);
            if (coach && !coach->deleted && coach->position == kind && (coach->retired != 0) == retired)
                ++count;
        }
        return count;
    }

    WORLD &world() { return *loaded.world; }

private:
    // Copies by value, so that the originals survive the changes made to the global links.
    NEWS_RETIREMENT_LINK saved_link;
    NEWS_AWARDS_LINK saved_awards;
};

// A run for league 0 decides on free agents and on career-ending injuries, and a run for a league
// adds the players under contract there. The same players go through both runs in turn.
TEST_F(WorldRetirements, CandidacyAndDecisionFollowTheirRules)
{
    struct CASE {
        const char *name;
        int32_t run_league;   // 0 the world, 1 the major league
        bool retires;
    };
    // Each case a fresh fixture league would be costly; every player here
    // is decided on his own, so one league holds them all.
    PLAYER *signed_veteran = veteran_on(rival, "Signed");
    // The pair aged 44 and 45 with the same two-year extension sits on both sides of the age at
    // which an extension stops protecting.
    PLAYER *extended = veteran_on(rival, "Extended", 44);
    extended->contract_extension.is_major = 1;
    extended->contract_extension.years = 2;
    PLAYER *extended_old = veteran_on(rival, "ExtendedOld", 45);
    extended_old->contract_extension.is_major = 1;
    extended_old->contract_extension.years = 2;
    // His last season is two years back, which is long enough for a free agent to retire. The
    // injured player has the same gap and is spared by his injury.
    PLAYER *stale = free_agent("Stale", WORLD_RETIREMENTS_SEASON - 2);
    PLAYER *stale_injured = free_agent("StaleInjured", WORLD_RETIREMENTS_SEASON - 2);
    stale_injured->injury_is_injured = 1;
    PLAYER *recent = free_agent("Recent", WORLD_RETIREMENTS_SEASON);
    PLAYER *young_hidden = add_player("Hidden", 6);
    young_hidden->hidden = 1;
    young_hidden->age = 18;
    PLAYER *broken = veteran_on(south, "Broken", 24);
    // At 24 and without experience nothing but the injury can retire him, and it does so even
    // while he is under contract in the run for league 0.
    broken->injury_career_ending = 1;
    broken->experience = 0;
    PLAYER *announced = veteran_on(south, "Announced", 30);
    announced->retirement_announced = 1;
    PLAYER *draftee = free_agent("Draftee", WORLD_RETIREMENTS_SEASON - 3);
    draftee->draft_eligible = 1;

    const std::map<const PLAYER *, CASE> world_cases = {
        {signed_veteran, {"under contract, league 0", 0, false}},
        {stale, {"free agent two years out", 0, true}},
        {stale_injured, {"injured free agent two years out", 0, false}},
        {recent, {"free agent of this season", 0, false}},
        {young_hidden, {"hidden at 18", 0, false}},
        {broken, {"career-ending injury", 0, true}},
        {announced, {"announced, but under contract with league 0", 0, false}},
        {draftee, {"draft eligible", 0, false}},
    };
    world().retire_players(0);
    for (const auto &[player, expected] : world_cases) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(player->retired != 0, expected.retires);
    }
    // A hidden player who retires is deleted, so the retired flag alone would not prove that he
    // was left alone.
    EXPECT_FALSE(young_hidden->deleted);

    // The players under contract who were passed over before are candidates now, because the run
    // names their league.
    world().retire_players(major->league_id);
    EXPECT_TRUE(signed_veteran->retired) << "a veteran of the league given";
    EXPECT_FALSE(extended->retired) << "a signed extension under 45";
    EXPECT_TRUE(extended_old->retired) << "an extension no longer protects at 45";
    EXPECT_TRUE(announced->retired) << "announced";
}

// The same free agent goes through two runs that differ only in the league's flag, so the flag
// alone must have kept him the first time.
TEST_F(WorldRetirements, AHistoricalLeagueKeepsItsFreeAgents)
{
    major->historical_league = 1;
    PLAYER *stale = free_agent("Stale", WORLD_RETIREMENTS_SEASON - 2);
    world().retire_players(major->league_id);
    EXPECT_FALSE(stale->retired);
    major->historical_league = 0;
    world().retire_players(major->league_id);
    EXPECT_TRUE(stale->retired);
}

// A player under contract who is close to a milestone plays on although his value would retire
// him. 2,985 hits are close to 3,000, while 2,849 are too far away, and at 3,000 there is nothing
// left to wait for. A free agent gets no such reprieve.
TEST_F(WorldRetirements, MilestonesWithinReachKeepOnlyAValueMark)
{
    struct CASE {
        const char *name;
        int hits;
        int home_runs;
        bool free_agent;
        bool retires;
    };
    const CASE cases[] = {
        {"2,985 hits", 2985, 0, false, false},
        {"3,000 hits", 3000, 0, false, true},
        {"480 home runs", 2000, 480, false, false},
        {"2,849 hits", 2849, 0, false, true},
        {"a free agent's mark stays with 2,985 hits", 2985, 0, true, true},
    };
    std::vector<PLAYER *> players;
    for (const CASE &c : cases) {
        PLAYER *player = veteran_on(top, c.name, 36);
        // Ten seasons that end long ago: no games this season marks him.
        for (int season = 0; season < 10; ++season) {
            const bool last = season == 9;
            // Nine seasons take a tenth each, rounded down, and the last takes the rest, so the
            // total is exact: 2985 hits are 9 x 298 = 2682 plus 303.
            add_batting_line(player, WORLD_RETIREMENTS_SEASON - 15 + season, major->league_id, 1,
                             last ? c.hits - 9 * (c.hits / 10) : c.hits / 10,
                             last ? c.home_runs - 9 * (c.home_runs / 10) : c.home_runs / 10);
        }
        if (c.free_agent) {
            top->release_player(player, true, false);
            player->league_id = major->league_id;
            player->free_agent = 1;
            // A line for last year keeps him from retiring merely for being two years out of the
            // game. It has no hits, so his total stays at 2985.
            add_batting_line(player, WORLD_RETIREMENTS_SEASON - 1, major->league_id, 1, 0);
        }
        players.push_back(player);
    }
    world().retire_players(major->league_id);
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(players[i]->retired != 0, cases[i].retires);
    }
}

// A hidden player who retires is deleted, never kept as retired, and a new one joins his nation's
// pool in his place.
TEST_F(WorldRetirements, HiddenRetireesAreDeletedAndTheirPoolRefilled)
{
    auto made = std::make_unique<NATION>();
    made->id = 5;
    NATION *nation = made.get();
    ASSERT_TRUE(world().add_nation(std::move(made)));
    // A deleted player's slot may go to a new pool player, so the first
    // players are known by id and a mark.
    constexpr int32_t FIRST_POOL_MARK = 4242;
    std::vector<int32_t> hidden_ids;
    // At 30 only some of them retire, by chance. Forty are enough for both outcomes to occur, and
    // the limits of 5 and 35 further down are kept wide for the same reason.
    for (int i = 0; i < 40; ++i) {
        PLAYER *player = add_player("Pool", 6);
        player->hidden = 1;
        player->age = 30;
        player->nation_id = nation->id;
        player->hidden_number_2 = FIRST_POOL_MARK;
        nation->add_pool_player(player->player_id);
        hidden_ids.push_back(player->player_id);
    }
    const int32_t slots_before = loaded.players_by_id.count();
    world().retire_players(0);
    int gone = 0;
    for (int32_t id : hidden_ids) {
        const PLAYER *player = loaded.get_player(id);
        ASSERT_NE(player, nullptr);
        // A different mark means that the slot already belongs to a new player, so the old one is
        // gone although the id still finds somebody.
        if (player->hidden_number_2 != FIRST_POOL_MARK || player->deleted)
            ++gone;
        else
            EXPECT_FALSE(player->retired) << "a hidden player is never kept as retired";
    }
    gone += loaded.players_by_id.count() - slots_before;
    EXPECT_GT(gone, 5);
    EXPECT_LT(gone, 35);
    // The size alone would not show that the deleted ids were replaced, so each id left in the
    // pool is also checked for a living player.
    EXPECT_EQ(nation->amateur_pool.size(), 40u) << "each deleted pool player is replaced";
    for (int32_t id : nation->amateur_pool) {
        const PLAYER *player = loaded.get_player(id);
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->deleted || player->retired);
    }
    for (const PLAYER *player : loaded.active_players)
        EXPECT_FALSE(player->deleted);
}

TEST_F(WorldRetirements, TextsListsAndMailOfTheRetirees)
{
    // Mail goes only to a human team and its affiliate, so the top team is made human and the
    // rival is not.
    top->human_team = 1;
    major->hof_disabled = 0;
    major->hof_waiting_years = 0;
    PLAYER *star = veteran_on(top, "Star");
    // 3100 hits are past 3,000 and earn the star his induction. With no waiting years it happens
    // in the same run as his retirement.
    add_batting_line(star, WORLD_RETIREMENTS_SEASON - 1, major->league_id, 1, 3100);
    PLAYER *farmhand = veteran_on(farm, "Farmhand");
    PLAYER *rival_veteran = veteran_on(rival, "Rivalry");
    PLAYER *loose = free_agent("Loose", WORLD_RETIREMENTS_SEASON - 3);
    // Without a league, team or organisation he is tied to the major league only by his batting
    // line there. The injury makes sure that he retires.
    loose->league_id = 0;
    loose->last_team_id = 0;
    loose->last_organization_id = 0;
    loose->injury_career_ending = 1;
    // The cache has to be in place before the run, since the text lines are read back from it
    // afterwards.
    install_empty_txt_file_cache();

    world().retire_players(major->league_id);

    ASSERT_TRUE(star->retired && farmhand->retired && rival_veteran->retired);
    EXPECT_TRUE(star->hall_of_fame);
    EXPECT_EQ(hall_of_fame_mail, std::vector<int32_t>{star->player_id});
    EXPECT_EQ(star->retirement_year, WORLD_RETIREMENTS_SEASON);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    EXPECT_TRUE(world_retirements_has_line(lines, TXT_FILE_PLAYER_HISTORY, star->player_id,
                                           "]Retired from professional baseball."));
    EXPECT_TRUE(world_retirements_has_line(lines, TXT_FILE_PLAYER_HISTORY, star->player_id,
                                           "]Was inducted to the Hall of Fame!"));
    EXPECT_FALSE(world_retirements_has_line(lines, TXT_FILE_PLAYER_HISTORY, farmhand->player_id,
                                            "]Was inducted to the Hall of Fame!"));
    const std::string star_label = label(star, "SS");
    EXPECT_NE(all_lines(top).find(star_label + " retires."), std::string::npos);
    EXPECT_NE(all_lines(farm).find(label(farmhand, "SS") + " retires."), std::string::npos);
    // A farm player's retirement is told twice: plainly in his own team's lines, and in the parent
    // team's lines with a link to the affiliate and its level.
    EXPECT_NE(all_lines(top).find(label(farmhand, "SS") + " (" + level_link(farm, "AAA") + ") retires."),
              std::string::npos);
    EXPECT_TRUE(world_retirements_has_line(lines, TXT_FILE_LEAGUE_ALL_TRANSACTIONS, major->league_id,
                         label(loose, "SS") + " retires."));

    std::map<int32_t, std::string> mail;
    for (const SENT_MAIL &sent : sent_mail)
        mail[sent.team_id] += sent.text;
    // The messages are counted before the joined texts are compared, because joining them by team
    // would hide that one team got two.
    ASSERT_EQ(sent_mail.size(), 2u) << "the human team and its affiliate, not the rival";
    EXPECT_EQ(mail[top->team_id],
              std::string("SS ") + star->get_link_tag(true).c_str() + " (Hall of Fame Inductee)\nA long career.\n\n");
    EXPECT_EQ(mail[farm->team_id], std::string("SS ") + farmhand->get_link_tag(true).c_str() + "\n");
    EXPECT_TRUE(top->retiring_players_text.c_str() == mail[top->team_id]);
    // The text is prepared for every team with retirees, even for one that gets no mail.
    EXPECT_FALSE(rival->retiring_players_text.is_empty());

    // Only players with lines of the league enter its transactions, with
    // their organisation when they had one.
    std::map<int32_t, int32_t> organization_of_entry;
    // The farmhand and the rival's veteran have no lines in the major league, so neither may
    // appear here. Comparing the whole map shows that no entry is left over.
    for (int32_t i = 0; i < major->transactions.count(); ++i) {
        const LEAGUE_TRANS *entry = major->transactions.get(i);
        EXPECT_EQ(entry->trans_type, 6);
        organization_of_entry[entry->player_id] = entry->other_team_id;
    }
    EXPECT_EQ(organization_of_entry,
              (std::map<int32_t, int32_t>{{star->player_id, top->team_id}, {loose->player_id, 0}}));

    // Each player is looked for on all three teams, not only on his own, so a move to another list
    // during the run would show too.
    for (TEAM *team : {top, rival, farm})
        for (const PLAYER *player : {star, farmhand, rival_veteran}) {
            EXPECT_FALSE(holds(team->roster, player->player_id));
            EXPECT_FALSE(holds(team->active_roster, player->player_id));
        }
    for (const PLAYER *player : loaded.active_players)
        EXPECT_FALSE(player->retired);
}

// With one waiting year the retirement itself inducts nobody, and the election does so only once
// the year has changed.
TEST_F(WorldRetirements, AWaitingPeriodDefersTheInductionToTheElection)
{
    major->hof_disabled = 0;
    major->hof_waiting_years = 1;
    PLAYER *star = veteran_on(top, "Star");
    add_batting_line(star, WORLD_RETIREMENTS_SEASON - 1, major->league_id, 1, 3100);
    world().retire_players(major->league_id);
    ASSERT_TRUE(star->retired);
    EXPECT_FALSE(star->hall_of_fame);
    major->run_hall_of_fame_election();
    EXPECT_FALSE(star->hall_of_fame) << "his period has not passed";
    // The first day of the next calendar year is enough: the wait is counted in years, not in days
    // since the retirement. The year of induction is then the new one.
    world().current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(WORLD_RETIREMENTS_SEASON + 1), CALENDAR_DAY(1));
    major->run_hall_of_fame_election();
    EXPECT_TRUE(star->hall_of_fame);
    EXPECT_EQ(star->inducted, WORLD_RETIREMENTS_SEASON + 1);
}

// Both men end on the farm team with a minor-league season. One has 5 hits in the major league six
// years ago, and that single season saves his record from deletion.
TEST_F(WorldRetirements, NeverMajorLeaguersAreDeletedWhenTheWorldSaysSo)
{
    world().delete_never_majors = 1;
    PLAYER *minor_leaguer = veteran_on(farm, "Minor");
    add_batting_line(minor_leaguer, WORLD_RETIREMENTS_SEASON - 1, minor->league_id, 2, 100);
    PLAYER *major_leaguer = veteran_on(farm, "Major");
    add_batting_line(major_leaguer, WORLD_RETIREMENTS_SEASON - 6, major->league_id, 1, 5);
    add_batting_line(major_leaguer, WORLD_RETIREMENTS_SEASON - 1, minor->league_id, 2, 100);
    loaded.player_news_folder = std::make_unique<FOLDER>("$USERDATA", true);
    const std::string history_file = "player_" + std::to_string(minor_leaguer->player_id) + "_history.txt";
    // The file is written first, so that its absence after the run shows that the deletion removed
    // it.
    FILE *file = loaded.player_news_folder->open_file("w", history_file.c_str());
    ASSERT_NE(file, nullptr);
    std::fputs("[G]Joined.\n", file);
    std::fclose(file);

    world().retire_players(major->league_id);

    EXPECT_TRUE(minor_leaguer->deleted);
    EXPECT_FALSE(loaded.player_news_folder->file_exists(history_file.c_str()));
    EXPECT_TRUE(major_leaguer->retired);
    EXPECT_FALSE(major_leaguer->deleted);
}

// Staff follow rules like the players': league 0 reaches free agents only, a league's own run
// reaches those under contract, and a signed extension protects. An owner stays at any age.
TEST_F(WorldRetirements, StaffCandidacyByAgeKindAndLeague)
{
    // At 76 retirement is certain, so this check does not depend on the seed.
    COACH *old_free = coach_of(COACH_HITTING_COACH, 76);
    COACH *owner = coach_of(COACH_OWNER, 90);
    COACH *employed = coach_of(COACH_MANAGER, 80, rival);
    COACH *young = coach_of(COACH_SCOUT, 40);
    COACH *extended = coach_of(COACH_BENCH_COACH, 80, south);
    extended->contract_extension_salary = 100000;
    world().retire_coaches(0);
    EXPECT_TRUE(old_free->retired);
    EXPECT_FALSE(owner->retired);
    EXPECT_FALSE(employed->retired) << "league 0 takes free agents only";
    EXPECT_FALSE(young->retired);
    world().retire_coaches(major->league_id);
    EXPECT_TRUE(employed->retired);
    // Retiring also ends his employment: he is a free agent afterwards.
    EXPECT_TRUE(employed->free_agent);
    EXPECT_EQ(rival->manager, 0);
    EXPECT_FALSE(extended->retired) << "a signed extension keeps him working";
    EXPECT_FALSE(owner->retired);
}

// The number of working staff is held up by a successor for each retiree. A scouting director is
// the exception in kind, as a scout follows him.
TEST_F(WorldRetirements, EveryRetireeIsFollowedByOneOfHisKind)
{
    top->human_team = 1;
    PLAYER *former = add_player("Former", 2);
    former->retired = 1;
    // His birth date makes him 40, inside the range of 35 to 59 from which a former player can be
    // taken on as a coach.
    former->date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(WORLD_RETIREMENTS_SEASON - 40), CALENDAR_DAY(2));
    COACH *manager = coach_of(COACH_MANAGER, 80, top);
    top->manager = manager->player_id;
    // Without a major-league career these two are deleted, and their
    // successors take their slots.
    const int32_t director_id = coach_of(COACH_SCOUTING_DIRECTOR, 80, rival, false)->player_id;
    const int32_t trainer_id = coach_of(COACH_TEAM_TRAINER, 80, south, false)->player_id;
    world().retire_coaches(major->league_id);

    EXPECT_TRUE(manager->retired);
    EXPECT_FALSE(manager->deleted) << "a major-league career keeps him";
    // Three coaches retire, but only the human team is told.
    EXPECT_EQ(staff_mail, std::vector<int32_t>{top->team_id});
    EXPECT_NE(all_lines(top).find("Manager " + std::string(manager->get_full_name(false).c_str()) + " retires."),
              std::string::npos);
    // The manager's record stays, so his successor needs a new one: 3 + 1 = 4. The other two
    // successors move into the slots of the men they replace.
    ASSERT_EQ(loaded.coaches.count(), 4) << "one coach added, two slots reused";
    EXPECT_EQ(loaded.get_coach(director_id)->position, COACH_SCOUT);
    EXPECT_FALSE(loaded.get_coach(director_id)->retired);
    EXPECT_EQ(loaded.get_coach(trainer_id)->position, COACH_TEAM_TRAINER);
    EXPECT_FALSE(loaded.get_coach(trainer_id)->retired);
    EXPECT_EQ(count_coaches(COACH_MANAGER, false), 1);
    EXPECT_EQ(count_coaches(COACH_SCOUT, false), 1) << "a scout in a scouting director's place";
    EXPECT_EQ(count_coaches(COACH_SCOUTING_DIRECTOR, false), 0);
    EXPECT_EQ(count_coaches(COACH_TEAM_TRAINER, false), 1);
    EXPECT_TRUE(former->turned_coach) << "the one retiree of 35 to 59 became a coach";
    // The list of retirees that the run works with must be empty again when it returns.
    EXPECT_EQ(world().retiree_list.count(), 0);
}

TEST_F(WorldRetirements, StaffRetireWithTheirAgesChances)
{
    // 61, 66, 71 and 76: the 25 %, one in three and coin-flip chances add up.
    const int ages[] = {61, 66, 71, 76};
    // Each older group faces one more draw, taken only by those still working: 0.25, then 0.25 +
    // 0.75 / 3 = 0.50, then 0.50 + 0.50 / 2 = 0.75, and finally everyone.
    const double shares[] = {0.25, 0.50, 0.75, 1.0};
    constexpr int PER_AGE = 5000;
    std::vector<COACH *> coaches;
    for (int age : ages)
        for (int i = 0; i < PER_AGE; ++i) {
            // Each coach has a major-league career by default, so a retiree keeps his record and
            // the pointer stays his after the run.
            coaches.push_back(coach_of(COACH_SCOUT, age));
        }
    world().retire_coaches(0);
    for (int a = 0; a < 4; ++a) {
        int retired = 0;
        // The coaches were added one age after another, so the group of age a starts at index a x
        // 5000.
        for (int i = 0; i < PER_AGE; ++i)
            retired += coaches[static_cast<size_t>(a * PER_AGE + i)]->retired ? 1 : 0;
        SCOPED_TRACE(ages[a]);
        // With 5000 coaches the share's standard deviation is at most about 0.007, so a margin of
        // 0.025 leaves room for chance and still tells the four shares apart.
        EXPECT_NEAR(static_cast<double>(retired) / PER_AGE, shares[a], 0.025);
    }
}

// A pitcher far above his league's earned run average is marked for retirement, but a league
// without innings has no average to compare with and must mark nobody on that ground.
TEST_F(WorldRetirements, ALeagueWithoutSeasonTotalsMarksNoPitcherByHisAverage)
{
    // A 40-year-old of good value with an earned run average of 9.00 over
    // ten games: only the league's own average can mark him.
    const auto veteran_pitcher = [&](const char *name) {
        PLAYER *pitcher = player_on(top, name, POSITION_PITCHER);
        pitcher->role = 11;
        pitcher->age = 40;
        pitcher->experience = 18;
        pitcher->values.overall_value = 120;
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = WORLD_RETIREMENTS_SEASON;
        line->league_id = major->league_id;
        line->team_id = top->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        line->ip = 60;
        // 60 earned runs in 60 innings make 9 x 60 / 60 = 9.00.
        line->er = 60;
        pitcher->pitching_lines.add(std::move(line));
        return pitcher;
    };
    PLAYER *without_totals = veteran_pitcher("Unmeasured");
    set_game_random_seed(5);
    world().retire_players(major->league_id);
    EXPECT_FALSE(without_totals->retired);

    // He is created after the first run, so only the run with league totals decides on him. The
    // league's average is then 9 x 600 / 1400 = 3.86.
    PLAYER *with_totals = veteran_pitcher("Measured");
    top->season_stats.pitching.ip = 1400;
    top->season_stats.pitching.er = 600;
    top->season_stats.pitching.era = 9.0 * 600 / 1400;
    // The seed is set again so that this run does not depend on the draws the first one used up.
    set_game_random_seed(5);
    world().retire_players(major->league_id);
    EXPECT_TRUE(with_totals->retired) << "9.00 is more than 1.5 above the league's 3.86";
}

TEST_F(WorldRetirements, ARetiringPitcherWhoMostlyStartedIsRememberedAsAStarter)
{
    const auto retiring_reliever = [&](const char *name, int games_started) {
        PLAYER *pitcher = add_player(name, POSITION_PITCHER);
        pitcher->role = 12;
        pitcher->age = 33;
        pitcher->experience = 10;
        // The injury makes the retirement certain, so the test is about the role alone.
        pitcher->injury_career_ending = 1;
        for (int season = 0; season < 2; ++season) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = static_cast<int16_t>(WORLD_RETIREMENTS_SEASON - 2 + season);
            // One season is in each league, so a count limited to the major league would see only
            // half of his games.
            line->league_id = season == 0 ? major->league_id : minor->league_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 20;
            line->gs = static_cast<uint8_t>(games_started);
            pitcher->pitching_lines.add(std::move(line));
        }
        return pitcher;
    };
    // His career in every league counts when he belongs to no organisation.
    PLAYER *starter = retiring_reliever("Starter", 10);
    PLAYER *reliever = retiring_reliever("Reliever", 9);
    world().retire_players(0);
    ASSERT_TRUE(starter->retired && reliever->retired);
    EXPECT_EQ(starter->role, 11);
    EXPECT_EQ(reliever->role, 12);
}
