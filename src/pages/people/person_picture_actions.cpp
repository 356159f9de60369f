// person_picture_actions.cpp - a person's "Picture" menu and its actions,
// shared by the coach page and the player page.
#include "pages/people/person_picture_actions.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "dialogs/game/bb_cards_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "faces/batches/picture_batches.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/render/make_photo.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/people/person_league.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "pages/team/team_home_cells.h"

namespace {

// Builds a person's picture menu and carries out its commands for the pages that pass in their
// PERSON_PICTURE_PAGE. person_picture_menu_offers decides which items appear and is asked again
// before a picture is changed, so a right lost in between also stops the action.
// handle_person_picture_command changes the person's picture fields and files, then tells the page
// through its return code and the reset flag what to refresh. An import takes two commands: the
// first opens a file chooser, and its Load button sends the second, which finds the chooser
// through open_picture_chooser.
constexpr int32_t PICTURE_STATE_HAS_PICTURE = 2;
constexpr int32_t PICTURE_TYPE_PHOTO = 3;
constexpr int32_t PICTURE_HELP_TOPIC = 1026;
constexpr int32_t CARDS_HELP_TOPIC = 1036;
constexpr const char *BEARD_TITLE = "Change Beard";

// The one open file chooser of either import, which its "Load" reads.
DIALOG_BASE *open_picture_chooser = nullptr;

void make_plain_picture(PERSON *person)
{
    PHOTO_REQUEST request;
    request.person = person;
    make_photo(face_system.get(), request);
}

// For a person who is not a PLAYER the cast gives null, and the plain picture is made instead.
void make_mood_picture(PERSON *person)
{
    if (auto *player = dynamic_cast<PLAYER *>(person))
        make_player_mood_photo(player, 0, nullptr, nullptr);
    else
        make_plain_picture(person);
}

// Answers false without a database or an active manager, so an online league then permits no
// picture edits.
bool manager_is_commissioner()
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager && database->active_human_manager->is_commissioner();
}

// Once import_photo has set the photo type, the same-picture, beard, hair and facial type items
// are withheld for as long as the person keeps that type.
bool offers_face_items(const PERSON &person)
{
    return person_faces_usable() && person.picture_type != PICTURE_TYPE_PHOTO;
}

bool shows_picture_info()
{
    return is_logging_on() || app_state.config.is_on("enable_developer_tools");
}

// Null when the menu could not make the submenu; callers then leave its items out. A skin without
// the arrow image still gives a working submenu.
WM_MENU *arrow_submenu(WM_MENU *menu, const char *caption)
{
    WM_MENU *sub_menu = menu->add_submenu(caption, false);
    if (!sub_menu)
        return nullptr;
    if (const IMAGE *arrow = get_skin_image("MENU_ARROW_RIGHT"))
        sub_menu->set_image(arrow);
    sub_menu->set_draw_flags(sub_menu->button_flags | BUTTON_ICON_RIGHT);
    return sub_menu;
}

// The value tells items of one command apart, such as a beard style id or a hair colour from 1 to
// 5.
void add_item(WM_MENU *menu, const char *caption, int32_t command, intptr_t value = 0)
{
    menu->add_command_item(caption, page_owner_callback, command, value, false);
}

// Zero stands for no beard and is accepted without a search. Other ids must be in beard_styles[1],
// the list the beard submenu is filled from, whose entries may be null.
bool is_beard_style(int32_t style_id)
{
    if (style_id == 0)
        return true;
    for (const auto &style : beard_styles[1])
        if (style && style->id == style_id)
            return true;
    return false;
}

// Serves both imports, which differ in title, file extension and the three commands sent by Help,
// Load and Cancel. It returns with the chooser showing; the chosen file is handled when the load
// command arrives.
void open_chooser(WM_PAGE_BASE *page, const char *title, const char *extension, const char *purpose,
                  int32_t help, int32_t load, int32_t cancel)
{
    build_standard_folders_list();
    FOLDER start;
    start.set_path("$MYCUSTDATA", false);
    auto *chooser = new (std::nothrow)
        SELECT_FILE_DIALOG(title, start, nullptr, SELECT_FILE_RECENT, extension, purpose, help, 0, "Load", load, 0,
                           cancel, 0, page_owner_callback);
    // The nothrow form of new gives null instead of throwing, which is what lets this check run.
    if (!chooser)
        fatal_exit_with_message("TEAM_COLOR_DIALOG::handle_callback - unable to create select file dialog");
    // Records the chooser in open_picture_chooser, where chosen_file looks for it once Load is
    // pressed.
    chooser->remember_in(&open_picture_chooser);
    if (page)
        page->open_dialog(chooser, false);
    chooser->show(true);
}

