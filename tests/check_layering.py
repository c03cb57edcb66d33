#!/usr/bin/env python3
"""Fails when game code reaches around the platform, or a module includes one above it.

Game code (core/ and above) must not include SDL, GL, Bullet or Detour headers nor read a
system clock; every module may include only itself and the modules below it.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")

# Lower first. A module may include its own headers and those of any module before it in its chain.
BELOW = {
    "engine": set(),
    "framework": {"engine"},
    "core": {"engine", "framework"},
    "data": {"engine", "framework", "core"},
    "targets": {"engine", "framework", "core", "data"},
    "guns": {"engine", "framework", "core", "data"},
    "ads": {"engine", "framework", "core", "data"},
    "level": {"engine", "framework", "core", "data", "targets", "guns", "ads"},
    "screens": {"engine", "framework", "core", "data", "targets", "guns", "ads", "level"},
    "procedures": {"engine", "framework", "core", "data", "targets", "guns", "ads", "level", "screens"},
}
GAME = ["core", "data", "targets", "guns", "ads", "level", "screens", "procedures", "app"]

FORBIDDEN_INCLUDE = re.compile(
    r'#\s*include\s*[<"](SDL2?/|SDL\.h|GL/|GLES|EGL/|bullet/|btBullet|Bullet|LinearMath/|BulletCollision/|'
    r'BulletDynamics/|recastnavigation/|Detour|Recast)')
FORBIDDEN_CLOCK = re.compile(r"\b(system_clock|steady_clock|high_resolution_clock|SDL_GetTicks\w*|"
                             r"gettimeofday|clock_gettime)\b")
INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')


def module_of(rel: str) -> str | None:
    top = rel.split("/", 1)[0]
    return top if top in BELOW or top == "app" else None


def main() -> int:
    problems = []
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc") or "build" in path.relative_to(ROOT).parts[:1]:
            continue
        rel = path.relative_to(ROOT).as_posix()
        mod = module_of(rel)
        if mod is None:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        game = any(rel.startswith(g + "/") for g in GAME)
        for number, line in enumerate(text.splitlines(), 1):
            if game and FORBIDDEN_INCLUDE.search(line):
                problems.append(f"{rel}:{number}: game code includes a platform header: {line.strip()}")
            if game and FORBIDDEN_CLOCK.search(line):
                problems.append(f"{rel}:{number}: game code reads a system clock: {line.strip()}")
            m = INCLUDE.search(line)
            if m and mod != "app":
                target = module_of(m.group(1))
                if target is not None and target != mod and target not in BELOW[mod]:
                    problems.append(f"{rel}:{number}: {mod} includes the higher module {target}: {line.strip()}")
    for p in problems:
        print(p)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
