#!/usr/bin/env python3
"""Draws the flat-colour UI sprites of this folder (run it here to remake them).

Simple shapes only: gradients, framed panels, bars, round buttons, the scope's crosshair logo and
the battle screen's target icons (targets/: flat silhouettes with a dark edge, readable when small).
Pixels are written with the standard library alone (zlib + PNG chunks).
"""
import json
import math
import os
import struct
import zlib


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rows += bytes((max(0, min(255, int(r))), max(0, min(255, int(g))), max(0, min(255, int(b))),
                           max(0, min(255, int(a)))))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(name) or ".", exist_ok=True)
    with open(name + ".png", "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def vertical(top, bottom, size=64):
    return lambda x, y: mix(top, bottom, y / (size - 1))


def framed(fill, border, width, height, edge):
    def pixel(x, y):
        inside = edge <= x < width - edge and edge <= y < height - edge
        return fill if inside else border
    return pixel


def disc(color, size, ring=None, mark=None):
    c = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        alpha = max(0.0, min(1.0, c - d + 0.5))
        out = color
        if ring is not None and d > c - size * 0.1:
            out = ring
        if mark is not None and mark(x - c, y - c, size):
            out = (255, 255, 255, 255)
        return out[:3] + (out[3] * alpha,)
    return pixel


def cross(dx, dy, size):
    w = size * 0.07
    limit = size * 0.25
    return abs(dx) < limit and abs(dy) < limit and (abs(dx - dy) < w or abs(dx + dy) < w)


def crosshair(width, height):
    cx, cy = (width - 1) / 2, (height - 1) / 2
    radius = height * 0.4

    def pixel(x, y):
        d = math.hypot(x - cx, y - cy)
        on_ring = abs(d - radius) < 3.0
        on_hair = (abs(x - cx) < 2.0 and d < radius + 14) or (abs(y - cy) < 2.0 and d < radius + 14)
        gap = d < radius * 0.18
        dot = d < 4.0
        if dot or ((on_ring or on_hair) and not gap):
            return (230, 60, 40, 255)
        return (0, 0, 0, 0)
    return pixel


write_png("splash_bg", 64, 64, vertical((52, 62, 44, 255), (18, 22, 16, 255)))
write_png("loading_bg", 64, 64, vertical((40, 48, 58, 255), (12, 14, 18, 255)))
write_png("splash_logo", 256, 128, crosshair(256, 128))
write_png("loading_bar_frame", 64, 16, framed((20, 20, 20, 200), (200, 200, 200, 255), 64, 16, 2))
write_png("loading_bar", 16, 16, vertical((255, 190, 70, 255), (220, 120, 30, 255), 16))
write_png("bar_fill", 16, 16, vertical((120, 220, 90, 255), (60, 160, 50, 255), 16))
write_png("panel_bg", 64, 64, framed((24, 28, 34, 230), (150, 160, 170, 255), 64, 64, 2))
write_png("list_bg", 64, 64, framed((36, 40, 46, 220), (90, 96, 104, 255), 64, 64, 1))
write_png("btn_close", 64, 64, disc((200, 50, 40, 255), 64, ring=(240, 240, 240, 255), mark=cross))
write_png("badge_new", 32, 32, disc((250, 200, 40, 255), 32))
write_png("coin", 64, 64, disc((250, 196, 40, 255), 64, ring=(214, 150, 20, 255)))


# Target icons: shapes in 0..1 of the icon (y down), the last shape over a point wins; every shape
# gets a dark edge so the silhouette reads on any slot colour. Four samples per pixel smooth edges.
EDGE = (24, 24, 28, 255)


def circle(cx, cy, r):
    return lambda u, v, grow=0.0: math.hypot(u - cx, v - cy) <= r + grow


def box(x0, y0, x1, y1, round_=0.0):
    def inside(u, v, grow=0.0):
        dx = max(x0 + round_ - u, 0.0, u - (x1 - round_))
        dy = max(y0 + round_ - v, 0.0, v - (y1 - round_))
        return math.hypot(dx, dy) <= round_ + grow
    return inside


def polygon(points):
    def inside(u, v, grow=0.0):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > v) != (by > v) and u < ax + (v - ay) * (bx - ax) / (by - ay):
                hit = not hit
        if hit or grow <= 0.0:
            return hit
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((u - ax) * ex + (v - ay) * ey) / (ex * ex + ey * ey)))
            if math.hypot(u - ax - t * ex, v - ay - t * ey) <= grow:
                return True
        return False
    return inside


def icon(name, shapes, size=64, edge=0.035, folder="targets/"):
    def colour_at(u, v):
        out = (0, 0, 0, 0)
        for inside, colour in shapes:
            if inside(u, v):
                out = colour
            elif inside(u, v, edge) and out[3] == 0:
                out = EDGE
        if out[3] == 0 and any(inside(u, v, edge) for inside, _ in shapes):
            out = EDGE
        return out

    write_png(folder + name, size, size, supersampled(lambda x, y: colour_at(x / size, y / size)))


