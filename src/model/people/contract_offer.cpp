// contract_offer.cpp - the offer's own part of its stored form.
#include "model/people/contract_offer.h"

#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

template <typename MOVE> bool CONTRACT_OFFER::move_offer_fields(MOVE &move, int version)
{
    return move(offer_id)
        && move(withdrawn)
        && move(kind)
        && move(answered)
        && move(submitted)
        && move(response)
        && move(offer_number)
        && move(response_detail)
        && move(response_gap)
        && move(offer_date)
        && (version < CONTRACT_VERSION_ASK_FOR_RESPONSE || move(ask_for_response));
}

// The contract part refuses a later version itself, so the offer's part
// reads under a version already accepted.
bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE *device)
{
    if (!PLAYER_CONTRACT::get_from_data_device(device))
        return false;
    STORED_FIELD_READER read(device);
    return move_offer_fields(read, get_record_version(RECORD_KIND::CONTRACT));
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return PLAYER_CONTRACT::put_to_data_device(device)
        && move_offer_fields(write, current_record_version(RECORD_KIND::CONTRACT));
}

CONTRACT_OFFER &CONTRACT_OFFER::copy_from(const CONTRACT_OFFER &other)
{
    *this = other;
    return *this;
}
