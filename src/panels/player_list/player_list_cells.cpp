// player_list_cells.cpp - the cell a player list shows for one player in
// one column.
#include <cmath>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/star_panel.h"
#include "tables/table/table.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {


// Builds the widget that stands for one player in one column, chosen by the column's id.
// create_cell tries four groups in turn: personal and team columns, ratings, statistics through
// player_statistic_text, and contract columns. A null result has two meanings: with no_cell false
// the cell just stays empty, with no_cell true the id is unknown and create_player_list stops
// filling. A widget returned belongs to the caller until the table takes it. Player links and tag
// boxes send the panel a command that includes the player's id, which handle_command takes apart
// again.
struct STATUS_IMAGE {
    const char *image;
    const char *tooltip;
};

// The status image of the first condition that holds; null for none.
const STATUS_IMAGE *status_image(const PLAYER &player)
{
    // Static, because the function returns a pointer to one of them that must stay valid after the
    // call.
    static const STATUS_IMAGE SUSPENDED{"PLAYER_STATUS_SUSPENDED", "Suspended"},
        INJURED{"PLAYER_STATUS_INJURED", "Injured"},
        DAY_TO_DAY{"PLAYER_STATUS_LIGHTLY_INJURED", "Day-to-Day Injury"},
        EXHAUSTED{"PLAYER_STATUS_EXHAUSTED", "Exhausted"}, TIRED{"PLAYER_STATUS_TIRED", "Tired"},
        HOT{"PLAYER_STATUS_HOT", "On Hot Streak"}, COLD{"PLAYER_STATUS_COLD", "In Slump"};
    // The order of the tests is the order of importance, since there is room for one icon: a
    // suspended player with status code 5 shows as suspended, and a tired one on a hot streak as
    // tired.
    if (player.is_suspended) return &SUSPENDED;
    if (player.status_code == 5) return &INJURED;
    if (player.status_code == 6) return &DAY_TO_DAY;
    if (player.status_code == 4) return &EXHAUSTED;
    if (player.status_code == 3) return &TIRED;
    if (player.recent_form_a) return &HOT;
    if (player.recent_form_b) return &COLD;
    return nullptr;
}

// The bands are tested from the top, so each line needs just its lower bound: 91 is Ecstatic, 90
// and 76 are Very Happy, 75 is Happy, and 10 or less is Angry. Some image always fits, so it is
// returned by value and not as a pointer that may be null.
STATUS_IMAGE mood_image(int morale)
{
    if (morale > 90) return {"PLAYER_MOOD_GREAT", "Ecstatic"};
    if (morale >= 76) return {"PLAYER_MOOD_VERY_GOOD", "Very Happy"};
    if (morale >= 56) return {"PLAYER_MOOD_GOOD", "Happy"};
    if (morale >= 41) return {"PLAYER_MOOD_UNDECIDED", "Normal"};
    if (morale >= 31) return {"PLAYER_MOOD_UNHAPPY", "Unhappy"};
    if (morale >= 11) return {"PLAYER_MOOD_VERY_UNHAPPY", "Very Unhappy"};
    return {"PLAYER_MOOD_ANGRY", "Angry"};
}

// Precision of each rate; 0 for a count.
int statistic_precision(int id)
{
    // A statistic missing from this list is printed as a rounded whole number. A new rate has to
    // be entered here, or a value such as 0.305 would show as 0.
    switch (id) {
    case 526: case 527: case 528: case 531: case 532: case 533:
    case 605: case 608: case 610: case 637: case 638: case 639: case 640: case 641:
    case 654: case 656: case 658: case 666: case 709: case 719:
        return 3;
    case 529: case 530: case 634: case 642: case 649: case 662: case 710: case 717:
        return 2;
    case 534: case 535: case 536: case 538: case 643: case 644: case 645: case 646: case 647:
    case 648: case 650: case 651: case 660: case 670: case 713:
        return 1;
    default:
        return 0;
    }
}