def supersampled(sample):
    # Four samples a pixel, averaged with their alpha, so edges are smooth.
    def pixel(x, y):
        acc = [0.0, 0.0, 0.0, 0.0]
        for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
            c = sample(x + sx, y + sy)
            for i in range(3):
                acc[i] += c[i] * c[3] / 255.0
            acc[3] += c[3]
        if acc[3] <= 0.0:
            return (0, 0, 0, 0)
        scale = 255.0 / acc[3]
        return (acc[0] * scale, acc[1] * scale, acc[2] * scale, acc[3] / 4.0)
    return pixel


SKIN = (226, 184, 140, 255)


def soldier(body, head_gear=None, extra=()):
    shapes = [(box(0.26, 0.42, 0.74, 0.95, 0.1), body), (circle(0.5, 0.27, 0.15), SKIN)]
    if head_gear is not None:
        shapes.append(head_gear)
    return shapes + list(extra)


def helmet(colour):
    return (polygon([(0.33, 0.25), (0.36, 0.14), (0.5, 0.09), (0.64, 0.14), (0.67, 0.25)]), colour)


def car(body, cabin=(170, 210, 230, 255), bed=()):
    return [(box(0.06, 0.45, 0.94, 0.72, 0.06), body), (polygon([(0.24, 0.46), (0.32, 0.26), (0.62, 0.26), (0.72, 0.46)]), body),
            (polygon([(0.3, 0.44), (0.36, 0.31), (0.49, 0.31), (0.49, 0.44)]), cabin),
            (polygon([(0.53, 0.44), (0.53, 0.31), (0.6, 0.31), (0.66, 0.44)]), cabin),
            (circle(0.26, 0.74, 0.11), (40, 40, 44, 255)), (circle(0.74, 0.74, 0.11), (40, 40, 44, 255))] + list(bed)


def drum(body, band):
    return [(box(0.28, 0.1, 0.72, 0.9, 0.06), body), (box(0.28, 0.3, 0.72, 0.36), band), (box(0.28, 0.64, 0.72, 0.7), band)]


def helicopter(body):
    return [(box(0.08, 0.16, 0.92, 0.2), (60, 60, 64, 255)), (box(0.47, 0.18, 0.53, 0.32), (60, 60, 64, 255)),
            (polygon([(0.55, 0.45), (0.95, 0.42), (0.95, 0.5), (0.55, 0.58)]), body),
            (circle(0.38, 0.5, 0.2), body), (circle(0.3, 0.47, 0.09), (170, 210, 230, 255)),
            (box(0.2, 0.74, 0.6, 0.78), (60, 60, 64, 255))]


def uav(bomb=False):
    grey = (110, 116, 124, 255)
    shapes = [(polygon([(0.18, 0.2), (0.24, 0.16), (0.82, 0.74), (0.76, 0.8)]), grey),
              (polygon([(0.76, 0.16), (0.82, 0.2), (0.24, 0.8), (0.18, 0.74)]), grey),
              (circle(0.5, 0.48, 0.14), (70, 74, 80, 255))]
    for cx, cy in ((0.2, 0.18), (0.8, 0.18), (0.2, 0.78), (0.8, 0.78)):
        shapes.append((circle(cx, cy, 0.12), (150, 156, 164, 255)))
    if bomb:
        shapes.append((box(0.42, 0.58, 0.58, 0.92, 0.07), (200, 60, 40, 255)))
    return shapes


def boat(hull, cabin):
    return [(polygon([(0.04, 0.52), (0.96, 0.52), (0.82, 0.8), (0.16, 0.8)]), hull),
            (box(0.3, 0.3, 0.64, 0.54, 0.03), cabin), (box(0.36, 0.36, 0.58, 0.44), (170, 210, 230, 255))]


OLIVE = (96, 116, 60, 255)
TAN = (186, 156, 104, 255)
BLACK = (58, 60, 66, 255)
icon("Target1", soldier(OLIVE, helmet((70, 86, 44, 255))))
icon("Target2", soldier(TAN, helmet((150, 124, 80, 255))))
icon("Target3", soldier(BLACK, (box(0.33, 0.12, 0.67, 0.3, 0.08), (40, 40, 46, 255))))
icon("TargetHostage", soldier((236, 236, 236, 255), None, [(box(0.26, 0.62, 0.74, 0.7), (120, 90, 60, 255))]))
icon("TargetArmsdealer", soldier((44, 52, 84, 255), None, [(polygon([(0.45, 0.42), (0.55, 0.42), (0.5, 0.62)]), (220, 220, 220, 255)),
                                                        (box(0.58, 0.7, 0.86, 0.9, 0.02), (120, 80, 40, 255))]))
