#!/usr/bin/env python3
"""Models the colony of the second Mars stage, and sets its buildings on the planet.

Writes assets/Meshes/Colony.xml and assets/Planets/MarsColony.xml. A building is three stages, each a list of parts
about one unit wide that stand on y = 0.
"""
import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RADIUS, SCALE = 0.512, 0.165
AIM_SOUTH = 0.3  # the camera aims this far in front of a building, and so sees it from the side

WHITE, STEEL, DARK, ORANGE, RED, GOLD = "#F1F3FA", "#A7B0C8", "#4A5170", "#FF9A3C", "#F05A5A", "#FFD666"
GLASS, BLUE, PANEL, GREEN, LEAF, VIOLET = "#8FE3F5", "#3F8CFF", "#2A4BC0", "#6FDC7C", "#2E9E52", "#B48CFF"


def part(shape, color, x, y, z, width, height, depth=None, **more):
    """A part whose foot is at height y."""
    size = f"{width:g} {height:g} {depth or width:g}"
    extra = "".join(f' {name}="{value}"' for name, value in more.items())
    return [f'<Part shape="{shape}" at="{x:g} {y + height / 2:.3g} {z:g}" size="{size}" color="{color}"{extra}/>']


def box(color, x, z, width, height, depth=None, y=0, **more):
    return part("Box", color, x, y, z, width, height, depth, **more)


def drum(color, x, z, width, height, y=0, **more):
    return part("Cylinder", color, x, y, z, width, height, sides=8, **more)


def cone(color, x, z, width, height, y=0, **more):
    return part("Cone", color, x, y, z, width, height, sides=8, **more)


def ball(color, x, z, width, y=0, **more):
    return part("Rock", color, x, y, z, width, width, **more)


def ring(color, y, width, x=0, z=0):
    return part("Torus", color, x, y, z, width, 0.07, sides=12, thickness=0.09, glow=0.5)


def around(count):
    return {"count": count, "stepTurn": f"0 {360 / count:g} 0"}


def pad(color=DARK):
    return drum(color, 0, 0, 1.15, 0.26, y=-0.2)


def dome(color, x, z, width, y=0.06):
    return drum(WHITE, x, z, width * 1.06, 0.07, y) + part("Dome", color, x, y + 0.06, z, width, width * 0.5, sides=10, glow=0.2)


def tank(color, x, z, width, height):
    return drum(color, x, z, width, height) + part("Dome", WHITE, x, height, z, width, width * 0.3, sides=8)


def hall(color, x, z, width, height, depth):
    return box(WHITE, x, z, width, height, depth) + part("Roof", color, x, height, z, width * 1.08, 0.16, depth * 1.05)


def block(color, x, z, width, height):
    windows = {"count": max(1, int(height / 0.2)), "step": "0 0.18 0", "glow": 0.7}
    return box(WHITE, x, z, width, height) + box(color, x, z, width * 1.04, 0.06, y=0.12, **windows)


def mast(color, x, z, height):
    return drum(STEEL, x, z, 0.16, height, top=0.3) + ball(color, x, z, 0.15, height - 0.04, glow=0.9)


def dish(x, z, width, y):
    return drum(STEEL, x, z, 0.08, y) + cone(WHITE, x, z, width, width * 0.3, y - 0.04, turn="145 0 0")


def rocket(color, x, z, width, height):
    fins = box(color, x, z, width * 1.8, height * 0.22, 0.04) + box(color, x, z, 0.04, height * 0.22, width * 1.8)
    return drum(WHITE, x, z, width, height * 0.7) + cone(color, x, z, width, height * 0.3, height * 0.7) + fins


def chimney(x, z, height):
    return drum(WHITE, x, z, 0.18, height, top=0.75) + drum(RED, x, z, 0.16, 0.1, height - 0.14)


def panels(z):
    return box(PANEL, -0.3, z, 0.26, 0.03, 0.24, y=0.16, turn="-25 0 0", count=3, step="0.3 0 0", glow=0.25)


def tree(x, z, height, color=LEAF):
    return drum("#7A5230", x, z, 0.07, height * 0.4) + cone(color, x, z, height * 0.55, height * 0.75, height * 0.25)


def grove(radius, count, height, color=LEAF):
    return cone(color, radius, 0, height * 0.55, height, 0.06, **around(count))


def pool(x, z, width, y=0.06):
    return drum(WHITE, x, z, width, 0.08, y) + drum(BLUE, x, z, width * 0.88, 0.1, y, glow=0.3)


