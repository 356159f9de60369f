// file_dialog_fixture.h - the default skin on a 1024 x 768 headless screen
// with a page that records its commands (PAGE_DIALOG_TEST); for the file
// dialogs also the game's message boxes recorded by the back end, and
// helpers to make folders and files in the test home (FILE_DIALOG_TEST).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_framework.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/dialog_base.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/page_base.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

using PAGE_COMMAND = std::pair<intptr_t, intptr_t>;

class RECORDED_COMMANDS_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra) override
    {
        commands.push_back({command, extra});
        return answer;
    }
    std::vector<PAGE_COMMAND> commands;
    int answer = PMC_NOTHING;
};

// The page in the content area that the dialogs open over, and the helpers
// that open a dialog on it and act on it as a user does.
class PAGE_DIALOG_TEST : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        page = new RECORDED_COMMANDS_PAGE(manager, 42);
        page->install_content_page();
        manager->frame();
    }
    void TearDown() override
    {
        remove_all_children(root, true, false);
        reset_app_state();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }
    template <typename DIALOG> DIALOG *open(DIALOG *dialog)
    {
        page->open_dialog(dialog, false);
        dialog->show(true);
        manager->frame();
        return dialog;
    }
    void click(WM_SCREEN_OBJECT *control)
    {
        ASSERT_NE(control, nullptr);
        press_at(control->x + 4, control->y + 4);
        manager->frame();
        release_left();
        manager->frame();
    }
    void press_key(int key_code)
    {
        key(key_code);
        manager->frame();
    }

    RECORDED_COMMANDS_PAGE *page = nullptr;
};

class FILE_DIALOG_TEST : public PAGE_DIALOG_TEST {
protected:
    void SetUp() override
    {
        PAGE_DIALOG_TEST::SetUp();
        install_game_message_boxes();
    }
    void TearDown() override
    {
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        clear_standard_folders_list();
        PAGE_DIALOG_TEST::TearDown();
    }
    // The titles of the boxes the back end recorded, oldest first.
    std::vector<std::string> box_texts() const
    {
        std::vector<std::string> texts;
        for (const auto &box : headless->message_boxes())
            texts.push_back(box.text_utf8);
        return texts;
    }
    // The last box's text and title; empty when no box came, so that a box
    // missing fails its check rather than reading past the list.
    std::string last_box_text() const
    {
        const auto &boxes = headless->message_boxes();
        return boxes.empty() ? std::string() : boxes.back().text_utf8;
    }
    std::string last_box_title() const
    {
        const auto &boxes = headless->message_boxes();
        return boxes.empty() ? std::string() : boxes.back().title_utf8;
    }

    // Folders and files below the test home ("a/b" makes both levels).
    std::string make_folder(const std::string &relative)
    {
        const std::string path = home.path() + "/" + relative;
        std::filesystem::create_directories(path);
        return path;
    }
    void make_file(const std::string &relative, const std::string &text = "x")
    {
        std::filesystem::create_directories(
            std::filesystem::path(home.path() + "/" + relative).parent_path());
        std::ofstream(home.path() + "/" + relative) << text;
    }
    static FOLDER folder_at(const std::string &path)
    {
        FOLDER folder;
        EXPECT_TRUE(folder.set_from_existing_path(path.c_str())) << path;
        return folder;
    }
};