icon("TargetOneal", soldier((90, 96, 80, 255), (polygon([(0.32, 0.22), (0.4, 0.1), (0.7, 0.12), (0.68, 0.22)]), (190, 40, 40, 255))))
icon("TargetTattooGuy", soldier((60, 60, 60, 255), None, [(box(0.14, 0.45, 0.26, 0.8, 0.05), SKIN), (box(0.74, 0.45, 0.86, 0.8, 0.05), SKIN),
                                                     (box(0.76, 0.52, 0.84, 0.6), (50, 90, 140, 255))]))
icon("TargetDrum", drum((200, 56, 40, 255), (240, 200, 60, 255)))
icon("TargetDrum2Kill", drum((240, 200, 60, 255), (40, 40, 44, 255)))
icon("TargetCar", car((70, 120, 190, 255)))
icon("TargetMoveCar", car((220, 160, 40, 255)))
icon("Car_TechTruck", car((180, 170, 120, 255), bed=[(box(0.72, 0.3, 0.78, 0.46), (60, 60, 64, 255)),
                                                     (box(0.6, 0.28, 0.94, 0.33), (60, 60, 64, 255))]))
icon("TargetCargo", [(box(0.14, 0.2, 0.86, 0.86, 0.03), (170, 120, 64, 255)),
                     (polygon([(0.16, 0.26), (0.22, 0.22), (0.84, 0.8), (0.78, 0.84)]), (120, 80, 40, 255)),
                     (box(0.14, 0.2, 0.86, 0.28), (120, 80, 40, 255)), (box(0.14, 0.78, 0.86, 0.86), (120, 80, 40, 255))])
icon("TargetHelicopter", helicopter((84, 104, 64, 255)))
icon("TargetHelicopterOneHit", helicopter((150, 150, 150, 255)))
icon("TargetHelicopterOneHitTake", helicopter((190, 90, 50, 255)))
icon("TargetUAV", uav())
icon("TargetUAVBomb", uav(bomb=True))
icon("TargetC4", [(box(0.14, 0.3, 0.86, 0.8, 0.04), (200, 60, 40, 255)), (box(0.3, 0.4, 0.7, 0.56, 0.02), (30, 30, 34, 255)),
                  (box(0.34, 0.44, 0.66, 0.52), (90, 230, 90, 255)), (box(0.22, 0.16, 0.28, 0.32), (60, 120, 220, 255)),
                  (box(0.72, 0.16, 0.78, 0.32), (240, 200, 60, 255))])
icon("TargetCoinBox", [(box(0.12, 0.26, 0.88, 0.86, 0.04), (170, 120, 64, 255)), (circle(0.5, 0.56, 0.2), (250, 200, 40, 255)),
                       (box(0.46, 0.44, 0.54, 0.68), (200, 150, 30, 255))])
icon("TargetBoat1", boat((90, 100, 110, 255), (230, 230, 230, 255)))
icon("TargetBoat2", boat((60, 80, 60, 255), (200, 190, 150, 255)))
# The markers that float over targets in the scope: a pin and a warning sign, in colours no target
# wears, so a marker never reads as a head.
icon("MarkerHuman", [(polygon([(0.2, 0.18), (0.8, 0.18), (0.5, 0.86)]), (214, 48, 48, 255)),
                     (circle(0.5, 0.36, 0.1), (245, 245, 245, 255))])
icon("MarkerBomb", [(polygon([(0.5, 0.12), (0.9, 0.84), (0.1, 0.84)]), (236, 196, 32, 255)),
                    (box(0.46, 0.34, 0.54, 0.62, 0.02), (30, 30, 34, 255)), (circle(0.5, 0.72, 0.05), (30, 30, 34, 255))])


# The showroom: flat backdrops behind the shown gun (a soft light in the middle fading to the
# edges), and the characters' skins (camouflage) and shop icons.
def backdrop(centre, edge, width=256, height=144):
    def pixel(x, y):
        dx = (x / (width - 1) - 0.5) * 1.6
        dy = (y / (height - 1) - 0.42) * 2.0
        return mix(centre, edge, min(1.0, math.sqrt(dx * dx + dy * dy)))
    return pixel


write_png("showroom/bg_home", 256, 144, backdrop((64, 74, 70, 255), (14, 17, 20, 255)))
write_png("showroom/bg_result", 256, 144, backdrop((70, 62, 48, 255), (16, 14, 12, 255)))
write_png("showroom/bg_unlock", 256, 144, backdrop((88, 72, 36, 255), (18, 14, 10, 255)))
write_png("showroom/bg_shop", 256, 144, backdrop((52, 62, 80, 255), (12, 14, 20, 255)))


