#!/usr/bin/env python3
"""Writes the two map templates (assets/Maps/Map_N.xml) and their mini-map pictures
(assets/Images/MiniMaps/N.svg) from the layout in assets/Images/Maps/README.md.

Run it again after changing the layout: python3 tools/maps/make_maps.py
With --check it writes nothing and fails if a template or a mini map is not what the layout gives, so that
the map, its walls and its mini map cannot drift apart.
Coordinates are map units from the bottom left of the ground, y up; the ground is 84 x 42 units."""
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
WIDTH, HEIGHT = 84.0, 42.0

# Radius of the collider at a piece's foot, as a fraction of its size. Pieces not listed are walkable.
SOLID = {"tree_round": 0.15, "tree_blossom": 0.15, "tree_maple": 0.15, "pine": 0.15, "bamboo": 0.15,
         "palm": 0.10, "cactus": 0.16, "rock": 0.30, "ruin_pillar": 0.26, "cottage": 0.38, "tent": 0.36,
         "mountain": 0.40, "mesa": 0.40, "ruin_arch": 0.40, "lantern": 0.20}

# Obstacles drawn on the ground. Rivers are kept clear around their crossings.
MAP0 = {
    "rivers": [
        [(32.5, 43.5), (33.5, 39.0), (32.0, 34.0), (34.5, 28.0), (34.2, 21.9), (32.5, 16.0), (34.5, 11.0),
         (33.3, 6.4), (31.5, 2.0), (32.5, -2.0)],
        [(62.5, 43.5), (61.0, 37.0), (62.5, 31.0), (61.0, 26.0), (61.5, 21.5), (60.0, 16.0), (61.5, 10.0),
         (59.5, 4.0), (60.5, -2.0)],
    ],
    "crossings": [(34.2, 21.9), (33.3, 6.4), (61.5, 21.5)],
    # Closed cliff outlines, each with the gaps of its ramps as (x from, x to, below y).
    "cliffs": [([(43.6, 35.2), (44.3, 37.3), (46.8, 38.3), (49.9, 38.0), (51.8, 36.2), (51.4, 33.1),
                 (48.8, 32.2), (45.4, 32.4), (43.6, 34.3)], [(46.5, 47.6, 33.6)])],
    "flanks": [
        ([(62.8, 42.6), (64.0, 37.2), (66.4, 34.4), (69.4, 33.0), (72.6, 34.4), (74.6, 31.2), (78.2, 30.6),
          (81.2, 32.4), (84.6, 30.8)], +1),
        ([(62.8, -0.6), (64.4, 3.8), (67.0, 6.8), (69.8, 8.4), (72.6, 7.6), (75.2, 10.2), (79.0, 11.0),
          (82.0, 9.8), (84.6, 11.6)], -1),
    ],
    "pools": [((17.2, 8.1), 2.8, 1.85)],
    "walls": [],
    "mesas": [],
}

MAP1 = {
    "rivers": [],
    "crossings": [],
    "cliffs": [],
    "flanks": [],
    "pools": [((12.5, 32.0), 3.3, 2.1), ((47.8, 35.6), 2.8, 1.8), ((45.5, 12.5), 2.0, 1.2)],
    "walls": [((69.8, 30.8), 3.0), ((75.6, 27.4), 2.6), ((71.8, 14.4), 2.6), ((79.0, 14.4), 2.8),
              ((81.0, 25.5), 2.0), ((70.0, 12.4), 1.8), ((75.6, 23.2), 1.7), ((77.8, 32.5), 2.2),
              ((74.2, 9.0), 2.0)],
    # Rims, each with its ramps as (x from, x to). The face drops FACE below the front of the rim.
    "mesas": [
        ([(59.9, 35.0), (59.4, 33.8), (58.1, 33.0), (56.7, 32.8), (54.4, 32.9), (53.2, 33.7), (52.5, 34.5),
          (52.3, 35.6), (53.2, 36.3), (54.5, 37.2), (56.6, 37.1), (58.1, 36.7), (59.1, 35.9)], [(55.0, 56.2)]),
        ([(67.6, 29.7), (67.0, 28.6), (65.9, 27.5), (64.7, 27.2), (63.0, 27.4), (61.7, 27.9), (60.8, 29.0),
          (61.2, 30.1), (61.9, 30.8), (63.0, 31.3), (64.5, 31.7), (65.9, 31.4), (66.9, 30.5)], []),
        ([(62.5, 9.9), (62.2, 9.1), (60.8, 8.5), (59.1, 8.2), (57.5, 8.1), (56.4, 8.5), (55.5, 9.5),
          (55.8, 10.3), (56.0, 11.3), (57.5, 11.9), (59.7, 12.1), (60.9, 11.6), (62.3, 10.9)], []),
        ([(71.6, 6.6), (71.2, 5.5), (70.5, 4.9), (69.0, 4.7), (67.3, 4.7), (66.2, 5.1), (65.7, 6.1),
          (65.8, 6.9), (66.3, 7.6), (67.5, 8.4), (68.7, 8.2), (70.4, 8.0), (71.0, 7.4)], []),
        ([(70.2, 34.5), (69.7, 33.7), (69.2, 33.1), (68.0, 32.9), (66.5, 33.1), (65.4, 33.4), (64.9, 34.1),
          (65.0, 34.8), (65.4, 35.6), (66.5, 36.0), (68.0, 36.2), (69.1, 35.8), (69.8, 35.3)], []),
    ],
}
FACE = 1.7
# How far the ground's drawing and its scenery go on past each edge of the walkable map, in units (left, top,
# right, bottom): a quarter of a unit further than the camera ever shows (1 past either side, 3.6 past the top,
# 3 past the bottom), and no further, since every tile of ground near the camera is kept while it is near.
# Each ground SVG's viewBox starts this far to the left of and above 0 0.
SKIRT = (1.25, 3.85, 1.25, 3.25)
RIVER_HALF = 0.85
CROSSING_CLEAR = 1.6
EDGE_RADIUS = 0.3


