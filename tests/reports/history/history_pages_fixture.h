// history_pages_fixture.h - the fixture league with its history folder, the
// history frame reduced to markers and the history pages read back.
#pragma once

#include <filesystem>
#include <string>

#include "../league/league_pages_fixture.h"
#include "model/world/database.h"

class HistoryPagesFixture : public LeaguePagesFixture {
protected:
    HistoryPagesFixture()
    {
        report_templates::write_template_file("history_page_header.tpl", "<head [%TITLE]>[%PAGE_HEADER_HISTORY]\n");
        report_templates::write_template_file("history_page_footer.tpl", "[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]<end>");
        report_templates::write_template_file("history_footer.tpl", "<foot>");
        report_templates::write_template_file("history_bottom_line.tpl", "<bottom>");
        report_templates::write_template_file("page_header_history.tpl", "");
    }

    std::string history_page(const std::string &name) const
    {
        return file_text(league.history_folder->native_path(name.c_str()));
    }
    bool has_history_page(const std::string &name) const
    {
        return league.history_folder->file_exists(name.c_str());
    }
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
};