def camo(base, spots, size=64):
    # Blobs of a few colours over the base, repeating with the texture.
    blobs = [(0.18, 0.22, 0.16, 0), (0.62, 0.12, 0.2, 1), (0.4, 0.55, 0.18, 2), (0.85, 0.6, 0.14, 0),
             (0.12, 0.8, 0.19, 1), (0.7, 0.88, 0.15, 2), (0.5, 0.32, 0.1, 1), (0.28, 0.95, 0.12, 0)]

    def pixel(x, y):
        u, v = x / size, y / size
        colour = base
        for bx, by, r, k in blobs:
            du = min(abs(u - bx), 1 - abs(u - bx))
            dv = min(abs(v - by), 1 - abs(v - by))
            if du * du + dv * dv * 1.8 < r * r:
                colour = spots[k % len(spots)]
        return colour
    return pixel


write_png("heroes/hunter_skin", 64, 64, camo((86, 96, 58, 255), [(56, 66, 36, 255), (110, 90, 58, 255), (40, 44, 30, 255)]))
write_png("heroes/ghost_skin", 64, 64, camo((92, 96, 102, 255), [(58, 62, 68, 255), (130, 134, 138, 255), (34, 36, 40, 255)]))
write_png("heroes/viper_skin", 64, 64, camo((176, 150, 106, 255), [(140, 112, 74, 255), (204, 184, 140, 255), (110, 84, 56, 255)]))


def hero_icon(name, suit, face, hat):
    icon(name, [(box(0.28, 0.46, 0.72, 0.94, 0.08), suit), (circle(0.5, 0.3, 0.15), face),
                (box(0.32, 0.12, 0.68, 0.2, 0.03), hat)], folder="heroes/")


hero_icon("hunter_icon", (86, 96, 58, 255), (219, 168, 133, 255), (61, 71, 41, 255))
hero_icon("ghost_icon", (92, 96, 102, 255), (199, 153, 122, 255), (31, 31, 33, 255))
hero_icon("viper_icon", (176, 150, 106, 255), (153, 110, 82, 255), (158, 128, 82, 255))


# The refit screen: an icon per part kind (plain and selected), the lock of a part not owned, the
# grade backgrounds and badges of the part cells, and the test-fire screen's guide arrow, hand and
# cartridge.
def kind_shapes(kind, c):
    dark = (40, 42, 46, 255)
    if kind == "frame":
        return [(box(0.1, 0.36, 0.9, 0.56, 0.04), c), (polygon([(0.38, 0.56), (0.52, 0.56), (0.46, 0.86), (0.32, 0.86)]), c),
                (circle(0.58, 0.64, 0.07), dark)]
    if kind == "stock":
        return [(polygon([(0.06, 0.34), (0.62, 0.4), (0.94, 0.4), (0.94, 0.56), (0.6, 0.56), (0.06, 0.74)]), c)]
    if kind == "barrel":
        return [(box(0.04, 0.44, 0.86, 0.56, 0.03), c), (box(0.8, 0.38, 0.96, 0.62, 0.03), c)]
    if kind == "magazine":
        return [(polygon([(0.36, 0.14), (0.64, 0.14), (0.7, 0.86), (0.42, 0.86)]), c), (box(0.4, 0.24, 0.62, 0.3), dark)]
    if kind == "sight":
        return [(box(0.14, 0.4, 0.86, 0.56, 0.06), c), (circle(0.2, 0.48, 0.14), c), (circle(0.8, 0.48, 0.14), c),
                (circle(0.8, 0.48, 0.07), (90, 170, 230, 255)), (box(0.4, 0.56, 0.46, 0.72), c), (box(0.56, 0.56, 0.62, 0.72), c)]
    if kind == "attachments":
        return [(box(0.1, 0.4, 0.9, 0.6, 0.08), c), (box(0.24, 0.4, 0.3, 0.6), dark), (box(0.44, 0.4, 0.5, 0.6), dark),
                (box(0.64, 0.4, 0.7, 0.6), dark)]
    if kind == "laser":
        return [(box(0.1, 0.4, 0.46, 0.6, 0.05), c), (box(0.46, 0.47, 0.94, 0.53), (230, 60, 50, 255))]
    return [(box(0.14, 0.44, 0.7, 0.56, 0.04), c), (box(0.62, 0.3, 0.7, 0.5), c), (circle(0.66, 0.26, 0.1), c)]


for kind in ("frame", "stock", "barrel", "magazine", "sight", "attachments", "laser", "bolt"):
    icon("kind_" + kind, kind_shapes(kind, (214, 218, 224, 255)), folder="refit/")
    icon("kind_" + kind + "_on", kind_shapes(kind, (255, 196, 64, 255)), folder="refit/")
