// offer_editor.cpp - the contract page's offer view: whether the player
// talks at all, the negotiation state and his answer area.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/contract_page.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Option years on the running contract's last years: 0, 1 or 2.
int optional_years(const PLAYER_CONTRACT &contract)
{
    // Slot 1 of option_type is the last contract year and slot 0 the one before it, so an empty
    // slot 1 means no option years, whatever slot 0 holds. A contract with no years or one that is
    // not a major league deal counts none either.
    if (!contract.is_major || contract.years < 1 || contract.option_type[1] == 0)
        return 0;
    return contract.option_type[0] != 0 ? 2 : 1;
}

constexpr int OFFER_ROW_HEIGHT = 22, OFFER_EDITOR_TOP = 202, OFFER_EDIT_LENGTH = 20;
// Label, field, six steps and "Use for all" share the editor's width (the
// editor is about 590 pixels wide in a 1024-pixel window, 760 in a 1280
// one); a wide label row; one cell.
const int16_t YEAR_WIDTHS[] = {14, 12, 6, 6, 6, 6, 6, 6, 9};
const int16_t FIELD_WIDTHS[] = {-260, -290, 1};
const int16_t ONE_WIDTH[] = {1};

// Finds the league whose rules apply to the team: the parent league for a minor league club,
// otherwise the team's own league. It climbs one level only, and falls back to the own league if
// the parent cannot be found. Without a world or a league it returns null, which the callers check
// for.
const LEAGUE *rules_league(WORLD *world, const TEAM &team)
{
    const LEAGUE *league = world ? world->get_league(team.league_id) : nullptr;
    if (league && league->parent_league_id > 0)
        if (const LEAGUE *parent = world->get_league(league->parent_league_id))
            return parent;
    return league;
}

// Hands a new control to the grid. If the grid refuses the cell the control is deleted here, so
// callers can pass a fresh object straight in and must not delete it or use it afterwards. A null
// object is ignored.
void set_object(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (object && !grid->set_cell(column, row, object))
        delete object;
}

// The slot goes along as the list's extra word. edit_terms reads it back to tell the last-year
// option controls (1) from the next-to-last ones (0); lists that have no slot pass 0.
WM_LIST_BOX *new_list(int32_t command, intptr_t slot)
{
    return new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                           skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 289, OFFER_ROW_HEIGHT - 3,
                           page_owner_callback, command, slot, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                           skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"), skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// Typed values are taken on ENTER or when the field loses focus.
WM_TEXT_EDIT *new_offer_edit(int32_t command, const std::string &text, intptr_t slot = 0)
{
    return new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 110, OFFER_EDIT_LENGTH,
                            text.c_str(), slot);
}

}  // namespace

