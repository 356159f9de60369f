// opponent_report_test.cpp - the scouting director's report on the next
// opponent: the opening and park wordings, the season sentences, the ranks
// with their ties, the pitching matchups across an off day and the top
// players as scouted.
#include "news/composers/scouting_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/scouting_report.h"
#include "model/world/park.h"
#include "model/world/schedule_series.h"
#include "support/news_league.h"
#include "utilities/game_random.h"

namespace {

// Prepares a scouting director for the top team and an opponent in the same division with a
// neutral park. The helpers fill in records, games and rotations, and report() fixes the random
// draws, sends the letter and returns its body. The composer draws its wording at random, so a
// test lists the draws it wants: first the opening, then the wording of the park on the road or of
// the season at home. Expected texts contain team#3 for the opponent, so a team added before it
// would change them.
class OpponentReportTest : public NewsLeagueFixture {
protected:
    OpponentReportTest()
    {
        auto made = std::make_unique<COACH>();
        // The plain pointer is taken before the move, since made is empty afterwards and the
        // database holds the coach from then on.
        director = made.get();
        database.add_coach(std::move(made));
        director->set_first_name(&database, "Dee");
        director->set_last_name(&database, "Rector");
        director->position = COACH_SCOUTING_DIRECTOR;
        director->team_id = TOP_TEAM;
        database.active_human_manager = manager;

        opponent = add_team("Dallas", "DAL", "Owls", LEAGUE_LEVEL_MAJOR);
        // Both clubs have to be in the division, because the report names it when it gives the
        // opponent's place.
        auto division = std::make_unique<DIVISION>();
        division->name.set("East Division");
        division->add_team_id(TOP_TEAM);
        division->add_team_id(opponent->team_id);
        league->get_sub_league(0)->divisions.add(std::move(division));

        auto made_park = std::make_unique<PARK>();
        park = made_park.get();
        database.add_park(std::move(made_park));
        park->name.set("Owl Park");
        park->capacity = 40000;
        // Factors of 1.0 make the park neutral until a test changes them.
        park->avg = park->hr = 1.0;
        opponent->park_id = park->park_id;
    }

    // Seeds the game's generator so that its next draws of 1..3 are these.
    static void seed_draws(const std::vector<int> &draws)
    {
        // Tries seeds in turn until one produces the whole list. Two draws of 1 to 3 have nine
        // outcomes, so about one seed in nine fits {3, 2}, and the limit leaves ample room for the
        // short lists used here.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            set_game_random_seed(seed);
            bool matches = true;
            for (int draw : draws)
                matches = matches && get_random_number(3) == draw;
            if (matches) {
                // The trial has already used up the draws, so the seed is set again to let the
                // composer receive them from the start.
                set_game_random_seed(seed);
                return;
            }
        }
        // This marks the test as failed but lets it run on, with whatever state the last seed
        // left.
        ADD_FAILURE() << "no seed gives the draws";
    }

    std::string report(int32_t home, int32_t away, int32_t games, const std::vector<int> &draws)
    {
        const SCHEDULE_SERIES series{home, away, games};
        // Seeding must come right before the send. Any other draw in between would shift the
        // wordings.
        seed_draws(draws);
        const int32_t before = database.messages.count();
        send_opponent_scouting_report(director, &series);
        // One call has to add exactly one message.
        EXPECT_EQ(database.messages.count(), before + 1);
        // When nothing was posted, an empty text is returned rather than the body of an older
        // message, so the caller's comparison fails for the right reason.
        return database.messages.count() > before ? body(last_message()) : "";
    }

    // Keeps the four record fields in agreement: 6 wins and 4 losses give 10 games and .600. At
    // least one game is needed, since the percentage divides by their sum.
    void give_season(TEAM *team, int16_t wins, int16_t losses)
    {
        team->w = wins;
        team->l = losses;
        team->g = static_cast<int16_t>(wins + losses);
        // The cast makes this a floating-point division; with whole numbers 6 / 10 would be 0.
        team->pct = static_cast<double>(wins) / team->g;
    }

    void schedule(int day_offset, int32_t home, int32_t away, bool played = false, uint8_t away_runs = 0)
    {
        // This is a copy, so moving it by the offset leaves the world's date alone. Negative
        // offsets give past games, and 0 is today.
        CALENDAR_DATE day = database.world->current_date;
        day.add_days(day_offset);
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = LEAGUE_ID;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(day.day);
        game->month = static_cast<uint8_t>(day.month);
        game->year = static_cast<uint16_t>(day.year);
        game->played = played ? 1 : 0;
        // Only the visitors' runs can be set; the home side keeps its default.
        game->runs0 = away_runs;
        database.world->add_scheduled_game(std::move(game));
    }

