// coach_contract_dialog.cpp - the coach dialog's lists, the coach's answer,
// and the offer or signing it ends in.
#include "dialogs/game/coach_contract_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "dialogs/game/own_buttons.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/contract_figures.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Lets the human manager offer a coach a job, or extend his contract, on a form that is rebuilt as
// a whole. setup asks the coach for his demand, fills the grid and lets comment decide whether the
// positive button is enabled. Choosing a team or job only records the choice and sets
// refresh_requested; the next monitor pass runs setup again, which starts salary and length over
// from the new demand. With the league's financial rules on, the button leaves a standing offer
// through submit_offer; otherwise sign settles the matter at once.
constexpr int COACH_CONTRACT_WIDTH = 600, COACH_CONTRACT_HEIGHT = 280;
constexpr int GRID_TOP = 4, ROW_HEIGHT = 20, LIST_HEIGHT = 19;
// LAST_JOB has to match the number of entries in JOB_CAPTIONS, which is indexed with slot - 1:
// slot 1 reads entry 0 and slot 12 entry 11.
constexpr int SALARY_LENGTH = 50, LONGEST_CONTRACT = 5, LAST_JOB = 12;
// The job list's captions of staff slots 1..12, as the game has always
// shown them.
constexpr const char *JOB_CAPTIONS[] = {
    "General Manager", "Manager", "Bench Coach", "Pitching Coach ", "Hitting Coach ",
    "Scouting Director ", "Scout 1", "Scout 2", "Scout 3", "Scout 4", "Scout 5", "Team Trainer ",
};

DATABASE *database()
{
    return app_state.database;
}

const HUMAN_MANAGER *human_manager()
{
    return database() ? database()->active_human_manager : nullptr;
}

// Ids of 0 or less mean no team, which fits the value 0 of the "None Selected" item.
TEAM *team_of(int32_t team_id)
{
    return database() && team_id > 0 ? database()->get_team(team_id) : nullptr;
}

CALENDAR_DATE today()
{
    return database() && database()->world ? database()->world->current_date : CALENDAR_DATE();
}

// The list starts at 0, 0 because it is meant for a grid cell. The action code is what tells the
// lists apart in handle_callback.
WM_LIST_BOX *make_list(intptr_t self, int width, intptr_t action)
{
    return new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                           dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, std::max(1, width) - 1,
                           LIST_HEIGHT - 1, COACH_CONTRACT_DIALOG::handle_callback, self, action,
                           dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                           dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// Puts the object into the cell, or deletes it; true when placed.
bool has_digit(const char *text)
{
    // Null text counts as having no digit. The cast matters because isdigit is undefined for
    // negative values, which a plain char can hold.
    for (; text && *text; ++text)
        if (std::isdigit(static_cast<unsigned char>(*text)))
            return true;
    return false;
}

}  // namespace

// Only the coach's id is kept, and coach() looks him up afresh each time, so callers have to
// expect null. An extension starts from his present team and staff slot, a new contract from the
// human manager's team with no job chosen.
COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG(COACH *coach, bool extension_mode)
    : DIALOG_BASE(COACH_CONTRACT_WIDTH, COACH_CONTRACT_HEIGHT, "Offer Contract"),
      coach_id(coach ? coach->player_id : 0),
      extension(extension_mode)
{
    if (extension && coach) {
        team_id = coach->team_id;
        if (const TEAM *team = team_of(team_id))
            job = get_staff_position(*team, coach->player_id);
    } else if (const HUMAN_MANAGER *manager = human_manager()) {
        team_id = manager->team_id;
    }
    const char *positive = finances_on() ? "Submit Offer"
                           : extension   ? "Sign Extension"
                                         : "Sign Contract";
    // The buttons are made before setup runs, because setup measures the grid against them and
    // enables or disables the positive one. Its caption and action depend on the same test: submit
    // with finances on, sign with them off.
    positive_button = add_own_bottom_button(this, false, positive, handle_callback,
                                            finances_on() ? COACH_CONTRACT_SUBMIT : COACH_CONTRACT_SIGN);
    cancel_button = add_own_bottom_button(this, true, "Cancel", handle_callback, COACH_CONTRACT_CANCEL);
    if (!setup())
        error_msgbox("COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG - unable to setup");
}

COACH_CONTRACT_DIALOG::~COACH_CONTRACT_DIALOG() = default;

COACH *COACH_CONTRACT_DIALOG::coach() const
{
    return database() ? database()->get_coach(coach_id) : nullptr;
}

