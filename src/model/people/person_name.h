// person_name.h - one entry of the names database (a first, last or nick
// name that persons refer to by id), and one entry of the world's
// ethnicity list.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"

// Stored form (names.dat): text, name_id, name_set, weight, is_nick_name,
// stale, is_first_name. imported is not stored. An empty text is never
// kept: it becomes "Jim" for a first name and "Smith" for any other on
// reading and before writing.
class PERSON_NAME : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t NAME_SET_COUNT = 40;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    PERSON_NAME() = default;
    // An entry is one place many persons point to: it is never copied over.
    PERSON_NAME(const PERSON_NAME &) = delete;
    PERSON_NAME &operator=(const PERSON_NAME &) = delete;

    // The name, "" when it is empty.
    const char *get_text() const { return text.c_str(); }
    const VOND_STRING &get_text_string() const { return text; }
    // Every change of any entry's text moves texts_revision, so a text kept
    // from a person's names can tell without reading the entries whether
    // one of them was rewritten.
    void set_text(const char *new_text);
    static uint64_t get_texts_revision() { return texts_revision; }
    // For a change that is not of one text but may reach any kept one.
    static void make_kept_texts_stale() { ++texts_revision; }

    int32_t name_set = 0;    // 0..39, the group a generator draws from
    int32_t name_id = 0;     // position in the names list + 1
    int16_t weight = 1;      // drawing weight
    uint8_t is_first_name = 0;
    uint8_t is_nick_name = 0;
    uint8_t imported = 0;    // added by the world template being merged
    uint8_t stale = 0;       // no longer in the name files last imported

private:
    inline static uint64_t texts_revision = 0;

    VOND_STRING text;

    void give_empty_text_its_default();
    template <typename MOVE> bool move_fields(MOVE &move);
};

// Stored form: ethnicity_id, then the five shares.
class PERSON_ETHNICITY : public DATA_DEVICE_CLIENT {
public:
    static constexpr int GROUP_COUNT = 5;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t ethnicity_id = 0;
    int16_t group_shares[GROUP_COUNT] = {};   // per thousand, groups 1..5

private:
    template <typename MOVE> bool move_fields(MOVE &move);
};
