#!/usr/bin/env python3
"""Bakes the second Earth: its globe, pictures, elements, missions, names and facts.

    npm pack world-atlas && tar xf world-atlas-*.tgz && tools/world2/generate.py package/countries-50m.json

Needs python3-numpy, python3-scipy, python3-pil, iso-codes and ffmpeg. The English texts are in countries.tsv and
landmarks.py; texts/LANGUAGE.tsv holds each other language's capitals, landmarks and facts, and the few names that
iso-codes does not translate.
"""
import csv
import gettext
import json
import math
import re
import subprocess
import sys
from pathlib import Path
from types import SimpleNamespace
from xml.sax.saxutils import escape, quoteattr

import numpy as np
from PIL import Image
from scipy import ndimage

import economy
from globe import HEIGHT, LAT, OCEAN_MARKS, PER_DEGREE, Globe, Patch, blend, degrees_from, noise, rgb
from landmarks import LANDMARKS

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / 'assets'
ISO_CODES = Path('/usr/share/iso-codes/json')
LOCALES = {'english': 'en', 'french': 'fr', 'portuguese': 'pt_BR', 'italian': 'it', 'russian': 'ru', 'chinese_traditional': 'zh_TW',
           'spanish': 'es', 'german': 'de', 'japanese': 'ja', 'chinese_simplified': 'zh_CN', 'korean': 'ko'}

OCEANS = ['Pacific', 'Atlantic', 'Indian', 'Arctic', 'Southern']
CONTINENTS = ['Africa', 'Asia', 'South America', 'Europe', 'North America', 'Oceania']
POINT_GROUPS = ['AFRICA', 'ASIA', 'SOUTH AMERICA', 'EUROPE', 'NORTH AMERICA', 'Oceania']
GATE_NAMES = {'DR Congo': 'DRC', 'Central African Republic': 'CentralAfrica', 'South Sudan': 'Southsudan', 'Iceland': 'IceLand'}
PALETTE = ['#FF8A7A', '#FFD05C', '#6FDB8F', '#B79BFF', '#FFA95C', '#FF9CCB', '#C4E05F']

# The layers of the globe, from the inside out, as radii.
CORE, SEA, FAINT_LAND, LAND, POLITICAL, COUNTRY, SURFACE, CLOUDS = 0.562, 0.574, 0.576, 0.578, 0.58, 0.582, 0.583, 0.598
LANDMARK_HEIGHT = 0.1
# A flag is scaled by this much where its nearest neighbour stands at least ROOMY_FLAGS away, in degrees of arc, and
# by less where the countries are small, so that a close-up of them shows every flag whole.
FLAG_SCALE, ROOMY_FLAGS = 2.3, 9
# The same for a landmark and the flags of the countries around its own.
ROOMY_LANDMARKS = 10
# Where its own country's flag stands nearer than this, in degrees of arc, that flag hides the foot of a landmark that
# its neighbours have made less than half as big, so that landmark grows to stand this many times as high as the flag,
# which stands about this high at scale 1, though never beyond the size that it has with room to spare.
CLOSE_FLAG, FLAG_CLEARANCE, FLAG_HEIGHT = 3, 3, 0.0203
# A flag at scale 1 reaches about this far to either side of its pole. In a close-up it must keep clear of the landmark
# by this share of their sizes, as a nearer flag looks bigger.
FLAG_REACH, FLAG_MARGIN = 0.0146, 1.3
# How much further a flag must stand to the north or the south than the close-up's plain view says.
FORESHORTENING = 1.6
# The smallest share of the full size that a flag is given to stand clear of a landmark.
SMALLEST_FLAG = 0.3
# A landmark leans back so as to rise at least as steeply as at this latitude.
LEVEL_LANDMARKS = 48


def slug(name):
    return name.lower().replace(' ', '_')