icon("lock", [(box(0.22, 0.46, 0.78, 0.9, 0.06), (214, 218, 224, 255)),
              (polygon([(0.3, 0.48), (0.3, 0.3), (0.4, 0.16), (0.6, 0.16), (0.7, 0.3), (0.7, 0.48), (0.6, 0.48), (0.6, 0.32),
                        (0.55, 0.26), (0.45, 0.26), (0.4, 0.32), (0.4, 0.48)]), (214, 218, 224, 255)),
              (box(0.46, 0.6, 0.54, 0.76), (40, 42, 46, 255))], folder="refit/")
# Light fills, so the dark part pictures read on them.
for grade, fill, rim in (("b", (150, 172, 196, 255), (70, 120, 180, 255)), ("a", (176, 158, 206, 255), (130, 80, 200, 255)),
                         ("s", (222, 196, 130, 255), (230, 160, 30, 255))):
    write_png("refit/grade_bg_" + grade, 64, 64, framed(fill, rim, 64, 64, 3))
    write_png("refit/grade_" + grade, 32, 32, disc(rim, 32))
icon("arrow", [(polygon([(0.5, 0.92), (0.16, 0.5), (0.36, 0.5), (0.36, 0.08), (0.64, 0.08), (0.64, 0.5), (0.84, 0.5)]),
                (250, 250, 250, 255))], folder="refit/")
icon("hand", [(circle(0.5, 0.26, 0.13), (250, 250, 250, 255)), (box(0.37, 0.26, 0.63, 0.9, 0.1), (250, 250, 250, 255))],
     folder="refit/")
icon("cartridge", [(box(0.18, 0.38, 0.72, 0.62, 0.02), (214, 170, 70, 255)),
                   (polygon([(0.72, 0.38), (0.9, 0.46), (0.9, 0.54), (0.72, 0.62)]), (190, 120, 70, 255))], folder="refit/")
icon("shell", [(box(0.18, 0.38, 0.72, 0.62, 0.02), (140, 110, 60, 255))], folder="refit/")
write_png("refit/frame", 64, 64, framed((0, 0, 0, 0), (255, 196, 64, 255), 64, 64, 4))
for name, fill in (("btn_grey", (78, 82, 90, 255)), ("btn_orange", (217, 139, 38, 255)), ("btn_green", (58, 150, 80, 255)),
                   ("btn_blue", (50, 110, 190, 255)), ("btn_dark", (40, 70, 52, 255))):
    write_png("refit/" + name, 32, 32, framed(fill, tuple(min(255, c + 40) for c in fill[:3]) + (255,), 32, 32, 1))
write_png("refit/dot", 64, 64, disc((255, 255, 255, 255), 64))


# Surface textures of the world (surfaces/): grey around the middle, so the renderer multiplies a
# material's colour by about one on average; they tile, and the level materials lay them in world
# space (a tile every few units).
def lattice(seed, period):
    values = []
    state = seed * 2654435761 % 4294967296
    for _ in range(period * period):
        state = (state * 1103515245 + 12345) % 2147483648
        values.append(state / 2147483648.0)
    return values


def value_noise(u, v, period, table):
    # u, v in 0..1, periodic; smooth interpolation between lattice values.
    x, y = u * period, v * period
    x0, y0 = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - x0, y - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return table[(j % period) * period + (i % period)]
    a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx
    b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx
    return a + (b - a) * sy


def fractal(seed, octaves):
    tables = [(4 << i, lattice(seed + i, 4 << i)) for i in range(octaves)]

    def noise(u, v):
        total, weight, amplitude = 0.0, 0.0, 1.0
        for period, table in tables:
            total += value_noise(u, v, period, table) * amplitude
            weight += amplitude
            amplitude *= 0.5
        return total / weight
    return noise


def surface(name, shade, size=128):
    def pixel(x, y):
        r, g, b = shade(x / size, y / size)
        return (r * 255, g * 255, b * 255, 255)
    write_png("surfaces/" + name, size, size, pixel)


def grey(level):
    level = max(0.0, min(1.0, level))
    return (level, level, level)


_sand = fractal(3, 5)
_snow = fractal(7, 4)
_concrete = fractal(11, 5)
_rock = fractal(13, 5)
_water = fractal(17, 3)
_wood = fractal(19, 3)
_metal = fractal(23, 3)
surface("sand", lambda u, v: grey(0.5 + (_sand(u, v) - 0.5) * 0.5 + 0.03 * math.sin((u * 3 + _sand(u, v) * 0.6) * math.tau * 2)))
surface("snow", lambda u, v: grey(0.5 + (_snow(u, v) - 0.5) * 0.22))
surface("concrete", lambda u, v: grey(0.5 + (_concrete(u, v) - 0.5) * 0.35 - (0.08 if (u * 2) % 1 < 0.012 or (v * 2) % 1 < 0.012 else 0.0)))
surface("rock", lambda u, v: grey(0.5 + (_rock(u, v) - 0.5) * 0.9))
surface("water", lambda u, v: grey(0.5 + 0.06 * math.sin((v * 6 + _water(u, v) * 1.5) * math.tau) + (_water(u, v) - 0.5) * 0.12))
surface("wood", lambda u, v: grey(0.5 + 0.07 * math.sin((u * 9 + _wood(u, v) * 2.0) * math.tau) - (0.18 if (v * 4) % 1 < 0.03 else 0.0)))
surface("metal", lambda u, v: grey(0.5 + 0.07 * math.sin(u * 16 * math.tau) + (_metal(u, v) - 0.5) * 0.15))


