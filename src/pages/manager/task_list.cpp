// task_list.cpp - the home view's right column: the tasks that wait for the
// manager, with the online row, and the texts of the roster gaps.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "ai/organization/affiliates.h"
#include "ai/staff/slots.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/team_records.h"
#include "utilities/game_value_text.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

// Gathers the tasks that wait for the human manager and writes them as paragraphs into a grid at
// the right of the home view. Each describe function tests one subject and returns finished text,
// or an empty string or list when there is nothing to say; create_task_list calls them in display
// order and adds a row for each text. Words in angle brackets carry a page number behind "page#".
// Several functions refill team->players through the team's roster calls, so that list holds
// whatever the last call gathered, and a function that needs it must gather its own first.
std::string describe_depth_chart_gaps(const char *versus, const std::string &missing_names, int missing_count)
{
    if (missing_count <= 0)
        return {};
    // From eight missing positions on, the chart is called empty. The names are appended in either
    // case, after whichever opening was chosen.
    std::string text = missing_count >= 8 ? "Your primary depth chart %v is empty. "
                                          : "Your primary depth chart %v has open spots at the following position(s): ";
    fill_placeholder(&text, "%v", versus);
    return text + missing_names + ".\n";
}

std::string describe_lineup_gaps(const char *versus, const std::string &slots, int empty_count)
{
    if (empty_count <= 0)
        return {};
    // More than seven is the same threshold as the depth chart's eight: seven empty slots are open
    // spots, eight make the lineup empty.
    std::string text = empty_count > 7 ? "Your primary lineup %v is empty. "
                                       : "Your primary lineup %v has open spots here: ";
    fill_placeholder(&text, "%v", versus);
    return text + slots + ".\n";
}

// The caller must give at least rotation_size flags. Slots are named from 1: a size of 5 with the
// second and fourth unfilled gives "#2, #4". A size of 0 finds nothing empty and returns no text.
std::string describe_rotation_gaps(int rotation_size, const bool *filled)
{
    std::string slots;
    int empty = 0;
    for (int slot = 0; slot < rotation_size; ++slot) {
        if (filled[slot])
            continue;
        // The count is raised after it is tested, so the first entry gets no comma.
        slots += (empty++ ? ", #" : "#") + std::to_string(slot + 1);
    }
    if (empty == 0)
        return {};
    const char *opening = empty < rotation_size ? "Your starting rotation has open spots here: "
                                                : "Your primary starting rotation is empty. ";
    return std::string(opening) + slots + ".\n" + "\nPlease review your <pitching staff:page#18>.";
}

// Depth charts and lineups are both stored as pairs, versus RHP and then versus LHP: kinds 0 and 1
// without the designated hitter, 2 and 3 with him. Only the pair in use is checked, so gaps in the
// other never become a task.
std::string describe_lineup_tasks(const TEAM &team, bool with_dh)
{
    static const char *const versus[] = {"versus RHP", "versus LHP"};
    const int first_kind = with_dh ? 2 : 0;
    const int last_position = with_dh ? 10 : 9, last_slot = with_dh ? 9 : 8;
    std::string text;
    for (int pair = 0; pair < 2; ++pair) {
        std::string names;
        int missing = 0;
        // Starts at 2 because the pitcher has no depth chart entry to fill here; position 10, the
        // designated hitter, is checked only when he is used.
        for (int position = 2; position <= last_position; ++position)
            if (team.depth_chart[first_kind + pair][position].starter == 0)
                names += (missing++ ? ", " : "") + std::string(get_position_name(position, true, false).c_str());
        text += describe_depth_chart_gaps(versus[pair], names, missing);
    }
    for (int pair = 0; pair < 2; ++pair) {
        std::string slots;
        int empty = 0;
        // Slots run from 1 for the text while the array starts at 0. Without the designated hitter
        // only eight are checked, as the ninth belongs to the pitcher.
        for (int slot = 1; slot <= last_slot; ++slot)
            if (team.lineups[first_kind + pair][slot - 1].player_id == 0)
                slots += (empty++ ? ", #" : "#") + std::to_string(slot);
        text += describe_lineup_gaps(versus[pair], slots, empty);
    }
    return text.empty() ? text : text + "\nPlease review your <lineups / depth charts:page#17>.";
}

