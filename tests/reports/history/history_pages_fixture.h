// history_pages_fixture.h - the fixture league (one sub league "Only", its
// division "Central", teams HAR 1, EAS 2, MIL 3, STO 4) with its history
// folder, the shipped templates and the history frame reduced to markers,
// where a test may put templates that show their tokens; the pages are read
// back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/report_templates.h"

class HistoryPagesFixture : public LeagueFixture {
protected:
    HistoryPagesFixture()
    {
        EXPECT_TRUE(league.set_up_league_folders());
        app_state.compress_report_html = false;
        report_templates::install_shipped_templates();
        for (const char *name : {"head_bits.tpl", "page_header_history.tpl"})
            report_templates::write_template_file(name, "");
        report_templates::write_template_file("history_page_header.tpl", "<head [%TITLE]>[%PAGE_HEADER_HISTORY]\n");
        report_templates::write_template_file("history_page_footer.tpl", "[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]<end>");
        report_templates::write_template_file("history_footer.tpl", "<foot>");
        report_templates::write_template_file("history_bottom_line.tpl", "<bottom>");
    }

    LEAGUE &fixture_league() { return *league.get_league(1); }

    static void show_tokens(const char *name, std::initializer_list<const char *> tokens, const char *end = "")
    {
        report_templates::write_token_template(name, tokens, end);
    }

    std::string history_page(const std::string &name) const
    {
        return file_text(league.history_folder->native_path(name.c_str()));
    }
    bool has_history_page(const std::string &name) const { return league.history_folder->file_exists(name.c_str()); }
    int history_page_count() const
    {
        int count = 0;
        for (const auto &entry : std::filesystem::directory_iterator(league.history_folder->native_path("")))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
    // What the content writer put between head and foot.
    static std::string content_of(const std::string &page)
    {
        const size_t start = page.find('\n');
        const size_t end = page.rfind("<foot>");
        return start == std::string::npos || end == std::string::npos ? page : page.substr(start + 1, end - start - 1);
    }
    // How often the text holds the piece.
    static int times_in(const std::string &text, const std::string &piece)
    {
        int times = 0;
        for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
            ++times;
        return times;
    }

    REPORT_TEMPLATES_SCOPE scope;
};