def tag(element, children=(), /, **attributes):
    """The lines of one XML element."""
    start = element + ''.join(f' {name}={quoteattr(f"{value:g}" if isinstance(value, float) else str(value))}'
                              for name, value in attributes.items())
    return [f'<{start}>', *('  ' + line for line in children), f'</{element}>'] if children else [f'<{start}/>']


def output(path):
    (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
    return ASSETS / path


def write_xml(path, lines):
    output(path + '.xml').write_text('\n'.join(['<!-- Written by tools/world2/generate.py. -->', *lines, '']))


def picture(pixels):
    return Image.fromarray(np.clip(pixels, 0, 255).astype('u1'))


def shrunk(image, scale):
    return image.resize([max(round(side * scale), 8) for side in image.size], Image.BOX)


def standing_at(lon, lat, radius):
    """The attributes of a node on the globe whose y points outwards and whose z points south."""
    x, y = math.radians(lon), math.radians(lat)
    position = (math.cos(y) * math.sin(x), math.sin(y), -math.cos(y) * math.cos(x))
    return {'position': ' '.join(f'{radius * axis:.4f}' for axis in position), 'rotation': f'{90 - lat:.1f} {180 - lon:.1f} 0'}


def flag_room(countries):
    """For each country, the share of the full size that its flag can have without covering a neighbour's."""
    for country in countries:
        nearest = min(degrees_from(*other.flag_at, *country.flag_at) for other in countries if other is not country)
        country.flag_share = min(nearest / ROOMY_FLAGS, 1, country.flag_room)


def flag_scale(country):
    return round(FLAG_SCALE * country.flag_share, 2)


def landmark_size(home, lon, lat, parts, countries):
    """How much a landmark is scaled, and how high its model stands at scale 1."""
    # Smaller where the flags of other countries stand near, as in Europe, so as not to hide them.
    nearest = min(degrees_from(*country.flag_at, lon, lat) for country in countries if country.name != home)
    size = LANDMARK_HEIGHT * min(nearest / ROOMY_LANDMARKS, 1)
    height = max(part.y + part.height for part in parts)
    own = next(country for country in countries if country.name == home)
    if nearest < ROOMY_LANDMARKS / 2 and degrees_from(*own.flag_at, lon, lat) < CLOSE_FLAG:
        clear = FLAG_CLEARANCE * FLAG_HEIGHT * flag_scale(own) / height
        size = max(size, min(clear, LANDMARK_HEIGHT))
    return size, height


def hides_landmark(lon, lat, size, height, parts, scale, lons, lats):
    """Whether a flag of this scale at these points would stand over the landmark in its close-up. The close-up looks
    at the landmark level, so across the screen is east and up the screen is up the globe's axis."""
    across = SURFACE * np.cos(np.radians(lats)) * np.sin(np.radians(lons - lon))
    up = SURFACE * (np.sin(np.radians(lats)) - math.sin(math.radians(lat)))
    half_width = size * max(abs(part.x) + part.width / 2 for part in parts)
    # It leans back until it rises at least as steeply as at LEVEL_LANDMARKS.
    top = height * size * math.sin(math.radians(max(lat, LEVEL_LANDMARKS)))
    reach, rise = FLAG_REACH * scale * FLAG_MARGIN, FLAG_HEIGHT * scale * FLAG_MARGIN
    near_side = degrees_from(lon, lat, lons, lats) < 60
    # Seen from above, the ground before it looks shorter than it is, and the foot of a broad one comes nearer.
    below = FORESHORTENING * rise + half_width / 2
    return near_side & (abs(across) < half_width + reach) & (up < FORESHORTENING * top + rise) & (up > -below)


def place_flags(countries):
    """Each flag stands at the point deepest inside its country, and is sized by the distance to the nearest other
    flag. The flag of a country that holds a landmark stands where it leaves the landmark clear in its close-up, and is
    smaller where the country has no such point for it; if none is found down to SMALLEST_FLAG, it stays at the heart."""
    for country in countries:
        country.flag_at, country.flag_room = country.heart, 1
    for _ in range(4):
        flag_room(countries)
        moved = False
        for _, home, lon, lat, parts in LANDMARKS:
            country = next(country for country in countries if country.name == home)
            landmark = (lon, lat, *landmark_size(home, lon, lat, parts, countries), parts)
            patch, room, flag_at = country.patch, country.flag_share, None
            while flag_at is None and room >= SMALLEST_FLAG:
                flag_at = patch.heart(among=~hides_landmark(*landmark, round(FLAG_SCALE * room, 2), patch.lon, patch.lat))
                room = room if flag_at else room * 0.9
            if flag_at is None: flag_at, room = country.heart, 1
            moved |= flag_at != country.flag_at or room < country.flag_room
            country.flag_at, country.flag_room = flag_at, min(room, country.flag_room)
        if not moved: return
    flag_room(countries)


def iso_table(standard, key):
    return {entry[key]: entry for entry in json.loads((ISO_CODES / f'iso_{standard}.json').read_text())[standard]}


class Names:
    """Countries, languages, currencies, capitals, landmarks and facts in one language."""

    def __init__(self, folder):
        self.locale, self.own = LOCALES[folder], {}
        if folder != 'english':
            with open(HERE / 'texts' / f'{folder}.tsv') as table:
                self.own = dict(csv.reader(table, delimiter='\t', quoting=csv.QUOTE_NONE))

    def _translate(self, standard, text):
        return gettext.translation(f'iso_{standard}', languages=[self.locale], fallback=True).gettext(text)

    def text(self, key, english):
        """One of our own texts; each language must have all of them."""
        return self.own[key] if self.own else english

    def country(self, country):
        if self.locale == 'en': return country.name
        if f'country_{country.code}' in self.own: return self.own[f'country_{country.code}']
        for name in filter(None, (country.iso.get('common_name'), country.iso['name'])):
            if self._translate('3166-1', name) != name: return self._translate('3166-1', name)
        return country.name

    def _language(self, code):
        name = self._translate('639-2', LANGUAGES[code]['name'])
        if name == LANGUAGES[code]['name'] and self.locale != 'en' and code in LANGUAGES_3: name = self._translate('639-3', LANGUAGES_3[code]['name'])
        return re.split('[;,(（]', name)[0].strip()

    def languages(self, country):
        if f'language_{country.code}' in self.own: return self.own[f'language_{country.code}']
        names = [self._language(code) for code in country.languages.split()]
        return ', '.join(name[0].upper() + name[1:] for name in names)

    def currency(self, country):
        if f'currency_{country.code}' in self.own: return self.own[f'currency_{country.code}']
        return self._translate('4217', CURRENCIES[country.currency]['name'])


LANGUAGES, LANGUAGES_3, CURRENCIES = iso_table('639-2', 'alpha_3'), iso_table('639-3', 'alpha_3'), iso_table('4217', 'alpha_3')


def read_countries(globe):
    codes = iso_table('3166-1', 'alpha_2')
    with open(HERE / 'countries.tsv') as table:
        countries = [SimpleNamespace(**row) for row in csv.DictReader(table, delimiter='\t')]
    for country in countries:
        country.iso = codes[country.code.upper()]
        country.number = globe.number_of[country.iso['numeric']]
        country.patch = Patch(globe.homeland(country.iso['numeric']))
        country.heart = country.patch.heart()
    place_flags(countries)
    return countries


def colour_map(globe):
    """A colour of the palette for each country, unlike those of its neighbours."""
    pairs = set()
    for a, b in ((globe.owner[:, 1:], globe.owner[:, :-1]), (globe.owner[1:], globe.owner[:-1])):
        pairs |= set(zip(a[a != b].tolist(), b[a != b].tolist()))
    choice = {}
    for number in range(1, 256):
        taken = {choice.get(a + b - number) for a, b in pairs if number in (a, b)}
        turns = [(number + i) % len(PALETTE) for i in range(len(PALETTE))]
        choice[number] = next((turn for turn in turns if turn not in taken), turns[0])
    return np.array([rgb(PALETTE[choice.get(number, 0)]) for number in range(256)])


class Baker:
    """Bakes the layers of the globe, and collects their meshes and materials."""

    def __init__(self, globe):
        self.globe, self.meshes, self.materials = globe, [], []

    def layer(self, name, patch, colors, turns, radius, scale=1.0, **material):
        """Gives the node that shows it. `turns` says when each pixel appears, from 0 to 1."""
        stem = f'Planets/World2/{name}'
        shrunk(picture(colors), scale).save(output(stem + '.jpg'), quality=82)
        # A soft edge is cut smoothly at any zoom. It lies a little outside, so that neighbours leave no gap.
        edge = np.clip(ndimage.gaussian_filter(patch.shape.astype('f'), 0.7 / scale) * 1.25, 0, 1)
        turns = np.where(ndimage.maximum_filter(edge, 3) > 0, 3 + turns * 250, 0)
        if scale < 1: turns = ndimage.maximum_filter(turns, 3)
        turn, alpha = (np.asarray(shrunk(picture(channel), scale)) for channel in (turns, edge * 255))
        Image.fromarray(np.dstack([turn | 1, alpha // 32 * 36]), 'LA').save(output(stem + '.png'), optimize=True)

        south_west, north_east = patch.corners()
        part = tag('Part', shape='GlobePatch', southWest=south_west, northEast=north_east, size=2 * radius)
        self.meshes += tag('Mesh', tag('parts', part), name=name)
        self.materials += tag('Material', name=name, texture=stem + '.jpg', revealMask=stem + '.png',
                              **{'glow': 0.3, 'rim': '#8FD0FF90', **material})
        return tag('MeshRenderer', name=name, mesh=f'Meshes/World2#{name}', material=f'Materials/World2#{name}')


def write_icon(name, patch, colors):
    """The shape alone, fitted into a square, at the proportions that it has on the globe."""
    islands, _ = ndimage.label(patch.shape)
    sizes = np.bincount(islands[patch.shape])
    shape = patch.shape & (sizes[islands] > sizes.max() * 0.025)  # far islets would leave the mainland tiny
    box = ndimage.find_objects(shape.astype('i'))[0]
    image = picture(np.dstack([colors, shape * 255])[box])
    width, height = image.width * math.cos(math.radians(patch.lat[shape].mean())), image.height
    image = image.resize([round(side * 160 / max(width, height)) for side in (width, height)], Image.LANCZOS)
    image.quantize(32).save(output(f'sprites/world2/maps/{name}.png'), optimize=True)


def view_from_space(colors, lon, lat, size):
    """An RGBA picture of a world map on a ball."""
    x, y = np.meshgrid(np.linspace(-1.02, 1.02, size), np.linspace(1.02, -1.02, size))
    z = np.sqrt(np.clip(1 - x * x - y * y, 0, 1))
    tilt = math.radians(lat)
    lats = np.degrees(np.arcsin(np.clip(y * math.cos(tilt) + z * math.sin(tilt), -1, 1)))
    lons = lon + np.degrees(np.arctan2(x, z * math.cos(tilt) - y * math.sin(tilt)))
    seen = colors[np.clip((90 - lats) * PER_DEGREE, 0, HEIGHT - 1).astype(int), ((lons + 180) % 360 * PER_DEGREE).astype(int) % colors.shape[1]]
    return picture(np.dstack([seen * (0.75 + 0.3 * z)[..., None], (z > 0) * 255]))


def write_globe_icon(name, colors, lon, lat):
    icon = view_from_space(colors, lon, lat, 432).resize((144, 144), Image.LANCZOS)
    icon.quantize(128).save(output(f'sprites/world2/maps/{name}.png'), optimize=True)


def bake_oceans(baker):
    globe, nodes = baker.globe, []
    near_sea = ndimage.maximum_filter(~globe.land, 5)
    views = [(-160, 0), (-32, 12), (78, -12), (0, 90), (0, -90)]
    for index, (name, view) in enumerate(zip(OCEANS, views)):
        patch = Patch(near_sea & (globe.ocean == index), margin=12)
        turns = patch.growth(OCEAN_MARKS.get(name, [view])[:6], globe.ragged)
        nodes += baker.layer(slug(name), patch, patch.cut(globe.sea), turns, SEA, 0.4, revealBy='_Cutoff', gloss=0.22)
        sea = np.where((globe.ocean == index)[..., None], globe.sea * 1.2, rgb('#2A3A80'))
        write_globe_icon(slug(name), np.where(globe.land[..., None], rgb('#8E9AD0'), sea), *view)
    return nodes


def bake_land(baker):
    globe, nodes = baker.globe, []
    for name in CONTINENTS + ['Antarctica']:
        patch = Patch(globe.physical == globe.continents.index(slug(name)))
        turns = patch.growth([patch.heart()], globe.ragged)
        nodes += baker.layer(slug(name), patch, patch.cut(globe.terrain), turns, LAND, 0.8, revealBy='_Cutoff')
        if name == 'Antarctica':
            write_globe_icon('antarctica', np.where(globe.land[..., None], globe.terrain, rgb('#2A3A80')), 0, -90)
        else:
            write_icon(slug(name), patch, patch.cut(globe.terrain))
    return nodes


def bake_political(baker, countries, atlas):
    """The listed countries appear one after the other, and each brings its unlisted neighbours along."""
    globe, nodes = baker.globe, []
    colors = blend(blend(globe.terrain, atlas, np.full(LAT.shape, 0.42, 'f')), rgb('#FFFFFF'), globe.borders * 0.8)
    for name in CONTINENTS:
        listed = [country for country in countries if country.continent == slug(name)]
        patch = Patch(globe.political == globe.continents.index(slug(name)))
        distances = np.array([degrees_from(*country.heart, patch.lon, patch.lat) for country in listed])
        place, owner = distances.argmin(0), patch.cut(globe.owner)
        for index, country in enumerate(listed):
            place[owner == country.number] = index
            country.unlock_value = (index + 1) / len(listed)
        distance = np.take_along_axis(distances, place[None], 0)[0]
        turns = (place + distance / (distance + 6) * 0.9) / len(listed)
        turns = turns[tuple(ndimage.distance_transform_edt(~patch.shape, return_distances=False, return_indices=True))]
        nodes += baker.layer(slug(name) + '_political', patch, patch.cut(colors), turns, POLITICAL, 0.8, revealBy='_BakeCut')
        write_icon(slug(name) + '_political', patch, patch.cut(atlas))
    return nodes


def bake_countries(baker, countries):
    globe = baker.globe
    faint = blend(rgb('#56679F') * globe.relief, rgb('#93A3DB'), globe.borders * 1.0)
    everywhere = Patch(globe.land)
    nodes = baker.layer('faint_land', everywhere, everywhere.cut(faint), 0, FAINT_LAND, 0.7)
    for country in countries:
        patch = country.patch
        depth = ndimage.distance_transform_edt(patch.shape)
        colors = patch.cut(globe.relief) * country.color
        colors = blend(colors * (1 - 0.2 * np.exp(-depth / 6))[..., None], rgb('#FFFFFF'), (2.2 - depth) * 0.55)
        turns = patch.growth([country.heart], globe.ragged)
        nodes += baker.layer(country.code, patch, colors, turns, COUNTRY, revealBy='_Cutoff')
        write_icon(country.code, patch, np.broadcast_to(country.color, colors.shape))
    for country in countries:
        nodes += tag('Node', name='Flag_' + country.name, use='templates/world2/flag', scale=flag_scale(country),
                     position=standing_at(*country.flag_at, SURFACE)['position'])
    return nodes


def bake_landmarks(baker, countries):
    nodes = []
    for name, home, lon, lat, parts in LANDMARKS:
        baker.meshes += tag('Mesh', tag('parts', [part.xml() for part in parts]), name=slug(name))
        size, height = landmark_size(home, lon, lat, parts, countries)
        # Near the equator it leans back, or the camera would see only its roof.
        model = tag('MeshRenderer', name='Model', mesh=f'Meshes/World2#{slug(name)}', material='Materials/World2#landmark',
                    scale=round(size, 3), position='0 0.006 0', rotation=f'{-max(LEVEL_LANDMARKS - lat, 0):.0f} 0 0')
        rising = tag('Node', model, name='Rising', position=f'0 {-height * size - 0.006:.3f} 0')
        nodes += tag('Node', rising, name=name, **standing_at(lon, lat, SURFACE))
        side = max(height, 1.15) * 100
        drawing = ''.join(part.svg() for part in sorted(parts, key=lambda part: part.z))
        output(f'sprites/world2/landmarks/{slug(name)}.svg').write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {side:.0f} {side:.0f}">'
            f'<g transform="translate({side / 2:.0f} {(side + height * 100) / 2:.0f})">{drawing}</g></svg>\n')
    baker.materials += tag('Material', name='landmark', glow=0.35)
    return nodes


def bake_clouds(baker):
    cover = np.clip((noise(18, 5) + noise(90, 3) * 0.4 - 0.62) * 2.6, 0, 0.8) * np.clip((75 - abs(LAT)) / 15, 0, 1)
    alpha = np.asarray(shrunk(picture(cover * 255), 0.45)) // 8 * 8
    Image.fromarray(np.dstack([np.full_like(alpha, 255), alpha]), 'LA').save(output('Planets/World2/clouds.png'), optimize=True)
    baker.materials += tag('Material', name='clouds', texture='Planets/World2/clouds.png', blend='Alpha', glow=0.8)
    write_xml('Planets/World2_Clouds', tag('MeshRenderer', tag('RotateOnly', speed=1.5, RotateInY='true'), name='World2_Clouds',
                                           mesh='Meshes/Primitives#Globe', material='Materials/World2#clouds', position='10 0 0.01',
                                           scale=2 * CLOUDS))


def write_preview(globe):
    colors = np.where(globe.land[..., None], globe.terrain, globe.sea)
    frames = b''
    for lon in range(60, -300, -3):
        frame, ball = Image.new('RGB', (256, 256), '#222B62'), view_from_space(colors, lon, 15, 512).resize((256, 256), Image.LANCZOS)
        frame.paste(ball, mask=ball)
        frames += frame.tobytes()
    subprocess.run(['ffmpeg', '-v', 'error', '-y', '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-s', '256x256', '-r', '20', '-i', '-', '-crf', '30',
                    '-pix_fmt', 'yuv420p', output('Planets/World2/preview.mp4')], input=frames, check=True)


def write_planet(globe, countries):
    baker, palette = Baker(globe), colour_map(globe)
    for country in countries:
        country.color = palette[country.number]
    atlas = palette[globe.owner]
    points = []
    for continent, group in zip(CONTINENTS, POINT_GROUPS):
        listed = sorted((country for country in countries if country.continent == slug(continent)), key=lambda country: len(country.name))
        # The scale is that of the flag that the atlas puts on the point.
        points += tag('Node', [tag('Node', name=f'{country.name}_pnt', scale=round(country.flag_share, 2), **standing_at(*country.flag_at, SURFACE))[0]
                               for country in listed], name=group)

    write_xml('Planets/World2', tag('Node', [
        *tag('MeshRenderer', tag('Occluder', radius=0.5), name='Core', mesh='Meshes/Primitives#Globe', material='Materials/Space#core', scale=2 * CORE),
        *tag('Node', bake_oceans(baker), name='Seas'),
        *tag('Node', bake_land(baker) + bake_political(baker, countries, atlas), name='Continents_Mesh'),
        *tag('Node', bake_countries(baker, countries), name='Countries 01'),
        *tag('Node', points, name='Country_Naming_Points'),
        *tag('Node', bake_landmarks(baker, countries), name='Landmarks'),
    ], name='World2', position='10 0 0.01'))
    bake_clouds(baker)
    write_xml('Meshes/World2', tag('Assets', baker.meshes))
    write_xml('Materials/World2', tag('Assets', baker.materials))
    write_preview(globe)


def xml_text(key, text):
    return f'<Text Key="{key}">{escape(text).replace(chr(10), "&#10;")}</Text>'


def write_names(countries):
    for folder in LOCALES:
        names, texts = Names(folder), {}
        for country in countries:
            texts[f'country_{country.code}'] = names.country(country)
            texts[f'language_{country.code}'] = names.languages(country)
            texts[f'currency_{country.code}'] = names.currency(country)
            texts[f'facts_{country.code}'] = names.text(f'facts_{country.code}', country.facts).replace('#', '\n')
        write_xml(f'languages/{folder}/world2_countries', tag('Language', [xml_text(key, text) for key, text in texts.items()]))
        places = {f'capital_{country.code}': names.text(f'capital_{country.code}', country.capital) for country in countries}
        places |= {name: names.text(name, name) for name, *_ in LANDMARKS}
        write_xml(f'languages/{folder}/world2_places', tag('Language', [xml_text(key, text) for key, text in places.items()]))
        write_country_info(countries, names, 'texts/world2' if folder == 'english' else f'languages/{folder}/texts/world2')

    by_length = sorted(countries, key=lambda country: len(country.name))
    write_xml('templates/world2/pictures', tag('Group', tag(
        'GameManagerWorld2', s_CountryIcons=', '.join(f'{country.name}=world2/maps/{country.code}' for country in by_length),
        s_CountryFlags=', '.join(f'{country.name}=flag:{country.code}' for country in by_length))))


def write_country_info(countries, names, folder):
    """The info texts of the political continents. The names stay English: the map points, pictures and saved keys go by them."""
    for continent in CONTINENTS:
        lines = ['\t'.join([country.name, f'{country.unlock_value:.3f}', names.text(f'capital_{country.code}', country.capital),
                            f'{float(country.millions) * 1e6:.0f}', f'{int(country.km2):,}', f'{int(country.km2) / 2.589988:,.0f}',
                            names.currency(country), names.languages(country), names.text(f'facts_{country.code}', country.facts)])
                 for country in countries if country.continent == slug(continent)]
        output(f'{folder}/{slug(continent)}.txt').write_text('\n'.join(lines))


def order_of_play(countries):
    times = {name: time for name, (time, _) in economy.PHYSICAL.items()}
    for continent in CONTINENTS:
        listed = [country.name for country in countries if country.continent == slug(continent)]
        times |= zip(listed, np.linspace(times[continent] + 0.01, economy.LAST_COUNTRY[continent], len(listed)))
        times[f'Political {continent}'] = times[continent] + 0.02
    return times | {name: times[country] + 0.005 for name, country, *_ in LANDMARKS}


def write_elements(countries, values):
    def element(kind, name, key, icon, gates={}, **fields):
        for other, units in gates.items():
            fields |= {f'Is{other}Needed': 'true', f'{other}Needed': units}
        unit_yield, price = values[name]
        return tag(kind, name=slug(name), ElementName=name, ElementName_Key=key, ElementTexture=f'world2/{icon}', EnergyBoost=unit_yield,
                   DefaultEnergyCost=price, DefaultEnergyCostMultiplier=0.05, ExtraCostMultiplier=0.015, **fields)

    def write(file, elements):
        write_xml(f'data/world2/{file}', tag('Assets', sum(elements, [])))

    def physical(kind, name):
        return element(kind, name, slug(name), f'maps/{slug(name)}', economy.PHYSICAL[name][1], Material=f'Materials/World2#{slug(name)}')

    def country_element(kind, country, previous):
        gates = {GATE_NAMES.get(previous.name, previous.name.replace(' ', '')): economy.UNITS_OF_PREVIOUS_COUNTRY} if previous else {}
        code, millions = country.code, float(country.millions)
        return element(kind, country.name, f'country_{code}', f'maps/{code}', gates, Material=f'Materials/World2#{code}', InfoTitle=country.name,
                       Flag=f'flag:{code}', FlagTexture=f'flag:{code}', CapitalKey=f'capital_{code}', LanguageKey=f'language_{code}',
                       CurrencyKey=f'currency_{code}', FactsKey=f'facts_{code}', Populaction=f'{millions * 1e6:,.0f}',
                       Area=f'{int(country.km2):,} km²')

    def landmark(name, home):
        continent = next(country.continent for country in countries if country.name == home)
        field = re.sub('_(.)', lambda match: match[1].upper(), continent) + 'Element'
        return element('LandMarkElementData', name, name, f'landmarks/{slug(name)}', ElementCountryName=home,
                       **{field: f'data/world2/{continent}#{slug(home)}'})

    write('oceans', [physical('Ocean', name) for name in OCEANS])
    write('continents', [physical('ContinentsGeo', name) for name in CONTINENTS + ['Antarctica']])
    write('political', [element('ContinentsPolitical', f'Political {name}', slug(name), f'maps/{slug(name)}_political',
                                Material=f'Materials/World2#{slug(name)}_political', element=f'data/world2/continents#{slug(name)}',
                                IsCountriesAvailable='true', CountryInfo=f'texts/world2/{slug(name)}.txt') for name in CONTINENTS])
    for continent in CONTINENTS:
        listed = [country for country in countries if country.continent == slug(continent)]
        kind = continent.replace(' ', '') + 'Element'
        write(slug(continent), [country_element(kind, country, previous) for country, previous in zip(listed, [None] + listed)])
    write('landmarks', [landmark(name, home) for name, home, *_ in LANDMARKS])

    tracks = [tag('item', element=f'data/world2/{"oceans" if name in OCEANS else "continents"}#{slug(name)}',
                  CostOfUpgrades=', '.join(f'{price:g}' for price in economy.boost_prices(values[name][1])),
                  Multiplier=', '.join(['0.5'] * 9))[0] for name in economy.PHYSICAL]
    write('boosts', [tag('World2Upgrades', tag('UpgradesForElement', tracks), name='Boosts')])


def write_missions(times, values):
    """In the order of play, so that each can be done when its turn comes. Their positions are part of the saved keys."""
    lists = {'Oceans': OCEANS, 'ContinentsGeo': CONTINENTS + ['Antarctica'], 'ContinentsPolitical': [f'Political {name}' for name in CONTINENTS],
             'LandMark': [name for name, *_ in LANDMARKS]}
    missions = []
    for kind, names in lists.items():
        for index, name in enumerate(names):
            subject, time = {'missionElementW2': kind, 'elementIndex': index}, times[name]
            if kind in ('ContinentsGeo', 'LandMark'):
                missions.append((time, f'unlock_{slug(name)}', {'missionType': 'Unlock', **subject}))
            if kind == 'ContinentsGeo':
                missions.append((time + 0.015, f'earn_{slug(name)}', {'missionType': 'Earn', 'RequiredAmount': values[name][1] * 300}))
            for delay, units in ((0, 10 if name == 'Pacific' else 25), (0.09, 100)):
                missions.append((time + delay, f'{slug(name)}_{units}', {'missionType': 'Upgrade', **subject, 'RequiredAmount': units}))
    missions.sort(key=lambda mission: mission[0])
    write_xml('data/world2/missions', tag('Assets', [tag('MissionW2', name=name, **fields)[0] for _, name, fields in missions]))


def main():
    globe = Globe(Path(sys.argv[1]))
    countries = read_countries(globe)
    write_planet(globe, countries)
    write_names(countries)
    times = order_of_play(countries)
    values = economy.price_list(times)
    write_elements(countries, values)
    write_missions(times, values)


if __name__ == '__main__':
    main()