std::string describe_rotation_task(const TEAM &team)
{
    const int size = team.pitching_staff.rotation_size;
    bool filled[STAFF_MAX_ROTATION] = {};
    // The size is capped at STAFF_MAX_ROTATION both here and in the call below; filled has no more
    // entries than that.
    for (int slot = 0; slot < size && slot < STAFF_MAX_ROTATION; ++slot)
        filled[slot] = team.pitching_staff.rotation[slot] != 0;
    return describe_rotation_gaps(size < STAFF_MAX_ROTATION ? size : STAFF_MAX_ROTATION, filled);
}

// Counts the organisation's players outside the 40-man roster who could be picked and have talent.
// It replaces team->players with the affiliates' players, so a caller can't rely on the list
// afterwards.
int count_unprotected_rule5_talents(TEAM *team, const LEAGUE &league)
{
    // With no free place on the roster nobody could be added to it, so the count is 0 and
    // team->players stays as it was.
    if (team->count_40_man_roster() >= league.rules_secondary_roster_limit)
        return 0;
    team->get_affiliates_roster();
    int count = 0;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        // The service test looks one year ahead: with 5 protected years, a player with 3 years is
        // skipped (4 < 5) and one with 4 counts (5 < 5 fails).
        if (!player || player->is_on_secondary || player->is_on_dl60
            || (player->designated_for_assignment && player->mlb_service_years > 3)
            || player->pro_service_years + 1 < player->years_protected_from_rule_5
            || team->is_on_40_man_roster(player->player_id))
            continue;
        // Strictly above 45, so a rating of 45 is not counted and 46 is.
        if (player->get_potential_ability_rating(league.league_id) > 45)
            ++count;
    }
    return count;
}

// Tasks that follow from the league's calendar, in the order they are shown. Team and league must
// belong together, because the events are looked up by the team's league id while the names and
// rules come from the league.
std::vector<std::string> describe_calendar_tasks(const WORLD &world, const LEAGUE &league, TEAM *team)
{
    const int32_t id = team->league_id;
    const auto today = [&](int32_t type) { return world.has_league_event_today(false, type, id); };
    const auto within = [&](int32_t type, int32_t days) { return world.has_pending_league_event(type, id, days); };
    // Replaces the tokens one after another in the order given, which matters when one token
    // begins another.
    const auto filled = [&](std::string text, std::initializer_list<std::pair<const char *, std::string>> values) {
        for (const auto &[token, value] : values)
            fill_placeholder(&text, token, value);
        return text;
    };
    const std::string name = league.name.c_str();
    std::vector<std::string> tasks;
    if (league.show_draft_pool && within(2, 0))
        tasks.push_back("The <draft pool:page#3> is available for inspection, as is the current <draft order:page#4>.");
    if (today(2) || today(1))
        tasks.push_back(filled("It's draft day in the %l. Please visit the <draft screen:page#2> and good luck.",
                               {{"%l", name}}));
    if (within(11, 7))
        tasks.push_back("Spring Training is approaching. Please place all players you want to participate on your "
                        "<40-man roster:page#28>.");
    // The values are built only inside this branch, so the count, and with it the refill of
    // team->players, happens only when the event is near.
    if (within(4, 7))
        tasks.push_back(filled("The Rule 5 Draft is soon, and you have at least %n unprotected players who have "
                               "decent talent. Please check your <40-man roster:page#28>.",
                               {{"%n", std::to_string(count_unprotected_rule5_talents(team, league))}}));
    if (today(4))
        tasks.push_back(filled("It's Rule 5 Draft day in the %l. Please visit the <draft screen:page#6> and good luck.",
                               {{"%l", name}}));
    if (today(9))
        tasks.push_back(filled("Today the active roster size expanded to %n. Please review your <roster:page#28>.",
                               {{"%n", std::to_string(league.rules_expanded_roster_limit)}}));
    // The event is looked for today and then a day ahead. On the day itself %t becomes nothing;
    // the day before, the text reads "It's Opening Day in the ... tomorrow".
    const bool opening_today = today(12);
    if (opening_today || within(12, 1))
        tasks.push_back(filled("It's Opening Day in the %l%t. The perfect time to set up your roster on the <team "
                               "transaction screen:page#%p>. Make sure your <lineups:page#%pl> and <pitching "
                               "staff:page#%pp> are all ready to go, including your opening day starter. Good luck "
                               "this season.",
                               {{"%l", name}, {"%t", opening_today ? "" : " tomorrow"}, {"%pl", "17"}, {"%pp", "18"},
                                {"%p", "28"}}));
    // Once the protection list is submitted the reminder stops, even while the event is still
    // pending.
    if ((today(6) || within(6, 0)) && !team->protection_list_submitted)
        tasks.push_back(filled("The %l expansion draft is coming up. Please submit your <protection list:page#8>.",
                               {{"%l", name}}));
    if (league.league_state == LEAGUE_STATE_OFFSEASON && within(8, 7))
        tasks.push_back(filled("The %l salary arbitration hearings are coming up. Please check your <arbitration "
                               "offers:page#43>.",
                               {{"%l", name}}));
    if (!team->unsigned_draft_picks.empty()) {
        // The deadline text is tested first and the other only if it fails, so at most one of the
        // two is added.
        if (within(26, 7))
            tasks.push_back("The deadline for negotiating draft bonuses with your picks is nearing. Please review "
                            "your <offers:page#5>.");
        else if (within(26, 0))
            tasks.push_back("You may negotiate bonuses with your draft picks. Please review your <offers:page#5>.");
    }
    return tasks;
}

