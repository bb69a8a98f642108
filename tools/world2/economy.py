"""The second Earth's designer values. All its elements stand in one order of play, from which yields and prices follow."""

# When each ocean and landmass comes, from 0 to 1, and the units of others that it asks for. They ask only for each
# other, so a player has them all within the first part of the game, and their prices must allow for that.
PHYSICAL = {
    'Pacific': (0, {}),
    'Atlantic': (0.01, {'Pacific': 30}),
    'Indian': (0.02, {'Pacific': 50, 'Atlantic': 25}),
    'Africa': (0.03, {'AtlanticOcean': 40, 'IndianOcean': 20}),
    'Arctic': (0.06, {'Atlantic': 70, 'Indian': 50}),
    'Asia': (0.09, {'ArcticOcean': 30, 'Africa': 60}),
    'Southern': (0.13, {'Indian': 80, 'Artic': 60}),
    'South America': (0.17, {'SouthernOcean': 30, 'Asia': 50}),
    'Europe': (0.22, {'Asia': 80, 'SouthAmerica': 50}),
    'North America': (0.28, {'SouthAmerica': 80, 'Europe': 50}),
    'Oceania': (0.34, {'PacificOcean': 100, 'NorthAmerica': 50}),
    'Antarctica': (0.4, {'SouthernOcean': 100, 'Oceania': 60}),
}
# When the last country of each continent comes. The continents end in the order of the countries tab, which is the
# order in which a player follows their chains of countries to the end.
LAST_COUNTRY = {'Africa': 0.55, 'Asia': 0.7, 'South America': 0.76, 'Europe': 0.88, 'North America': 0.95, 'Oceania': 1}
UNITS_OF_PREVIOUS_COUNTRY = 40

# A unit yields this much more than one of the element before. Oceans and landmasses are the big steps.
PHYSICAL_GROWTH, OTHER_GROWTH = 2, 1.13
# The seconds of production that 100 units cost at their first price, for the second element and for the last.
FIRST_WAIT, LAST_WAIT = 20, 450


def rounded(value):
    return float(f'{value:.2g}')


def price_list(times):
    """The yield and the first price of a unit of each element, from the time at which each comes."""
    order = sorted(times, key=times.get)
    values, unit_yield, production = {}, 1, 0
    for position, name in enumerate(order):
        unit_yield *= PHYSICAL_GROWTH if name in PHYSICAL else OTHER_GROWTH
        wait = FIRST_WAIT + (LAST_WAIT - FIRST_WAIT) * position / len(order)
        values[name] = rounded(unit_yield), max(rounded(production * wait / 100), 10)
        production += 100 * unit_yield
    return values


def boost_prices(unit_price):
    """Of an ocean's or a landmass's track. Every third step is had for a video."""
    return [0 if step % 3 == 2 else rounded(unit_price * 150 * 3 ** step) for step in range(9)]
