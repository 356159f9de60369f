// gunzip_fuzz.cpp - any bytes through gunzip_file; a failure leaves no target.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/folder.h"
#include "utilities/tar_file.h"

namespace {

const std::string &scratch()
{
    // Below TMPDIR when set: the unit tests replaying the corpus point it
    // into their scratch home.
    static std::string path = [] {
        const char *base = std::getenv("TMPDIR");
        std::string name = std::string(base && base[0] ? base : "/tmp") + "/kvrn_gunzip_fuzz_XXXXXX";
        return std::string(mkdtemp(name.data()) ? name.c_str() : "/tmp");
    }();
    return path;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FOLDER work;
    if (!work.set_from_existing_path(scratch().c_str()))
        return 0;
    if (FILE *file = std::fopen((scratch() + "/in.gz").c_str(), "wb")) {
        std::fwrite(bytes, 1, size, file);
        std::fclose(file);
    }
    const bool ok = gunzip_file("out", "in.gz", work);
    struct stat status;
    const bool target_exists = stat((scratch() + "/out").c_str(), &status) == 0;
    if (ok != target_exists)
        __builtin_trap();
    if (target_exists)
        unlink((scratch() + "/out").c_str());
    return 0;
}