CHECK = "--check" in sys.argv[1:]
STALE = []


def emit(path, text):
    """Writes a generated file, or with --check notes it if it differs from what is there."""
    if CHECK:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            STALE.append(path.relative_to(ROOT))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def catmull(points, step):
    """Points every `step` units along a smooth curve through `points`."""
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(1, int(math.dist(p1, p2) / (step / 4)))
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(points[-1])
    return resample(out, step)


def resample(line, step):
    out = [line[0]]
    left = step
    for a, b in zip(line, line[1:]):
        d = math.dist(a, b)
        pos = 0.0
        while d - pos >= left:
            pos += left
            t = pos / d
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
            left = step
        left -= d - pos
    if math.dist(out[-1], line[-1]) > step / 3:
        out.append(line[-1])
    return out


def polyline(points, step, closed=False):
    if closed:
        points = points + [points[0]]
    return resample(points, step)


def inside(point, polygon):
    x, y = point
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def fill(polygon, spacing, radius):
    """Discs over the inside of a polygon, so that a tap there finds the nearest shore."""
    xs = [p[0] for p in polygon]
    ys = [p[1] for p in polygon]
    out = []
    y = min(ys) + spacing / 2
    while y < max(ys):
        x = min(xs) + spacing / 2
        while x < max(xs):
            if inside((x, y), polygon):
                out.append(((x, y), radius))
            x += spacing
        y += spacing
    return out


def obstacles(layout):
    discs = []  # ((x, y), radius)
    boxes = []  # ((x, y) centre, (w, h))
    for river in layout["rivers"]:
        for p in catmull(river, 0.5):
            if any(math.dist(p, c) < CROSSING_CLEAR for c in layout["crossings"]):
                continue
            discs.append((p, RIVER_HALF))
    for outline, ramps in layout["cliffs"]:
        for p in polyline(outline, 0.3, closed=True):
            if any(a - 0.3 <= p[0] <= b + 0.3 and p[1] < below for a, b, below in ramps):
                continue
            discs.append((p, EDGE_RADIUS))
    for line, side in layout["flanks"]:
        pts = polyline(line, 0.3)
        discs += [(p, EDGE_RADIUS) for p in pts]
        # The rock beyond the line, down to the edge of the map.
        region = line + ([(84.6, 43.0), (62.8, 43.0)] if side > 0 else [(84.6, -1.0), (62.8, -1.0)])
        discs += fill(region, 1.0, 0.7)
    for (cx, cy), rx, ry in layout["pools"]:
        ring = [(cx + (rx - 0.3) * math.cos(a * math.pi / 24), cy + (ry - 0.3) * math.sin(a * math.pi / 24))
                for a in range(48)]
        discs += [(p, EDGE_RADIUS) for p in polyline(ring, 0.3, closed=True)]
        discs += fill(ring, 0.8, 0.5)
    for (x, y), length in layout["walls"]:
        boxes.append(((x + length / 2, y), (length, 0.5)))
    for rim, ramps in layout["mesas"]:
        cy = sum(p[1] for p in rim) / len(rim)
        # The outline of rim and face: the front half of the rim dropped by the face's height.
        body = [(x, y - FACE) if y < cy else (x, y) for x, y in rim]
        front = [(x, y) for x, y in rim if y < cy]
        for p in polyline(body, 0.3, closed=True):
            if any(a - 0.3 <= p[0] <= b + 0.3 and p[1] < cy for a, b in ramps):
                continue
            discs.append((p, EDGE_RADIUS))
        if ramps:
            # The face between the rim's front and its foot, apart from the ramp; the top stays walkable.
            for p in polyline(sorted(front), 0.3):
                for dy in (0.0, -0.6, -1.2):
                    q = (p[0], p[1] + dy)
                    if not any(a - 0.3 <= q[0] <= b + 0.3 for a, b in ramps):
                        discs.append((q, EDGE_RADIUS))
        else:
            discs += fill(body, 0.8, 0.5)
    return discs, boxes


