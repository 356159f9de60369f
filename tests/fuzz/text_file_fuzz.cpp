// text_file_fuzz.cpp - the text-file reader on arbitrary bytes: the first
// byte picks the line buffer size, the rest is the file.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/folder.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FOLDER folder("$TEMP", true);
    if (size == 0)
        return 0;
    const int buffer_size = 2 + data[0];
    FILE *out = folder.open_file("wb", "fuzz_text.txt");
    if (!out)
        return 0;
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);

    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, "fuzz_text.txt", TEXT_FILE_READ);
    if (!file)
        return 0;
    std::vector<char> line(buffer_size);
    size_t lines = 0;
    while (file->read_line(line.data(), buffer_size)) {
        if (++lines > size * 4 + 16)
            __builtin_trap();   // every call must move on through the file
    }
    close_text_file(file);

    file = open_text_file(folder, "fuzz_text.txt", TEXT_FILE_READ);
    char c;
    while (file && file->read_char(&c)) {
    }
    close_text_file(file);
    return 0;
}
