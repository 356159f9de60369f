#!/usr/bin/python3
"""Writes data/database/schools.txt, the shipped list of high schools and
colleges, from the cities of the shipped world file
data/database/world_default.xml, so that nation ids and coordinates agree
with it: about 1,500 high schools and 300 colleges over the cities of the
nation flagged this_is_the_usa in proportion to population (every state
gets some), a few dozen each for Canada and Puerto Rico. Names are made
from the city or state; level (1..5) and weight follow the city's size
with a spread. Only the standard library is used and the draw has a fixed
seed, so running it again gives the same file; commit the result."""
import math
import os
import random
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DATABASE = os.path.join(HERE, '..', 'data', 'database')
HEADING = 'is_college,name,city,state,nation_id,latitude,longitude,level,weight,text_a,text_b,text_c'

# (nation, high schools, colleges); None names the nation flagged as the USA.
PLAN = [(None, 1500, 300), ('Canada', 24, 12), ('Puerto Rico', 20, 10)]
HIGH_SCHOOL_FORMS = ['{} High School', '{} Central High School', '{} North High School',
                     '{} South High School', '{} East High School', '{} West High School']
COLLEGE_FORMS = ['{} College', '{} Community College', '{} Technical College', '{} City College']


def clean(text):
    """A field may hold neither a comma nor a double quote."""
    return text.replace(',', ' ').replace('"', '').strip()


def read_nations():
    root = ET.parse(os.path.join(DATABASE, 'world_default.xml')).getroot()
    nations = {}
    for nation in root.iter('NATION'):
        states = []
        for state in nation.iter('STATE'):
            cities = [c for c in state.iter('CITY') if int(c.get('pop', '0')) > 0]
            if cities:
                states.append((state, cities))
        nations[nation.get('name')] = (nation, states)
    return nations


def level_of(population, rng):
    base = 1 if population < 20000 else 2 if population < 60000 else 3 if population < 200000 \
        else 4 if population < 700000 else 5
    return max(1, min(5, base + rng.choice([-1, 0, 0, 0, 1])))


def weight_of(population, rng):
    return max(1, int(round(math.log10(max(population, 10)) * 2 + rng.uniform(-2, 2))))


def share_out(count, states, rng):
    """Counts per city: one for the largest city of every state first, the
    rest drawn in proportion to population."""
    cities = [(state, city) for state, state_cities in states for city in state_cities]
    counts = {}
    for state, state_cities in states:
        if len(counts) >= count:
            break
        largest = max(state_cities, key=lambda c: int(c.get('pop')))
        counts[largest.get('id')] = counts.get(largest.get('id'), 0) + 1
    weights = [int(city.get('pop')) for _, city in cities]
    for _, city in rng.choices(cities, weights=weights, k=max(0, count - sum(counts.values()))):
        counts[city.get('id')] = counts.get(city.get('id'), 0) + 1
    return [(state, city, counts[city.get('id')]) for state, city in cities if city.get('id') in counts]


def school_lines(nation, states, high_schools, colleges, rng):
    lines = []
    nation_id = nation.get('id')
    abbr = nation.get('abbr', '')
    used = set()
    state_college_done = set()

    def line(is_college, name, state, city, kind_text):
        population = int(city.get('pop'))
        lines.append(','.join([
            '1' if is_college else '0', name, clean(city.get('name')), clean(state.get('name')), nation_id,
            city.get('lat'), city.get('long'), str(level_of(population, rng)), str(weight_of(population, rng)),
            clean(state.get('abbr', '')) or abbr, kind_text, abbr]))

    def unique(forms, stem):
        for form in forms:
            name = clean(form.format(stem))
            if name not in used:
                used.add(name)
                return name
        number = 2
        while clean('{} High School No. {}'.format(stem, number)) in used:
            number += 1
        name = clean('{} High School No. {}'.format(stem, number))
        used.add(name)
        return name

    for state, city, count in share_out(high_schools, states, rng):
        for _ in range(count):
            line(False, unique(HIGH_SCHOOL_FORMS, city.get('name')), state, city, 'High School')
    for state, city, count in share_out(colleges, states, rng):
        for _ in range(count):
            state_name = clean(state.get('name'))
            if state_name not in state_college_done and state_name != clean(city.get('name')):
                state_college_done.add(state_name)
                name = clean('{} State College'.format(state_name))
                used.add(name)
            else:
                name = unique(COLLEGE_FORMS, city.get('name'))
            line(True, name, state, city, 'College')
    return lines


def main():
    rng = random.Random(1858)
    nations = read_nations()
    lines = [HEADING]
    for name, high_schools, colleges in PLAN:
        if name is None:
            nation, states = next(v for v in nations.values() if v[0].get('this_is_the_usa') == '1')
        else:
            nation, states = nations[name]
        lines += school_lines(nation, states, high_schools, colleges, rng)
    with open(os.path.join(DATABASE, 'schools.txt'), 'w', encoding='utf-8', newline='\n') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
