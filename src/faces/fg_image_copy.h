// fg_image_copy.h - pictures between the program's IMAGE and the kit's
// FG_IMAGE.
#pragma once

class IMAGE;
struct FG_IMAGE;

// The kit picture takes the image's size and pixels (0xAARRGGBB become the
// bytes R, G, B, A); outside the image's clip rectangle it takes the image
// code's default colour. Always true.
bool copy_image_to_fg_image(FG_IMAGE *fg_image, const IMAGE &image);