def rows(color, z):
    return box(color, -0.33, z, 0.12, 0.12, 0.36, y=0.04, count=4, step="0.22 0 0")


def rover(color, x, z):
    return box(DARK, x, z, 0.34, 0.14, 0.26) + box(color, x, z, 0.3, 0.12, 0.2, 0.14) + box(GLASS, x + 0.08, z, 0.1, 0.1, 0.16, 0.26)


# In the order in which they unlock, which is also from the front of the planet to its back.
BUILDINGS = {
    "LandingPod": [pad() + ring(GOLD, 0.06, 1), drum(WHITE, 0, 0, 0.6, 0.4, 0.14, top=0.55) + box(STEEL, 0.32, 0, 0.07, 0.3, **around(4)), cone(ORANGE, 0, 0, 0.34, 0.3, 0.54) + mast(RED, 0.4, 0.3, 0.5)],
    "CargoLander": [pad(), box(WHITE, -0.15, 0, 0.5, 0.5, 0.6, 0.1, top=0.75) + box(ORANGE, -0.15, 0, 0.52, 0.1, 0.62, 0.2), box(BLUE, 0.33, 0.15, 0.22, 0.28) + box(RED, 0.33, -0.14, 0.22, 0.44)],
    "HydroDome": [pad(), dome(GLASS, -0.1, 0, 0.78), tank(BLUE, 0.4, 0.2, 0.24, 0.4) + tank(BLUE, 0.4, -0.16, 0.2, 0.3)],
    "RoverUnit": [pad(), hall(ORANGE, -0.24, 0, 0.42, 0.3, 0.7), rover(GOLD, 0.26, 0.2) + rover(WHITE, 0.26, -0.2)],
    "TempHabitat": [pad() + dome(ORANGE, -0.25, -0.15, 0.46), dome(WHITE, 0.25, -0.15, 0.46), dome(ORANGE, 0, 0.28, 0.46) + mast(GOLD, 0, 0, 0.6)],
    "RadiationShieldGenerator": [pad(), drum(GOLD, 0, 0, 0.55, 0.4, top=0.5), ball(GREEN, 0, 0, 0.36, 0.4, glow=0.8) + ring(GREEN, 0.5, 0.85)],
    "AlgaeReactor": [pad(), tank(GREEN, -0.22, 0.16, 0.3, 0.55) + tank(GREEN, 0.22, 0.16, 0.3, 0.55), tank(LEAF, 0, -0.22, 0.36, 0.75)],
    "CommunicationTower": [pad() + box(WHITE, 0, 0, 0.5, 0.24), mast(RED, 0, 0, 1.15), dish(0.32, -0.2, 0.46, 0.45) + ring(GLASS, 0.8, 0.4)],
    "OxyFarm": [pad() + rows(LEAF, -0.2), hall(GLASS, -0.2, 0.25, 0.34, 0.22, 0.4), hall(GLASS, 0.2, 0.25, 0.34, 0.22, 0.4) + mast(GLASS, 0.45, 0, 0.5)],
    "SolarField": [pad(STEEL) + panels(-0.3), panels(0), panels(0.3) + mast(GOLD, 0.5, 0.1, 0.45)],
    "AtmoProcessor": [pad(), drum(STEEL, 0, 0, 0.8, 0.6, top=0.55), ring(GLASS, 0.58, 0.55) + ball(WHITE, 0, 0, 0.3, 0.62, count=2, step="0.08 0.24 0")],
    "DomeAlpha": [pad(), dome(GLASS, 0, 0, 0.98), box(WHITE, 0.5, 0, 0.2, 0.24, **around(4)) + mast(GOLD, 0, 0, 0.9)],
    "DustStormBarrierWall": [pad(), box(STEEL, 0.44, 0, 0.1, 0.36, 0.5, **around(6)), drum(ORANGE, 0.44, 0.25, 0.17, 0.55, **around(6))],
    "FoodVault": [pad(), box(STEEL, -0.12, 0, 0.6, 0.36, 0.7, top=0.7), tank(GOLD, 0.34, 0.18, 0.26, 0.6) + tank(GOLD, 0.34, -0.16, 0.26, 0.6)],
    "PowerPlant": [pad() + box(STEEL, 0, -0.28, 0.7, 0.28, 0.3), drum(WHITE, -0.23, 0.16, 0.44, 0.7, top=0.65), drum(WHITE, 0.25, 0.16, 0.44, 0.7, top=0.65) + box(GOLD, 0, -0.28, 0.72, 0.07, 0.32, 0.16, glow=0.9)],
    "LivestockDome": [pad(LEAF), hall(RED, -0.26, 0, 0.36, 0.3, 0.56), dome(GREEN, 0.24, 0, 0.52)],
    "OxygenUnit": [pad() + box(STEEL, 0, 0, 0.8, 0.16, 0.3), ball(GLASS, -0.25, 0, 0.46, 0.12), ball(GLASS, 0.25, 0, 0.46, 0.12) + chimney(0, 0.34, 0.7)],
    "IceStation": [pad("#D8F0FF"), block(BLUE, -0.22, 0, 0.4, 0.4), part("Pyramid", GLASS, 0.26, 0, 0.14, 0.34, 0.7, glow=0.4) + part("Pyramid", WHITE, 0.26, 0, -0.2, 0.28, 0.45)],
    "WaterExtractor": [pad() + pool(0.22, 0, 0.5), box(STEEL, -0.24, 0, 0.36, 0.85, top=0.25), box(BLUE, 0, 0, 0.7, 0.08, 0.08, 0.6) + drum(BLUE, 0.3, 0, 0.08, 0.62)],
    "MagneticFieldGenerator": [pad(), box(RED, -0.26, 0, 0.2, 0.7) + box(BLUE, 0.26, 0, 0.2, 0.7) + box(STEEL, 0, 0, 0.7, 0.2, 0.22), ball(VIOLET, 0, 0, 0.26, 0.55, glow=0.9) + ring(VIOLET, 0.62, 0.95)],
    "WaterPlant": [pad() + pool(-0.24, -0.18, 0.44), pool(0.24, -0.18, 0.44), hall(BLUE, 0, 0.28, 0.6, 0.32, 0.3)],
    "FuelRefinery": [pad() + tank(ORANGE, -0.24, -0.16, 0.4, 0.26), chimney(0.1, 0.26, 0.85) + chimney(0.34, 0.1, 0.65), ball(WHITE, 0.2, -0.24, 0.34, 0.04) + cone(GOLD, 0.1, 0.26, 0.14, 0.22, 0.85, glow=1)],
    "Reservoir": [pad(STEEL), pool(0, 0, 1), drum(STEEL, 0.3, 0.3, 0.1, 0.55) + ball(WHITE, 0.3, 0.3, 0.32, 0.5)],
    "MiningHub": [pad("#5A3426") + cone("#3A2A2A", 0.25, -0.15, 0.5, 0.34), box(GOLD, -0.22, 0.1, 0.36, 0.75, top=0.4), box(DARK, 0.05, 0, 0.75, 0.06, 0.12, 0.46, turn="0 25 -20") + rover(ORANGE, 0.15, 0.32)],
    "IrrigationNet": [pad("#6B4A2E"), box(BLUE, 0.26, 0, 0.5, 0.12, 0.07, **around(6)) + tank(BLUE, 0, 0, 0.2, 0.4), ball(GREEN, 0.33, 0.19, 0.2, 0.02, **around(6))],
    "ClimateStabilizationTower": [pad() + drum(STEEL, 0, 0, 0.6, 0.24), drum(WHITE, 0, 0, 0.34, 1.1, top=0.5), ring(GLASS, 0.5, 0.75) + ring(GLASS, 0.75, 0.58) + ring(GLASS, 1, 0.4)],
    "PrintingHub": [pad(), box(GOLD, 0.3, 0.3, 0.08, 0.7, **around(4)) + box(GOLD, 0.3, 0, 0.08, 0.08, 0.68, 0.66, **around(4)), box(GLASS, 0, 0, 0.36, 0.36, glow=0.4) + cone(DARK, 0, 0, 0.16, 0.26, 0.44, turn="180 0 0")],
    "MossZone": [pad("#4E7A3A"), ball("#86B84A", 0.3, 0, 0.34, -0.08, **around(5)), ball(GREEN, 0, 0, 0.44, -0.04) + mast(GOLD, 0.42, 0.3, 0.45)],
    "AICenter": [pad(), box(DARK, 0, 0, 0.6, 0.55) + box(GLASS, 0, 0, 0.62, 0.04, y=0.14, count=3, step="0 0.14 0", glow=1), ball(GLASS, 0, 0, 0.36, 0.6, glow=0.9)],
    "BioPlantLab": [pad(), block(GREEN, -0.2, 0, 0.44, 0.6), dome(GREEN, 0.28, 0, 0.42) + tree(-0.2, 0, 0.95)],
    "LaunchPad": [pad(STEEL) + ring(ORANGE, 0.06, 0.9), box(RED, -0.3, 0, 0.15, 1) + box(RED, -0.16, 0, 0.2, 0.05, 0.06, 0.4, count=2, step="0 0.3 0"), rocket(BLUE, 0.06, 0, 0.26, 1.25)],
    "AtmosphericPressureRegulator": [pad(), ball(STEEL, 0, 0, 0.66, 0.04), ring(RED, 0.72, 0.42) + drum(RED, 0, 0, 0.08, 0.76) + drum(GOLD, 0.42, 0, 0.14, 0.45, **around(3))],
    "ForestDome": [pad(LEAF) + ring(WHITE, 0.06, 1.1), dome("#57C98A", 0, 0, 0.7), grove(0.45, 7, 0.4)],
    "TransportHub": [pad() + box(STEEL, 0, 0, 1.1, 0.12, 0.2), hall(BLUE, 0, 0.28, 0.7, 0.32, 0.3), box(WHITE, -0.3, 0, 0.26, 0.16, 0.16, 0.12, count=3, step="0.29 0 0") + mast(GREEN, 0.3, -0.3, 0.55)],
    "Lake": [pad("#D8B878"), drum(BLUE, -0.1, 0, 0.8, 0.08, glow=0.3) + drum(BLUE, 0.22, 0.14, 0.55, 0.08, glow=0.3), tree(0.36, -0.3, 0.5) + part("Pyramid", WHITE, -0.1, 0.08, 0, 0.18, 0.3, 0.04)],
    "GrassField": [pad("#8CCB58"), rows(GREEN, -0.2) + rows("#C8DC68", 0.22), mast(WHITE, 0.42, 0, 0.7) + box(WHITE, 0.42, -0.08, 0.5, 0.05, 0.02, 0.7, turn="0 0 35")],
    "MeteorDefenseCannon": [pad() + drum(STEEL, 0, 0, 0.7, 0.22), dome(RED, 0, 0, 0.55, 0.2), drum(DARK, 0.2, -0.1, 0.11, 0.75, 0.36, turn="0 0 -35", count=2, step="0 0 0.2")],
    "TreeSector": [pad(LEAF), grove(0.38, 6, 0.48, GREEN), tree(0, 0, 0.95)],
    "OpenOxyZone": [pad(GREEN), drum(WHITE, 0.44, 0, 0.07, 0.55, **around(5)) + ring(GLASS, 0.52, 1), ball(GLASS, 0, 0, 0.3, 0.5, glow=0.6) + grove(0.2, 3, 0.34)],
    "OrbitalStation": [pad() + drum(STEEL, 0, 0, 0.4, 0.2, top=0.4), drum(STEEL, 0, 0, 0.06, 1) + ring(WHITE, 0.9, 0.7), ball(WHITE, 0, 0, 0.28, 0.82) + box(PANEL, 0.5, 0, 0.3, 0.03, 0.22, 0.92, **around(2))],
    "GenLab": [pad(), block(VIOLET, 0, 0, 0.56, 0.36), ball(VIOLET, 0.15, 0, 0.14, 0.38, count=6, step="0 0.1 0", stepTurn="0 50 0", glow=0.6) + ball(GLASS, -0.15, 0, 0.14, 0.38, count=6, step="0 0.1 0", stepTurn="0 50 0", glow=0.6)],
    "WildlifeDome": [pad("#C8B060"), dome(GOLD, -0.16, 0.1, 0.68), dome(GREEN, 0.32, -0.2, 0.4) + tree(0.36, 0.28, 0.55)],
    "PollinationNet": [pad(GREEN), part("Cylinder", GOLD, 0.2, 0, 0, 0.24, 0.45, sides=6, **around(3)), ball("#FF9AC4", 0.44, 0, 0.16, 0.1, **around(8))],
    "OrbitalDefenseSatellite": [pad(), dish(0, 0, 0.75, 0.34), box(GOLD, 0, 0, 0.2, 0.24, y=0.9) + box(PANEL, 0.3, 0, 0.36, 0.03, 0.2, 1, **around(2)) + drum(RED, 0, 0, 0.03, 0.5, 0.42, glow=1)],
    "MarsHospital": [pad(), block(GLASS, 0, 0, 0.62, 0.5), box(RED, 0, 0, 0.44, 0.08, 0.14, 0.5, glow=0.5, **around(4))],
    "UniHub": [pad() + box(WHITE, 0, 0, 0.86, 0.14, 0.6), drum(WHITE, -0.33, -0.22, 0.08, 0.44, count=4, step="0.22 0 0") + box(STEEL, 0, 0.08, 0.76, 0.44, 0.36), box(WHITE, 0, 0, 0.86, 0.07, 0.6, 0.44) + dome(GOLD, 0, 0, 0.4, 0.5)],
    "CityCore": [pad() + block(BLUE, -0.3, -0.14, 0.26, 0.5), block(GOLD, 0.28, -0.16, 0.26, 0.7) + block(GLASS, 0, 0.32, 0.26, 0.6), block(VIOLET, 0, 0, 0.3, 1.1) + cone(GOLD, 0, 0, 0.16, 0.3, 1.1, glow=0.8)],
    "GreenValley": [pad(GREEN) + cone(LEAF, -0.28, 0.16, 0.6, 0.5) + cone(LEAF, 0.3, 0.2, 0.5, 0.4), box(BLUE, 0, 0, 0.12, 0.08, 1, glow=0.3), hall(RED, -0.26, -0.28, 0.2, 0.18, 0.2) + tree(0.28, -0.24, 0.5)],
}


