// widget_images.h - the folder (symbolic) where widgets look for the state
// images their style names; the skin loader sets it to the skin's "images".
#pragma once

// Empty until set: widgets then find no state images.
const char *widget_image_folder();
void set_widget_image_folder(const char *folder);