// Applies one editor command to the offer and tells the caller how much of the page it affects.
// REBUILD is for edits that change which rows exist, what a field shows or which buttons are
// enabled; REFRESH is for edits where the control already shows the stored value; IGNORED means
// the code is not an offer edit and nothing was changed.
OFFER_EDIT_RESULT apply_offer_edit(CONTRACT_OFFER *offer, int32_t code, int32_t slot, int64_t value,
                                   const OFFER_EDIT_CONTEXT &context)
{
    CONTRACT_OFFER &o = *offer;
    // Any slot other than 0 is treated as 1, which keeps the indexing of the two-entry option
    // arrays in range.
    const int s = slot == 0 ? 0 : 1;
    // Typed amounts below 0 are stored as 0 and the field is rebuilt to say so.
    const bool negative = value < 0;
    // Clamps to what the 32-bit fields can hold: 3,000,000,000 is stored as 2,147,483,647, and -5
    // as 0.
    const int32_t amount = negative ? 0 : static_cast<int32_t>(std::min<int64_t>(value, INT32_MAX));
    const OFFER_EDIT_RESULT typed = negative ? OFFER_EDIT_RESULT::REBUILD : OFFER_EDIT_RESULT::REFRESH;
    // Typed salaries use OE_SALARY plus the year counted from 1, so OE_SALARY + 1 writes
    // salary[0].
    if (code > OE_SALARY && code <= OE_SALARY + CONTRACT_MAX_YEARS) {
        o.salary[code - OE_SALARY - 1] = amount;
        return typed;
    }
    // The remainder is the contract year of a step button. Testing it as well as the outer range
    // rejects codes that fall between two button groups and would index outside the salary array.
    if (code > OE_PLUS_10K && code <= OE_MINUS_1M + CONTRACT_MAX_YEARS && code % 100 >= 1
        && code % 100 <= CONTRACT_MAX_YEARS) {
        const int32_t steps[] = {context.step_10k, context.step_100k, context.step_1m};
        const int group = code / 100;   // 3..8
        // The groups run 10k, 100k, 1m for plus and then again for minus. Code 702, for example,
        // is group 7: (7 - 3) % 3 = 1 picks the 100k step, 7 is above 5 so it is subtracted, and
        // the remainder 2 addresses salary[1].
        const int32_t step = steps[(group - 3) % 3];
        o.salary[code % 100 - 1] += group <= 5 ? step : -step;
        return OFFER_EDIT_RESULT::REBUILD;
    }
    switch (code) {
    case OE_USE_FOR_ALL:
        // Starts at the second year because the first one is the source. Years beyond the contract
        // length are left alone.
        for (int year = 1; year < o.years && year < CONTRACT_MAX_YEARS; ++year)
            o.salary[year] = o.salary[0];
        return OFFER_EDIT_RESULT::REBUILD;
    case OE_YEARS:
        o.years = static_cast<uint8_t>(std::clamp<int64_t>(value, 1, CONTRACT_MAX_YEARS));
        // Years cut off lose their salary, so they do not come back with old amounts if the
        // contract is lengthened again. The editor fills a zero year from the year before it:
        // going from 4 years to 2 and back to 4 gives years 3 and 4 the salary of year 2.
        for (int year = o.years; year < CONTRACT_MAX_YEARS; ++year)
            o.salary[year] = 0;
        if (o.years == 1)
            o.option_type[1] = 0;
        // The first season can never be optional, so a two-year contract has room only for the
        // last-year option in slot 1.
        if (o.years == 2)
            o.option_type[0] = 0;
        return OFFER_EDIT_RESULT::REBUILD;
    // The list values are 1 for major league, 0 for minor league and 2 for minor league with a
    // major league option. Leaving the major league type wipes the terms first, so the order
    // matters: clear() has to run before the flags and the promotion terms are set.
    case OE_CONTRACT_TYPE:
        if (value == 1) {
            o.is_major = 1;
            o.ml_option = 0;
        } else {
            o.clear();
            o.is_major = 0;
            if (value == 2) {
                // A promotion contract runs exactly one year and starts at the league minimum.
                o.years = 1;
                o.ml_option = 1;
                o.salary[0] = context.league_minimum;
            }
        }
        return OFFER_EDIT_RESULT::REBUILD;
    case OE_NO_TRADE: o.no_trade = value == 1; return OFFER_EDIT_RESULT::REFRESH;
    case OE_OPTIONAL:
        // Ticking the box starts with a team option (2), which the option type list can then
        // change.
        o.option_type[s] = value ? 2 : 0;
        // The next-to-last year can be optional only while the last year is. The editor offers its
        // box under the same condition, so without this line an option would remain that the user
        // could no longer see or remove.
        if (!value && s == 1)
            o.option_type[0] = 0;
        return OFFER_EDIT_RESULT::REBUILD;
    case OE_OPTION_TYPE:
        o.option_type[s] = static_cast<uint8_t>(value);
        // A vesting option (3) gets a starting statistic that suits the player: plate appearances
        // (0) for hitters, games started (2) for starters, games finished (4) for closers and
        // innings pitched (3) for other pitchers. Hitter and pitcher lists share no values, so the
        // number must come from the right set for the list to find it.
        if (value == 3) {
            if (!context.pitcher)
                o.vesting_stat[s] = 0;
            else if (context.pitcher_role == ROLE_STARTER)
                o.vesting_stat[s] = 2;
            else if (context.pitcher_role == ROLE_CLOSER)
                o.vesting_stat[s] = 4;
            else
                o.vesting_stat[s] = 3;
        }
        return OFFER_EDIT_RESULT::REBUILD;
    case OE_VESTING_STAT: o.vesting_stat[s] = static_cast<uint8_t>(value); return OFFER_EDIT_RESULT::REBUILD;
    case OE_VESTING_AMOUNT:
        // The field has 16 bits, so a typed 40,000 is stored as 32,767 instead of wrapping to a
        // negative number.
        o.vesting_minimum[s] = static_cast<int16_t>(std::min<int32_t>(amount, INT16_MAX));
        return typed;
    case OE_BUYOUT: o.option_buyout[s] = amount; return typed;
    case OE_PROMISED_ROLE: o.promised_role = static_cast<uint8_t>(value); return OFFER_EDIT_RESULT::REFRESH;
    // The check box says "Guaranteed" while the offer stores the opposite, hence the inversion
    // here and again where the box is built.
    case OE_GUARANTEED: o.not_guaranteed = value ? 0 : 1; return OFFER_EDIT_RESULT::REBUILD;
    case OE_MINIMUM_PA:
        o.minimum_pa = static_cast<int16_t>(std::min<int32_t>(amount, INT16_MAX));
        return OFFER_EDIT_RESULT::REFRESH;
    case OE_MINIMUM_IP:
        o.minimum_ip = static_cast<int16_t>(std::min<int32_t>(amount, INT16_MAX));
        return OFFER_EDIT_RESULT::REFRESH;
    case OE_MINIMUM_PA_BONUS: o.minimum_pa_bonus = amount; return typed;
    case OE_MINIMUM_IP_BONUS: o.minimum_ip_bonus = amount; return typed;
    case OE_PITCHER_AWARD_BONUS: o.tallisk_bonus = amount; return typed;
    case OE_MVP_BONUS: o.mvp_bonus = amount; return typed;
    case OE_ALLSTAR_BONUS: o.allstar_bonus = amount; return typed;
    default: return OFFER_EDIT_RESULT::IGNORED;
    }
}

