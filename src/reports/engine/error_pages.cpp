// error_pages.cpp - the missing-page, too-big, status and list pages.
#include "reports/engine/error_pages.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *FILE_NOT_FOUND_NAME = "file_not_found.html";
constexpr const char *STATUS_PAGE_NAME = "online_league_status.html";

void close_page(std::unique_ptr<DATA_FILE> &file, const char *name)
{
    if (!close_data_file(file))
        silent_error_msg("A page could not be written whole.", name);
}

// Writes the framed page (head, wide header, footer) into the folder.
void write_framed_page(TEMPLATES_ENGINE *page, const FOLDER &folder, const char *name, const char *title)
{
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(name, folder);
    if (!file)
        return;
    set_page_header_wide_token(page, title);
    set_page_footer_tokens(page);
    page->write_buffer_to_target_file(file.get());
    close_page(file, name);
}

// Line breaks of any kind as "<br>", after the text is escaped.
std::string html_lines(const char *text)
{
    VOND_STRING escaped(text ? text : "");
    escaped.escape_html();
    std::string lines;
    for (const char *c = escaped.c_str(); *c; ++c) {
        if (*c == '\r' && c[1] == '\n')
            continue;
        if (*c == '\r' || *c == '\n')
            lines += "<br>";
        else
            lines += *c;
    }
    return lines;
}

std::string cell_text(const REPORT_TABLE_CELL &cell)
{
    switch (cell.kind) {
    case REPORT_CELL_KIND::TEXT: return cell.text;
    case REPORT_CELL_KIND::VALUE: return cell.value_is_text ? cell.text : std::string();
    case REPORT_CELL_KIND::STARS: return report_star_text(cell.stars);
    }
    return std::string();
}

const char *column_heading(const REPORT_TABLE_COLUMN &column)
{
    if (!column.title.empty())
        return column.title.c_str();
    return column.short_code.empty() ? column.tooltip.c_str() : column.short_code.c_str();
}

} // namespace

VOND_STRING make_file_not_found_page(const FOLDER &folder, bool is_help, const char *path,
                                     const char *file_name)
{
    TEMPLATES_ENGINE *page =
        get_template(is_help ? "help_error_file_not_found_page.tpl" : "error_file_not_found_page.tpl");
    if (page) {
        set_head_bits_token(page);
        // The path and name come from a clicked link.
        page->set_text_token("PATH", path ? path : "");
        page->set_text_token("FILENAME", file_name ? file_name : "");
        write_framed_page(page, folder, FILE_NOT_FOUND_NAME, "Page not found");
    }
    release_page_templates();
    return VOND_STRING(FILE_NOT_FOUND_NAME);
}

bool make_page_too_big_page(const FOLDER &folder, const char *file_name)
{
    TEMPLATES_ENGINE *page = get_template("error_page_too_big.tpl");
    if (page && file_name) {
        set_head_bits_token(page);
        std::string path = std::string(folder.path()) + "/toolong_" + file_name;
        for (char &c : path)
            if (c == '\\')
                c = '/';
        while (path.size() > 1 && path[0] == '/' && path[1] == '/')
            path.erase(0, 1);
        const std::string url = "file://localhost/" + (path[0] == '/' ? path.substr(1) : path);
        page->set_text_token("URL", url.c_str());
        write_framed_page(page, folder, file_name, "Page too big");
    }
    release_page_templates();
    return true;
}

VOND_STRING make_online_league_status_page(const char *status_text)
{
    TEMPLATES_ENGINE *page = get_template("online_league_status.tpl");
    const FOLDER *folder = app_state.database ? app_state.database->import_export_folder.get() : nullptr;
    std::unique_ptr<DATA_FILE> file =
        page && folder ? TEMPLATES_ENGINE::open_target_file(STATUS_PAGE_NAME, *folder) : nullptr;
    if (file) {
        const std::string title = std::string("Online league status, ")
                                  + get_current_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR).c_str();
        page->set_text_token("TITLE", title.c_str());
        // The status comes from online replies.
        page->set_token("CONTENT", html_lines(status_text).c_str());
        page->write_buffer_to_target_file(file.get());
        close_page(file, STATUS_PAGE_NAME);
    }
    release_page_templates();
    return VOND_STRING(STATUS_PAGE_NAME);
}

std::string report_star_text(double stars)
{
    const long whole = std::lround(stars);
    if (whole == 0)
        return "No star";
    if (whole == 1)
        return "1 star";
    return std::to_string(whole) + " stars";
}

bool write_player_list_from_table(FOLDER *folder, VOND_STRING *file_name, const char *title,
                                  const char *filter, const REPORT_TABLE_COPY &table)
{
    TEMPLATES_ENGINE *header = get_template("player_list_from_table_header.tpl");
    TEMPLATES_ENGINE *heading_cell = get_template("player_list_from_table_td_header.tpl");
    TEMPLATES_ENGINE *cell = get_template("player_list_from_table_td.tpl");
    TEMPLATES_ENGINE *newline = get_template("player_list_from_table_newline.tpl");
    TEMPLATES_ENGINE *footer = get_template("player_list_from_table_footer.tpl");
    std::unique_ptr<DATA_FILE> file = header ? header->open_temp_target_file() : nullptr;
    if (!file || !heading_cell || !cell || !newline || !footer) {
        close_data_file(file);
        release_page_templates();
        return false;
    }
    if (folder)
        *folder = header->get_target_folder();
    if (file_name)
        *file_name = header->target_file_name;
    const std::string name = header->target_file_name.c_str();

    set_head_bits_token(header);
    header->set_text_token("TITLE", title ? title : "");
    header->set_text_token("FILTER", filter ? filter : "");
    set_page_header_wide_token(header, title);
    set_page_footer_tokens(footer);
    header->write_buffer_to_target_file(file.get());

    const auto row_count = static_cast<int32_t>(table.rows.size());
    const int32_t first = std::max(table.first_row, 0);
    const int32_t last = std::min(table.last_row, row_count - 1);
    const std::vector<REPORT_TABLE_CELL> *first_row =
        first <= last ? &table.rows[static_cast<size_t>(first)] : nullptr;
    for (size_t column = 0; column < table.columns.size(); ++column) {
        const bool right = first_row && column < first_row->size() && (*first_row)[column].right_aligned;
        heading_cell->set_token("LINE", "0");
        heading_cell->set_token("ALIGN", right ? "r" : "l");
        heading_cell->set_text_token("VALUE", column_heading(table.columns[column]));
        heading_cell->write_buffer_to_target_file(file.get());
    }
    newline->write_buffer_to_target_file(file.get());
    for (int32_t row = first; row <= last; ++row) {
        const std::vector<REPORT_TABLE_CELL> &cells = table.rows[static_cast<size_t>(row)];
        for (size_t column = 0; column < table.columns.size(); ++column) {
            const REPORT_TABLE_CELL empty;
            const REPORT_TABLE_CELL &shown = column < cells.size() ? cells[column] : empty;
            cell->set_token("LINE", (row - first) % 2 == 0 ? "1" : "2");
            cell->set_token("ALIGN", shown.right_aligned ? "r" : "l");
            cell->set_text_token("VALUE", cell_text(shown).c_str());
            cell->write_buffer_to_target_file(file.get());
        }
        if (row < last)
            newline->write_buffer_to_target_file(file.get());
    }
    footer->write_buffer_to_target_file(file.get());
    close_page(file, name.c_str());
    release_page_templates();
    return true;
}
