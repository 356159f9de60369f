// owned_file.h - the open and close pair of the file kinds a caller holds by
// pointer (data files, text files): one new, one delete, one way to fail.
#pragma once

#include <memory>

// A new FILE_KIND that open(file) succeeded on, or nullptr (nothing is left
// behind) when it failed.
template <typename FILE_KIND, typename OPEN> FILE_KIND *open_owned_file(OPEN open)
{
    auto file = std::make_unique<FILE_KIND>();
    return open(*file) ? file.release() : nullptr;
}

// Closes and deletes *file and clears the pointer; true for a null pointer,
// else what close() gave.
template <typename FILE_KIND> bool close_owned_file(FILE_KIND *&file)
{
    if (!file)
        return true;
    const bool ok = file->close();
    delete file;
    file = nullptr;
    return ok;
}
