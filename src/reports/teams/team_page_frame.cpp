// team_page_frame.cpp - the one frame of the team pages.
#include "reports/teams/team_page_frame.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Every team page passes through here: the team and its league are looked up, the page template is
// fetched, the target file opened, the common tokens set, and the caller's content function run.
// An ordinary page is then given its footer and written out by the frame, while a streamed page
// has already written itself. The TEAM_PAGE_RUN carries the shared references from step to step
// and is valid only during the call.
void set_frame_tokens(TEAM_PAGE_RUN &run, const TEAM_REPORT_PAGE &page)
{
    TEMPLATES_ENGINE &engine = run.page;
    if (!page.title.empty()) {
        engine.set_text_token("TITLE", page.title.c_str());
        if (page.sets_title_upper)
            engine.set_text_token("TITLE_UPPER", report_upper_case(page.title.c_str()).c_str());
    }
    engine.set_token("TEAM_BG_COLOR", report_colour_text(run.team.get_background_color()).c_str());
    engine.set_token("TEAM_FG_COLOR", report_colour_text(run.team.get_text_color()).c_str());
    set_team_title_colour_tokens(&engine, run.team);
    engine.set_token("DATE", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, run.world.current_date).c_str());
    set_team_page_header_token(&engine, page.header_standings, page.header_title.c_str(), &run.team,
                               &run.header_summary);
}

}   // namespace

bool write_team_page(VOND_STRING *file_name, int32_t team_id, const TEAM_REPORT_PAGE &page,
                     const TEAM_PAGE_CONTENT &content)
{
    file_name->set(page.file_name.c_str());
    DATABASE *database = app_state.database;
    if (!database)
        return false;
    TEAM *team = report_team(*database, team_id);
    // A missing team or world also ends in a null league, so the one test below covers all three.
    LEAGUE *league = team && database->world ? database->world->get_league(team->league_id) : nullptr;
    if (!league) {
        if (page.wrong_team_message)
            error_msgbox(page.wrong_team_message);
        return false;
    }
    bool written = false;
    TEMPLATES_ENGINE &engine = team_page_template(page.template_name);
    set_head_bits_token(&engine);
    // A page template that could not be read writes no page: an empty
    // file would stand where the page belongs.
    std::unique_ptr<DATA_FILE> file = database->html_teams_folder && engine.is_loaded()
                                          ? TEMPLATES_ENGINE::open_target_file(page.file_name.c_str(),
                                                                               *database->html_teams_folder)
                                          : nullptr;
    if (file) {
        // The header summary starts empty and is filled by set_frame_tokens, so the frame's tokens
        // have to be set before the content runs and may read it.
        TEAM_PAGE_RUN run{*database, *database->world, *team, *league, engine, {}, file.get()};
        set_frame_tokens(run, page);
        content(run);
        if (!page.streamed) {
            set_page_footer_tokens(&engine);
            engine.write_buffer_to_target_file(file.get());
        }
        close_template_target_file(file);
        written = true;
    }
    // Also reached when no file was opened, since the template was fetched before that. The early
    // returns above come before any template is fetched and skip this.
    release_page_templates();
    return written;
}
