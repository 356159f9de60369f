// player_contract_test.cpp - contracts and offers keep their stored forms in
// every contract version and both byte orders, repair a damaged length, and
// value their years as the team AI and the player's decisions expect.
#include "model/people/contract_offer.h"
#include "model/people/player_contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

void fill_contract(PLAYER_CONTRACT *contract)
{
    contract->is_major = 1;
    contract->no_trade = 2;
    contract->ml_option = 3;
    contract->not_guaranteed = 4;
    contract->option_flag[0] = 5;
    contract->option_flag[1] = 6;
    contract->option_type[0] = 7;
    contract->option_type[1] = 8;
    contract->vesting_stat[0] = 9;
    contract->vesting_stat[1] = 10;
    contract->vesting_minimum[0] = 0x0B0C;
    contract->vesting_minimum[1] = 0x0D0E;
    contract->option_buyout[0] = 0x11121314;
    contract->option_buyout[1] = 0x15161718;
    contract->promised_role = 19;
    contract->signing_bonus = 0x21222324;
    contract->contract_team_id = 0x31323334;
    contract->player_id = 0x41424344;
    contract->contract_league_id = 0x51525354;
    contract->season_year = 2030;
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        contract->salary[year] = 1000000 + 1111 * year;
    contract->years = 7;
    contract->current_year = 2;
    contract->minimum_pa = 0x0601;
    contract->minimum_pa_bonus = 0x61626364;
    contract->minimum_ip = 0x0702;
    contract->minimum_ip_bonus = 0x71727374;
    contract->mvp_bonus = 0x01828384;
    contract->tallisk_bonus = 0x01929394;
    contract->allstar_bonus = 999;   // memory only
}

PLAYER_CONTRACT sample_contract()
{
    PLAYER_CONTRACT contract;
    fill_contract(&contract);
    return contract;
}

CONTRACT_OFFER player_contract_sample_offer()
{
    CONTRACT_OFFER offer;
    fill_contract(&offer);
    offer.ask_for_response = 1;
    offer.answered = 2;
    offer.submitted = 3;
    offer.offer_number = 0x0405;
    offer.response = 0x0607;
    offer.response_gap = -2;
    offer.response_detail = 0x0809;
    offer.offer_date.set_date_time(CALENDAR_MONTH(3), CALENDAR_YEAR(2027), CALENDAR_DAY(14), 10, 20, 30);
    offer.kind = 1;
    offer.offer_id = 0x0A0B0C0D;
    offer.withdrawn = 4;
    return offer;
}

// The contract in the form of a contract version; reserved bytes carry
// reserved_fill, which a reader must skip.
void append_contract(STORED_BYTES *bytes, const PLAYER_CONTRACT &contract, int version,
                     uint8_t reserved_fill = 0)
{
    bytes->u8(contract.is_major).u8(contract.no_trade).u8(reserved_fill).u8(reserved_fill);
    bytes->i32(contract.contract_team_id).i32(contract.player_id).i32(contract.contract_league_id);
    for (int32_t salary : contract.salary)
        bytes->i32(salary);
    bytes->u8(contract.years).u8(contract.current_year).i32(contract.season_year);
    bytes->i16(contract.minimum_pa).i32(contract.minimum_pa_bonus);
    bytes->i16(contract.minimum_ip).i32(contract.minimum_ip_bonus);
    bytes->i32(contract.mvp_bonus).i32(contract.tallisk_bonus);
    if (version < 3)
        return;
    bytes->u8(contract.ml_option).u8(contract.not_guaranteed);
    for (int entry = 0; entry < 2; ++entry) {
        bytes->u8(contract.option_flag[entry]).u8(contract.option_type[entry]);
        bytes->u8(contract.vesting_stat[entry]).i16(contract.vesting_minimum[entry]);
        bytes->i32(contract.option_buyout[entry]);
    }
    bytes->u8(contract.promised_role);
    if (version < 5) {
        for (int i = 0; i < 4; ++i)
            bytes->u8(reserved_fill);
        return;
    }
    bytes->i32(contract.signing_bonus);
    for (int i = 0; i < 4; ++i)
        bytes->u8(reserved_fill);
}

