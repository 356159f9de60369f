// player_editor_fields.cpp - one player editor control applied to the
// player at once: names, birth, nation and city, measures, hands, position,
// popularity, personality, morale, suspension, injury and the defence.
#include <string>

#include "ai/roster/manage_roster.h"
#include "app/app_state.h"
#include "app/utility_functions.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"
#include "ui/game/date_selector.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"

namespace {

// Stored as the position when case 316 receives one of the pitching roles, whose list values are
// 11 to 13.
constexpr int32_t PLAYER_POSITION_PITCHER = 1;
constexpr int16_t CAREER_ENDING_DAYS = 999;

}  // namespace

// Maps an editor command to the address of the player's member it edits, so that building the
// control and storing the typed number go through one table. An entry sets either byte or word
// according to the member's width, and the writer must use the matching one. A command without an
// entry returns the field as it was constructed. The pointers lead into the player passed in, so
// they must not outlive it.
PLAYER_EDITOR_FIELD player_editor_field(PLAYER &player, int32_t command)
{
    FIELDING_RATING_SET &defence = player.true_fielding_ratings;
    PLAYER_EDITOR_FIELD field;
    // The nine experience commands run in position order and the array is indexed by position
    // number: 338 - 337 = 1 reaches the first position and 346 reaches element 9. Element 0 is not
    // reached from here.
    if (command >= 338 && command <= 346) {
        field.byte = &player.fielding_experience[command - 337];
        return field;
    }
    switch (command) {
    case 306: field.byte = &player.uniform_number; break;
    case 312: field.word = &player.height; break;
    case 313: field.word = &player.weight; break;
    case 320: field.word = &player.injury_left; break;
    case 321: field.byte = &player.injury_dl_left; break;
    case 322: field.word = &player.dtd_injury_effect; break;
    case 325: field.byte = &player.prone_back; break;
    case 326: field.byte = &player.prone_arm; break;
    case 327: field.byte = &player.prone_leg; break;
    case 328: field.byte = &player.prone_overall; break;
    case 329: field.byte = &defence.infield_range; break;
    case 330: field.byte = &defence.infield_arm; break;
    case 331: field.byte = &defence.infield_error; break;
    case 332: field.byte = &defence.turn_doubleplay; break;
    case 333: field.byte = &defence.outfield_range; break;
    case 334: field.byte = &defence.outfield_arm; break;
    case 335: field.byte = &defence.outfield_error; break;
    case 336: field.byte = &defence.catcher_arm; break;
    case 337: field.byte = &defence.catcher_ability; break;
    case 453: field.byte = &player.personality_leader; break;
    case 454: field.byte = &player.personality_play_for_winner; break;
    case 455: field.byte = &player.personality_loyalty; break;
    case 456: field.byte = &player.personality_greed; break;
    case 457: field.byte = &player.personality_intelligence; break;
    case 458: field.byte = &player.personality_work_ethic; break;
    case 459: field.word = &player.morale_team_performance; break;
    case 460: field.word = &player.morale_player_performance; break;
    case 461: field.word = &player.morale_player_role; break;
    case 462: field.word = &player.morale_team_transactions; break;
    case 464: field.word = &player.suspension_games; break;
    default: break;
    }
    return field;
}

