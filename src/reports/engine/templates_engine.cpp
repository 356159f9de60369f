// templates_engine.cpp - loading, filling and writing one report template.
#include "reports/engine/templates_engine.h"

#include <strings.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <iterator>
#include <new>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "platform/data_file.h"
#include "platform/text_encoding.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *TEMPLATES_FOLDER = "templates";
constexpr const char *DEBUG_START = "<!-- start of ";
constexpr const char *DEBUG_END = "<!-- end of ";
constexpr const char *DEBUG_CLOSE = " -->";
// The two comment frames without the name: "<!-- start of " " -->" and
// "<!-- end of " " -->".
constexpr int64_t DEBUG_FRAME_LENGTH = 34;

TEMPLATE_TOKEN_OBSERVER token_observer = nullptr;

char ascii_lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The bytes of name from at to its size (one to seven) as a word, the
// first in the lowest byte and zeros above the last. Read in whole loads
// that stay inside the name: the last eight bytes shifted down when the
// name is as long, else two loads of a half-size that overlap, their
// common bytes the same.
uint64_t tail_word(const char *name, size_t at, size_t size)
{
    static_assert(std::endian::native == std::endian::little, "the loads put the first byte lowest");
    const size_t count = size - at;
    if (size >= sizeof(uint64_t)) {
        uint64_t last;
        std::memcpy(&last, name + size - sizeof last, sizeof last);
        return last >> (8 * (sizeof last - count));
    }
    const auto load = [name](size_t from, auto word) {
        std::memcpy(&word, name + from, sizeof word);
        return static_cast<uint64_t>(word);
    };
    if (count >= 4)
        return load(at, uint32_t{}) | (load(size - 4, uint32_t{}) << (8 * (count - 4)));
    if (count >= 2)
        return load(at, uint16_t{}) | (load(size - 2, uint16_t{}) << (8 * (count - 2)));
    return load(at, uint8_t{});
}

// A hash of the name with ASCII letters lowered, as strcasecmp compares
// them (the program keeps the "C" locale): equal names ignoring case hash
// equal, so a token is looked for only among the slots of its hash. A
// page sets about a thousand tokens, so the name is taken eight bytes at a
// time; the words are those template_token_hash::of takes byte by byte.
uint32_t token_name_hash(const char *name, size_t size)
{
    uint64_t hash = template_token_hash::START;
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= size; at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, name + at, sizeof word);
        hash = template_token_hash::mixed(hash, word);
    }
    if (at < size)
        hash = template_token_hash::mixed(hash, tail_word(name, at, size));
    return template_token_hash::finished(hash);
}

TEMPLATE_TOKEN_NAME hashed_name(const char *name)
{
    const size_t size = std::strlen(name);
    return {name, static_cast<int32_t>(size), token_name_hash(name, size)};
}

// strcasecmp(a, b) == 0 in the "C" locale, for two names of that length.
// A page sets about a thousand tokens and nearly every compare is of a
// slot whose hash has matched, mostly spelt as the template spells it.
bool same_name_ignoring_case(const char *a, const char *b, int32_t length)
{
    if (std::memcmp(a, b, static_cast<size_t>(length)) == 0)
        return true;
    for (int32_t i = 0; i < length; ++i)
        if (a[i] != b[i] && ascii_lowered(a[i]) != ascii_lowered(b[i]))
            return false;
    return true;
}

bool is_white_space(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte == ' ' || (byte >= 9 && byte <= 13);
}

// Collapses white space from in into out (which holds length bytes) and
// returns the new length. The first character stays as it is; each later
// run becomes one blank, or nothing between ">" and "<"; a run at the end
// is one blank; then trailing pairs of white space lose their last one.
int32_t compress_white_space(const char *in, int32_t length, char *out)
{
    if (length <= 0)
        return 0;
    int32_t written = 0;
    out[written++] = in[0];
    int32_t i = 1;
    while (i < length) {
        if (!is_white_space(in[i])) {
            out[written++] = in[i++];
            continue;
        }
        int32_t end = i;
        bool breaks_line = false;
        for (; end < length && is_white_space(in[end]); ++end)
            breaks_line |= in[end] == '\n' || in[end] == '\r';
        // A line break between two tags only lays the template out; blanks
        // within a line between two tags are a gap the page shows
        // ("<span>MAL</span> <a>MAJOR AMERICAN LEAGUE</a>").
        if (end == length || !(in[i - 1] == '>' && in[end] == '<' && breaks_line))
            out[written++] = ' ';
        i = end;
    }
    while (written > 2 && is_white_space(out[written - 1]) && is_white_space(out[written - 2]))
        --written;
    return written;
}