# Stands round a plot from the first unit of a building until its last, so that a begun building reads as one.
SCAFFOLD = (box(STEEL, 0.42, 0.42, 0.04, 0.66, **around(4))
            + box(STEEL, 0.42, 0, 0.03, 0.03, 0.84, y=0.3, **around(4))
            + box(ORANGE, 0.42, 0, 0.04, 0.04, 0.88, y=0.62, **around(4)))


def sites(count):
    """Evenly spread (latitude, longitude) pairs that keep clear of the highway, nearest to the viewer first."""
    places = []
    for i in range(count):
        height = 1 - (2 * i + 1) / count
        latitude = math.asin(math.copysign(0.17 + 0.8 * abs(height), height))
        places.append((latitude, i * math.pi * (3 - math.sqrt(5))))
    return sorted(places, key=lambda place: -math.cos(place[0] - 0.3) * math.cos(place[1]))


def site_xml(name, latitude, longitude):
    outwards = (math.cos(latitude) * math.sin(longitude), math.sin(latitude), -math.cos(latitude) * math.cos(longitude))
    position = " ".join(f"{RADIUS * axis:.4f}" for axis in outwards)
    turn = f"{math.degrees(latitude) - 90:.1f} {-math.degrees(longitude) % 360:.1f} 0"
    return f'    <Row id="{name}" at="{position}" turn="{turn}"/>\n'