int32_t COACH_CONTRACT_DIALOG::offering_team_id() const
{
    const HUMAN_MANAGER *manager = human_manager();
    return manager ? manager->team_id : 0;
}

// False also when there is no human manager or his league is not found, so the dialog then signs
// directly.
bool COACH_CONTRACT_DIALOG::finances_on() const
{
    const HUMAN_MANAGER *manager = human_manager();
    const LEAGUE *league = manager && database() ? database()->get_league(manager->league_id) : nullptr;
    return league && league->rules_financials;
}

// The demand with the coach's greed on top, in whole steps of the job
// team's league.
int32_t COACH_CONTRACT_DIALOG::asked_salary(int32_t demand) const
{
    const COACH *person = coach();
    const double greed = person ? person->personality_greed : 0;
    // Each point of greed adds 0.25 percent: a demand of 1,000,000 with greed 100 becomes
    // 1,250,000 before rounding. Without a league the step is 1.
    const long asked = std::lround(demand * (1 + greed * 0.05 / 20));
    const TEAM *team = team_of(team_id);
    const LEAGUE *league = team ? database()->get_parent_league(team->league_id) : nullptr;
    const int32_t step = league ? money_step(*league) : 1;
    return round_down_to_step(asked, step);
}

// Runs from the constructor and again after each change of team or job. It returns false, with no
// grid built, when the coach cannot be found.
bool COACH_CONTRACT_DIALOG::setup()
{
    set_usage_id(COACH_CONTRACT_DIALOG_ID);
    COACH *person = coach();
    if (!person || !database())
        return false;
    int32_t demand = 0;
    uint8_t years = 0;
    person->calc_contract_demand(team_id, extension, &demand, &years);
    // The form starts from the asked salary and the demanded years. Typing a salary or choosing a
    // length changes only working, so a rebuild replaces those entries.
    working.salary = asked_salary(demand);
    working.years = years;
    working.job_team_id = team_id;
    working.coach_id = coach_id;
    working.offer_date = today();

    WM_MANAGER *holder = content();
    // The lists, texts and the edit field sit in the old grid's cells, so their pointers are
    // dropped along with it.
    if (grid != nullptr) {
        holder->remove_child(grid, true, false);
        grid = nullptr;
        team_list = job_list = length_list = nullptr;
        no_job_text = comment_script = nullptr;
        salary_edit = nullptr;
    }
    const int16_t halves[] = {1, 1};
    // The grid ends above the bottom buttons but keeps room for at least one row when the dialog
    // is too low.
    const int bottom = std::max(GRID_TOP + ROW_HEIGHT, own_buttons_top(this) - vertical_gap() - 1);
    grid = new WM_GRID(0, GRID_TOP, std::max(1, holder->width - 1), bottom, ROW_HEIGHT, 2, halves,
                       dialog_style("GRID_DEFAULT_ONLY_USED"), dialog_style("TABLE_SCROLLBAR"));
    const WM_STYLE_SET *title = dialog_style("PANEL_PROFILE_TITLE");
    grid->set_cell_text(0, 0, "Select Team", title);
    grid->set_cell_text(1, 0, "Select Job", title);
    const TEAM *team = team_of(team_id);
    // The job cell comes before the comment further down, because add_job_cell may set job back to
    // 0 and the coach's answer depends on it.
    add_team_list(team);
    add_job_cell(team);

    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int half = holder->width / 2;
    grid->set_cell_text(0, 2, "", dialog_style("GRID_ENTRY_LEFT"));
    grid->set_cell_text(0, 3, "Enter Annual Salary", title);
    grid->set_cell_text(1, 3, "Select Length", title);
    salary_edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, half - 1,
                                   SALARY_LENGTH, database()->format_money(working.salary).c_str(),
                                   COACH_CONTRACT_SALARY);
    // The callback then follows the typing, so working.salary is up to date when the offer is
    // submitted.
    salary_edit->notify_on_change = true;
    // The pointer is kept only for a control the grid has taken; the same goes for the lists.
    if (!place_in_grid(grid, 0, 4, salary_edit))
        salary_edit = nullptr;
    length_list = make_list(self, half - 1, COACH_CONTRACT_LENGTH);
    for (int length = 1; length <= LONGEST_CONTRACT; ++length)
        length_list->append_item((std::to_string(length) + " Years").c_str(), length);
    if (!length_list->select_item_by_value(working.years, true))
        length_list->select_index(0, true);
    if (!place_in_grid(grid, 1, 4, length_list))
        length_list = nullptr;

    grid->set_column_widths(1, nullptr);
    grid->set_cell_text(0, 5, "", dialog_style("GRID_ENTRY_LEFT"));
    grid->set_cell_text(0, 6, (std::string("Comment from ") + person->get_full_name().c_str()).c_str(),
                        title);
    bool accepts = false;
    const std::string answer = comment(&accepts);
    comment_script = grid->set_cell_text(0, 7, answer.c_str(), dialog_style("GRID_ENTRY_LEFT"));
    // This keeps a refused offer from being sent: accepts is true only with a coach, a team and a
    // job in place.
    positive_button->set_enabled(accepts);
    holder->add_child(grid, true);
    return true;
}