def read_readme():
    text = (ASSETS / "Images/Maps/README.md").read_text(encoding="utf-8")
    parts = re.split(r"^## Map_(\d):.*$", text, flags=re.M)
    maps = {}
    for i in range(1, len(parts), 2):
        body = parts[i + 1]
        markers = {}
        areas = []
        for line in body.splitlines():
            m = re.match(r"\|\s*([^|]+?)\s*\|\s*\(([\d.]+),\s*([\d.]+)\)\s*\|", line)
            if m:
                markers[m.group(1)] = (float(m.group(2)), float(m.group(3)))
            m = re.match(r"\|\s*roaming area \d\s*\|\s*x ([\d.]+)-([\d.]+), y ([\d.]+)-([\d.]+)", line)
            if m:
                areas.append(tuple(float(v) for v in m.groups()))
        block = re.search(r"### Scenery.*?```\n(.*?)```", body, flags=re.S).group(1)
        scenery = []
        for line in block.splitlines()[1:]:
            kind, x, y, size = line.split()
            scenery.append((kind, float(x), float(y), float(size)))
        maps[int(parts[i])] = {"markers": markers, "areas": areas, "scenery": scenery}
    return maps


def write_map(index, data, layout, title):
    discs, boxes = obstacles(layout)
    markers = data["markers"]
    o = []
    o.append(f"<!-- {title}. Written by tools/maps/make_maps.py from the layout in Images/Maps/README.md. -->")
    o.append(f'<Object name="Map_{index}" size="{fmt(WIDTH)} {fmt(HEIGHT)}">')
    o.append('  <PathGrid cell="0.25" clearance="0.35" softClearance="0.65" softRise="0.6"/>')
    o.append('  <MapItem TransObject="Gate"/>')
    o.append('  <!-- The ground goes on past the edges, as far as the camera may look; nobody walks there. -->')
    o.append(f'  <Object name="Ground" anchor="stretch" margin="{" ".join(fmt(-side) for side in SKIRT)}"><Image sprite="Images/Maps/ground_{index}" tiled="true" scenery="../Scenery"/></Object>')
    o.append('  <!-- What the ground draws that may not be walked on: water, cliffs, rock and walls. -->')
    o.append('  <Object name="Obstacles" anchor="stretch">')
    for (x, y), r in discs:
        o.append(f'    <Object tag="Obstacle" anchor="bottom-left" at="{fmt(x)} {fmt(y)}"><Collider radius="{fmt(r)}"/></Object>')
    for (x, y), (w, h) in boxes:
        o.append(f'    <Object tag="Obstacle" anchor="bottom-left" at="{fmt(x)} {fmt(y)}"><Collider size="{fmt(w)} {fmt(h)}"/></Object>')
    o.append('  </Object>')
    o.append('  <!-- Back to front. Solid pieces block a disc at their foot. -->')
    o.append('  <Object name="Scenery" anchor="stretch">')
    gate_picture = None
    for kind, x, y, size in data["scenery"]:
        if kind == "gate":
            gate_picture = (x, y, size)
            continue
        head = f'    <Object prefab="Widgets/Prop" kind="{kind}" at="{fmt(x)} {fmt(y)}" size="{fmt(size)}"'
        # Pieces on the skirt stand where nobody walks, and block nothing.
        if kind in SOLID and 0 <= x <= WIDTH and 0 <= y <= HEIGHT:
            o.append(head + f' tag="Obstacle"><Collider radius="{fmt(SOLID[kind])}"/></Object>')
        else:
            o.append(head + "/>")
    o.append('  </Object>')
    gx, gy = markers["gate"]
    gsize = gate_picture[2] if gate_picture else 3.0
    o.append('  <!-- The way to the other map. Walking onto it sends the avatar over. -->')
    o.append(f'  <Object name="Gate" anchor="bottom-left" pivot="0.5 0.5" at="{fmt(gx)} {fmt(gy)}" size="1.6">')
    o.append('    <TransmitItem/>')
    o.append('    <Collider radius="0.8" still="true"/>')
    o.append(f'    <Object name="Picture" anchor="center" at="0 -0.6" pivot="0.5 0.06" size="{fmt(gsize)}"><Image sprite="Images/Scenery/gate"/></Object>')
    o.append('  </Object>')
    tx, ty = markers["TransMitPos"]
    o.append(f'  <Object name="TransMitPos" anchor="bottom-left" at="{fmt(tx)} {fmt(ty)}"/>')
    o.append('  <Object name="CheastCollection" anchor="stretch"/>')
    # Markers and the gate stand with their middle on their spot, where their colliders are.
    o.append('  <Object name="MonsterPosCollection" anchor="stretch">')
    spawns = []
    for name, point in markers.items():
        m = re.fullmatch(r"(spawn|boss) (\d+)", name)
        if m:
            spawns.append((int(m.group(2)), point))
    for number, (x, y) in sorted(spawns):
        o.append(f'    <Object name="{number}" prefab="Prefabs/MonsterPos" tag="Monster" anchor="bottom-left" pivot="0.5 0.5" at="{fmt(x)} {fmt(y)}"/>')
    o.append('  </Object>')
    o.append('  <!-- Wild pets: fixed stations, and roaming markers that are dropped inside the areas. -->')
    o.append('  <Object name="NormalPets" anchor="stretch">')
    stations = sorted((int(n.split()[-1]), p) for n, p in markers.items() if n.startswith("pet station"))
    for number, (x, y) in stations:
        o.append(f'    <Object name="{3001 + number + index * 4}" prefab="Prefabs/PetPos" tag="Pet" anchor="bottom-left" pivot="0.5 0.5" at="{fmt(x)} {fmt(y)}"/>')
    o.append('  </Object>')
    o.append('  <Object name="PetAreas" anchor="stretch">')
    for k, (x0, x1, y0, y1) in enumerate(data["areas"]):
        o.append(f'    <Object name="Area{k + 1}" anchor="bottom-left" pivot="0 0" at="{fmt(x0)} {fmt(y0)}" size="{fmt(x1 - x0)} {fmt(y1 - y0)}"/>')
    o.append('  </Object>')
    # One roaming marker to each area, which it is dropped in by its index: roaming pets never overlap.
    o.append('  <Object name="RandomPets" anchor="stretch">')
    for k, (x0, x1, y0, y1) in enumerate(data["areas"]):
        x, y = (x0 + x1) / 2, (y0 + y1) / 2
        o.append(f'    <Object name="{3029 + k}" prefab="Prefabs/PetPos" tag="Pet" anchor="bottom-left" pivot="0.5 0.5" at="{fmt(x)} {fmt(y)}"/>')
    o.append('  </Object>')
    if "pet 3001 (fixed)" in markers:
        x, y = markers["pet 3001 (fixed)"]
        o.append(f'  <Object name="3001" prefab="Prefabs/PetPos" tag="Pet" anchor="bottom-left" pivot="0.5 0.5" at="{fmt(x)} {fmt(y)}"/>')
    o.append('</Object>')
    emit(ASSETS / f"Maps/Map_{index}.xml", "\n".join(o) + "\n")


