// table_filter_condition.cpp - the condition record and what its
// comparisons mean.
#include "tables/records/table_filter_condition.h"

#include <cstring>

#include "platform/text_services.h"

// Copies, compares and stores one filter condition, and decides whether a cell meets it. Text and
// numeric tests are separate functions over one set of codes: "is" and "is not" exist in both, and
// a code the called function does not handle is not met. Neither test looks at the enabled or join
// field, so the caller must deal with those. Reading and writing walk the fields in the same
// order, and a change to one needs the same change in the other.
void TABLE_FILTER_CONDITION::copy_from(const TABLE_FILTER_CONDITION &other)
{
    if (&other != this)
        *this = other;
}

bool TABLE_FILTER_CONDITION::equals(const TABLE_FILTER_CONDITION &other) const
{
    // The texts must match byte for byte, so a difference in case counts here although the text
    // tests ignore it.
    return id == other.id && type == other.type && std::strcmp(text, other.text) == 0 && value == other.value
           && secondary_value == other.secondary_value && enabled == other.enabled
           && logical_or == other.logical_or;
}

bool TABLE_FILTER_CONDITION::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t version = 0;
    if (!device->get_uint8(&version))
        return false;
    if (version == TABLE_FILTER_CONDITION_VERSION) {
        if (!device->get_int16(&id))
            return false;
    } else if (version == TABLE_FILTER_CONDITION_VERSION_WIDE_ID) {
        int32_t wide_id = 0;
        if (!device->get_int32(&wide_id))
            return false;
        // Only the width of the id differs between the versions, so both go on with the same reads
        // below.
        id = static_cast<int16_t>(wide_id);
    } else {
        // The layout behind an unknown version byte is unknown, so the device is marked failed
        // instead of reading on.
        device->failed = true;
        return false;
    }
    // The chain stops at the first failed read, and the fields before it have already been
    // overwritten by then.
    return device->get_uint8(&type) && get_table_text(device, text) && device->get_double(&value)
           && device->get_double(&secondary_value) && device->get_uint8(&enabled)
           && device->get_uint8(&logical_or);
}

bool TABLE_FILTER_CONDITION::put_to_data_device(DATA_DEVICE *device)
{
    device->put_uint8(TABLE_FILTER_CONDITION_VERSION);
    device->put_int16(id);
    device->put_uint8(type);
    put_table_text(device, text);
    device->put_double(value);
    device->put_double(secondary_value);
    device->put_uint8(enabled);
    device->put_uint8(logical_or);
    return true;
}

void set_condition_text(const char *text, TABLE_FILTER_CONDITION *condition)
{
    if (condition)
        copy_table_text(condition->text, text);
}

namespace {

// The accent-folded text in lower case.
void fold_for_comparison(const char *text, char *folded)
{
    fold_accented_text(text, folded);
    // Only A to Z need lowering once the accents are folded.
    for (char *at = folded; *at; ++at) {
        if (*at >= 'A' && *at <= 'Z')
            *at = static_cast<char>(*at - 'A' + 'a');
    }
}

}   // namespace

bool table_text_condition_met(uint8_t type, const char *cell_text, const char *condition_text)
{
    // This comes before the switch, so an empty cell fails "is not" as well.
    if (!cell_text || !*cell_text || !condition_text || !*condition_text)
        return false;
    switch (type) {
    case CONDITION_IS:
        return compare_text_accent_folded(cell_text, condition_text, true) == 0;
    case CONDITION_IS_NOT:
        return compare_text_accent_folded(cell_text, condition_text, true) != 0;
    case CONDITION_CONTAINS:
    case CONDITION_BEGINS_WITH:
    case CONDITION_ENDS_WITH:
        break;
    default:
        return false;
    }
    char cell[FOLDED_TEXT_BUFFER_SIZE];
    char wanted[FOLDED_TEXT_BUFFER_SIZE];
    fold_for_comparison(cell_text, cell);
    fold_for_comparison(condition_text, wanted);
    const size_t cell_length = std::strlen(cell);
    const size_t wanted_length = std::strlen(wanted);
    // This also keeps the subtraction in the last line from going below the start of the cell.
    if (wanted_length > cell_length)
        return false;
    if (type == CONDITION_CONTAINS)
        return std::strstr(cell, wanted) != nullptr;
    if (type == CONDITION_BEGINS_WITH)
        return std::strncmp(cell, wanted, wanted_length) == 0;
    // The end of the cell, wherever else the text occurs.
    return std::strcmp(cell + cell_length - wanted_length, wanted) == 0;
}

bool table_number_condition_met(const TABLE_FILTER_CONDITION &condition, double cell_value)
{
    switch (condition.type) {
    case CONDITION_IS:
        return cell_value == condition.value;
    case CONDITION_IS_NOT:
        return cell_value != condition.value;
    case CONDITION_IS_BETWEEN: {
        // Bounds 10 and 5 give low 5 and high 10, and both ends belong to the range. An unset
        // bound is taken as the number -1.
        const bool in_order = condition.value <= condition.secondary_value;
        const double low = in_order ? condition.value : condition.secondary_value;
        const double high = in_order ? condition.secondary_value : condition.value;
        return cell_value >= low && cell_value <= high;
    }
    // "At least" includes its bound and "below" leaves it out: with a value of 10, a cell of 10
    // meets the first only.
    case CONDITION_IS_AT_LEAST:
        return cell_value >= condition.value;
    case CONDITION_IS_BELOW:
        return cell_value < condition.value;
    default:
        return false;
    }
}
