// personnel_view.cpp - the Personnel tab: one read-only panel for each of the
// team's six coaching posts, with the man's skills as graded words, his
// contract, his picture and his action button.
#include "pages/team/personnel_view.h"

#include <new>
#include <string>

#include "ai/staff/slots.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/team/finances_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/person_picture.h"
#include "panels/widgets/profile_grid.h"
#include "platform/image.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

constexpr int PERSONNEL_LABEL_WIDTH = 120;
constexpr int PERSONNEL_PICTURE_WIDTH = 60, PERSONNEL_PICTURE_HEIGHT = 90;

// Another name for the same post, so both names lead to the same slot and the same bit in the
// skill table.
constexpr int STAFF_TRAINER = STAFF_TEAM_DOCTOR;

// Ties a label to a COACH member through a pointer to member, so that one loop can print the
// skills of any post.
struct SKILL_ROW {
    const char *label;
    int16_t COACH::*skill;
    unsigned posts;   // bits of the slots that show it
};

// The slot must lie between 0 and 31, as a shift beyond the width of the unsigned value is
// undefined. Slot 3 gives 8.
constexpr unsigned post_bit(int slot)
{
    return 1u << slot;
}

constexpr unsigned TEACHERS = post_bit(STAFF_MANAGER) | post_bit(STAFF_BENCH_COACH);
// Includes the teachers, so managers and bench coaches show the teaching skills and the handling
// ones. The general manager is in neither group and gets no skill rows.
constexpr unsigned HANDLERS = TEACHERS | post_bit(STAFF_PITCHING_COACH) | post_bit(STAFF_HITTING_COACH);

// The rows appear on a panel in this order, filtered by post. A manager shows six of them, a
// pitching coach "Teach Pitching" and the three handling skills.
const SKILL_ROW SKILL_ROWS[] = {
    {"Teach Hitting", &COACH::teach_hitting, TEACHERS | post_bit(STAFF_HITTING_COACH)},
    {"Teach Pitching", &COACH::teach_pitching, TEACHERS | post_bit(STAFF_PITCHING_COACH)},
    {"Teach Fielding", &COACH::teach_fielding, TEACHERS},
    {"Handle Rookies", &COACH::handle_rookies, HANDLERS},
    {"Handle Veterans", &COACH::handle_veterans, HANDLERS},
    {"Handle Players", &COACH::handle_players, HANDLERS},
    {"Fatigue Recovery", &COACH::heal_rest, post_bit(STAFF_TRAINER)},
    {"Heal Arms", &COACH::heal_arms, post_bit(STAFF_TRAINER)},
    {"Heal Legs", &COACH::heal_legs, post_bit(STAFF_TRAINER)},
    {"Heal Back", &COACH::heal_back, post_bit(STAFF_TRAINER)},
};

// A slot without a field of its own yields 0, since reading through a null pointer to member would
// be undefined.
int32_t staff_id_of(const TEAM &team, int slot)
{
    int32_t TEAM::*field = staff_slot_field(slot);
    return field ? team.*field : 0;
}

}  // namespace

// The button starts out 10 pixels wide and 20 high, and receives its caption before it joins the
// parent. Returns null, with nothing added, when the allocation fails.
WM_BUTTON *add_caption_button(WM_SCREEN_OBJECT *parent, int left, int top, const char *style, const std::string &caption,
                              WM_CALLBACK callback, intptr_t command, intptr_t extra)
{
    auto *button = new (std::nothrow)
        WM_BUTTON(command, callback, left, top, left + 9, top + 19, team_style(style), "", nullptr, extra);
    if (!button)
        return nullptr;
    button->set_caption(caption.c_str(), true);
    parent->add_child(button, true);
    return button;
}

// Passes the coach's id and not his address, so the button holds no pointer to the coach object.
void add_coach_action_button(WM_SCREEN_OBJECT *parent, int left, int top, const COACH &coach)
{
    add_caption_button(parent, left, top, "PANEL_ACTION_BUTTON", std::string(coach.get_full_name().c_str()) + " Action",
                       APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_COACH_ACTION_MENU, coach.player_id);
}

// Grade 1 and any value outside 2 to 5 end up as very low.
uint32_t grade_to_profile_flag(int grade)
{
    switch (grade) {
    case 5: return PROFILE_ENTRY_VERY_HIGH;
    case 4: return PROFILE_ENTRY_HIGH;
    case 3: return PROFILE_ENTRY_MEDIUM;
    case 2: return PROFILE_ENTRY_LOW;
    default: return PROFILE_ENTRY_VERY_LOW;
    }
}

// Converts the raw skill to a value on the coach and scout scale, then that value to a grade. Both
// steps must use the same scale, or the grade would be measured against the wrong range.
uint32_t coach_skill_profile_flag(int16_t skill)
{
    const RATING_SCALE scale = rating_scales.coach_scout;
    return grade_to_profile_flag(
        UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(scale, skill), scale));
}

// During the season the current year counts as the first contract year; in the offseason counting
// starts with the next. With season year 2024 and 3 years left, that is 2026 during the season and
// 2027 in the offseason.
int32_t contract_through_year(const LEAGUE &league, int years)
{
    return league.season_year + years - (league.league_state == LEAGUE_STATE_OFFSEASON ? 0 : 1);
}

// An unknown nation, or a missing world, still gets its row, with an empty image in place of the
// flag.
void add_nationality_entry(KVRN_PROFILE_PANEL_GRID *panel, int row, int32_t nation_id)
{
    const WORLD *world = app_state.database->world.get();
    const NATION *nation = world ? world->get_nation(nation_id) : nullptr;
    WM_SCRIPT *value = panel->add_entry(row, "Nationality", nation ? nation->abbreviation.c_str() : "", 0);
    const IMAGE empty_flag;
    copy_image_to_script(nation ? &nation->flag_image : &empty_flag, value);
}

