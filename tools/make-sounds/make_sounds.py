#!/usr/bin/env python3
"""Synthesizes the game's small placeholder sounds: one mono 16-bit WAV per sound-table asset.

Reads the AssetName column of assets/tables/Sound.txt, UISound.txt and Music.txt (falling back to
the built-in id lists when a table is missing) and writes assets/sounds/<asset file name>.wav.
Effects are under a second at 11025 Hz; music tracks are seamless four-second loops. The output is
a pure function of the names, so running it again changes no file.

Usage: make_sounds.py [--root REPO] [--check]
"""
import argparse
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 11025
FALLBACK = {
    "Sound": ["enemy_explode", "EnemyImpact", "fire_01", "fire_02", "fire_03", "fire_04", "BulletFollowSFX",
              "DirtImpact", "Run", "battle_hitWood", "battle_hitStone", "battle_hitIron", "enemy_killcombo2",
              "headshot", "c4_explode", "drum_explode", "battle_hitWater", "enemy_Shoot", "enemy_bullet1",
              "enemy_bullet2", "enemy_bullet3", "enemy_bullet4", "enemy_bullet5", "wind", "snowwind", "hillwind",
              "seawater", "cock_01", "cock_02", "Reload_fire"],
    "UISound": ["ui_button", "ui_viewClose", "openreward", "ui_popupView", "ui_resultwin", "ui_resultfail",
                "ui_getcoins", "start", "ui_notenough", "getreward", "tab"],
    "Music": ["bgm_main", "bgm_shop", "bgm_sniper_low", "bgm_sniper_med", "bgm_sniper_high"],
}


def table_names(path: pathlib.Path):
    """The AssetName column of a tab-separated table whose header is a '#' line naming it."""
    column = None
    names = []
    for line in path.read_text(encoding="utf-8").splitlines():
        cells = line.split("\t")
        if line.startswith("#"):
            header = [c.strip().lstrip("#").strip() for c in cells]
            if "AssetName" in header:
                column = header.index("AssetName")
            continue
        if column is None or len(cells) <= column or not cells[column].strip():
            continue
        names.append(cells[column].strip())
    return names


def envelope(n, attack, decay_per_second):
    out = []
    for i in range(n):
        t = i / RATE
        a = min(1.0, t / attack) if attack > 0 else 1.0
        out.append(a * math.exp(-decay_per_second * t))
    return out


def noise(rng, n, smooth):
    """White noise through a one-pole low-pass (smooth in 0..1, higher is darker)."""
    out, y = [], 0.0
    for _ in range(n):
        y = y * smooth + rng.uniform(-1.0, 1.0) * (1.0 - smooth)
        out.append(y)
    peak = max(1e-9, max(abs(v) for v in out))
    return [v / peak for v in out]


