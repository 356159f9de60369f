// owned_file.h - the open and close pair of the file kinds a caller holds
// (data files, text files): one way to open, one way to close and fail.
#pragma once

#include <memory>

// A new FILE_KIND that open(file) succeeded on, or null (nothing is left
// behind) when it failed.
template <typename FILE_KIND, typename OPEN> std::unique_ptr<FILE_KIND> open_owned_file(OPEN open)
{
    auto file = std::make_unique<FILE_KIND>();
    if (!open(*file))
        return nullptr;
    return file;
}

// Closes and deletes the file and clears the pointer; true for a null
// pointer, else what close() gave.
template <typename FILE_KIND> bool close_owned_file(std::unique_ptr<FILE_KIND> &file)
{
    if (!file)
        return true;
    const bool ok = file->close();
    file.reset();
    return ok;
}
