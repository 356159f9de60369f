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
#include "support/record_fuzz.h"

namespace {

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

template <typename RECORD> void read_every_version(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind)
{
    for_every_record_version<RECORD>(input, kind, [&](int) {
        RECORD record;
        if (!read_fuzz_record(input, &record))
            return;
        check_current_form(record, input.swap);
        if constexpr (std::is_same_v<RECORD, PERSON>)
            use_person(record);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    read_every_version<PERSON>(input, RECORD_KIND::PERSON);
    read_every_version<PERSON_FACE>(input, RECORD_KIND::PERSON_FACE);
    return 0;
}