    // A three-man rotation taken in turn, every pitcher active.
    std::vector<PLAYER *> give_rotation(TEAM *team, const char *names[3])
    {
        std::vector<PLAYER *> pitchers;
        team->pitching_staff.rotation_mode = 1;
        team->pitching_staff.rotation_size = 3;
        // The slot is counted from 1: this value makes rotation[0] the first starter, as the
        // matchup test confirms.
        team->pitching_staff.next_starter = 1;
        for (int i = 0; i < 3; ++i) {
            PLAYER &pitcher = add_player("Pat", names[i], 1, team->team_id);
            pitcher.role = 11;
            // 1 is a right-hander and prints as "RHP"; the matchup test sets 2 to get "LHP".
            pitcher.throws = 1;
            team->pitching_staff.rotation[i] = pitcher.player_id;
            team->active_roster[i] = pitcher.player_id;
            // The pointers are kept while more players are added, because the tests compare
            // against these same pitchers later.
            pitchers.push_back(&pitcher);
        }
        return pitchers;
    }

    COACH *director = nullptr;
    TEAM *opponent = nullptr;
    PARK *park = nullptr;
};

// Returns the text from the first occurrence of start up to the line break, or an empty string
// when it is absent.
std::string line_of(const std::string &text, const std::string &start)
{
    const size_t at = text.find(start);
    // If no line break follows, find returns npos and the length stays huge, so substr simply
    // takes the rest of the text.
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

}  // namespace

TEST_F(OpponentReportTest, AHomeSeriesTooEarlyToJudge)
{
    // Four games are too few for a judgement, while the tests that expect season sentences give
    // the club ten.
    opponent->g = 4;
    const std::string text = report(TOP_TEAM, opponent->team_id, 3, {2});
    // Neither team has a rotation, yet each of the three games still gets its line. Our missing
    // starter prints as "Unknown" and theirs as nothing, so "versus " ends with a space.
    EXPECT_EQ(text.rfind(std::string("Hello <Sam:manager#") + std::to_string(manager->player_id)
                             + ">,\n\nwe have a 3-game series at home against the <Dallas Owls:team#3> kicking off "
                               "today. Here is my report on the opponent:\n\nIt is too early to comment on their "
                               "season success and stats so far.\n\nHere are the projected pitching matchups, our "
                               "pitchers listed first:\nUnknown versus \nUnknown versus \nUnknown versus \n\nThe top "
                               "5 players on their team are:\n\n",
                         0),
              0u)
        << text;
    MAIL_MESSAGE *message = last_message();
    EXPECT_EQ(message->alert, 0);
    EXPECT_EQ(message->addressee_id, manager->player_id);
    EXPECT_EQ(message->sender_kind, 1);
    EXPECT_EQ(message->sender_id, director->player_id);
    EXPECT_NE(subject(message).find("Owls"), std::string::npos) << subject(message);
}

TEST_F(OpponentReportTest, OnTheRoadTheParkIsDescribed)
{
    // The factor picks the description and the drawn wording picks the sentence around it. 1.03
    // and 0.98 still count as neutral, 1.05 slightly favors hitters, and 1.2 and 0.85 reach the
    // strong phrases.
    struct CASE {
        double factor;
        int wording;
        const char *sentence;
    };
    for (const CASE &c : {
             CASE{1.03, 1, "We will meet in Owl Park, which seats 40000 and plays like a neutral park."},
             CASE{0.98, 1, "We will meet in Owl Park, which seats 40000 and plays like a neutral park."},
             CASE{1.2, 2, "The <Owls:team#3> play their games in Owl Park, which can be described as a hitters "
                          "heaven. The building seats 40000 fans."},
             CASE{0.85, 3, "An extreme pitchers park, Owl Park has room for 40000 fans."},
             CASE{1.05, 3, "A ballpark slightly favoring hitters, Owl Park has room for 40000 fans."},
         }) {
        SCOPED_TRACE(c.sentence);
        // Both factors get the same value, so the cases do not show how the two are weighed
        // against each other.
        park->avg = park->hr = c.factor;
        // The opponent comes first as the home team. Draw 3 selects the "on the road" opening and
        // the second draw the park wording.
        const std::string text = report(opponent->team_id, TOP_TEAM, 2, {3, c.wording});
        EXPECT_NE(text.find("today we begin a series with the <Dallas Owls:team#3> on the road, the series is "
                            "scheduled for 2 games.\n"),
                  std::string::npos)
            << text;
        // Starting the match at "games." and ending it with a blank line proves that the park
        // sentence stands alone between the opening and the season part.
        EXPECT_NE(text.find(std::string("games.\n") + c.sentence + "\n\n"), std::string::npos) << text;
    }
    // A club without a park gets no park sentence at all.
    opponent->park_id = 0;
    EXPECT_EQ(report(opponent->team_id, TOP_TEAM, 2, {1}).find("Owl Park"), std::string::npos);
}