// Kept apart from the other calendar tasks because create_task_list shows these after the player
// tasks.
std::vector<std::string> describe_late_calendar_tasks(const WORLD &world, const LEAGUE &league, TEAM *team)
{
    const int32_t id = team->league_id;
    const auto today = [&](int32_t type) { return world.has_league_event_today(false, type, id); };
    std::vector<std::string> tasks;
    if (league.league_state == LEAGUE_STATE_PLAYOFFS || today(15)) {
        const bool in_playoffs = league.is_team_in_playoffs(team->team_id);
        // On the day the playoffs start, a team with postseason roster rules gets this text and
        // not the next one. In a league without those rules the same day can still reach the
        // second test.
        if (today(15) && in_playoffs && league.postseason_roster_rules)
            tasks.push_back("Today the playoffs start. Please review your <playoff roster:page#46>.");
        else if (league.league_state == LEAGUE_STATE_PLAYOFFS && in_playoffs && team->is_still_playing())
            tasks.push_back(std::string("You may make roster moves between playoff series.")
                            + (team->playoff_replacements_allowed > 0 ? " Injury replacement spots are available."
                                                                      : "")
                            + " Please review your <playoff roster:page#46>.");
    }
    const bool deadline_today = today(5);
    // The event counts both today and up to seven days ahead; deadline_today only chooses between
    // "today" and "nearing".
    if (deadline_today || world.has_pending_league_event(5, id, 7))
        tasks.push_back(std::string("The trading deadline is ") + (deadline_today ? "today" : "nearing")
                        + ". You can initiate trades in the league <trade screen:page#13>.");
    return tasks;
}

// Meant for top-level teams only, since a team with a parent fails the first test. Scouts must be
// in use and the league in its preseason, with either of the two events within seven days.
std::string describe_scouting_budget_task(const WORLD &world, const LEAGUE &league, const TEAM &team)
{
    const auto within = [&](int32_t type) { return world.has_pending_league_event(type, team.league_id, 7); };
    if (team.parent_team_id == 0 && world.use_scouts && league.league_state == LEAGUE_STATE_PRESEASON
        && (within(11) || within(12)))
        return "The preseason is winding down. Please review your <scouting budget:page#20>.";
    return {};
}