# The screens' kit: a button face (white, so a button's colour tints it: a light top edge, a
# darker lip at the bottom, round corners), a panel (dark, opaque, with a thin light rim) and the
# coin (a gold disc with a rim and a star).
def rounded(width, height, radius, shade):
    def pixel(x, y):
        dx = max(radius - x - 0.5, 0.0, x + 0.5 - (width - radius))
        dy = max(radius - y - 0.5, 0.0, y + 0.5 - (height - radius))
        alpha = max(0.0, min(1.0, radius - math.hypot(dx, dy) + 0.5)) if dx > 0 or dy > 0 else 1.0
        r, g, b, a = shade(x, y)
        return (r, g, b, a * alpha)
    return pixel


def button_face(x, y, width=128, height=64):
    t = y / (height - 1)
    level = 255 - 40 * t
    if y < 3:
        level = 255
    if y >= height - 6:
        level = 150
    return (level, level, level, 255)


# Panels are stretched over boxes of any shape, so the face is large with small corners: its rim
# and corners stay thin on a wide window as on a tall card.
def panel_face(x, y, width=512, height=512):
    edge = min(x, y, width - 1 - x, height - 1 - y)
    if edge < 3:
        return (150, 160, 176, 255)
    t = y / (height - 1)
    # A faint sheen under the top rim, then dark glass getting darker downwards.
    sheen = 10 * max(0.0, 1.0 - (y - 3) / 40)
    return (30 + sheen - 8 * t, 36 + sheen - 8 * t, 46 + sheen - 8 * t, 255)


def star(dx, dy, size):
    a = math.atan2(dy, dx)
    r = math.hypot(dx, dy) / (size * 0.5)
    points = 5
    wave = math.cos(points * (a + math.pi / 2)) * 0.5 + 0.5
    return r < 0.22 + 0.2 * wave


def coin(size=64):
    c = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        alpha = max(0.0, min(1.0, c - d + 0.5))
        if d > c - size * 0.09:
            colour = (196, 128, 20, 255)
        elif star(x - c, y - c, size):
            colour = (255, 236, 140, 255)
        else:
            light = 1.0 - (y / size) * 0.35
            colour = (250 * light, 196 * light, 40 * light, 255)
        return colour[:3] + (colour[3] * alpha,)
    return pixel


write_png("ui/button", 128, 64, rounded(128, 64, 12, button_face))
write_png("ui/panel", 512, 512, rounded(512, 512, 20, panel_face))
write_png("icons/coin", 64, 64, coin())


# The kill banner: an icon for each kind of kill and its caption in block letters (a 5x7 grid a
# letter, slanted, with a dark edge), so the words read on any scene behind them.
def annulus(cx, cy, r0, r1):
    return lambda u, v, grow=0.0: r0 - grow <= math.hypot(u - cx, v - cy) <= r1 + grow


def reticle(cx, cy, r, colour, dot=(214, 48, 48, 255)):
    w = r * 0.12
    return [(annulus(cx, cy, r * 0.78, r), colour),
            (box(cx - w, cy - r * 1.25, cx + w, cy - r * 0.45), colour), (box(cx - w, cy + r * 0.45, cx + w, cy + r * 1.25), colour),
            (box(cx - r * 1.25, cy - w, cx - r * 0.45, cy + w), colour), (box(cx + r * 0.45, cy - w, cx + r * 1.25, cy + w), colour),
            (circle(cx, cy, r * 0.16), dot)]


WHITE = (245, 245, 240, 255)
icon("kill_icon_normal", reticle(0.5, 0.5, 0.34, WHITE), size=128, folder="")
icon("kill_icon_double", reticle(0.36, 0.42, 0.24, (250, 196, 40, 255)) + reticle(0.64, 0.6, 0.24, WHITE), size=128, folder="")
icon("kill_icon_headshot", [(box(0.2, 0.62, 0.8, 1.0, 0.16), (70, 74, 80, 255)), (circle(0.5, 0.4, 0.2), (96, 100, 106, 255))]
     + reticle(0.5, 0.4, 0.2, (250, 196, 40, 255)), size=128, folder="")

FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    " ": ["00000"] * 7,
}


def caption(name, text, top, bottom, width=640, height=200, slant=0.18, edge=0.38, largest=13):
    cells = set()
    for i, letter in enumerate(text):
        for row, bits in enumerate(FONT[letter]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    cells.add((i * 6 + col, row))
    columns = len(text) * 6 - 1
    # One letter size for every caption, so the banner's words do not jump in size between kills.
    cell = min((width - 40) / (columns + 7 * slant), (height - 40) / 7, largest)
    x0 = (width - cell * (columns + 7 * slant)) / 2
    y0 = (height - cell * 7) / 2

    def sample(px, py):
        gy = (py - y0) / cell
        gx = (px - x0) / cell - (7 - gy) * slant
        cx, cy = math.floor(gx), math.floor(gy)
        if (cx, cy) in cells:
            return mix(top, bottom, max(0.0, min(1.0, gy / 7)))
        for nx in (cx - 1, cx, cx + 1):
            for ny in (cy - 1, cy, cy + 1):
                if (nx, ny) in cells:
                    dx = max(nx - gx, 0.0, gx - (nx + 1))
                    dy = max(ny - gy, 0.0, gy - (ny + 1))
                    if math.hypot(dx, dy) < edge:
                        return EDGE
        return (0, 0, 0, 0)

    write_png(name, width, height, supersampled(sample))


caption("kill_caption_normal", "KILL", (255, 255, 255, 255), (200, 204, 210, 255))
caption("kill_caption_double", "DOUBLE KILL", (255, 226, 110, 255), (236, 140, 30, 255))
caption("kill_caption_headshot", "HEADSHOT", (255, 120, 90, 255), (200, 40, 30, 255))


# Rewards: piles of coins that grow through the week, a chest for its last day, and the crate a
# gun is won in.
GOLD = (250, 196, 40, 255)
GOLD_RIM = (196, 128, 20, 255)


def coins(positions, r=0.17):
    shapes = []
    for cx, cy in positions:
        shapes += [(circle(cx, cy, r), GOLD_RIM), (circle(cx, cy, r * 0.8), GOLD),
                   (circle(cx - r * 0.25, cy - r * 0.25, r * 0.25), (255, 236, 140, 255))]
    return shapes


PILES = [
    [(0.5, 0.5)],
    [(0.38, 0.58), (0.62, 0.42)],
    [(0.3, 0.62), (0.7, 0.62), (0.5, 0.38)],
    [(0.3, 0.66), (0.7, 0.66), (0.38, 0.38), (0.62, 0.44)],
    [(0.22, 0.68), (0.5, 0.7), (0.78, 0.68), (0.36, 0.44), (0.64, 0.44)],
    [(0.2, 0.72), (0.5, 0.74), (0.8, 0.72), (0.34, 0.5), (0.66, 0.5), (0.5, 0.27)],
]
for day, (pile, radius) in enumerate(zip(PILES, (0.3, 0.25, 0.22, 0.2, 0.18, 0.17)), start=1):
    icon("signin_day%d" % day, coins(pile, radius), size=128, folder="")

WOOD = (150, 96, 48, 255)
WOOD_DARK = (104, 64, 30, 255)
icon("signin_day7", coins([(0.3, 0.34), (0.5, 0.28), (0.7, 0.34)], 0.15)
     + [(box(0.12, 0.38, 0.88, 0.88, 0.04), WOOD), (box(0.12, 0.38, 0.88, 0.5, 0.04), WOOD_DARK),
        (box(0.12, 0.58, 0.88, 0.62), WOOD_DARK), (box(0.44, 0.46, 0.56, 0.66, 0.02), GOLD)], size=128, folder="")
icon("gun_box", [(box(0.06, 0.22, 0.94, 0.86, 0.03), (92, 110, 58, 255)), (box(0.06, 0.22, 0.94, 0.32), (64, 78, 40, 255)),
                 (box(0.06, 0.76, 0.94, 0.86), (64, 78, 40, 255)),
                 (polygon([(0.18, 0.5), (0.62, 0.5), (0.62, 0.46), (0.84, 0.46), (0.84, 0.52), (0.62, 0.56), (0.4, 0.56),
                           (0.34, 0.66), (0.28, 0.66), (0.3, 0.56), (0.18, 0.58)]), (210, 214, 200, 255))],
     size=128, folder="icons/")


# Row faces of the task list (a card for each task, amber for the one that crowns the day) and
# the pressed and greyed states of two buttons.
def card(fill, rim, width=256, height=64):
    def shade(x, y):
        edge = min(x, y, width - 1 - x, height - 1 - y)
        if edge < 2:
            return rim
        t = y / (height - 1)
        return mix(fill, tuple(c * 0.8 for c in fill[:3]) + (255,), t)
    return rounded(width, height, 10, shade)


def plain_face(top, bottom, lip=0, lip_level=0):
    # A face without the raised look: pressed (darker, a shadow under the top edge) or greyed.
    def shade(x, y, width=128, height=64):
        level = top + (bottom - top) * y / (height - 1)
        if y < lip:
            level = lip_level
        return (level, level, level, 255)
    return shade


write_png("task_row", 256, 64, card((52, 78, 116, 255), (96, 124, 164, 255)))
write_png("task_row_final", 256, 64, card((120, 84, 40, 255), (230, 190, 96, 255)))
write_png("btn_double_pressed", 128, 64, rounded(128, 64, 12, plain_face(170, 200, lip=5, lip_level=140)))
write_png("btn_double_idle", 128, 64, rounded(128, 64, 12, plain_face(150, 130)))
write_png("btn_close_down", 64, 64, disc((150, 36, 30, 255), 64, ring=(200, 200, 200, 255), mark=cross))
write_png("btn_close_off", 64, 64, disc((110, 110, 110, 255), 64, ring=(170, 170, 170, 255), mark=cross))
# The mark a headshot flashes over the scope: a red badge with a marked head.
icon("headshot_marker", [(circle(0.5, 0.5, 0.46), (200, 40, 30, 255)), (annulus(0.5, 0.5, 0.38, 0.42), (250, 140, 110, 255)),
                         (box(0.3, 0.62, 0.7, 0.84, 0.1), WHITE), (circle(0.5, 0.42, 0.15), WHITE)]
     + reticle(0.5, 0.42, 0.13, (250, 196, 40, 255)), size=128, folder="")


# Small marks: a rifle round for the ammunition row, the play sign of a rewarded video, and the
# gift box the online reward comes in.
# The round is drawn into a box three times as tall as wide, so it spans the icon's whole width.
icon("bullet", [(box(0.1, 0.34, 0.9, 0.94, 0.06), (214, 160, 60, 255)), (box(0.1, 0.84, 0.9, 0.94), (170, 120, 40, 255)),
                (polygon([(0.1, 0.36), (0.22, 0.16), (0.5, 0.04), (0.78, 0.16), (0.9, 0.36)]), (190, 110, 60, 255))],
     size=64, folder="icons/")
icon("video", [(circle(0.5, 0.5, 0.44), GOLD), (circle(0.5, 0.5, 0.36), (40, 44, 52, 255)),
               (polygon([(0.4, 0.32), (0.68, 0.5), (0.4, 0.68)]), WHITE)],
     size=64, folder="icons/")
icon("gift_box", [(box(0.14, 0.4, 0.86, 0.9, 0.03), (200, 60, 50, 255)), (box(0.1, 0.28, 0.9, 0.42, 0.03), (226, 80, 66, 255)),
                  (box(0.44, 0.28, 0.56, 0.9), GOLD), (circle(0.4, 0.2, 0.1), GOLD), (circle(0.6, 0.2, 0.1), GOLD)],
     size=128, folder="icons/")


# How the kit's faces are cut when an image is "Sliced": the border (left, bottom, right, top)
# holds the round corners and the rim, drawn at 1.5 layout units a pixel; only the middle stretches.
SLICES = {
    "ui/panel": {"size": [512, 512], "border": [24, 24, 24, 24], "unitsPerPixel": 1.5},
    "ui/button": {"size": [128, 64], "border": [16, 16, 16, 16], "unitsPerPixel": 1.5},
}
with open("slices.json", "w") as f:
    json.dump(SLICES, f, indent=2)
    f.write("\n")


# The rating prompt's star (white, tinted lit or unlit by the screen) and the air drop's crate
# under its parachute.
def star_points(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return corners


icon("star", [(polygon(star_points(0.5, 0.53, 0.46, 0.2)), WHITE)], size=128, folder="icons/")
CANOPY = (226, 226, 220, 255)
icon("air_crate", [(polygon([(0.1, 0.32), (0.2, 0.14), (0.5, 0.06), (0.8, 0.14), (0.9, 0.32)]), CANOPY),
                   (polygon([(0.12, 0.32), (0.15, 0.32), (0.36, 0.56), (0.33, 0.56)]), (90, 90, 90, 255)),
                   (polygon([(0.85, 0.32), (0.88, 0.32), (0.67, 0.56), (0.64, 0.56)]), (90, 90, 90, 255)),
                   (box(0.3, 0.54, 0.7, 0.92, 0.02), WOOD), (box(0.3, 0.54, 0.7, 0.6), WOOD_DARK),
                   (box(0.3, 0.86, 0.7, 0.92), WOOD_DARK), (box(0.47, 0.54, 0.53, 0.92), WOOD_DARK)],
     size=128, folder="icons/")
