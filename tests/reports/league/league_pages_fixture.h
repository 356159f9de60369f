// league_pages_fixture.h - the fixture league (teams HAR 1, EAS 2, MIL 3,
// STO 4 in one division) with the shipped templates, where a test may put
// templates that show their tokens, news messages and games.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

// Sets up a small league whose report pages a test can compare as exact text. The constructor
// makes the league's folders, installs the shipped templates and then cuts the frame templates
// down to short markers. A test goes on to overwrite the templates it wants to read, changes the
// shared league through the helpers, calls a page maker and reads the written file back. Templates
// and league data must therefore be in place before the page maker runs.
class LeaguePagesFixture : public LeagueFixture {
protected:
    LeaguePagesFixture()
    {
        EXPECT_TRUE(league.set_up_league_folders());
        // Tests match line breaks and spacing exactly, so pages are written uncompressed.
        app_state.compress_report_html = false;
        // The shipped set goes in first; installed later, it would put the full frame back over
        // the markers.
        report_templates::install_shipped_templates();
        // The frame's pieces reduced to markers.
        report_templates::write_template_file("head_bits.tpl", "");
        report_templates::write_template_file("page_header_league.tpl", "<header [%TITLE]>");
        report_templates::write_template_file("page_header_wide.tpl", "<wide [%TITLE] [%LEAGUE_ID]>");
        report_templates::write_template_file("page_footer.tpl", "<footer>");
        report_templates::write_template_file("page_bottom_line.tpl", "<bottom>");
    }

    LEAGUE &fixture_league() { return *league.get_league(1); }

    // A template that shows each token as "NAME=value;".
    static void show_tokens(const char *name, std::initializer_list<const char *> tokens, const char *end = "")
    {
        report_templates::write_token_template(name, tokens, end);
    }

    MAIL_MESSAGE &add_news(const std::string &subject, int day, int32_t league_id = 1)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->add_league_id(league_id);
        message->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(league_fixture::SEASON_YEAR), CALENDAR_DAY(day));
        message->set_subject(subject.c_str());
        message->set_body(("Body of " + subject).c_str());
        return *league.add_message(std::move(message));
    }

    // Only a negative offset moves the date: -10 is ten days before the world's current date,
    // while zero and above stay on it. The game starts without runs or a played mark, which
    // callers set through the returned reference.
    SCHEDULED_GAME &add_game(int32_t home, int32_t away, int day_offset, int16_t type = GT_REGULAR,
                             int32_t league_id = 1)
    {
        CALENDAR_DATE date = league.world->current_date;
        if (day_offset < 0)
            date.subtract_days(-day_offset);
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league_id;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        game->game_type = type;
        game->time = 1905;
        return *league.world->add_scheduled_game(std::move(game));
    }

    std::string league_page(const std::string &name) const
    {
        return file_text(league.html_leagues_folder->native_path(name.c_str()));
    }
    bool has_league_page(const std::string &name) const { return league.html_leagues_folder->file_exists(name.c_str()); }
    int league_page_count() const
    {
        int count = 0;
        for (const auto &entry : std::filesystem::directory_iterator(league.html_leagues_folder->native_path("")))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    // As a member it is constructed before the constructor body writes any template, and destroyed
    // before the LeagueFixture part goes.
    REPORT_TEMPLATES_SCOPE scope;
};

// How often the text holds the piece.
inline int count_of(const std::string &text, const std::string &piece)
{
    // Counts matches that don't overlap, so "aa" is found twice in "aaaa". The piece must not be
    // empty: the search would then find the same place for ever.
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}
