"""The real Earth as rasters: who owns each pixel of a world map, and how land and sea look there."""
import json

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

PER_DEGREE = 10
WIDTH, HEIGHT = 360 * PER_DEGREE, 180 * PER_DEGREE
LON, LAT = np.meshgrid(((np.arange(WIDTH) + 0.5) / PER_DEGREE - 180).astype('f'),
                       (90 - (np.arange(HEIGHT) + 0.5) / PER_DEGREE).astype('f'))
rng = np.random.default_rng(11)

# Ellipses: longitude, latitude, the two radii and the turn of the first, all in degrees.
DESERTS = [(8, 23, 27, 10, 0), (27, 23, 14, 9, 0), (47, 24, 13, 11, -30), (61, 33, 13, 9, 0), (63, 43, 12, 5, 0), (85, 39, 11, 4, 0),
           (105, 43, 14, 5, 5), (71, 27, 4, 4, 0), (132, -25, 18, 8, 0), (19, -25, 7, 7, 0), (-111, 33, 8, 9, 0), (-69, -24, 3, 9, 0),
           (-68, -43, 3, 8, 0), (45, 7, 6, 5, 40), (88, 33, 11, 3, 0)]
FORESTS = [(-62, -4, 15, 9, 0), (21, 0, 12, 6, 0), (110, 2, 20, 10, 0), (141, -5, 10, 4, 0), (101, 19, 8, 8, 0), (-86, 14, 7, 5, -35),
           (-6, 7, 8, 3, 0), (95, 59, 60, 7, 0), (-100, 55, 38, 6, -8), (-82, 36, 8, 6, 30), (20, 62, 14, 4, 0)]
RANGES = [(86, 30, 13, 2.8, -12), (75, 36, 6, 3, -15), (81, 42, 9, 1.6, 5), (92, 34, 10, 3, 0), (10, 46.3, 4.5, 1.2, 8), (44, 42.7, 4, 0.9, -18),
          (-70, -30, 1.8, 16, -4), (-73, -13, 2, 9, 38), (-76, 2, 1.5, 7, -20), (-110, 43, 4, 10, 22), (-126, 56, 3.5, 10, 45),
          (-148, 62.5, 8, 1.3, 0), (11, 63, 7, 1.5, 45), (50, 32, 6, 1.4, -42), (170, -44, 3, 0.8, 35)]

# Where each ocean begins to fill. A stretch of sea belongs to the ocean of its nearest mark.
OCEAN_MARKS = {
    'Pacific': [(-150, 0), (170, 25), (-110, -25), (165, -25), (-135, 35), (130, 15), (-95, 5), (-82, -15), (-80, -45), (-175, 55), (114, 8),
                (152, -42), (135, 40), (-83, 5), (-104, 16), (150, 55), (143, -9), (124, -3), (-150, -45)],
    'Atlantic': [(-35, 25), (-15, -20), (-40, 52), (-50, -45), (5, -40), (-90, 25), (-79, 14), (15, 36), (32, 40), (5, 58), (-60, 58), (-85, 19),
                 (20, 59), (51, 42), (-95, 21), (-85, 46)],
    'Indian': [(75, -15), (62, 15), (88, 12), (35, -40), (105, -35), (115, -14), (130, -42), (38, 21), (52, 26), (75, -45)],
}


def rgb(text):
    return np.array([int(text[i:i + 2], 16) for i in (1, 3, 5)], 'f')


def blend(picture, color, share):
    return picture + (color - picture) * np.clip(share, 0, 1)[..., None]


