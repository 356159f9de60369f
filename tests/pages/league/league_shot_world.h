// league_shot_world.h - the league pages' screenshot tests: their league in
// mid-season and the check of a window child's shots.
#pragma once

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "league_day_games.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"

// A top league of two sub leagues of two divisions, four teams each, one
// wild card, a month of records, three news messages and games on both
// days; a minor league of one division.
struct LEAGUE_SHOT_WORLD {
    // The steps build on one another: leagues need the world, teams need their league's divisions,
    // and the games need team ids and the current date.
    LEAGUE_SHOT_WORLD() : database("LeagueShots.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        // Only borrowed; the destructor takes it back.
        app_state.database = &database;
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        top = add_league(3, "Alpha League", 1, 2, 2);
        top->num_wild_cards = 1;
        minor = add_league(4, "Beta League", 2, 1, 1);
        static const char *const CITIES[] = {"Boston", "Toronto", "Tampa",   "Baltimore", "Chicago", "Detroit",
                                             "Cleveland", "Kansas", "Seattle", "Oakland", "Texas", "Houston",
                                             "Atlanta", "Miami", "Denver", "Dallas"};
        // Runs on across all the loops, so teams[8 * s + 4 * d + t] is team t of division d in sub
        // league s. The 16 cities just suffice.
        int city = 0;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 2; ++d)
                for (int t = 0; t < 4; ++t) {
                    TEAM *team = add_team(top, s, d, CITIES[city++], "Club");
                    team->g = 30;
                    // Gives 19, 16, 13 and 10 wins in the first division and one fewer each in the
                    // second, so no two teams of a division are level.
                    team->w = static_cast<int16_t>(19 - 3 * t - d);
                    team->l = static_cast<int16_t>(team->g - team->w);
                    // Mixes signs and lengths: 2, -2, 4, -4 for the four teams.
                    team->streak = static_cast<int16_t>(t % 2 ? -(t + 1) : t + 2);
                    teams.push_back(team);
                }
        // Half a game back: a game fewer played.
        teams[1]->g = 29;
        teams[1]->l = static_cast<int16_t>(teams[1]->g - teams[1]->w);
        teams[1]->w = 18;
        // 18-11 against the leader's 19-11 is (1 + 0) / 2 = half a game, and 18 + 11 fits the 29
        // games set above.
        teams[1]->l = 11;
        // These reuse the last four cities and are not put into teams, whose indexes thus stay
        // those of the top league.
        for (int t = 0; t < 4; ++t)
            add_team(minor, 0, 0, CITIES[12 + t], "Farm");
        auto human = std::make_unique<HUMAN_MANAGER>();
        // Taken before the move, because the database owns the manager afterwards.
        HUMAN_MANAGER *kept = human.get();
        database.add_human_manager(std::move(human));
        database.active_human_manager = kept;
        kept->team_id = teams[1]->team_id;
        teams[1]->human_id = 1;
        const char *const headlines[] = {"Boston wins its fifth in a row", "Toronto signs a new closer",
                                         "Tampa's ace goes on the disabled list"};
        for (int k = 0; k < 3; ++k) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            message->id = k + 1;
            // The messages are dated today, yesterday and the day before, newest first.
            message->date = world.current_date;
            if (k > 0)
                message->date.subtract_days(k);
            message->delivery = 3;
            message->add_league_id(3);
            message->set_subject(headlines[k]);
            message->set_body("The club went on with its good run last night, winning again in front of a full "
                              "house. The manager praised his starters and the bullpen after the game.");
            database.messages.add(std::move(message));
        }
        // Yesterday's games pair off the first sub league's eight teams, with scores of 3-5, 4-4,
        // 5-3 and 6-2.
        for (int k = 0; k < 4; ++k)
            add_game(-1, teams[2 * k]->team_id, teams[2 * k + 1]->team_id, 3 + k, 5 - k, true, 1905);
        // Today's games take the other sub league's eight teams, starting hourly from 13:05 to
        // 16:05.
        for (int k = 0; k < 4; ++k)
            add_game(0, teams[8 + 2 * k]->team_id, teams[9 + 2 * k]->team_id, 0, 0, false,
                     static_cast<uint16_t>(1305 + 100 * k));
        // The human manager's team, teams[1], is at home in this one, so today has a game of his
        // as well.
        add_game(0, teams[0]->team_id, teams[1]->team_id, 0, 0, false, 1905);
    }
    // Runs before the members are destroyed, so app_state does not keep a pointer to a database
    // that is gone.
    ~LEAGUE_SHOT_WORLD() { app_state.database = nullptr; }
    // Builds from the outside in but hands over from the inside out: divisions go into their sub
    // league before it goes into the league. The name tables have two entries each, so sub_leagues
    // and divisions must not exceed 2.
    LEAGUE *add_league(int32_t id, const char *name, int32_t level, int sub_leagues, int divisions)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->world = database.world.get();
        league->name.set(name);
        league->league_level = level;
        league->rules_schedule_games_per_team = 162;
        static const char *const SUB_NAMES[] = {"American League", "National League"};
        static const char *const SUB_ABBRS[] = {"AL", "NL"};
        static const char *const DIVISION_NAMES[] = {"East Division", "WEST DIVISION"};
        for (int s = 0; s < sub_leagues; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            sub_league->name.set(SUB_NAMES[s]);
            sub_league->abbr.set(SUB_ABBRS[s]);
            for (int d = 0; d < divisions; ++d) {
                auto division = std::make_unique<DIVISION>();
                division->division_id = d;
                division->name.set(DIVISION_NAMES[d]);
                sub_league->divisions.add(std::move(division));
            }
            league->sub_leagues.add(std::move(sub_league));
        }
        LEAGUE *added = league.get();
        database.world->leagues.add(std::move(league));
        return added;
    }
    // The abbreviation is the city's first three letters, "Bos" for Boston. Division d of sub
    // league s must exist already.
    TEAM *add_team(LEAGUE *league, int s, int d, const char *city, const char *nickname)
    {
        auto team = std::make_unique<TEAM>(city, std::string(city).substr(0, 3).c_str(), nickname);
        team->league_id = league->league_id;
        team->sub_league_id = s;
        TEAM *added = team.get();
        database.add_team(std::move(team));
        // Comes after the team has been added to the database, as the id is read from the stored
        // team and none is set here.
        league->get_division(s, d)->add_team_id(added->team_id);
        return added;
    }
    void add_game(int day_offset, int32_t away, int32_t home, int away_runs, int home_runs, bool played,
                  uint16_t time)
    {
        // Here a positive offset lies in the future, but the called function counts days back,
        // hence the sign: yesterday's -1 is passed as 1.
        add_league_day_game(*database.world, -day_offset, away, home, away_runs, home_runs, played, time);
    }
    DATABASE database;
    LEAGUE *top = nullptr, *minor = nullptr;
    // Borrowed pointers; the teams belong to the database.
    std::vector<TEAM *> teams;
};