// Takes one control's notification and stores it in the player at once. A command goes through up
// to four stages: the table of plain number rows, the ratings handler, the contract handler and
// finally the switch for lists, dates, check boxes and names. The first stage that claims the
// command ends the call, so a command handled earlier does not get as far as a case in the switch.
void PLAYER_PAGE::handle_editor_field(int32_t command, WM_SCREEN_OBJECT *source, intptr_t extra)
{
    DATABASE *database = app_state.database;
    PLAYER *player = database ? database->get_player(player_id) : nullptr;
    if (!player)
        return;
    // The next build opens the left grid where it is now.
    if (editor_basic_grid)
        player_editor_carry.basic_scroll = editor_basic_grid->top_offset();
    // Recomputed on the next request.
    player->best_position_cache = 0;
    // The kind of control is found by cast. A source of another kind leaves the empty text, the
    // value 0 or the unchecked state, which look just like real input; that is why the cases below
    // also test list or box before they store anything.
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const char *text = edit && edit->get_text() ? edit->get_text() : "";
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto value = list ? static_cast<int32_t>(list->get_selected_value()) : 0;
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    const bool checked = box && box->is_checked();

    if (const PLAYER_EDITOR_NUMBER_ROW *row = player_editor_number_row(command)) {
        int32_t number = 0;
        // The number is written only when the parse against the row's limits succeeds; otherwise
        // the member keeps its old value. The casts below narrow without a check of their own, so
        // a row's limits have to fit the byte or word it edits.
        if (edit && player_editor_number(text, row->low, row->high, &number)) {
            const PLAYER_EDITOR_FIELD field = player_editor_field(*player, command);
            if (field.byte)
                *field.byte = static_cast<uint8_t>(number);
            else if (field.word)
                *field.word = static_cast<int16_t>(number);
        }
        // The follow-ups run whether or not the number was taken.
        switch (command) {
        case 312:
            if (editor_height_result)
                editor_height_result->set_text(
                    (" => " + std::string(UTILITY_FUNCTIONS::get_player_height_string(player->height).c_str())).c_str());
            break;
        case 313:
            if (editor_weight_result)
                editor_weight_result->set_text(
                    (" => " + std::string(UTILITY_FUNCTIONS::get_player_weight_string(player->weight).c_str())).c_str());
            break;
        case 320:
            // The days left drive the rest of the injury record. Typing 15 makes the total length
            // 15 too, sets the injured flag and dates the injury to the world's current day.
            // Typing 0 clears just the flag and leaves the length and date as they were.
            if (player->injury_left == 0) {
                player->injury_is_injured = 0;
            } else {
                player->injury_length = player->injury_left;
                player->injury_is_injured = 1;
                player->dl_date = database->world->current_date;
            }
            break;
        case 322:
            // The flag follows the number, so an effect of 0 also ends the day-to-day state.
            player->injury_dtd_injury = player->dtd_injury_effect != 0 ? 1 : 0;
            break;
        case 464:
            // Same pairing for the suspension: games left and the flag move together here, while
            // the check box in case 463 sets the flag alone.
            player->is_suspended = player->suspension_games != 0 ? 1 : 0;
            break;
        default:
            // Defence ratings and experience both feed the resulting rating shown for each
            // position, so those labels are computed again.
            if (command >= 329 && command <= 346)
                refresh_editor_fields();
            break;
        }
        return;
    }
    // Order matters through the short circuit: the contract handler is asked only when the ratings
    // handler returned false, and the switch runs only when both did.
    if (handle_editor_rating_field(*player, command, source)
        || handle_editor_contract_field(*player, command, source, extra))
        return;
    switch (command) {
    case 300:
        // An empty box is ignored for the last and first name, so clearing the text to type a new
        // name keeps the old one meanwhile. The nickname below has no such test and may become
        // empty.
        if (*text)
            player->set_last_name(database, text);
        break;
    case 301:
        if (*text)
            player->set_first_name(database, text);
        break;
    case 302:
        player->set_nick_name(text);
        break;
    case 304:
        if (list)
            move_player_to_team(*player, value);
        break;
    case 305:
        // This choice belongs to the page and not to the player: it is kept in editor_team_league
        // and the area is rebuilt with it.
        if (list) {
            editor_team_league = value;
            mark_area_changed();
        }
        break;
    case 307:
        if (const auto *picker = dynamic_cast<const DATE_SELECTOR *>(source)) {
            // The age is stored beside the birth date, so both are updated together, counted up to
            // the world's date and not the computer's.
            player->date_of_birth = picker->get_date();
            player->age = static_cast<int16_t>(years_between(player->date_of_birth, database->world->current_date));
        }
        break;
    case 308:
        // A search typed for the former nation's cities is dropped with the change.
        if (list) {
            player->nation_id = value;
            editor_city_search.clear();
            mark_area_changed();
        }
        break;
    case 309:
        // Only a real change drops the picture.
        if (list && value != 0 && value != player->facial_type) {
            player->facial_type = value;
            player->clear_picture(database->profile_pictures_folder.get(), database->person_pictures_folder.get());
            face_player_id = -1;
            mark_area_changed();
        }
        break;
    case 310:
        // Zero and below are ignored, so the birth city cannot be cleared from this list.
        if (list && value > 0) {
            player->city_of_birth_id = value;
            editor_city_search.clear();
            manager->mark_all_pages_for_recreation();
        }
        break;
    case 311:
        editor_city_search = text;
        mark_area_changed();
        break;
    case 314:
        // Changing the throwing hand takes the split ratios from the current splits and applies
        // them again before the refresh, so that the labels are drawn from the updated ratings.
        if (list && (value == 1 || value == 2)) {
            player->throws = static_cast<uint8_t>(value);
            player->store_split_ratios(false);
            player->apply_split_ratios();
            refresh_editor_fields();
        }
        break;
    case 319:
        if (box)
            player->popularity_fixed = checked ? 1 : 0;
        break;
    case 324:
        if (list && value >= 0) {
            player->injury_id = value;
            mark_area_changed();
        }
        break;
    case 524:
        player->historical_id.set(text);
        break;
    case 315:
        if (list && value >= 1 && value <= 3)
            player->bats = static_cast<uint8_t>(value);
        break;
    case 316:
        // One list carries both position and pitching role. Values 2 to 10 are positions and reset
        // the role to 0, so 6 gives position 6 with role 0. Values 11 to 13 are roles and force
        // the pitcher position, so 12 gives position 1 with role 12. A bare 1 is refused.
        if (list && value >= 2 && value <= 13) {
            if (value > 10) {
                player->position = PLAYER_POSITION_PITCHER;
                player->role = static_cast<uint8_t>(value);
            } else {
                player->position = static_cast<uint8_t>(value);
                player->role = 0;
            }
            mark_area_changed();
        }
        break;
    case 317:
    case 318:
        if (list && value >= 0 && value <= 7)
            (command == 317 ? player->local_pop : player->national_pop) = static_cast<uint8_t>(value);
        break;
    case 323:
        if (box) {
            // Ticking the box also marks the player injured from today and supplies 999 days if
            // none are left; a player with 40 days left keeps 40. Clearing the box resets this one
            // flag, and the injury itself stays.
            player->injury_career_ending = checked ? 1 : 0;
            if (checked) {
                player->injury_is_injured = 1;
                player->dl_date = database->world->current_date;
                if (player->injury_left == 0)
                    player->injury_left = CAREER_ENDING_DAYS;
            }
            mark_area_changed();
        }
        break;
    case 463:
        if (box)
            player->is_suspended = checked ? 1 : 0;
        break;
    case 465:
        if (box)
            player->unavailable_for_draft_lists = checked ? 1 : 0;
        break;
    default:
        break;
    }
}