# The mini map draws each piece as a small symbol, so that it stays readable at a tenth of the size.
SYMBOL = {
    "tree_round": ("circle", "#5E9E4A"), "tree_blossom": ("circle", "#E9A3B8"), "tree_maple": ("circle", "#E3A43A"),
    "pine": ("tri", "#3F7A4A"), "bamboo": ("tri", "#6FA14A"), "palm": ("circle", "#6FA14A"),
    "cactus": ("tri", "#6E9B4C"), "rock": ("circle", "#9AA0A6"), "ruin_pillar": ("box", "#C9B48E"),
    "ruin_arch": ("box", "#BFA27A"), "cottage": ("box", "#B4574A"), "tent": ("tri", "#C8734D"),
    "mountain": ("tri", "#8C9AA6"), "mesa": ("box", "#B5653F"), "lantern": ("circle", "#E24A3B"),
    "bridge": ("box", "#A8703F"),
}


def write_minimap(index, data):
    ground = (ASSETS / f"Images/Maps/ground_{index}.svg").read_text(encoding="utf-8")
    body = re.sub(r"^.*?<svg[^>]*>", "", ground, count=1, flags=re.S)
    body = body[: body.rfind("</svg>")]
    o = ['<svg xmlns="http://www.w3.org/2000/svg" width="1008" height="504" viewBox="0 0 8400 4200">', body]
    o.append('<g stroke="#35504A" stroke-width="14">')
    for kind, x, y, size in data["scenery"]:
        if kind not in SYMBOL:
            continue
        shape, colour = SYMBOL[kind]
        px, py = x * 100, (HEIGHT - y) * 100
        r = max(40.0, size * 100 * 0.32)
        if shape == "circle":
            o.append(f'<circle cx="{px:.0f}" cy="{py - r:.0f}" r="{r:.0f}" fill="{colour}"/>')
        elif shape == "tri":
            o.append(f'<path d="M{px - r:.0f} {py:.0f}L{px:.0f} {py - 2.4 * r:.0f}L{px + r:.0f} {py:.0f}Z" fill="{colour}"/>')
        else:
            o.append(f'<rect x="{px - r:.0f}" y="{py - 1.4 * r:.0f}" width="{2 * r:.0f}" height="{1.4 * r:.0f}" fill="{colour}"/>')
    gx, gy = data["markers"]["gate"]
    o.append(f'<rect x="{gx * 100 - 110:.0f}" y="{(HEIGHT - gy) * 100 - 200:.0f}" width="220" height="220" rx="40" fill="#3E8FB0"/>')
    o.append("</g></svg>")
    emit(ASSETS / f"Images/MiniMaps/{index}.svg", "\n".join(o) + "\n")