// The chosen folder and file of the open chooser; false without one.
bool chosen_file(FOLDER *folder, std::string *file_name)
{
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(open_picture_chooser);
    if (!chooser)
        return false;
    *folder = chooser->current_folder;
    *file_name = chooser->get_selected_file();
    // Recent paths are stored even when no file was selected; the empty name then makes the result
    // false.
    chooser->store_recent_paths();
    return !file_name->empty();
}

// The chosen image saved as the person's picture; nothing changes when it
// cannot be read or written.
bool import_photo(PERSON *person, const FOLDER &folder, const std::string &file_name)
{
    // Used without a null check because handle_person_picture_command has already returned when
    // there is no database.
    DATABASE *database = app_state.database;
    const FOLDER *person_folder = database->person_pictures_folder.get();
    if (!person_folder)
        return false;
    IMAGE image;
    if (!image.load_file(folder, file_name.c_str()) || !image.has_pixels())
        return false;
    const std::string name = person->get_picture_file_name().c_str();
    // Whatever format was loaded, the picture is stored as PNG under the person's own picture
    // name. The person's fields are changed only after this has succeeded.
    if (!image.save_png_file(*person_folder, name.c_str()))
        return false;
    // The profile picture of the same name still shows the previous picture, so it has to go as
    // well.
    if (const FOLDER *profile_folder = database->profile_pictures_folder.get())
        profile_folder->delete_file(name.c_str());
    person->picture_state = PICTURE_STATE_HAS_PICTURE;
    person->picture_type = PICTURE_TYPE_PHOTO;
    person->picture_fixed = 1;
    person->release_picture();
    return true;
}

// Only asks. The overwriting is done when Yes comes back as PICTURE_NEW_YES, so nothing about the
// person has changed when this returns.
int open_new_picture_question(WM_PAGE_BASE *page)
{
    const DIALOG_BUTTON_SPEC specs[] = {{"Yes", PICTURE_NEW_YES, 0, DIALOG_BUTTON_POSITIVE},
                                        {"No", PICTURE_NEW_NO, 0, DIALOG_BUTTON_NEGATIVE}};
    auto *box = new MESSAGE_BOX("New picture", "Do you really want to overwrite the current picture?", nullptr, specs,
                                2, page_owner_callback);
    if (page)
        page->open_dialog(box, false);
    box->show(true);
    return PMC_NOTHING;
}

}  // namespace

// The coach and manager entries differ only in their cards subject and fatal text. The player
// entry has its own same-picture command and makes mood pictures, where the other two make plain
// ones.
const PERSON_PICTURE_PAGE COACH_PICTURE_PAGE = {
    "Picture", MENU_ABOVE, PICTURE_SAME_COACH, "Locate face data file", BB_CARDS_SUBJECT_COACH,
    "COACH_PAGE::create_page - unable to create the picture_menu", make_plain_picture};
const PERSON_PICTURE_PAGE PLAYER_PICTURE_PAGE = {
    "Pictures", MENU_ABOVE, PICTURE_SAME_PLAYER, "Locate PhotoFit (FaceGen) file", BB_CARDS_SUBJECT_PLAYER,
    "PLAYER_PAGE::create_page - unable to create the picture_menu", make_mood_picture};
const PERSON_PICTURE_PAGE MANAGER_PICTURE_PAGE = {
    "Picture", MENU_ABOVE, PICTURE_SAME_COACH, "Locate face data file", BB_CARDS_SUBJECT_MANAGER,
    "MANAGER_HOME_PAGE::create_page - unable to create the picture_menu", make_plain_picture};

bool person_picture_edits_permitted()
{
    const DATABASE *database = app_state.database;
    if (!database)
        return false;
    // Only an online league restricts edits, and then to its commissioner. A database without a
    // world counts as unrestricted.
    const bool restricted = database->world && database->world->online_league;
    return !restricted || manager_is_commissioner();
}

