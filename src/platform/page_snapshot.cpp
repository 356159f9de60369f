// page_snapshot.cpp - the screen as a JPEG for the page server.
#include "platform/page_server.h"

#include <cstdio>

#include "platform/drawing.h"
#include "platform/image.h"

int32_t read_snapshot_file(const FOLDER &folder, char *buffer)
{
    if (!buffer)
        return 0;
    FILE *file = folder.open_file("rb", "~tmp.jpg");
    if (!file)
        return 0;
    int32_t size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        if (length > 0 && length < PAGE_BODY_BUFFER_SIZE && std::fseek(file, 0, SEEK_SET) == 0
            && std::fread(buffer, 1, size_t(length), file) == size_t(length))
            size = int32_t(length);
    }
    std::fclose(file);
    return size;
}

int32_t save_screen_snapshot(char *buffer)
{
    IMAGE *screen = drawing_target ? drawing_target : get_screen_image();
    FOLDER folder;
    if (!buffer || !screen || !folder.set_path("$TEMP", true))
        return 0;
    int32_t size = 0;
    if (screen->save_jpeg_file(folder, "~tmp.jpg", 95, true))
        size = read_snapshot_file(folder, buffer);
    folder.delete_file("~tmp.jpg");
    return size;
}
