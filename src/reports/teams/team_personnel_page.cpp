// team_personnel_page.cpp - the team's people: its human managers, then its
// owner and staff, one striped line each.
#include "reports/teams/team_personnel_page.h"

#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/calendar_date.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds a team's personnel page as one string of table rows, which becomes the CONTENT of the
// common team page frame. Human managers are written first from the database's table, then the
// owner and the staff from a list put together for this page. The two groups use different line
// templates but share the string and the striping flag.
constexpr const char *PERSONNEL_TITLE = "Team Personnel";

// The human managers of the team, in table order.
void append_human_managers(TEAM_PAGE_RUN &run, bool *parity, std::string *lines)
{
    TEMPLATES_ENGINE &line = team_page_template("team_personnel_line_hm.tpl");
    for (int32_t i = 0; i < run.database.human_managers.count(); ++i) {
        const HUMAN_MANAGER *manager = run.database.human_managers.get(i);
        // Empty slots, deleted managers and managers of other teams are skipped before the
        // template is touched, so they do not disturb the striping.
        if (!manager || manager->deleted || manager->team_id != run.team.team_id)
            continue;
        line.clear_token_values();
        line.set_token("HM_ID", long_to_text(manager->player_id));
        line.set_text_token("HM_Name", manager->get_full_name(false).c_str());
        line.set_token("Occupation", "General Manager");
        // Age is counted up to the game world's current date, not the computer's clock.
        line.set_token("Age",
                       short_to_text(static_cast<int16_t>(years_between(manager->date_of_birth, run.world.current_date))));
        line.set_token("Exp", ushort_to_text(manager->experience));
        // A human manager's record keeps no salary or contract.
        line.set_token("Salary", run.database.format_money(0).c_str());
        line.set_token("YearsLeft", ushort_to_text(0));
        line.set_token("CLASS", row_class_g(parity));
        *lines += line.get_template_text();
    }
}

void append_staff(TEAM_PAGE_RUN &run, bool *parity, std::string *lines)
{
    PTRARRAY coaches;
    // An owner id of zero or below means no lookup; a lookup that finds nobody likewise leaves the
    // list to the staff alone.
    const COACH *owner = run.team.owner > 0 ? run.database.get_coach(run.team.owner) : nullptr;
    if (owner)
        coaches.add(const_cast<COACH *>(owner));
    // The owner was added before this call, and the label test in the loop relies on him staying
    // at index 0.
    run.team.get_staff(&coaches);
    TEMPLATES_ENGINE &line = team_page_template("team_personnel_line.tpl");
    for (int32_t i = 0; i < coaches.count(); ++i) {
        const COACH &coach = *coaches.get_as<COACH>(i);
        line.clear_token_values();
        line.set_token("Coach_ID", long_to_text(coach.player_id));
        line.set_text_token("Coach_Name", coach.get_full_name(false).c_str());
        // Being first is not enough for "Owner": without an owner, index 0 is a staff member and
        // gets the text of his own occupation.
        line.set_token("Occupation",
                       i == 0 && owner ? "Owner" : get_staff_position_text(coach.occupation, true).c_str());
        line.set_token("Age",
                       short_to_text(static_cast<int16_t>(years_between(coach.date_of_birth, run.world.current_date))));
        line.set_token("Exp", ushort_to_text(coach.experience));
        line.set_token("Salary", run.database.format_money(coach.contract_salary).c_str());
        line.set_token("YearsLeft", ushort_to_text(coach.contract_years));
        line.set_token("CLASS", row_class_g(parity));
        *lines += line.get_template_text();
    }
}

}   // namespace

bool write_team_personnel_page(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_personnel.html");
    page.wrong_team_message = "Wrong Team ID in team roster page";
    page.template_name = "team_personnel_page.tpl";
    page.title = PERSONNEL_TITLE;
    page.header_title = PERSONNEL_TITLE;
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        // One flag runs through both groups, so the stripes continue across them: after three
        // human managers ("g", "", "g") the owner's row gets "".
        bool parity = true;
        std::string lines;
        append_human_managers(run, &parity, &lines);
        append_staff(run, &parity, &lines);
        run.page.set_token("CONTENT", lines.c_str());
    });
}

// For callers that need only the file name; whether the page was written is not passed on.
void make_team_personnel_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_personnel_page(file_name, team_id);
}
