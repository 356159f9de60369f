// gunzip_fuzz.cpp - any bytes through gunzip_file; a failure leaves no target.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/folder.h"
#include "utilities/tar_file.h"

namespace {

const std::string &scratch()
{
    static std::string path = [] {
        char name[] = "/tmp/kvrn_gunzip_fuzz_XXXXXX";
        return std::string(mkdtemp(name) ? name : "/tmp");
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
