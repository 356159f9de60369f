// shop_view.cpp - "Shop a Player": the user drops a player of his
// organisation on the view, the computer teams say which of their players
// they would give for him one for one, and "Trade" opens that proposal.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "ai/trades/checks.h"
#include "ai/trades/evaluate.h"
#include "ai/trades/focus.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/shop_offers.h"
#include "pages/transactions/trade_partner.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "platform/input.h"
#include "ui/game/panel_frame.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/game_random.h"

// Lets the user shop one player of his organisation and lists what computer teams would give for
// him. A drop is checked and paid for in handle_shop_drop, which records the player and marks the
// area changed; create_shop_player_view then draws the boxes, and show_shop_offers asks
// shop_offers_for for the offers. That runs the slow search when the player differs from the last
// one searched for, and otherwise returns the stored ids. The ids are matched again with the
// teams' present rosters for display, so the search and the list share shop_eligible_teams and
// shop_sorted_roster. The list state here lives outside the page and outlasts it.
SMALL_PLAYER_LIST_STATE shop_list_state;

namespace {

constexpr int SHOP_SELECTED_BOX_HEIGHT = 60;
constexpr int SHOP_TITLE_HEIGHT = 20;
// Has to stay above SHOP_PICTURE_SIZE, as the offered player's picture sits in a row of this
// height.
constexpr int SHOP_OFFER_ROW_HEIGHT = 40;
constexpr int SHOP_TEAM_ROW_HEIGHT = 20;
constexpr int SHOP_PICTURE_SIZE = 36;
constexpr int SHOP_LOGO_SIZE = 38;
// The selected player's line and allowance start right of his picture.
constexpr int SHOP_PICTURE_LEFT = 2, SHOP_TEXT_LEFT = SHOP_PICTURE_LEFT + SHOP_PICTURE_SIZE + 6;
// Both ages are still accepted: a team that wins now takes players from 25 up, and a rebuilding
// one takes players up to 28.
constexpr int WIN_NOW_YOUNGEST = 25, REBUILDING_OLDEST = 28;
constexpr int SAME_POSITION_AGE_GAP = 5;
constexpr double WIN_NOW_SHARE = 0.8, WINDOW_LOW = 0.8, WINDOW_HIGH = 1.3;

// The offers of the last search, as player ids, and whom they were for.
std::vector<int32_t> stored_offer_ids;
// Belongs to the id list above and must change together with it; 0 means that no search is stored.
int32_t stored_offers_for = 0;

// Decides for one team whether it can answer. Deleted teams, affiliates, all-star teams, the
// user's own team and teams in human hands are out in every league.
bool may_offer(const TEAM &team, const TEAM &user_team, const LEAGUE &user_league)
{
    if (team.deleted || team.parent_team_id != 0 || team.allstar_team || team.team_id == user_team.team_id
        || team.human_team || team.human_id != 0)
        return false;
    // A team of the user's league passes without a look at the trading rules, because shop_refusal
    // has already turned the view away when that league does not trade.
    if (team.league_id == user_league.league_id)
        return true;
    // Trading across leagues has to be allowed on both sides, so the user's league is tested first
    // and the other league after it. A league that is not loaded counts as not trading.
    if (!user_league.rules_trades_other_leagues)
        return false;
    const LEAGUE *league = get_loaded_league(team.league_id);
    return league && league->rules_trading && league->rules_trades_other_leagues;
}

}  // namespace

// A quick filter ahead of the costly trade evaluation, with the tests that need no trade values
// first. It looks from the user's side: the focus is that of his team, not of the team that
// offers.
bool shop_candidate_fits(const PLAYER &candidate, const PLAYER &shopped, uint8_t user_focus)
{
    // With the same position, a shopped player of 27 rules out candidates from 23 to 31, while one
    // of 32 has a gap of 5 and passes. Players of other positions pass at any age gap.
    const int age_gap = std::abs(candidate.age - shopped.age);
    if (candidate.get_position_or_role() == shopped.get_position_or_role() && age_gap < SAME_POSITION_AGE_GAP)
        return false;
    if (user_focus == TEAM_FOCUS_REBUILDING && candidate.age > REBUILDING_OLDEST)
        return false;
    // For a talent value of 50 the bar is 40: an overall value of 40 passes and 39 does not.
    if (user_focus == TEAM_FOCUS_WIN_NOW
        && (candidate.age < WIN_NOW_YOUNGEST
            || candidate.values.overall_value < round_to_int(WIN_NOW_SHARE * candidate.values.talent_value)))
        return false;
    const int shopped_value = trade_value_of(shopped), value = trade_value_of(candidate);
    // Both ends are excluded. A shopped player worth 100 draws candidates worth 81 to 129, and one
    // worth 0 draws nobody, since the window is then empty.
    return round_to_int(WINDOW_LOW * shopped_value) < value && value < round_to_int(WINDOW_HIGH * shopped_value);
}

