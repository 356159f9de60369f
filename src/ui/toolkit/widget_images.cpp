// widget_images.cpp - the folder of the widgets' state images.
#include "ui/toolkit/widget_images.h"

#include <string>

#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/image_cache.h"

namespace {

// Holds the one folder string widgets share for their state images, and loads an image's base and
// per-state frame sets into the image cache ahead of use.
std::string &folder_text()
{
    static std::string folder;
    return folder;
}

}  // namespace

const char *const WIDGET_STATE_SUFFIXES[WIDGET_STATE_IMAGE_COUNT] = {
    "_up", "_down", "_disabled", "_over", "_active_up", "_active_down", "_active_disabled",
    "_active_over", "_highlighted", "_flashing", "_dragging",
};

const char *widget_image_folder()
{
    // The pointer refers into the shared string, so a later set_widget_image_folder can invalidate
    // it.
    return folder_text().empty() ? nullptr : folder_text().c_str();
}

void set_widget_image_folder(const char *folder)
{
    // Null clears the folder, and widget_image_folder then returns null again.
    folder_text() = folder ? folder : "";
}

void cache_widget_state_images(const char *image_name, const char *folder)
{
    if (!image_name || !*image_name || !folder)
        return;
    const std::string name = image_name;
    FRAME_IMAGE_SET set;
    set.load(image_name, folder, IMAGE_LOAD_NULL_ON_FAILURE);
    for (const char *suffix : WIDGET_STATE_SUFFIXES)
        set.load((name + suffix).c_str(), folder, IMAGE_LOAD_NULL_ON_FAILURE);
}
