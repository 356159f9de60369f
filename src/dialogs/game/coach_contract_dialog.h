// coach_contract_dialog.h - COACH_CONTRACT_DIALOG ("Offer Contract"): the
// human manager offers a coach a job on his team or an affiliate, or his own
// coach an extension, and reads the coach's answer at once. With finances
// on the offer is stored for the coach's daily decision; with finances off
// the coach is signed on the spot.
#pragma once

#include <cstdint>
#include <string>

#include "model/people/coach_contract.h"
#include "ui/game/dialog_base.h"

class COACH;
class TEAM;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t COACH_CONTRACT_DIALOG_ID = 1003;
// Action codes of the controls.
constexpr intptr_t COACH_CONTRACT_SIGN = 1, COACH_CONTRACT_CANCEL = 2, COACH_CONTRACT_JOB = 3,
                   COACH_CONTRACT_TEAM = 4, COACH_CONTRACT_SUBMIT = 5, COACH_CONTRACT_LENGTH = 6,
                   COACH_CONTRACT_SALARY = 7;

class COACH_CONTRACT_DIALOG : public DIALOG_BASE {
public:
    COACH_CONTRACT_DIALOG(COACH *coach, bool extension);
    ~COACH_CONTRACT_DIALOG() override;

    // Builds the grid for the chosen team and job; the salary and length
    // start at the coach's ask for that team.
    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    // The coach's answer to the offer as it stands, and whether it is yes.
    std::string comment(bool *accepts) const;

    int32_t team_id = 0;
    int32_t job = 0;           // staff slot 1..12, 0 none
    COACH_CONTRACT working;    // salary and years as shown

    bool is_extension() const { return extension; }
    WM_BUTTON *positive_control() const { return positive_button; }
    WM_BUTTON *cancel_control() const { return cancel_button; }
    WM_LIST_BOX *team_control() const { return team_list; }
    WM_LIST_BOX *job_control() const { return job_list; }   // null when the text shows
    WM_SCRIPT *job_text() const { return no_job_text; }
    WM_TEXT_EDIT *salary_control() const { return salary_edit; }
    WM_LIST_BOX *length_control() const { return length_list; }
    WM_SCRIPT *comment_text() const { return comment_script; }
    WM_GRID *offer_grid() const { return grid; }

private:
    COACH *coach() const;
    int32_t offering_team_id() const;   // the human manager's team
    bool finances_on() const;
    int32_t asked_salary(int32_t demand) const;
    int submit_offer();
    int sign();
    void add_team_list(const TEAM *team);
    void add_job_cell(const TEAM *team);

    int32_t coach_id = 0;
    bool extension = false;
    WM_BUTTON *positive_button = nullptr;   // children of the content area
    WM_BUTTON *cancel_button = nullptr;
    WM_GRID *grid = nullptr;
    WM_LIST_BOX *team_list = nullptr;       // cells of the grid
    WM_LIST_BOX *job_list = nullptr;
    WM_SCRIPT *no_job_text = nullptr;
    WM_TEXT_EDIT *salary_edit = nullptr;
    WM_LIST_BOX *length_list = nullptr;
    WM_SCRIPT *comment_script = nullptr;
    bool refresh_requested = false;
};
