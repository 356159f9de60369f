// coach_picture_menu.cpp - the coach page's "Picture" menu: the coach's face
// picture made again or anew, its facial type, the picture search started
// over, and his baseball cards.
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "dialogs/game/bb_cards_dialog.h"
#include "faces/face_system.h"
#include "faces/render/make_photo.h"
#include "model/people/coach.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/team/team_home_cells.h"
#include "platform/folder.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

constexpr int32_t COACH_PICTURE_HAS_PICTURE = 2;   // picture_state
constexpr int32_t COACH_PICTURE_PHOTO = 3;         // picture_type: an imported photo
// The world keeps no switch that keeps picture edits to the commissioner
// yet: every manager may edit until it does.
bool coach_picture_edits_permitted()
{
    return app_state.database != nullptr;
}

bool coach_faces_usable()
{
    return coach_picture_edits_permitted() && can_use_face_pictures() && face_system;
}

void make_coach_person_picture(COACH *coach)
{
    PHOTO_REQUEST request;
    request.person = coach;
    make_photo(face_system.get(), request);
}

}  // namespace

bool coach_picture_menu_offers(const COACH &coach, int32_t command)
{
    const bool faces = coach_faces_usable();
    switch (command) {
    case CP_SAME_PICTURE:
    case CP_FACIAL_TYPE:
        return faces && coach.picture_type != COACH_PICTURE_PHOTO;
    case CP_NEW_PICTURE:
        return faces;
    case CP_RELOAD_PICTURE:
        return coach_picture_edits_permitted();
    case CP_BASEBALL_CARDS:
        return true;
    default:
        return false;
    }
}

void COACH_PAGE::create_picture_menu(COACH &coach)
{
    picture_menu = make_team_holder_menu("PANEL_ACTION_BUTTON", "Picture", MENU_ABOVE, false);
    if (!picture_menu)
        fatal_exit_with_message("COACH_PAGE::create_page - unable to create the picture_menu");
    auto add = [&](const char *caption, int32_t command) {
        if (coach_picture_menu_offers(coach, command))
            picture_menu->add_command_item(caption, page_owner_callback, command, 0, false);
    };
    add("Same picture", CP_SAME_PICTURE);
    add("New fictional picture", CP_NEW_PICTURE);
    add("Auto-reload picture", CP_RELOAD_PICTURE);
    if (coach_picture_menu_offers(coach, CP_FACIAL_TYPE)) {
        if (WM_MENU *types = picture_menu->add_submenu("Set facial type", false)) {
            types->set_image(get_skin_image("MENU_ARROW_RIGHT"));
            types->set_draw_flags(0x40000);
            for (int type = 1; type <= 5; ++type)
                types->add_command_item(UTILITY_FUNCTIONS::get_ethnicity_string(type), page_owner_callback, CP_FACIAL_TYPE,
                                        type, false);
        }
    }
    std::string cards = "Baseball Cards";
    if (coach.bb_card_count >= 1)
        cards += " (" + std::to_string(coach.bb_card_count) + ")";
    add(cards.c_str(), CP_BASEBALL_CARDS);
    if (!frame->add_holder_button(picture_menu)) {
        delete picture_menu;
        picture_menu = nullptr;
    }
}

int COACH_PAGE::handle_picture_command(int32_t command, intptr_t extra)
{
    DATABASE *database = app_state.database;
    COACH *coach = database ? database->get_coach(coach_id) : nullptr;
    if (!coach)
        return command == CP_NEW_PICTURE_NO ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    const FOLDER *profile_folder = database->profile_pictures_folder.get();
    const FOLDER *person_folder = database->person_pictures_folder.get();
    switch (command) {
    case CP_NEW_PICTURE:
        // The right the item was shown under is checked again.
        if (!coach_picture_menu_offers(*coach, command))
            return PMC_NOTHING;
        if (coach->picture_state == COACH_PICTURE_HAS_PICTURE) {
            const DIALOG_BUTTON_SPEC specs[] = {{"Yes", CP_NEW_PICTURE_YES, 0, DIALOG_BUTTON_POSITIVE},
                                                {"No", CP_NEW_PICTURE_NO, 0, DIALOG_BUTTON_NEGATIVE}};
            auto *box = new MESSAGE_BOX("New picture", "Do you really want to overwrite the current picture?",
                                        nullptr, specs, 2, page_owner_callback);
            open_dialog(box, false);
            box->show(true);
            return PMC_NOTHING;
        }
        coach->clear_picture(profile_folder, person_folder);
        make_coach_person_picture(coach);
        coach->picture_fixed = 1;
        picture_coach_id = -1;
        return PMC_REBUILD_PAGE;
    case CP_NEW_PICTURE_YES:
        if (!coach_picture_menu_offers(*coach, CP_NEW_PICTURE))
            return PMC_REMOVE_FROM_DIALOG_STACK;
        coach->clear_picture(profile_folder, person_folder);
        make_coach_person_picture(coach);
        coach->picture_fixed = 1;
        picture_coach_id = -1;
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case CP_NEW_PICTURE_NO:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case CP_SAME_PICTURE:
        if (!coach_picture_menu_offers(*coach, command))
            return PMC_NOTHING;
        if (coach->face) {
            make_coach_person_picture(coach);
            PHOTO_REQUEST profile;
            profile.person = coach;
            profile.folder = profile_folder;
            profile.width = PROFILE_PICTURE_WIDTH;
            profile.height = PROFILE_PICTURE_HEIGHT;
            profile.profile = true;
            make_photo(face_system.get(), profile);
        }
        picture_coach_id = -1;
        return PMC_REBUILD_PAGE;
    case CP_RELOAD_PICTURE:
        if (!coach_picture_menu_offers(*coach, command))
            return PMC_NOTHING;
        if (profile_folder)
            profile_folder->delete_file(coach->get_picture_file_name().c_str());
        coach->picture_state = 0;
        coach->picture_fixed = 0;
        picture_coach_id = -1;
        mark_area_changed();
        return PMC_NOTHING;
    case CP_FACIAL_TYPE:
        if (!coach_picture_menu_offers(*coach, command) || extra < 1 || extra > 5)
            return PMC_NOTHING;
        coach->facial_type = static_cast<int32_t>(extra);
        coach->clear_picture(profile_folder, person_folder);
        make_coach_person_picture(coach);
        picture_coach_id = -1;
        return PMC_REBUILD_PAGE;
    case CP_BASEBALL_CARDS: {
        const int32_t year = database->world ? database->world->current_date.year : 0;
        auto *dialog = new (std::nothrow) BB_CARDS_DIALOG(CP_CARDS_HELP, BB_CARDS_SUBJECT_COACH, coach_id, year, CP_CARDS_CLOSE);
        if (!dialog)
            fatal_exit_with_message("PLAYER_PAGE::handle - unable to create bb_cards_dialog");
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case CP_CARDS_HELP:
        open_help_page(nullptr, 2, 1036);
        return PMC_NOTHING;
    case CP_CARDS_CLOSE:
        return PMC_REBUILD_PAGE_DELETE_DIALOGS;
    default:
        return PMC_NOTHING;
    }
}