TEST_F(OpponentReportTest, RecordStandingAndStreak)
{
    give_season(opponent, 6, 4);
    opponent->pos = 2;
    opponent->gb = 1.5;
    struct CASE {
        int16_t streak;
        const char *sentence;
    };
    // Streaks of two in either direction are passed over. Three brings the mild sentence and eight
    // the strong one, with a negative number meaning losses.
    for (const CASE &c : {CASE{2, ""}, CASE{-2, ""},
                          CASE{3, "The <Owls:team#3> are playing well at the moment, having a 3-game winning streak "
                                  "going. "},
                          CASE{8, "The <Owls:team#3> are playing extremely well lately, winning their last 8 games! "},
                          CASE{-3, "The <Owls:team#3> are on a cold streak, losing their last 3 games. "},
                          CASE{-8, "The <Owls:team#3> are playing extremely bad lately, losing their last 8 games! "}}) {
        SCOPED_TRACE(c.streak);
        opponent->streak = c.streak;
        const std::string text = report(TOP_TEAM, opponent->team_id, 3, {1, 1});
        // The expected text runs unbroken from the record to "Their number of runs scored", so a
        // streak sentence where none belongs would break the match.
        EXPECT_NE(text.find(std::string("\n\nThe <Owls:team#3> are playing .600 ball this season, compiling a record "
                                        "of 6 wins and 4 losses. They are in 2nd place in the East Division, 1.5 "
                                        "games behind the leader. ")
                            + c.sentence + "Their number of runs scored"),
                  std::string::npos)
            << text;
    }
    // For the leader the games behind are left out, although gb still holds 1.5 from above.
    opponent->pos = 1;
    opponent->streak = 0;
    EXPECT_NE(report(TOP_TEAM, opponent->team_id, 3, {1, 2}).find("Going 6-4 so far this year, the <Owls:team#3> have "
                                                                  "compiled a .600 winning percentage. They are "
                                                                  "leading the East Division. Their number"),
              std::string::npos);

    // Their games against us this season.
    schedule(-3, TOP_TEAM, opponent->team_id, true, 4);   // the visitors won 4-0
    // The record is told from the opponent's side: as visitors they won the game three days ago,
    // which makes 1 win and 0 losses.
    const std::string text = report(TOP_TEAM, opponent->team_id, 3, {1, 3});
    EXPECT_NE(text.find("When playing against our <Reds:team#1> this "
                                                                  "season, they have a record of 1 wins and 0 "
                                                                  "losses.\n\nHere are"),
              std::string::npos)
        << text;
}

// Equal values share the better place and the places they use up are skipped: .350 is 1st, both
// clubs at .340 are tied for 2nd, and .330 is 4th.
TEST_F(OpponentReportTest, RanksShareThePlaceOfTheFirstOfEqualValues)
{
    TEAM *hawks = add_team("El Paso", "ELP", "Hawks", LEAGUE_LEVEL_MAJOR);
    TEAM *foxes = add_team("Fargo", "FAR", "Foxes", LEAGUE_LEVEL_MAJOR);
    TEAM *bears = add_team("Gary", "GAR", "Bears", LEAGUE_LEVEL_MAJOR);
    DIVISION *division = league->get_sub_league(0)->get_division(0);
    for (TEAM *team : {hawks, foxes, bears})
        division->add_team_id(team->team_id);
    struct CASE {
        TEAM *team;
        double average;
        const char *rank;
    };
    const CASE cases[] = {{opponent, 0.350, ".350 batting average ranks 1st."},
                          {hawks, 0.340, ".340 batting average ranks tied for 2nd."},
                          {foxes, 0.340, ".340 batting average ranks tied for 2nd."},
                          {bears, 0.330, ".330 batting average ranks 4th."}};
    // All averages must be in place before the first report, since each report compares its club
    // with the others. That is why setting and checking are separate loops.
    for (const CASE &c : cases) {
        give_season(c.team, 5, 5);
        c.team->season_stats.batting.avg = c.average;
    }
    // Our own club is ranked too, so it gets an average below the other four and cannot disturb
    // their places.
    top->season_stats.batting.avg = 0.2;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.rank);
        const std::string text = report(TOP_TEAM, c.team->team_id, 3, {1, 1});
        EXPECT_NE(text.find(std::string("in the North Conference, their ") + c.rank), std::string::npos) << text;
    }
}