bool person_faces_usable()
{
    return person_picture_edits_permitted() && can_use_face_pictures();
}

// Also answers for commands that are not menu items, such as PICTURE_NEW_YES and the two load
// commands. They come from dialog buttons, and the handler asks again when they arrive.
bool person_picture_menu_offers(const PERSON &person, const PERSON_PICTURE_PAGE &page, int32_t command)
{
    // This command differs from page to page and is known only at run time, so it cannot be a case
    // label below.
    if (command == page.same_picture_command)
        return offers_face_items(person);
    switch (command) {
    case PICTURE_NEW:
    case PICTURE_NEW_YES:
    case PICTURE_IMPORT_FACE:
    case PICTURE_FACE_LOAD:
        return person_faces_usable();
    case PICTURE_IMPORT_PHOTO:
    case PICTURE_PHOTO_LOAD:
    case PICTURE_RELOAD:
        return person_picture_edits_permitted();
    case PICTURE_BEARD:
    case PICTURE_HAIR:
    case PICTURE_FACIAL_TYPE:
        return offers_face_items(person);
    case PICTURE_INFO:
        return shows_picture_info();
    case PICTURE_CARDS:
        return true;
    default:
        return false;
    }
}

WM_MENU *make_person_picture_menu(const PERSON &person, const PERSON_PICTURE_PAGE &page)
{
    WM_MENU *menu = make_team_holder_menu("PANEL_ACTION_BUTTON", page.caption, page.direction, false);
    if (!menu)
        fatal_exit_with_message("%s", page.menu_fatal_text);
    // Adds an item only under the rule the handler applies later, so the menu and the handler
    // cannot disagree about it.
    auto offer = [&](const char *caption, int32_t command) {
        if (person_picture_menu_offers(person, page, command))
            add_item(menu, caption, command);
    };
    offer("Same picture", page.same_picture_command);
    offer("New fictional picture", PICTURE_NEW);
    offer("Import PhotoFit (FaceGen) file", PICTURE_IMPORT_FACE);
    offer("Import photo file", PICTURE_IMPORT_PHOTO);
    offer("Auto-reload picture", PICTURE_RELOAD);
    // The beard, hair and facial type commands share this one condition, so it is tested once for
    // the three submenus.
    if (offers_face_items(person)) {
        if (WM_MENU *beards = arrow_submenu(menu, "Change beard")) {
            add_item(beards, "No beard", PICTURE_BEARD, 0);
            // Styles without a name get no item, as there would be nothing to show for them.
            for (const auto &style : beard_styles[1])
                if (style && !style->name.empty())
                    add_item(beards, face_style_caption(style->name).c_str(), PICTURE_BEARD, style->id);
        }
        if (WM_MENU *hair = arrow_submenu(menu, "Change hair color")) {
            static const char *const COLOURS[] = {"Black", "Brown", "Red", "Blond", "Grey"};
            // Values run from 1 to 5 while the array starts at 0: value 3 takes COLOURS[2], "Red".
            for (int colour = 1; colour <= 5; ++colour)
                add_item(hair, COLOURS[colour - 1], PICTURE_HAIR, colour);
        }
        if (WM_MENU *types = arrow_submenu(menu, "Set facial type"))
            for (int type = 1; type <= 5; ++type)
                add_item(types, UTILITY_FUNCTIONS::get_ethnicity_string(type), PICTURE_FACIAL_TYPE, type);
    }
    offer("Show info", PICTURE_INFO);
    std::string cards = "Baseball Cards";
    // A count of 2 gives "Baseball Cards (2)"; a count of 0 leaves the caption bare.
    if (person.bb_card_count >= 1)
        cards += " (" + std::to_string(person.bb_card_count) + ")";
    WM_BUTTON *card_item = menu->add_command_item(cards.c_str(), page_owner_callback, PICTURE_CARDS, 0, false);
    // Someone without edit rights can open the cards only of a person who already has a picture.
    // Otherwise the item stays visible but disabled.
    if (card_item && !person_picture_edits_permitted() && person.picture_state != PICTURE_STATE_HAS_PICTURE)
        card_item->set_enabled(false);
    return menu;
}

bool is_person_picture_command(int32_t command)
{
    // Depends on the numeric order of the command constants: a new picture command must lie
    // between PICTURE_NEW and PICTURE_RELOAD to be recognised here.
    return command >= PICTURE_NEW && command <= PICTURE_RELOAD;
}

