// person_records_fuzz.cpp - reads a person and a person face from arbitrary
// bytes under every record version: whatever reads writes a current form
// that reads again to the same bytes, the face rules stay defined on what
// was read, and a version above the current one is refused untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
};

void use_person(PERSON &person)
{
    if (person.facial_type > MAX_FACIAL_TYPE)
        std::abort();
    person.get_initial_and_last_name(true);
    person.get_picture_file_name(true);
    person.person_picture_is_outdated();
    const float index = person.get_body_mass_index();
    if (person.height > 0 && !(index >= 0))
        std::abort();
    person.get_face_weight_value(person.get_weight_factor());
    person.choose_hair_colour();
    person.choose_beard_style();
}

template <typename RECORD> void check_current_form(RECORD &record, bool swap)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> first = saved_bytes(record, swap);
    if (first.empty())
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, swap) || saved_bytes(copy, swap) != first)
        std::abort();
}

template <typename RECORD> void read_every_version(const INPUT &input, RECORD_KIND kind)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(kind);
    for (int version = 1; version <= current; ++version) {
        set_record_version(kind, version);
        MEMORY_DEVICE device(input.data, input.size, input.knows_size);
        device.swap_bytes = input.swap;
        RECORD record;
        if (!record.get_from_data_device(&device))
            continue;
        check_current_form(record, input.swap);
        if constexpr (std::is_same_v<RECORD, PERSON>)
            use_person(record);
    }
    set_record_version(kind, current + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    RECORD record;
    if (record.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};
    read_every_version<PERSON>(input, RECORD_KIND::PERSON);
    read_every_version<PERSON_FACE>(input, RECORD_KIND::PERSON_FACE);
    return 0;
}