std::vector<uint8_t> contract_bytes(const PLAYER_CONTRACT &contract, bool swapped, int version,
                                    uint8_t reserved_fill = 0)
{
    STORED_BYTES bytes(swapped);
    append_contract(&bytes, contract, version, reserved_fill);
    return bytes.bytes();
}

std::vector<uint8_t> offer_bytes(const CONTRACT_OFFER &offer, bool swapped, int version)
{
    STORED_BYTES bytes(swapped);
    append_contract(&bytes, offer, version);
    bytes.i32(offer.offer_id).u8(offer.withdrawn).u8(offer.kind).u8(offer.answered).u8(offer.submitted);
    bytes.i16(offer.response).i16(offer.offer_number).i16(offer.response_detail).i16(offer.response_gap);
    const CALENDAR_DATE &date = offer.offer_date;
    bytes.u8(date.day).u8(date.month).i16(date.year).u8(date.hour).u8(date.minute).u8(date.second);
    if (version >= 4)
        bytes.u8(offer.ask_for_response);
    return bytes.bytes();
}

// Fields of the contract every version stores.
void expect_common_terms(const PLAYER_CONTRACT &read, const PLAYER_CONTRACT &stored)
{
    EXPECT_EQ(read.is_major, stored.is_major);
    EXPECT_EQ(read.no_trade, stored.no_trade);
    EXPECT_EQ(read.contract_team_id, stored.contract_team_id);
    EXPECT_EQ(read.player_id, stored.player_id);
    EXPECT_EQ(read.contract_league_id, stored.contract_league_id);
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        EXPECT_EQ(read.salary[year], stored.salary[year]);
    EXPECT_EQ(read.years, stored.years);
    EXPECT_EQ(read.current_year, stored.current_year);
    EXPECT_EQ(read.season_year, stored.season_year);
    EXPECT_EQ(read.minimum_pa, stored.minimum_pa);
    EXPECT_EQ(read.minimum_pa_bonus, stored.minimum_pa_bonus);
    EXPECT_EQ(read.minimum_ip, stored.minimum_ip);
    EXPECT_EQ(read.minimum_ip_bonus, stored.minimum_ip_bonus);
    EXPECT_EQ(read.mvp_bonus, stored.mvp_bonus);
    EXPECT_EQ(read.tallisk_bonus, stored.tallisk_bonus);
}

void expect_no_options(const PLAYER_CONTRACT &read)
{
    EXPECT_EQ(read.ml_option, 0);
    EXPECT_EQ(read.not_guaranteed, 0);
    for (int entry = 0; entry < 2; ++entry) {
        EXPECT_EQ(read.option_flag[entry], 0);
        EXPECT_EQ(read.option_type[entry], 0);
        EXPECT_EQ(read.vesting_stat[entry], 0);
        EXPECT_EQ(read.vesting_minimum[entry], 0);
        EXPECT_EQ(read.option_buyout[entry], 0);
    }
    EXPECT_EQ(read.promised_role, 0);
}

} // namespace

TEST(ContractIo, CurrentFormIsWrittenAndReadBackInBothByteOrders)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        PLAYER_CONTRACT contract = sample_contract();
        const std::vector<uint8_t> expected = contract_bytes(contract, swapped, 5);
        ASSERT_EQ(expected.size(), 111u);
        expect_golden_bytes(contract, expected, swapped);

        PLAYER_CONTRACT read;
        read.allstar_bonus = 5;
        ASSERT_TRUE(load_from_bytes(read, expected, swapped));
        EXPECT_EQ(read.signing_bonus, contract.signing_bonus);
        EXPECT_EQ(read.allstar_bonus, 0);   // not part of the record
    }
}

