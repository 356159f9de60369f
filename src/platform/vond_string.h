// vond_string.h - VOND_STRING, the program's one string class: an 8-bit,
// zero-terminated text in a heap buffer that is also a record.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/data_device.h"

// The minimum buffer size given to strings built without one. Bulk loaders
// lower it while they run and put the saved value back afterwards.
extern int32_t default_minimum_string_size;

// Two kinds of empty stay distinct: no buffer (text() is null) and a buffer
// holding the empty text. A new string has no buffer; setting any text, even
// the empty one, gives it one. Buffers never shrink; each growth allocates
// max(bytes needed, minimum size). Out of memory is never fatal.
//
// Stream form: int32 length n (0 without a buffer), then n bytes without
// terminator.
class VOND_STRING : public DATA_DEVICE_CLIENT {
public:
    VOND_STRING();
    VOND_STRING(const char *text, int32_t minimum_size = -1);   // -1: the default
    VOND_STRING(const VOND_STRING &other, int32_t minimum_size);
    VOND_STRING(const VOND_STRING &other);
    VOND_STRING(VOND_STRING &&other) noexcept;
    explicit VOND_STRING(int value);
    ~VOND_STRING() override;

    VOND_STRING &operator=(const VOND_STRING &other);   // assign
    VOND_STRING &operator=(VOND_STRING &&other) noexcept;
    VOND_STRING &operator=(const char *text);           // set

    // Lifetime and storage.
    void release();   // frees the buffer: no buffer afterwards
    void clear();     // empties; frees the buffer only when minimum size is 0
    bool reserve(int32_t bytes);
    int32_t allocated() const { return allocated_size; }
    int32_t minimum_size() const { return minimum; }
    void set_minimum_size(int32_t size) { minimum = size < 0 ? 0 : size; }
    // Exchanges the two buffers (or their absence); each string keeps its
    // own minimum size, as three moves through a third string would leave
    // them, without the three calls.
    void swap_buffers(VOND_STRING &other) noexcept
    {
        std::swap(buffer, other.buffer);
        std::swap(allocated_size, other.allocated_size);
    }

    // Setting and appending.
    void set(const char *text);
    void assign(const VOND_STRING &other) { set(other.buffer); }
    void set_int(int32_t value);
    void set_short(int16_t value);
    void append(const char *text) { append_text(text, false); }   // null appends nothing
    void append(const VOND_STRING &other) { append(other.buffer); }
    // The text (null as empty) and a newline, grown and copied as one
    // append of both: no line built first.
    void append_line(const char *text) { append_text(text ? text : "", true); }
    void append_int(int32_t value);
    VOND_STRING concat(const VOND_STRING &other) const;
    VOND_STRING concat_text(const char *text) const;
    void set_base64(const void *bytes, int32_t count);

    // Reading.
    const char *text() const { return buffer; }   // null without a buffer
    const char *c_str() const { return buffer ? buffer : ""; }
    char *data() { return buffer; }   // for in-place edits within length()
    int32_t length() const;
    bool is_empty() const { return !buffer || buffer[0] == 0; }
    const char *text_from(int32_t position) const;
    const char *text_from_offset(int32_t position) const { return text_from(position); }
    int32_t find_text(const char *needle, int32_t start = 0, bool case_sensitive = true) const;
    int32_t find_last_text(const char *needle) const;
    VOND_STRING substring(int32_t start, int32_t end = -1) const;

    // Comparisons: byte values unsigned; no buffer sorts before any buffer.
    bool equals(const VOND_STRING &other) const { return equals_text(other.buffer); }
    bool equals_text(const char *text) const;
    bool differs_from_text(const char *text) const { return !equals_text(text); }
    int compare(const VOND_STRING &other, bool ignore_case = false) const;
    int compare_text(const char *text, bool ignore_case = false) const;
    bool operator==(const VOND_STRING &other) const { return equals(other); }
    bool operator<(const VOND_STRING &other) const { return compare(other) < 0; }
    bool operator>(const VOND_STRING &other) const { return compare(other) > 0; }

    // Editing in place.
    void to_upper();
    void to_lower();
    void capitalise_words();
    void trim_left();
    void trim_right();
    void trim();
    void escape_html();
    bool erase(int32_t start, int32_t end);
    void insert(const VOND_STRING &other, int32_t position) { insert_text(other.buffer, position); }
    void insert_text(const char *text, int32_t position);
    // Replaces the first token at or after *position; *position then points
    // just past the replacement.
    bool replace_next(const char *token, const char *replacement, int32_t *position);
    bool replace_next_text(const char *token, const char *replacement, int32_t *position)
    {
        return replace_next(token, replacement, position);
    }
    bool replace_next_string(const VOND_STRING &token, const VOND_STRING &replacement,
                             int32_t *position)
    {
        return replace_next(token.buffer, replacement.buffer, position);
    }
    void replace_all(const char *token, const char *replacement);
    void replace_all(const VOND_STRING &token, const VOND_STRING &replacement)
    {
        replace_all(token.buffer, replacement.buffer);
    }
    void replace_all_text(const char *token, const char *replacement)
    {
        replace_all(token, replacement);
    }

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

private:
    bool replace_buffer(const char *head, int32_t head_length, const char *middle,
                        int32_t middle_length, const char *tail);
    void set_bytes(const char *bytes, int32_t length);
    void append_text(const char *text, bool newline);

    char *buffer = nullptr;
    int32_t allocated_size = 0;
    int32_t minimum = 0;
};

VOND_STRING concat_text_and_string(const char *text, const VOND_STRING &string);

// The scrambled form settings and league files keep some values in: base64
// of the text bytes framed by two random bytes and mixed with them.
void obfuscate_string(VOND_STRING *string);
void deobfuscate_string(VOND_STRING *string);