// Returns the player's reason for not talking at all, or null if negotiation is open. The first
// matching test wins, so the order decides which answer is given when several apply: an injured
// player with a pending offer talks about the injury. The function works on the gathered facts
// only and changes nothing.
const char *contract_refusal_text(const CONTRACT_REFUSAL_FACTS &facts)
{
    const bool extension = facts.kind == CONTRACT_OFFER::KIND_EXTENSION;
    if (!extension && !facts.free_agent)
        return "I have already signed a contract!";
    if (extension && (facts.years_left > 2 || facts.signed_extension))
        return "Sorry, but it is way too early to talk about an extension. Let's talk next year.";
    // With exactly two years left, a player under 34 refuses if either loyalty or morale is below
    // 50. At age 33 with loyalty 49 and morale 80 he refuses; at 34 with the same figures this
    // test lets him through.
    if (extension && facts.years_left == 2 && facts.age < 34 && (facts.loyalty < 50 || facts.morale < 50))
        return "Sorry, but I will not listen to any extension offers until I am in my last contract year.";
    if (facts.career_ending_injury)
        return "Sorry, but I won't be able to play baseball anymore because of my injury.";
    // Open waivers are the exception: a player on them can still be talked to.
    if (facts.on_waivers && !facts.on_open_waivers)
        return "Sorry, you cannot offer a contract to a player who is on waivers.";
    if (facts.pending_offer)
        return "You have recently submitted an offer, I am still thinking about it at the moment. I will let you "
               "know my decision soon.";
    if (!extension && facts.favours_user_offer_quietly)
        return "Your offer is the best I have received so far. Expect to hear from me if I decide to sign or if "
               "another team puts a better offer on the table.";
    if (facts.refuses_team || facts.mood < 10)
        return "Sorry, but I will not negotiate with you any further. We seem to be too far apart.";
    return nullptr;
}