# What the layout promises (Images/Maps/README.md): open ground round each marker, markers apart, and
# roaming areas free of scenery and markers.
MARKER_CLEAR = 1.5
MARKERS_APART = 4.0


def check(index, data):
    faults = []
    markers = {n: p for n, p in data["markers"].items()
               if re.fullmatch(r"(spawn|boss) \d+|pet station \d|pet 3001 \(fixed\)", n)}
    solid = [(k, x, y) for k, x, y, _ in data["scenery"] if k in SOLID]
    names = sorted(markers)
    for i, name in enumerate(names):
        p = markers[name]
        for kind, x, y in solid:
            if math.dist(p, (x, y)) < MARKER_CLEAR:
                faults.append(f"{name}: {kind} at {x} {y} is too near")
        for other in names[i + 1:]:
            if math.dist(p, markers[other]) < MARKERS_APART:
                faults.append(f"{name} is too near {other}")
        for x0, x1, y0, y1 in data["areas"]:
            if x0 - 1 <= p[0] <= x1 + 1 and y0 - 1 <= p[1] <= y1 + 1:
                faults.append(f"{name} is too near a roaming area")
    for kind, x, y, _ in data["scenery"]:
        for x0, x1, y0, y1 in data["areas"]:
            if x0 - 0.3 <= x <= x1 + 0.3 and y0 - 0.3 <= y <= y1 + 0.3 and kind not in ("shrub", "reeds", "flowers"):
                faults.append(f"Map_{index}: {kind} at {x} {y} stands in a roaming area")
    # The ground's drawing must reach as far as its Ground object, which covers the skirt.
    left, top, right, bottom = SKIRT
    box = (f'viewBox="{fmt(-left * 100)} {fmt(-top * 100)} {fmt((WIDTH + left + right) * 100)} '
           f'{fmt((HEIGHT + top + bottom) * 100)}"')
    if box not in (ASSETS / f"Images/Maps/ground_{index}.svg").read_text(encoding="utf-8").split(">", 1)[0]:
        faults.append(f"ground_{index}.svg should have {box}, to draw the skirt")
    for fault in faults:
        print(f"Map_{index}: {fault}")
    return not faults


def main():
    maps = read_readme()
    if not all([check(index, maps[index]) for index in (0, 1)]):
        raise SystemExit(1)
    write_map(0, maps[0], MAP0, "Hills and rivers")
    write_map(1, maps[1], MAP1, "The desert")
    for index in (0, 1):
        write_minimap(index, maps[index])
    for path in STALE:
        print(f"{path} is not what the layout gives: run tools/maps/make_maps.py")
    if STALE:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
