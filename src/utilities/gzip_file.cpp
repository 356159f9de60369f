// gzip_file.cpp - compressing and decompressing whole files in the gzip
// format through zlib.
#include "utilities/tar_file.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>

bool gzip_file(const char *file_name, const FOLDER &folder, const char *target_name)
{
    if (!file_name || !file_name[0])
        return false;
    const std::string target = target_name ? target_name : std::string(file_name) + ".gz";
    if (target.empty() || target == file_name)
        return false;
    FILE *source = folder.open_file("rb", file_name);
    if (!source)
        return false;
    gzFile packed = gzopen(folder.native_path(target.c_str()).c_str(), "wb");
    if (!packed) {
        std::fclose(source);
        return false;
    }
    bool ok = true;
    char buffer[4096];
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, source);
        if (got > 0 && gzwrite(packed, buffer, static_cast<unsigned>(got)) != static_cast<int>(got)) {
            ok = false;
            break;
        }
        if (got < sizeof buffer) {
            ok = !std::ferror(source);
            break;
        }
    }
    std::fclose(source);
    // The close writes the last compressed bytes and the trailer.
    if (gzclose(packed) != Z_OK)
        ok = false;
    if (!ok)
        folder.delete_file(target.c_str());
    return ok;
}

bool gunzip_file(const char *target_name, const char *compressed_name, const FOLDER &folder)
{
    if (!target_name || !target_name[0] || !compressed_name || !compressed_name[0] ||
        std::strcmp(target_name, compressed_name) == 0)
        return false;
    gzFile packed = gzopen(folder.native_path(compressed_name).c_str(), "rb");
    if (!packed)
        return false;
    FILE *target = folder.open_file("wb", target_name);
    if (!target) {
        gzclose(packed);
        return false;
    }
    bool ok = true;
    char buffer[4095];
    for (;;) {
        const int got = gzread(packed, buffer, sizeof buffer);
        if (got < 0) {
            ok = false;
            break;
        }
        // zlib copies a file without a gzip header as it is: not ours to pass.
        if (gzdirect(packed)) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (std::fwrite(buffer, 1, static_cast<size_t>(got), target) != static_cast<size_t>(got)) {
            ok = false;
            break;
        }
    }
    // A stream cut off before its trailer reads to the end without -1; the
    // error state tells.
    int error = Z_OK;
    gzerror(packed, &error);
    if (error != Z_OK)
        ok = false;
    if (gzclose(packed) != Z_OK)
        ok = false;
    if (std::fclose(target) != 0)
        ok = false;
    if (!ok)
        folder.delete_file(target_name);
    return ok;
}