// Builds the offer side of the page in a fixed order: collect the facts, stop with an answer if he
// refuses, load the earlier offers and the draft, work out his demand, choose the terms the draft
// starts from, and finally build the controls. The later steps rely on edited_offer being set.
void PLAYER_CONTRACT_PAGE::create_offer_view(PLAYER &player, TEAM &team)
{
    DATABASE &database = *app_state.database;
    WORLD *world = get_loaded_world();
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->get_width();
    const int panel_width = width * 2 / 5;

    CONTRACT_REFUSAL_FACTS facts;
    facts.kind = offer_kind;
    facts.free_agent = player.free_agent != 0;
    // Option years do not count as years left. A five-year contract with current_year 2 and one
    // option year gives 5 - 2 - 1 = 2.
    facts.years_left = player.contract.years - player.contract.current_year - optional_years(player.contract);
    facts.signed_extension = player.contract_extension.years > 0;
    // Without a loaded world the year 0 is passed for the age.
    facts.age = player.get_age_in_season(world ? world->current_date.year : 0);
    facts.loyalty = player.get_loyalty_to_team(team.team_id);
    facts.morale = player.compute_morale();
    facts.career_ending_injury = player.injury_is_injured && player.injury_career_ending;
    facts.on_waivers = player.is_on_waivers != 0;
    facts.on_open_waivers = player.is_on_open_waivers();
    facts.pending_offer = player.has_offer_from_team(offer_kind, team.team_id);
    // Applies only to new contracts outside online leagues, and only if the best offer is this
    // team's and did not ask for a response. If the offer record is not found, the fact keeps its
    // default.
    if (offer_kind == CONTRACT_OFFER::KIND_NEW && !(world && world->online_league)
        && player.best_offer_is_from(team.team_id))
        if (const CONTRACT_OFFER *best = database.get_contract_offer(player.best_contract_offer_id))
            facts.favours_user_offer_quietly = !best->ask_for_response;
    facts.refuses_team = player.refuses_team(team.team_id);
    facts.mood = player.get_negotiation_mood(team.team_id);
    if (const char *refusal = contract_refusal_text(facts)) {
        // A refusal ends the view here: no draft is fetched, no demand is computed and the buttons
        // below are not enabled.
        show_answer(refusal);
        return;
    }

    if (meet_demand_button)
        meet_demand_button->set_enabled(true);
    // The list is filled before the draft is requested, so a draft created by get_draft_offer
    // below cannot show up among the previous offers.
    std::vector<CONTRACT_OFFER *> offers;
    player.list_team_offers(&offers, offer_kind, team.team_id);
    previous_offers.clear_elements();
    for (CONTRACT_OFFER *offer : offers)
        previous_offers.add(offer);
    bool created = false;
    edited_offer = player.get_draft_offer(offer_kind, team.team_id, &created);
    if (!edited_offer)
        return;
    // Copies terms into the draft without turning it into the source offer. copy_from would also
    // bring over the identity and status, so the draft's own id and kind are saved and put back,
    // and both status flags are reset to keep it an open, unsent offer.
    const auto take_terms = [this](const CONTRACT_OFFER &from) {
        const int32_t offer_id = edited_offer->offer_id;
        const uint8_t kind = edited_offer->kind;
        edited_offer->copy_from(from);
        edited_offer->offer_id = offer_id;
        edited_offer->kind = kind;
        edited_offer->submitted = 0;
        edited_offer->answered = 0;
    };
    // The last entry is taken as the most recent offer. Null means the team has not made one,
    // which selects the opening demand instead of a reply to an offer.
    last_offer = offers.empty() ? nullptr : offers.back();
    if (!last_offer) {
        // There are three opening demands: one for extensions, a counter to his contract demand
        // when he already has a best offer on record, and the plain asking demand otherwise.
        if (offer_kind == CONTRACT_OFFER::KIND_EXTENSION) {
            player.get_extension_demand(team.team_id, &demand);
        } else if (player.best_contract_offer_id != 0) {
            CONTRACT_OFFER base;
            player.get_contract_demand(team.team_id, &base);
            player.make_counter_demand(&demand, base, false);
        } else {
            player.get_contract_asking_demand(team.team_id, &demand);
        }
        // The draft takes over the demand only once, and not after the user has edited it.
        // Otherwise building the view again would throw away his changes.
        if (!terms_initialised && !terms_edited) {
            terms_initialised = 1;
            take_terms(demand);
        }
    } else {
        player.make_counter_demand(&demand, *last_offer, offer_kind == CONTRACT_OFFER::KIND_EXTENSION);
        // Turned down, with an offer of this team still his favourite: that
        // offer is what he asks of the team again.
        const CONTRACT_OFFER *favoured = nullptr;
        // This needs a new-contract negotiation, an answered last offer whose response is not 1,
        // and a best offer on record. The best offer must also belong to this team, since he may
        // prefer another club's.
        if (offer_kind == CONTRACT_OFFER::KIND_NEW && last_offer->answered && last_offer->response != 1
            && player.best_contract_offer_id != 0)
            if (const CONTRACT_OFFER *best = database.get_contract_offer(player.best_contract_offer_id);
                best && best->contract_team_id == team.team_id)
                favoured = best;
        // Edited terms stay as they are; the user gets the reset button instead. Only an unedited
        // draft is filled from the favoured or the last offer.
        if (terms_edited) {
            if (reset_button)
                reset_button->set_enabled(true);
        } else if (favoured) {
            // This replaces the counter demand computed above, so his demand and the draft both
            // start from the favoured offer.
            demand.copy_from(*favoured);
            take_terms(demand);
            terms_initialised = 1;
        } else {
            take_terms(*last_offer);
        }
        terms_snapshot.copy_from(*edited_offer);
    }
    // edit_terms ignores commands until this is set.
    editor_built = 1;
    if (submit_button)
        submit_button->set_enabled(true);
    if (ask_button)
        ask_button->set_enabled(true);
    show_answer("");
    create_editor_grid(player, team, panel_width + 4, OFFER_EDITOR_TOP, width - 1, content->get_height() - 1);
}

