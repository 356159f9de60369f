#!/usr/bin/env python3
"""Writes the stored table records the table tests read: a view, a filter
and a state file in both byte orders, old record forms, and a cut views file.
Run from this folder; the output is committed beside it."""
import struct


def text(order, value):
    data = value.encode('cp1252')
    return struct.pack(order + 'i', len(data)) + data


def short_column(order, column_id, shown, position, priority, direction):
    return struct.pack(order + 'BhBhhB', 2, column_id, shown, position, priority, direction)


def view(order):
    # Columns 10 (shown), 20 (shown at 3, first key, reversed), 30 (second
    # key only); a fourth column that is neither is not stored.
    columns = [short_column(order, 10, 1, -1, -1, 0),
               short_column(order, 20, 1, 3, 0, 1),
               short_column(order, 30, 0, -1, 1, 0)]
    return (struct.pack('B', 1) + text(order, 'Batting')
            + struct.pack(order + 'i', len(columns)) + b''.join(columns)
            + struct.pack(order + 'H', 2)
            + struct.pack(order + 'i', 2) + b'\x02\x02'
            + struct.pack(order + 'IIII', 1, 2, 3, 0xDEADBEEF))


def condition(order, column_id, kind, value_text, value, secondary, enabled, logical_or, version=2):
    head = (struct.pack(order + 'Bh', 2, column_id) if version == 2
            else struct.pack(order + 'Bi', 1, column_id))
    return (head + struct.pack('B', kind) + text(order, value_text)
            + struct.pack(order + 'dd', value, secondary) + struct.pack('BB', enabled, logical_or))


def table_filter(order):
    conditions = [condition(order, 7, 12, '', 25.0, -1.0, 1, 0),
                  condition(order, 4, 5, 'Smith', -1.0, -1.0, 1, 1)]
    return (struct.pack('B', 1) + text(order, 'Young hitters')
            + struct.pack(order + 'i', len(conditions)) + b''.join(conditions))


def state(order):
    return view(order) + table_filter(order) + struct.pack(order + 'iH', 123456, 3)


def long_column(name_length):
    return (struct.pack('<B', 1) + text('<', 'N' * name_length) + text('<', 'CODE') + text('<', 'Tip')
            + struct.pack('<iihBBiiB', 0x7FFF0021, 5, -40, 1, 1, 0x10002, 0x20000, 1))


def write(name, data):
    with open(name, 'wb') as out:
        out.write(data)


for order, marker, suffix in (('<', 0, 'le'), ('>', 1, 'be')):
    write('view_' + suffix, bytes([marker]) + view(order))
    write('filter_' + suffix, bytes([marker]) + table_filter(order))
    write('state_' + suffix, bytes([marker]) + state(order))
write('long_column_255', long_column(255))
write('long_column_256', long_column(256))
write('condition_v1', condition('<', 0x10000 + 812, 3, 'x', 60.0, 40.0, 1, 1, version=1))
write('condition_v2', condition('<', 812, 3, 'x', 60.0, 40.0, 1, 1))
write('views_five_announced_three_given',
      bytes([0]) + struct.pack('<i', 5) + view('<') + view('<') + view('<'))