// Empty text means the beard may be changed. The world's setting is tested before the team's, so
// its message is the one shown when both forbid beards. A team id of 0 or below skips the team
// test.
const char *person_beard_refusal(const PERSON &person)
{
    const DATABASE *database = app_state.database;
    const WORLD *world = database ? database->world.get() : nullptr;
    if (world && !world->beards_enabled)
        return "Cannot change beard because beards are disabled in Game Setup/Picture Options";
    if (person.team_id > 0 && person_team_refuses_beards(person.team_id))
        return "Cannot change beard because beards are not allowed for this team, see Team Colors dialog";
    return "";
}

// The return code tells the page manager whether to rebuild the page or take a dialog off its
// stack. reset is cleared on entry and set only on the paths that ask the page to refresh the
// picture.
int handle_person_picture_command(WM_PAGE_BASE *shown, PERSON *person, const PERSON_PICTURE_PAGE &page,
                                  int32_t command, intptr_t extra, bool *reset)
{
    *reset = false;
    DATABASE *database = app_state.database;
    if (!person || !database) {
        // Even with no person to work on, these buttons must still close their dialog. The help
        // commands are not listed because they leave the dialog open.
        const bool dialog = command == PICTURE_NEW_NO || command == PICTURE_FACE_CANCEL
                            || command == PICTURE_PHOTO_CANCEL || command == PICTURE_NEW_YES
                            || command == PICTURE_FACE_LOAD || command == PICTURE_PHOTO_LOAD;
        return dialog ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    }
    const FOLDER *profile_folder = database->profile_pictures_folder.get();
    const FOLDER *person_folder = database->person_pictures_folder.get();
    if (command == page.same_picture_command) {
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        // Draws the person's existing face again, first the picture itself and then the smaller
        // profile version into the profile folder. Without a face nothing is drawn, but the page
        // is still rebuilt.
        if (person->face) {
            make_plain_picture(person);
            PHOTO_REQUEST profile;
            profile.person = person;
            profile.folder = profile_folder;
            profile.width = PROFILE_PICTURE_WIDTH;
            profile.height = PROFILE_PICTURE_HEIGHT;
            profile.profile = true;
            make_photo(face_system.get(), profile);
        }
        *reset = true;
        return PMC_REBUILD_PAGE;
    }
    switch (command) {
    case PICTURE_NEW:
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        // An existing picture is replaced only after the question has been answered with Yes. In
        // any other state there is nothing to lose, and the new picture is made at once.
        if (person->picture_state == PICTURE_STATE_HAS_PICTURE)
            return open_new_picture_question(shown);
        person->clear_picture(profile_folder, person_folder);
        page.make_new_picture(person);
        person->picture_fixed = 1;
        *reset = true;
        return PMC_REBUILD_PAGE;
    case PICTURE_NEW_YES:
        // A refusal here still has to close the question box, hence a different code from the one
        // PICTURE_NEW returns.
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_REMOVE_FROM_DIALOG_STACK;
        // This path follows the question about an existing picture, so there may be an old file to
        // delete; PICTURE_NEW goes on without deleting one itself.
        if (person_folder)
            person_folder->delete_file(person->get_picture_file_name().c_str());
        person->clear_picture(profile_folder, person_folder);
        page.make_new_picture(person);
        person->picture_fixed = 1;
        *reset = true;
        // The returned code removes the box but does not ask for a rebuild, so the page beneath is
        // marked as changed separately.
        if (shown)
            shown->mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case PICTURE_NEW_NO:
    case PICTURE_FACE_CANCEL:
    case PICTURE_PHOTO_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case PICTURE_IMPORT_FACE:
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        open_chooser(shown, page.face_file_title, "fg", "FGFILES", PICTURE_FACE_HELP, PICTURE_FACE_LOAD,
                     PICTURE_FACE_CANCEL);
        return PMC_NOTHING;
    case PICTURE_IMPORT_PHOTO:
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        // A null extension is passed for photos, where the face import names "fg".
        open_chooser(shown, "Locate photo file", nullptr, "PHOTOFILES", PICTURE_PHOTO_HELP, PICTURE_PHOTO_LOAD,
                     PICTURE_PHOTO_CANCEL);
        return PMC_NOTHING;
    case PICTURE_FACE_LOAD:
    case PICTURE_PHOTO_LOAD: {
        FOLDER folder;
        std::string file_name;
        // The right is tested first, so a refused command neither reads the chooser nor stores its
        // recent paths.
        if (person_picture_menu_offers(*person, page, command) && chosen_file(&folder, &file_name)) {
            const bool loaded = command == PICTURE_FACE_LOAD ? load_photofit_file(person, folder, file_name.c_str())
                                                             : import_photo(person, folder, file_name);
            if (loaded) {
                // Set here for either import, so that both end with the picture fixed.
                person->picture_fixed = 1;
                *reset = true;
            }
        }
        // Reached after a failed or refused load too: the chooser closes either way, and only
        // reset tells the page that a picture was loaded.
        if (shown)
            shown->mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case PICTURE_FACE_HELP:
    case PICTURE_PHOTO_HELP:
        open_help_page(nullptr, 2, PICTURE_HELP_TOPIC);
        return PMC_NOTHING;
    case PICTURE_RELOAD:
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        // Only the profile picture is deleted; the person's own picture file is left in place.
        // State and fixed mark go back to 0, undoing what an import set.
        if (profile_folder)
            profile_folder->delete_file(person->get_picture_file_name().c_str());
        person->picture_state = 0;
        person->picture_fixed = 0;
        *reset = true;
        if (shown)
            shown->mark_area_changed();
        return PMC_NOTHING;
    case PICTURE_BEARD: {
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        // A refusal is shown as a message and leaves the face and reset as they were.
        const std::string refusal = person_beard_refusal(*person);
        if (!refusal.empty()) {
            msgbox(BEARD_TITLE, refusal.c_str(), 0);
            return PMC_REBUILD_PAGE;
        }
        // The value is a style id of the loaded list, which the face keeps.
        if (person->face && is_beard_style(static_cast<int32_t>(extra))) {
            person->face->beard_style = static_cast<int16_t>(extra);
            // The pictures are only marked here, not drawn, unlike a change of facial type, which
            // makes a new one at once.
            person->face->mark_pictures_outdated();
        }
        *reset = true;
        return PMC_REBUILD_PAGE;
    }
    case PICTURE_HAIR:
        if (!person_picture_menu_offers(*person, page, command))
            return PMC_NOTHING;
        // A value outside 1 to 5, or a person without a face, changes no colour, yet the page is
        // still rebuilt.
        if (person->face && extra >= 1 && extra <= 5)
            person->set_hair_colour(static_cast<int32_t>(extra));
        *reset = true;
        return PMC_REBUILD_PAGE;
    case PICTURE_FACIAL_TYPE:
        // The range is tested before anything is touched, because a valid type discards the
        // current picture. A value of 6 therefore leaves the person unchanged and the page as it
        // is.
        if (!person_picture_menu_offers(*person, page, command) || extra < 1 || extra > 5)
            return PMC_NOTHING;
        person->facial_type = static_cast<int32_t>(extra);
        person->clear_picture(profile_folder, person_folder);
        page.make_new_picture(person);
        *reset = true;
        return PMC_REBUILD_PAGE;
    case PICTURE_INFO:
        if (person_picture_menu_offers(*person, page, command))
            get_person_picture_status(person);
        return PMC_NOTHING;
    case PICTURE_CARDS: {
        // Without a world there is no current date, and the dialog is given year 0.
        const int32_t year = database->world ? database->world->current_date.year : 0;
        auto *dialog = new (std::nothrow)
            BB_CARDS_DIALOG(PICTURE_CARDS_HELP, page.cards_subject, person->player_id, year, PICTURE_CARDS_CLOSE);
        if (!dialog)
            fatal_exit_with_message("PLAYER_PAGE::handle - unable to create bb_cards_dialog");
        if (shown)
            shown->open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case PICTURE_CARDS_HELP:
        open_help_page(nullptr, 2, CARDS_HELP_TOPIC);
        return PMC_NOTHING;
    // Closing the cards also refreshes the picture and removes the page's dialogs along with the
    // rebuild.
    case PICTURE_CARDS_CLOSE:
        *reset = true;
        return PMC_REBUILD_PAGE_DELETE_DIALOGS;
    default:
        return PMC_NOTHING;
    }
}