TEST(ContractIo, OlderVersionsReadTheirShorterForms)
{
    const PLAYER_CONTRACT stored = sample_contract();
    for (int version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::CONTRACT, version);
        const std::vector<uint8_t> bytes = contract_bytes(stored, false, version, 0xAB);
        ASSERT_EQ(bytes.size(), version >= 3 ? 107u : 82u);
        PLAYER_CONTRACT read;
        ASSERT_TRUE(load_from_bytes(read, bytes));
        expect_common_terms(read, stored);
        EXPECT_EQ(read.signing_bonus, 0);   // reserved before version 5
        if (version < 3) {
            expect_no_options(read);
        } else {
            EXPECT_EQ(read.ml_option, stored.ml_option);
            EXPECT_EQ(read.option_buyout[1], stored.option_buyout[1]);
            EXPECT_EQ(read.promised_role, stored.promised_role);
        }
    }
}

TEST(ContractIo, TooManyYearsAreCountedFromTheSalaries)
{
    struct CASE {
        uint8_t stored_years;
        std::vector<int32_t> salaries;
        uint8_t expected_years;
    };
    const CASE cases[] = {
        {12, {5, 5, 5, 5, 5, 0, 7}, 5},   // up to the first 0
        {12, {0, 9}, 1},
        {255, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
        {11, {3, 3, 3}, 3},
        {10, {1, 2}, 10},   // ten is a length a contract can have
        {0, {4}, 0},
    };
    SCOPED_RECORD_VERSIONS versions;
    for (const CASE &test : cases) {
        SCOPED_TRACE(int(test.stored_years));
        PLAYER_CONTRACT contract;
        contract.years = test.stored_years;
        for (size_t year = 0; year < test.salaries.size(); ++year)
            contract.salary[year] = test.salaries[year];
        PLAYER_CONTRACT read;
        ASSERT_TRUE(load_from_bytes(read, saved_bytes(contract)));
        EXPECT_EQ(read.years, test.expected_years);
    }
}

TEST(ContractIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        for (int version = 1; version <= 5; ++version) {
            SCOPED_TRACE(testing::Message() << "version " << version << (swapped ? " swapped" : ""));
            set_record_version(RECORD_KIND::CONTRACT, version);
            EXPECT_EQ(first_truncation_that_reads(contract_bytes(sample_contract(), swapped, version),
                                                  [] { return std::make_unique<PLAYER_CONTRACT>(); }, swapped),
                      -1);
            EXPECT_EQ(first_truncation_that_reads(offer_bytes(player_contract_sample_offer(), swapped, version),
                                                  [] { return std::make_unique<CONTRACT_OFFER>(); }, swapped),
                      -1);
        }
    }
}