def tone(freq, n, phase=0.0):
    return [math.sin(phase + 2.0 * math.pi * freq * i / RATE) for i in range(n)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def scale(samples, gain):
    return [s * gain for s in samples]


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def notes(freqs, note_seconds, gain=0.5):
    out = []
    for f in freqs:
        n = int(note_seconds * RATE)
        out += times(tone(f, n), envelope(n, 0.005, 8.0))
    return scale(out, gain)


def effect(name: str, rng: random.Random):
    key = name.lower()
    if "explode" in key:
        n = int(0.8 * RATE)
        return mix(scale(times(noise(rng, n, 0.85), envelope(n, 0.002, 5.0)), 0.9),
                   scale(times(tone(55, n), envelope(n, 0.002, 6.0)), 0.5))
    if "wind" in key or ("water" in key and "hit" not in key):
        n = int(0.9 * RATE)
        body = noise(rng, n, 0.97 if "sea" in key else 0.93)
        swell = [0.5 + 0.5 * math.sin(math.pi * i / n) for i in range(n)]
        return scale(times(body, swell), 0.5)
    if "run" == key:
        out = []
        for _ in range(3):
            n = int(0.2 * RATE)
            out += scale(times(noise(rng, n, 0.8), envelope(n, 0.001, 40.0)), 0.6)
        return out
    if "cock" in key or "reload" in key:
        n = int(0.12 * RATE)
        click = scale(times(noise(rng, n, 0.3), envelope(n, 0.0005, 80.0)), 0.7)
        gap = [0.0] * int(0.15 * RATE)
        return click + gap + click
    if "hit" in key or "impact" in key:
        n = int(0.2 * RATE)
        pitch = {"wood": 300, "stone": 180, "iron": 900, "water": 120}.get(
            next((k for k in ("wood", "stone", "iron", "water") if k in key), ""), 220)
        return mix(scale(times(noise(rng, n, 0.6), envelope(n, 0.001, 30.0)), 0.6),
                   scale(times(tone(pitch, n), envelope(n, 0.001, 25.0)), 0.5))
    if "headshot" in key or "killcombo" in key:
        return notes([880, 1320] if "headshot" in key else [660, 880, 1100], 0.12)
    if "follow" in key:
        n = int(0.6 * RATE)
        return scale(times(noise(rng, n, 0.9), [i / n * math.exp(-3.0 * i / n) * 3 for i in range(n)]), 0.6)
    # Shots and anything else: a short crack with a low thump.
    n = int(0.3 * RATE)
    return mix(scale(times(noise(rng, n, 0.5), envelope(n, 0.0005, 25.0)), 0.8),
               scale(times(tone(90, n), envelope(n, 0.001, 15.0)), 0.4))


def ui_sound(name: str, rng: random.Random):
    key = name.lower()
    table = {
        "ui_button": [1200], "tab": [900], "ui_viewclose": [700, 500], "ui_popupview": [500, 800],
        "openreward": [523, 659, 784, 1047], "getreward": [784, 1047, 1319], "ui_resultwin": [523, 659, 784, 1047],
        "ui_resultfail": [523, 440, 349], "ui_getcoins": [1568, 2093, 1568, 2093], "start": [392, 523, 784],
        "ui_notenough": [220, 220],
    }
    freqs = table.get(key, [600 + rng.randint(0, 600)])
    note = 0.05 if len(freqs) == 1 else 0.11
    return notes(freqs, note, 0.45)


def music(name: str, rng: random.Random, seconds=4.0):
    """A loop of whole cycles: every frequency is a multiple of 1/seconds, so the end meets the start."""
    roots = {"bgm_main": 110.0, "bgm_shop": 130.75, "bgm_sniper_low": 98.0, "bgm_sniper_med": 110.0,
             "bgm_sniper_high": 123.5}
    root = roots.get(name.lower(), 100.0 + rng.randint(0, 40))
    step = 1.0 / seconds
    n = int(seconds * RATE)
    out = [0.0] * n
    chord = [1.0, 1.25, 1.5, 2.0]
    for k, ratio in enumerate(chord):
        f = round(root * ratio / step) * step
        for i in range(n):
            # Each voice swells in its own quarter of the loop.
            t = i / n
            amp = 0.5 + 0.5 * math.cos(2.0 * math.pi * (t - k / len(chord)))
            out[i] += 0.12 * amp * math.sin(2.0 * math.pi * f * i / RATE)
    pulse_hz = round((2.0 if "high" in name else 1.0) / step) * step
    for i in range(n):
        beat = 0.5 + 0.5 * math.cos(2.0 * math.pi * pulse_hz * i / RATE)
        out[i] += 0.08 * beat ** 8 * math.sin(2.0 * math.pi * (round(root / 2 / step) * step) * i / RATE)
    return out


def write_wav(path: pathlib.Path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parents[2]))
    parser.add_argument("--check", action="store_true", help="only report missing files")
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    out_dir = root / "assets" / "sounds"
    out_dir.mkdir(parents=True, exist_ok=True)

    jobs = {}
    for kind in ("Sound", "UISound", "Music"):
        table = root / "assets" / "tables" / f"{kind}.txt"
        names = table_names(table) if table.exists() else FALLBACK[kind]
        for asset in names:
            stem = pathlib.PurePosixPath(asset).stem
            if stem in jobs and jobs[stem][0] != kind:
                print(f"make_sounds: '{stem}' is named by both {jobs[stem][0]} and {kind}", file=sys.stderr)
                return 1
            jobs[stem] = (kind, asset)

    missing = [stem for stem in jobs if not (out_dir / f"{stem}.wav").exists()]
    if args.check:
        for stem in missing:
            print(f"missing: assets/sounds/{stem}.wav")
        return 1 if missing else 0

    total = 0
    for stem, (kind, _) in sorted(jobs.items()):
        rng = random.Random(stem)
        samples = music(stem, rng) if kind == "Music" else ui_sound(stem, rng) if kind == "UISound" else effect(stem, rng)
        path = out_dir / f"{stem}.wav"
        write_wav(path, samples)
        total += path.stat().st_size
    print(f"make_sounds: wrote {len(jobs)} files, {total / 1024:.0f} KiB in {out_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
