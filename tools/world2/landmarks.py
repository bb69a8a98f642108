"""The landmarks, as low-poly models about 1 high. Their fronts face +z. The same parts draw their icons."""
import math
from dataclasses import dataclass


@dataclass
class Part:
    shape: str
    x: float
    y: float  # of its foot
    z: float
    width: float
    height: float
    color: str
    top: float = 1
    depth: float = 0  # 0 is as much as the width
    lean: float = 0  # degrees about z
    yaw: float = 0

    def xml(self):
        extras = f' top="{self.top:g}"' * (self.top != 1) + f' turn="0 {self.yaw:g} {self.lean:g}"' * bool(self.lean or self.yaw)
        return (f'<Part shape="{self.shape}" at="{self.x:.3g} {self.y + self.height / 2:.3g} {self.z:.3g}" '
                f'size="{self.width:.3g} {self.height:.3g} {self.depth or self.width:.3g}" color="{self.color}"{extras}/>')

    def svg(self):
        """As seen from the front, in a picture whose y points down."""
        half, top, h = self.width * 50, self.top * (self.shape not in ('Cone', 'Pyramid')), self.height * 50
        right = f'Q{half:.1f} {-h:.1f} 0 {-h:.1f}' if self.shape == 'Dome' else f'L{half * top:.1f} {-h:.1f}H0'
        side = f'M0 {h:.1f}H{half:.1f}{right}Z'
        return (f'<g transform="translate({-self.x * 100:.1f} {-self.y * 100 - h:.1f}) rotate({self.lean:g})" fill="{self.color}">'
                f'<path d="{side}"/><path d="{side}" transform="translate(.3 0) scale(-1 1)"/>'
                f'<path d="{side}" fill="#000" opacity=".12"/></g>')


def stack(shape, y, color, *tiers, x=0, z=0):
    """Tiers of (width, height) or (width, height, top), one upon the other."""
    parts = []
    for width, height, *top in tiers:
        parts.append(Part(shape, x, y, z, width, height, color, *top))
        y += height
    return parts


CORNERS = [(-1, -1), (1, -1), (-1, 1), (1, 1)]


def burj_khalifa():
    glass = '#BFDDF5'
    wings = [Part('Cylinder', side * 0.055 * step, 0, 0.02 * step, 0.11, 0.78 - step * 0.19 + side * 0.05, '#8FBDE6')
             for step in (1, 2, 3) for side in (-1, 1)]
    return wings + stack('Cylinder', 0, glass, (0.14, 0.75), (0.09, 0.16), (0.05, 0.14), (0.025, 0.22, 0.2))


def mount_fuji():
    gate = [Part('Box', x, 0, 0.6, 0.04, 0.27, '#E8412F') for x in (-0.11, 0.11)]
    gate += [Part('Box', 0, y, 0.6, width, 0.035, '#E8412F', depth=0.05) for y, width in ((0.18, 0.3), (0.26, 0.38))]
    return (stack('Cylinder', 0, '#6C7FC0', (1.15, 0.2, 0.66), (0.76, 0.28, 0.53)) +
            [Part('Cylinder', 0, 0.48, 0, 0.4, 0.22, '#FFFFFF', 0.4)] + gate)


def colosseum():
    parts = [Part('Cylinder', 0, 0, -0.01, 0.9, 0.12, '#8A6A48')]
    for storey in range(3):
        for i in range(18):
            angle = i * 20
            if storey == 2 and 0 < angle < 150: continue  # the fallen part of the outer wall
            for turn, y, width, height, color in ((angle, 0, 0.075, 0.13, '#E8CB9A'), (angle + 10, 0.13, 0.2, 0.055, '#F5DFB5')):
                x, z = 0.47 * math.sin(math.radians(turn)), 0.47 * math.cos(math.radians(turn))
                parts.append(Part('Box', round(x, 3), storey * 0.185 + y, round(z, 3), width, height, color, depth=0.08, yaw=turn))
    return parts


def chichen_itza():
    steps = [(1 - i * 0.125, 0.1, 0.94) for i in range(5)]
    stairs = [Part('Box', 0, i * 0.1, 0.44 - i * 0.0625, 0.17, 0.105, '#F2EBD3', depth=0.2) for i in range(5)]
    return (stack('Box', 0, '#C9BC98', *steps, (0.3, 0.17), (0.34, 0.04)) + stairs +
            [Part('Box', 0, 0.5, 0.15, 0.09, 0.12, '#4A4030', depth=0.02)])