namespace {

void add_box_title(WM_SCRIPT *box, const char *text)
{
    auto *title = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, SHOP_TITLE_HEIGHT, text);
    // Both alignment bits are cleared before the left one is set, so the title cannot end up with
    // left and right together.
    title->label_flags = (title->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(title, true);
}

// A person without a loadable picture adds nothing. The text beside it still starts at
// SHOP_TEXT_LEFT, 2 + 36 + 6 = 44, so the layout does not shift.
void add_picture(WM_SCREEN_OBJECT *parent, PLAYER &player, int x, int y)
{
    IMAGE picture;
    if (load_person_picture_image(&player, &picture) && picture.has_pixels())
        parent->add_child(new WM_IMAGE(0, nullptr, x, y, &picture, SHOP_PICTURE_SIZE, SHOP_PICTURE_SIZE), true);
}

// The message of an access rule, or null when the view may be shown.
const char *shop_refusal(const TEAM *team, const LEAGUE *league, bool online)
{
    // Must come first: the tests below read the league. A null answer therefore also tells the
    // caller that team and league exist.
    if (!team || !league || !league->rules_trading)
        return online ? "You do not manage a team or your league does not allow trading! If you're the online "
                        "league commish, please select a team with the Act-As-function!"
                      : "You do not manage a team or your league does not allow trading!";
    // A passed deadline closes the view only in a league without a waiver period; with a period
    // above 0 shopping stays open.
    if (league->trading_deadline && league->rules_waiver_period_length == 0)
        return "The trading deadline has passed!";
    if (online && !transactions_user_is_commissioner())
        return "You are not the commish!";
    return nullptr;
}

}  // namespace

// Player ids have a meaning only within the loaded league. Kept beyond it, the list could be
// handed out for another league's player who happens to have the same id.
void forget_shop_offers()
{
    stored_offer_ids.clear();
    stored_offers_for = 0;
}

// Gives an empty list when there is no database or the user's league is not found. Table order is
// kept, and it becomes the order in which the teams are searched and listed.
std::vector<TEAM *> shop_eligible_teams(const TEAM &user_team)
{
    std::vector<TEAM *> teams;
    DATABASE *database = app_state.database;
    const LEAGUE *user_league = database ? database->get_league(user_team.league_id) : nullptr;
    if (!user_league)
        return teams;
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i); team && may_offer(*team, user_team, *user_league))
            teams.push_back(team);
    return teams;
}

// Works on team.players, which is why the organisation roster is asked for before the loop. The
// pointers still belong to the game's data; the vector just orders them.
std::vector<PLAYER *> shop_sorted_roster(TEAM &team)
{
    team.get_organization_roster();
    std::vector<PLAYER *> roster;
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i))
            roster.push_back(player);
    std::stable_sort(roster.begin(), roster.end(), [](const PLAYER *a, const PLAYER *b) {
        // The cast decides the order for negative values: a stored -1 compares as 65535 and so
        // comes first.
        const auto va = static_cast<uint16_t>(a->values.career_value), vb = static_cast<uint16_t>(b->values.career_value);
        // The id settles ties, so the order does not depend on how the roster was filled. Of two
        // players worth 70 with ids 12 and 40, number 40 comes first.
        return va != vb ? va > vb : a->player_id > b->player_id;
    });
    return roster;
}

