// team_strength_page.cpp - the team positional strength page: the team's
// line of the league's strength table at every position.
#include "reports/teams/team_strength_page.h"

#include <memory>
#include <string>

#include "model/teams/team.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/positional_strength_pages.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Fills a page with one row per entry of STRENGTH_POSITIONS, taken from the strength table of the
// team's league. The team is looked up in that table once, and its index then serves all the rows.
constexpr const char *STRENGTH_TITLE = "Positional Strength Overview";

}   // namespace

bool write_team_positional_strength_page(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_positional_strength_overview.html");
    // Checked before the page writer is called, so such a team gets no page. The caller still
    // receives the file name, which means file_name must not be null here.
    if (team_without_league(team_id)) {
        file_name->set(page.file_name.c_str());
        return false;
    }
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = "team_positional_strength_overview_page.tpl";
    page.title = STRENGTH_TITLE;
    page.header_title = STRENGTH_TITLE;
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        run.page.set_token("TEAM_ID", long_to_text(run.team.team_id));
        std::string content = team_page_template("team_positional_strength_overview_header.tpl").get_template_text();
        TEMPLATES_ENGINE &line = team_page_template("team_positional_strength_overview_line.tpl");
        // The shared pointer keeps the table alive while the reference below is in use; a
        // reference taken straight from the call's result could outlive it.
        const std::shared_ptr<const STRENGTH_TABLE> kept = league_strength_table(run.league);
        const STRENGTH_TABLE &table = *kept;
        // The team is matched by address, not by id. If it is not in the table, t ends equal to
        // the size, and the rows below then carry only the position's name.
        size_t t = 0;
        while (t < table.teams.size() && table.teams[t] != &run.team)
            ++t;
        bool parity = true;
        for (size_t p = 0; p < std::size(STRENGTH_POSITIONS); ++p) {
            // The line piece is reused, so values of the previous position must not carry over.
            line.clear_token_values();
            line.set_token("LINE", row_class_g(&parity));
            if (t < table.teams.size())
                set_team_strength_line(line, table, p, t);
            else
                line.set_token("Position", get_position_player_text(true, STRENGTH_POSITIONS[p], true).c_str());
            content += line.get_template_text();
        }
        content += team_page_template("team_positional_strength_overview_data_footer.tpl").get_template_text();
        run.page.set_token("CONTENT", content.c_str());
    });
}

void make_team_positional_strength_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_positional_strength_page(file_name, team_id);
}
