// option_list.h - OPTION_LIST, numbered and named 16-bit options kept in a
// small text file that people edit by hand as well.
#pragma once

#include <cstdint>

#include "platform/folder.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

// One option. Options are known by their id; the name only documents them.
class OPTION_ITEM {
public:
    OPTION_ITEM(int32_t option_id, const char *option_name, int16_t option_value);

    VOND_STRING get_name() const { return name; }

    // Declared by the running program (add_option); never stored, so every
    // option read from a file starts unmarked.
    bool used = false;
    int32_t id = 0;
    VOND_STRING name;
    int16_t value = 0;
};

// The file: three header lines "-" + text, then per option a line of id,
// TAB, value, TAB, name. A line may carry several such triples; a run of
// TABs separates like one. Options the program does not know keep their
// place and value through a load and a save. Ids need not be unique: every
// lookup takes the first option of the id.
class OPTION_LIST {
public:
    static constexpr int HEADER_COUNT = 3;
    static constexpr int LINE_BUFFER_SIZE = 1024;   // longer lines read as several

    OPTION_LIST() = default;
    OPTION_LIST(const OPTION_LIST &) = delete;
    OPTION_LIST &operator=(const OPTION_LIST &) = delete;

    // Deletes the options; headers, folder and file name stay.
    void clear();
    // Whether the file exists there.
    bool set_file(const FOLDER &list_folder, const char *list_file_name);
    // Empties the list, then reads the file; false when it cannot be opened.
    bool load();
    // Writes the file whole, replacing the old one only once written; false
    // when it could not be.
    bool save();

    // Appends an option of that id when there is none, then marks the
    // option of the id used; an existing option keeps its name and value.
    void add_option(int32_t id, const char *option_name, int16_t default_value);
    // 0 when no option has the id (find_option tells that from a stored 0).
    int16_t get_value(int32_t id) const;
    // False, adding nothing, when no option has the id.
    bool set_value(int32_t id, int16_t value);
    OPTION_ITEM *find_option(int32_t id) const;

    VOND_STRING headers[HEADER_COUNT];
    FOLDER folder;
    VOND_STRING file_name;
    OWNED_PTRARRAY<OPTION_ITEM> options;

private:
    void read_line_options(const char *line);
};