std::vector<std::string> describe_player_tasks(TEAM *team)
{
    // Filters whatever team->players holds at the moment of the call. Each roster call below
    // therefore has to stand directly before the add that uses it; swapping them would test the
    // wrong group of players.
    const auto matching = [&](auto &&keep) {
        std::vector<PLAYER *> players;
        for (int32_t i = 0; i < team->players.count(); ++i)
            if (PLAYER *player = team->players.get_as<PLAYER>(i); player && keep(*player))
                players.push_back(player);
        return players;
    };
    std::vector<std::string> tasks;
    // An empty selection adds no task, so the patterns never appear without names.
    const auto add = [&](const char *pattern, const std::vector<PLAYER *> &players) {
        if (players.empty())
            return;
        std::string text = pattern;
        fill_placeholder(&text, "%t", describe_player_list(players, 5));
        tasks.push_back(text);
    };
    // The whole organisation is searched here, as a player on the disabled list may belong to an
    // affiliate.
    team->get_organization_roster();
    add("The following player(s) can now be activated from the disabled list:\n %t\n\nPlease check your <DL "
        "screen:page#44>.",
        matching([](const PLAYER &p) { return p.is_on_dl && p.injury_dl_left == 0 && p.injury_left == 0; }));
    team->get_active_roster(false);
    // Six days left are not reported and seven are; a day-to-day injury is left out however long
    // it lasts.
    add("The following player(s) on your active roster are injured and should probably be placed on the DL: "
        "%t\n\nPlease check your <DL screen:page#44>.",
        matching([](const PLAYER &p) { return p.injury_left >= 7 && !p.injury_dtd_injury; }));
    team->get_roster();
    add("The following player(s) are DFA'ed and need to be assigned a spot in your organization: %t\n\nPlease "
        "check your <transactions:page#45>.",
        matching([](const PLAYER &p) { return p.designated_for_assignment && p.days_on_waivers_left == 0; }));
    team->get_affiliates_roster();
    // Reported for the last three days only. A value of 0 is not a rehab that is about to end, so
    // the range starts at 1.
    add("The following player(s) rehab time in the minors ends soon: %t",
        matching([](const PLAYER &p) { return p.rehab_days >= 1 && p.rehab_days <= 3; }));
    return tasks;
}

// One waiting offer is enough, because the text names no trade. The team must be the receiving
// side, and the offer less than 14 days old: 13 days still count, 14 do not.
std::string describe_trade_offer_task(const DATABASE &database, const WORLD &world, int32_t team_id)
{
    for (int32_t i = 0; i < database.trades.count(); ++i) {
        const TRADE *trade = database.trades.get(i);
        // A computer team's proposal is never marked submitted: its
        // proposer's acceptance is what makes it wait for our answer.
        if (trade && !trade->deleted && (trade->offered || trade->accepted) && !trade->answered
            && !trade->pending_waivers && trade->team_b_id == team_id
            && world.current_date.days_between(trade->date) < 14)
            return "You have trade offers waiting for a response in your <mailbox:page#47>.";
    }
    return {};
}

// Uses the database's world without a test, so the caller must have made sure that there is one;
// create_task_list returns early otherwise.
std::string describe_contract_reaction_task(const DATABASE &database, int32_t team_id)
{
    const CALENDAR_DATE &today = database.world->current_date;
    for (const PLAYER *player : database.active_players) {
        // A player who already has a new offer from the team is not waiting for one, so his older
        // offers are not looked at.
        if (!player || player->has_offer_from_team(CONTRACT_OFFER::KIND_NEW, team_id))
            continue;
        // An offer counts when it is the team's own, answered and not withdrawn, its response is
        // neither 1 nor 8, and it is at most 14 days old; day 14 itself is included. The first
        // such offer of any player ends the search.
        for (auto offer = player->offers.rbegin(); offer != player->offers.rend(); ++offer) {
            const CONTRACT_OFFER *made = *offer;
            if (made && made->contract_team_id == team_id && made->answered && !made->withdrawn
                && made->response != 1 && made->response != 8 && today.days_between(made->offer_date) <= 14)
                return "Players who have reacted to your contract offer may still be waiting for a new offer. "
                       "Please check the <pending offers:page#12> screen.";
        }
    }
    return {};
}

