// state.h - STATE, a state or province of a nation.
#pragma once

#include "model/world/geographic_base.h"

class NATION;

// Stored form: the base fields, then the nation id (0 for none), resolved
// against the world being loaded.
class STATE : public GEOGRAPHIC_BASE {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's states table (geography_sql.cpp): its columns and this
    // record's row; a missing referenced record gives id 0.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    // Its own when valid, else its nation's; 0 and no DST when neither is.
    float get_time_zone() const;
    bool get_observes_dst() const;
    // Its own main language, else its nation's.
    int32_t get_main_language() const;

    NATION *nation = nullptr;   // owned by the world
};
