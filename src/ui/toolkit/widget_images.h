// widget_images.h - the folder (symbolic) where widgets look for the state
// images their style names; the skin loader sets it to the skin's "images".
#pragma once

// Empty until set: widgets then find no state images.
const char *widget_image_folder();
void set_widget_image_folder(const char *folder);

// A widget whose style names image_name looks for the frame set image_name
// and one per state, image_name + WIDGET_STATE_SUFFIXES[state].
constexpr int WIDGET_STATE_IMAGE_COUNT = 11;
extern const char *const WIDGET_STATE_SUFFIXES[WIDGET_STATE_IMAGE_COUNT];

// Loads every one of those sets found in folder into the image cache and
// lets them go again. Compiling does it for each style, so that a skin read
// back from its compiled file, whose widgets look in the cache only, finds
// the same state images as the freshly compiled one.
void cache_widget_state_images(const char *image_name, const char *folder);