std::vector<int32_t> search_shop_offers(PLAYER &shopped, TEAM &user_team)
{
    std::vector<int32_t> offers;
    const std::vector<TEAM *> teams = shop_eligible_teams(user_team);
    // One trade object serves the whole search: the user's team is set once, the other team once
    // per team, and the players anew for each candidate.
    TRADE scratch;
    scratch.team_a_id = user_team.team_id;
    // Shared by all evaluations of this search and gone at its end, so nothing in it outlives the
    // rosters it was computed from.
    TRADE_STRENGTH_CACHE strengths;
    open_progress_bar_dialog("Fielding Offers...", "Please wait...", static_cast<int32_t>(teams.size()));
    for (TEAM *team : teams) {
        scratch.team_b_id = team->team_id;
        int team_offers = 0;
        for (PLAYER *candidate : shop_sorted_roster(*team)) {
            if (!shop_candidate_fits(*candidate, shopped, user_team.team_focus))
                continue;
            // Takes out the previous candidate's pair, so that each trade is one for one. The team
            // ids are set outside this loop, which counts on them surviving the call.
            scratch.clear();
            if (!add_player_to_own_side(&scratch, shopped.player_id)
                || !add_player_to_own_side(&scratch, candidate->player_id))
                continue;
            // The player check comes first, so a trade that may not be made is never valued. The
            // two sides have different bars: side 0 passes from -1 up, a slight loss, while side 1
            // needs at least 1.
            if (!check_players(scratch, false) || evaluate(scratch, 0, nullptr, &strengths) < -1
                || evaluate(scratch, 1, nullptr, &strengths) < 1)
                continue;
            offers.push_back(candidate->player_id);
            // The roster is sorted by career value, so the players kept are the highest ones that
            // passed. The break leaves this team alone; the progress step below still runs for it.
            if (++team_offers >= SHOP_OFFERS_PER_TEAM)
                break;
        }
        // Once per team, whether it offered or not, to match the total given when the dialog was
        // opened.
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
    return offers;
}

// A repeated call for the same player returns the kept list without a search, even when that list
// is empty. The reference is to the stored list itself, which the next search or
// forget_shop_offers changes, so a caller that needs it longer has to copy it.
const std::vector<int32_t> &shop_offers_for(PLAYER &shopped, TEAM &user_team)
{
    if (stored_offers_for != shopped.player_id) {
        stored_offers_for = shopped.player_id;
        stored_offer_ids = search_shop_offers(shopped, user_team);
    }
    return stored_offer_ids;
}

// Builds the view from shopped_player_id. A refusal fills the whole area with its message and ends
// there; otherwise the selected player and the user's list go on the left and the offers on the
// right.
void LEAGUE_TRANSACTIONS_PAGE::create_shop_player_view()
{
    DATABASE *database = app_state.database;
    const WORLD *world = get_loaded_world();
    HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    WM_SCREEN_OBJECT *content = frame->content();
    // L is the width of the left half. With W = 800 it is 398, so the left boxes end at 397 and
    // the offers box starts at 400.
    const int W = content->width, H = content->height, L = W / 2 - 2;
    if (const char *refusal = shop_refusal(team, league, world && world->online_league)) {
        static const int16_t ONE[] = {1};
        WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, W - 1, H - 1, 1, ONE,
                                                           static_cast<int16_t>(std::max(1, H / SHOP_TEAM_ROW_HEIGHT)),
                                                           skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                           skin_style_set("TABLE_SCROLLBAR"));
        if (grid) {
            content->add_child(grid, true);
            grid->maximum_row_count = -1;
            grid->set_cell_text(0, 0, refusal, skin_style_set("GRID_TITLE"));
        }
        return;
    }
    add_trade_scouting_menu();

    // Past the refusal test the team and its league are known to exist, and with them the database
    // and the user, so they are used unchecked from here on.
    PLAYER *shopped = shopped_player_id ? database->get_player(shopped_player_id) : nullptr;
    // The player may have left the organisation since he was dropped. The stored id is cleared as
    // well, so that the view goes back to asking for a player.
    if (shopped && shopped->organization_id != team->team_id) {
        shopped = nullptr;
        shopped_player_id = 0;
    }
    // Under the box, so that the player's button keeps its clicks.
    shop_drop_zone = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, L - 1, SHOP_SELECTED_BOX_HEIGHT - 1, "");
    content->add_child(shop_drop_zone, true);
    auto *selected = new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, L - 1, SHOP_SELECTED_BOX_HEIGHT - 1, "");
    content->add_child(selected, true);
    add_box_title(selected, "Selected Player");
    if (IMAGE *logo = team->get_logo_image(SHOP_LOGO_SIZE, SHOP_LOGO_SIZE))
        selected->add_child(new WM_IMAGE(0, nullptr, L - SHOP_LOGO_SIZE - 2, 20, logo, SHOP_LOGO_SIZE, SHOP_LOGO_SIZE), true);
    if (shopped) {
        const std::string caption = std::to_string(shopped->age) + "-year old "
                                    + get_position_player_text(false, shopped->get_position_or_role(), false).c_str()
                                    + " " + shopped->get_full_name(true).c_str();
        auto *name = new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, SHOP_TEXT_LEFT, 20,
                                   std::max(SHOP_TEXT_LEFT + 1, L - SHOP_LOGO_SIZE - 6), 38, skin_style_set("VERDANA_BLUE_BIG_BUTTON"),
                                   caption.c_str(), nullptr, shopped->player_id);
        name->set_draw_flags(BUTTON_CAPTION_LEFT);
        selected->add_child(name, true);
        add_picture(selected, *shopped, SHOP_PICTURE_LEFT, 22);
        std::string allowance = "You may shop %n more player(s) today.";
        // With 2 shops left the line reads "You may shop 2 more player(s) today." The replacement
        // counts on the text above containing "%n", so the two have to be edited together.
        allowance.replace(allowance.find("%n"), 2, std::to_string(user->shops_left_today));
        selected->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK_SMALL_LEFT"), SHOP_TEXT_LEFT,
                                          SHOP_SELECTED_BOX_HEIGHT - 17,
                                          L - 3, SHOP_SELECTED_BOX_HEIGHT - 2, allowance.c_str()),
                            true);
    } else {
        selected->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK_BIG"), 6, 24, L - 3, 50,
                                          user->shops_left_today > 0 ? "Please drag & drop a player here!"
                                                                     : "You may not shop any more players today!"),
                            true);
    }
    shop_list = new (std::nothrow)
        SMALL_PLAYER_LIST_PANEL(0, SHOP_SELECTED_BOX_HEIGHT + 4, L - 1, H - 1, team,
                                trade_scouting_source >= 1 ? trade_scouting_source : -1, &shop_list_state, false);
    if (shop_list)
        content->add_child(shop_list, true);

    auto *offers_box = new WM_SCRIPT(skin_style_set("BOX_STATS"), L + 2, 0, W - 1, H - 1, "");
    content->add_child(offers_box, true);
    add_box_title(offers_box, "Offers by other Teams");
    if (shopped)
        show_shop_offers(offers_box, shopped);
}