def pyramids():
    return [Part('Pyramid', x, 0, z, width, width * 0.8, color, yaw=20)
            for x, z, width, color in ((-0.1, -0.1, 0.85, '#F2BE55'), (0.33, 0.2, 0.52, '#E0A040'), (-0.36, 0.42, 0.32, '#FFD878'))]


def eiffel_tower():
    iron, deck = '#A9744A', '#D9A66B'
    legs = [Part('Box', x * 0.17, 0, z * 0.17, 0.11, 0.3, iron, 0.75, lean=x * 22) for x, z in CORNERS]
    legs += [Part('Box', x * 0.085, 0.3, z * 0.085, 0.07, 0.23, iron, 0.8, lean=x * 13) for x, z in CORNERS]
    return legs + [Part('Box', 0, 0.27, 0, 0.42, 0.045, deck), Part('Box', 0, 0.51, 0, 0.24, 0.04, deck),
                   Part('Box', 0, 0.55, 0, 0.16, 0.48, iron, 0.25), Part('Box', 0, 1.02, 0, 0.08, 0.05, deck),
                   Part('Cone', 0, 1.07, 0, 0.035, 0.15, iron)]


def taj_mahal():
    marble = '#FFFAF0'
    parts = [Part('Box', 0, 0, 0, 1.05, 0.07, '#E6D5C0'), Part('Box', 0, 0.07, 0, 0.6, 0.3, marble),
             Part('Cylinder', 0, 0.37, 0, 0.26, 0.12, marble, 1.3), Part('Dome', 0, 0.49, 0, 0.34, 0.22, marble),
             Part('Cone', 0, 0.7, 0, 0.04, 0.14, '#FFD666')]
    for x, z in CORNERS:
        parts += [Part('Cylinder', x * 0.46, 0.07, z * 0.46, 0.075, 0.46, marble, 0.7), Part('Dome', x * 0.46, 0.53, z * 0.46, 0.09, 0.07, marble),
                  Part('Dome', x * 0.22, 0.37, z * 0.22, 0.14, 0.12, marble)]
    return parts + [Part('Dome', x, 0.07, 0.3, width, height, '#7C86B8', depth=0.04)
                    for x, width, height in ((0, 0.18, 0.25), (-0.2, 0.09, 0.15), (0.2, 0.09, 0.15))]


def statue_of_liberty():
    copper = '#6FD6B8'
    crown = [Part('Cone', math.sin(math.radians(-ray)) * 0.085, 0.855 + math.cos(math.radians(ray)) * 0.085, 0, 0.03, 0.09, copper, lean=ray)
             for ray in (-70, -35, 0, 35, 70)]
    return (stack('Box', 0, '#D8C7A8', (0.5, 0.08), (0.3, 0.24, 0.8), (0.3, 0.03)) + crown +
            [Part('Cylinder', 0, 0.35, 0, 0.24, 0.46, copper, 0.65), Part('Cylinder', 0, 0.81, 0, 0.1, 0.11, copper),
             Part('Cylinder', 0.12, 0.75, 0, 0.06, 0.32, copper, 0.7, lean=-16), Part('Cone', 0.17, 1.06, 0, 0.09, 0.14, '#FFC933'),
             Part('Box', -0.11, 0.6, 0.06, 0.09, 0.16, '#4DB89A', depth=0.03, lean=18)])


# Name, country, longitude, latitude, parts
LANDMARKS = [
    ('Burj Khalifa', 'UAE', 55.3, 24.6, burj_khalifa()),
    ('Mount Fuji', 'Japan', 138.7, 35.8, mount_fuji()),
    ('Colosseum', 'Italy', 12.9, 42, colosseum()),
    ('Chichen Itza', 'Mexico', -88.8, 20.2, chichen_itza()),
    ('Pyramids of Giza', 'Egypt', 30.5, 28.5, pyramids()),
    # West of Paris: France's flag stands just south of it, and would hide the tower's foot in its close-up.
    ('Eiffel Tower', 'France', -1.6, 48.6, eiffel_tower()),
    ('Taj Mahal', 'India', 78, 27.2, taj_mahal()),
    ('Statue of Liberty', 'USA', -74.3, 40.7, statue_of_liberty()),
]
