#!/usr/bin/env python3
"""Draws the pictures of the demo visit of Orvelanne into demo/pictures/.

Everything is drawn by code: shapes at twice the size and scaled down (smooth edges), gradients,
soft shadows and a little texture noise. Opaque pictures are written as JPEG, those that are
drawn over others (characters, marks, digits, notes, blazons, selfie overlays) as PNG with
transparency. Needs NumPy and Pillow (the Debian packages python3-numpy and python3-pil, which
`./run setup` installs). Run from anywhere:
    python3 tools/make_pictures.py
The output is the same on every run (seeded noise), so the committed pictures only change with
this script.
"""

import math
import os
import sys

try:
    import numpy as np
    from PIL import Image, ImageDraw, ImageFilter
except ImportError as missing:  # pragma: no cover - a clear message rather than a trace
    sys.exit("make_pictures.py needs NumPy and Pillow (apt-get install python3-numpy "
             "python3-pil): %s" % missing)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "pictures")
JPEG_QUALITY = 84
SS = 2  # drawn at twice the size, then scaled down


def rgb(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shade(colour, factor):
    """Darker below 1, lighter above (towards white)."""
    r, g, b = colour[:3]
    if factor <= 1:
        out = (r * factor, g * factor, b * factor)
    else:
        t = factor - 1
        out = (r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t)
    return tuple(int(max(0, min(255, v))) for v in out) + (colour[3] if len(colour) > 3 else 255,)


# Heraldic tinctures.
AZURE, GULES, VERT, SABLE, PURPURE = rgb("1F4E9E"), rgb("B0222B"), rgb("1F7A3A"), rgb("1E1E1E"), rgb("6A2F7D")
ARGENT, OR = rgb("F2F2EC"), rgb("E2B33C")
INK, PARCHMENT = rgb("4A3422"), rgb("EADDB8")
STONE, STONE_DARK, STONE_LIGHT = rgb("B5AC9C"), rgb("857D70"), rgb("D8D0C0")
ROOF, ROOF_DARK, WOOD = rgb("B25B3C"), rgb("7E3B27"), rgb("6E4A2C")
PLASTER = rgb("EADBB8")
LEAF, LEAF_DARK, LEAF_LIGHT = rgb("3F7A35"), rgb("2A5726"), rgb("6FA24A")
SKIN = rgb("E9B98E")


class Picture:
    """An RGBA picture drawn at SS times its size; coordinates are those of the final picture."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * SS, height * SS), fill)

    def blank(self):
        return Image.new("RGBA", self.image.size, (0, 0, 0, 0))

    @staticmethod
    def scaled(points):
        return [(x * SS, y * SS) for x, y in points]

    def draw(self, layer=None):
        return ImageDraw.Draw(layer if layer is not None else self.image)

    def polygon(self, points, fill, layer=None):
        self.draw(layer).polygon(self.scaled(points), fill=tuple(fill))

    def rect(self, x0, y0, x1, y1, fill, layer=None, radius=0):
        box = [x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1]
        if box[2] <= box[0] or box[3] <= box[1]:
            return
        if radius:
            self.draw(layer).rounded_rectangle(box, radius * SS, fill=tuple(fill))
        else:
            self.draw(layer).rectangle(box, fill=tuple(fill))

    def ellipse(self, cx, cy, rx, ry, fill, layer=None):
        self.draw(layer).ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS],
                                 fill=tuple(fill))

    def circle(self, cx, cy, r, fill, layer=None):
        self.ellipse(cx, cy, r, r, fill, layer)

    def line(self, points, width, fill, layer=None):
        self.draw(layer).line(self.scaled(points), fill=tuple(fill), width=max(1, int(width * SS)),
                              joint="curve")

    def arc_band(self, cx, cy, r, width, start, end, fill, layer=None):
        self.draw(layer).arc([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], start, end,
                             fill=tuple(fill), width=int(width * SS))

    def put(self, layer, blur=0, opacity=1.0):
        """Lays `layer` over the picture, blurred and faded; only the part that holds anything
        is worked on, so that large pictures stay quick to draw."""
        box = layer.getbbox()
        if not box:
            return
        margin = int(blur * SS * 3) + 2
        box = (max(0, box[0] - margin), max(0, box[1] - margin),
               min(layer.width, box[2] + margin), min(layer.height, box[3] + margin))
        part = layer.crop(box)
        if blur:
            part = part.filter(ImageFilter.GaussianBlur(blur * SS))
        if opacity < 1:
            part.putalpha(part.getchannel("A").point(lambda a: int(a * opacity)))
        self.image.alpha_composite(part, dest=(box[0], box[1]))

    def shadow(self, paint, offset=(0, 0), blur=6, opacity=0.35):
        """A soft shadow of what `paint(layer, colour)` draws, under what follows."""
        layer = self.blank()
        paint(layer, (0, 0, 0, 255))
        if offset != (0, 0):
            moved = self.blank()
            moved.paste(layer, (int(offset[0] * SS), int(offset[1] * SS)))
            layer = moved
        self.put(layer, blur, opacity)

    def gradient_shape(self, paint, top, bottom, vertical=True, span=None):
        """Fills what `paint(layer, colour)` covers with a gradient from `top` to `bottom`
        (left to right when not vertical) over `span` (start, end) or the whole picture."""
        mask = self.blank()
        paint(mask, (255, 255, 255, 255))
        box = mask.getbbox()
        if not box:
            return
        x0, y0, x1, y1 = box
        alpha = np.array(mask.getchannel("A").crop(box), np.float32)
        start, end = span if span else (0, (self.height if vertical else self.width))
        if vertical:
            t = ((np.arange(y0, y1) / SS - start) / max(1e-6, end - start))[:, None]
        else:
            t = ((np.arange(x0, x1) / SS - start) / max(1e-6, end - start))[None, :]
        t = np.clip(t, 0, 1)[..., None]
        a, b = np.array(top[:3], np.float32), np.array(bottom[:3], np.float32)
        ramp = np.broadcast_to(a + (b - a) * t, alpha.shape + (3,))
        if len(top) > 3 and len(bottom) > 3:
            ta = np.broadcast_to(top[3] + (bottom[3] - top[3]) * t[..., 0], alpha.shape)
            alpha = alpha * ta / 255
        rgba = np.dstack([ramp, alpha]).astype(np.uint8)
        self.image.alpha_composite(Image.fromarray(rgba, "RGBA"), dest=(x0, y0))

    def noise(self, amount, seed, grain=1):
        """Adds a fine grey grain, so that flat colours read as stone, paper or grass."""
        rng = np.random.default_rng(seed)
        w, h = self.image.size
        field = rng.normal(0, amount, (h // grain + 1, w // grain + 1))
        if grain > 1:
            field = np.kron(field, np.ones((grain, grain)))
        field = field[:h, :w]
        pixels = np.array(self.image).astype(np.float32)
        pixels[..., :3] += field[..., None]
        self.image = Image.fromarray(np.clip(pixels, 0, 255).astype(np.uint8), "RGBA")

    def final(self):
        small = self.image.convert("RGBa").resize((self.width, self.height), Image.LANCZOS)
        return small.convert("RGBA")

    def save(self, relative, palette=False):
        """JPEG or PNG by the name's extension. With `palette`, a PNG of 256 colours with
        transparency: a fraction of the bytes to inflate for a large, mostly clear picture."""
        path = os.path.join(OUT, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        picture = self.final()
        if palette:
            picture.quantize(256, method=Image.FASTOCTREE, dither=Image.FLOYDSTEINBERG).save(
                path, "PNG", optimize=True)
        elif relative.endswith(".jpg"):
            picture.convert("RGB").save(path, "JPEG", quality=JPEG_QUALITY, optimize=True,
                                        subsampling=2)
        else:
            if picture.getchannel("A").getextrema() == (255, 255):
                picture = picture.convert("RGB")
            picture.save(path, "PNG", optimize=True)


def vertical_gradient(p, y0, y1, stops):
    """Stops: (fraction, colour) from y0 to y1, across the whole width."""
    w, h = p.image.size
    ys = (np.arange(h) / SS - y0) / max(1e-6, y1 - y0)
    fractions = [s for s, _ in stops]
    channels = [np.interp(ys, fractions, [c[i] for _, c in stops]) for i in range(3)]
    ramp = np.stack(channels, axis=1)
    pixels = np.array(p.image).astype(np.float32)
    inside = ((np.arange(h) / SS >= y0) & (np.arange(h) / SS < y1))[:, None]
    pixels[..., :3] = np.where(inside[..., None], ramp[:, None, :], pixels[..., :3])
    pixels[..., 3] = np.where(inside, 255, pixels[..., 3])
    p.image = Image.fromarray(pixels.astype(np.uint8), "RGBA")


def sky(p, y0, y1, top=rgb("4F86C6"), low=rgb("D6E6F2"), glow=rgb("FBEFD5")):
    vertical_gradient(p, y0, y1, [(0, top), (0.7, low), (1, glow)])


def clouds(p, y0, y1, seed, count=7, wrap=False):
    rng = np.random.default_rng(seed)
    layer = p.blank()
    for _ in range(count):
        cx = rng.uniform(0, p.width)
        cy = rng.uniform(y0, y1)
        size = rng.uniform(0.05, 0.11) * p.width
        for _ in range(6):
            dx, dy = rng.uniform(-1.2, 1.2) * size, rng.uniform(-0.25, 0.15) * size
            r = rng.uniform(0.35, 0.6) * size
            for shift in ((-p.width, 0, p.width) if wrap else (0,)):
                p.ellipse(cx + dx + shift, cy + dy, r * 1.4, r * 0.55, (255, 255, 255, 150), layer)
    p.put(layer, blur=p.width * 0.004, opacity=0.8)


def hills(p, base, height, colour, seed, period=None, wrap=False):
    """A hill line along the whole width; on a panorama its waves repeat across the seam."""
    rng = np.random.default_rng(seed)
    period = period or p.width
    waves = [(int(rng.integers(1, 4)), rng.uniform(0, 2 * math.pi),
              rng.uniform(0.3, 1)) for _ in range(4)]
    points = [(0, p.height)]
    steps = 200
    for i in range(steps + 1):
        x = p.width * i / steps
        y = sum(a * math.sin(2 * math.pi * k * (2 if wrap else 1) * x / period + ph)
                for k, ph, a in waves) / sum(a for _, _, a in waves)
        points.append((x, base - height * (0.55 + 0.45 * y)))
    points.append((p.width, p.height))
    p.gradient_shape(lambda layer, c: p.polygon(points, c, layer), shade(colour, 1.12),
                     shade(colour, 0.85), span=(base - height, base + height * 0.5))


def ground_shadow(p, x0, x1, base, w):
    """The shadow a building casts on the ground, to the right, away from the light."""
    p.shadow(lambda l, c: p.polygon([(x0, base), (x1, base - w * 0.02), (x1 + w * 0.45, base + w * 0.1),
                                     (x0 + w * 0.3, base + w * 0.12)], c, l),
             blur=max(1, w * 0.03), opacity=0.3)


def window(p, x, y, w, h, layer=None, light=False):
    """An arched window: dark glass, a lighter frame."""
    glass = rgb("F3D58A") if light else rgb("2B2A33")
    p.rect(x - w / 2, y, x + w / 2, y + h, glass, layer)
    p.ellipse(x, y, w / 2, w / 2, glass, layer)


def stones(p, x0, y0, x1, y1, seed, colour, size=14):
    """Courses of stones drawn as faint joints over a wall."""
    rng = np.random.default_rng(seed)
    layer = p.blank()
    joint = shade(colour, 0.78)[:3] + (120,)
    row = 0
    y = y0
    while y < y1:
        p.line([(x0, y), (x1, y)], max(1, size * 0.08), joint, layer)
        offset = (size * 0.9) if row % 2 else 0
        x = x0 + offset
        while x < x1:
            p.line([(x, y), (x, min(y1, y + size * 0.7))], max(1, size * 0.08), joint, layer)
            x += size * rng.uniform(1.3, 2.1)
        y += size * 0.7
        row += 1
    p.put(layer)


def tower(p, cx, base, w, h, colour=STONE, roof=None, seed=1, door=False, windows=2, light=False):
    """A round-cornered square tower, lit from the left, with crenels or a pointed roof."""
    ground_shadow(p, cx - w / 2, cx + w / 2, base, w)
    body = lambda l, c: p.rect(cx - w / 2, base - h, cx + w / 2, base, c, l)
    p.gradient_shape(body, shade(colour, 1.15), shade(colour, 0.72), vertical=False,
                     span=(cx - w / 2, cx + w / 2))
    stones(p, cx - w / 2, base - h, cx + w / 2, base, seed, colour, size=max(4, w / 7))
    if roof:
        p.polygon([(cx - w * 0.62, base - h), (cx, base - h - w * 1.1), (cx + w * 0.62, base - h)],
                  roof)
        p.polygon([(cx, base - h - w * 1.1), (cx + w * 0.62, base - h), (cx, base - h)],
                  shade(roof, 0.78))
    else:
        merlon = w / 5
        for i in range(0, 5, 2):
            p.rect(cx - w / 2 + i * merlon, base - h - merlon * 1.1, cx - w / 2 + (i + 1) * merlon,
                   base - h, shade(colour, 1.05 - 0.12 * i / 2))
        p.rect(cx - w / 2 - w * 0.04, base - h, cx + w / 2 + w * 0.04, base - h + w * 0.06,
               shade(colour, 0.8))
    for i in range(windows):
        window(p, cx, base - h + h * (0.18 + i * 0.22), w * 0.14, w * 0.3, light=light)
    if door:
        dw = w * 0.42
        p.rect(cx - dw / 2, base - h * 0.3, cx + dw / 2, base, rgb("2A211B"))
        p.ellipse(cx, base - h * 0.3, dw / 2, dw / 2, rgb("2A211B"))
        for i in range(1, 5):
            x = cx - dw / 2 + dw * i / 5
            p.line([(x, base - h * 0.3 - dw * 0.3), (x, base)], dw * 0.05, OR)
        for j in range(4):
            y = base - h * 0.3 + j * h * 0.07
            p.line([(cx - dw / 2, y), (cx + dw / 2, y)], dw * 0.05, OR)


def wall(p, x0, x1, base, h, colour=STONE, seed=2):
    p.gradient_shape(lambda l, c: p.rect(x0, base - h, x1, base, c, l), shade(colour, 1.08),
                     shade(colour, 0.8), span=(base - h, base))
    stones(p, x0, base - h, x1, base, seed, colour, size=max(4, h / 6))
    merlon = max(4, h * 0.16)
    x = x0
    while x < x1:
        p.rect(x, base - h - merlon, min(x1, x + merlon), base - h, shade(colour, 1.02))
        x += merlon * 2
    p.rect(x0, base - h, x1, base - h + merlon * 0.25, shade(colour, 0.82))


def house(p, x, base, w, h, wall_colour=PLASTER, roof=ROOF, timber=True, seed=3, lit=False):
    ground_shadow(p, x, x + w, base, w)
    p.gradient_shape(lambda l, c: p.rect(x, base - h, x + w, base, c, l), shade(wall_colour, 1.05),
                     shade(wall_colour, 0.82), vertical=False, span=(x, x + w))
    if timber:
        beam = WOOD
        t = max(1.5, w * 0.035)
        for fx in (0, 0.33, 0.66, 1):
            p.line([(x + w * fx, base - h), (x + w * fx, base)], t, beam)
        p.line([(x, base - h * 0.5), (x + w, base - h * 0.5)], t, beam)
        p.line([(x, base - h * 0.5), (x + w * 0.33, base - h)], t * 0.8, beam)
        p.line([(x + w, base - h * 0.5), (x + w * 0.66, base - h)], t * 0.8, beam)
    for fx in (0.18, 0.82):
        p.rect(x + w * fx - w * 0.07, base - h * 0.4, x + w * fx + w * 0.07, base - h * 0.18,
               rgb("F3D58A") if lit else rgb("38352F"))
    p.rect(x + w * 0.42, base - h * 0.35, x + w * 0.58, base, WOOD)
    peak = base - h - w * 0.5
    p.polygon([(x - w * 0.08, base - h), (x + w / 2, peak), (x + w * 1.08, base - h)], roof)
    p.polygon([(x + w / 2, peak), (x + w * 1.08, base - h), (x + w / 2, base - h)],
              shade(roof, 0.8))
    layer = p.blank()
    rows = 6
    for i in range(1, rows):
        f = i / rows
        y = peak + (base - h - peak) * f
        half = (w * 0.58) * f
        p.line([(x + w / 2 - half, y), (x + w / 2 + half, y)], max(1, w * 0.012),
               shade(roof, 0.7)[:3] + (140,), layer)
    p.put(layer)
    p.rect(x + w * 0.7, peak + (base - h - peak) * 0.35, x + w * 0.8,
           peak + (base - h - peak) * 0.05 + 0.01, shade(STONE, 0.9))


def chapel(p, cx, base, w, h, seed=4):
    """A small chapel: a nave with a rose window and a bell turret."""
    x0 = cx - w / 2
    ground_shadow(p, x0, x0 + w, base, w)
    p.gradient_shape(lambda l, c: p.rect(x0, base - h, x0 + w, base, c, l), shade(STONE_LIGHT, 1.05),
                     shade(STONE, 0.85), vertical=False, span=(x0, x0 + w))
    stones(p, x0, base - h, x0 + w, base, seed, STONE_LIGHT, size=max(4, w / 14))
    peak = base - h - w * 0.42
    p.polygon([(x0 - w * 0.04, base - h), (cx, peak), (x0 + w * 1.04, base - h)], shade(STONE, 0.9))
    p.polygon([(cx, peak + w * 0.05), (x0 + w * 0.06, base - h + 1), (x0 + w * 0.94, base - h + 1)],
              shade(STONE_LIGHT, 1.0))
    rose_y = base - h - w * 0.08
    p.circle(cx, rose_y, w * 0.12, shade(STONE, 0.7))
    for i, colour in enumerate((AZURE, GULES, OR, VERT, AZURE, GULES, OR, VERT)):
        a = i / 8 * 2 * math.pi
        p.circle(cx + math.cos(a) * w * 0.065, rose_y + math.sin(a) * w * 0.065, w * 0.035, colour)
    p.circle(cx, rose_y, w * 0.035, OR)
    p.rect(cx - w * 0.11, base - h * 0.55, cx + w * 0.11, base, rgb("3A2A1E"))
    p.ellipse(cx, base - h * 0.55, w * 0.11, w * 0.11, rgb("3A2A1E"))
    for fx in (0.18, 0.82):
        window(p, x0 + w * fx, base - h * 0.75, w * 0.07, w * 0.22, light=False)
    # The bell turret on the ridge.
    tw = w * 0.18
    ty = peak + w * 0.02
    p.rect(cx - tw / 2, ty - tw * 1.3, cx + tw / 2, ty + tw * 0.2, shade(STONE_LIGHT, 0.95))
    p.ellipse(cx, ty - tw * 0.75, tw * 0.26, tw * 0.3, rgb("2B2A33"))
    p.circle(cx, ty - tw * 0.62, tw * 0.16, OR)
    p.polygon([(cx - tw * 0.7, ty - tw * 1.3), (cx, ty - tw * 2.6), (cx + tw * 0.7, ty - tw * 1.3)],
              ROOF_DARK)
    p.line([(cx, ty - tw * 2.6), (cx, ty - tw * 3.2)], max(1, tw * 0.06), INK)
    p.line([(cx - tw * 0.2, ty - tw * 3.0), (cx + tw * 0.2, ty - tw * 3.0)], max(1, tw * 0.06), INK)


def tree(p, cx, base, size, seed, fruit=None):
    rng = np.random.default_rng(seed)
    p.shadow(lambda l, c: p.ellipse(cx + size * 0.2, base, size * 0.7, size * 0.12, c, l),
             blur=size * 0.08, opacity=0.3)
    p.gradient_shape(lambda l, c: p.polygon([(cx - size * 0.07, base), (cx - size * 0.04, base - size),
                                             (cx + size * 0.04, base - size),
                                             (cx + size * 0.09, base)], c, l),
                     shade(WOOD, 1.2), shade(WOOD, 0.7), vertical=False,
                     span=(cx - size * 0.08, cx + size * 0.08))
    top = base - size * 1.25
    blobs = [(rng.uniform(-0.5, 0.5) * size, rng.uniform(-0.35, 0.3) * size,
              rng.uniform(0.3, 0.45) * size) for _ in range(9)]
    for dx, dy, r in blobs:
        p.circle(cx + dx + r * 0.12, top + dy + r * 0.12, r, LEAF_DARK)
    for dx, dy, r in blobs:
        p.circle(cx + dx, top + dy, r * 0.9, LEAF)
    for dx, dy, r in blobs[:5]:
        p.circle(cx + dx - r * 0.25, top + dy - r * 0.3, r * 0.45, LEAF_LIGHT)
    if fruit:
        for _ in range(10):
            p.circle(cx + rng.uniform(-0.55, 0.55) * size, top + rng.uniform(-0.35, 0.4) * size,
                     size * 0.05, fruit)


def cypress(p, cx, base, h, seed):
    p.ellipse(cx, base - h / 2, h * 0.13, h / 2, LEAF_DARK)
    p.ellipse(cx - h * 0.03, base - h / 2 - h * 0.03, h * 0.08, h * 0.42, LEAF)


def path(p, points_left, points_right, colour=rgb("CDB88E"), seed=5):
    p.gradient_shape(lambda l, c: p.polygon(points_left + list(reversed(points_right)), c, l),
                     shade(colour, 1.08), shade(colour, 0.9))


def water(p, points, colour=rgb("4F86B8")):
    p.gradient_shape(lambda l, c: p.polygon(points, c, l), shade(colour, 1.2), shade(colour, 0.8))


# --- Backgrounds of the introductions (1080 x 2100): what matters sits in the middle 1080 x 1500,
# the building's top in the upper half, where the bundle's focus holds it.

BACKGROUND_W, BACKGROUND_H = 1080, 2100


def landscape(p, seed, horizon=1380):
    sky(p, 0, horizon)
    clouds(p, 150, 800, seed, count=6)
    hills(p, horizon - 40, 260, rgb("8FA7B0"), seed + 1)
    hills(p, horizon + 10, 170, rgb("7C9A5A"), seed + 2)
    vertical_gradient(p, horizon, p.height, [(0, rgb("86A85A")), (1, rgb("5E7D3C"))])


def ground_path(p, horizon, x_top=540):
    path(p, [(x_top - 30, horizon), (200, p.height)], [(x_top + 30, horizon), (900, p.height)])


def make_backgrounds():
    scenes = {
        # The Orvèle Gate: the gatehouse between two stretches of wall.
        "ip1": lambda p, base: (wall(p, 0, 1080, base, 330), tower(p, 540, base, 300, 820, door=True,
                                                                   seed=11, windows=2)),
        # The ramparts: a long wall with two towers.
        "ip2": lambda p, base: (wall(p, 0, 1080, base, 260, seed=12),
                                tower(p, 170, base, 190, 560, seed=13),
                                tower(p, 880, base, 190, 640, seed=14, roof=ROOF_DARK)),
        # The keep on its rock.
        "ip3": lambda p, base: (p.gradient_shape(lambda l, c: p.polygon(
            [(160, base + 40), (920, base + 40), (790, base - 170), (300, base - 190)], c, l),
            shade(STONE_DARK, 1.1), shade(STONE_DARK, 0.7)),
            tower(p, 540, base - 170, 360, 980, seed=15, windows=3)),
        # The grain hall: an open market hall under a great roof.
        "ip4": lambda p, base: (house(p, 40, base, 260, 300, seed=16),
                                market_hall(p, 540, base, 520, 360),
                                house(p, 800, base, 240, 340, roof=ROOF_DARK, seed=17)),
        # The consuls' house with its belfry.
        "ip5": lambda p, base: (house(p, 260, base, 560, 420, wall_colour=rgb("E4CFA3"), seed=18),
                                tower(p, 540, base - 420, 130, 560, roof=ROOF_DARK, seed=19,
                                      windows=1)),
        "chapel": lambda p, base: (cypress(p, 170, base, 520, 20), cypress(p, 920, base, 460, 21),
                                   chapel(p, 540, base, 560, 520)),
        "weavers": lambda p, base: (house(p, 20, base, 320, 420, seed=22),
                                    house(p, 380, base, 320, 500, wall_colour=rgb("E9D2B0"),
                                          roof=ROOF_DARK, seed=23),
                                    house(p, 740, base, 320, 380, seed=24)),
        "orchard": lambda p, base: (wall(p, 0, 1080, base - 60, 130, seed=25),
                                    [tree(p, x, base + dy, 300, 30 + i, fruit=GULES)
                                     for i, (x, dy) in enumerate(((200, 60), (540, 20), (880, 70)))]),
    }
    for index, (name, paint) in enumerate(scenes.items()):
        p = Picture(BACKGROUND_W, BACKGROUND_H)
        horizon = 1380
        landscape(p, 100 + index, horizon)
        ground_path(p, horizon + 40)
        paint(p, horizon + 60)
        p.noise(3.5, 200 + index)
        p.save("backgrounds/%s.jpg" % name)


def market_hall(p, cx, base, w, h):
    x0 = cx - w / 2
    ground_shadow(p, x0, x0 + w, base, w)
    p.rect(x0, base - h * 0.15, x0 + w, base, shade(STONE, 0.9))
    for i in range(6):
        x = x0 + 20 + i * (w - 40) / 5
        p.gradient_shape(lambda l, c, x=x: p.rect(x - 14, base - h, x + 14, base - h * 0.15, c, l),
                         shade(WOOD, 1.3), shade(WOOD, 0.7), vertical=False, span=(x - 14, x + 14))
    p.rect(x0 - 10, base - h - 24, x0 + w + 10, base - h, WOOD)
    peak = base - h - w * 0.45
    p.polygon([(x0 - 60, base - h - 20), (cx, peak), (x0 + w + 60, base - h - 20)], ROOF)
    p.polygon([(cx, peak), (x0 + w + 60, base - h - 20), (cx, base - h - 20)], shade(ROOF, 0.8))
    for i in range(3):
        p.ellipse(x0 + 120 + i * 140, base - h * 0.15 - 26, 40, 28, rgb("D8C27A"))


# --- Documents (975 x 715, the size they are shown at on a phone): engravings on old paper.

DOCUMENT_W, DOCUMENT_H = 975, 715


def paper(p, seed):
    vertical_gradient(p, 0, p.height, [(0, rgb("F1E6C8")), (1, rgb("E3D3AA"))])
    p.noise(5, seed, grain=2)
    edge = p.blank()
    d = p.draw(edge)
    for i in range(40):
        a = int(90 * (1 - i / 40) ** 2)
        d.rectangle([i * SS, i * SS, (p.width - i) * SS, (p.height - i) * SS],
                    outline=(120, 85, 40, a), width=SS)
    p.put(edge, blur=2)
    p.rect(40, 40, p.width - 40, 46, rgb("8A6A44"))
    p.rect(40, p.height - 46, p.width - 40, p.height - 40, rgb("8A6A44"))


def hatching(p, x0, y0, x1, y1, spacing, colour, seed):
    """Diagonal hatching over a box, as an engraver shades."""
    layer = p.blank()
    x = x0 - (y1 - y0)
    while x < x1:
        p.line([(x, y1), (x + (y1 - y0), y0)], 1.2, colour, layer)
        x += spacing
    mask = p.blank()
    p.rect(x0, y0, x1, y1, (255, 255, 255, 255), mask)
    layer.putalpha(Image.fromarray(np.minimum(np.array(layer.getchannel("A")),
                                              np.array(mask.getchannel("A")))))
    p.put(layer, opacity=0.5)


def make_documents():
    def gate(p):
        wall(p, 80, 895, 560, 200, colour=rgb("CBB894"), seed=41)
        tower(p, 487, 560, 240, 400, colour=rgb("C4AE86"), door=True, seed=42)
        water(p, [(60, 590), (915, 590), (915, 660), (60, 660)], rgb("7E9CA8"))
        p.rect(380, 560, 595, 600, rgb("A98F68"))

    def ramparts(p):
        wall(p, 60, 915, 600, 220, colour=rgb("CBB894"), seed=43)
        for x in (190, 487, 785):
            tower(p, x, 600, 130, 380, colour=rgb("C4AE86"), seed=44 + x)
        p.rect(560, 470, 660, 600, rgb("E3D6B2"))
        hatching(p, 560, 470, 660, 600, 10, rgb("8A6A44"), 47)

    def keep(p):
        p.polygon([(160, 640), (815, 640), (700, 520), (280, 510)], rgb("9C8866"))
        hatching(p, 160, 510, 815, 640, 12, rgb("6A4E30"), 48)
        tower(p, 487, 520, 240, 360, colour=rgb("C4AE86"), seed=49, windows=2)
        p.line([(540, 300), (700, 520)], 8, WOOD)
        water(p, [(60, 640), (915, 640), (915, 670), (60, 670)], rgb("7E9CA8"))

    def hall(p):
        market_hall(p, 487, 620, 600, 300)

    def consuls(p):
        house(p, 247, 640, 480, 280, wall_colour=rgb("E4CFA3"), seed=50)
        tower(p, 487, 360, 90, 160, roof=ROOF_DARK, seed=51, windows=1)
        blazon_shape(p, 487, 500, 60, AZURE, town_charge)

    def chapel_document(p):
        cypress(p, 200, 640, 360, 52)
        cypress(p, 775, 640, 320, 53)
        chapel(p, 487, 640, 300, 250)

    def loom_document(p):
        for x in (220, 755):
            p.rect(x - 14, 150, x + 14, 640, WOOD)
        p.rect(206, 150, 769, 180, WOOD)
        for i in range(30):
            x = 250 + i * 16.5
            p.line([(x, 180), (x, 560)], 3, rgb("D9A441"))
        for j in range(12):
            y = 400 + j * 12
            p.line([(236, y), (739, y)], 6, (GULES, AZURE, OR)[j % 3])
        p.rect(206, 560, 769, 590, WOOD)

    def orchard_document(p):
        p.rect(60, 600, 915, 660, rgb("B8A57E"))
        for i, x in enumerate((220, 487, 755)):
            tree(p, x, 610, 230, 60 + i, fruit=GULES)

    pages = (("ip1", gate), ("ip2", ramparts), ("ip3", keep), ("ip4", hall), ("ip5", consuls),
             ("chapel", chapel_document), ("weavers", loom_document),
             ("orchard", orchard_document))
    for index, (name, draw) in enumerate(pages):
        p = Picture(DOCUMENT_W, DOCUMENT_H)
        paper(p, 300 + index)
        vertical_gradient_box(p, 70, 70, 905, 420, rgb("E9DCB6"), rgb("F1E6C8"))
        draw(p)
        p.noise(2.5, 320 + index)
        p.save("documents/%s.jpg" % name)


def vertical_gradient_box(p, x0, y0, x1, y1, top, bottom):
    p.gradient_shape(lambda l, c: p.rect(x0, y0, x1, y1, c, l), top, bottom, span=(y0, y1))


# --- Panoramas (2048 x 1024, equirectangular): the middle row is the horizon, the left and right
# edges meet behind the viewer, the top row is the zenith. Sky and ground only change with the
# row, so both poles are a single colour; everything else is drawn again one width to each side,
# so what crosses the seam joins up.

PANORAMA_W, PANORAMA_H = 2048, 1024


def yaw_x(yaw):
    return (yaw + 180) / 360 * PANORAMA_W


def pitch_y(pitch):
    return PANORAMA_H / 2 - pitch / 180 * PANORAMA_H


def around(paint):
    """Paints something three times, one panorama width apart, so that it wraps at the seam."""
    for shift in (-PANORAMA_W, 0, PANORAMA_W):
        paint(shift)


def panorama_base(p, seed, ground=rgb("86A85A"), far=rgb("5E7D3C")):
    horizon = PANORAMA_H / 2
    vertical_gradient(p, 0, horizon + 1, [(0, rgb("2F68B0")), (0.55, rgb("6EA0D4")),
                                           (0.93, rgb("CFE3F0")), (1, rgb("F6EBD2"))])
    vertical_gradient(p, horizon, PANORAMA_H, [(0, shade(ground, 1.05)), (0.4, ground),
                                                (1, far)])
    clouds(p, 180, 420, seed, count=9, wrap=True)
    hills(p, horizon + 4, 60, rgb("94AAB6"), seed + 1, wrap=True)
    hills(p, horizon + 8, 34, rgb("7E9D5C"), seed + 2, wrap=True)


def pano_tower(p, yaw, height_deg, width_deg, **kw):
    base = pitch_y(-2)
    w = width_deg / 360 * PANORAMA_W
    h = height_deg / 180 * PANORAMA_H
    around(lambda s: tower(p, yaw_x(yaw) + s, base, w, h, **kw))


def pano_house(p, yaw, width_deg, height_deg, **kw):
    base = pitch_y(-2)
    w = width_deg / 360 * PANORAMA_W
    h = height_deg / 180 * PANORAMA_H
    around(lambda s: house(p, yaw_x(yaw) + s - w / 2, base, w, h, **kw))


def pano_wall(p, height_deg, seed=70):
    wall(p, -20, PANORAMA_W + 20, pitch_y(-1), height_deg / 180 * PANORAMA_H, seed=seed)


def pano_trees(p, yaws, size_deg, seed, fruit=None):
    for i, yaw in enumerate(yaws):
        size = size_deg / 180 * PANORAMA_H
        around(lambda s, yaw=yaw, i=i: tree(p, yaw_x(yaw) + s, pitch_y(-3), size, seed + i, fruit))


def pano_river(p, pitch_top, pitch_bottom, colour=rgb("4F86B8")):
    y0, y1 = pitch_y(pitch_top), pitch_y(pitch_bottom)
    water(p, [(0, y0), (PANORAMA_W, y0), (PANORAMA_W, y1), (0, y1)], colour)
    layer = p.blank()
    rng = np.random.default_rng(71)
    for _ in range(120):
        x, y = rng.uniform(0, PANORAMA_W), rng.uniform(y0, y1)
        p.line([(x, y), (x + rng.uniform(10, 40), y)], 1.5, (255, 255, 255, 90), layer)
    p.put(layer)


def paving(p, pitch_top, colour=rgb("B9A98A"), seed=72):
    """Cobbles from a pitch down to the nadir, fading into one colour towards the pole."""
    y0 = pitch_y(pitch_top)
    vertical_gradient(p, y0, PANORAMA_H, [(0, shade(colour, 1.05)), (1, shade(colour, 0.8))])
    layer = p.blank()
    rng = np.random.default_rng(seed)
    y = y0 + 4
    row = 0
    while y < PANORAMA_H * 0.82:
        size = 6 + (y - y0) * 0.05
        x = (row % 2) * size
        while x < PANORAMA_W:
            p.ellipse(x, y, size * 0.45, size * 0.22, shade(colour, rng.uniform(0.75, 0.9))[:3] + (150,),
                      layer)
            x += size * 1.1
        y += size * 0.5
        row += 1
    p.put(layer)


def make_panoramas():
    def ip1(p):  # the gate: wall all round, the gatehouse ahead, the toll-house, the bridge behind
        pano_wall(p, 16)
        pano_tower(p, 0, 46, 34, door=True, seed=73)
        pano_house(p, -75, 16, 12, seed=74)
        pano_river(p, -8, -16)
        around(lambda s: p.rect(s - 90, pitch_y(-9), s + 90, pitch_y(-13), STONE))
        around(lambda s: p.rect(s + PANORAMA_W - 90, pitch_y(-9), s + PANORAMA_W + 90, pitch_y(-13),
                                STONE))

    def ip2(p):  # on the ramparts: the parapet in front, towers along the wall, the valley
        pano_tower(p, -150, 30, 14, seed=75)
        pano_tower(p, 60, 26, 12, seed=76, roof=ROOF_DARK)
        pano_trees(p, (80, 95, 110), 10, 77)
        paving(p, -10, STONE_DARK)
        y = pitch_y(-6)
        p.gradient_shape(lambda l, c: p.rect(0, y, PANORAMA_W, pitch_y(-14), c, l),
                         STONE_LIGHT, STONE)
        for i in range(0, PANORAMA_W, 64):
            p.rect(i, pitch_y(-1), i + 32, y, STONE)

    def ip3(p):  # the keep on its rock, the river
        pano_river(p, -4, -12)
        around(lambda s: p.ellipse(yaw_x(28) + s, pitch_y(-18), 180, 110, STONE_DARK))
        pano_tower(p, 0, 60, 40, seed=78, windows=3)

    def ip4(p):  # inside the grain hall: beams overhead, the measures on the floor
        vertical_gradient(p, 0, PANORAMA_H, [(0, rgb("3B2A1C")), (0.45, rgb("6B5238")),
                                              (0.5, rgb("D7C8A4")), (1, rgb("8C7A5C"))])
        for i in range(0, PANORAMA_W, 256):
            p.gradient_shape(lambda l, c, i=i: p.rect(i + 100, pitch_y(40), i + 140, pitch_y(-4), c, l),
                             shade(WOOD, 1.3), shade(WOOD, 0.7), vertical=False,
                             span=(i + 100, i + 140))
        p.rect(0, pitch_y(42), PANORAMA_W, pitch_y(38), WOOD)
        for i in range(0, PANORAMA_W, 128):
            p.line([(i, pitch_y(42)), (i + 64, pitch_y(60))], 10, shade(WOOD, 0.8))
        # The open side to the square, where the crier stood.
        x = yaw_x(-90)
        p.rect(x - 90, pitch_y(30), x + 90, pitch_y(-2), rgb("9BC3E6"))
        house(p, x - 70, pitch_y(-2), 140, 110, seed=79)
        # The stone measures.
        for dx in (-60, 0, 60):
            p.ellipse(yaw_x(0) + dx, pitch_y(-24), 26, 12, STONE_DARK)
        paving(p, -4, rgb("A89878"))

    def ip5(p):  # the square before the consuls' house and its belfry
        pano_house(p, -40, 40, 24, wall_colour=rgb("E4CFA3"), seed=80)
        pano_tower(p, 0, 50, 10, roof=ROOF_DARK, seed=81, windows=1)
        pano_house(p, 150, 26, 18, seed=82)
        pano_house(p, 100, 22, 16, seed=83, roof=ROOF_DARK)
        paving(p, -3)

    def chapel_view(p):
        around(lambda s: chapel(p, yaw_x(0) + s, pitch_y(-2), 260, 180))
        pano_house(p, 180, 30, 16, seed=84, roof=ROOF_DARK)
        pano_trees(p, (-60, -40, 50, 70), 12, 85)

    def weavers_view(p):
        for i, yaw in enumerate((-60, 0, 60, 160)):
            pano_house(p, yaw, 26, 18 + (i % 2) * 6, seed=86 + i,
                       roof=ROOF if i % 2 else ROOF_DARK)
        pano_river(p, -5, -8)
        around(lambda s: p.rect(yaw_x(0) + s - 40, pitch_y(12), yaw_x(0) + s + 40, pitch_y(8), OR))

    def orchard_view(p):
        pano_trees(p, [i * 30 for i in range(-5, 6)], 14, 90, fruit=GULES)
        pano_house(p, 170, 30, 16, seed=91, wall_colour=STONE_LIGHT, timber=False)

    views = (("ip1", ip1), ("ip2", ip2), ("ip3", ip3), ("ip4", ip4), ("ip5", ip5),
             ("chapel", chapel_view), ("weavers", weavers_view), ("orchard", orchard_view))
    for index, (name, paint) in enumerate(views):
        p = Picture(PANORAMA_W, PANORAMA_H)
        panorama_base(p, 400 + index)
        paint(p)
        p.noise(2.5, 420 + index)
        p.save("panoramas/%s.jpg" % name)


# --- The map (1440 x 2400, three times the 480 x 800 plan that visit.json's map_position values
# were set on: they are scaled with it).

MAP_SCALE = 3
MAP_POINTS = [(220, 650), (85, 330), (372, 590), (200, 400), (292, 356)]


def make_map():
    k = MAP_SCALE
    p = Picture(480 * k, 800 * k)
    vertical_gradient(p, 0, p.height, [(0, rgb("A9C07C")), (1, rgb("8DAA62"))])
    p.noise(6, 500, grain=3)
    # Fields and gardens outside the walls.
    rng = np.random.default_rng(501)
    for _ in range(24):
        x, y = rng.uniform(0, p.width), rng.uniform(0, p.height)
        if 60 * k < x < 440 * k and 130 * k < y < 680 * k:
            continue
        w, h = rng.uniform(60, 140) * k, rng.uniform(40, 100) * k
        colour = (rgb("C8C27C"), rgb("9DBB6A"), rgb("B7A76A"))[int(rng.integers(0, 3))]
        p.rect(x, y, x + w, y + h, colour[:3] + (150,), radius=6 * k)
    # The Orvèle from the west, south of the gate, bending north round the Rock.
    river = [(t * 470 * k, (730 - 40 * math.sin(t * math.pi)) * k) for t in np.linspace(0, 1, 60)]
    river += [((470 - 10 * math.sin(t * math.pi)) * k, (700 - t * 330) * k)
              for t in np.linspace(0, 1, 30)[1:]]
    p.shadow(lambda l, c: p.line(river, 34 * k, c, l), blur=6 * k, opacity=0.25)
    p.line(river, 30 * k, rgb("5D8FC4"))
    p.line(river, 14 * k, rgb("79A8D8"))
    # The bridge and the road south.
    p.rect(212 * k, 740 * k, 228 * k, 800 * k, rgb("D8C596"))
    p.rect(200 * k, 662 * k, 240 * k, 735 * k, STONE)
    # The walls, with a soft shadow, and the town inside.
    wall_line = [(70, 250), (160, 150), (330, 140), (420, 250), (430, 560), (380, 650), (230, 668),
                 (90, 620), (60, 420)]
    outer = [(x * k, y * k) for x, y in wall_line]
    p.shadow(lambda l, c: p.polygon(outer, c, l), offset=(4 * k, 6 * k), blur=8 * k, opacity=0.4)
    p.polygon(outer, STONE_DARK)
    inner = [((x + (240 - x) * 0.05) * k, (y + (410 - y) * 0.045) * k) for x, y in wall_line]
    p.polygon(inner, rgb("EADCB6"))
    for x, y in wall_line:
        p.circle(x * k, y * k, 14 * k, STONE_DARK)
        p.circle(x * k - 2 * k, y * k - 2 * k, 10 * k, STONE)
    # Streets joining the points.
    streets = [[(220, 660), (215, 560), (200, 400), (240, 300), (250, 160)],
               [(85, 330), (200, 400), (292, 356), (405, 310)],
               [(110, 520), (260, 520), (372, 590)], [(205, 280), (330, 230)],
               [(130, 190), (205, 280)], [(292, 356), (390, 420)]]
    for street in streets:
        p.line([(x * k, y * k) for x, y in street], 16 * k, rgb("D9C9A0"))
    # The market square and the keep on its rock.
    p.rect(170 * k, 330 * k, 320 * k, 430 * k, rgb("F3E9CC"), radius=8 * k)
    p.circle(372 * k, 590 * k, 46 * k, shade(STONE_DARK, 0.9))
    p.circle(372 * k, 590 * k, 40 * k, STONE)
    p.rect(352 * k, 570 * k, 392 * k, 610 * k, STONE_DARK)
    # Blocks of houses with their roofs and a shadow each.
    blocks = [(110, 200, 160, 250), (190, 180, 250, 240), (270, 190, 330, 250), (350, 270, 400, 330),
              (100, 300, 150, 360), (100, 450, 160, 500), (180, 470, 240, 500), (270, 460, 320, 500),
              (140, 560, 200, 610), (350, 380, 400, 460), (260, 560, 320, 620), (180, 345, 225, 385),
              (265, 380, 310, 420)]
    for x0, y0, x1, y1 in blocks:
        box = (x0 * k, y0 * k, x1 * k, y1 * k)
        p.shadow(lambda l, c, box=box: p.rect(*box, c, l, radius=3 * k), offset=(3 * k, 4 * k),
                 blur=3 * k, opacity=0.35)
        p.gradient_shape(lambda l, c, box=box: p.rect(*box, c, l, radius=3 * k), rgb("D4906C"),
                         rgb("A95E42"), vertical=False, span=(box[0], box[2]))
        p.line([((x0 + x1) / 2 * k, y0 * k + 4 * k), ((x0 + x1) / 2 * k, y1 * k - 4 * k)], 2 * k,
               rgb("8A4A34"))
    # Gardens: the orchard and the cloister, with small trees.
    for cx, cy, n in ((405, 310, 5), (130, 190, 3), (260, 520, 0)):
        for i in range(n):
            a = i / max(1, n) * 2 * math.pi
            tx, ty = (cx + 26 * math.cos(a)) * k, (cy + 26 * math.sin(a)) * k
            p.circle(tx + 3 * k, ty + 3 * k, 10 * k, (0, 0, 0, 60))
            p.circle(tx, ty, 10 * k, LEAF)
            p.circle(tx - 3 * k, ty - 3 * k, 4 * k, LEAF_LIGHT)
    p.noise(2.5, 502)
    p.save("map.jpg")

    mark = Picture(150, 150)
    mark.shadow(lambda l, c: mark.circle(75, 78, 70, c, l), blur=3, opacity=0.4)
    mark.gradient_shape(lambda l, c: mark.circle(75, 75, 70, c, l), rgb("8A5A1C"), rgb("4A2E10"))
    mark.gradient_shape(lambda l, c: mark.circle(75, 75, 60, c, l), rgb("B27A22"), rgb("6E4512"))
    mark.save("progress.png")


# --- Heraldry.

def shield_outline(x, y, w, h):
    """A heater shield: straight top and sides, curving to a point."""
    points = [(x, y), (x + w, y), (x + w, y + h * 0.45)]
    for i in range(1, 16):
        t = i / 16
        points.append((x + w - (w / 2) * (1 - math.cos(t * math.pi / 2)),
                       y + h * 0.45 + (h * 0.55) * math.sin(t * math.pi / 2)))
    for px, py in reversed(points[3:-1]):
        points.append((2 * x + w - px, py))
    points.append((x, y + h * 0.45))
    return points


def town_charge(p, x, y, w, h):
    cx = x + w / 2
    tw, th = w * 0.34, h * 0.36
    base = y + h * 0.6
    p.rect(cx - tw / 2, base - th, cx + tw / 2, base, ARGENT)
    for i in range(0, 5, 2):
        p.rect(cx - tw / 2 + i * tw / 5, base - th - tw / 5, cx - tw / 2 + (i + 1) * tw / 5, base - th,
               ARGENT)
    p.rect(cx - tw / 6, base - th * 0.4, cx + tw / 6, base, AZURE)
    p.ellipse(cx, base - th * 0.4, tw / 6, tw / 6, AZURE)
    wavy(p, x + w * 0.15, x + w * 0.85, y + h * 0.7, h * 0.02, h * 0.05, ARGENT)


def wavy(p, x0, x1, y, amplitude, thickness, colour):
    top, bottom = [], []
    for i in range(61):
        x = x0 + (x1 - x0) * i / 60
        dy = amplitude * math.sin(i / 60 * 6 * math.pi)
        top.append((x, y + dy))
        bottom.append((x, y + dy + thickness))
    p.polygon(top + list(reversed(bottom)), colour)


def blazon_shape(p, cx, cy, size, field, charge):
    """A shield of width `size` centred at (cx, cy) on an existing picture."""
    w, h = size, size * 1.17
    x, y = cx - w / 2, cy - h / 2
    p.polygon(shield_outline(x - 3, y - 3, w + 6, h + 6), rgb("3A2A1A"))
    p.polygon(shield_outline(x, y, w, h), field)
    charge(p, x, y, w, h)


BLAZON_W, BLAZON_H = 240, 280


def blazon(field, charge, relative):
    """A shield with a tincture, a charge, an edge of or, shading and a soft shadow."""
    p = Picture(BLAZON_W, BLAZON_H)
    m = 14
    x, y, w, h = m, m, BLAZON_W - 2 * m, BLAZON_H - 2 * m - 6
    p.shadow(lambda l, c: p.polygon(shield_outline(x, y + 6, w, h), c, l), blur=5, opacity=0.45)
    p.polygon(shield_outline(x, y, w, h), rgb("5A4320"))
    p.gradient_shape(lambda l, c: p.polygon(shield_outline(x + 4, y + 4, w - 8, h - 8), c, l),
                     rgb("F3D37A"), rgb("B4821E"))
    ix, iy, iw, ih = x + 14, y + 14, w - 28, h - 28
    p.gradient_shape(lambda l, c: p.polygon(shield_outline(ix, iy, iw, ih), c, l),
                     shade(field, 1.15), shade(field, 0.82))
    charge(p, ix, iy, iw, ih)
    # A sheen across the upper left, as on enamel.
    sheen = p.blank()
    p.ellipse(ix + iw * 0.3, iy + ih * 0.2, iw * 0.45, ih * 0.25, (255, 255, 255, 45), sheen)
    mask = p.blank()
    p.polygon(shield_outline(ix, iy, iw, ih), (255, 255, 255, 255), mask)
    sheen = sheen.filter(ImageFilter.GaussianBlur(10 * SS))
    sheen.putalpha(Image.fromarray(np.minimum(np.array(sheen.getchannel("A")),
                                              np.array(mask.getchannel("A")))))
    p.put(sheen)
    p.save(relative)


def charge_portcullis(p, x, y, w, h):
    for i in range(5):
        cx = x + w * (0.24 + i * 0.13)
        p.rect(cx - w * 0.025, y + h * 0.2, cx + w * 0.025, y + h * 0.72, OR)
        p.polygon([(cx - w * 0.04, y + h * 0.72), (cx + w * 0.04, y + h * 0.72), (cx, y + h * 0.8)], OR)
    for j in range(4):
        cy = y + h * (0.26 + j * 0.13)
        p.rect(x + w * 0.2, cy, x + w * 0.8, cy + h * 0.035, OR)
    for cx in (x + w * 0.22, x + w * 0.78):
        p.line([(cx, y + h * 0.2), (cx - w * 0.06, y + h * 0.08)], w * 0.02, OR)


def charge_wall(p, x, y, w, h):
    p.rect(x + w * 0.1, y + h * 0.45, x + w * 0.9, y + h * 0.68, ARGENT)
    for i in range(4):
        bx = x + w * 0.1 + i * w * 0.23
        p.rect(bx, y + h * 0.35, bx + w * 0.12, y + h * 0.45, ARGENT)
    for i in range(3):
        p.line([(x + w * (0.1 + i * 0.27), y + h * 0.56), (x + w * (0.37 + i * 0.27), y + h * 0.56)],
               w * 0.012, SABLE)


def charge_keep(p, x, y, w, h):
    p.polygon([(x + w * 0.12, y + h * 0.8), (x + w * 0.88, y + h * 0.8), (x + w * 0.72, y + h * 0.64),
               (x + w * 0.28, y + h * 0.64)], ARGENT)
    tw = w * 0.32
    base = y + h * 0.64
    cx = x + w / 2
    p.rect(cx - tw / 2, base - h * 0.42, cx + tw / 2, base, ARGENT)
    for i in range(0, 5, 2):
        p.rect(cx - tw / 2 + i * tw / 5, base - h * 0.42 - tw / 5, cx - tw / 2 + (i + 1) * tw / 5,
               base - h * 0.42, ARGENT)
    p.rect(cx - tw * 0.15, base - h * 0.12, cx + tw * 0.15, base, VERT)


def charge_garbs(p, x, y, w, h):
    for gx, gy in ((0.3, 0.3), (0.7, 0.3), (0.5, 0.6)):
        cx, cy = x + w * gx, y + h * gy
        s = w * 0.11
        p.polygon([(cx - s, cy - s * 1.3), (cx + s, cy - s * 1.3), (cx + s * 0.3, cy),
                   (cx + s, cy + s * 1.4), (cx - s, cy + s * 1.4), (cx - s * 0.3, cy)], VERT)
        p.rect(cx - s * 0.85, cy - s * 0.2, cx + s * 0.85, cy + s * 0.2, shade(VERT, 0.6))


def charge_roundel(colour, scale=0.2):
    return lambda p, x, y, w, h: p.circle(x + w / 2, y + h * 0.45, w * scale, colour)


def charge_cross(colour):
    def paint(p, x, y, w, h):
        p.rect(x + w * 0.44, y + h * 0.15, x + w * 0.56, y + h * 0.75, colour)
        p.rect(x + w * 0.22, y + h * 0.32, x + w * 0.78, y + h * 0.43, colour)
    return paint


def charge_shuttles(p, x, y, w, h):
    for i in range(3):
        cy = y + h * (0.25 + i * 0.17)
        p.polygon([(x + w * 0.2, cy + h * 0.035), (x + w * 0.5, cy), (x + w * 0.8, cy + h * 0.035),
                   (x + w * 0.5, cy + h * 0.07)], ARGENT)
        p.circle(x + w * 0.5, cy + h * 0.035, w * 0.025, SABLE)


def charge_apple_tree(p, x, y, w, h):
    p.rect(x + w * 0.46, y + h * 0.45, x + w * 0.54, y + h * 0.76, OR)
    p.circle(x + w * 0.5, y + h * 0.36, w * 0.25, OR)
    for dx, dy in ((-0.1, -0.05), (0.1, 0.0), (0.0, 0.08)):
        p.circle(x + w * (0.5 + dx), y + h * (0.36 + dy), w * 0.04, GULES)


def charge_fess(colour):
    return lambda p, x, y, w, h: p.rect(x, y + h * 0.36, x + w, y + h * 0.52, colour)


def charge_pale(colour):
    return lambda p, x, y, w, h: p.rect(x + w * 0.36, y, x + w * 0.64, y + h, colour)


def charge_inescutcheon(colour):
    return lambda p, x, y, w, h: p.polygon(shield_outline(x + w * 0.3, y + h * 0.25, w * 0.4,
                                                          h * 0.4), colour)


def make_blazons():
    blazon(rgb("9A9A9A"), charge_roundel(rgb("C8C8C8"), 0.16), "blazons/default.png")
    blazon(GULES, charge_portcullis, "blazons/ip1.png")  # the gate: gules, a portcullis or
    blazon(AZURE, charge_wall, "blazons/ip2.png")  # the ramparts: azure, a wall embattled argent
    blazon(VERT, charge_keep, "blazons/ip3.png")  # the keep: vert, a keep on a rock argent
    blazon(OR, charge_garbs, "blazons/ip4.png")  # the grain hall: or, three garbs vert
    blazon(AZURE, town_charge, "blazons/ip5.png")  # the consuls' house: the arms of the town
    blazon(SABLE, charge_inescutcheon(OR), "blazons/ip7.png")
    blazon(OR, lambda p, x, y, w, h: p.ellipse(x + w / 2, y + h * 0.5, w * 0.2, h * 0.2, SABLE),
           "blazons/ip8.png")
    blazon(PURPURE, town_charge, "blazons/ip9.png")
    blazon(PURPURE, charge_cross(OR), "blazons/chapel.png")
    blazon(GULES, charge_shuttles, "blazons/weavers.png")
    blazon(VERT, charge_apple_tree, "blazons/orchard.png")
    blazon(AZURE, town_charge, "blazons/choice/town.png")
    blazon(GULES, charge_roundel(OR), "blazons/choice/bezant.png")
    blazon(VERT, charge_fess(ARGENT), "blazons/choice/fess.png")
    blazon(SABLE, charge_pale(OR), "blazons/choice/pale.png")


# --- Guide characters (480 x 720, three times the first drawings), on transparency.

def character(relative, tunic, trim, hat, prop, hair=rgb("5A3A22")):
    p = Picture(480, 720)
    k = 3
    p.shadow(lambda l, c: p.ellipse(240, 700, 150, 18, c, l), blur=8, opacity=0.5)
    # Legs and shoes.
    for x in (58, 86):
        p.gradient_shape(lambda l, c, x=x: p.rect(x * k, 160 * k, (x + 16) * k, 226 * k, c, l),
                         rgb("4A3C2C"), rgb("2E251B"))
        p.ellipse((x + 7) * k, 229 * k, 12 * k, 5 * k, rgb("2A1E14"))
    # The tunic, lit from the left, with its trim and belt.
    body = [(48, 90), (112, 90), (126, 192), (34, 192)]
    p.gradient_shape(lambda l, c: p.polygon([(x * k, y * k) for x, y in body], c, l),
                     shade(tunic, 1.25), shade(tunic, 0.7), vertical=False, span=(34 * k, 126 * k))
    p.rect(34 * k, 178 * k, 126 * k, 188 * k, trim)
    p.rect(46 * k, 132 * k, 114 * k, 139 * k, rgb("5A3A1E"))
    p.rect(74 * k, 131 * k, 86 * k, 140 * k, OR)
    for side in (-1, 1):
        arm = [(80 + side * 32, 92), (80 + side * 47, 150), (80 + side * 37, 155), (80 + side * 22, 104)]
        p.gradient_shape(lambda l, c, arm=arm: p.polygon([(x * k, y * k) for x, y in arm], c, l),
                         shade(tunic, 1.1), shade(tunic, 0.75))
        p.circle((80 + side * 41) * k, 154 * k, 7 * k, SKIN)
    # Neck, head and face.
    p.rect(73 * k, 72 * k, 87 * k, 92 * k, shade(SKIN, 0.88))
    p.gradient_shape(lambda l, c: p.circle(80 * k, 56 * k, 24 * k, c, l), shade(SKIN, 1.08),
                     shade(SKIN, 0.85), vertical=False, span=(56 * k, 104 * k))
    p.ellipse(80 * k, 36 * k, 22 * k, 10 * k, hair)
    for ex in (71, 89):
        p.ellipse(ex * k, 55 * k, 3.2 * k, 3.6 * k, ARGENT)
        p.circle(ex * k, 55.5 * k, 2 * k, rgb("3A2A1A"))
        p.line([((ex - 4) * k, 49 * k), ((ex + 4) * k, 48.5 * k)], 1.5 * k, hair)
    p.ellipse(80 * k, 61 * k, 2.5 * k, 4 * k, shade(SKIN, 0.85))
    p.ellipse(80 * k, 69 * k, 6 * k, 2.2 * k, rgb("A05A4A"))
    for cx in (66, 94):
        p.circle(cx * k, 63 * k, 4 * k, rgb("E89A80", 90))
    hat(p, k)
    prop(p, k)
    p.save(relative)


def make_characters():
    def helmet(p, k):
        p.gradient_shape(lambda l, c: p.ellipse(80 * k, 40 * k, 28 * k, 17 * k, c, l), STONE_LIGHT,
                         STONE_DARK, vertical=False, span=(52 * k, 108 * k))
        p.rect(50 * k, 40 * k, 110 * k, 46 * k, STONE_DARK)

    def halberd(p, k):
        p.rect(131 * k, 18 * k, 136 * k, 230 * k, WOOD)
        p.polygon([(124 * k, 18 * k), (150 * k, 30 * k), (124 * k, 44 * k)], STONE_LIGHT)
        p.polygon([(133.5 * k, 2 * k), (138 * k, 20 * k), (129 * k, 20 * k)], STONE_LIGHT)

    def hood(p, k):
        p.ellipse(80 * k, 46 * k, 31 * k, 24 * k, rgb("2F4F7F"))
        p.circle(80 * k, 60 * k, 20 * k, SKIN)
        for ex in (72, 88):
            p.circle(ex * k, 57 * k, 2 * k, rgb("3A2A1A"))
        p.ellipse(80 * k, 69 * k, 5 * k, 2 * k, rgb("A05A4A"))

    def horn(p, k):
        p.polygon([(118 * k, 148 * k), (146 * k, 120 * k), (153 * k, 128 * k), (124 * k, 155 * k)],
                  rgb("E9DDBE"))
        p.circle(150 * k, 124 * k, 7 * k, rgb("C9B88F"))

    def cap(p, k):
        p.ellipse(80 * k, 38 * k, 25 * k, 12 * k, VERT)
        p.line([(96 * k, 34 * k), (112 * k, 16 * k)], 2 * k, ARGENT)

    def ledger(p, k):
        p.rect(102 * k, 128 * k, 142 * k, 170 * k, rgb("5A3A1E"), radius=2 * k)
        p.rect(106 * k, 132 * k, 138 * k, 166 * k, PARCHMENT)
        for i in range(5):
            p.line([(110 * k, (138 + i * 6) * k), (134 * k, (138 + i * 6) * k)], 1 * k, INK)

    def coif(p, k):
        p.ellipse(80 * k, 44 * k, 29 * k, 21 * k, ARGENT)
        p.circle(80 * k, 62 * k, 18 * k, SKIN)
        for ex in (73, 87):
            p.circle(ex * k, 60 * k, 2 * k, rgb("3A2A1A"))
        p.ellipse(80 * k, 70 * k, 4 * k, 1.8 * k, rgb("A05A4A"))

    def bushel(p, k):
        p.rect(46 * k, 120 * k, 114 * k, 186 * k, rgb("F1ECE0"))
        p.gradient_shape(lambda l, c: p.rect(110 * k, 150 * k, 150 * k, 186 * k, c, l),
                         shade(WOOD, 1.3), shade(WOOD, 0.8))
        p.ellipse(130 * k, 150 * k, 20 * k, 5 * k, rgb("D8C27A"))

    def consul_hat(p, k):
        p.rect(58 * k, 18 * k, 102 * k, 40 * k, SABLE, radius=3 * k)
        p.rect(50 * k, 37 * k, 110 * k, 44 * k, SABLE, radius=2 * k)

    def chain(p, k):
        p.arc_band(80 * k, 88 * k, 22 * k, 3 * k, 20, 160, OR)
        p.circle(80 * k, 112 * k, 8 * k, OR)

    def tonsure(p, k):
        p.ellipse(80 * k, 38 * k, 23 * k, 8 * k, rgb("5E3E22"))
        p.ellipse(80 * k, 34 * k, 12 * k, 5 * k, SKIN)

    def candle(p, k):
        p.rect(124 * k, 120 * k, 132 * k, 154 * k, ARGENT)
        glow = p.blank()
        p.circle(128 * k, 112 * k, 14 * k, (255, 220, 120, 160), glow)
        p.put(glow, blur=6)
        p.ellipse(128 * k, 113 * k, 4 * k, 7 * k, OR)

    def kerchief(p, k):
        p.ellipse(80 * k, 42 * k, 29 * k, 18 * k, rgb("D9A441"))

    def spindle(p, k):
        p.rect(126 * k, 110 * k, 130 * k, 170 * k, WOOD)
        p.ellipse(128 * k, 150 * k, 10 * k, 6 * k, ARGENT)

    def straw_hat(p, k):
        p.ellipse(80 * k, 40 * k, 38 * k, 8 * k, rgb("D8C27A"))
        p.ellipse(80 * k, 33 * k, 20 * k, 10 * k, rgb("E2CE8A"))

    def basket(p, k):
        p.rect(106 * k, 146 * k, 148 * k, 176 * k, WOOD, radius=4 * k)
        for x in (114, 126, 138):
            p.circle(x * k, 144 * k, 6 * k, GULES)

    character("characters/ip1.png", GULES, OR, helmet, halberd)
    character("characters/ip2.png", AZURE, ARGENT, hood, horn)
    character("characters/ip3.png", VERT, OR, cap, ledger)
    character("characters/ip4.png", rgb("A23B3B"), rgb("F1ECE0"), coif, bushel)
    character("characters/ip5.png", rgb("7A1F2B"), SABLE, consul_hat, chain)
    character("characters/chapel.png", rgb("5B4636"), rgb("D9C7A0"), tonsure, candle)
    character("characters/weaver.png", rgb("3C6E8F"), rgb("D9A441"), kerchief, spindle)
    character("characters/gardener.png", VERT, rgb("D8C27A"), straw_hat, basket)


# --- Splash (1440 x 2560) and the final scene's picture.

def make_splash_and_final():
    p = Picture(1440, 2560)
    vertical_gradient(p, 0, 2560, [(0, rgb("0E1D38")), (0.55, rgb("1E3A66")), (1, rgb("0B1628"))])
    glow = p.blank()
    p.circle(720, 1180, 560, (255, 210, 120, 70), glow)
    p.put(glow, blur=120)
    hills(p, 2000, 200, rgb("0F2038"), 600)
    around_x = [300, 540, 900, 1140]
    for i, x in enumerate(around_x):
        tower(p, x, 2050, 110, 260 + 60 * (i % 2), colour=rgb("24385A"), seed=601 + i, windows=1,
              light=True)
    wall(p, 0, 1440, 2080, 120, colour=rgb("2A3F63"), seed=605)
    blazon_shape(p, 720, 1180, 520, AZURE, town_charge)
    p.noise(2, 606)
    p.save("splash.jpg")

    f = Picture(880, 880)
    paper(f, 610)
    for i in range(18):
        a = math.pi * (0.62 + i * 0.043)
        for side in (-1, 1):
            x = 440 + side * 330 * math.sin(a - math.pi / 2 + math.pi / 2) * -1
            y = 470 - 330 * math.cos(a)
            f.ellipse(440 + side * abs(x - 440), y, 34, 16, VERT)
            f.ellipse(440 + side * abs(x - 440) - 6, y - 4, 18, 7, LEAF_LIGHT)
    blazon_shape(f, 440, 430, 300, AZURE, town_charge)
    f.save("final.jpg")


# --- The games' pictures.

def make_drag_games():
    # The chapel's window (960 x 640), cut 3 x 2 by the puzzle: six panes, each with its own
    # colour and figure, so that every piece can be told from the others.
    w, h = 960, 640
    p = Picture(w, h, rgb("3A2A1A"))
    panes = [AZURE, GULES, VERT, OR, PURPURE, rgb("2F8F9D")]
    for i, colour in enumerate(panes):
        x0, y0 = (i % 3) * 320, (i // 3) * 320
        p.gradient_shape(lambda l, c, x0=x0, y0=y0: p.rect(x0 + 12, y0 + 12, x0 + 308, y0 + 308, c, l,
                                                           radius=10),
                         shade(colour, 1.25), shade(colour, 0.75), span=(y0, y0 + 320))
        cx, cy = x0 + 160, y0 + 160
        figure = i % 3
        if figure == 0:
            p.circle(cx, cy, 80, ARGENT)
            p.circle(cx, cy, 48, shade(colour, 1.1))
        elif figure == 1:
            p.rect(cx - 20, cy - 100, cx + 20, cy + 100, ARGENT)
            p.rect(cx - 80, cy - 40, cx + 80, cy, ARGENT)
        else:
            p.polygon([(cx, cy - 100), (cx + 90, cy + 80), (cx - 90, cy + 80)], ARGENT)
        p.circle(x0 + 40 + 60 * (i // 3), y0 + 40, 16, rgb("F4E08A"))
        # Lead lines across each pane.
        p.line([(x0 + 12, y0 + 110), (x0 + 308, y0 + 110)], 4, rgb("3A2A1A"))
        p.line([(x0 + 12, y0 + 230), (x0 + 308, y0 + 230)], 4, rgb("3A2A1A"))
    p.noise(4, 700)
    p.save("games/chapel_window.jpg")

    # The orchard's tree (900 x 1200, one and a half times the first drawing, as are the slots in
    # visit.json): roots, trunk, branches, leaves and fruit where the slots go.
    k = 1.5
    t = Picture(900, 1200)
    vertical_gradient(t, 0, 1200, [(0, rgb("F4EBD0")), (1, rgb("E9DDB8"))])
    t.gradient_shape(lambda l, c: t.rect(0, 620 * k, 900, 1200, c, l), rgb("C2AE84"), rgb("9C875E"))
    for dx in (-120, -60, 60, 120):
        t.line([(300 * k, 640 * k), ((300 + dx) * k, 760 * k)], 18 * k, WOOD)
    t.gradient_shape(lambda l, c: t.polygon([(262 * k, 660 * k), (280 * k, 380 * k), (320 * k, 380 * k),
                                             (338 * k, 660 * k)], c, l),
                     shade(WOOD, 1.3), shade(WOOD, 0.7), vertical=False, span=(262 * k, 338 * k))
    for dx, dy in ((-170, -90), (170, -90), (-120, -170), (120, -170)):
        t.line([(300 * k, 420 * k), ((300 + dx) * k, (420 + dy) * k)], 22 * k, WOOD)
    for cx, cy, r in ((300, 230, 190), (170, 300, 110), (430, 300, 110)):
        t.circle(cx * k + 8, cy * k + 10, r * k, LEAF_DARK)
    for cx, cy, r in ((300, 230, 190), (170, 300, 110), (430, 300, 110)):
        t.gradient_shape(lambda l, c, cx=cx, cy=cy, r=r: t.circle(cx * k, cy * k, r * k, c, l),
                         LEAF_LIGHT, LEAF, span=((cy - r) * k, (cy + r) * k))
    for x, y in ((200, 200), (380, 170), (300, 320), (450, 330), (150, 340)):
        t.circle(x * k + 3, y * k + 4, 22 * k, shade(GULES, 0.6))
        t.circle(x * k, y * k, 22 * k, GULES)
        t.circle((x - 7) * k, (y - 7) * k, 6 * k, (255, 255, 255, 150))
    t.noise(3, 701)
    t.save("games/orchard_tree.jpg")

    for name, colour, draw in (("check_right", VERT, lambda m: (
            m.line([(24, 51), (42, 69)], 12, ARGENT), m.line([(42, 69), (72, 30)], 12, ARGENT))),
            ("check_wrong", GULES, lambda m: (
                m.line([(30, 30), (66, 66)], 12, ARGENT), m.line([(66, 30), (30, 66)], 12, ARGENT)))):
        m = Picture(96, 96)
        m.shadow(lambda l, c: m.circle(48, 50, 44, c, l), blur=2, opacity=0.4)
        m.gradient_shape(lambda l, c: m.circle(48, 48, 44, c, l), shade(colour, 1.2),
                         shade(colour, 0.8))
        draw(m)
        m.save("games/%s.png" % name)


SEGMENTS = {  # which of the seven segments (a top, b top right, ... g middle) light each digit
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc",
    5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def digit(value, frame):
    """Frame 2 is the digit at rest; frames 0 and 1 grow into it."""
    w, h = 110, 150
    p = Picture(w, h)
    grow = (0.55, 0.8, 1.0)[frame]
    colour = (rgb("E2B33C"), rgb("B07A2A"), INK)[frame]
    t = 15 * grow
    x0, x1 = w / 2 - 38 * grow, w / 2 + 38 * grow
    y0, y1, ym = h / 2 - 64 * grow, h / 2 + 64 * grow, h / 2
    pieces = {
        "a": (x0, y0, x1, y0 + t), "d": (x0, y1 - t, x1, y1), "g": (x0, ym - t / 2, x1, ym + t / 2),
        "f": (x0, y0, x0 + t, ym), "b": (x1 - t, y0, x1, ym),
        "e": (x0, ym, x0 + t, y1), "c": (x1 - t, ym, x1, y1),
    }
    for name in SEGMENTS[value]:
        p.rect(*pieces[name], colour, radius=t * 0.4)
    p.save("digits/%d_%d.png" % (value, frame))


def memory_card(relative, field, charge):
    w, h = 200, 280
    p = Picture(w, h, rgb("3A2A1A"))
    p.gradient_shape(lambda l, c: p.rect(8, 8, w - 8, h - 8, c, l, radius=10), rgb("F4EAD0"),
                     rgb("DCCB9E"))
    p.gradient_shape(lambda l, c: p.rect(22, 22, w - 22, h - 22, c, l, radius=6),
                     shade(field, 1.2), shade(field, 0.8))
    charge(p, 22, 22, w - 44, h - 44)
    p.noise(3, sum(relative.encode()))
    p.save(relative)


def make_games():
    for value in range(10):
        for frame in range(3):
            digit(value, frame)
    memory_card("memory/back.jpg", STONE_DARK, charge_inescutcheon(OR))
    charges = [
        (GULES, lambda p, x, y, w, h: town_charge_tower(p, x, y, w, h, GULES)),
        (AZURE, lambda p, x, y, w, h: wavy(p, x + 14, x + w - 14, y + h * 0.46, 8, 18, ARGENT)),
        (VERT, lambda p, x, y, w, h: p.circle(x + w / 2, y + h / 2, w * 0.27, OR)),
        (OR, lambda p, x, y, w, h: p.polygon([(x + w / 2, y + h * 0.25), (x + w * 0.8, y + h * 0.75),
                                               (x + w * 0.2, y + h * 0.75)], SABLE)),
        (PURPURE, lambda p, x, y, w, h: p.rect(x + w * 0.28, y + h * 0.32, x + w * 0.72,
                                                y + h * 0.68, ARGENT)),
        (SABLE, lambda p, x, y, w, h: p.ellipse(x + w / 2, y + h / 2, w * 0.32, h * 0.16, OR)),
    ]
    for i, (field, charge) in enumerate(charges):
        memory_card("memory/pair%d.jpg" % (i + 1), field, charge)
    note = Picture(150, 150)
    note.ellipse(54, 110, 28, 20, ARGENT)
    note.rect(71, 22, 83, 110, ARGENT)
    note.polygon([(83, 22), (124, 40), (124, 58), (83, 42)], ARGENT)
    note.save("bell/note.png")


def town_charge_tower(p, x, y, w, h, field):
    cx, base, tw, th = x + w / 2, y + h * 0.72, w * 0.4, h * 0.42
    p.rect(cx - tw / 2, base - th, cx + tw / 2, base, ARGENT)
    for i in range(0, 5, 2):
        p.rect(cx - tw / 2 + i * tw / 5, base - th - tw / 5, cx - tw / 2 + (i + 1) * tw / 5,
               base - th, ARGENT)
    p.rect(cx - tw / 6, base - th * 0.4, cx + tw / 6, base, field)
    p.ellipse(cx, base - th * 0.4, tw / 6, tw / 6, field)


def make_selfie_overlays():
    """Decorations laid over the camera picture of the selfie game: transparent in the middle,
    stretched over the game area (1080 x 1500), clear of its top right corner and its bottom
    340 pixels, where the buttons sit."""
    w, h = 1080, 1500

    frame = Picture(w, h)
    band = 44
    edge = lambda l, c: (p_rect_frame(frame, l, c, band))
    # Flat gold along the edges, where the photograph's test looks for it; a darker bead inside.
    frame.shadow(lambda l, c: p_rect_frame(frame, l, c, band + 8), blur=10, opacity=0.45)
    edge(None, OR)
    inner = frame.blank()
    p_rect_frame(frame, inner, rgb("8A6418"), band + 6)
    p_rect_frame(frame, inner, (0, 0, 0, 0), band)
    frame.put(inner)
    for x, y in ((40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)):
        frame.circle(x, y, 56, OR)
        frame.circle(x, y, 30, GULES)
        frame.circle(x - 8, y - 8, 9, (255, 255, 255, 120))
    blazon_shape(frame, 540, h - 420, 150, AZURE, town_charge)
    frame.save("selfie/frame.png", palette=True)

    bunting = Picture(w, h)
    bunting.line([(0, 70), (w / 2, 120), (w, 90)], 8, INK)
    for i in range(11):
        x = i * 100 + 10
        y = 70 + (120 - 70) * (x / (w / 2)) if x < w / 2 else 120 - 30 * ((x - w / 2) / (w / 2))
        colour = (GULES, OR, AZURE)[i % 3]
        bunting.shadow(lambda l, c, x=x, y=y: bunting.polygon([(x, y), (x + 80, y + 4), (x + 40, y + 130)],
                                                              c, l), offset=(4, 6), blur=4, opacity=0.35)
        # Two flat tones, a fold down the middle: a palette of 256 colours holds them unbanded.
        bunting.polygon([(x, y), (x + 80, y + 4), (x + 40, y + 130)], colour)
        bunting.polygon([(x, y), (x + 40, y + 2), (x + 40, y + 130)], shade(colour, 1.18))
    for i in range(14):
        cx = 40 + i * 78
        bunting.ellipse(cx, h - 30, 60, 44, LEAF)
        bunting.ellipse(cx - 12, h - 44, 30, 18, LEAF_LIGHT)
        if i % 2:
            bunting.circle(cx, h - 56, 14, GULES)
    bunting.save("selfie/bunting.png", palette=True)

    crown = Picture(w, h)
    cx = 420  # left of the middle: the Switch button takes the top right corner
    points = [(cx - 200, 300), (cx - 200, 150), (cx - 110, 220), (cx, 90), (cx + 110, 220),
              (cx + 200, 150), (cx + 200, 300)]
    crown.shadow(lambda l, c: crown.polygon(points, c, l), offset=(6, 10), blur=8, opacity=0.4)
    crown.polygon(points, OR)
    crown.polygon([(cx - 200, 300), (cx - 200, 150), (cx - 110, 220), (cx, 90), (cx, 300)],
                  shade(OR, 1.2))
    for x, y in ((cx - 200, 140), (cx, 80), (cx + 200, 140)):
        crown.circle(x, y, 26, OR)
    crown.rect(cx - 200, 260, cx + 200, 300, GULES)
    for i in range(5):
        crown.circle(cx - 160 + i * 80, 280, 12, (AZURE, VERT)[i % 2])
    crown.rect(0, h - 150, w, h, AZURE[:3] + (215,))
    wavy(crown, 0, w, h - 90, 10, 20, ARGENT)
    crown.save("selfie/crown.png", palette=True)


def p_rect_frame(p, layer, colour, band):
    w, h = p.width, p.height
    for box in ((0, 0, w, band), (0, h - band, w, h), (0, 0, band, h), (w - band, 0, w, h)):
        p.rect(*box, colour, layer)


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
