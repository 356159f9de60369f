// person_name.cpp - the stored forms of a names-database entry and an
// ethnicity entry.
#include "model/people/person_name.h"

#include "model/world/stored_fields.h"

// Moves names and ethnicity entries to and from a data device, with one move_fields per class
// serving both directions. Changes of a name's text raise the shared texts_revision, by which
// texts kept from persons' names are found stale.
void PERSON_NAME::set_text(const char *new_text)
{
    ++texts_revision;
    text.set(new_text);
}

void PERSON_NAME::give_empty_text_its_default()
{
    if (text.is_empty())
        set_text(is_first_name ? "Jim" : "Smith");
}

// The order is the stored order, so moving a line changes the file form. The chain stops at the
// first failure, leaving later fields as they were.
template <typename MOVE> bool PERSON_NAME::move_fields(MOVE &move)
{
    return move(text)
        && move(name_id)
        && move(name_set)
        && move(weight)
        && move(is_nick_name)
        && move(stale)
        && move(is_first_name);
}

bool PERSON_NAME::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    imported = 0;
    // Read into the text itself: it counts as a change.
    ++texts_revision;
    if (!move_fields(read))
        return false;
    give_empty_text_its_default();
    return true;
}

// An empty text is replaced in the entry itself, not just in the output, which also raises the
// revision.
bool PERSON_NAME::put_to_data_device(DATA_DEVICE *device)
{
    give_empty_text_its_default();
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}

template <typename MOVE> bool PERSON_ETHNICITY::move_fields(MOVE &move)
{
    if (!move(ethnicity_id))
        return false;
    for (int16_t &share : group_shares)
        if (!move(share))
            return false;
    return true;
}

bool PERSON_ETHNICITY::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fields(read);
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}