// Builds the control rows for the draft from top to bottom. It is not read-only: a missing
// contract length and zero salaries are filled in the draft while its rows are made, so the fields
// show what the offer really contains.
void PLAYER_CONTRACT_PAGE::create_editor_grid(PLAYER &player, const TEAM &team, int left, int top, int right,
                                              int bottom)
{
    DATABASE &database = *app_state.database;
    WORLD *world = get_loaded_world();
    // Two leagues are in play: the rules league supplies the minimum salary and award names, the
    // team's own league the season state and the reserve clause setting.
    const LEAGUE *league = rules_league(world, team);
    const LEAGUE *own_league = world ? world->get_league(team.league_id) : nullptr;
    CONTRACT_OFFER &o = *edited_offer;
    WM_SCREEN_OBJECT *content = frame->content();
    editor_grid = create_grid_with_background(content, left, top, right, bottom, OFFER_ROW_HEIGHT, 1, ONE_WIDTH,
                                              skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                              skin_style_set("TABLE_SCROLLBAR"));
    if (!editor_grid)
        return;
    content->add_child(editor_grid, true);
    WM_GRID *grid = editor_grid;
    grid->maximum_row_count = -1;
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET *label = skin_style_set("GRID_ENTRY_LEFT");
    const int32_t minimum = league ? league->rules_minimum_salary : 0;
    const bool pitcher = player.position == 1;
    int row = 0;
    // Both row helpers set the column layout before writing cells and then advance the shared row
    // counter. Rows made by hand below must do the same, or they would use the wrong columns or
    // overwrite a row.
    const auto header = [&](const char *text) {
        grid->set_column_widths(1, ONE_WIDTH);
        grid->set_cell_text(0, row++, text, title);
    };
    const auto field_row = [&](const char *caption, WM_SCREEN_OBJECT *object) {
        grid->set_column_widths(3, FIELD_WIDTHS);
        grid->set_cell_text(0, row, caption, label);
        set_object(grid, 1, row++, object);
    };
    const auto money = [&](int32_t amount) { return std::string(database.format_money(amount).c_str()); };
    // The six step buttons of a year's salary; a minus step larger than the
    // salary starts disabled.
    static const char *const YEAR_STEP_CAPTIONS[] = {"+$1m", "+$100k", "+$10k", "-$10k", "-$100k", "-$1m"};
    static const char *const PROMOTED_STEP_CAPTIONS[] = {"+ $1m", "+ $100k", "+ $10k", "- $10k", "- $100k", "- $1m"};
    const auto salary_steps = [&](int at_row, int year, const char *const (&captions)[6]) {
        static const int32_t STEP_CODES[] = {OE_PLUS_1M, OE_PLUS_100K, OE_PLUS_10K,
                                             OE_MINUS_10K, OE_MINUS_100K, OE_MINUS_1M};
        static const int32_t MINUS_SIZES[] = {0, 0, 0, 10000, 100000, 1000000};
        for (int i = 0; i < 6; ++i) {
            // The buttons fill columns 2 to 7. The code is the group's base plus the year counted
            // from 1, the form apply_offer_edit takes apart again.
            WM_BUTTON *step = grid->set_cell_button(2 + i, at_row, captions[i], skin_style_set("PANEL_BUTTON"),
                                                    page_owner_callback, STEP_CODES[i] + year, 0, BUTTON_ON_RELEASE);
            // With a salary of 60,000 the 10k minus button stays enabled, while the 100k and 1m
            // ones are disabled.
            if (step && o.salary[year - 1] < MINUS_SIZES[i])
                step->set_enabled(false);
        }
    };

    header("Contract Offer");
    // The promotion contract is offered for new deals only. During the regular season it is
    // available for less than 30 days after the league's start date; in any other state, or
    // without a league or world, it is not limited by date.
    const bool with_option_type =
        offer_kind == CONTRACT_OFFER::KIND_NEW
        && (!own_league || own_league->league_state != LEAGUE_STATE_REGULAR_SEASON || !world
            || world->current_date.days_between(own_league->start_date) < 30);
    WM_LIST_BOX *type = new_list(OE_CONTRACT_TYPE, 0);
    type->append_item("Major League Contract", 1);
    type->append_item("Minor League Contract", 0);
    if (with_option_type)
        type->append_item("Minor League with Major League Option", 2);
    // ml_option is tested first because such an offer has is_major at 0 and would otherwise be
    // shown as a plain minor league contract.
    type->select_item_by_value(o.ml_option ? 2 : (o.is_major ? 1 : 0), true);
    field_row("Contract Type", type);

    const bool with_incentives = o.is_major || o.ml_option;
    if (!o.is_major && o.ml_option) {
        grid->set_column_widths(1, ONE_WIDTH);
        grid->set_cell_text(0, row++, "The player will get a guaranteed 1-year contract if promoted to the active roster.",
                            label);
        grid->set_cell_text(0, row++, "If he is not promoted 30 days into the season, the player is granted free agency.",
                            label);
        if (o.salary[0] == 0)
            o.salary[0] = minimum;
        grid->set_column_widths(9, YEAR_WIDTHS);
        grid->set_cell_text(0, row, "Salary if promoted:", label);
        set_object(grid, 1, row, new_offer_edit(OE_SALARY + 1, money(o.salary[0])));
        salary_steps(row++, 1, PROMOTED_STEP_CAPTIONS);
    }
    if (o.is_major) {
        if (o.years == 0)
            o.years = 1;
        WM_LIST_BOX *years = new_list(OE_YEARS, 0);
        for (int y = 1; y <= CONTRACT_MAX_YEARS; ++y)
            years->append_item(y == 1 ? "1 Year" : (std::to_string(y) + " Years").c_str(), y);
        years->select_item_by_value(o.years, true);
        field_row("Number of Years", years);
        if (own_league && own_league->reserve_clause_era) {
            auto *box = new WM_CHECK_BOX(OE_GUARANTEED, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"),
                                         "Guaranteed Contract", 0);
            box->set_checked(!o.not_guaranteed);
            field_row("", box);
        }
        header("Year-by-Year Salary:");
        for (int year = 1; year <= o.years; ++year) {
            int32_t &salary = o.salary[year - 1];
            // A zero salary does not survive the build: year 1 becomes the minimum and each later
            // year copies the one before. Because the loop runs upward, several empty years all
            // receive the last amount entered.
            if (salary == 0)
                salary = year == 1 ? minimum : o.salary[year - 2];
            grid->set_column_widths(9, YEAR_WIDTHS);
            grid->set_cell_text(0, row, (std::to_string(o.season_year + year - 1) + " Season:").c_str(), label);
            set_object(grid, 1, row, new_offer_edit(OE_SALARY + year, money(salary)));
            salary_steps(row, year, YEAR_STEP_CAPTIONS);
            if (year == 1 && o.years > 1)
                grid->set_cell_button(8, row, "Use for all", skin_style_set("PANEL_BUTTON"), page_owner_callback,
                                      OE_USE_FOR_ALL, 0, BUTTON_ON_RELEASE);
            ++row;
            const bool last = year == o.years;
            // In a four-year contract year 4 uses slot 1, and year 3 gets its own box in slot 0
            // only once year 4 is optional. Year 1 never gets a box.
            const bool next_to_last = year == o.years - 1 && o.option_type[1] != 0;
            if (year < 2 || !(last || next_to_last))
                continue;
            const int slot = last ? 1 : 0;
            auto *box = new WM_CHECK_BOX(OE_OPTIONAL, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"),
                                         "Optional", slot);
            box->set_checked(o.option_type[slot] != 0);
            field_row("", box);
            if (o.option_type[slot] == 0)
                continue;
            WM_LIST_BOX *kind = new_list(OE_OPTION_TYPE, slot);
            kind->append_item("Team Option", 2);
            kind->append_item("Player Option", 1);
            kind->append_item("Vesting Option", 3);
            kind->select_item_by_value(o.option_type[slot], true);
            field_row("Option Type: ", kind);
            // The row below depends on the type: a vesting option needs an amount and a statistic,
            // team and player options have a buyout. The values 2, 1 and 3 are those stored in
            // option_type.
            if (o.option_type[slot] == 3) {
                field_row("Needed: ", new_offer_edit(OE_VESTING_AMOUNT, std::to_string(o.vesting_minimum[slot]), slot));
                WM_LIST_BOX *stat = new_list(OE_VESTING_STAT, slot);
                if (pitcher) {
                    stat->append_item("Games Started", 2);
                    stat->append_item("Innings Pitched", 3);
                    stat->append_item("Games Finished", 4);
                } else {
                    stat->append_item("Plate Appearances", 0);
                    stat->append_item("Games Played", 1);
                }
                stat->select_item_by_value(o.vesting_stat[slot], true);
                field_row("", stat);
            } else {
                field_row("Buyout: ", new_offer_edit(OE_BUYOUT, money(o.option_buyout[slot]), slot));
            }
        }
        header("Additional Clauses");
        WM_LIST_BOX *no_trade = new_list(OE_NO_TRADE, 0);
        no_trade->append_item("Not included", 0);
        no_trade->append_item("Include No-Trade Clause", 1);
        no_trade->select_item_by_value(o.no_trade ? 1 : 0, true);
        field_row("No-Trade Clause", no_trade);
        WM_LIST_BOX *role = new_list(OE_PROMISED_ROLE, 0);
        role->append_item("None specified", 0);
        if (pitcher) {
            role->append_item("Starting Rotation", 11);
            role->append_item("Closer", 12);
        } else {
            role->append_item("Starting Lineup", 1);
        }
        role->select_item_by_value(o.promised_role, true);
        field_row(pitcher ? "Promised Role" : "Promised Role on Team", role);
    }
    // Incentives apply to major league deals and to promotion contracts, but not to plain minor
    // league ones.
    if (with_incentives) {
        header("Incentives");
        if (pitcher) {
            field_row("Minimum Innings for Bonus:", new_offer_edit(OE_MINIMUM_IP, std::to_string(o.minimum_ip)));
            field_row("Bonus:", new_offer_edit(OE_MINIMUM_IP_BONUS, money(o.minimum_ip_bonus)));
            const std::string award = "Bonus for " + std::string(league ? league->pitcher_award_name.c_str() : "") + ":";
            field_row(award.c_str(), new_offer_edit(OE_PITCHER_AWARD_BONUS, money(o.tallisk_bonus)));
        } else {
            field_row("Minimum Plate Appearances for Bonus:", new_offer_edit(OE_MINIMUM_PA, std::to_string(o.minimum_pa)));
            field_row("Bonus:", new_offer_edit(OE_MINIMUM_PA_BONUS, money(o.minimum_pa_bonus)));
            const std::string award = "Bonus for " + std::string(league ? league->hitter_award_name.c_str() : "") + ":";
            field_row(award.c_str(), new_offer_edit(OE_MVP_BONUS, money(o.mvp_bonus)));
        }
        field_row("Bonus for All-Star Selection:", new_offer_edit(OE_ALLSTAR_BONUS, money(o.allstar_bonus)));
    }
}

