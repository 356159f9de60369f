// scoped_record_versions.h - sets record version slots for one test and puts
// every slot and the world's legacy-format flag back when it ends, so tests
// never see each other's league.
#pragma once

#include "model/world/record_versions.h"

class SCOPED_RECORD_VERSIONS {
public:
    SCOPED_RECORD_VERSIONS()
    {
        for (int row = 1; row <= RECORD_KIND_COUNT; ++row)
            saved[row - 1] = get_record_version(static_cast<RECORD_KIND>(row));
        saved_world_version = get_world_record_version();
        saved_legacy_format = get_world_legacy_format();
    }
    SCOPED_RECORD_VERSIONS(RECORD_KIND kind, int version) : SCOPED_RECORD_VERSIONS()
    {
        set_record_version(kind, version);
    }
    ~SCOPED_RECORD_VERSIONS()
    {
        for (int row = 1; row <= RECORD_KIND_COUNT; ++row)
            set_record_version(static_cast<RECORD_KIND>(row), saved[row - 1]);
        set_world_record_version(saved_world_version);
        set_world_legacy_format(saved_legacy_format);
    }
    SCOPED_RECORD_VERSIONS(const SCOPED_RECORD_VERSIONS &) = delete;
    SCOPED_RECORD_VERSIONS &operator=(const SCOPED_RECORD_VERSIONS &) = delete;

private:
    int saved[RECORD_KIND_COUNT];
    int saved_world_version = -1;
    bool saved_legacy_format = false;
};
