// reports_set_fixture.h - two leagues for the report set tests: the
// fixture league (id 1, four teams) and a minor league (id 2, parent 1)
// of two teams that are farm teams of the first two, in a league folder
// with its report folders. Scripted writers write a small page into the
// folder of the step that asked and count every call by key.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/reports_set.h"
#include "support/file_contents.h"
#include "support/headless_platform.h"
#include "support/league_fixture.h"

namespace reports_set_fixture {

// Ties the writers to the tests through one process-wide record, since a writer is a plain
// function that cannot reach the fixture object. The fixture's constructor adds the second league,
// creates the folders, clears the record and puts scripted_page in the writer slots; during a
// report run each call logs its request, writes its page and fires the after hook. Tests set
// nameless_keys or after before the run and read calls and requests afterwards. A second run in
// the same test adds to the old record unless the test resets it.
struct SCRIPT {
    std::map<int32_t, int32_t> calls;   // by key
    std::vector<REPORT_PAGE_REQUEST> requests;
    // Keys whose writer names a page it never writes.
    std::vector<int32_t> nameless_keys;
    // Called after each page is written (Escape, for example).
    void (*after)(const REPORT_PAGE_REQUEST &) = nullptr;
};

inline SCRIPT &script()
{
    static SCRIPT the_script;
    return the_script;
}

// The folder code of the step that asks.
inline char code_of(const REPORT_PAGE_REQUEST &request)
{
    // Tested before the team, because a history request can carry a team id too and would
    // otherwise land in 'c'.
    if (request.history_type >= 0 || (request.key >= 98 && request.key <= 101))
        return 'h';
    if (request.key == 42)
        return 'a';
    if (request.key == 40)
        return 'd';
    if (request.key == 1 || request.key == 12)
        return 'g';
    if (request.key == 4)
        return 'f';
    return request.team_id >= 0 ? 'c' : 'b';
}

inline std::string scripted_page(const REPORT_PAGE_REQUEST &request)
{
    // The call is recorded before anything is written, so a nameless key still counts as asked
    // for.
    SCRIPT &record = script();
    ++record.calls[request.key];
    record.requests.push_back(request);
    std::string name = "k" + std::to_string(request.key) + "_t" + std::to_string(request.history_type);
    // The fields make the name distinct for each different request, so a line listed twice means a
    // page asked for twice. The league id stays first: tests match prefixes such as "k26_t-1_1_",
    // which is key 26, no history type, league 1.
    for (int32_t value : {request.league_id, request.team_id, request.person_id, request.message_id,
                          request.game_id, request.mode, request.variant, request.stat_set, request.split,
                          request.year, request.month, request.day, request.sub_league, request.division,
                          request.category, request.code, request.number})
        name += "_" + std::to_string(value);
    name += request.letter + ".html";
    const bool is_nameless = std::find(record.nameless_keys.begin(), record.nameless_keys.end(), request.key)
                          != record.nameless_keys.end();
    // A nameless key skips only the write; its name is still returned, so the caller gets the name
    // of a file that does not exist.
    if (!is_nameless)
        if (const FOLDER *folder = report_code_folder(code_of(request)))
            write_file_text(folder->native_path(name.c_str()), "page");
    if (record.after)
        record.after(request);
    return name;
}

class ReportsSetFixture : public LeagueFixture {
protected:
    ReportsSetFixture()
    {
        backend = install_headless_platform();
        add_minor_league();
        EXPECT_TRUE(league.set_up_league_folders());
        // The record is static and outlives a test, so it starts fresh here before any writer can
        // run.
        script() = SCRIPT{};
        for (REPORT_PAGE_WRITER &writer : report_page_writers.by_key)
            writer = scripted_page;
        // History pages have a single writer outside the by_key table, so the loop above does not
        // reach it.
        report_page_writers.history = scripted_page;
        write_file_text(league.html_folder->native_path("styles.css"), "body {}");
    }
    ~ReportsSetFixture() override
    {
        // The writer table is global too; without this the scripted writers would stay in place
        // for later tests.
        reset_report_page_writers();
        script() = SCRIPT{};
    }

    void add_minor_league()
    {
        WORLD &world = *league.world;
        auto minor = std::make_unique<LEAGUE>();
        minor->league_id = 2;
        minor->world = &world;
        minor->name.set("Minor League");
        minor->abbr.set("ML");
        minor->league_level = 2;
        minor->parent_league_id = 1;
        minor->season_year = league_fixture::SEASON_YEAR;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("Farm");
        sub_league->divisions.add(std::make_unique<DIVISION>());
        minor->sub_leagues.add(std::move(sub_league));
        // Taken before the move, which leaves minor null; the league object itself stays where it
        // is.
        LEAGUE *added = minor.get();
        world.leagues.add(std::move(minor));
        for (int32_t parent = 1; parent <= 2; ++parent) {
            auto team = std::make_unique<TEAM>(("Farm " + std::to_string(parent)).c_str(), "FRM", "Pups");
            team->league_id = 2;
            team->level = 2;
            team->parent_team_id = parent;
            TEAM *farm = team.get();
            league.add_team(std::move(team));
            // The farm's id is read only after add_team. The link is set both ways: parent_team_id
            // on the farm, and the first affiliate slot on the parent.
            added->get_division(0, 0)->add_team_id(farm->team_id);
            league.get_team(parent)->affiliate_team_ids[0] = farm->team_id;
        }
    }

    // A played game of league 1 on the day, with its box score and text
    // log when asked; returns its id.
    int32_t add_played_game(int month, int day, bool with_box_score = true, bool with_log = true)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = 1;
        game->away_team = 2;
        game->month = static_cast<uint8_t>(month);
        game->day = static_cast<uint8_t>(day);
        game->year = league_fixture::SEASON_YEAR;
        game->played = 1;
        // The game is added first because its id names the files: game 1 gets game_box_1.html and
        // log_1.txt.
        const int32_t id = league.world->add_scheduled_game(std::move(game))->game_id;
        if (with_box_score)
            write_file_text(league.box_scores_folder->native_path(("game_box_" + std::to_string(id) + ".html").c_str()),
                            "box");
        if (with_log)
            write_file_text(league.game_logs_folder->native_path(("log_" + std::to_string(id) + ".txt").c_str()),
                            "log");
        return id;
    }

    int32_t add_news(int month, int day)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        // The date takes month, year, day in that order.
        message->date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(league_fixture::SEASON_YEAR), CALENDAR_DAY(day));
        message->add_league_id(1);
        return league.add_message(std::move(message))->id;
    }

    // The report file list of the set as lines.
    std::vector<std::string> listed_lines(const char *set_name) const
    {
        std::vector<std::string> lines;
        const std::string text = file_text(league.import_export_folder->native_path(report_file_list_name(set_name).c_str()));
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            // A final newline adds no empty line: for "a\nb\n" the start moves 0, 2, 4 and stops
            // at the size. A last line without a newline is still kept, and an empty file gives no
            // lines.
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }

    void set_all_flags(REPORTS_SET &set, uint8_t value) const
    {
        // Reaches only the items already in the set, so load the set first. Tests pass 0 and then
        // switch on the one flag they examine.
        for (int32_t i = 0; i < set.items.count(); ++i)
            for (uint8_t &flag : set.items.get(i)->flags)
                flag = value;
    }

    HEADLESS_BACKEND *backend = nullptr;
};

} // namespace reports_set_fixture