void COACH_CONTRACT_DIALOG::add_team_list(const TEAM *team)
{
    team_list = make_list(reinterpret_cast<intptr_t>(this), content()->width / 2 - 1, COACH_CONTRACT_TEAM);
    team_list->append_item("None Selected", 0);
    auto add = [this](const TEAM *listed) {
        if (!listed)
            return;
        VOND_STRING caption(listed->name.c_str());
        caption.append(" (");
        caption.append(get_league_level_name(listed->level, true).c_str());
        caption.append(")");
        team_list->append_item(caption.c_str(), listed->team_id);
    };
    // The choice is the manager's own team and its affiliates; ids that lead to no team are left
    // out.
    const TEAM *own = team_of(offering_team_id());
    add(own);
    if (own)
        for (int32_t affiliate : own->affiliate_team_ids)
            add(team_of(affiliate));
    if (!team || !team_list->select_item_by_value(team->team_id, true))
        team_list->select_index(0, true);
    // An extension is for the present team, so the list only shows it. The job list is locked in
    // the same way.
    team_list->set_enabled(!extension);
    if (!place_in_grid(grid, 0, 1, team_list))
        team_list = nullptr;
}

// The job list, or the text that says why there is none. A job the list
// does not offer (another team's vacancy) is dropped, so the answer is
// always about a job shown.
void COACH_CONTRACT_DIALOG::add_job_cell(const TEAM *team)
{
    bool has_vacancy = false;
    // Stops at the first vacancy found. With no team, or for an extension, the loop does not run
    // at all.
    for (int slot = 1; team && !extension && slot <= LAST_JOB && !has_vacancy; ++slot)
        has_vacancy = needs_staff_member(*team, slot);
    if (!team || (!extension && !has_vacancy)) {
        job = 0;
        no_job_text = grid->set_cell_text(1, 1, team ? "No Jobs Available!" : "No Team Selected!",
                                          dialog_style("GRID_ENTRY_LEFT"));
        return;
    }
    job_list = make_list(reinterpret_cast<intptr_t>(this), content()->width / 2 - 1, COACH_CONTRACT_JOB);
    job_list->append_item("None Selected", 0);
    for (int slot = 1; slot <= LAST_JOB; ++slot)
        if (extension || needs_staff_member(*team, slot))
            job_list->append_item(JOB_CAPTIONS[slot - 1], slot);
    if (job == 0 || !job_list->select_item_by_value(job, true)) {
        job = 0;
        job_list->select_index(0, true);
    }
    job_list->set_enabled(!extension);
    if (!place_in_grid(grid, 1, 1, job_list))
        job_list = nullptr;
}

// The checks go from the missing job over lost patience to lack of interest, and the first that
// applies gives the answer. accepts turns true only after all of them are passed.
std::string COACH_CONTRACT_DIALOG::comment(bool *accepts) const
{
    *accepts = false;
    const COACH *person = coach();
    const TEAM *team = team_of(team_id);
    if (!person || !team || job == 0)
        return "You have not offered a job yet.";
    const std::string team_name = team->name.c_str();
    const int32_t offering = offering_team_id();
    // The earlier offer is looked up by the manager's team, which can differ from the affiliate
    // the job is at.
    if (const COACH_CONTRACT *earlier = person->find_offer_by_team(offering)) {
        const int32_t interest = person->calc_interest_in_team(offering);
        // Interest buys patience, in whole steps of 20: an interest of 50 gives 50 / 20 = 2, plus
        // 2 makes 4, so the coach refuses once more than 4 answers have been given.
        if (earlier->answers > interest / 20 + 2)
            return "You had your chance. I lost my interest in working for " + team_name + ".";
    }
    const HUMAN_MANAGER *manager = human_manager();
    // A commissioner is spared the question of interest, but not the patience check above.
    if (!(manager && manager->is_commissioner()) && !person->would_consider_team(team_id))
        return "I have no interest in working for " + team_name + ".";
    *accepts = true;
    // Without finances there are no figures to name, so the demand is not worked out.
    if (!finances_on())
        return "I would like to work for the team!";
    int32_t demand = 0;
    uint8_t years = 0;
    person->calc_contract_demand(team_id, extension, &demand, &years);
    return "I would sign a " + std::to_string(years) + "-"
           + (extension ? "year extension, for " : "year contract, for ")
           + database()->format_money(asked_salary(demand)).c_str() + " per season.";
}

