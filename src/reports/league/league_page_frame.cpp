// league_page_frame.cpp - the frame of every league page.
#include "reports/league/league_page_frame.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"

namespace {

// Both headers, with the title; the page's own TITLE and LEAGUE_NAME.
void set_header_tokens(const LEAGUE_PAGE &page, LEAGUE &league, TEMPLATES_ENGINE &engine)
{
    if (page.header == LEAGUE_PAGE_HEADER::LEAGUE)
        set_league_page_header_token(&engine, page.title.c_str(), &league);
    else
        set_page_header_wide_token(&engine, page.title.c_str(), &league);
    engine.set_text_token("TITLE", page.title.c_str());
    if (page.sets_league_name)
        engine.set_text_token("LEAGUE_NAME", league.name.c_str());
}

// The page into its open file, which is closed after.
void write_page(TEMPLATES_ENGINE &engine, LEAGUE &league, const LEAGUE_PAGE &page, const LEAGUE_PAGE_CONTENT &content,
                std::unique_ptr<DATA_FILE> &file)
{
    set_header_tokens(page, league, engine);
    content(league, engine);
    set_page_footer_tokens(&engine);
    engine.write_buffer_to_target_file(file.get());
    close_template_target_file(file);
}

// Looks the league up, fills the head and opens the file; null league or
// file when there is nothing to write.
struct OPENED_PAGE {
    LEAGUE *league = nullptr;
    TEMPLATES_ENGINE *engine = nullptr;
    std::unique_ptr<DATA_FILE> file;
};

OPENED_PAGE open_league_page(int32_t league_id, const LEAGUE_PAGE &page)
{
    report_piece_buffer().clear();
    OPENED_PAGE opened;
    DATABASE *database = app_state.database;
    LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    if (!league || !database->html_leagues_folder || page.file_name.empty())
        return opened;
    opened.engine = &league_page_template(page.template_name);
    // A page template that could not be read writes no page: an empty
    // file would stand where the page belongs.
    if (!opened.engine->is_loaded())
        return opened;
    set_head_bits_token(opened.engine);
    opened.file = TEMPLATES_ENGINE::open_target_file(page.file_name.c_str(), *database->html_leagues_folder);
    if (opened.file)
        opened.league = league;
    return opened;
}

}   // namespace

std::string league_page_file_name(int32_t league_id, const char *suffix)
{
    return "league_" + std::to_string(league_id) + suffix;
}

std::string write_league_page(int32_t league_id, const LEAGUE_PAGE &page, const LEAGUE_PAGE_CONTENT &content)
{
    OPENED_PAGE opened = open_league_page(league_id, page);
    if (opened.league)
        write_page(*opened.engine, *opened.league, page, content, opened.file);
    release_page_templates();
    return page.file_name;
}

std::string write_streamed_league_page(int32_t league_id, const LEAGUE_PAGE &page, const char *foot_template,
                                       const LEAGUE_PAGE_CONTENT &content, const LEAGUE_PAGE_STREAM &stream)
{
    OPENED_PAGE opened = open_league_page(league_id, page);
    if (opened.league) {
        set_header_tokens(page, *opened.league, *opened.engine);
        content(*opened.league, *opened.engine);
        opened.engine->write_template(opened.file.get());
        stream(*opened.league, *opened.file);
        TEMPLATES_ENGINE &foot = league_page_template(foot_template);
        set_page_footer_tokens(&foot);
        foot.write_template(opened.file.get());
        close_template_target_file(opened.file);
    }
    release_page_templates();
    return page.file_name;
}

TEMPLATES_ENGINE &league_page_template(const char *file_name)
{
    // get_template gives null only for a null name.
    return *get_template(file_name ? file_name : "", true, TEMPLATE_MODE_REPORT, true, false);
}