// Moves the player between clubs in a fixed order: off the old roster, contract adjusted, onto the
// new roster, then roster management. Team 0 stands for no club and takes the short path that ends
// after the release.
void PLAYER_PAGE::move_player_to_team(PLAYER &player, int32_t team_id)
{
    // Picking the present team again must do nothing, or the player would be released and added
    // back with the roster reworked.
    if (team_id == player.team_id)
        return;
    DATABASE &database = *app_state.database;
    TEAM *old_team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr;
    // This path returns early, so the free-agent flag and contract offers are not touched here;
    // the release call gets true as its second argument, where a move to another club passes
    // false.
    if (team_id == 0) {
        if (old_team)
            old_team->release_player(&player, true, true);
        manager->mark_all_pages_for_recreation();
        return;
    }
    if (old_team)
        old_team->release_player(&player, false, true);
    if (TEAM *new_team = database.get_team(team_id)) {
        // An affiliate's players hold minor-league contracts.
        if (new_team->parent_team_id > 0)
            player.contract.is_major = 0;
        new_team->add_player_if_missing(&player);
        // Runs after the player was added, so the new club's roster is arranged with him on it.
        manage_roster(new_team, true, false, false);
    }
    player.free_agent = 0;
    player.withdraw_contract_offers();
    manager->mark_all_pages_for_recreation();
}