def noise(cells, octaves=4):
    """About -1 to 1, and without a seam at the date line."""
    total = np.zeros((HEIGHT, WIDTH), 'f')
    for octave in range(octaves):
        across = cells * 2 ** octave
        grid = np.tile(rng.normal(size=(across // 2, across)).astype('f'), 3)
        box = (across, 0, 2 * across, across // 2)
        total += np.asarray(Image.fromarray(grid).resize((WIDTH, HEIGHT), Image.BICUBIC, box)) * 0.55 ** octave
    return total / 2


def ellipses(shapes):
    """1 at their centres, falling to about a third at their rims."""
    field = np.zeros((HEIGHT, WIDTH), 'f')
    for lon, lat, a, b, turn in shapes:
        cos, sin = float(np.cos(np.radians(turn))), float(np.sin(np.radians(turn)))
        x, y = LON - lon, LAT - lat
        field = np.maximum(field, np.exp(-np.minimum(((x * cos + y * sin) / a) ** 2 + ((y * cos - x * sin) / b) ** 2, 30)))
    return field


def degrees_from(lon, lat, lons=LON, lats=LAT):
    lat, lats = float(np.radians(lat)), np.radians(lats)
    cosine = float(np.sin(lat)) * np.sin(lats) + float(np.cos(lat)) * np.cos(lats) * np.cos(np.radians(lons - lon))
    return np.degrees(np.arccos(np.clip(cosine, -1, 1)))


def read_countries(path):
    """Yields each country's ISO number, name and outer rings from a TopoJSON file."""
    topology = json.loads(path.read_text())
    transform = topology['transform']
    arcs = [np.cumsum(arc, 0) * transform['scale'] + transform['translate'] for arc in topology['arcs']]
    for shape in topology['objects']['countries']['geometries']:
        polygons = shape['arcs'] if shape['type'] == 'MultiPolygon' else [shape['arcs']]
        rings = []
        for polygon in polygons:
            outlines = [np.concatenate([arcs[i] if i >= 0 else arcs[~i][::-1] for i in ring]) for ring in polygon]
            ring = max(outlines, key=len) if shape['properties']['name'] == 'Antarctica' else outlines[0]
            ring[:, 0] = np.unwrap(ring[:, 0], period=360)
            if abs(ring[-1, 0] - ring[0, 0]) > 180:  # round the pole
                ring = np.vstack([ring, [ring[-1, 0], -90], [ring[0, 0], -90]])
            rings.append(ring)
        yield shape.get('id'), shape['properties']['name'], rings


def continent_at(lon, lat):
    """Of the middle of a country or an island."""
    lon = (lon + 180) % 360 - 180
    if lat < -60: return 'antarctica'
    if lon < -168 and lat > 60: return 'asia'
    if lon < -120 and lat < 12 or lon > 110 and lat < -11 or lon > 141 and lat < 12: return 'oceania'
    if lon < -26: return 'south_america' if lat < 12 and lon > -79 or lat < 0 else 'north_america'
    if lon < 33 and lat > 34.9 and not (lon > 30 and lat < 42): return 'europe'
    if lon < 33 and lat < 34.9 or lon < 43.5 and lat < 20 or lon < 64 and lat < 12: return 'africa'
    return 'asia'


class Globe:
    def __init__(self, topojson):
        self._rasterise(topojson)
        self.ragged = noise(40)
        self._paint_land()
        self._paint_sea()

    def _rasterise(self, topojson):
        self.continents = ['', 'africa', 'asia', 'south_america', 'europe', 'north_america', 'oceania', 'antarctica']
        self.number_of = {}
        pieces = []
        for number, (iso, name, rings) in enumerate(read_countries(topojson), 1):
            self.number_of.setdefault(iso, number)
            pieces += [(np.prod(np.ptp(ring, axis=0)), number, ring) for ring in rings]
        owner, continent = Image.new('L', (WIDTH, HEIGHT)), Image.new('L', (WIDTH, HEIGHT))
        # Large pieces first, so that enclaves stay.
        for _, number, ring in sorted(pieces, key=lambda piece: -piece[0]):
            home = self.continents.index(continent_at(*(ring.min(0) + ring.max(0)) / 2))
            for shift in (-360, 0, 360):
                points = [((lon + shift + 180) * PER_DEGREE - 0.5, (90 - lat) * PER_DEGREE - 0.5) for lon, lat in ring]
                ImageDraw.Draw(owner).polygon(points, number)
                ImageDraw.Draw(continent).polygon(points, home)
        self.owner, self.political = np.asarray(owner), np.asarray(continent)
        self.land = self.owner > 0
        # The landmass of Europe reaches to the Urals, whereas the political map keeps Russia whole.
        self.physical = self.political.copy()
        self.physical[(self.owner == self.number_of['643']) & (LON > 0) & (LON < 60)] = self.continents.index('europe')
        others = np.where(self.land, self.owner, 255)
        self.borders = ndimage.maximum_filter(self.owner, 2) > ndimage.minimum_filter(others, 2)

    def _paint_land(self):
        patchy, fine = noise(60), noise(240, 3)
        inland = ndimage.distance_transform_edt(self.land).astype('f') / PER_DEGREE
        desert, ranges = ellipses(DESERTS) + patchy * 0.09, ellipses(RANGES)
        picture = blend(np.broadcast_to(rgb('#5DBB52'), (HEIGHT, WIDTH, 3)), rgb('#8CCB58'), 0.4 + patchy * 0.6)
        picture = blend(picture, rgb('#25874A'), (ellipses(FORESTS) + patchy * 0.14 - 0.2) * 2.2)
        picture = blend(picture, rgb('#BDC464'), (desert - 0.06) * 4)
        picture = blend(picture, rgb('#F0D08A'), (desert - 0.27) * 4)
        picture = blend(picture, rgb('#E0A562'), (desert - 0.55) * (0.8 + self.ragged * 1.5))
        picture = blend(picture, rgb('#A3B58F'), (abs(LAT) + patchy * 4 - 62) / 7)
        picture = blend(picture, rgb('#9C8468'), (ranges + fine * 0.15 - 0.25) * 2.2)
        picture = blend(picture, rgb('#FFFFFF'), (ranges + fine * 0.3 - 0.8) * 4)
        picture = blend(picture, rgb('#EBDCA4'), (0.3 - inland) * 3)
        ice = np.maximum((np.maximum(LAT, 15 - LAT) + patchy * 3 - 72) / 3, self.owner == self.number_of['304'])
        picture = blend(picture, rgb('#F2F8FF'), ice)
        height = (fine + patchy) * (0.35 + ranges * 1.5) + np.minimum(inland, 0.6) * 2
        north, east = np.gradient(height)
        slope = np.clip(north - east, -0.6, 0.6) * np.clip((88 - abs(LAT)) / 20, 0, 1)
        self.relief = (1 + slope * 0.42)[..., None]
        self.terrain = picture * self.relief

    def _paint_sea(self):
        wrapped = np.pad(~self.land, ((0, 0), (200, 200)), 'wrap')
        offshore = ndimage.distance_transform_edt(wrapped)[:, 200:-200].astype('f') / PER_DEGREE
        picture = blend(np.broadcast_to(rgb('#1659C4'), (HEIGHT, WIDTH, 3)), rgb('#1F74DE'), 0.4 + self.ragged * 0.5)
        picture = blend(picture, rgb('#2B96EE'), np.exp(-offshore / 4))
        picture = blend(picture, rgb('#62DAF0'), np.exp(-offshore / 0.8) * 0.85)
        self.sea = blend(picture, rgb('#E4F3FF'), (LAT + self.ragged * 3 * np.clip((90 - LAT) / 10, 0, 1) - 81) / 1.5)

        nearest = [np.minimum.reduce([degrees_from(*mark, LON[::4, ::4], LAT[::4, ::4]) for mark in marks])
                   for marks in OCEAN_MARKS.values()]
        self.ocean = np.argmin(nearest, 0).repeat(4, 0).repeat(4, 1)
        self.ocean[LAT + self.ragged * 2 > 66] = 3
        self.ocean[LAT + self.ragged * 2 < -57] = 4

    def homeland(self, iso):
        """A country without its far-off territories."""
        shape = self.owner == self.number_of[iso]
        return shape & (self.political == np.bincount(self.political[shape]).argmax())


class Patch:
    """The window of the world map around a shape. It may cross the date line."""

    def __init__(self, shape, margin=4):
        rows, columns = np.flatnonzero(shape.any(1)), np.flatnonzero(shape.any(0))
        gaps = np.diff(columns, append=columns[0] + WIDTH)
        widest = gaps.argmax()
        if gaps[widest] <= 2 * margin:
            self.left, self.right = 0, WIDTH
        else:
            first = columns[(widest + 1) % len(columns)]
            self.left, self.right = first - margin, first + WIDTH - gaps[widest] + 1 + margin
        self.top, self.bottom = max(rows[0] - margin, 0), min(rows[-1] + 1 + margin, HEIGHT)
        self.shape, self.lon, self.lat = self.cut(shape), self.cut(LON), self.cut(LAT)

    def cut(self, world):
        return np.take(world[self.top:self.bottom], np.arange(self.left, self.right), 1, mode='wrap')

    def corners(self):
        return [f'{x / PER_DEGREE - 180:g} {90 - y / PER_DEGREE:g}' for x, y in ((self.left, self.bottom), (self.right, self.top))]

    def heart(self, among=None):
        """The longitude and latitude that lie deepest inside, of the points `among` that lie at least a quarter as
        deep as the deepest; none when there are no such points."""
        squeeze = np.cos(np.radians(self.lat[self.shape].mean()))
        depth = ndimage.distance_transform_edt(self.shape, sampling=(1, squeeze))
        if among is not None:
            depth = depth * among * (depth >= depth.max() / 4)
            if not depth.any(): return None
        at = np.unravel_index(depth.argmax(), depth.shape)
        return float(self.lon[at]), float(self.lat[at])

    def growth(self, seeds, ragged):
        """For each pixel, the share of the shape's area that is nearer to the seeds."""
        distance = np.minimum.reduce([degrees_from(*seed, self.lon, self.lat) for seed in seeds])
        distance = distance + self.cut(ragged) * min(distance[self.shape].mean() * 0.25, 4)
        order = np.argsort(distance[self.shape])
        area = np.cumsum(np.cos(np.radians(self.lat[self.shape]))[order], dtype='d')
        return np.interp(distance, distance[self.shape][order], area / area[-1])