std::string describe_free_agency_filing_task(const WORLD &world, const LEAGUE &league, TEAM *team)
{
    // These tests come before the roster call, so leagues without this filing never pay for
    // gathering the players.
    if (!league.rules_financials || league.rules_fa_minimum_years == 0 || league.reserve_clause_era
        || !world.has_pending_league_event(17, team->league_id, 14))
        return {};
    team->get_organization_roster();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        const PLAYER *player = team->players.get_as<PLAYER>(i);
        // Looks for a player in the last year of his contract with no extension agreed, and lets
        // the league decide whether he then becomes a free agent. One is enough, as the text only
        // points to the list.
        if (player && player->contract_extension.years == 0 && player->contract.years_left() == 1
            && league.is_free_agent_at_season_end(player->player_id))
            return "The free agency filing date is approaching. Please check your <possible free agents:page#29> "
                   "screen.";
    }
    return {};
}

// The team's own gaps come first and then those of each affiliate, in the order
// get_affiliates_by_level gives. The place is added to every entry, so the same position can
// appear once for each team.
std::string describe_open_staff_positions(const TEAM &team)
{
    std::vector<std::string> entries;
    const auto add_team = [&](const TEAM &staffed, const std::string &where) {
        // Staff slots are numbered 1 to 12; needs_staff_member decides whether a team has to fill
        // one, so a slot it does not need is not reported.
        for (int slot = 1; slot <= 12; ++slot)
            if (needs_staff_member(staffed, slot))
                entries.push_back(std::string(get_staff_position_text(slot, true).c_str()) + where);
    };
    add_team(team, std::string(" in ") + team.get_news_link(false, false).c_str());
    PTRARRAY affiliates;
    get_affiliates_by_level(&team, &affiliates);
    for (int32_t i = 0; i < affiliates.count(); ++i)
        if (const TEAM *affiliate = affiliates.get_as<TEAM>(i))
            add_team(*affiliate, std::string(" at ") + get_league_level_name(affiliate->level, true).c_str() + " "
                                     + affiliate->get_news_link(false, false).c_str());
    return entries.empty() ? std::string()
                           : "The following staff positions are still open in your organization: "
                                 + join_entries(entries) + ".";
}

