// geographic_base.cpp - the shared fields of geographic records: languages,
// ethnicities, time zone and their stored form.
#include "model/world/geographic_base.h"

#include "model/world/record_versions.h"

namespace {

// Keeps the language shares, ethnicity shares and time zone of a geographic record and moves them
// to and from a data device. Writing puts the fields in one fixed order and reading must follow
// it, with the record version deciding how the time zone is laid out. Ethnicities sit in a plain
// vector, while the language list is a pointer that stays null until a share is set, so the
// language getters test it first. A read replaces both lists, then sets the main language and last
// fills in a missing abbreviation.
constexpr int64_t STORED_PAIR_SIZE = 8;

}   // namespace

// A negative count fails before the multiplication. The product is taken in 64 bits because
// min_size is int64_t, so the largest int32 count times 8 bytes cannot wrap. For 3 pairs the
// device must still be able to hold 24 bytes.
bool get_record_count(DATA_DEVICE *device, int64_t min_size, int32_t *count)
{
    return device->get_int32(count) && *count >= 0 && device->can_hold(*count * min_size);
}

void GEOGRAPHIC_BASE::set_language_share(int32_t language_id, int32_t share)
{
    if (!language_shares)
        language_shares = std::make_unique<LANGUAGE_SHARE_LIST>();
    language_shares->set_share(language_id, share);
}

int32_t GEOGRAPHIC_BASE::get_language_count() const
{
    return language_shares ? language_shares->count() : 0;
}

int32_t GEOGRAPHIC_BASE::get_language_id_at(int32_t index) const
{
    const LANGUAGE_SHARE *entry = language_shares ? language_shares->entry_at(index) : nullptr;
    return entry ? entry->language_id : 0;
}

int32_t GEOGRAPHIC_BASE::get_language_share_at(int32_t index) const
{
    const LANGUAGE_SHARE *entry = language_shares ? language_shares->entry_at(index) : nullptr;
    return entry ? entry->share : 0;
}

bool GEOGRAPHIC_BASE::has_language(int32_t language_id) const
{
    return language_shares && language_shares->has_language(language_id);
}

// Copying a record onto itself has to stop first, because the reset would destroy the list about
// to be read. A source whose list has no entries leaves this record without a list, and so without
// a main language.
void GEOGRAPHIC_BASE::copy_languages_from(const GEOGRAPHIC_BASE &source)
{
    if (&source == this)
        return;
    language_shares.reset();
    if (!source.language_shares)
        return;
    for (const LANGUAGE_SHARE &entry : source.language_shares->entries)
        set_language_share(entry.language_id, entry.share);
    if (language_shares)
        language_shares->main_language = source.language_shares->main_language;
}

// Overwrites the first pair with this index in place and appends only when there is none. A share
// of 0 is stored like any other and drops out once the record is written and read back.
void GEOGRAPHIC_BASE::set_ethnicity_share(int32_t ethnicity_index, int32_t share)
{
    for (ETHNICITY_SHARE &pair : ethnicity_shares) {
        if (pair.ethnicity_index == ethnicity_index) {
            pair.share = share;
            return;
        }
    }
    ethnicity_shares.push_back({ethnicity_index, share});
}

int32_t GEOGRAPHIC_BASE::get_ethnicity_share(int32_t ethnicity_index) const
{
    for (const ETHNICITY_SHARE &pair : ethnicity_shares)
        if (pair.ethnicity_index == ethnicity_index)
            return pair.share;
    return 0;
}

// Unlike set_ethnicity_share, this never adds a pair: an index not in the list is ignored.
void GEOGRAPHIC_BASE::change_ethnicity_share(int32_t ethnicity_index, int32_t share)
{
    for (ETHNICITY_SHARE &pair : ethnicity_shares)
        if (pair.ethnicity_index == ethnicity_index)
            pair.share = share;
}

void GEOGRAPHIC_BASE::copy_ethnicities_from(const GEOGRAPHIC_BASE &source)
{
    if (&source == this)
        return;
    clear_ethnicities();
    for (const ETHNICITY_SHARE &pair : source.ethnicity_shares)
        set_ethnicity_share(pair.ethnicity_index, pair.share);
}

void GEOGRAPHIC_BASE::derive_abbreviation_if_empty()
{
    if (!abbreviation.is_empty())
        return;
    if (name.length() < 3)
        return;
    abbreviation = name.substring(0, 2);
    abbreviation.to_upper();
}