TEST(ContractValues, EdgeCases)
{
    struct CASE {
        const char *name;
        std::function<void(PLAYER_CONTRACT *)> terms;
        int32_t total;
        int32_t guaranteed;
        int32_t discounted;
        int32_t potential;
    };
    const CASE cases[] = {
        {"no years", [](PLAYER_CONTRACT *c) { c->signing_bonus = 50000; }, 50000, 50000, 50000, 50000},
        {"no years, minor league",
         [](PLAYER_CONTRACT *c) {
             c->signing_bonus = 50000;
             c->is_major = 0;
         },
         50000, 0, 0, 50000},
        {"no years, not guaranteed",
         [](PLAYER_CONTRACT *c) {
             c->signing_bonus = 50000;
             c->not_guaranteed = 1;
         },
         50000, 0, 0, 50000},
        {"one year with a team option",
         [](PLAYER_CONTRACT *c) {
             c->years = 1;
             c->salary[0] = 2000000;
             c->signing_bonus = 100000;
             c->option_type[1] = 2;
             c->option_buyout[1] = 250000;
         },
         2100000, 350000, 350000, 2100000},
        {"three years, discounted from the second",
         [](PLAYER_CONTRACT *c) {
             c->years = 3;
             c->salary[0] = c->salary[1] = c->salary[2] = 1000000;
         },
         3000000, 3000000, 1000000 + 970000 + 940000, 3000000},
        {"an option on the second-to-last year",
         [](PLAYER_CONTRACT *c) {
             c->years = 3;
             c->salary[0] = c->salary[1] = c->salary[2] = 1000000;
             c->option_type[0] = 1;
             c->option_buyout[0] = 40000;
         },
         3000000, 2040000, 1000000 + 40000 + 940000, 3000000},
        {"bonuses in every year",
         [](PLAYER_CONTRACT *c) {
             c->years = 2;
             c->salary[0] = c->salary[1] = 100;
             c->minimum_pa_bonus = 1;
             c->minimum_ip_bonus = 2;
             c->mvp_bonus = 3;
             c->tallisk_bonus = 4;
             c->allstar_bonus = 5;
         },
         200, 200, 197, 230},
        {"salaries beyond the 32-bit range",
         [](PLAYER_CONTRACT *c) {
             c->years = 10;
             for (int32_t &salary : c->salary)
                 salary = INT32_MAX;
             c->mvp_bonus = INT32_MAX;
         },
         INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        PLAYER_CONTRACT contract;
        test.terms(&contract);
        EXPECT_EQ(contract.get_total_value(), test.total);
        EXPECT_EQ(contract.get_guaranteed_value(false), test.guaranteed);
        EXPECT_EQ(contract.get_guaranteed_value(true), test.discounted);
        EXPECT_EQ(contract.get_potential_value(), test.potential);
    }
}

TEST(ContractValues, AverageSalaryRoundsHalfAwayFromZero)
{
    PLAYER_CONTRACT contract;
    EXPECT_EQ(contract.get_average_salary(), 0);
    contract.years = 3;
    contract.salary[0] = 333333;
    contract.salary[1] = 333334;
    contract.salary[2] = 333334;
    EXPECT_EQ(contract.get_average_salary(), 333334);
    contract.salary[0] = 333332;
    contract.salary[1] = contract.salary[2] = 333333;
    EXPECT_EQ(contract.get_average_salary(), 333333);
}

TEST(ContractValues, CurrentSalaryIsTheYearBeingPlayedOnAMajorContract)
{
    PLAYER_CONTRACT contract = sample_contract();
    EXPECT_EQ(contract.current_salary(), contract.salary[2]);
    EXPECT_EQ(contract.years_left(), 5);
    contract.is_major = 0;
    EXPECT_EQ(contract.current_salary(), 0);
    contract.is_major = 1;
    // A damaged year index gives no salary instead of reading past the ten.
    for (uint8_t year : {10, 11, 255}) {
        contract.current_year = year;
        EXPECT_EQ(contract.current_salary(), 0) << int(year);
    }
}

TEST(ContractValues, ClearKeepsTheTeamAndThePlayer)
{
    CONTRACT_OFFER offer = player_contract_sample_offer();
    offer.clear();
    EXPECT_EQ(offer.contract_team_id, 0x31323334);
    EXPECT_EQ(offer.player_id, 0x41424344);
    EXPECT_EQ(offer.is_major, 1);
    EXPECT_EQ(offer.no_trade, 0);
    EXPECT_EQ(offer.years, 0);
    EXPECT_EQ(offer.salary[0], 0);
    EXPECT_EQ(offer.signing_bonus, 0);
    EXPECT_EQ(offer.allstar_bonus, 0);
    expect_no_options(offer);
    // The offer's own state is not a contract term.
    EXPECT_EQ(offer.offer_id, 0x0A0B0C0D);
    EXPECT_TRUE(offer.offer_date.is_set());
}

TEST(OfferIo, OfferFollowsItsContractInBothByteOrders)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        CONTRACT_OFFER offer = player_contract_sample_offer();
        const std::vector<uint8_t> expected = offer_bytes(offer, swapped, 5);
        ASSERT_EQ(expected.size(), 111u + 24u);
        expect_golden_bytes(offer, expected, swapped);
    }
}

