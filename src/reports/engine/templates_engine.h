// templates_engine.h - TEMPLATES_ENGINE, one report template: a ".tpl"
// text with "[%NAME]" tokens, parsed once, filled by name and written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "reports/engine/template_token_name.h"

class DATA_FILE;

constexpr int TEMPLATE_TOKEN_LIMIT = 75;
constexpr int32_t TEMPLATE_WORK_BUFFER_STEP = 1024;
// Shipped templates are a few kilobytes; a file beyond this is no template.
constexpr int64_t TEMPLATE_FILE_LIMIT = 16 * 1024 * 1024;

// Where load_template_file looks: report templates in the league's or the
// user's "templates" folder, help templates below the user's "help".
constexpr int TEMPLATE_MODE_REPORT = 0;
constexpr int TEMPLATE_MODE_HELP = 1;

// The text format: "[%" opens a token when at least one character follows
// it; the name runs to the first "]" (or the end of the text). Any other
// "[" or "]" is text. The filled text is the text before the first token,
// then per token its value and the text after it; the markup never shows.
//
// Values keep their capacity when cleared, and the work buffer only grows,
// so a line template filled again and again stops allocating once its
// values have reached their largest size.
class TEMPLATES_ENGINE {
public:
    TEMPLATES_ENGINE();
    ~TEMPLATES_ENGINE();
    TEMPLATES_ENGINE(const TEMPLATES_ENGINE &) = delete;
    TEMPLATES_ENGINE &operator=(const TEMPLATES_ENGINE &) = delete;

    // Deletes a template made on the heap; null is ignored.
    static void destroy(TEMPLATES_ENGINE *engine);

    // The basic template of that number (template_cache.h) with its values
    // cleared, loading the basic templates when none are loaded. When they
    // cannot all be had, an empty template that the engine owns (until
    // clear_templates) stands in; null for a number outside the table.
    static TEMPLATES_ENGINE *load_template_from_cache(int number);

    // Finds the file (mode TEMPLATE_MODE_REPORT or TEMPLATE_MODE_HELP; see
    // the search in the .cpp) and loads it. A failed load shows its message
    // and leaves a template whose filled text is empty.
    bool load_template_file(const char *name, int mode = TEMPLATE_MODE_REPORT);
    // The load's second half on bytes already read: the white-space and
    // carriage-return options, then the token scan. More than
    // TEMPLATE_TOKEN_LIMIT tokens fail and leave the template empty.
    bool load_template_text(const char *name, const char *bytes, size_t length);

    // Every token of that name, compared ignoring case, gets a copy of the
    // value; false only for a null name or value. set_token puts the value
    // in as it stands (HTML pieces); set_text_token escapes it for HTML
    // first, for names, titles and any text a user typed.
    bool set_token(const char *name, const char *value);
    bool set_text_token(const char *name, const char *value);
    // The same for a name hashed beforehand ("TITLE"_token), and a value
    // whose length is known where it can be (a value holds no zero byte).
    bool set_token(const TEMPLATE_TOKEN_NAME &name, std::string_view value);
    bool set_text_token(const TEMPLATE_TOKEN_NAME &name, const char *value);
    bool set_text_token(const TEMPLATE_TOKEN_NAME &name, const std::string &value);
    // Picture tokens of several sizes: each token named base_name and at
    // most three more characters (TEAM_LOGO_40 for "TEAM_LOGO_") with a
    // size of 1 to 999 gets folder_text and the file name of that size
    // ("logo_40.png"; 150 is the plain file, an empty file "pixel.gif").
    // Without such a token, the token named base_name less its final "_"
    // gets folder_text and the file name. Returns the size read from the
    // last candidate token, 0 when there was none.
    int32_t set_image_token(const char *folder_text, const char *file_name, const char *base_name);
    void clear_token_values();
    // Appends the filled text to out and clears the values, for a piece
    // filled anew on every use: its text is put together in out itself,
    // not in the work buffer first. A template whose values are all empty
    // still builds and keeps its text in the work buffer.
    void append_filled_text_and_clear(std::string *out);
    // The text set_token of each name with its value (in the table's
    // order), then append_filled_text_and_clear, would append, put together
    // in out without the values passing through the slots: a line piece
    // filled anew for every player. Which slot takes which value is found
    // once for a table of names spelt in the code ("AB"_token), while this
    // text and the table's names stay; other names are looked for anew.
    void append_filled_with(const TEMPLATE_TOKEN_NAME *names, const std::string_view *values, size_t count,
                            std::string *out);
    // The filled text cut where the value of the template's one token of
    // that name goes, for a piece appended over and over with that value
    // alone: before, the value, then after make what append_filled_with
    // would append. False (nothing cut) when the template has no such
    // token or more than one, or holds a value. The views are valid until
    // the template changes.
    bool split_at_token(const TEMPLATE_TOKEN_NAME &name, std::string_view *before, std::string_view *after);
    // A text (zero-terminated at its length) as set_text_token would put it
    // in, escaped for HTML, for append_filled_with or beside split_at_token's
    // views: valid until the next escaped text of this template.
    std::string_view text_value(const char *text, size_t length);

    void rebuild_work_buffer();
    // The filled text, valid until the template changes or goes.
    const char *get_template_text();
    // The same text with its length, for a writer that appends it.
    std::string_view get_template_view();

