// injury.cpp - the injury's stored form.
#include "model/people/injury.h"

#include "model/world/stored_fields.h"

// Loads and saves one injury through a single chain of fields shared by reader and writer, so its
// order is the byte layout for both; a failed move ends it with false, leaving later fields
// untouched.
template <typename MOVE> bool INJURY::move_fields(MOVE &move)
{
    return move(name) && move(injury_record_id) && move(value_3) && move(value_1) && move(value_2)
        && move(value_10) && move(flag_column_6) && move(flag_column_8) && move(flag_column_5)
        && move(flag_column_7) && move(spare_flag_1) && move(spare_flag_2) && move(flag_column_9)
        && move(spare_flag_3) && move(flag_column_4);
}

bool INJURY::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_fields(read);
}

bool INJURY::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_fields(write);
}