// The decimal number at the start of text, as the size of a picture token:
// white space and a sign may lead, digits are read up to the first other
// character; 0 when there are none. Texts here are at most three long.
int32_t read_token_number(const char *text)
{
    while (is_white_space(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int32_t number = 0;
    for (; *text >= '0' && *text <= '9' && number < 100000; ++text)
        number = number * 10 + (*text - '0');
    return negative ? -number : number;
}

// The pages are 8-bit: a character the program keeps as a run (one that
// Windows-1252 lacks) becomes a numeric character reference.
void write_runs_as_references(VOND_STRING *text)
{
    if (!std::strchr(text->c_str(), RUN_MARK))
        return;
    std::string page;
    for_each_internal_character(text->c_str(), [&page](uint32_t code_point) {
        const int byte = cp1252_from_unicode(code_point);
        if (byte > 0)
            page += static_cast<char>(byte);
        else
            page += "&#" + std::to_string(code_point) + ";";
    });
    text->set(page.c_str());
}

// A page's pieces and values are mostly a few bytes long: those are
// copied in whole loads without a call, two overlapping where the length
// is odd, every load and store inside the texts.
inline void copy_bytes(char *out, const char *text, size_t length)
{
    const auto copy_two = [out, text, length](auto word) {
        std::memcpy(&word, text, sizeof word);
        std::memcpy(out, &word, sizeof word);
        std::memcpy(&word, text + length - sizeof word, sizeof word);
        std::memcpy(out + length - sizeof word, &word, sizeof word);
    };
    if (length > 16)
        std::memcpy(out, text, length);
    else if (length >= 8)
        copy_two(uint64_t{});
    else if (length >= 4)
        copy_two(uint32_t{});
    else if (length >= 2)
        copy_two(uint16_t{});
    else if (length == 1)
        *out = *text;
}

int decimal_digits(int32_t number)
{
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

void set_template_token_observer(TEMPLATE_TOKEN_OBSERVER observer)
{
    token_observer = observer;
}

TEMPLATE_TOKEN_OBSERVER template_token_observer()
{
    return token_observer;
}

TEMPLATES_ENGINE::TEMPLATES_ENGINE()
    : work_buffer(new char[TEMPLATE_WORK_BUFFER_STEP]), work_capacity(TEMPLATE_WORK_BUFFER_STEP)
{
    work_buffer[0] = 0;
    std::fill(std::begin(first_in_bucket), std::end(first_in_bucket), int8_t{-1});
    reset_folders();
}

TEMPLATES_ENGINE::~TEMPLATES_ENGINE() = default;

void TEMPLATES_ENGINE::destroy(TEMPLATES_ENGINE *engine)
{
    delete engine;
}

void TEMPLATES_ENGINE::reset_folders()
{
    FOLDER root;
    if (root.set("$MYCUSTDATA", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS)) {
        source_folder = root;
        target_folder = root;
    }
}

// Report templates come from the loaded league's own "templates" folder
// when it has one (never made here), else from "$MYCUSTDATA/templates",
// made when missing. Help templates come from "$MYCUSTDATA", then "help"
// and "templates" below it as far as they exist.
bool TEMPLATES_ENGINE::find_source_folder(int mode)
{
    FOLDER folder;
    if (mode == TEMPLATE_MODE_REPORT) {
        if (app_state.database && app_state.database->open_league_folder(&folder)
            && folder.enter_subfolder(TEMPLATES_FOLDER, false)) {
            source_folder = folder;
            return true;
        }
        if (!folder.set_path("$MYCUSTDATA/templates",
                             FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
            return false;
        source_folder = folder;
        return true;
    }
    if (!folder.set("$MYCUSTDATA", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        return false;
    for (const char *level : {"help", TEMPLATES_FOLDER}) {
        FOLDER below = folder;
        if (below.enter_subfolder(level, false))
            folder = below;
    }
    source_folder = folder;
    return true;
}

bool TEMPLATES_ENGINE::load_template_file(const char *name, int mode)
{
    template_name = name ? name : "";
    make_empty();
    if (!find_source_folder(mode)) {
        error_msgbox("TEMPLATES_ENGINE::load_template_file - cannot open templates folder");
        return false;
    }
    const std::string cannot_open =
        std::string("TEMPLATES_ENGINE::load_template_file - cannot open template file ")
        + template_name.c_str();
    // A template name never leaves its folder.
    std::unique_ptr<DATA_FILE> file = is_plain_league_folder_name(name)
        ? open_data_file(source_folder, name, DATA_FILE_READ, 0) : nullptr;
    if (!file) {
        error_msgbox(cannot_open.c_str());
        return false;
    }
    const int32_t length = file->size();
    std::unique_ptr<char[]> bytes;
    if (length >= 0 && length <= TEMPLATE_FILE_LIMIT)
        bytes.reset(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    const bool read = bytes && file->read(bytes.get(), length) == length;
    close_data_file(file);
    if (!read) {
        error_msgbox(cannot_open.c_str());
        return false;
    }
    return load_template_text(name, bytes.get(), static_cast<size_t>(length));
}

bool TEMPLATES_ENGINE::load_template_text(const char *name, const char *bytes, size_t length)
{
    template_name = name ? name : "";
    make_empty();
    if (length > static_cast<size_t>(TEMPLATE_FILE_LIMIT) || (!bytes && length > 0))
        return false;
    auto text = std::unique_ptr<char[]>(new (std::nothrow) char[length + 1]);
    if (!text)
        return false;
    auto size = static_cast<int32_t>(length);
    if (app_state.compress_report_html && compress_flag)
        size = compress_white_space(bytes, size, text.get());
    else if (length > 0)
        std::memcpy(text.get(), bytes, length);
    text[static_cast<size_t>(size)] = 0;
    if (cr_flag)
        for (int32_t i = 0; i < size; ++i)
            if (text[static_cast<size_t>(i)] == '\r')
                text[static_cast<size_t>(i)] = ' ';
    raw_text = std::move(text);
    raw_size = static_cast<int32_t>(length) + 1;
    if (!scan_tokens(size)) {
        make_empty();
        error_msgbox((std::string("TEMPLATES_ENGINE::load_template_file - number of tokens exceeds "
                                  "array size in ") + template_name.c_str()).c_str());
        return false;
    }
    return true;
}

// One pass over the text: each token's "[" and "]" become zero bytes, so
// every name and literal piece is a zero-terminated text in place.
bool TEMPLATES_ENGINE::scan_tokens(int32_t length)
{
    char *text = raw_text.get();
    bool inside = false;
    for (int32_t i = 0; i < length; ++i) {
        if (inside) {
            if (text[i] == ']') {
                text[i] = 0;
                inside = false;
                slots.back().segment = text + i + 1;
            }
            continue;
        }
        if (text[i] == '[' && i + 2 < length && text[i + 1] == '%') {
            if (slots.size() == TEMPLATE_TOKEN_LIMIT)
                return false;
            text[i] = 0;
            slots.emplace_back();
            slots.back().name = text + i + 2;
            inside = true;
            ++i;
        }
    }
    leading = text;
    leading_length = static_cast<int32_t>(std::strlen(text));
    literal_length = leading_length;
    values_length = 0;
    for (TOKEN_SLOT &slot : slots) {
        const TEMPLATE_TOKEN_NAME hashed = hashed_name(slot.name);
        slot.name_hash = hashed.hash;
        slot.name_length = hashed.length;
        slot.segment_length = slot.segment ? static_cast<int32_t>(std::strlen(slot.segment)) : 0;
        if (slot.segment_length == 0)
            slot.segment = nullptr;
        literal_length += slot.segment_length;
    }
    // Each bucket's slots in the template's order, linked from the last.
    static_assert(TEMPLATE_TOKEN_LIMIT <= INT8_MAX, "a slot's number fits its link");
    std::fill(std::begin(first_in_bucket), std::end(first_in_bucket), int8_t{-1});
    for (size_t i = slots.size(); i-- > 0;) {
        int8_t &first = first_in_bucket[slots[i].name_hash % TOKEN_BUCKETS];
        slots[i].next_in_bucket = first;
        first = static_cast<int8_t>(i);
    }
    dirty = true;
    return true;
}

void TEMPLATES_ENGINE::make_empty()
{
    slots.clear();
    names_mapped = false;
    std::fill(std::begin(first_in_bucket), std::end(first_in_bucket), int8_t{-1});
    raw_text.reset();
    raw_size = 0;
    leading = "";
    leading_length = 0;
    literal_length = 0;
    values_length = 0;
    dirty = true;
}

// The room grows as a string's does; the old bytes need not move, as the
// value is replaced whole.
void TEMPLATES_ENGINE::TOKEN_VALUE::make_room(size_t size)
{
    const size_t grown = std::max(size, 2 * room);
    heap.reset(new char[grown + 1]);
    room = grown;
}

// A page sets about a thousand values, mostly short ones into their old
// room: a copy and no more, inside the set.
[[gnu::always_inline]] inline void TEMPLATES_ENGINE::TOKEN_VALUE::assign(std::string_view text)
{
    if (text.size() > room)
        make_room(text.size());
    copy_bytes(heap ? heap.get() : inside, text.data(), text.size());
    length = text.size();
}

// Inside set_token: the name is looked for about a thousand times a page.
[[gnu::always_inline]] inline bool TEMPLATES_ENGINE::fill_token(const TEMPLATE_TOKEN_NAME &name, std::string_view value)
{
    for (int8_t i = first_in_bucket[name.hash % TOKEN_BUCKETS]; i >= 0;) {
        TOKEN_SLOT &slot = slots[static_cast<size_t>(i)];
        i = slot.next_in_bucket;
        if (slot.name_hash == name.hash && slot.name_length == name.length
            && (slot.literal_name == name.text || same_name_ignoring_case(slot.name, name.text, name.length))) {
            if (name.is_literal)
                slot.literal_name = name.text;
            values_length += static_cast<int64_t>(value.size()) - static_cast<int64_t>(slot.value.size());
            slot.value.assign(value);
            dirty = true;
        }
    }
    return true;
}

bool TEMPLATES_ENGINE::set_token(const TEMPLATE_TOKEN_NAME &name, std::string_view value)
{
    if (token_observer)
        token_observer(*this, name.text, false);
    return fill_token(name, value);
}

bool TEMPLATES_ENGINE::set_token(const char *name, const char *value)
{
    if (!name || !value)
        return false;
    return set_token(hashed_name(name), value);
}

// The text is zero-terminated at its length: strpbrk finds the characters
// to escape faster than a walk of the bytes.
std::string_view TEMPLATES_ENGINE::text_value(const char *text, size_t length)
{
    static_assert(RUN_MARK == '\x01', "the plain test below names the run mark");
    // Most names and numbers hold nothing to escape: they go in as they stand.
    if (!std::strpbrk(text, "\"%&'<>\x01"))
        return {text, length};
    escape_scratch.set(text);
    escape_scratch.escape_html();
    write_runs_as_references(&escape_scratch);
    return escape_scratch.c_str();
}

bool TEMPLATES_ENGINE::set_text_token_of(const TEMPLATE_TOKEN_NAME &name, const char *text, size_t length)
{
    return set_token(name, text_value(text, length));
}

bool TEMPLATES_ENGINE::set_text_token(const TEMPLATE_TOKEN_NAME &name, const char *value)
{
    if (!value)
        return false;
    return set_text_token_of(name, value, std::strlen(value));
}

bool TEMPLATES_ENGINE::set_text_token(const TEMPLATE_TOKEN_NAME &name, const std::string &value)
{
    return set_text_token_of(name, value.c_str(), value.size());
}

bool TEMPLATES_ENGINE::set_text_token(const char *name, const char *value)
{
    if (!name || !value)
        return false;
    return set_text_token(hashed_name(name), value);
}

int32_t TEMPLATES_ENGINE::set_image_token(const char *folder_text, const char *file_name,
                                          const char *base_name)
{
    if (!folder_text || !file_name || !base_name)
        return 0;
    if (token_observer)
        token_observer(*this, base_name, true);
    const size_t base_length = std::strlen(base_name);
    // The file name is the user's: escaped, as the value sits in an attribute.
    const auto escaped = [this](const std::string &path) {
        escape_scratch.set(path.c_str());
        escape_scratch.escape_html();
        return escape_scratch.c_str();
    };
    int32_t number = 0;
    // A page's other slots mostly differ at their first letter: they are
    // passed over without a call.
    const int first = std::tolower(static_cast<unsigned char>(base_name[0]));
    for (TOKEN_SLOT &slot : slots) {
        if (base_length > 0 && std::tolower(static_cast<unsigned char>(slot.name[0])) != first)
            continue;
        if (strncasecmp(slot.name, base_name, base_length) != 0)
            continue;
        const char *size_text = slot.name + base_length;
        if (std::strlen(size_text) > 3)
            continue;
        number = read_token_number(size_text);
        if (number < 1 || number > 999)
            continue;
        std::string path = folder_text;
        if (!file_name[0]) {
            // The blank is the images folder's own: no logo folder holds one.
            const size_t images = path.find("images/");
            if (images != std::string::npos)
                path.resize(images + std::strlen("images/"));
            path += "pixel.gif";
        } else if (number == 150) {
            path += file_name;
        } else {
            std::string sized = file_name;
            const size_t dot = sized.rfind('.');
            const std::string suffix = "_" + std::string(size_text, static_cast<size_t>(decimal_digits(number)));
            sized.insert(dot == std::string::npos ? sized.size() : dot, suffix);
            path += sized;
        }
        const char *value = escaped(path);
        values_length += static_cast<int64_t>(std::strlen(value)) - static_cast<int64_t>(slot.value.size());
        slot.value.assign(value);
        dirty = true;
    }
    if (number < 1) {
        std::string plain(base_name);
        if (!plain.empty() && plain.back() == '_')
            plain.pop_back();
        fill_token(hashed_name(plain.c_str()), escaped(std::string(folder_text) + file_name));
    }
    return number;
}

// A template whose values were empty already keeps its built text: the
// pieces without tokens of their own are filled once, not on every use.
void TEMPLATES_ENGINE::clear_token_values()
{
    if (values_length == 0)
        return;
    for (TOKEN_SLOT &slot : slots)
        slot.value.clear();
    values_length = 0;
    dirty = true;
}

int64_t TEMPLATES_ENGINE::filled_length(bool framed) const
{
    int64_t length = literal_length + values_length;
    if (framed)
        length += DEBUG_FRAME_LENGTH + 2 * static_cast<int64_t>(template_name.length());
    return length;
}

char *TEMPLATES_ENGINE::write_frame(char *out, const char *opening) const
{
    for (const char *text : {opening, template_name.c_str(), DEBUG_CLOSE}) {
        const size_t length = std::strlen(text);
        copy_bytes(out, text, length);
        out += length;
    }
    return out;
}

char *TEMPLATES_ENGINE::write_filled(char *out, bool framed, bool clear_values)
{
    const auto put = [&out](const char *text, size_t length) {
        copy_bytes(out, text, length);
        out += length;
    };
    if (framed)
        out = write_frame(out, DEBUG_START);
    put(leading, static_cast<size_t>(leading_length));
    for (TOKEN_SLOT &slot : slots) {
        put(slot.value.data(), slot.value.size());
        if (clear_values)
            slot.value.clear();
        if (slot.segment_length > 0)
            put(slot.segment, static_cast<size_t>(slot.segment_length));
    }
    if (clear_values)
        values_length = 0;
    if (framed)
        out = write_frame(out, DEBUG_END);
    return out;
}

void TEMPLATES_ENGINE::rebuild_work_buffer()
{
    const bool framed = app_state.debug_report_templates;
    const int64_t needed = filled_length(framed);
    if (needed >= work_capacity) {
        int64_t capacity = work_capacity;
        while (capacity <= needed)
            capacity += TEMPLATE_WORK_BUFFER_STEP;
        char *grown = capacity <= INT32_MAX ? new (std::nothrow) char[static_cast<size_t>(capacity)] : nullptr;
        if (!grown) {
            error_msgbox("TEMPLATES_ENGINE::rebuild_work_buffer - could not reallocate work buffer");
            return;
        }
        work_buffer.reset(grown);
        work_capacity = static_cast<int32_t>(capacity);
    }
    char *out = write_filled(work_buffer.get(), framed, false);
    *out = 0;
    work_length = static_cast<int32_t>(out - work_buffer.get());
    built_framed = framed;
    dirty = false;
}

// A line piece is filled, taken and emptied over and over: its text goes
// once, straight into the page's text, and the emptying rides along.
void TEMPLATES_ENGINE::append_filled_text_and_clear(std::string *out)
{
    const bool framed = app_state.debug_report_templates;
    if (values_length == 0 || (!dirty && built_framed == framed)) {
        out->append(get_template_view());
        clear_token_values();
        return;
    }
    const size_t at = out->size();
    out->resize(at + static_cast<size_t>(filled_length(framed)));
    write_filled(out->data() + at, framed, true);
    // The work buffer holds older values (with the frames changed it may not
    // be marked so yet): built again when next asked.
    dirty = true;
}

const int32_t *TEMPLATES_ENGINE::values_of_slots(const TEMPLATE_TOKEN_NAME *names, size_t count)
{
    // A runtime name's buffer may hold another name by now: only literals
    // are known by their address.
    bool kept = names_mapped && mapped_names.size() == count;
    for (size_t i = 0; kept && i < count; ++i)
        kept = names[i].is_literal && names[i].text == mapped_names[i];
    if (kept)
        return mapped_value_of_slot.data();
    // Each slot takes the last of the names that is its own, as the same
    // names set one after another would leave it.
    mapped_names.clear();
    mapped_value_of_slot.assign(slots.size(), -1);
    for (size_t i = 0; i < count; ++i) {
        const TEMPLATE_TOKEN_NAME &name = names[i];
        mapped_names.push_back(name.text);
        for (int8_t s = first_in_bucket[name.hash % TOKEN_BUCKETS]; s >= 0;) {
            const TOKEN_SLOT &slot = slots[static_cast<size_t>(s)];
            if (slot.name_hash == name.hash && slot.name_length == name.length
                && same_name_ignoring_case(slot.name, name.text, name.length))
                mapped_value_of_slot[static_cast<size_t>(s)] = static_cast<int32_t>(i);
            s = slot.next_in_bucket;
        }
    }
    names_mapped = true;
    return mapped_value_of_slot.data();
}

void TEMPLATES_ENGINE::append_filled_with(const TEMPLATE_TOKEN_NAME *names, const std::string_view *values,
                                          size_t count, std::string *out)
{
    if (token_observer)
        for (size_t i = 0; i < count; ++i)
            token_observer(*this, names[i].text, false);
    const int32_t *value_of_slot = values_of_slots(names, count);
    const auto value_in = [&](size_t s) {
        const int32_t value = value_of_slot[s];
        return value >= 0 ? values[value] : std::string_view(slots[s].value.data(), slots[s].value.size());
    };
    const bool framed = app_state.debug_report_templates;
    int64_t length = literal_length;
    if (framed)
        length += DEBUG_FRAME_LENGTH + 2 * static_cast<int64_t>(template_name.length());
    for (size_t s = 0; s < slots.size(); ++s)
        length += static_cast<int64_t>(value_in(s).size());
    const size_t at = out->size();
    out->resize(at + static_cast<size_t>(length));
    char *put = out->data() + at;
    if (framed)
        put = write_frame(put, DEBUG_START);
    copy_bytes(put, leading, static_cast<size_t>(leading_length));
    put += leading_length;
    for (size_t s = 0; s < slots.size(); ++s) {
        const std::string_view value = value_in(s);
        copy_bytes(put, value.data(), value.size());
        put += value.size();
        copy_bytes(put, slots[s].segment, static_cast<size_t>(slots[s].segment_length));
        put += slots[s].segment_length;
    }
    if (framed)
        write_frame(put, DEBUG_END);
    clear_token_values();
}

bool TEMPLATES_ENGINE::split_at_token(const TEMPLATE_TOKEN_NAME &name, std::string_view *before,
                                      std::string_view *after)
{
    if (token_observer)
        token_observer(*this, name.text, false);
    if (values_length != 0)
        return false;
    int64_t offset = -1;
    int64_t segments_before = 0;
    for (const TOKEN_SLOT &slot : slots) {
        if (slot.name_hash == name.hash && slot.name_length == name.length
            && same_name_ignoring_case(slot.name, name.text, name.length)) {
            if (offset >= 0)
                return false;
            offset = leading_length + segments_before;
        }
        segments_before += slot.segment_length;
    }
    if (offset < 0)
        return false;
    const std::string_view text = get_template_view();
    if (built_framed)
        offset += static_cast<int64_t>(std::strlen(DEBUG_START) + template_name.length() + std::strlen(DEBUG_CLOSE));
    *before = text.substr(0, static_cast<size_t>(offset));
    *after = text.substr(static_cast<size_t>(offset));
    return true;
}

const char *TEMPLATES_ENGINE::get_template_text()
{
    if (dirty || built_framed != app_state.debug_report_templates)
        rebuild_work_buffer();
    return work_buffer.get();
}

std::string_view TEMPLATES_ENGINE::get_template_view()
{
    if (dirty || built_framed != app_state.debug_report_templates)
        rebuild_work_buffer();
    return {work_buffer.get(), static_cast<size_t>(work_length)};
}

double TEMPLATES_ENGINE::buffer_size() const
{
    double size = static_cast<double>(work_capacity) + raw_size + leading_length;
    for (const TOKEN_SLOT &slot : slots)
        size += static_cast<double>(slot.value.capacity());
    return size;
}