TEST(OfferIo, OlderVersionsHaveNoAskForResponse)
{
    const CONTRACT_OFFER stored = player_contract_sample_offer();
    struct CASE {
        int version;
        size_t size;
    };
    for (const CASE &test : {CASE{4, 107 + 24}, CASE{3, 107 + 23}, CASE{2, 82 + 23}}) {
        SCOPED_TRACE(test.version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::CONTRACT, test.version);
        const std::vector<uint8_t> bytes = offer_bytes(stored, false, test.version);
        ASSERT_EQ(bytes.size(), test.size);
        CONTRACT_OFFER read;
        ASSERT_TRUE(load_from_bytes(read, bytes));
        expect_common_terms(read, stored);
        EXPECT_EQ(read.offer_id, stored.offer_id);
        EXPECT_EQ(read.response_gap, stored.response_gap);
        EXPECT_TRUE(read.offer_date.same_day(stored.offer_date));
        EXPECT_EQ(read.offer_date.second, stored.offer_date.second);
        EXPECT_EQ(read.ask_for_response, test.version >= 4 ? stored.ask_for_response : 0);
    }
}

TEST(OfferIo, NewOfferStartsEmptyAndRoundTrips)
{
    SCOPED_RECORD_VERSIONS versions;
    CONTRACT_OFFER offer;
    EXPECT_EQ(offer.is_major, 1);
    EXPECT_EQ(offer.offer_id, 0);
    EXPECT_EQ(offer.answered, 0);
    EXPECT_EQ(offer.submitted, 0);
    EXPECT_FALSE(offer.offer_date.is_set());
    CONTRACT_OFFER read = player_contract_sample_offer();
    const std::vector<uint8_t> stored = saved_bytes(offer);
    ASSERT_TRUE(load_from_bytes(read, stored));
    EXPECT_FALSE(read.offer_date.is_set());
    // Every term and counter reads back as zero; the date's own reader
    // decides how an unset date is held.
    const std::vector<uint8_t> again = saved_bytes(read);
    ASSERT_EQ(again.size(), stored.size());
    constexpr size_t DATE_OFFSET = CONTRACT_OFFER::STORED_SIZE - 8;
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + DATE_OFFSET, again.begin()));
    EXPECT_EQ(again.back(), stored.back());
}

TEST(OfferIo, CopyTakesEveryFieldAndTheDate)
{
    SCOPED_RECORD_VERSIONS versions;
    CONTRACT_OFFER original = player_contract_sample_offer();
    CONTRACT_OFFER copy;
    copy.copy_from(original);
    EXPECT_EQ(saved_bytes(copy), saved_bytes(original));
    EXPECT_EQ(copy.allstar_bonus, original.allstar_bonus);
    CONTRACT_OFFER constructed(original);
    EXPECT_EQ(saved_bytes(constructed), saved_bytes(copy));
}

TEST(OfferIo, NewOfferWithItsCallerFieldsRoundTrips)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    CONTRACT_OFFER offer;
    offer.offer_id = 41;
    offer.answered = 1;
    offer.submitted = 1;
    CONTRACT_OFFER read;
    ASSERT_TRUE(load_from_bytes(read, saved_bytes(offer)));
    EXPECT_EQ(read.offer_id, 41);
    EXPECT_EQ(read.answered, 1);
    EXPECT_EQ(read.submitted, 1);
    EXPECT_EQ(read.is_major, 1);
    EXPECT_EQ(read.withdrawn, 0);
    EXPECT_EQ(read.kind, 0);
    EXPECT_EQ(read.response, 0);
    EXPECT_EQ(read.offer_number, 0);
    EXPECT_EQ(read.response_detail, 0);
    EXPECT_EQ(read.response_gap, 0);
    EXPECT_EQ(read.ask_for_response, 0);
    EXPECT_FALSE(read.offer_date.is_set());
    EXPECT_EQ(read.years, 0);
    EXPECT_EQ(read.get_total_value(), 0);
}
