#!/usr/bin/env python3
"""Derives the per-theme level layout rows assets/layouts/<Theme>.txt from the level scene files.

    make_layout_rows.py [--assets DIR] [--check]

For every map theme (in theme order) and every layout number 1..10 that a level of that theme
uses, one line {"LevelId": <layout number>, "LevelData": <the layout record>} is written, in
layout number order. A level's layout number is ((min(level id, highest level id) - 1) mod 10) + 1;
its record is the one its scene's store gives for the level's SceneAreaId (the first layout with
that m_LevelId, else the scene's last layout), taken from the lowest level id that uses the number.
The record is written in the rows' JSON form: the scene file's fields, 2D vectors as {"x", "y"},
references as null. A theme without levels gets an empty file.

With --check nothing is written: the script exits 1, naming the file, when a committed rows file
differs from what the scene files give. Standard library only; never edit the rows by hand.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
THEMES = ["Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night", "Snow_Night", "Valley_Night"]
LAYOUTS_PER_THEME = 10


class RowsError(Exception):
    pass


def read_table(path, columns):
    """Rows of a tab-separated table as dicts of the named columns (cell 1 is the id)."""
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.rstrip("\r\n")
            if line.startswith("#"):
                cells = line[1:].strip().split("\t")
                if "Id" in cells:
                    header = cells
                continue
            if not line.strip():
                continue
            cells = [c.strip('"') for c in line.split("\t")]
            if header is None:
                raise RowsError(f"{path}: no header line before line {number}")
            row = {"Id": int(cells[1])}
            for column in columns:
                row[column] = cells[header.index(column)]
            rows.append(row)
    return rows


def find_store(objects):
    for obj in objects:
        for component in obj.get("components", []):
            if component.get("type") == "SceneLevelStore":
                return component.get("fields", {})
        found = find_store(obj.get("children", []))
        if found is not None:
            return found
    return None


def vec2(value, default):
    if value is None:
        value = default
    return {"x": value[0], "y": value[1]}


def row_form(layout):
    areas = []
    for area in layout.get("m_ScenesAreaDatas", []):
        player = area.get("m_PlayerPointData", {})
        camera = area.get("m_LevelCameraSerializeData", {})
        targets = []
        for t in area.get("m_TargetPointDatas", []):
            targets.append({
                "m_PointId": t.get("m_PointId", 1),
                "m_EnumTargetType": t.get("m_EnumTargetType", 1),
                "m_EnumTargetAttackType": t.get("m_EnumTargetAttackType", 1),
                "m_TargetPointTransform": None,
                "TargetPatrolPath": None,
                "TargetAttackPath": None,
                "TargetStartPath": None,
                "IsUseNav": t.get("IsUseNav", True),
                "IsPassTarget": t.get("IsPassTarget", False),
                "IsShowHitTip": t.get("IsShowHitTip", False),
                "OutlineDelayTime": t.get("OutlineDelayTime", 0.0),
            })
        areas.append({
            "m_AreaId": area.get("m_AreaId", 1),
            "m_IsCanDoSlowTime": area.get("m_IsCanDoSlowTime", True),
            "m_PlayerPointData": {
                "m_BlindageType": player.get("m_BlindageType", 0),
                "m_CarrierType": player.get("m_CarrierType", 0),
                "m_PassAreaType": player.get("m_PassAreaType", 0),
                "m_PlayerHidePointTransform": None,
                "VehiclePath": None,
            },
            "m_TargetPointDatas": targets,
            "m_LevelCameraSerializeData": {
                "m_xLimit": vec2(camera.get("m_xLimit"), [-10.0, 10.0]),
                "m_yLimit": vec2(camera.get("m_yLimit"), [-6.0, 6.0]),
                "m_ShootCamFov": camera.get("m_ShootCamFov", -1.0),
                "m_AimCamFov": camera.get("m_AimCamFov", -1.0),
            },
        })
    return {
        "m_ScenesAreaDatas": areas,
        "m_LevelId": layout.get("m_LevelId", 1),
        "m_StartCameraMovePath": None,
        "m_SceneOriginMgr": None,
    }


def get_level(store, key):
    layouts = store.get("m_LevelLayouts", [])
    for layout in layouts:
        if layout.get("m_LevelId", 1) == key:
            return layout
    return layouts[-1] if layouts else None


def layout_number(level_id, max_level_id):
    return ((min(level_id, max_level_id) - 1) % LAYOUTS_PER_THEME) + 1


def build_rows(assets):
    scenes = read_table(os.path.join(assets, "tables", "Scene.txt"), ["EnumName", "ScenePath"])
    levels = read_table(os.path.join(assets, "tables", "Level.txt"), ["SceneId", "SceneAreaId"])
    scene_by_id = {}
    for scene in scenes:
        scene_by_id.setdefault(scene["Id"], scene)
    stores = {}
    for scene in scene_by_id.values():
        path = os.path.join(assets, scene["ScenePath"])
        try:
            with open(path, encoding="utf-8") as f:
                document = json.load(f)
        except (OSError, ValueError) as e:
            raise RowsError(f"{scene['ScenePath']}: cannot be read ({e})")
        store = find_store(document.get("objects", []))
        if store is None:
            raise RowsError(f"{scene['ScenePath']}: no SceneLevelStore")
        stores[scene["Id"]] = store
    max_level = max((level["Id"] for level in levels), default=0)
    outputs = {}
    for theme in THEMES:
        chosen = {}
        for level in sorted(levels, key=lambda l: l["Id"]):
            scene = scene_by_id.get(int(level["SceneId"]))
            if scene is None or scene["EnumName"] != theme:
                continue
            number = layout_number(level["Id"], max_level)
            if number in chosen:
                continue
            layout = get_level(stores[scene["Id"]], int(level["SceneAreaId"]))
            if layout is None:
                raise RowsError(f"{scene['ScenePath']}: the store holds no layouts (level {level['Id']})")
            chosen[number] = layout
        lines = []
        for number in sorted(chosen):
            entry = {"LevelId": number, "LevelData": row_form(chosen[number])}
            lines.append(json.dumps(entry, separators=(",", ":"), ensure_ascii=False) + "\n")
        outputs[f"layouts/{theme}.txt"] = "".join(lines)
    return outputs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    try:
        outputs = build_rows(args.assets)
    except (RowsError, KeyError, ValueError, IndexError) as e:
        print(f"make-layout-rows: {e}", file=sys.stderr)
        return 1
    stale = []
    for asset, text in outputs.items():
        path = os.path.join(args.assets, asset)
        if args.check:
            try:
                with open(path, "rb") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != text.encode("utf-8"):
                stale.append(asset)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(text.encode("utf-8"))
    if stale:
        for asset in stale:
            print(f"make-layout-rows: {asset} differs from the scene files; run tools/make-layout-rows/make_layout_rows.py",
                  file=sys.stderr)
        return 1
    if not args.check:
        print(f"make-layout-rows: wrote {len(outputs)} theme row files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