// Builds the grid and fills it from top to bottom. The variable row is the next free row: 0 is the
// heading, tasks start at 1, or at 2 under the online buttons, and the closing test for an empty
// list depends on it.
void MANAGER_HOME_PAGE::create_task_list()
{
    const DATABASE *database = app_state.database;
    HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    const WORLD *world = database ? database->world.get() : nullptr;
    // The frame must already be built, as the grid becomes a child of its content; without a
    // manager or a world there is nothing to list.
    if (!manager || !world || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t right_columns[] = {-500, 1};
    right_grid = new WM_GRID(485, 0, content->width - 1, content->height - 1, 30, 2, right_columns,
                             skin_style_set("GRID_BLANK_FIXED_TOP"), skin_style_set("HTML_SCROLLBAR"));
    content->add_child(right_grid, true);
    // The white heading is made for a dark ground: on the page's light one it
    // lies on a band in the frame's title colour.
    if (WM_SCRIPT *heading = right_grid->set_cell_text(0, 0, "MANAGER TASKS", skin_style_set("VERDANA_WHITE_BIG_BOLD"))) {
        heading->label_flags |= LABEL_LEFT;   // the style's text effects stay
        if (const WM_STYLE_SET *band = skin_style_set("DIALOG_PANEL_FRAME_TITLE")) {
            heading->background_colour = band->colours[WM_STYLE_SET::BG_COLOUR];
            heading->draw_background = true;
        }
    }
    int row = 1;
    // Stays null for a manager without a job, and every task about the team below is skipped in
    // that case.
    TEAM *team = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    if (world->online_league) {
        right_grid->set_row_height(44);
        auto *box = new WM_SCRIPT(skin_style_set("MANAGER_HOME_BOX"), 0, 0, 483, 42, "");
        const auto button = [&](int x, const char *caption, intptr_t command) {
            // The width is estimated at 7 pixels a character plus 16. The first caption has 30
            // characters and so gets 226 pixels, from x 8 to 233; the second button starts at 226
            // + 16 = 242, which leaves a gap of 8.
            const int width = static_cast<int>(std::char_traits<char>::length(caption)) * 7 + 16;
            box->add_child(new WM_BUTTON(command, page_owner_callback, x, 8, x + width - 1, 8 + 25,
                                         skin_style_set("PANEL_BUTTON"), caption),
                           true);
            return width;
        };
        const int first = button(8, "Check for updated League Files", MANAGER_CHECK_LEAGUE_FILES_COMMAND);
        if (team)
            button(first + 16, official_online_league ? "Export Team" : "Export Team via FTP",
                   official_online_league ? MANAGER_EXPORT_TEAM_COMMAND : MANAGER_EXPORT_TEAM_FTP_COMMAND);
        // The grid takes over the box only when set_cell succeeds; otherwise it is still ours and
        // has to be deleted, which covers its buttons too.
        if (!right_grid->set_cell(0, row, box))
            delete box;
        row = 2;
    }
    // Row is passed by pointer so that each paragraph moves it on for the next one.
    const auto add = [&](const std::string &text) { add_paragraph_row(right_grid, &row, "MANAGER_HOME_BO", 499, text); };
    if (world->just_created)
        add("Game has been created. Please check your team control settings in the <manager options:page#9> "
            "screen.");
    // A commissioner of an online league may do without a team, so he is not told to look for a
    // job; in any other game he is.
    if (manager->team_id == 0 && (!manager->is_commissioner() || !world->online_league))
        add("Get a job. Check the <available jobs screen:page#10> now.");
    // Team and league are tested together from here on, because a team whose league isn't found
    // gets no tasks of its own.
    const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    if (team && league)
        for (const std::string &task : describe_calendar_tasks(*world, *league, team))
            add(task);
    // Each of these functions gathers the players it needs itself, so their order here sets only
    // the order on screen.
    if (team && league) {
        for (const std::string &task : describe_player_tasks(team))
            add(task);
        for (const std::string &task : describe_late_calendar_tasks(*world, *league, team))
            add(task);
        // All four texts are worked out before the loop adds the first one; the empty ones are
        // dropped.
        for (const std::string &task : {describe_trade_offer_task(*database, *world, team->team_id),
                                        describe_contract_reaction_task(*database, team->team_id),
                                        describe_free_agency_filing_task(*world, *league, team),
                                        describe_scouting_budget_task(*world, *league, *team)})
            if (!task.empty())
                add(task);
        // Only the top-level team reports open positions, as its list already covers the
        // affiliates.
        if (world->use_coaches && team->parent_team_id == 0) {
            const std::string staff = describe_open_staff_positions(*team);
            if (!staff.empty())
                add(staff + " Please visit the <available personnel:page#15> list to make job offers.");
        }
    }
    // The comparison relies on the order of the league states: lineups and rotation are checked
    // from spring training through the playoffs and left alone in the rest of the year.
    if (team && league && league->league_state >= LEAGUE_STATE_SPRING_TRAINING
        && league->league_state <= LEAGUE_STATE_PLAYOFFS) {
        // The team's sub-league decides about the designated hitter, so two teams of one league
        // can be checked against different lineups.
        const std::string lineups = describe_lineup_tasks(*team, league->sub_league_uses_dh(team->sub_league_id));
        if (!lineups.empty())
            add(lineups);
        const std::string rotation = describe_rotation_task(*team);
        if (!rotation.empty())
            add(rotation);
    }
    // True only if nothing has been added since the heading. In an online league the button row
    // has already moved row to 2, so this text belongs to offline games.
    if (row == 1)
        add("There are currently no urgent tasks waiting. To get a current overview of your team, please visit "
            "the team <home screen:page#48>.");
}