def main():
    note = "<!-- Made by tools/mars/colony.py. -->\n"
    meshes = "".join(
        f'  <Mesh name="{name}{number}"><parts>\n' + "".join(f"    {line}\n" for line in parts) + "  </parts></Mesh>\n"
        for name, stages in BUILDINGS.items()
        for number, parts in enumerate(stages, 1))
    meshes += '  <Mesh name="Scaffold"><parts>\n' + "".join(f"    {line}\n" for line in SCAFFOLD) + "  </parts></Mesh>\n"
    (ASSETS / "Meshes/Colony.xml").write_text(f"{note}<Assets>\n{meshes}</Assets>\n")

    table = "".join(site_xml(name, *place) for name, place in zip(BUILDINGS, sites(len(BUILDINGS))))
    (ASSETS / "Planets/MarsColony.xml").write_text(f"""{note}<Node name="Colony">
  <Repeat>
{table}    <MeshRenderer name="${{id}}Plot" mesh="Meshes/Mars#Plot" position="$at" rotation="$turn" scale="{SCALE}"/>
    <Node name="${{id}}Scaffold" position="$at" rotation="$turn" active="false">
      <MeshRenderer name="Shape" mesh="Meshes/Colony#Scaffold" scale="{SCALE}"/>
    </Node>
    <Node name="$id" position="$at">
      <Repeat count="3">
        <Node name="Stage$n" rotation="$turn" active="false">
          <Node name="Aim" position="0 0 -{AIM_SOUTH}"/>
          <Node name="Model"><MeshRenderer name="Shape" mesh="Meshes/Colony#${{id}}$n" scale="{SCALE}"/></Node>
        </Node>
      </Repeat>
    </Node>
  </Repeat>
</Node>
""")


if __name__ == "__main__":
    main()