// Turns an event from one of the editor's controls into a value, applies it to the draft and
// updates the page as the result demands. It returns PMC_NOTHING on every path, so the return
// value does not tell whether anything changed.
int PLAYER_CONTRACT_PAGE::edit_terms(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    PLAYER *player = app_state.database ? app_state.database->get_player(player_id) : nullptr;
    if (!edited_offer || !editor_built || !player)
        return PMC_NOTHING;
    DATABASE &database = *app_state.database;
    int64_t value = extra;
    // The value comes from the control itself, while extra holds the option slot for lists, check
    // boxes and text fields. Only for other sources, such as the step buttons, does extra serve as
    // the value too.
    if (auto *list = dynamic_cast<WM_LIST_BOX *>(source)) {
        value = list->get_selected_value();
    } else if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source)) {
        value = box->is_checked() ? 1 : 0;
    } else if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source)) {
        // These three fields hold plain counts; every other text field is read as money. atol
        // gives 0 for text that does not start with a number.
        const bool count = command == OE_MINIMUM_PA || command == OE_MINIMUM_IP || command == OE_VESTING_AMOUNT;
        value = count ? std::atol(edit->get_text()) : database.parse_money(edit->get_text());
    }
    OFFER_EDIT_CONTEXT context;
    // The steps go through the same parser as typed amounts, so both reach the offer in the same
    // unit.
    context.step_10k = database.parse_money("10000");
    context.step_100k = database.parse_money("100000");
    context.step_1m = database.parse_money("1000000");
    WORLD *world = get_loaded_world();
    const TEAM *team = nullptr;
    if (const HUMAN_MANAGER *user = database.active_human_manager)
        team = database.get_team(user->team_id);
    const LEAGUE *own = team && world ? world->get_league(team->league_id) : nullptr;
    const LEAGUE *main_league = world ? world->get_league(1) : nullptr;
    // The minimum falls back from the user's team's league to league 1 and then to 0.
    context.league_minimum = own ? own->rules_minimum_salary : (main_league ? main_league->rules_minimum_salary : 0);
    context.pitcher = player->position == 1;
    context.pitcher_role = player->role;
    // The option controls carry their slot as the extra word.
    const int32_t slot = static_cast<int32_t>(extra);
    const OFFER_EDIT_RESULT result = apply_offer_edit(edited_offer, command, slot, value, context);
    if (result == OFFER_EDIT_RESULT::IGNORED)
        return PMC_NOTHING;
    // Must be set before the rebuild is requested, because create_offer_view checks it to decide
    // whether the draft may be overwritten.
    terms_edited = 1;
    // A change that affects the rows marks the area for rebuilding; otherwise the controls stay
    // and only the player's previous answer is replaced.
    if (result == OFFER_EDIT_RESULT::REBUILD)
        mark_area_changed();
    else
        show_answer("");
    return PMC_NOTHING;
}
