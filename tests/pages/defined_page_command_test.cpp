// defined_page_command_test.cpp - a link button carrying a page definition
// (-1007), clicked through the input queue after the program's installs,
// opens the page its link names; a damaged definition opens nothing and
// says so.
#include "pages/defined_page_command.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "app/page_link_files.h"
#include "pages/headless/link_defaults.h"
#include "pages/program_links.h"
#include "pages/start/framed_pages.h"
#include "support/info_pages_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"

namespace {

class DefinedPageCommandTest : public InfoPagesTest {
protected:
    void SetUp() override
    {
        InfoPagesTest::SetUp();
        install_all_links();
        PAGE_LINK host_link;
        host_link.put_int32(1);
        host = show(new GAME_HELP_PAGE(manager, host_link));
    }
    // The page's link button with the definition as its extra word, as a
    // skin or page text makes it, clicked a few pixels inside.
    void click_link_to(const std::string &definition)
    {
        auto *button = new WM_BUTTON(COMMAND_OPEN_DEFINED_PAGE, APP_FRAMEWORK::global_handle_callback, 100, 100,
                                     200, 120, nullptr, "link", nullptr,
                                     reinterpret_cast<intptr_t>(definition.c_str()));
        host->add_child(button, true);
        frames();
        headless->inject_mouse_move(button->x + 4, button->y + 4);
        headless->inject_button(1, true);
        pump_messages();
        manager->frame();
        headless->inject_button(1, false);
        pump_messages();
        frames(4);
    }
    const LINK_TABLES_KEPT kept;
    GAME_HELP_PAGE *host = nullptr;
};

TEST_F(DefinedPageCommandTest, AClickedDefinitionOpensThePageItsLinkNames)
{
    PAGE_LINK link;
    link.page_id = GAME_CREDITS_PAGE_ID;
    link.title = VOND_STRING("Credits");
    link.put_int32(7);   // the page's user id
    const std::string definition = page_link_to_text(link);
    click_link_to(definition);
    ASSERT_EQ(manager->get_area_page_id(AREA_CONTENT), GAME_CREDITS_PAGE_ID);
    auto *opened = dynamic_cast<GAME_CREDITS_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->user_id, 7) << "the page is made from the definition's state";
}

// A definition cut short, with a stray character, bytes left over, or of
// a page id no page makes: nothing opens, the page stays, a box says why.
TEST_F(DefinedPageCommandTest, ADamagedDefinitionOpensNothingAndSaysSo)
{
    PAGE_LINK link;
    link.page_id = GAME_CREDITS_PAGE_ID;
    link.put_int32(7);
    const std::string good = page_link_to_text(link);
    PAGE_LINK unknown;
    unknown.page_id = 987654;
    const struct {
        const char *what;
        std::string definition;
        const char *box;
    } cases[] = {
        {"cut", good.substr(0, good.size() - 2), "This link names no page: its page definition is damaged."},
        {"odd", good.substr(0, good.size() - 1), "This link names no page: its page definition is damaged."},
        {"stray", "Z" + good.substr(1), "This link names no page: its page definition is damaged."},
        {"left over", good + "00", "This link names no page: its page definition is damaged."},
        {"empty", "", "This link names no page: its page definition is damaged."},
        {"unknown page", page_link_to_text(unknown), "The page this link names could not be made."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clear_boxes();
        click_link_to(c.definition);
        EXPECT_EQ(manager->get_area_page(AREA_CONTENT), static_cast<void *>(host));
        ASSERT_FALSE(world_editor_record().boxes.empty());
        EXPECT_EQ(world_editor_record().boxes.back(), c.box);
    }
}

}   // namespace