// Writes the share of wins the baseball way, without the leading zero: 81 wins and 81 losses in
// 162 games read "81-81, .500". A perfect record keeps its "1.000", and a coach without games gets
// a zero share instead of a division by zero.
std::string lifetime_record_text(const COACH &coach)
{
    HISTORY_TOTALS totals;
    coach.sum_history(&totals, false, 0);
    std::string pct = double_to_string(totals.games > 0 ? static_cast<double>(totals.wins) / totals.games : 0.0, 3)
                          .c_str();
    if (pct.rfind("0.", 0) == 0)
        pct.erase(0, 1);
    return std::to_string(totals.wins) + "-" + std::to_string(totals.losses) + ", " + pct;
}

// Lays out six places in two rows of three and decides for each whether it shows a coach, a vacant
// panel or nothing. A game without coaches gets a message instead.
void TEAM_PAGE::create_personnel_view()
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    if (!database.world || !database.world->use_coaches) {
        show_front_office_message(content, "No coaches in this game!");
        return;
    }
    const LEAGUE *league = database.get_league(team->league_id);
    if (!league)
        return;
    const int f = content->width / 3 - 8, g = content->height / 2 - 4;
    // The order sets the places: the first three posts fill the upper row, the others the lower
    // one.
    static const int SLOTS[] = {STAFF_GENERAL_MANAGER, STAFF_MANAGER,       STAFF_BENCH_COACH,
                                STAFF_PITCHING_COACH,  STAFF_HITTING_COACH, STAFF_TRAINER};
    for (int place = 0; place < 6; ++place) {
        const int slot = SLOTS[place];
        // At a content width of 1000, f is 333 - 8 = 325 and the columns start at 0, 333 and 666.
        const int left = (place % 3) * (f + 8), top = place < 3 ? 0 : g + 8;
        // A human runs a team without a parent as its general manager, but an affiliate as its
        // manager.
        const int own_slot = team->parent_team_id <= 0 ? STAFF_GENERAL_MANAGER : STAFF_MANAGER;
        COACH *coach = nullptr;
        if (team->human_id != 0 && slot == own_slot) {
            // The human's own post: his, shown elsewhere, unless he is gone.
            if (database.get_human_manager(team->human_id))
                continue;
        } else {
            coach = database.get_coach(staff_id_of(*team, slot));
        }
        const std::string title = get_staff_position_text(slot, true).c_str();
        // Reached for an unfilled post and for a human's post whose manager record is gone. A post
        // this team does not have leaves its place blank, any other says that it is not occupied.
        if (!coach) {
            if (!has_staff_slot(*team, slot))
                continue;
            auto *vacant = new KVRN_PROFILE_PANEL_GRID(left, top, left + f, top + g, static_cast<int16_t>(g / 20),
                                                       title.c_str(), PERSONNEL_LABEL_WIDTH);
            content->add_child(vacant, true);
            vacant->add_entry(1, "Not occupied!", "", 0);
            continue;
        }
        auto *panel = new KVRN_PROFILE_PANEL_GRID(left, top, left + f, top + g, static_cast<int16_t>(g / 20 + 2),
                                                  upper_case_text(title).c_str(), PERSONNEL_LABEL_WIDTH);
        content->add_child(panel, true);
        panel->add_link_entry(1, "Name", coach->get_full_name().c_str(), COMMAND_OPEN_COACH_PAGE, coach->player_id);
        panel->add_entry(2, "Age", std::to_string(coach->age).c_str(), 0);
        add_nationality_entry(panel, 3, coach->nation_id);
        // Row 4 is kept for the manager's record and stays blank on the other panels, so that the
        // skills start in row 5 on every panel.
        int row = 4;
        if (slot == STAFF_MANAGER)
            panel->add_entry(row++, "Lifetime Record", lifetime_record_text(*coach).c_str(), 0);
        else
            row = 5;
        for (const SKILL_ROW &skill : SKILL_ROWS) {
            if (!(skill.posts & post_bit(slot)))
                continue;
            const int16_t value = (*coach).*skill.skill;
            panel->add_entry(row++, skill.label, get_experience_level_text(value).c_str(),
                             coach_skill_profile_flag(value));
        }
        // With no skills to list, the contract would follow in row 5; this moves it down two rows.
        if (slot == STAFF_GENERAL_MANAGER)
            row = 7;
        const std::string contract = std::string(database.format_money(coach->contract_salary).c_str())
                                     + ", through " + std::to_string(contract_through_year(*league, coach->contract_years));
        panel->add_entry(row++, "Contract", contract.c_str(), 0);
        // An extension states its length in years, unlike the contract above, which names its last
        // year.
        if (coach->contract_extension_years != 0) {
            const std::string extension = std::string(database.format_money(coach->contract_extension_salary).c_str())
                                          + ", " + std::to_string(coach->contract_extension_years) + "yrs";
            panel->add_entry(row++, "Extension", extension.c_str(), 0);
        }
        IMAGE picture;
        // A picture that loads but has no size is passed over, so resize is not given an empty
        // image.
        if (load_person_picture_image(coach, &picture) && picture.width > 0 && picture.height > 0) {
            picture.resize(PERSONNEL_PICTURE_WIDTH, PERSONNEL_PICTURE_HEIGHT, true);
            panel->set_picture(&picture);
        }
        // Placed from the panel's lower edge: the button is 20 high, so it ends at g - 9, inside
        // the panel.
        add_coach_action_button(panel, 4, g - 28, *coach);
    }
}