    // Opens the file for writing in the folder, replacing it; null (logged)
    // when it cannot be made or its name is not a plain file name.
    static std::unique_ptr<DATA_FILE> open_target_file(const char *file_name, const FOLDER &folder);
    // Writes the filled text at the file's position. Without a file, appends
    // it to the target file in the target folder, made when missing; false
    // when nothing could be written.
    bool write_buffer_to_target_file(DATA_FILE *file);
    // Appends the filled text at the end of the open file; false without one.
    bool write_template(DATA_FILE *file);
    // Targets the league's news/html/temp folder and a file named for the
    // local time ("2024-01-05-14-30-09.html"), and opens it.
    std::unique_ptr<DATA_FILE> open_temp_target_file();
    FOLDER get_target_folder() const { return target_folder; }
    // Both folders back at the "$MYCUSTDATA" root.
    void reset_folders();

    // Load options, set before loading.
    uint8_t compress_flag = 1;   // collapse white space (with "compress_html" on)
    uint8_t cr_flag = 0;         // carriage returns become blanks

    VOND_STRING target_file_name;

    const VOND_STRING &name() const { return template_name; }
    // False after a failed load: the template stands in empty, so a writer
    // that must not go on without it can tell.
    bool is_loaded() const { return raw_text != nullptr; }
    const FOLDER &get_source_folder() const { return source_folder; }
    int token_count() const { return static_cast<int>(slots.size()); }
    const char *token_name(int slot) const { return slots[static_cast<size_t>(slot)].name; }
    bool is_dirty() const { return dirty; }
    // Bytes held: work buffer, raw text, leading literal and value capacities.
    double buffer_size() const;

private:
    // A token's value: its bytes keep their room when cleared. Texts up to
    // 15 bytes stay inside it, and the room grows as a std::string's does
    // (to the text's size, at least twice the old room), so the room the
    // templates report is a string's.
    class TOKEN_VALUE {
    public:
        void assign(std::string_view text);
        void clear() { length = 0; }
        bool empty() const { return length == 0; }
        size_t size() const { return length; }
        size_t capacity() const { return room; }
        const char *data() const { return heap ? heap.get() : inside; }

    private:
        void make_room(size_t size);

        static constexpr size_t INSIDE_ROOM = 15;
        char inside[INSIDE_ROOM + 1];
        std::unique_ptr<char[]> heap;
        size_t length = 0;
        size_t room = INSIDE_ROOM;
    };

    struct TOKEN_SLOT {
        const char *name = nullptr;      // inside raw_text
        uint32_t name_hash = 0;          // of the name ignoring ASCII case
        int32_t name_length = 0;
        int8_t next_in_bucket = -1;      // the next slot of the same bucket, -1 after the last
        // A literal name found to be this slot's: the same address is the
        // same bytes, so it matches again without a comparison.
        const char *literal_name = nullptr;
        TOKEN_VALUE value;
        const char *segment = nullptr;   // the text after the token, inside raw_text
        int32_t segment_length = 0;
    };

    bool find_source_folder(int mode);
    bool scan_tokens(int32_t length);
    void make_empty();
    bool fill_token(const TEMPLATE_TOKEN_NAME &name, std::string_view value);
    bool set_text_token_of(const TEMPLATE_TOKEN_NAME &name, const char *text, size_t length);
    // The filled text's length without the closing zero; then the text
    // written from out on, the values cleared behind it when asked.
    int64_t filled_length(bool framed) const;
    char *write_filled(char *out, bool framed, bool clear_values);
    char *write_frame(char *out, const char *opening) const;
    // For each slot the number of the table's name that sets it, -1 for none.
    const int32_t *values_of_slots(const TEMPLATE_TOKEN_NAME *names, size_t count);

    bool dirty = true;
    // Whether the work buffer holds the debug comments around the text.
    bool built_framed = false;
    VOND_STRING template_name;
    std::unique_ptr<char[]> raw_text;
    int32_t raw_size = 0;
    const char *leading = "";
    int32_t leading_length = 0;
    // The text's length less the values' (the leading text and every
    // segment), and the values' own, kept as each is set or cleared: a
    // piece filled over and over is measured without a walk of its slots.
    int64_t literal_length = 0;
    int64_t values_length = 0;
    std::vector<TOKEN_SLOT> slots;
    // The first slot of each bucket of name hashes, -1 for none: a token is
    // looked for along its bucket's slots, not along all of them.
    static constexpr uint32_t TOKEN_BUCKETS = 128;
    int8_t first_in_bucket[TOKEN_BUCKETS];
    FOLDER source_folder;
    FOLDER target_folder;
    std::unique_ptr<char[]> work_buffer;
    int32_t work_capacity = 0;
    int32_t work_length = 0;
    VOND_STRING escape_scratch;   // set_text_token's, so it allocates only to grow
    // The last table of names append_filled_with took, by its names' texts
    // (a literal's address is its bytes), and the value each slot took:
    // forgotten with the slots when the template is loaded again.
    bool names_mapped = false;
    std::vector<const char *> mapped_names;
    std::vector<int32_t> mapped_value_of_slot;
};

// Closes and frees the file when there is one; always true.
bool close_template_target_file(std::unique_ptr<DATA_FILE> &file);

// Told of every token a writer sets on any template (the template lint);
// image_base marks a set_image_token base name. Null stops it.
using TEMPLATE_TOKEN_OBSERVER = void (*)(const TEMPLATES_ENGINE &engine, const char *name,
                                         bool image_base);
void set_template_token_observer(TEMPLATE_TOKEN_OBSERVER observer);
TEMPLATE_TOKEN_OBSERVER template_token_observer();
