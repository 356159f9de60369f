// skinned_window.h - the window child's start for a screenshot test: the
// shipped default skin and fonts installed into the test home, the real
// window of the size opened on the program's X server, the toolkit and the
// skin ready. Tests written before it set the same up in place.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"

// The shipped data folders named in more_data ("ballparks") are linked in
// beside the fonts. False when any step failed.
inline bool open_skinned_window(const TEST_HOME &home, const char *title, int width, int height,
                                const std::vector<std::string> &more_data = {})
{
    namespace fs = std::filesystem;
    const std::string installed = home.path() + "/installed";
    fs::create_directories(installed + "/skins");
    copy_skin_sources(installed + "/skins/default");
    fs::create_directory_symlink(source_data_folder() + "/fonts", installed + "/fonts");
    for (const std::string &data : more_data)
        fs::create_directory_symlink(source_data_folder() + "/" + data, installed + "/" + data);
    FOLDER installed_folder;
    if (!installed_folder.set_from_existing_path(installed.c_str()))
        return false;
    set_custom_folder_root("$MYAPPDATA", installed_folder);
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    SCREEN_MODE mode;
    mode.title = title;
    mode.width = width;
    mode.height = height;
    if (!create_main_window(mode))
        return false;
    reset_toolkit_state();
    start_font_system();
    return load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0);
}
