// continent.h - CONTINENT, the largest geographic unit, with its demonym.
#pragma once

#include "model/world/geographic_base.h"

// Stored form: the base fields, then the demonym.
class CONTINENT : public GEOGRAPHIC_BASE {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    VOND_STRING demonym;
};