// Called with a selected player after the access rules have passed, so the database and the active
// manager are taken as present.
void LEAGUE_TRANSACTIONS_PAGE::show_shop_offers(WM_SCRIPT *box, PLAYER *shopped)
{
    DATABASE *database = app_state.database;
    TEAM *team = database->get_team(database->active_human_manager->team_id);
    static const int16_t COLUMNS[] = {2, 6, 2, 2, 1, 3, 3, 3};
    static const int16_t ONE[] = {1};
    offers_grid = new WM_GRID(4, 24, std::max(5, box->width - 3), std::max(25, box->height - 3), SHOP_TEAM_ROW_HEIGHT, 1,
                              ONE, skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    WM_GRID *grid = offers_grid;
    grid->maximum_row_count = -1;
    box->add_child(grid, true);
    // Taken before any row is written, because this call may run the whole search under its
    // progress dialog.
    const std::vector<int32_t> offers = shop_offers_for(*shopped, *team);
    int row = 0;
    if (!database->is_player_tradable(shopped->player_id)) {
        grid->set_cell_text(0, row++,
                            "The player is either already included in a pending offer or will be a free agent soon!",
                            skin_style_set("VERDANA_BLACK"));
    } else if (offers.empty()) {
        grid->set_cell_text(0, row++, "No team offers a one-for-one trade!", skin_style_set("VERDANA_BLACK"));
    } else {
        grid->set_column_widths(8, COLUMNS);
        static const char *const HEADINGS[] = {"", "Player", "Pos", "Age", "", "Overall", "Potential", ""};
        for (int column = 0; column < 8; ++column)
            grid->set_cell_text(column, row, HEADINGS[column], skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
        ++row;
    }
    // The stored list holds ids without teams, so the teams and rosters are walked again in the
    // order of the search. This groups the offers by team and shows a player under the team he
    // belongs to now; one who is no longer with an eligible team is left out.
    for (TEAM *offering : shop_eligible_teams(*team)) {
        bool first = true;
        for (PLAYER *player : shop_sorted_roster(*offering)) {
            if (std::find(offers.begin(), offers.end(), player->player_id) == offers.end())
                continue;
            PLAYER::load_scouted_ratings(player->player_id, trade_scouting_source >= 1 ? trade_scouting_source : -1);
            // The heading waits for the team's first offered player, so teams without an offer get
            // no line.
            if (first) {
                first = false;
                // Height and columns are switched before a row is written, here to one full-width
                // cell for the heading and below back to the eight columns of a player's row.
                grid->set_row_height(SHOP_TEAM_ROW_HEIGHT);
                grid->set_column_widths(1, ONE);
                grid->set_cell_text(0, row++, (std::string(offering->get_name(true).c_str()) + " offers: ").c_str(),
                                    skin_style_set("VERDANA_BLACK"));
            }
            grid->set_row_height(SHOP_OFFER_ROW_HEIGHT);
            grid->set_column_widths(8, COLUMNS);
            IMAGE picture;
            // The new image is deleted here when the grid does not take it. A player without a
            // picture just leaves column 0 empty.
            if (load_person_picture_image(player, &picture) && picture.has_pixels())
                if (auto *image = new WM_IMAGE(0, nullptr, 0, 0, &picture, SHOP_PICTURE_SIZE, SHOP_PICTURE_SIZE);
                    !grid->set_cell(0, row, image))
                    delete image;
            WM_BUTTON *name = grid->set_cell_button(
                1, row, player->get_full_name(false).c_str(), skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE, player->player_id, BUTTON_ON_RELEASE);
            if (name)
                name->set_draw_flags(BUTTON_CAPTION_LEFT);
            grid->set_cell_text(2, row, trade_position_abbreviation(player->get_position_or_role()),
                                skin_style_set("VERDANA_BLACK"));
            grid->set_cell_text(3, row, std::to_string(player->age).c_str(), skin_style_set("VERDANA_BLACK"));
            const bool rated = add_trade_rating_cells(grid, row, 5, *player);
            // The rating cells start at column 5. When they were written the button goes to column
            // 7, after them; otherwise it takes column 5 itself.
            grid->set_cell_button(rated ? 7 : 5, row, "Trade", skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                  page_owner_callback, TC_SHOP_TRADE, player->player_id, BUTTON_ON_RELEASE);
            ++row;
        }
    }
    // Done after the rows are in, so that the old position exists again; -1 means that there is
    // none to restore.
    if (offers_scroll_position != -1)
        grid->set_parameter(offers_scroll_position);
}

// Takes a drop and uses up one of the day's shops. It does not search itself: it records the
// player, and the offers are looked up when the view is next built.
int LEAGUE_TRANSACTIONS_PAGE::handle_shop_drop(int32_t player_id)
{
    DATABASE *database = app_state.database;
    HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    if (!user)
        return PMC_NOTHING;
    // Tested before the drop's place or player, so with no shops left the message appears for
    // whatever was dropped.
    if (user->shops_left_today == 0) {
        show_trade_error(this, "You may only shop around three players per day.");
        return PMC_NOTHING;
    }
    PLAYER *player = database->get_player(player_id);
    // These drops are ignored without a message and cost nothing: an unknown player, a drop
    // outside the box or before the box exists, the player already selected, and one of another
    // organisation.
    if (!player || !shop_drop_zone || !shop_drop_zone->point_in_rect(mouse_x, mouse_y)
        || player_id == shopped_player_id || player->organization_id != user->team_id)
        return PMC_NOTHING;
    shopped_player_id = player_id;
    // The old scroll position belonged to the previous player's offers, so the new list starts
    // without one.
    offers_scroll_position = -1;
    player->add_player_event(SHOPPED_PLAYER_EVENT);
    // Counted down after every test has passed, so a rejected drop leaves the allowance as it was;
    // a taken one turns 3 into 2.
    --user->shops_left_today;
    mark_area_changed();
    return PMC_NOTHING;
}
