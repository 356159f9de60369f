// career_views_screenshot_test.cpp - under Xvfb, the real window at 1024 x
// 768 shows a running game's profiles on "Ratings" (a batter and a
// pitcher), "Scouting Reports" with and without the complete scouting
// system, "History" on two tabs, the career batting table in both forms,
// the pitching table in its four kinds, both fielding tables and the three
// real-life tables. Each picture is checked by the texts its screen tree
// reports. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/texts/text_handlers.h"
#include "model/leagues/league.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/engine_league.h"
#include "support/live_game_area.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/text_engine.h"
#include "utilities/txt_file_cache.h"

namespace fs = std::filesystem;

namespace {

// The child opens its window at this size and the parent hands the same numbers to its picture
// checks, so both sides have to use these constants.
constexpr int CAREER_SHOT_WIDTH = 1024, CAREER_SHOT_HEIGHT = 768;
// The child gives its window this title and the parent names the window by it when it takes the
// pictures.
const char *const CAREER_WINDOW_TITLE = "KVRN 13 career views test";
// The names tie the two processes together: the child writes one into the report when that screen
// is ready, and the parent photographs the stages by this list. The order must match the order of
// the show() calls in run(), and the position in the list is the stage number in the checks below,
// so inserting a name shifts the numbers after it. For example, stage 4 is "history_complete" and
// stage 17 is "veteran_basic".
const char *const CAREER_STAGES[] = {"ratings_batter",  "ratings_pitcher",  "scouting_on",     "scouting_off",
                                     "history_complete", "history_awards",  "batting_basic",   "batting_expanded",
                                     "pitching_basic",  "pitching_opponents", "pitching_expanded",
                                     "pitching_expanded2", "fielding_season", "fielding_career", "real_batting",
                                     "real_pitching",   "real_fielding",  "veteran_basic",   "veteran_opponents"};
// Derived from the array, 19 at present, so the loop that saves the pictures follows when a stage
// is added.
constexpr int CAREER_STAGE_COUNT = static_cast<int>(sizeof(CAREER_STAGES) / sizeof(CAREER_STAGES[0]));
// Id shared by the minor league made in prepare() and the one award that belongs to it. The two
// must agree for the award to be listed under that league.
constexpr int32_t CAREER_MINOR_LEAGUE = 5;

// Set from the environment at the start of the child test. It must be set before the first
// career_report() call.
std::string career_report_path;
// Set by the child test before prepare() runs, because prepare() writes the batter's history file
// here and career_history_folder() hands the same folder to the text file lookup.
std::string career_players_text_folder;

// The temporary stream is opened for appending and closed at the end of the statement. Earlier
// lines stay, and each line is in the file for the parent to read as soon as the call returns.
void career_report(const std::string &line)
{
    std::ofstream(career_report_path, std::ios::app) << line << "\n";
}

// Answers for the players' text folder only. For another kind of folder it returns false and
// leaves the output untouched, as the && stops before the path is set.
bool career_history_folder(TXT_FILE_FOLDER which, FOLDER *folder)
{
    return which == TXT_FILE_FOLDER::PLAYERS && folder->set_from_existing_path(career_players_text_folder.c_str());
}

// The child side of the test. The test body sets up folders, window, fonts and skin, then run()
// fills the league through prepare(), starts a game and brings up one view after another. After
// each view the texts on screen go into the report file, and the child waits for the parent to
// answer in that same file before it moves on. bat(), pitch() and field() add one season line
// each, with fixed figures apart from the arguments, so the totals the parent looks for can be
// worked out by hand.
class CareerViewsWindow : public EngineLeagueFixture {
protected:
    CareerViewsWindow() : EngineLeagueFixture(4) {}
    void run();
    void prepare();
    void show(int32_t view, int32_t player, const char *stage);
    void bat(PLAYER &player, int16_t year, int32_t team_id, uint8_t level, uint8_t stint, int hits, bool real = false);
    void pitch(PLAYER &player, int16_t year, int32_t team_id, uint8_t level, uint8_t stint, int outs,
               bool real = false);
    void field(PLAYER &player, int16_t year, int32_t team_id, int16_t position, int games, bool real = false);