// Stored form, for every kind: id, name, abbreviation, population, time
// zone (float32), DST (uint8), ethnicity pairs, language pairs, main
// language. Pairs without a positive share are written as 0, 0 and skipped
// on reading.
bool GEOGRAPHIC_BASE::put_base_fields(DATA_DEVICE *device)
{
    if (!(device->put_int32(id) && device->put_client(&name) && device->put_client(&abbreviation)
          && device->put_int32(population) && device->put_float(time_zone) && device->put_uint8(observes_dst)
          && device->put_int32(static_cast<int32_t>(ethnicity_shares.size()))))
        return false;
    for (const ETHNICITY_SHARE &pair : ethnicity_shares) {
        // A dropped pair still takes its 8 bytes, because the count already written includes it.
        // The pairs {3, 400} and {5, 0} go out as 2, 3, 400, 0, 0, and reading keeps only the
        // first.
        const bool kept = pair.share > 0;
        if (!(device->put_int32(kept ? pair.ethnicity_index : 0) && device->put_int32(kept ? pair.share : 0)))
            return false;
    }
    if (!device->put_int32(get_language_count()))
        return false;
    if (language_shares) {
        for (const LANGUAGE_SHARE &entry : language_shares->entries) {
            const bool kept = entry.share >= 1;
            if (!(device->put_int32(kept ? entry.language_id : 0) && device->put_int32(kept ? entry.share : 0)))
                return false;
        }
    }
    return device->put_int32(own_main_language());
}

bool GEOGRAPHIC_BASE::get_base_fields(DATA_DEVICE *device)
{
    int version = 0;
    // The chain runs left to right in stored order and stops at the first failure. Fields read
    // before that point keep their new values, so after false the record may be partly
    // overwritten.
    if (!(get_readable_record_version(RECORD_KIND::GEOGRAPHIC_BASE, device, &version)
          && device->get_int32(&id) && device->get_client(&name) && device->get_client(&abbreviation)
          && device->get_int32(&population) && get_time_zone_fields(device, version)
          && get_ethnicity_pairs(device) && get_language_entries(device)))
        return false;
    int32_t main_language = 0;
    // Read even when no language was kept, since the writer puts this field in every case; without
    // a list the value is dropped.
    if (!device->get_int32(&main_language))
        return false;
    if (language_shares)
        language_shares->set_main_language(main_language);
    derive_abbreviation_if_empty();
    return true;
}

// The newest layout is tested first, because a version 4 record would also pass the test for
// version 3. A version 3 record holding -5 and 1 gives -5.0 with DST on; a DST byte other than 1
// counts as off. Older records hold neither field, so nothing is read from the device.
bool GEOGRAPHIC_BASE::get_time_zone_fields(DATA_DEVICE *device, int version)
{
    if (version >= GEOGRAPHIC_VERSION_FRACTIONAL_ZONE)
        return device->get_float(&time_zone) && device->get_uint8(&observes_dst);
    if (version >= GEOGRAPHIC_VERSION_DST) {
        int8_t hours = 0;
        int8_t dst = 0;
        if (!(device->get_int8(&hours) && device->get_int8(&dst)))
            return false;
        time_zone = hours;
        observes_dst = dst == 1 ? 1 : 0;
        return true;
    }
    time_zone = UNKNOWN_TIME_ZONE;
    observes_dst = 0;
    return true;
}

bool GEOGRAPHIC_BASE::get_ethnicity_pairs(DATA_DEVICE *device)
{
    int32_t count = 0;
    if (!get_record_count(device, STORED_PAIR_SIZE, &count))
        return false;
    ethnicity_shares.clear();
    for (int32_t i = 0; i < count; ++i) {
        ETHNICITY_SHARE pair;
        if (!(device->get_int32(&pair.ethnicity_index) && device->get_int32(&pair.share)))
            return false;
        if (pair.share >= 1)
            ethnicity_shares.push_back(pair);
    }
    return true;
}

bool GEOGRAPHIC_BASE::get_language_entries(DATA_DEVICE *device)
{
    int32_t count = 0;
    if (!get_record_count(device, STORED_PAIR_SIZE, &count))
        return false;
    // Clears what the record held before, so old shares do not mix with the stored ones. The list
    // is made again only when the first valid entry arrives.
    language_shares.reset();
    for (int32_t i = 0; i < count; ++i) {
        LANGUAGE_SHARE entry;
        if (!(device->get_int32(&entry.language_id) && device->get_int32(&entry.share)))
            return false;
        if (entry.language_id >= 0 && entry.share >= 1)
            set_language_share(entry.language_id, entry.share);
    }
    return true;
}
