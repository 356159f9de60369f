// picture_files.cpp - reading a PNG picture from a folder.
#include "faces/picture_files.h"

#include "platform/data_file.h"
#include "platform/image.h"

bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    return file && picture->read_png(file.get());
}