    // Points at the page manager that is a local of run(), so it is valid only while run() is
    // active.
    PAGE_MANAGER *manager = nullptr;
    // Players of the database, looked up in prepare() and not owned here.
    PLAYER *batter = nullptr, *reliever = nullptr;
    PLAYER *veteran = nullptr;   // a starter of ten seasons: four-digit career totals
};

// Adds one batting line with 260 at-bats, so 66 hits make an average of .254. With real set, the
// line goes to the second list, the one filled for the real-life stages, instead of the game's own
// career list. The list takes ownership of the line.
void CareerViewsWindow::bat(PLAYER &player, int16_t year, int32_t team_id, uint8_t level, uint8_t stint, int hits,
                            bool real)
{
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = year;
    line->team_id = team_id;
    line->league_id = LEAGUE_ID;
    line->level_id = level;
    line->split_id = 1;
    // Tells apart lines of one season: the first club of a traded player gets 0 and the second
    // gets 1.
    line->stint = stint;
    line->g = 70;
    line->gs = 66;
    line->ab = 260;
    line->h = static_cast<int16_t>(hits);
    line->d = 14;
    line->t = 2;
    line->hr = 9;
    line->r = 35;
    line->rbi = 38;
    line->bb = 24;
    line->k = 51;
    line->sb = 6;
    line->cs = 2;
    line->pa = 292;
    line->sf = 3;
    line->hp = 4;
    line->pitches_seen = 1120;
    line->vorp = 8.5;
    (real ? player.batting_lines_2 : player.batting_lines).add(std::move(line));
}

// Adds one pitching line whose length is given in outs, so that a test season can end in the
// middle of an inning. As in bat(), real picks the second list.
void CareerViewsWindow::pitch(PLAYER &player, int16_t year, int32_t team_id, uint8_t level, uint8_t stint, int outs,
                              bool real)
{
    auto line = std::make_unique<BASIC_PITCHING_STATS>();
    line->year = year;
    line->team_id = team_id;
    line->league_id = LEAGUE_ID;
    line->level_id = level;
    line->split_id = 1;
    line->stint = stint;
    line->g = 34;
    line->gf = 20;
    line->s = 9;
    line->svo = 11;
    line->hld = 4;
    line->w = 3;
    line->l = 2;
    // Innings are stored as whole innings plus leftover outs. 92 outs become 30 and 2, and 88 outs
    // become 29 and 1; together they are 180 outs, or exactly 60 innings, so a correct season
    // total has to carry the thirds.
    line->ip = static_cast<int16_t>(outs / 3);
    line->ipf = static_cast<int16_t>(outs % 3);
    line->er = 14;
    line->r = 16;
    line->ha = 35;
    line->bb = 13;
    line->k = 44;
    line->hra = 4;
    line->bf = 160;
    line->ab = 142;
    line->vorp = 6.0;
    (real ? player.pitching_lines_2 : player.pitching_lines).add(std::move(line));
}

// Adds one fielding line scaled from the number of games. 70 games give 68 starts, 560 innings,
// 140 putouts and 210 assists. The largest call, 150 games, gives 1200 innings and stays well
// within 16 bits.
void CareerViewsWindow::field(PLAYER &player, int16_t year, int32_t team_id, int16_t position, int games, bool real)
{
    auto line = std::make_unique<BASIC_FIELDING_STATS>();
    line->year = year;
    line->team_id = team_id;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->position = position;
    line->g = static_cast<int16_t>(games);
    line->gs = static_cast<int16_t>(games - 2);
    line->ip = static_cast<int16_t>(games * 8);
    line->po = static_cast<int16_t>(games * 2);
    line->a = static_cast<int16_t>(games * 3);
    line->e = 6;
    line->dp = 18;
    // Keeps total chances equal to putouts, assists and errors: 2 + 3 per game plus the 6 errors,
    // so 70 games give 140 + 210 + 6 = 356.
    line->tc = static_cast<int16_t>(games * 5 + 6);
    (real ? player.fielding_lines_2 : player.fielding_lines).add(std::move(line));
}

// Fills the league with the people and records the stages need. It runs before the game is
// created, and the players' text folder must already exist because the history file is written
// into it.
void CareerViewsWindow::prepare()
{
    // Scouting starts switched off, so the two rating stages run without it. run() turns it on for
    // one stage and off again.
    world().use_scouts = 0;
    world().personality_ratings = 0;
    world().overall_rating_display = 1;
    rating_scales.actual = rating_scales.potential = rating_scales.other = RATING_SCALE::TWENTY_TO_EIGHTY;
    auto made = std::make_unique<HUMAN_MANAGER>();
    made->team_id = AWAY_TEAM;
    // The raw pointer is taken before the move, since made is null afterwards. run() clears it
    // again at its end.
    database.active_human_manager = made.get();
    database.add_human_manager(std::move(made));
    auto coach = std::make_unique<COACH>();
    // Keeps a way to reach the coach after the unique_ptr has been moved into the database.
    COACH *director = coach.get();
    database.add_coach(std::move(coach));
    // The parent looks for this name in the title "Scouting Report by Vera Lind", so a change here
    // needs the same change there.
    director->set_first_name(&database, "Vera");
    director->set_last_name(&database, "Lind");
    director->team_id = AWAY_TEAM;
    director->league_id = LEAGUE_ID;
    // Makes the coach the scout of the human manager's club. run() reads this id back and files
    // the batter's report under it.
    team(AWAY_TEAM).head_scout = director->player_id;

    // A second league, so that the batter's history has a minor league part as well as a major
    // league one.
    auto minor = std::make_unique<LEAGUE>();
    minor->league_id = CAREER_MINOR_LEAGUE;
    minor->world = &world();
    minor->name.set("Prairie League");
    minor->abbr.set("PL");
    // The same level number as the batter's first season line, which was played below the majors.
    minor->league_level = 3;
    minor->season_year = SEASON;
    minor->hitter_award_name.set("Prairie Bat");
    world().leagues.add(std::move(minor));
    league->hitter_award_name.set("Silver Slugger");
    league->defense_award_name.set("Gold Glove");

    // A shortstop traded between the two clubs, Double-A before the majors.
    batter = database.get_player(team(HOME_TEAM).roster[14]);
    batter->set_first_name(&database, "Tomas");
    batter->set_last_name(&database, "Quill");
    batter->position = 6;
    // Both lists are emptied first so that the totals on screen come from the lines added below
    // and nothing else.
    batter->batting_lines.clear();
    batter->fielding_lines.clear();
    // One season on two levels with the same club: the level 3 line comes first, the level 1 line
    // is the second stint.
    bat(*batter, SEASON - 3, HOME_TEAM, 3, 0, 66);
    bat(*batter, SEASON - 3, HOME_TEAM, 1, 1, 21);
    bat(*batter, SEASON - 2, AWAY_TEAM, 1, 0, 74);
    // The trade season. 70 and 68 hits add up to 138, the figure given to the leaderboard entry of
    // that year, and two lines in one season are what the "Total" row for that year adds up.
    bat(*batter, SEASON - 1, AWAY_TEAM, 1, 0, 70);
    bat(*batter, SEASON - 1, HOME_TEAM, 1, 1, 68);
    // Position 6 is shortstop and 4 is second base, matching the "Total SS" and "Total 2B" rows
    // checked later. The trade season has two shortstop lines, 70 and 72 games for different
    // clubs.
    field(*batter, SEASON - 1, AWAY_TEAM, 6, 70);
    field(*batter, SEASON - 1, HOME_TEAM, 6, 72);
    field(*batter, SEASON - 2, AWAY_TEAM, 4, 40);
    field(*batter, SEASON, HOME_TEAM, 6, 60);
    // From here the lines go to the real-life lists. Their years, 1998 and 1999, lie far from the
    // game's seasons, so a row such as "1999 Season" can't come from the simulated career.
    bat(*batter, 1998, HOME_TEAM, 1, 0, 79, true);
    bat(*batter, 1999, HOME_TEAM, 1, 0, 84, true);
    field(*batter, 1999, HOME_TEAM, 6, 150, true);
    // One inning, 3 outs, by the shortstop. The real-life pitching stage also shows this player
    // and would have no 1999 row without it.
    pitch(*batter, 1999, HOME_TEAM, 1, 0, 3, true);
    struct AWARD {
        int32_t league_id;
        uint8_t code, month, day;
        int16_t year;
    };
    // The first award belongs to the minor league and the other three to the major league, so both
    // award sections of the history page have something to show.
    for (const AWARD &a : {AWARD{CAREER_MINOR_LEAGUE, 5, 9, 28, int16_t(SEASON - 3)},
                           AWARD{LEAGUE_ID, 2, 6, 1, int16_t(SEASON - 1)},
                           AWARD{LEAGUE_ID, 9, 7, 2, int16_t(SEASON - 1)},
                           AWARD{LEAGUE_ID, 7, 10, 30, int16_t(SEASON - 1)}}) {
        auto award = std::make_unique<PLAYER_AWARD>();
        award->league_id = a.league_id;
        award->award_id = a.code;
        award->month = a.month;
        award->day = a.day;
        award->year = a.year;
        award->season = a.year;
        award->position = 6;
        batter->awards.add(std::move(award));
    }
    struct LEADER {
        uint8_t category, rank;
        int16_t year;
        double value;
    };
    // The first entry is the one checked on screen: rank 1 and value 138 are expected as "2025 -
    // 138, 1st". The others add a second year, other ranks and a value below one.
    for (const LEADER &l : {LEADER{3, 1, int16_t(SEASON - 1), 138}, LEADER{18, 4, int16_t(SEASON - 1), 0.2971},
                            LEADER{9, 2, int16_t(SEASON - 2), 31}, LEADER{3, 6, int16_t(SEASON - 2), 122}}) {
        auto leader = std::make_unique<PLAYER_LEAGUE_LEADER>();
        leader->league_id = LEAGUE_ID;
        leader->category = l.category;
        leader->rank = l.rank;
        leader->year = l.year;
        leader->value = l.value;
        batter->league_leaders.add(std::move(leader));
    }
    std::string history;
    // Twenty-eight lines on the 1st to the 28th of April, each starting with an eight-digit date
    // and a tab. The day needs a leading zero up to i = 8, which gives "09"; i = 9 gives "10"
    // without one.
    for (int i = 0; i < 28; ++i)
        history += std::to_string(SEASON - 3) + "04" + (i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1)
                   + "\t[G]Went 2 for 4 with a double against the <a href=\"../teams/team_1.html\">Away club</a>.\n";
    // These three lines are written as July, June, August, so the file is not in date order within
    // that season.
    history += std::to_string(SEASON - 1) + "0702\t[W]Was selected to the All-Star team.\n";
    history += std::to_string(SEASON - 1) + "0601\t[W]Won the Batter of the Month award.\n";
    history += std::to_string(SEASON - 1) + "0815\t[I]Placed on the 15-day disabled list.\n";
    // The file name carries the player's id, and the folder is the one career_history_folder()
    // hands out. The temporary stream closes at the end of the statement, so the text is complete
    // on disk before the History view is shown.
    std::ofstream(career_players_text_folder + "/player_" + std::to_string(batter->player_id) + "_history.txt")
        << history;

    // A reliever traded in mid-season.
    reliever = database.get_player(team(HOME_TEAM).roster[20]);
    reliever->set_first_name(&database, "Ansel");
    reliever->set_last_name(&database, "Vorhees");
    reliever->position = 1;
    reliever->pitching_lines.clear();
    pitch(*reliever, SEASON - 2, AWAY_TEAM, 1, 0, 150);
    // The reliever's trade season, split over two clubs. Its two lines give the parent's "Total
    // 2025" row on the pitching table.
    pitch(*reliever, SEASON - 1, AWAY_TEAM, 1, 0, 92);
    pitch(*reliever, SEASON - 1, HOME_TEAM, 1, 1, 88);
    PITCHING_RATINGS &r = reliever->true_pitching_ratings;
    // Only the first three of the six numbers are used here, in the same way for all four sets;
    // the rest are zero.
    r.overall = {140, 120, 100, 0, 0, 0};
    r.talent = {150, 130, 125, 0, 0, 0};
    r.vsl = {130, 115, 95, 0, 0, 0};
    r.vsr = {150, 125, 105, 0, 0, 0};
    // These are the three pitches whose labels the parent expects on the pitcher's ratings page.
    for (PITCH pitch_kind : {PITCH::FASTBALL, PITCH::SLIDER, PITCH::CHANGEUP})
        r.pitches[pitch_kind] = 120;
    r.pitches_talent[PITCH::FASTBALL] = 150;
    r.misc.velocity = 7;
    // The parent looks for an entry reading "52" on the pitcher's ratings page, and this is the
    // rating that has that value.
    r.misc.ground_fly = 52;
    r.misc.stamina = 70;
    r.misc.hold = 110;

    // A starter of ten seasons, none of them long enough to qualify for the
    // rate highs.
    veteran = database.get_player(team(HOME_TEAM).roster[21]);
    veteran->set_first_name(&database, "Lyle");
    veteran->set_last_name(&database, "Ostrander");
    veteran->position = 1;
    veteran->pitching_lines.clear();
    // Seasons run from SEASON - 10 to SEASON - 1, leaving the current one empty. The lines are
    // built by hand because pitch() uses fixed relief figures. Each total is ten times the yearly
    // number: 146 hits become 1460, 150 strikeouts become 1500, 150 innings become 1500.0, 620
    // batters faced become 6200 and 560 at-bats become 5600. The parent checks these texts, so a
    // changed number here must be changed there too.
    for (int season = 0; season < 10; ++season) {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(SEASON - 10 + season);
        line->team_id = HOME_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = line->gs = 25;
        line->w = 10;
        line->l = 8;
        line->ip = 150;
        line->ha = 146;
        line->er = 60;
        line->r = 66;
        line->hra = 15;
        line->bb = 50;
        line->k = 150;
        line->bf = 620;
        line->ab = 560;
        veteran->pitching_lines.add(std::move(line));
    }
}

// Brings up one view and holds it until the parent has its picture. The page is rebuilt for the
// view and player, drawn for some frames, its texts are reported under the stage name, and then
// the call waits for the line "<stage> seen". The caller must set stats_view and similar settings
// before the call.
void CareerViewsWindow::show(int32_t view, int32_t player, const char *stage)
{
    GAME_PAGE *page = current_game_page(manager);
    page->rebuild_with_view(view, player);
    manager->install_area_pages(AREA_LIVE_GAME);
    // Several frames pass before the texts are read, so that the rebuilt page is laid out and
    // drawn.
    for (int i = 0; i < 10; ++i) {
        manager->frame();
        pump_messages();
    }
    const std::string name = stage;
    // The texts must be written before the bare stage name. The name is the signal that the stage
    // is ready, and a reader who sees it can rely on the texts being in the file already.
    career_report(screen_tree_lines(name, manager->areas[AREA_LIVE_GAME].root.get()));
    career_report(name);
    // Frames and window messages go on during the wait, so the window stays painted while its
    // picture is taken.
    wait_for_parent_line(career_report_path, name + " seen", [&] {
        manager->frame();
        pump_messages();
    });
}

// Walks through the stages in the order of CAREER_STAGES. The page manager is a local, so it is
// destroyed when this returns, before the test body frees the skin.
void CareerViewsWindow::run()
{
    PAGE_MANAGER pages;
    manager = &pages;
    // The views are registered before the game page is made, and prepare() has changed the league
    // before the game is created from it.
    install_player_views();
    prepare();
    OWNED_GAME running(create_interactive_game(game));
    // A failed ASSERT leaves only this function. The test body goes on with its own clean-up
    // afterwards.
    ASSERT_NE(running, nullptr);
    start_game(running.get());
    auto *page = new GAME_PAGE(manager, GAME_VIEW_BROADCAST, 0);
    // The page takes over the running game, so running is empty from here on.
    page->game = std::move(running);
    show_in_live_game_area(*manager, page);
    for (int i = 0; i < 5; ++i) {
        manager->frame();
        pump_messages();
    }
    // A reference to the shared view settings. What is written to stats_view stays in force for
    // later stages until it is written again.
    PLAYER_VIEW_SETTINGS &settings = player_view_settings();
    // The same view number serves both players. The batter's page is checked for "vs. LHP" and the
    // pitcher's for "vs. LHB".
    show(4, batter->player_id, "ratings_batter");
    show(4, reliever->player_id, "ratings_pitcher");

    world().use_scouts = 1;
    database.scout_by_agency(batter->player_id);
    const int32_t director = team(AWAY_TEAM).head_scout;
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = batter->player_id;
    report->scout_id = director;
    // Kept because report is null after the move, while the branch below still has to reach the
    // object.
    SCOUTING_REPORT *filed = report.get();
    // The ratings are computed here only when the database answers false to the new report.
    if (!database.add_scouting_report(std::move(report)))
        filed->compute_scouted_ratings(batter->player_id, director, false);
    show(3, batter->player_id, "scouting_on");
    // With scouting off the same view and player are shown again, and the title is now expected to
    // read "Scouting Report by KSA" instead of naming the coach.
    world().use_scouts = 0;
    show(3, batter->player_id, "scouting_off");

    // Selects the first tab before the rebuild, which the parent checks as "COMPLETE HISTORY".
    current_game_page(manager)->view_section = 0;
    show(23, batter->player_id, "history_complete");
    // The second tab is reached through the page's own command rather than by a rebuild, so show()
    // can't be used. The frames, the report and the wait are repeated here in the same order as
    // there.
    current_game_page(manager)->handle(nullptr, GAME_COMMAND_PLAYER_SUB_VIEW, 3);
    for (int i = 0; i < 6; ++i) {
        manager->frame();
        pump_messages();
    }
    career_report(screen_tree_lines("history_awards", manager->areas[AREA_LIVE_GAME].root.get()));
    career_report("history_awards");
    wait_for_parent_line(career_report_path, "history_awards seen", [&] {
        manager->frame();
        pump_messages();
    });

    settings.stats_view = 0;
    show(5, batter->player_id, "batting_basic");
    settings.stats_view = 1;
    show(5, batter->player_id, "batting_expanded");
    const char *const kinds[] = {"pitching_basic", "pitching_opponents", "pitching_expanded", "pitching_expanded2"};
    // The index is both the stats_view value and the place of the stage name, so kind 2 shows
    // "pitching_expanded". The loop leaves stats_view at 3.
    for (int kind = 0; kind < 4; ++kind) {
        settings.stats_view = kind;
        show(10, reliever->player_id, kinds[kind]);
    }
    show(15, batter->player_id, "fielding_season");
    show(16, batter->player_id, "fielding_career");
    // All three real-life views show the batter, who was given real batting, pitching and fielding
    // lines for 1999.
    show(17, batter->player_id, "real_batting");
    show(18, batter->player_id, "real_pitching");
    show(19, batter->player_id, "real_fielding");
    // Set back to the basic form, since the loop above left the setting at 3.
    settings.stats_view = 0;
    show(10, veteran->player_id, "veteran_basic");
    settings.stats_view = 1;
    show(10, veteran->player_id, "veteran_opponents");
    // Written after the last stage has been answered, to mark the end of the run.
    career_report("end");
    // Replaces the registered views and panels with empty sets, since they were installed for the
    // whole process and not just for this page.
    set_game_page_player_views(GAME_PAGE_PLAYER_VIEWS());
    set_game_page_content_panels(GAME_PAGE_CONTENT_PANELS());
    database.active_human_manager = nullptr;
}

}   // namespace

