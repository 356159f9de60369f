// picture_files.h - a PNG picture of a folder, read the one way the face
// system reads them.
#pragma once

class FOLDER;
class IMAGE;

// False when the file is missing or is no readable PNG.
bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture);
