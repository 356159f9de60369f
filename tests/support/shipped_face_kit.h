// shipped_face_kit.h - the face system started on the shipped face kit and
// jersey styles, copied into the test home's custom data, drawn without a
// display.
#pragma once

#include <filesystem>
#include <string>

#include "faces/face_startup.h"
#include "faces/opengl/offscreen_gl.h"
#include "platform/folder.h"
#include "support/source_data.h"

// The custom data folder the kit went into.
inline std::string start_shipped_face_system()
{
    namespace fs = std::filesystem;
    const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
    fs::copy(source_data_folder() + "/faces", custom + "/faces", fs::copy_options::recursive);
    fs::copy(source_data_folder() + "/jerseys", custom + "/jerseys", fs::copy_options::recursive);
    fg_opengl_without_display = true;
    const char *arguments[] = {"kvrn13"};
    start_face_system(1, const_cast<char **>(arguments));
    return custom;
}