// Does its work only when the parent starts it with the report path in the environment; in a plain
// run of the test program it skips. The parent starts it by its full name, so renaming the fixture
// or the test means changing that string as well.
TEST_F(CareerViewsWindow, ChildRunsTheCareerViews)
{
    const char *path = std::getenv("KVRN_CAREER_VIEWS_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by CareerViewsScreenshot.AsTheUserSeesThem under Xvfb";
    career_report_path = path;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    // The skin sources are copied into the temporary home, while fonts and texts are only linked
    // to the source folder.
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    fs::create_directory_symlink(source_data_folder() + "/text", installed + "/text");   // the written reports
    FOLDER installed_folder;
    ASSERT_TRUE(installed_folder.set_from_existing_path(installed.c_str()));
    // The skin, font and text folders are found below this root, so it is set before the text
    // engine, the fonts and the skin are started.
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    career_players_text_folder = home.path() + "/players_txt";
    // The folder has to exist before the provider is asked for it, because career_history_folder()
    // sets it from an existing path.
    fs::create_directories(career_players_text_folder);
    install_txt_file_folder_provider({career_history_folder});
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(50);
    ASSERT_NE(prepare_text_engine(nullptr), nullptr);
    install_text_handlers();   // the reports' names and pronouns

    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = CAREER_WINDOW_TITLE;
    mode.width = CAREER_SHOT_WIDTH;
    mode.height = CAREER_SHOT_HEIGHT;
    // The window comes before the fonts and the skin, and after the backend that creates it.
    ASSERT_TRUE(create_main_window(mode));
    reset_toolkit_state();
    start_font_system();
    ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
    message_wait_ms = 10;
    run();
    // Taken down once the pages are gone. The text handlers are removed before the engine they
    // serve is deleted.
    free_current_skin();
    app_state.txt_file_cache.reset();
    install_txt_file_folder_provider({});
    remove_text_handlers();
    delete_text_engine();
}

// The parent side. It starts the child on the shared X server, collects one picture per stage,
// waits for the child to end and only then checks the pictures and texts.
TEST(CareerViewsScreenshot, AsTheUserSeesThem)
{
    const XVFB_DISPLAY *shared_server = shared_x_server();
    if (!shared_server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    const XVFB_DISPLAY &server = *shared_server;
    SCREENSHOT_REPORT report("/tmp/kvrn_career_views_test_XXXXXX");
    ASSERT_TRUE(report.made());
    // The test name and the environment variable must match the child test above, letter for
    // letter.
    report.watch(start_window_child(server.name(), "CareerViewsWindow.ChildRunsTheCareerViews",
                                    {{"KVRN_CAREER_VIEWS_TEST_REPORT", report.path()}}));
    const SCREENSHOT_REPORT::STAGE_SHOTS taken = report.shoot_stages(server, CAREER_WINDOW_TITLE, CAREER_STAGES);
    // The child is ended before the report is read, so lines holds the whole run. Its exit status
    // is judged last, after the stage checks have said what they found.
    const int status = report.end_child();
    const std::string lines = report.lines();
    ASSERT_TRUE(taken.ready) << lines;
    // Joins the picture of a stage with the report and the stage name, so that texts are looked up
    // for that stage.
    auto check = [&](int stage) {
        return SCREENSHOT_CHECK(taken.shots[static_cast<size_t>(stage)], server.width(), taken.left, taken.top,
                                CAREER_SHOT_WIDTH, CAREER_SHOT_HEIGHT, lines, CAREER_STAGES[stage]);
    };
    // The pictures are saved before the text checks, so they are there to look at when one of
    // those fails. An empty result from save() counts as a failure.
    for (int stage = 0; stage < CAREER_STAGE_COUNT; ++stage)
        EXPECT_FALSE(check(stage).save(CAREER_STAGES[stage]).empty()) << CAREER_STAGES[stage];
    using SHOWN = std::vector<std::pair<const char *, std::string>>;
    // Uses EXPECT for each text, so one missing text doesn't hide the next; the message names the
    // stage, the skin and the text.
    auto expect_shown = [&](int stage, const SHOWN &shows) {
        const SCREENSHOT_CHECK shot = check(stage);
        for (const auto &[skin_name, text] : shows)
            EXPECT_TRUE(shot.shows(skin_name, text)) << CAREER_STAGES[stage] << ": " << skin_name << " " << text;
    };
    // Gives "2025". It stands for SEASON - 1 in the child, so the two have to move together.
    const std::string last = std::to_string(2026 - 1);
    expect_shown(0, {{"GRID_TITLE_LEFT", "DEFENSIVE RATINGS"}, {"GRID_TITLE_LEFT", "POSITION RATINGS"},
                     {"GRID_TITLE_RIGHT", "vs. LHP"}, {"GRID_TITLE_RIGHT", "vs. RHP"},
                     {"PANEL_PROFILE_LABEL", "Avoid K's"}, {"GRID_TITLE_LEFT", "OTHER OFFENSIVE RATINGS"},
                     {"GRID_ENTRY_RIGHT", "Normal"}});
    expect_shown(1, {{"GRID_TITLE_RIGHT", "vs. LHB"}, {"PANEL_PROFILE_LABEL", "Fastball"},
                     {"PANEL_PROFILE_LABEL", "Slider"}, {"PANEL_PROFILE_LABEL", "Changeup"},
                     {"GRID_ENTRY_RIGHT", "52"}});
    expect_shown(2, {{"GRID_TITLE_LEFT", "Batting Reports"}, {"PANEL_PROFILE_LABEL", "Past Reports:"},
                     {"BOX_STATS_TITLE", "Scouting Report by Vera Lind"}});
    expect_shown(3, {{"BOX_STATS_TITLE", "Scouting Report by KSA"}, {"PANEL_PROFILE_LABEL", "Past Reports:"}});
    expect_shown(4, {{"GRID_TITLE_BEIGE_LEFT", "LEADERBOARD APPEARANCES"}, {"GRID_ENTRY_BUTTON_BOLD_RED", last + " - 138, 1st"},
                     {"GRID_TITLE_LEFT", "MAJOR LEAGUE AWARDS SUMMARY"}, {"GRID_TITLE_LEFT", "MINOR LEAGUE AWARDS LISTING"},
                     {"PANEL_FRAME_TAB_MID_SELECTED", "COMPLETE HISTORY"}});
    expect_shown(5, {{"PANEL_FRAME_TAB_MID_SELECTED", "AWARDS"}});
    // "Total 2025" needs the two lines of the trade season, and the career rows below it sum up
    // the whole list.
    expect_shown(6, {{"GRID_ENTRY_SMALL", "Total " + last}, {"GRID_ENTRY_SMALL", "TOTAL"},
                     {"GRID_ENTRY_SMALL", "162 Game AVG"}, {"GRID_ENTRY_SMALL", "Career Highs"},
                     {"GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS+"}, {"PANEL_BUTTON_MENU", "League Scope"}});
    expect_shown(7, {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "wOBA"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "WAR"}});
    expect_shown(8, {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "ERA+"}, {"GRID_ENTRY_SMALL", "Total " + last}});
    expect_shown(9, {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "BF"}});
    expect_shown(10, {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "SV%"}});
    expect_shown(11, {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "FIP"}});
    expect_shown(12, {{"GRID_TITLE_BEIGE_SMALL_RIGHT", "CERA"}, {"GRID_ENTRY_SMALL", "Total SS"}});
    // The second base row comes from the one line at position 4, two seasons back.
    expect_shown(13, {{"GRID_ENTRY_SMALL", "Total SS"}, {"GRID_ENTRY_SMALL", "Total 2B"}});
    expect_shown(14, {{"GRID_ENTRY_SMALL", "1999 Season"}, {"GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS"}});
    expect_shown(15, {{"GRID_ENTRY_SMALL", "1999 Season"}});
    expect_shown(16, {{"GRID_ENTRY_SMALL", "Total SS"}});
    // Four-digit career totals; the rate highs no season reached read "-".
    expect_shown(17, {{"GRID_ENTRY_SMALL_RIGHT", "1460"}, {"GRID_ENTRY_SMALL_RIGHT", "1500"},
                      {"GRID_ENTRY_SMALL_RIGHT", "1500.0"}, {"GRID_ENTRY_SMALL", "Career Highs"}});
    // Ten seasons of 620 and 560.
    expect_shown(18, {{"GRID_ENTRY_SMALL_RIGHT", "6200"}, {"GRID_ENTRY_SMALL_RIGHT", "5600"}});
    // A high that no season qualifies for must not appear as a number. "0.00" or ".000" would read
    // like a real record.
    EXPECT_FALSE(check(17).shows("GRID_ENTRY_SMALL_RIGHT", "0.00")) << "an ERA high no season reached";
    EXPECT_FALSE(check(17).shows("GRID_ENTRY_SMALL_RIGHT", ".000")) << "an average high no season reached";
    EXPECT_FALSE(check(14).shows("GRID_TITLE_BEIGE_SMALL_RIGHT", "OPS+")) << "no OPS+ for real-life lines";
    EXPECT_FALSE(check(15).shows("GRID_TITLE_BEIGE_SMALL_RIGHT", "ERA+"));
    // The exit code means something only if the child ended by itself, so that is tested first. A
    // crash fails here, and so does a failed check inside the child, since the test program then
    // returns a non-zero code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << lines;
}
