// start_page.h - START_PAGE, the first page the program shows: the skin's
// background with the program's name and version, and a notice of a debug
// switch that changes what games write.
#pragma once

#include "ui/game/page_base.h"

constexpr int32_t START_PAGE_ID = 1;
constexpr const char *START_PAGE_TITLE = "KVRN 13";
// Under the version while the debug switch "dump_in_game_commentary_to_file" is on.
constexpr const char *COMMENTARY_DUMP_NOTICE = "Commentary will be dumped to file";

// Fills its rectangle with the skin's background colour and its tiled
// background picture; the start screens lie on it.
class START_SCREEN : public WM_SCREEN_OBJECT {
public:
    void draw() override;
};

class START_PAGE : public PAGE_BASE {
public:
    explicit START_PAGE(PAGE_MANAGER *manager);

    void create(PAGE_MANAGER *manager) override;
    // No quit confirmation exists yet: any quit request ends the program.
    // The first frame offers the getting-started dialog (APP_HOOKS).
    int monitor() override;

private:
    bool start_dialog_offered = false;
};

// The version text shown under the title ("version 0.1.0").
const char *start_page_version_text();