int COACH_CONTRACT_DIALOG::monitor()
{
    // Rebuilding here and not in the callback matters, as setup removes the grid holding the list
    // that is just reporting its choice.
    if (refresh_requested) {
        refresh_requested = false;
        setup();
    }
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, COACH_CONTRACT_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

int COACH_CONTRACT_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action)
{
    if (!check_callback_arguments("COACH_CONTRACT_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<COACH_CONTRACT_DIALOG *>(dialog);
    // Gives 0 when the source is no list box, the same value as "None Selected".
    auto chosen = [source] {
        auto *box = dynamic_cast<WM_LIST_BOX *>(source);
        return box ? static_cast<int32_t>(box->get_selected_value()) : 0;
    };
    switch (action) {
    case COACH_CONTRACT_TEAM:
        self->team_id = chosen();
        self->refresh_requested = true;
        return PMC_NOTHING;
    case COACH_CONTRACT_JOB:
        self->job = chosen();
        self->refresh_requested = true;
        return PMC_NOTHING;
    case COACH_CONTRACT_SALARY:
        // Text that is no amount keeps the salary typed before it.
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source); edit && database() && has_digit(edit->get_text()))
            self->working.salary = database()->parse_money(edit->get_text());
        return PMC_NOTHING;
    case COACH_CONTRACT_LENGTH:
        // No rebuild is asked for: the coach's comment does not depend on the length, and a
        // rebuild would undo a typed salary.
        self->working.years = static_cast<uint8_t>(chosen());
        return PMC_NOTHING;
    case COACH_CONTRACT_SUBMIT: return self->submit_offer();
    case COACH_CONTRACT_SIGN: return self->sign();
    case COACH_CONTRACT_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}

// One standing offer per team: a second submit updates the first.
int COACH_CONTRACT_DIALOG::submit_offer()
{
    COACH *person = coach();
    if (!person)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    const int32_t offering = offering_team_id();
    COACH_CONTRACT *offer = person->find_offer_by_team(offering);
    if (!offer) {
        auto made = std::make_unique<COACH_CONTRACT>();
        made->extension = extension ? 1 : 0;
        // The raw pointer stays valid after the move, since only the ownership goes to the coach's
        // offers.
        offer = made.get();
        person->offers.push_back(std::move(made));
    }
    offer->offer_date = today();
    // Salary and length come from what the user entered; team and job come from the dialog's own
    // fields.
    offer->salary = working.salary;
    offer->years = working.years;
    offer->staff_slot = job;
    offer->job_team_id = team_id;
    offer->offering_team_id = offering;
    offer->coach_id = coach_id;
    // An updated offer waits for its answer anew from day 0. The number of answers given so far is
    // left alone, so comment goes on counting the coach's patience across submits.
    offer->answered = 0;
    offer->status = COACH_CONTRACT::STATUS_STANDING;
    offer->days_waiting = 0;
    // Comes last so that the value is worked out from the new terms.
    person->calc_offer_value(offer);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The terms are the coach's demand as calc_contract_demand gives it; the salary and length in the
// form and the greed added by asked_salary play no part.
int COACH_CONTRACT_DIALOG::sign()
{
    COACH *person = coach();
    TEAM *team = team_of(team_id);
    if (!person || !team)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    int32_t demand = 0;
    uint8_t years = 0;
    // An extension changes only salary and years on the coach, who keeps his team and slot, and
    // then notes it among the team's transactions if the team is found. A new contract is left to
    // hire_staff_member.
    if (extension) {
        person->calc_contract_demand(person->team_id, true, &demand, &years);
        person->contract_salary = demand;
        person->contract_years = years;
        if (TEAM *own = team_of(person->team_id)) {
            std::string line = "Signed ";
            line += get_staff_position_text(person->occupation, true).c_str();
            line += " ";
            line += person->get_html_link().c_str();
            line += " to a " + std::to_string(years) + "-year contract extension.";
            own->add_transaction_line(line.c_str(), true, true);
        }
    } else {
        person->calc_contract_demand(team_id, false, &demand, &years);
        hire_staff_member(team, person, job, demand, years);
    }
    // Pages built before the signing may still show the old staff or contract, so they are all
    // marked to be made again.
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}
