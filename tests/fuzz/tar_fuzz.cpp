// tar_fuzz.cpp - any bytes as a tar archive, unpacked into a scratch folder;
// nothing may appear beside that folder.
#include <dirent.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/folder.h"
#include "utilities/tar_file.h"

namespace {

const std::string &tar_scratch()
{
    // Below TMPDIR when set: the unit tests replaying the corpus point it
    // into their scratch home.
    static std::string path = [] {
        const char *base = std::getenv("TMPDIR");
        std::string name = std::string(base && base[0] ? base : "/tmp") + "/kvrn_tar_fuzz_XXXXXX";
        return std::string(mkdtemp(name.data()) ? name.c_str() : "/tmp");
    }();
    return path;
}

int entry_count(const std::string &path)
{
    int count = 0;
    if (DIR *dir = opendir(path.c_str())) {
        while (dirent *entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FOLDER work;
    if (!work.set_from_existing_path(tar_scratch().c_str()))
        return 0;
    if (FILE *file = std::fopen((tar_scratch() + "/in.tar").c_str(), "wb")) {
        std::fwrite(bytes, 1, size, file);
        std::fclose(file);
    }
    FOLDER out = work;
    if (!out.enter_subfolder("out", true))
        return 0;
    TAR_FILE tar;
    if (tar.open_archive("in.tar", work)) {
        tar.unpack_archive(out);
        tar.close();
    }
    if (entry_count(tar_scratch()) != 2)
        __builtin_trap();   // something was written beside the target
    work.empty_subfolder("out");
    return 0;
}