// What one shot must contain, as pairs of skin name and text. The shot's name also goes into the
// name of the saved picture.
struct SHOWS {
    const char *shot;
    std::vector<std::pair<const char *, const char *>> widgets;
};

// Starts the window child (the test named child_test, which reads the report
// path and the width from the two variables), takes a shot at each stage
// it reports, and checks the shots against must_show and the report's
// lines against lines_expected.
inline void check_league_pages(const char *window_title, const char *child_test, int width, int height,
                               const std::vector<const char *> &stages, const std::vector<SHOWS> &must_show,
                               const std::vector<const char *> &lines_expected)
{
    // Without a server the test is skipped, not failed. The skip and the ASSERTs return from this
    // function only, so a caller goes on after it.
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_league_page_test_XXXXXX");
    ASSERT_TRUE(report.made());
    const pid_t child =
        start_window_child(server.name(), child_test,
                           {{"KVRN_LEAGUE_PAGE_TEST_REPORT", report.path()},
                            {"KVRN_LEAGUE_PAGE_TEST_SIZE", std::to_string(width)}});
    ASSERT_GE(child, 0);
    report.watch(child);
    int left = -1, top = -1;
    std::vector<std::vector<uint32_t>> shots;
    // The window's origin is asked for only once the first stage is reported, when the window is
    // there to be found. stages must not be empty.
    const bool is_ready = report.wait_for(stages[0]) && server.window_origin(window_title, &left, &top);
    for (const char *stage : stages) {
        if (is_ready && report.wait_for(stage))
            shots.push_back(report.shot_when(true, server));
        // Sent even when a stage was missed, so the child is not left waiting for an answer.
        report.tell(std::string(stage) + " seen");
    }
    // The child is ended before the assertions below, any of which may return early. The lines are
    // read after that, so they hold all it wrote.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(is_ready) << lines;
    // A missed stage adds no shot, which would shift the later ones; equal counts make shots[n]
    // the shot of stages[n].
    ASSERT_EQ(shots.size(), stages.size()) << lines;
    if (std::getenv("KVRN_LEAGUE_PAGE_SHOT_LINES"))
        std::fprintf(stderr, "%s", lines.c_str());
    // Pages are matched to shots by position, so must_show follows the order of stages and may be
    // shorter but not longer.
    for (size_t n = 0; n < must_show.size(); ++n) {
        const SHOWS &page = must_show[n];
        SCOPED_TRACE(page.shot);
        const SCREENSHOT_CHECK check(shots[n], server.width(), left, top, width, height, lines, page.shot);
        // The width is part of the name, so runs at different widths keep separate pictures.
        const std::string saved = check.save((std::string(page.shot) + "_" + std::to_string(width)).c_str());
        EXPECT_FALSE(saved.empty());
        std::printf("screenshot %s\n", saved.c_str());
        for (const auto &[skin_name, text] : page.widgets)
            EXPECT_TRUE(check.shows(skin_name, text)) << skin_name << " " << text;
    }
    for (const char *expected : lines_expected)
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // The exit code means something only after a normal exit, so WIFEXITED is asked first. This is
    // also how a check that failed inside the child reaches this test.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines << " status " << status;
}