// The digit after the point counts outs and is no decimal fraction: 6 and 2 give "6.2", six
// innings and two outs.
std::string innings_text(int32_t whole, int32_t outs)
{
    return std::to_string(whole) + "." + std::to_string(outs);
}

}   // namespace

// Sets has_cell to false and returns an empty text when no statistic is found for the id;
// otherwise has_cell is true. The columns with a form of their own are answered first, and the
// rest share one lookup and one rounding step.
std::string player_statistic_text(const PLAYER &player, int id, bool *has_cell)
{
    *has_cell = true;
    double value = 0;
    if (id == 612)
        return innings_text(player.pitching_totals.ip, player.pitching_totals.ipf);
    if (id == 714)
        return innings_text(player.fielding_totals.ip, player.fielding_totals.ipf);
    // The cast drops a fraction, where the common path below rounds to the nearest whole number.
    if (id == 537)
        return std::to_string(static_cast<int64_t>(player.batting_totals.ops_plus));
    if (id == 669)
        return std::to_string(static_cast<int64_t>(player.pitching_totals.era_plus));
    bool known = false;
    // 535 and 650 are named beside the range tests, and create_cell names the same two before it
    // calls here. Both places must change together, or such a column is refused before it gets
    // this far.
    if (is_batting_code(id) || id == 535)
        known = get_batting_statistic(player.batting_totals, id, &value);
    else if (is_pitching_code(id) || id == 650)
        known = get_pitching_statistic(player.pitching_totals, id, &value);
    else if (is_fielding_code(id))
        known = get_fielding_statistic(player.fielding_totals, id, &value);
    if (!known) {
        *has_cell = false;
        return "";
    }
    // A positive value gets a plus sign, so 2.5 shows as "+2.5"; a negative one brings its own
    // minus, and zero has no sign.
    if (id == 720) {
        std::string text = double_to_string(value, 1).c_str();
        return value > 0 ? "+" + text : text;
    }
    const int precision = statistic_precision(id);
    if (precision == 0)
        return std::to_string(static_cast<int64_t>(std::llround(value)));
    return double_to_string(value, precision).c_str();
}

