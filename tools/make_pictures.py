#!/usr/bin/env python3
"""Draws the pictures of the demo visit of Orvelanne into demo/pictures/.

Standard library only: shapes are filled scanline by scanline into an RGBA buffer and written
as PNG with zlib. Flat colours keep the files small. Run from anywhere:
    python3 tools/make_pictures.py
The output is the same on every run, so the committed pictures only change with this script.
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "pictures")


def rgb(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.rows = [bytearray(bytes(fill) * width) for _ in range(height)]

    def span(self, y, x0, x1, colour):
        """Fills row y from x0 to x1 (exclusive), blending by the colour's alpha."""
        if y < 0 or y >= self.height:
            return
        x0 = max(0, int(round(x0)))
        x1 = min(self.width, int(round(x1)))
        if x1 <= x0:
            return
        row = self.rows[y]
        r, g, b, a = colour
        if a == 255:
            row[x0 * 4:x1 * 4] = bytes((r, g, b, 255)) * (x1 - x0)
            return
        for x in range(x0, x1):
            i = x * 4
            old_a = row[i + 3]
            out_a = a + old_a * (255 - a) // 255
            if out_a == 0:
                continue
            for c, v in enumerate((r, g, b)):
                row[i + c] = (v * a + row[i + c] * old_a * (255 - a) // 255) // out_a
            row[i + 3] = out_a

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            self.span(y, x0, x1, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(math.ceil(max(ys))) + 1)):
            cy = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(y, xs[i], xs[i + 1], colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(max(0, int(cy - ry)), min(self.height, int(cy + ry) + 1)):
            d = (y + 0.5 - cy) / ry
            if abs(d) >= 1:
                continue
            half = rx * math.sqrt(1 - d * d)
            self.span(y, cx - half, cx + half, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], colour)

    def vertical_gradient(self, y0, y1, top, bottom):
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            colour = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            self.span(y, 0, self.width, colour)

    def save(self, relative):
        path = os.path.join(OUT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        opaque = all(row[3::4] == b"\xff" * self.width for row in self.rows)
        channels = 3 if opaque else 4
        raw = bytearray()
        for row in self.rows:
            raw.append(0)
            if opaque:
                del_alpha = bytearray(row)
                del del_alpha[3::4]
                raw += del_alpha
            else:
                raw += row

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2 if channels == 3 else 6,
                             0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
               chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as out:
            out.write(png)


# Heraldic colours.
AZURE, GULES, VERT, SABLE, PURPURE = rgb("2B5BA8"), rgb("B3262E"), rgb("2E7D3A"), rgb("222222"), rgb("6B3A7A")
ARGENT, OR = rgb("F4F4F0"), rgb("E2B33C")
INK, PARCHMENT = rgb("4A3422"), rgb("EADDB8")
STONE, STONE_DARK, STONE_LIGHT = rgb("A39E93"), rgb("7C766B"), rgb("C9C3B6")
ROOF, WOOD = rgb("A4553A"), rgb("7A5230")
SKY_TOP, SKY_LOW = rgb("6FA3D8"), rgb("CFE3F2")
GRASS, RIVER = rgb("8FB069"), rgb("5D8FC4")


def shield_outline(x, y, w, h):
    """A heater shield: straight top and sides, curving to a point."""
    points = [(x, y), (x + w, y), (x + w, y + h * 0.45)]
    for i in range(1, 12):
        t = i / 12
        points.append((x + w - (w / 2) * (1 - math.cos(t * math.pi / 2)),
                       y + h * 0.45 + (h * 0.55) * math.sin(t * math.pi / 2)))
    points.append((x + w / 2, y + h))
    for px, py in reversed(points[3:-1]):
        points.append((2 * x + w - px, py))
    points.append((x, y + h * 0.45))
    return points


def tower(c, cx, base, w, h, colour, door=None):
    c.rect(cx - w / 2, base - h, cx + w / 2, base, colour)
    merlon = w / 5
    for i in range(0, 5, 2):
        c.rect(cx - w / 2 + i * merlon, base - h - merlon, cx - w / 2 + (i + 1) * merlon,
               base - h, colour)
    if door:
        c.rect(cx - w / 6, base - h * 0.35, cx + w / 6, base, door)
        c.circle(cx, base - h * 0.35, w / 6, door)


def waves(c, x0, x1, y, amplitude, thickness, colour):
    points_top, points_bottom = [], []
    steps = 40
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        dy = amplitude * math.sin(i / steps * 4 * math.pi)
        points_top.append((x, y + dy))
        points_bottom.append((x, y + dy + thickness))
    c.polygon(points_top + list(reversed(points_bottom)), colour)


def blazon(field, draw_charge, relative, size=(96, 112)):
    w, h = size
    c = Canvas(w, h)
    outline = shield_outline(2, 2, w - 4, h - 4)
    c.polygon(outline, rgb("3A2A1A"))
    inner = shield_outline(6, 6, w - 12, h - 12)
    c.polygon(inner, field)
    draw_charge(c, w, h)
    c.save(relative)


def town_arms(c, w, h):
    tower(c, w / 2, h * 0.62, w * 0.34, h * 0.36, ARGENT, door=AZURE)
    waves(c, 12, w - 12, h * 0.72, 3, 6, ARGENT)


def make_blazons():
    blazon(rgb("9A9A9A"), lambda c, w, h: c.circle(w / 2, h * 0.45, w * 0.16, rgb("C8C8C8")),
           "blazons/default.png")
    # The gate: gules, a portcullis or.
    def portcullis(c, w, h):
        for i in range(4):
            x = w * 0.3 + i * w * 0.13
            c.rect(x, h * 0.22, x + 5, h * 0.7, OR)
        for j in range(4):
            y = h * 0.28 + j * h * 0.12
            c.rect(w * 0.26, y, w * 0.74, y + 4, OR)
    blazon(GULES, portcullis, "blazons/ip1.png")
    # The ramparts: azure, a wall embattled argent.
    def wall(c, w, h):
        c.rect(w * 0.14, h * 0.45, w * 0.86, h * 0.7, ARGENT)
        for i in range(4):
            x = w * 0.14 + i * w * 0.2
            c.rect(x, h * 0.36, x + w * 0.11, h * 0.45, ARGENT)
    blazon(AZURE, wall, "blazons/ip2.png")
    # The keep: vert, a keep on a rock argent.
    def keep(c, w, h):
        c.polygon([(w * 0.18, h * 0.78), (w * 0.82, h * 0.78), (w * 0.7, h * 0.64),
                   (w * 0.3, h * 0.64)], ARGENT)
        tower(c, w / 2, h * 0.64, w * 0.3, h * 0.42, ARGENT, door=VERT)
    blazon(VERT, keep, "blazons/ip3.png")
    # The grain hall: or, three garbs vert.
    def garbs(c, w, h):
        for gx, gy in ((0.32, 0.3), (0.68, 0.3), (0.5, 0.58)):
            cx, cy = w * gx, h * gy
            c.polygon([(cx - 9, cy - 12), (cx + 9, cy - 12), (cx + 3, cy), (cx + 9, cy + 13),
                       (cx - 9, cy + 13), (cx - 3, cy)], VERT)
            c.rect(cx - 8, cy - 2, cx + 8, cy + 2, INK)
    blazon(OR, garbs, "blazons/ip4.png")
    # The consuls' house: the arms of the town.
    blazon(AZURE, town_arms, "blazons/ip5.png")


def character(relative, tunic, trim, skin, hat, prop):
    w, h = 160, 240
    c = Canvas(w, h)
    c.ellipse(w / 2, h - 8, 50, 7, (0, 0, 0, 60))
    c.rect(58, 160, 74, 232, rgb("3B3024"))
    c.rect(86, 160, 102, 232, rgb("3B3024"))
    c.polygon([(48, 90), (112, 90), (124, 190), (36, 190)], tunic)
    c.rect(36, 172, 124, 180, trim)
    c.polygon([(48, 92), (34, 150), (44, 154), (58, 104)], tunic)
    c.polygon([(112, 92), (126, 150), (116, 154), (102, 104)], tunic)
    c.circle(39, 153, 7, skin)
    c.circle(121, 153, 7, skin)
    c.rect(72, 74, 88, 92, skin)
    c.circle(80, 58, 24, skin)
    c.circle(72, 56, 3, INK)
    c.circle(88, 56, 3, INK)
    c.rect(74, 68, 86, 71, rgb("8A4A3A"))
    hat(c)
    prop(c)
    c.save(relative)


def make_characters():
    skin = rgb("E8B98F")

    def helmet(c):
        c.ellipse(80, 42, 28, 16, STONE_DARK)
        c.rect(52, 40, 108, 46, STONE_DARK)

    def halberd(c):
        c.rect(130, 20, 135, 232, WOOD)
        c.polygon([(124, 20), (146, 30), (124, 42)], STONE_LIGHT)

    character("characters/ip1.png", GULES, OR, skin, helmet, halberd)

    def hood(c):
        c.ellipse(80, 44, 30, 22, rgb("2F4F7F"))
        c.circle(80, 60, 20, skin)

    def horn(c):
        c.polygon([(118, 148), (146, 120), (152, 128), (124, 154)], rgb("E9DDBE"))
        c.circle(149, 124, 7, rgb("C9B88F"))

    character("characters/ip2.png", AZURE, ARGENT, skin, hood, horn)

    def cap(c):
        c.ellipse(80, 38, 24, 12, VERT)

    def ledger(c):
        c.rect(104, 130, 140, 170, rgb("5A3A1E"))
        c.rect(108, 134, 136, 166, PARCHMENT)

    character("characters/ip3.png", VERT, OR, skin, cap, ledger)

    def coif(c):
        c.ellipse(80, 44, 28, 20, ARGENT)
        c.circle(80, 62, 18, skin)

    def bushel(c):
        c.rect(46, 120, 114, 186, rgb("F1ECE0"))
        c.rect(110, 150, 150, 186, WOOD)
        c.rect(114, 146, 146, 152, rgb("5E3E22"))

    character("characters/ip4.png", rgb("A23B3B"), rgb("F1ECE0"), skin, coif, bushel)

    def consul_hat(c):
        c.rect(58, 20, 102, 40, SABLE)
        c.rect(50, 38, 110, 44, SABLE)

    def chain(c):
        c.rect(60, 96, 100, 100, OR)
        c.circle(80, 110, 8, OR)

    character("characters/ip5.png", rgb("7A1F2B"), SABLE, skin, consul_hat, chain)


def skyline(c, base, pieces):
    for kind, x, w, h in pieces:
        if kind == "tower":
            tower(c, x, base, w, h, STONE_DARK)
        elif kind == "wall":
            c.rect(x, base - h, x + w, base, STONE)
            for i in range(int(w // 12)):
                if i % 2 == 0:
                    c.rect(x + i * 12, base - h - 8, x + i * 12 + 12, base - h, STONE)
        elif kind == "house":
            c.rect(x, base - h, x + w, base, rgb("D9C7A0"))
            c.polygon([(x - 4, base - h), (x + w / 2, base - h - w * 0.45),
                       (x + w + 4, base - h)], ROOF)


def make_backgrounds():
    scenes = {
        "ip1": [("wall", 0, 270, 150), ("tower", 135, 110, 250)],
        "ip2": [("wall", 0, 270, 90), ("tower", 40, 60, 150), ("tower", 220, 60, 170)],
        "ip3": [("tower", 135, 130, 330)],
        "ip4": [("house", 20, 90, 90), ("house", 160, 90, 110)],
        "ip5": [("house", 60, 150, 170), ("tower", 135, 40, 300)],
    }
    for name, pieces in scenes.items():
        c = Canvas(270, 480)
        c.vertical_gradient(0, 330, SKY_TOP, SKY_LOW)
        c.rect(0, 330, 270, 480, GRASS)
        c.rect(0, 400, 270, 480, rgb("B8A57E"))
        skyline(c, 380, pieces)
        c.save("backgrounds/%s.png" % name)


def document(relative, draw):
    c = Canvas(320, 240, PARCHMENT)
    c.rect(0, 0, 320, 8, rgb("C9B88F"))
    c.rect(0, 232, 320, 240, rgb("C9B88F"))
    c.rect(14, 14, 306, 226, rgb("F3E9CC"))
    draw(c)
    c.save(relative)


def make_documents():
    def gate(c):
        c.rect(100, 50, 220, 210, STONE)
        c.rect(135, 120, 185, 210, INK)
        c.circle(160, 120, 25, INK)
        for i in range(5):
            c.rect(139 + i * 10, 100, 142 + i * 10, 200, OR)
        for i in range(4):
            c.rect(100 + i * 32, 38, 116 + i * 32, 50, STONE)
        waves(c, 20, 300, 212, 3, 6, RIVER)

    def ramparts(c):
        c.rect(20, 110, 300, 200, STONE)
        for i in range(0, 280, 24):
            c.rect(20 + i, 96, 32 + i, 110, STONE)
        for x in (60, 160, 260):
            c.rect(x - 22, 70, x + 22, 200, STONE_DARK)
            c.rect(x - 22, 58, x - 12, 70, STONE_DARK)
            c.rect(x + 12, 58, x + 22, 70, STONE_DARK)
        c.rect(190, 150, 232, 196, STONE_LIGHT)

    def keep(c):
        c.polygon([(60, 212), (260, 212), (220, 170), (100, 170)], STONE_DARK)
        c.rect(120, 40, 200, 172, STONE)
        c.rect(152, 96, 168, 118, INK)
        c.line(160, 118, 230, 170, 5, WOOD)
        for x in range(124, 200, 12):
            c.rect(x, 48, x + 4, 52, INK)
        waves(c, 20, 300, 214, 3, 6, RIVER)

    def hall(c):
        c.polygon([(30, 110), (160, 40), (290, 110)], ROOF)
        for x in range(44, 290, 40):
            c.rect(x, 110, x + 12, 206, STONE)
        c.rect(30, 206, 290, 212, STONE_DARK)
        c.rect(60, 180, 110, 206, STONE_LIGHT)
        for x in (68, 84, 98):
            c.circle(x, 186, 5, INK)

    def consuls(c):
        c.rect(80, 90, 240, 210, rgb("D9C7A0"))
        c.polygon([(72, 90), (160, 50), (248, 90)], ROOF)
        c.rect(145, 20, 175, 60, STONE)
        c.polygon([(140, 20), (160, 6), (180, 20)], ROOF)
        c.circle(160, 40, 8, OR)
        c.rect(146, 160, 174, 210, WOOD)
        c.polygon(shield_outline(146, 108, 28, 34), AZURE)
        c.rect(156, 116, 164, 128, ARGENT)

    for name, draw in (("ip1", gate), ("ip2", ramparts), ("ip3", keep), ("ip4", hall),
                       ("ip5", consuls)):
        document("documents/%s.png" % name, draw)


def yaw_x(width, yaw):
    """Column of a yaw in degrees: 0 at the centre, -180 at the left edge."""
    return (yaw + 180) / 360 * width


def make_panoramas():
    width, height = 512, 256
    horizon = height / 2
    # Scenery in yaw degrees, matching the hotspots of visit.json.
    scenes = {
        "ip1": [("wall", -180, 360, 40), ("tower", 0, 60, 90), ("house", -75, 30, 28),
                ("bridge", 180, 50, 0)],
        "ip2": [("crenels", -180, 360, 0), ("tower", -150, 24, 60), ("tower", 60, 20, 50)],
        "ip3": [("tower", 0, 80, 120), ("rock", 28, 60, 0), ("river", -120, 80, 0)],
        "ip4": [("hall", -180, 360, 0), ("tower", -90, 10, 50)],
        "ip5": [("house", -40, 80, 60), ("tower", 0, 20, 110), ("house", 150, 50, 40)],
    }
    for name, pieces in scenes.items():
        c = Canvas(width, height)
        c.vertical_gradient(0, horizon, SKY_TOP, SKY_LOW)
        c.vertical_gradient(horizon, height, rgb("A7B97C"), rgb("6E8A4C"))
        c.rect(0, horizon + 30, width, height, rgb("B8A57E"))
        for kind, yaw, span, h in pieces:
            x = yaw_x(width, yaw)
            w = span / 360 * width
            if kind == "wall":
                c.rect(0, horizon - h, width, horizon + 4, STONE)
            elif kind == "tower":
                tower(c, x, horizon + 4, w, h, STONE_DARK, door=INK)
            elif kind == "house":
                skyline(c, horizon + 4, [("house", x - w / 2, w, h)])
            elif kind == "bridge":
                for edge in (0, width):
                    c.rect(edge - w / 2, horizon + 10, edge + w / 2, horizon + 20, STONE)
                waves(c, 0, width, horizon + 24, 2, 8, RIVER)
            elif kind == "crenels":
                c.rect(0, height - 60, width, height, STONE)
                for i in range(0, width, 32):
                    c.rect(i, height - 84, i + 16, height - 60, STONE)
            elif kind == "rock":
                c.ellipse(x, height - 30, w / 2, 40, STONE_DARK)
            elif kind == "river":
                c.ellipse(x, horizon + 40, w / 2, 14, RIVER)
            elif kind == "hall":
                c.rect(0, 0, width, 40, WOOD)
                for i in range(0, width, 64):
                    c.rect(i + 24, 40, i + 40, horizon + 40, STONE)
                c.rect(0, 36, width, 44, rgb("5E3E22"))
        c.save("panoramas/%s.png" % name)


# Interest points on the map, as in visit.json's map_position.
MAP_POINTS = [(220, 650), (85, 330), (372, 590), (200, 400), (292, 356)]


def make_map():
    w, h = 480, 800
    c = Canvas(w, h, GRASS)
    # The Orvèle comes from the west, passes south of the gate and bends north round the Rock.
    river = []
    for i in range(41):
        t = i / 40
        river.append((t * 470, 730 - 40 * math.sin(t * math.pi)))
    for i in range(1, 21):
        t = i / 20
        river.append((470 - 10 * math.sin(t * math.pi), 700 - t * 330))
    for a, b in zip(river, river[1:]):
        c.line(a[0], a[1], b[0], b[1], 26, RIVER)
    c.rect(205, 660, 235, 730, WOOD)
    c.rect(212, 730, 228, 800, rgb("C9B27E"))
    wall = [(70, 250), (160, 150), (330, 140), (420, 250), (430, 560), (380, 650), (230, 668),
            (90, 620), (60, 420)]
    c.polygon(wall, STONE_DARK)
    inner = [(x + (240 - x) * 0.06, y + (410 - y) * 0.05) for x, y in wall]
    c.polygon(inner, rgb("E8D9B5"))
    for x, y in wall:
        c.circle(x, y, 13, STONE_DARK)
    c.circle(372, 590, 42, STONE)
    c.rect(352, 570, 392, 610, STONE_DARK)
    c.rect(170, 330, 320, 430, rgb("F3E9CC"))
    c.rect(180, 380, 222, 420, ROOF)
    c.rect(272, 336, 312, 376, ROOF)
    blocks = [(110, 200, 160, 250), (190, 180, 250, 240), (270, 190, 330, 250), (350, 270, 400, 330),
              (100, 300, 150, 360), (100, 450, 160, 520), (180, 470, 250, 540), (270, 460, 320, 520),
              (140, 560, 200, 610), (350, 380, 400, 460), (260, 560, 320, 620)]
    for x0, y0, x1, y1 in blocks:
        c.rect(x0, y0, x1, y1, rgb("C98B6B"))
    c.save("map.png")

    mark = Canvas(48, 48)
    mark.circle(24, 24, 23, rgb("3A2A1A"))
    mark.circle(24, 24, 19, OR)
    mark.save("progress.png")


def make_splash_and_final():
    c = Canvas(270, 480)
    c.vertical_gradient(0, 480, rgb("1E3A66"), rgb("0E1D33"))
    shield = shield_outline(75, 150, 120, 140)
    c.polygon(shield_outline(70, 145, 130, 150), OR)
    c.polygon(shield, AZURE)
    tower(c, 135, 236, 40, 50, ARGENT, door=AZURE)
    waves(c, 85, 185, 248, 3, 7, ARGENT)
    c.save("splash.png")

    f = Canvas(320, 320, PARCHMENT)
    for i in range(16):
        a = math.pi * (0.65 + i * 0.045)
        for side in (-1, 1):
            x = 160 + side * 120 * math.cos(a - math.pi / 2 + math.pi / 2)
            y = 170 + 120 * math.sin(a)
            f.ellipse(160 + side * abs(x - 160), y, 12, 6, VERT)
    f.polygon(shield_outline(105, 90, 110, 130), AZURE)
    tower(f, 160, 170, 36, 46, ARGENT, door=AZURE)
    waves(f, 118, 202, 182, 3, 6, ARGENT)
    f.save("final.png")


# The drag-and-drop games: the chapel's window puzzle, the weavers' word search and the
# hospital orchard's word tree, with the pictures of their interest points.
def make_drag_games():
    blazon(PURPURE, lambda c, w, h: (c.rect(w * 0.45, h * 0.2, w * 0.55, h * 0.72, OR),
                                     c.rect(w * 0.28, h * 0.34, w * 0.72, h * 0.43, OR)),
           "blazons/chapel.png")

    def shuttles(c, w, h):
        for i in range(3):
            y = h * (0.28 + i * 0.16)
            c.polygon([(w * 0.22, y + 6), (w * 0.5, y), (w * 0.78, y + 6), (w * 0.5, y + 12)],
                      ARGENT)
    blazon(GULES, shuttles, "blazons/weavers.png")

    def apple_tree(c, w, h):
        c.rect(w * 0.46, h * 0.45, w * 0.54, h * 0.75, OR)
        c.circle(w * 0.5, h * 0.38, w * 0.24, OR)
    blazon(VERT, apple_tree, "blazons/orchard.png")

    skin = rgb("E8B98F")

    def tonsure(c):
        c.ellipse(80, 40, 24, 10, rgb("5E3E22"))

    def candle(c):
        c.rect(124, 120, 132, 154, ARGENT)
        c.ellipse(128, 114, 4, 7, OR)

    character("characters/chapel.png", rgb("5B4636"), rgb("D9C7A0"), skin, tonsure, candle)

    def kerchief(c):
        c.ellipse(80, 42, 28, 18, rgb("D9A441"))

    def spindle(c):
        c.rect(126, 110, 130, 170, WOOD)
        c.ellipse(128, 150, 10, 6, ARGENT)

    character("characters/weaver.png", rgb("3C6E8F"), rgb("D9A441"), skin, kerchief, spindle)

    def straw_hat(c):
        c.ellipse(80, 40, 36, 8, rgb("D8C27A"))
        c.ellipse(80, 34, 20, 10, rgb("D8C27A"))

    def basket(c):
        c.rect(106, 146, 148, 176, WOOD)
        for x in (114, 126, 138):
            c.circle(x, 144, 6, GULES)

    character("characters/gardener.png", VERT, rgb("D8C27A"), skin, straw_hat, basket)

    for name, pieces in {
        "chapel": [("house", 70, 130, 150), ("tower", 135, 30, 250)],
        "weavers": [("house", 10, 70, 120), ("house", 100, 70, 140), ("house", 190, 70, 110)],
        "orchard": [("wall", 0, 270, 60)],
    }.items():
        c = Canvas(270, 480)
        c.vertical_gradient(0, 330, SKY_TOP, SKY_LOW)
        c.rect(0, 330, 270, 480, GRASS)
        c.rect(0, 400, 270, 480, rgb("B8A57E"))
        skyline(c, 380, pieces)
        if name == "orchard":
            for x in (50, 135, 220):
                c.rect(x - 5, 300, x + 5, 380, WOOD)
                c.circle(x, 285, 34, VERT)
        c.save("backgrounds/%s.png" % name)

    # The window: six panes, each with its own colour and figure, so every piece can be told
    # from the others; cut 3 x 2 by the puzzle.
    w, h = 480, 320
    window = Canvas(w, h, rgb("3A2A1A"))
    panes = [AZURE, GULES, VERT, OR, PURPURE, rgb("2F8F9D")]
    for i, colour in enumerate(panes):
        x0, y0 = (i % 3) * 160, (i // 3) * 160
        window.rect(x0 + 6, y0 + 6, x0 + 154, y0 + 154, colour)
        cx, cy = x0 + 80, y0 + 80
        figure = i % 3
        if figure == 0:
            window.circle(cx, cy, 40, ARGENT)
        elif figure == 1:
            window.rect(cx - 10, cy - 50, cx + 10, cy + 50, ARGENT)
            window.rect(cx - 40, cy - 20, cx + 40, cy, ARGENT)
        else:
            window.polygon([(cx, cy - 50), (cx + 45, cy + 40), (cx - 45, cy + 40)], ARGENT)
        window.circle(x0 + 20 + 30 * (i // 3), y0 + 20, 8, rgb("F4E08A"))
    window.save("games/chapel_window.png")

    # The orchard's tree: roots, trunk, branches, leaves and fruit where the slots go.
    tree = Canvas(600, 800, rgb("F3E9CC"))
    tree.rect(0, 620, 600, 800, rgb("B8A57E"))
    for dx in (-120, -60, 60, 120):
        tree.line(300, 640, 300 + dx, 760, 18, WOOD)
    tree.rect(270, 380, 330, 650, WOOD)
    for dx, dy in ((-170, -90), (170, -90), (-120, -170), (120, -170)):
        tree.line(300, 420, 300 + dx, 420 + dy, 22, WOOD)
    tree.circle(300, 230, 190, VERT)
    tree.circle(170, 300, 110, VERT)
    tree.circle(430, 300, 110, VERT)
    for x, y in ((200, 200), (380, 170), (300, 320), (450, 330), (150, 340)):
        tree.circle(x, y, 22, GULES)
    tree.save("games/orchard_tree.png")

    def chapel_document(c):
        c.rect(110, 90, 210, 210, STONE)
        c.polygon([(100, 90), (160, 40), (220, 90)], ROOF)
        c.rect(140, 110, 180, 170, AZURE)
        c.rect(158, 110, 162, 170, INK)
        c.rect(140, 138, 180, 142, INK)

    def loom_document(c):
        c.rect(70, 60, 80, 210, WOOD)
        c.rect(240, 60, 250, 210, WOOD)
        c.rect(70, 60, 250, 70, WOOD)
        for i in range(12):
            c.rect(90 + i * 13, 70, 93 + i * 13, 190, rgb("D9A441"))
        c.rect(80, 150, 240, 158, GULES)
        c.rect(80, 190, 240, 200, WOOD)

    def orchard_document(c):
        c.rect(30, 190, 290, 210, rgb("B8A57E"))
        for x in (80, 160, 240):
            c.rect(x - 6, 130, x + 6, 195, WOOD)
            c.circle(x, 110, 40, VERT)
            c.circle(x - 14, 104, 7, GULES)
            c.circle(x + 16, 118, 7, GULES)

    document("documents/chapel.png", chapel_document)
    document("documents/weavers.png", loom_document)
    document("documents/orchard.png", orchard_document)

    width, height = 512, 256
    horizon = height / 2
    for name, pieces in {
        "chapel": [("house", 0, 90, 60), ("tower", 0, 14, 110), ("house", 180, 60, 40)],
        "weavers": [("house", -60, 50, 55), ("house", 0, 50, 70), ("house", 60, 50, 50),
                    ("house", 160, 60, 45)],
        "orchard": [("trees", 0, 0, 0), ("house", 170, 70, 50)],
    }.items():
        c = Canvas(width, height)
        c.vertical_gradient(0, horizon, SKY_TOP, SKY_LOW)
        c.vertical_gradient(horizon, height, rgb("A7B97C"), rgb("6E8A4C"))
        c.rect(0, horizon + 30, width, height, rgb("B8A57E"))
        for kind, yaw, span, h in pieces:
            x = yaw_x(width, yaw)
            w = span / 360 * width
            if kind == "tower":
                tower(c, x, horizon + 4, w, h, STONE_DARK, door=INK)
            elif kind == "house":
                skyline(c, horizon + 4, [("house", x - w / 2, w, h)])
            elif kind == "trees":
                for i in range(-4, 5):
                    tx = yaw_x(width, i * 30)
                    c.rect(tx - 3, horizon - 10, tx + 3, horizon + 6, WOOD)
                    c.circle(tx, horizon - 22, 16, VERT)
                    c.circle(tx + 5, horizon - 26, 3, GULES)
        c.save("panoramas/%s.png" % name)

    right = Canvas(64, 64)
    right.circle(32, 32, 31, VERT)
    right.line(16, 34, 28, 46, 8, ARGENT)
    right.line(28, 46, 48, 20, 8, ARGENT)
    right.save("games/check_right.png")
    wrong = Canvas(64, 64)
    wrong.circle(32, 32, 31, GULES)
    wrong.line(20, 20, 44, 44, 8, ARGENT)
    wrong.line(44, 20, 20, 44, 8, ARGENT)
    wrong.save("games/check_wrong.png")


# The pictures of the 3D games: the memory cards and the countdown's digits, the bell's notes,
# and the blazons to choose among.
SEGMENTS = {  # which of the seven segments (a top, b top right, ... g middle) light each digit
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def digit(value, frame):
    """Frame 2 is the digit at rest; frames 0 and 1 grow into it."""
    w, h = 60, 84
    c = Canvas(w, h)
    grow = (0.55, 0.8, 1.0)[frame]
    colour = (rgb("E2B33C"), rgb("B07A2A"), INK)[frame]
    t = 8 * grow
    x0, x1 = w / 2 - 22 * grow, w / 2 + 22 * grow
    y0, y1, ym = h / 2 - 36 * grow, h / 2 + 36 * grow, h / 2
    pieces = {
        "a": (x0, y0, x1, y0 + t), "d": (x0, y1 - t, x1, y1), "g": (x0, ym - t / 2, x1, ym + t / 2),
        "f": (x0, y0, x0 + t, ym), "b": (x1 - t, y0, x1, ym),
        "e": (x0, ym, x0 + t, y1), "c": (x1 - t, ym, x1, y1),
    }
    for name in SEGMENTS[value]:
        c.rect(*pieces[name], colour)
    c.save("digits/%d_%d.png" % (value, frame))


def memory_card(relative, field, draw):
    w, h = 120, 168
    c = Canvas(w, h, PARCHMENT)
    c.rect(0, 0, w, 6, INK)
    c.rect(0, h - 6, w, h, INK)
    c.rect(0, 0, 6, h, INK)
    c.rect(w - 6, 0, w, h, INK)
    c.rect(14, 14, w - 14, h - 14, field)
    draw(c, w, h)
    c.save(relative)


def make_games():
    for value in range(10):
        for frame in range(3):
            digit(value, frame)
    memory_card("memory/back.png", STONE_DARK,
                lambda c, w, h: c.polygon(shield_outline(w * 0.3, h * 0.3, w * 0.4, h * 0.4), OR))
    charges = [
        (GULES, lambda c, w, h: tower(c, w / 2, h * 0.72, w * 0.36, h * 0.42, ARGENT, door=GULES)),
        (AZURE, lambda c, w, h: waves(c, 20, w - 20, h * 0.5, 6, 10, ARGENT)),
        (VERT, lambda c, w, h: c.circle(w / 2, h / 2, w * 0.25, OR)),
        (OR, lambda c, w, h: c.polygon([(w / 2, h * 0.25), (w * 0.75, h * 0.75), (w * 0.25, h * 0.75)],
                                       SABLE)),
        (PURPURE, lambda c, w, h: c.rect(w * 0.3, h * 0.3, w * 0.7, h * 0.7, ARGENT)),
        (SABLE, lambda c, w, h: c.ellipse(w / 2, h / 2, w * 0.3, h * 0.15, OR)),
    ]
    for i, (field, draw) in enumerate(charges):
        memory_card("memory/pair%d.png" % (i + 1), field, draw)
    note = Canvas(96, 96)
    note.ellipse(34, 70, 18, 13, ARGENT)
    note.rect(46, 14, 54, 70, ARGENT)
    note.polygon([(54, 14), (80, 26), (80, 38), (54, 28)], ARGENT)
    note.save("bell/note.png")
    # Interest point blazons of the three games, and the four blazons of the choice.
    blazon(SABLE, lambda c, w, h: c.polygon(shield_outline(w * 0.3, h * 0.3, w * 0.4, h * 0.4), OR),
           "blazons/ip7.png")
    blazon(OR, lambda c, w, h: c.ellipse(w / 2, h * 0.5, w * 0.2, h * 0.22, SABLE),
           "blazons/ip8.png")
    blazon(PURPURE, town_arms, "blazons/ip9.png")
    blazon(AZURE, town_arms, "blazons/choice/town.png")
    blazon(GULES, lambda c, w, h: c.circle(w / 2, h * 0.45, w * 0.2, OR), "blazons/choice/bezant.png")
    blazon(VERT, lambda c, w, h: c.rect(w * 0.2, h * 0.4, w * 0.8, h * 0.52, ARGENT),
           "blazons/choice/fess.png")
    blazon(SABLE, lambda c, w, h: c.rect(w * 0.44, h * 0.15, w * 0.56, h * 0.8, OR),
           "blazons/choice/pale.png")


def make_selfie_overlays():
    """Decorations laid over the camera picture of the selfie game: transparent in the middle,
    shown stretched over the game area (1080 x 1500 on the reference screen)."""
    w, h = 216, 300

    frame = Canvas(w, h)
    for x0, y0, x1, y1 in ((0, 0, w, 12), (0, h - 12, w, h), (0, 0, 12, h), (w - 12, 0, w, h)):
        frame.rect(x0, y0, x1, y1, OR)
    for x, y in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        frame.circle(x, y, 14, OR)
        frame.circle(x, y, 7, GULES)
    frame.polygon(shield_outline(88, 226, 40, 48), OR)
    frame.polygon(shield_outline(91, 229, 34, 42), AZURE)
    tower(frame, 108, 262, 14, 18, ARGENT, door=AZURE)
    frame.save("selfie/frame.png")

    bunting = Canvas(w, h)
    bunting.line(0, 18, w, 30, 3, INK)
    for i in range(9):
        x = i * 24 + 2
        colour = (GULES, OR, AZURE)[i % 3]
        bunting.polygon([(x, 19 + i * 1.3), (x + 20, 20 + i * 1.3), (x + 10, 48 + i * 1.3)], colour)
    for i in range(12):
        bunting.ellipse(9 + i * 18, h - 12, 12, 9, VERT)
        if i % 2:
            bunting.circle(9 + i * 18, h - 16, 4, GULES)
    bunting.save("selfie/bunting.png")

    crown = Canvas(w, h)
    crown.polygon([(68, 58), (68, 26), (86, 42), (108, 16), (130, 42), (148, 26), (148, 58)], OR)
    for x, y in ((68, 24), (108, 14), (148, 24)):
        crown.circle(x, y, 6, OR)
    crown.rect(68, 50, 148, 58, GULES)
    crown.rect(0, h - 36, w, h, (AZURE[0], AZURE[1], AZURE[2], 210))
    waves(crown, 0, w, h - 18, 3, 5, ARGENT)
    crown.save("selfie/crown.png")


def main():
    make_blazons()
    make_characters()
    make_backgrounds()
    make_documents()
    make_panoramas()
    make_map()
    make_splash_and_final()
    make_drag_games()
    make_games()
    make_selfie_overlays()


if __name__ == "__main__":
    main()
