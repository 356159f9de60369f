// continent.h - CONTINENT, the largest geographic unit, with its demonym.
#pragma once

#include "model/world/geographic_base.h"

// Stored form: the base fields, then the demonym.
class CONTINENT : public GEOGRAPHIC_BASE {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The dump's continents table (geography_sql.cpp): its columns and this
    // record's row.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table) const;

    VOND_STRING demonym;
};
