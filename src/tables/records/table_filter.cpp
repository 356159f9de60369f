// table_filter.cpp - the filter record, its list edits, its stored form and
// the rule that applies it.
#include "tables/records/table_filter.h"

#include <memory>

#include "tables/records/table_view.h"

namespace {

// Keeps a filter as a name, an icon and an ordered list of conditions it owns, and decides whether
// a row passes. Conditions enter and leave the list as copies, so callers keep their own objects.
// A condition with logical_or set joins the group of the one before it, and one without starts a
// new group; a row must satisfy every group. The edits that insert or remove a condition therefore
// also look after the joins of its neighbours.
std::unique_ptr<TABLE_FILTER_CONDITION> copy_of(const TABLE_FILTER_CONDITION &condition)
{
    auto copy = std::make_unique<TABLE_FILTER_CONDITION>();
    copy->copy_from(condition);
    return copy;
}

}   // namespace

void TABLE_FILTER::clear()
{
    name[0] = '\0';
    icon.create(0, 0);
    conditions.clear();
}

void TABLE_FILTER::copy_from(const TABLE_FILTER &other)
{
    // Copying onto itself would clear the list before reading from it.
    if (&other == this)
        return;
    copy_table_text(name, other.name);
    icon.copy(&other.icon);
    conditions.clear();
    for (int32_t i = 0; i < other.conditions.count(); ++i)
        conditions.add(copy_of(*other.conditions.get(i)));
}

bool TABLE_FILTER::conditions_equal(const TABLE_FILTER &other) const
{
    // Order counts, while name and icon do not.
    if (conditions.count() != other.conditions.count())
        return false;
    for (int32_t i = 0; i < conditions.count(); ++i) {
        if (!conditions.get(i)->equals(*other.conditions.get(i)))
            return false;
    }
    return true;
}

TABLE_FILTER_CONDITION *TABLE_FILTER::get_condition(int32_t index) const
{
    return conditions.get(index);
}

void TABLE_FILTER::add_condition(const TABLE_FILTER_CONDITION &condition)
{
    TABLE_FILTER_CONDITION *last = conditions.get(conditions.count() - 1);
    // A last condition with a negative id is an unfilled slot and is filled in place; otherwise,
    // or when the list is empty, a copy is appended.
    if (last && last->id < 0) {
        last->copy_from(condition);
        return;
    }
    conditions.add(copy_of(condition));
}

void TABLE_FILTER::insert_condition(int32_t index, TABLE_FILTER_CONDITION *condition)
{
    if (!condition || index < 0 || index > conditions.count())
        return;
    const TABLE_FILTER_CONDITION *at = conditions.get(index);
    const TABLE_FILTER_CONDITION *before = conditions.get(index - 1);
    // Written into the caller's object before the copy is made. Between A and an "or" B the new
    // condition becomes "or" too, so A and B stay in one group.
    condition->logical_or = (at && at->logical_or) || (before && before->logical_or) ? 1 : 0;
    conditions.insert(index, copy_of(*condition));
}

void TABLE_FILTER::set_condition(int32_t index, const TABLE_FILTER_CONDITION &condition)
{
    if (TABLE_FILTER_CONDITION *target = conditions.get(index))
        target->copy_from(condition);
}

int32_t TABLE_FILTER::find_condition_index(int16_t column_id) const
{
    for (int32_t i = 0; i < conditions.count(); ++i) {
        if (conditions.get(i)->id == column_id)
            return i;
    }
    return -1;
}

int32_t TABLE_FILTER::find_condition(int16_t column_id, TABLE_FILTER_CONDITION *found) const
{
    const int32_t index = find_condition_index(column_id);
    // On no match, found keeps its old contents.
    if (index >= 0 && found)
        found->copy_from(*conditions.get(index));
    return index;
}

void TABLE_FILTER::remove_condition(int32_t index)
{
    TABLE_FILTER_CONDITION *removed = conditions.get(index);
    if (!removed)
        return;
    TABLE_FILTER_CONDITION *next = conditions.get(index + 1);
    // When a group loses its head, the next member takes over as head. In A and (B or C), removing
    // B must leave A and C; with C's "or" kept it would become A or C.
    if ((index == 0 || !removed->logical_or) && next && next->logical_or)
        next->logical_or = 0;
    conditions.remove(index);
}

void TABLE_FILTER::remove_conditions_not_in_view(const TABLE_VIEW &view)
{
    // Runs backwards so that a removal does not shift the conditions still to be checked.
    for (int32_t i = conditions.count() - 1; i >= 0; --i) {
        bool in_view = false;
        for (int32_t j = 0; j < view.columns.count() && !in_view; ++j)
            in_view = view.columns.get(j)->id == conditions.get(i)->id;
        if (!in_view)
            conditions.remove(i);
    }
}

bool TABLE_FILTER::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t version = 0;
    if (!device->get_uint8(&version))
        return false;
    if (version != TABLE_FILTER_VERSION) {
        device->failed = true;
        return false;
    }
    int32_t count = 0;
    if (!get_table_text(device, name) || !device->get_int32(&count))
        return false;
    conditions.clear();
    // Each record takes bytes, so a forged count ends at the data's end.
    for (int32_t i = 0; i < count; ++i) {
        auto condition = std::make_unique<TABLE_FILTER_CONDITION>();
        // A failure here leaves the new name and the conditions read so far in the record.
        if (!condition->get_from_data_device(device))
            return false;
        conditions.add(std::move(condition));
    }
    return true;
}

bool TABLE_FILTER::put_to_data_device(DATA_DEVICE *device)
{
    // Same order as get_from_data_device reads: version, name, count, conditions. The icon is not
    // stored.
    device->put_uint8(TABLE_FILTER_VERSION);
    put_table_text(device, name);
    device->put_int32(conditions.count());
    for (int32_t i = 0; i < conditions.count(); ++i)
        conditions.get(i)->put_to_data_device(device);
    return true;
}

uint16_t count_active_filter_conditions(const TABLE_FILTER &filter)
{
    uint16_t count = 0;
    for (int32_t i = 0; i < filter.conditions.count(); ++i)
        count = static_cast<uint16_t>(count + (filter.conditions.get(i)->enabled ? 1 : 0));
    return count;
}

bool apply_table_filter(const TABLE_FILTER &filter, const TABLE_CONDITION_TEST &condition_met)
{
    // With no enabled condition, every row passes.
    if (count_active_filter_conditions(filter) == 0)
        return true;
    bool result = false;
    bool tested_any = false;
    for (int32_t i = 0; i < filter.conditions.count(); ++i) {
        const TABLE_FILTER_CONDITION &condition = *filter.conditions.get(i);
        if (!condition.enabled)
            continue;
        // The first enabled condition heads the first group, whatever its
        // join: disabled ones ahead of it must not fail every row.
        if (tested_any) {
            // An "and" closes the group before it. For (A or B) and C with A and B both false, the
            // row fails here and C is not tested.
            if (!condition.logical_or && !result)
                return false;
            if (condition.logical_or && result)
                continue;
        }
        // Replacing the result is enough: this point is reached only for the first test, for an
        // "and" after a true group, or for an "or" after a false one.
        result = condition_met(condition);
        tested_any = true;
    }
    return result;
}