// Each rotation advances with its own club's games, not with the days. Their second starter is
// used up on the day we are idle, so the second game of the series pairs our second man with their
// third.
TEST_F(OpponentReportTest, MatchupsFollowTheRotationsAcrossAnOffDay)
{
    const char *ours[3] = {"Ace", "Bee", "Cee"};
    const char *theirs[3] = {"One", "Two", "Tre"};
    const std::vector<PLAYER *> our_rotation = give_rotation(top, ours);
    const std::vector<PLAYER *> their_rotation = give_rotation(opponent, theirs);
    their_rotation[0]->throws = 2;
    TEAM *hawks = add_team("El Paso", "ELP", "Hawks", LEAGUE_LEVEL_MAJOR);
    schedule(0, TOP_TEAM, opponent->team_id);
    schedule(1, hawks->team_id, opponent->team_id);   // our day off, not theirs
    schedule(2, TOP_TEAM, opponent->team_id);

    // The pitchers have no statistics, so every line ends in the same empty record and only hand
    // and link vary.
    const auto starter = [](const PLAYER *pitcher, const char *hand) {
        return std::string(hand) + " " + pitcher->get_link_tag(false).c_str() + " (0-0, 0.00 ERA)";
    };
    std::string text = report(TOP_TEAM, opponent->team_id, 2, {1});
    EXPECT_NE(text.find("our pitchers listed first:\n" + starter(our_rotation[0], "RHP") + " versus "
                        + starter(their_rotation[0], "LHP") + "\n" + starter(our_rotation[1], "RHP") + " versus "
                        + starter(their_rotation[2], "RHP") + "\n\n"),
              std::string::npos)
        << text;

    // No starter of ours: "Unknown".
    top->pitching_staff = PITCHING_STAFF();
    // Our three pitchers are still on the active roster, but with the rotation gone none of them
    // is named. The opponent's side is not affected.
    text = report(TOP_TEAM, opponent->team_id, 1, {1});
    EXPECT_EQ(line_of(text, "Unknown"), "Unknown versus " + starter(their_rotation[0], "LHP"));
}

TEST_F(OpponentReportTest, TopPlayersAsTheDirectorScoutedThem)
{
    PLAYER &shortstop = add_player("Sy", "Short", 6, opponent->team_id);
    PLAYER &fielder = add_player("Cal", "Field", 8, opponent->team_id);
    PLAYER &catcher = add_player("Bo", "Mask", 2, opponent->team_id);
    shortstop.age = 25;
    fielder.age = 28;
    catcher.age = 30;
    // The roster slots run opposite to the expected order, so the list can come out right only by
    // being sorted.
    opponent->active_roster[0] = catcher.player_id;   // unscouted: last
    opponent->active_roster[1] = fielder.player_id;
    opponent->active_roster[2] = shortstop.player_id;
    for (PLAYER *scouted : {&shortstop, &fielder}) {
        auto filed = std::make_unique<SCOUTING_REPORT>();
        filed->player_id = scouted->player_id;
        // The reports are kept by our team under the director's id, because the list is meant to
        // show the players as he sees them.
        filed->scout_id = director->player_id;
        // The shortstop gets 60 and 70, the center fielder 55 and 60. The catcher has no report,
        // so his grades print as 0, or as half a star in the star display.
        filed->current_grade = scouted == &shortstop ? 60 : 55;
        filed->potential_grade = scouted == &shortstop ? 70 : 60;
        top->scouting_reports.add(std::move(filed));
    }
    // The tag's characters are copied into the string within this statement, so nothing points to
    // the temporary afterwards.
    const std::string first = std::string("1. SS ") + shortstop.get_link_tag(true).c_str();
    const std::string second = std::string("2. CF ") + fielder.get_link_tag(true).c_str();
    const std::string third = std::string("3. C ") + catcher.get_link_tag(true).c_str();
    struct CASE {
        uint8_t display;
        const char *line_1;
        const char *line_2;
        const char *line_3;
    };
    // The display setting selects scores, stars or the age alone. With scores and stars only the
    // first line spells out the labels. In stars, 55 becomes 3.0, 60 becomes 3.5 and 70 becomes
    // 4.0.
    for (const CASE &c :
         {CASE{1, " (Age: 25, Current Ability Score : 60, Talent/Potential Score: 70)", " (28, 55, 60)", " (30, 0, 0)"},
          CASE{0, " (Age: 25, Current Stars : 3.5, Potential Stars: 4.0)", " (28, 3.0, 3.5)", " (30, 0.5, 0.5)"},
          CASE{2, " (Age: 25)", " (Age: 28)", " (Age: 30)"}}) {
        SCOPED_TRACE(c.display);
        database.world->overall_rating_display = c.display;
        const std::string text = report(TOP_TEAM, opponent->team_id, 1, {1});
        // The heading says five even though the club has only three players to list; the blank
        // line after the third shows that no filler lines follow.
        EXPECT_NE(text.find("The top 5 players on their team are:\n" + first + c.line_1 + "\n" + second + c.line_2
                            + "\n" + third + c.line_3 + "\n\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    }
}