// lit is true for the column the list is sorted by and picks the highlighted styles. name_style is
// used by the name links alone; when it is null they take the ordinary button style.
WM_SCREEN_OBJECT *PLAYER_LIST_PANEL::create_cell(const PLAYER &player, int id, bool lit,
                                                 const WM_STYLE_SET *name_style, bool *no_cell)
{
    *no_cell = false;
    // The database and the world may both be missing. Most columns then show a blank, a dash or
    // their default form instead of failing, so w is tested before use.
    const DATABASE *base = app_state.database;
    const WORLD *w = base ? base->world.get() : nullptr;
    const WM_STYLE_SET *text_style = skin_style_set(lit ? "TABLE_CELL_HIGHLIGHTED" : "TABLE_CELL");
    const WM_STYLE_SET *button_style = skin_style_set(lit ? "TABLE_CELL_HIGHLIGHTED_BUTTON" : "TABLE_CELL_BUTTON");
    const WM_STYLE_SET *icon_style = skin_style_set(lit ? "TABLE_CELL_WITH_ICON_HIGHLIGHTED" : "TABLE_CELL_WITH_ICON");
    auto text_cell = [&](const std::string &text, const WM_STYLE_SET *with = nullptr) -> WM_SCREEN_OBJECT * {
        return new WM_SCRIPT(with ? with : text_style, 0, 0, 0, 0, text.c_str());
    };
    // Numbers line up on the right.
    auto number_cell = [&](const std::string &text, const WM_STYLE_SET *with = nullptr) -> WM_SCREEN_OBJECT * {
        auto *script = new WM_SCRIPT(with ? with : text_style, 0, 0, 0, 0, text.c_str());
        // Left is cleared before right is set, so that the two never stand together.
        // cell_alignment reads these flags later to line up the column's heading.
        script->label_flags = (script->label_flags & ~LABEL_LEFT) | LABEL_RIGHT;
        return script;
    };
    // Takes the text by value because it may change it: a player on the shortlist has his name in
    // capitals. toupper needs the unsigned cast, since a negative char is outside the range it
    // accepts.
    auto player_link = [&](std::string text) -> WM_SCREEN_OBJECT * {
        if (base && base->is_on_shortlist(&player))
            for (char &c : text)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto *button = new WM_BUTTON(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, 0, 0,
                                     name_style ? name_style : button_style, text.c_str(), nullptr,
                                     PLAYER_LIST_CMD_OPEN_PLAYER + player.player_id, BUTTON_ON_RELEASE);
        button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
        button->link_word_2 = player.player_id;
        // The page shown decides what a drop does (a lineup, a trade list).
        enable_player_drag(button, player.player_id, 0, 0);
        return button;
    };
    // league can only be set when team is, and team only when base is, so a test of team or league
    // also covers the pointers before it.
    const TEAM *team = base ? base->get_team(player.team_id) : nullptr;
    const LEAGUE *league = team ? base->get_league(team->league_id) : nullptr;
    // The button has no callback and serves as a picture with a tooltip. A null image name, or one
    // the skin does not have, leaves it without a picture.
    auto icon_cell = [&](const char *image, const char *tooltip) -> WM_SCREEN_OBJECT * {
        auto *button = new WM_BUTTON(0, nullptr, 0, 0, 0, 0, icon_style, "", tooltip);
        if (image)
            if (const IMAGE *picture = get_skin_image(image))
                button->icon.copy(picture);
        return button;
    };

    // Ids that are not listed here go on to the ratings, the statistics and the contract columns
    // below.
    switch (id) {
    case 1: return player_link(player.get_first_name());
    case 2: return player_link(player.get_last_name());
    case 3: return player_link(player.get_nick_name());
    case 4: return player_link(player.get_full_name().c_str());
    case 5: return player_link(player.get_initial_and_last_name().c_str());
    case 6: return text_cell(format_date(player.date_of_birth, 2, nullptr));
    case 7: return number_cell(std::to_string(player.age));
    case 8: return text_cell(player.get_birth_city_name(true).c_str());
    case 9: {
        const NATION *nation = w ? w->get_nation(player.nation_id) : nullptr;
        if (!nation)
            return text_cell("");
        // The roles differ from the player links: here the callback's data is the command and the
        // button's command is the nation's id, because a global handler answers instead of this
        // panel. The team button below works the same way.
        auto *button = new WM_BUTTON(COMMAND_OPEN_NATION_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, icon_style,
                                     nation->abbreviation.c_str(), nullptr, player.nation_id);
        if (const IMAGE *flag = w->get_nation_flag_image(player.nation_id))
            button->icon.copy(flag);
        return button;
    }
    case 10: return text_cell(UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str());
    case 11: return text_cell(UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str());
    case 12: return text_cell(get_bats_text(player.bats, true).c_str());
    case 13: return text_cell(get_bats_text(player.throws, true).c_str());
    case 14: return text_cell(get_bats_text(player.bats, false).c_str());
    case 15: return text_cell(get_bats_text(player.throws, false).c_str());
    case 16: return text_cell(get_position_name(player.get_position_or_role(), false, false).c_str());
    case 17: return text_cell(get_pitcher_role_text(player.role, false).c_str());
    case 18: return text_cell(std::to_string(player.experience));
    case 19:
    case 20:
        if (!team)
            return text_cell("-");
        return new WM_BUTTON(COMMAND_OPEN_TEAM_PAGE, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, button_style,
                             (id == 19 ? team->name : team->abbr).c_str(), nullptr, player.team_id);
    case 21: return text_cell(team && league ? league->name.c_str() : "-");
    case 22: return text_cell(team && league ? league->abbr.c_str() : "-");
    case 23:
    case 24:
        return text_cell(team && league ? get_league_level_name(league->league_level, id == 23).c_str() : "-");
    case 25: {
        // The asterisk comes before any status; create_player_list explains it at the end of the
        // title line as a high-school player.
        if (list_kind == PLAYER_LIST_DRAFT_POOL && !player.college)
            return text_cell("*");
        // A claim by another team takes the place of the player's own status icon, unless he is on
        // open waivers.
        if (player.is_on_waivers && player.claimed_team_id != 0 && !player.is_on_open_waivers())
            return text_cell(base->get_team_abbr(player.claimed_team_id).c_str());
        if (const STATUS_IMAGE *status = status_image(player))
            return icon_cell(status->image, status->tooltip);
        return text_cell("", icon_style);
    }
    case 26: {
        // compute_morale is not a const method, hence the cast. With the morale system off, or
        // without a world, the image is null and no face is drawn.
        const STATUS_IMAGE mood = mood_image(const_cast<PLAYER &>(player).compute_morale());
        return icon_cell(w && w->morale_system ? mood.image : nullptr, mood.tooltip);
    }
    case 27: return text_cell(get_popularity_text(player.national_pop).c_str());
    case 28: return text_cell(get_popularity_text(player.local_pop).c_str());
    case 29:
    case 30: {
        const int32_t rating = id == 29 ? player.display_overall_rating : player.display_potential_rating;
        // The value -1 stands for the agency as the source. While scouts are in use its overall
        // and potential ratings are not given, and a dash appears whatever the display setting is.
        if (player_list_settings.scouting_source == -1 && w && w->use_scouts)
            return text_cell("-");
        const int display = w ? w->overall_rating_display : 0;
        if (display == 1)
            return text_cell(std::to_string(rating), get_20_80_cell_style(rating, lit));
        // An empty cell on purpose: no_cell stays false, so the fill goes on with the next column.
        if (display == 2)
            return nullptr;
        return new STAR_PANEL(id == 29, skin_style_set("GRID_ENTRY"), false, rating_to_stars(rating));
    }
    case 31: return text_cell(std::to_string(player.uniform_number));
    case 32: case 33: case 34: case 35: case 36: case 37: {
        // The order must match the ids: 32 is the first entry and 37 the last, so id 34 reads
        // index 2, play for winner.
        const uint8_t traits[6] = {player.personality_leader, player.personality_loyalty,
                                   player.personality_play_for_winner, player.personality_greed,
                                   player.personality_work_ethic, player.personality_intelligence};
        const uint8_t trait = traits[id - 32];
        // The words come from the raw trait and the colour from the same trait turned into a grade
        // of one to five.
        return text_cell(get_rating_level_text(trait).c_str(),
                         get_graded_cell_style(UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::ONE_TO_FIVE, trait), lit));
    }
    case 38: {
        static const char *const LEVELS[5] = {"-", "Poor", "Fair", "Average", "Good"};
        // Levels 0 to 4 index the table; 5 and above are "Great", which also keeps the index
        // inside the array.
        return text_cell(player.school_level < 5 ? LEVELS[player.school_level] : "Great");
    }
    case 39: {
        auto *box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                     skin_style_set("MASS_SELECT_CHECK_BOX"), "", PLAYER_LIST_CMD_TAG_PLAYER + player.player_id);
        // Set from the shortlist at each fill. A click sends the player's command, and
        // handle_command reads the new state from the box itself.
        box->set_checked(base && base->is_on_shortlist(&player));
        return box;
    }
    case 40: {
        if (w && w->hide_injury_rating)
            return text_cell("-");
        VOND_STRING text;
        player.get_durability_text(&text);
        return text_cell(text.c_str());
    }
    case 213: return text_cell(get_velocity_text(player.pitching_ratings.misc.velocity).c_str());
    case 216: return number_cell(std::to_string(player.pitching_ratings.misc.ground_fly) + " %");
    case 523:
    case 621:
        // In the catalogue, but no line holds them.
        return text_cell("");
    default: break;
    }
    int32_t rating = 0;
    // False means that the id is no rating column, and the search goes on below.
    if (get_player_rating_column(player, id, &rating)) {
        const RATING_SCALE scale = player_rating_column_scale(id);
        const int32_t shown = UTILITY_FUNCTIONS::get_rating_value(scale, rating);
        const WM_STYLE_SET *graded = nullptr;
        // The colour is chosen by the value as shown, not by the raw rating. Ids such as 105 take
        // the common value style only while their scale is the actual ratings scale; on another
        // scale they fall through to the last branch. Id 118 is coloured as a potential on any
        // scale.
        if (scale == rating_scales.actual && ((id >= 101 && id <= 115) || (id >= 201 && id <= 209) ||
                                              (id >= 218 && id <= 229)))
            graded = get_table_cell_value_style(static_cast<int16_t>(shown), lit, false);
        else if ((id >= 116 && id <= 120) || (id >= 210 && id <= 212) || (id >= 230 && id <= 241))
            graded = get_potential_rating_cell_style(shown, lit);
        else
            graded = get_other_rating_cell_style(shown, lit);
        return text_cell(UTILITY_FUNCTIONS::get_rating_string(scale, rating), graded);
    }
    if (is_batting_code(id) || is_pitching_code(id) || is_fielding_code(id) || id == 535 || id == 650) {
        bool has_cell = false;
        std::string text = player_statistic_text(player, id, &has_cell);
        // The id lies in a statistic range but the lookup does not know it, so it is treated like
        // an unknown column.
        if (!has_cell) {
            *no_cell = true;
            return nullptr;
        }
        return number_cell(text);
    }
    const int32_t money_missing = 0;
    switch (id) {
    case 801: {
        const int32_t salary = player.contract.current_salary();
        // A salary of 0 means that there is nothing to show as money: a player under contract gets
        // a dash, a free agent his status, with the type added for codes 3 and 2.
        if (salary != money_missing)
            return number_cell(base->format_money(salary).c_str());
        if (!player.free_agent)
            return number_cell("-");
        std::string text = "Free agent";
        if (player.free_agent_type == 3)
            text += " (Type A)";
        else if (player.free_agent_type == 2)
            text += " (Type B)";
        return number_cell(text);
    }
    case 802: {
        const int left = player.contract.years_left();
        // A negative count shows as a dash, while 0 years left is printed as a number.
        if (left < 0)
            return number_cell("-");
        std::string text = std::to_string(left);
        if (left == 1 && league) {
            // Team control and arbitration are asked of the parent league where there is one, and
            // of the player's own league when there is none or it cannot be found. Team control is
            // tested first, so a last year reads "1 (auto.)" even if both would hold.
            const LEAGUE *top = league->parent_league_id ? base->get_league(league->parent_league_id) : league;
            if (!top)
                top = league;
            if (top->is_under_team_control(player.player_id))
                text += " (auto.)";
            else if (top->is_arbitration_eligible(player.player_id))
                text += " (arbitr.)";
        }
        return number_cell(text);
    }
    case 803:
    case 805: {
        const int32_t total = id == 803 ? player.contract.get_total_value() : player.contract_extension.get_total_value();
        return number_cell(total == 0 ? std::string("-") : std::string(base->format_money(total).c_str()));
    }
    case 804: return number_cell(std::to_string(player.contract.years));
    case 806: return number_cell(std::to_string(player.contract_extension.years));
    case 807: return number_cell(std::to_string(player.mlb_service_years));
    case 808: return number_cell(std::to_string(player.mlb_service_days));
    case 809: return number_cell(std::to_string(player.secondary_service_days));
    case 810: return number_cell(std::to_string(player.secondary_service_years));
    case 811: return number_cell(std::to_string(player.pro_service_years));
    case 812: return number_cell(std::to_string(player.options_used));
    case 813:
        return number_cell(player.draft_bonus_demand == 0 ? std::string("-")
                                                        : std::string(base->format_money(player.draft_bonus_demand).c_str()));
    case 814:
        // Codes 3 and 2 are the types that column 801 spells out. A code that is not listed gives
        // a blank cell and not a dash, which is kept for 0.
        switch (player.free_agent_type) {
        case 3: return number_cell("A");
        case 2: return number_cell("B");
        case 4: return number_cell("Comp");
        case 0: return number_cell("-");
        default: return number_cell("");
        }
    default:
        *no_cell = true;
        return nullptr;
    }
}
