#!/usr/bin/env python3
"""Draws the flat-colour UI sprites of this folder (run it here to remake them).

Simple shapes only: gradients, framed panels, bars, round buttons and the scope's crosshair logo.
Pixels are written with the standard library alone (zlib + PNG chunks).
"""
import math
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
