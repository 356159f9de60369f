// backdrop_page.h - BACKDROP_PAGE, a plain page for tests that need one
// under their dialogs or an application shell without the pages area: the
// start screen's backdrop with the program's name and version, ending the
// program on any quit request.
#pragma once

#include "app/app_area_hooks.h"
#include "app/app_state.h"
#include "app/start_screen.h"
#include "platform/image.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

constexpr const char *BACKDROP_TITLE = "KVRN 13";

class BACKDROP_PAGE : public PAGE_BASE {
public:
    explicit BACKDROP_PAGE(PAGE_MANAGER *manager) : PAGE_BASE(manager, 0) {}

    void create(PAGE_MANAGER *) override
    {
        auto *screen = new START_SCREEN;
        screen->width = static_cast<int16_t>(area_width());
        screen->height = static_cast<int16_t>(area_height());
        add_child(screen, false);
        const int middle = screen->height / 2;
        add_label(middle - 78, middle - 8, BACKDROP_TITLE, 64, LABEL_BOTTOM);
        add_label(middle + 8, middle + 38, "version " KVRN_VERSION_TEXT, 22, LABEL_TOP);
    }
    int monitor() override
    {
        if (quit_request == QUIT_REQUEST::NONE)
            return PMC_NOTHING;
        quit_request = QUIT_REQUEST::NONE;
        return PMC_END_PROGRAM;
    }

    // The start-page hook of an application shell run alone.
    static void create_in(PAGE_MANAGER *manager) { (new BACKDROP_PAGE(manager))->install_content_page(); }

private:
    void add_label(int top, int bottom, const char *text, int size, uint32_t alignment)
    {
        const uint32_t colour = get_skin_colour("TEXT");
        auto *label = new WM_SCRIPT(empty_style_set(), 0, top, area_width() - 1, bottom, text);
        label->draw_background = false;
        label->text_colour = (colour >> 24) ? colour : 0xFF22262B;
        label->font_id = get_screen_image()->font;
        label->font_x_size = static_cast<int16_t>(size);
        label->font_y_size = static_cast<int16_t>(size + 6);
        label->label_flags = alignment;
        add_child(label, false);
    }
};
