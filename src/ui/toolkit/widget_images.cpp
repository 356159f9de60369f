// widget_images.cpp - the folder of the widgets' state images.
#include "ui/toolkit/widget_images.h"

#include <string>

namespace {

std::string &folder_text()
{
    static std::string folder;
    return folder;
}

}  // namespace

const char *widget_image_folder()
{
    return folder_text().empty() ? nullptr : folder_text().c_str();
}

void set_widget_image_folder(const char *folder)
{
    folder_text() = folder ? folder : "";
}
