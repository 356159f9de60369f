// wizard_fixture.h - the league creation wizard over a page of a headless
// 1024 x 768 screen, on a new-game database with the shipped world or on a
// running game made from one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "dialogs/league_setup/wizard/wizard_dialog.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "setup/setup_area.h"
#include "setup/world/world_completion.h"
#include "support/game_dialog_fixture.h"
#include "support/source_data.h"
#include "ui/game/message_box.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/script.h"
#include "utilities/game_random.h"

class WIZARD_PAGE_UNDER_TEST : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
};

class WizardTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        // The shipped world beside the skin copy: geography, names, texts.
        link_source_data_folders(home.path() + "/installed");
        set_game_random_seed(5);
        install_setup_area();
        create_new_saved_game();
        page = new WIZARD_PAGE_UNDER_TEST(manager, 42);
        page->install_content_page();
        manager->frame();
    }
    void TearDown() override
    {
        remove_all_children(root, true, false);
        set_new_game_database(nullptr);
        if (running)
            running->clear_database();
        running.reset();
        app_state.new_game_start_requested = false;
        app_state.database = nullptr;
        reset_app_state();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    // The new-game database becomes the running game's.
    DATABASE *make_running_game()
    {
        running = release_new_game_database();
        running->is_new_game_database = 0;
        app_state.database = running.get();
        return running.get();
    }
    DATABASE *new_game() { return get_new_game_database(); }

    WIZARD_DIALOG *open(DATABASE *database, bool historical = false)
    {
        auto *wizard = new WIZARD_DIALOG(database, historical);
        page->open_dialog(wizard, false);
        wizard->show(true);
        frames(2);
        return wizard;
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            manager->frame();
    }
    // A control's callback as its widget fires it, then the rebuild.
    int fire(WIZARD_DIALOG *wizard, intptr_t value)
    {
        WM_SCREEN_OBJECT *source = wizard->find_control(value);
        const int code = WIZARD_DIALOG::handle_callback(source ? source : wizard, reinterpret_cast<intptr_t>(wizard),
                                                        value);
        frames(1);
        return code;
    }
    static bool is_open(const WM_SCREEN_OBJECT *dialog) { return is_on_dialog_stack(dialog); }
    // Presses a box's button the way a click does, then lets the stack act.
    void press(WM_BUTTON *button)
    {
        ASSERT_NE(button, nullptr);
        press_at(button->x + 4, button->y + 4);
        manager->frame();
        release_left();
        frames(4);
    }
    static std::string message_of(DIALOG_BASE *box)
    {
        auto *message = dynamic_cast<MESSAGE_BOX *>(box);
        return message && message->message_label() ? message->message_label()->get_text() : "";
    }

    WIZARD_PAGE_UNDER_TEST *page = nullptr;
    std::unique_ptr<DATABASE> running;
};
