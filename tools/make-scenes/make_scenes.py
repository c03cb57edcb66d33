#!/usr/bin/env python3
"""Builds the level scene files assets/scenes/*.json from the compact descriptions in scenes/.

    make_scenes.py [--assets DIR] [--check]

It also writes the sniper camera rig, assets/scenes/rigs/SniperCamera.json (see camera_rig).

Each description names its scene, its look, a few pieces of scenery and the layouts played in
it. A layout is a start spot (origin, heading) and a row of areas; each area lists its targets as
[kind, distance, bearing], optionally followed by a stance and an options object: the spawn point
lies that many units from the area's player spot, turned by the bearing (degrees, + to the right)
from the spot's facing, on the ground or at the options' "height". Options: "path" (a patrol path
from the spawn point on through "to", a list of [distance, bearing, height], run in "time"
seconds) and "riders" (targets, [kind] or [kind, stance], that ride the target: they are attached
to it through a helicopter follower prop). A layout with a "ride" (a helicopter path of [right,
height, forward] points from the start spot, flown in "time" seconds) is played from the player's
helicopter: every area is a helicopter spot at the path's end. The script places the spots, a
low cover crate in front of every spot on the ground, the target spots with their markers, the
paths, the start camera path and the props of the layout with their registry (watch towers,
explosive containers, moored boats, tents and clouds), and refuses a description whose targets a
sniper could not see (closer than 40 or farther than 150, behind the spot, or with scenery in
the line of sight). A layout's "note" is free text for the person editing (which layouts
elsewhere must keep the same required targets, because levels share layout rows).

With --check nothing is written: the script exits 1 when a committed scene file differs from
what the descriptions give. Standard library only.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

TARGET_KINDS = {
    "None": 0, "Target1": 1, "Target2": 2, "Target3": 3, "Car_TechTruck": 4, "TargetDrum": 5,
    "TargetDrum2Kill": 6, "TargetCar": 7, "TargetCargo": 8, "TargetHelicopter": 9, "TargetHostage": 10,
    "TargetMoveCar": 11, "TargetArmsdealer": 12, "TargetOneal": 13, "TargetTattooGuy": 14, "TargetUAV": 15,
    "TargetUAVBomb": 16, "TargetHelicopterOneHit": 17, "TargetC4": 18, "TargetCoinBox": 19, "TargetBoat1": 20,
    "TargetBoat2": 21, "TargetHelicopterOneHitTake": 22,
}
STANCES = {"Stand": 1, "Crouch": 2, "Prone": 3}
POSES = {"None": 0, "Crouch": 1, "Stand": 2, "Prone": 3}

MIN_DISTANCE = 40.0
MAX_DISTANCE = 150.0
EYE_HEIGHT = 1.5
AIM_HEIGHT = 1.0
AREA_STEP = 25.0
COVER_SIZE = [2.0, 1.0, 0.6]
COVER_AHEAD = 1.5
# Where the shooter sits in the player's helicopter, in the helicopter's frame.
HELICOPTER_SEAT = [-0.1, -1.1, -0.45]
# The kinds whose spot marker says "required kill", as the level editor sets it.
REQUIRED_KILL_KINDS = {"Target1", "Target2", "Target3", "TargetArmsdealer", "TargetOneal", "TargetTattooGuy"}
OUTLINE_EFFECT = {"type": "TargetOutlineEffect",
                  "fields": {"m_Mode": "OutlineVisible", "m_Width": 3.0, "m_Color": [1.0, 0.45, 0.15, 1.0],
                             "m_MaskMaterial": {"name": "outline_mask", "shader": "Outline/Mask"},
                             "m_FillMaterial": {"name": "outline_fill", "shader": "Outline/Fill"}}}


class DescriptionError(Exception):
    pass


def r2(value):
    value = round(float(value), 2)
    return 0.0 if value == 0 else value


def vec(values):
    return [r2(v) for v in values]


def direction(yaw_degrees):
    # +Y yaw turns +Z toward +X.
    a = math.radians(yaw_degrees)
    return math.sin(a), math.cos(a)


# The surface texture each material lays over its colour (assets/textures/surfaces/, drawn by
# ../../assets/textures/generate.py): texture, units per tile, strength.
SURFACES = {
    "sand": ("surfaces/sand", 6.0, 0.55), "snow": ("surfaces/snow", 8.0, 0.6),
    "building": ("surfaces/concrete", 4.0, 0.5), "rock": ("surfaces/rock", 5.0, 0.7),
    "water": ("surfaces/water", 6.0, 0.6), "crate": ("surfaces/wood", 1.5, 0.7),
    "wood": ("surfaces/wood", 1.5, 0.7), "container": ("surfaces/metal", 2.5, 0.6),
    "iron": ("surfaces/metal", 2.5, 0.6),
}


def material(name, color, surface=None):
    out = {"name": name, "shader": "Standard", "colors": {"_Color": color}}
    texture = SURFACES.get(surface or name)
    if texture:
        out["floats"] = {"_DetailTile": texture[1], "_DetailStrength": texture[2]}
        out["textures"] = {"_DetailTex": texture[0]}
    return out


def box_object(obj_id, name, position, size, color, layer, tag=None, yaw=0.0, material_name=None):
    obj = {"id": obj_id, "name": name, "layer": layer}
    if tag:
        obj["tag"] = tag
    obj["position"] = vec(position)
    if yaw:
        obj["rotation"] = [0.0, r2(yaw), 0.0]
    obj["components"] = [
        {"type": "MeshRenderer", "fields": {"mesh": {"primitive": "box", "size": vec(size)},
                                            "materials": [material(material_name or name.lower(), color)]}},
        {"type": "BoxCollider", "fields": {"size": vec(size)}},
    ]
    return obj


def rigid_part(obj_id, name, position, size, color, layer, tag, yaw=0.0, material_name=None, mass=20.0, roll=0.0,
               collider=True):
    """A loose prop part: a box with a kinematic body, held until its prop lets it go. Without
    collider the box's collider starts off (its prop switches it on when it frees the part)."""
    part = box_object(obj_id, name, position, size, color, layer, tag, yaw, material_name)
    if not collider:
        part["components"][1]["enabled"] = False
    if roll:
        part["rotation"] = [0.0, r2(yaw), r2(roll)]
    part["components"].append({"type": "Rigidbody", "fields": {"mass": mass, "isKinematic": True, "useGravity": False}})
    return part


def ref(obj_id):
    return {"ref": obj_id}


def rotate_local(offset, yaw_degrees):
    """An offset [right, up, forward] of a frame turned by the yaw, in world axes."""
    rx, rz = direction(yaw_degrees + 90.0)
    fx, fz = direction(yaw_degrees)
    return [offset[0] * rx + offset[2] * fx, offset[1], offset[0] * rz + offset[2] * fz]


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz)) % 360.0


def path_object(obj_id, name, points, seconds, position=None, yaw=0.0, ease=0, attack=0):
    """A patrol or ride path; each waypoint faces along its segment (the last along the one before)."""
    waypoints = []
    for i, point in enumerate(points):
        a, b = (points[i], points[i + 1]) if i + 1 < len(points) else (points[i - 1], points[i])
        waypoints.append({"startAreaIndex": 0, "position": vec(point), "rollX": 0.0,
                          "rollY": r2(yaw_of(b[0] - a[0], b[2] - a[2]) if len(points) > 1 else 0.0), "rollZ": 0.0})
    obj = {"id": obj_id, "name": name}
    if position is not None:
        obj["position"] = vec(position)
        if yaw:
            obj["rotation"] = [0.0, r2(yaw), 0.0]
    obj["components"] = [{"type": "SmoothSplinePath",
                          "fields": {"m_Looped": False, "IsStartFollow": False, "AnimationTime": r2(seconds),
                                     "AttackPosIndex": attack, "m_TweenEase": ease, "m_Waypoints": waypoints}}]
    return obj


def sun_object(render):
    """The scene's sun: a directional light turned to shine along the look's sun direction."""
    dx, dy, dz = render["sunDirection"]
    length = math.sqrt(dx * dx + dy * dy + dz * dz)
    pitch = math.degrees(math.asin(-dy / length))
    yaw = math.degrees(math.atan2(dx, dz))
    return {
        "id": "sun", "name": "Sun", "position": [0.0, 50.0, 0.0], "rotation": [r2(pitch), r2(yaw), 0.0],
        "components": [{"type": "Light", "fields": {"type": "Directional", "color": vec(render["sunColor"]),
                                                    "intensity": r2(render["sunIntensity"])}}],
    }


def lighting_profile(render):
    """The lighting the level applies on entry: the look's fog, a flat ambient, its sky and its sun."""
    ambient = vec(render["ambientColor"])
    return {
        "m_FogOn": render["fogEnabled"],
        "m_FogNear": r2(render["fogStart"]),
        "m_FogFar": r2(render["fogEnd"]),
        "m_FogKind": render["fogMode"],
        "m_FogTint": vec(render["fogColor"]),
        "m_FogThickness": r2(render.get("fogDensity", 0.01)),
        "m_AmbientKind": "Flat",
        "m_AmbientTop": vec(render["skyColor"]),
        "m_AmbientMiddle": ambient,
        "m_AmbientBottom": ambient,
        "m_AmbientStrength": r2(render["ambientIntensity"]),
        "m_AmbientTint": ambient,
        "m_SkyMaterial": {"name": "sky", "shader": "Skybox", "renderQueue": 1000,
                          "colors": {"_Color": vec(render["skyColor"])}},
        "m_SunLight": {"ref": "sun"},
        "m_ReflectionStrength": 1.0,
        "m_ReflectionBounceCount": 1,
        "m_ReflectionSource": "Skybox",
    }


class Obstacles:
    """Boxes that block a line of sight (centre, half size, yaw)."""

    def __init__(self):
        self.boxes = []

    def add(self, name, position, size, yaw=0.0):
        half = [s / 2.0 for s in size]
        self.boxes.append((name, position, half, yaw))

    def blocker(self, start, end):
        for name, centre, half, yaw in self.boxes:
            if segment_hits_box(start, end, centre, half, yaw):
                return name
        return None


def segment_hits_box(start, end, centre, half, yaw):
    # Into the box's frame (yaw about +Y), then a slab test.
    a = math.radians(-yaw)
    ca, sa = math.cos(a), math.sin(a)

    def local(p):
        x, y, z = p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]
        return [x * ca + z * sa, y, -x * sa + z * ca]

    p0, p1 = local(start), local(end)
    t0, t1 = 0.0, 1.0
    for i in range(3):
        d = p1[i] - p0[i]
        if abs(d) < 1e-9:
            if p0[i] < -half[i] or p0[i] > half[i]:
                return False
            continue
        ta, tb = (-half[i] - p0[i]) / d, (half[i] - p0[i]) / d
        if ta > tb:
            ta, tb = tb, ta
        t0, t1 = max(t0, ta), min(t1, tb)
        if t0 > t1:
            return False
    return True


class SceneBuilder:
    def __init__(self, desc, source):
        self.desc = desc
        self.source = source
        self.obstacles = Obstacles()
        self.objects = []
        # Checked once every piece of scenery, prop and cover crate is known.
        self.sight_lines = []

    def fail(self, message):
        raise DescriptionError(f"{self.source}: {message}")

    def build(self):
        d = self.desc
        look = d["look"]
        environment = {"id": "environment", "name": "Environment", "children": []}
        ground = d.get("ground", [800, 800])
        environment["children"].append({
            "id": "ground", "name": "Ground", "layer": "Terrain",
            "components": [
                {"type": "MeshRenderer", "fields": {"mesh": {"primitive": "plane", "size": vec(ground)},
                                                    "materials": [material("ground", look["ground"], look.get("surface", "sand"))]}},
                {"type": "BoxCollider", "fields": {"size": [r2(ground[0]), 1.0, r2(ground[1])], "center": [0.0, -0.5, 0.0]}},
            ],
        })
        for index, piece in enumerate(d.get("scenery", [])):
            environment["children"].append(self.scenery(index, piece, look))
        self.objects.append(environment)

        layouts_root = {"id": "layouts", "name": "Layouts", "children": []}
        records = []
        for layout in d["layouts"]:
            node, record = self.layout(layout, look)
            layouts_root["children"].append(node)
            records.append(record)
        self.objects.append(layouts_root)
        for where, eye, point in self.sight_lines:
            blocker = self.obstacles.blocker(eye, point)
            if blocker:
                self.fail(f"{where}: the {blocker} hides it from the player spot")
        self.objects.append(sun_object(look["render"]))
        self.objects.append({
            "id": "store", "name": "SceneLevelStore",
            "components": [{"type": "SceneLevelStore",
                            "fields": {"m_StoredSceneTitle": d["title"], "m_LevelLayouts": records}},
                           {"type": "LevelLightingProfile", "fields": lighting_profile(look["render"])}],
        })
        return {
            "format": "sniper.scene",
            "version": 1,
            "renderSettings": look["render"],
            "objects": self.objects,
        }

    def scenery(self, index, piece, look):
        kind = piece["kind"]
        at = piece["at"]
        yaw = piece.get("yaw", 0.0)
        if kind == "pond":
            size = [piece["size"][0], 0.4, piece["size"][1]]
            position = [at[0], 0.2, at[1]]
            self.obstacles.add(f"pond {index}", position, size, yaw)
            return box_object(f"pond{index}", f"Pond{index}", position, size, look["water"], "Water", "Water", yaw, "water")
        styles = {
            "building": ("Building", "Stone", look["stone"]),
            "container": ("Prop", "Iron", look["iron"]),
            "crate": ("Prop", "Wood", look["wood"]),
            "rock": ("Terrain", "Stone", look["rock"]),
        }
        if kind not in styles:
            self.fail(f"scenery {index}: unknown kind '{kind}'")
        layer, tag, color = styles[kind]
        size = piece["size"]
        position = [at[0], size[1] / 2.0, at[1]]
        self.obstacles.add(f"{kind} {index}", position, size, yaw)
        name = f"{kind.capitalize()}{index}"
        return box_object(f"{kind}{index}", name, position, size, color, layer, tag, yaw, kind)

    def layout(self, layout, look):
        lid = layout["id"]
        prefix = f"L{lid}"
        ox, oz = layout["origin"]
        heading = layout.get("heading", 0.0)
        side_x, side_z = direction(heading + 90.0)
        node = {"id": prefix.lower(), "name": f"Layout{lid}", "children": []}
        props = {"id": f"{prefix.lower()}_props", "name": "Props", "children": []}
        for index, tower in enumerate(layout.get("towers", [])):
            props["children"].append(self.tower(prefix, index, tower, look))
        for index, container in enumerate(layout.get("explosiveContainers", [])):
            props["children"].append(self.explosive_container(prefix, index, container, look))
        for index, boat in enumerate(layout.get("boats", [])):
            props["children"].append(self.moored_boat(prefix, index, boat, look))
        for index, tent in enumerate(layout.get("tents", [])):
            props["children"].append(self.tent(prefix, index, tent, look))
        for index, cloud in enumerate(layout.get("clouds", [])):
            props["children"].append(self.cloud(prefix, index, cloud))
        ride = self.ride(prefix, layout, [ox, 0.0, oz], heading) if "ride" in layout else None
        if ride is not None:
            node["children"].append(ride["path"])
        self.followers = []
        areas = []
        for index, area in enumerate(layout["areas"]):
            turn = area.get("turn", 0.0)
            facing = heading + turn
            step = area.get("step", index * AREA_STEP)
            spot = [ox + side_x * step, area.get("height", 0.0), oz + side_z * step]
            if ride is not None and index > 0:
                spot = ride["spot"]
            area_node, record = self.area(prefix, index, area, spot, facing, look, ride)
            node["children"].append(area_node)
            areas.append(record)
        if len(areas) < 2:
            self.fail(f"layout {lid}: a layout needs a start area and at least one area with targets")
        props["children"].extend(self.followers)
        camera = self.camera_path(prefix, layout, areas_spots=[n for n in node["children"] if n["name"].startswith("Area")],
                                  ride=ride, heading=heading)
        node["children"].append(camera)
        if props["children"]:
            props["components"] = [{"type": "ScenePropRegistry",
                                    "fields": {"m_Props": [ref(child["id"]) for child in props["children"]]}}]
        node["children"].append(props)
        record = {
            "m_ScenesAreaDatas": areas,
            "m_LevelId": lid,
            "m_StartCameraMovePath": {"ref": camera["id"]},
            "m_SceneOriginMgr": {"ref": props["id"]},
        }
        return node, record

    def ride(self, prefix, layout, start, heading):
        """The player helicopter's path from the start spot and the spot its passenger shoots from."""
        ride = layout["ride"]
        points = [[float(v) for v in p] for p in ride["points"]]
        if len(points) < 2:
            self.fail(f"{prefix}: a ride needs at least two points")
        end, before = points[-1], points[-2]
        hover = [start[i] + rotate_local(end, heading)[i] for i in range(3)]
        hover_yaw = heading + yaw_of(end[0] - before[0], end[2] - before[2])
        seat = rotate_local(HELICOPTER_SEAT, hover_yaw)
        spot = [hover[i] + seat[i] for i in range(3)]
        path = path_object(f"{prefix.lower()}_ride", "RidePath", points, ride.get("time", 10.0), start, heading % 360.0)
        return {"path": path, "spot": spot}

    def parse_target(self, where, entry):
        kind, distance, bearing = entry[0], float(entry[1]), float(entry[2])
        stance, options = "Stand", {}
        for extra in entry[3:]:
            if isinstance(extra, str):
                stance = extra
            elif isinstance(extra, dict):
                options = extra
            else:
                self.fail(f"{where}: expected a stance or an options object, not {extra!r}")
        if kind not in TARGET_KINDS or kind == "None":
            self.fail(f"{where}: unknown target kind '{kind}'")
        if stance not in STANCES:
            self.fail(f"{where}: unknown stance '{stance}'")
        unknown = set(options) - {"height", "path", "riders"}
        if unknown:
            self.fail(f"{where}: unknown options {sorted(unknown)}")
        return kind, distance, bearing, stance, options

    def check_placement(self, where, distance, bearing):
        if not MIN_DISTANCE <= distance <= MAX_DISTANCE:
            self.fail(f"{where}: distance {distance} is outside {MIN_DISTANCE}..{MAX_DISTANCE}")
        if abs(bearing) >= 60.0:
            self.fail(f"{where}: bearing {bearing} is not in front of the spot")

    def area(self, prefix, index, area, spot, facing, look, ride):
        aid = f"{prefix.lower()}_a{index}"
        fx, fz = direction(facing)
        pose = area.get("pose", "Crouch")
        if pose not in POSES:
            self.fail(f"{prefix} area {index}: unknown pose '{pose}'")
        carrier_kind = 1 if ride is not None else 0
        # The spot is the shooter's eye: the scope looks from it, the body stands below it.
        # (A helicopter seat keeps the shooter at the spot.)
        eye_spot = [spot[0], spot[1] + (EYE_HEIGHT if ride is None else 0.0), spot[2]]
        spot_node = {"id": f"{aid}_spot", "name": "PlayerSpot", "position": vec(eye_spot), "rotation": [0.0, r2(facing % 360.0), 0.0],
                     "components": [{"type": "SceneShooterSpot", "fields": {
                         "m_SpotCoverPose": POSES[pose], "m_SpotCarrier": carrier_kind,
                         "m_SpotPassPose": POSES[area.get("passPose", "Stand")],
                         "m_SpotVehiclePath": ref(ride["path"]["id"]) if ride is not None and index == 0 else None}}]}
        children = [spot_node]
        eye = [spot[0], spot[1] + EYE_HEIGHT, spot[2]]
        if ride is None:
            cover_pos = [spot[0] + fx * COVER_AHEAD, spot[1] + COVER_SIZE[1] / 2.0, spot[2] + fz * COVER_AHEAD]
            children.append(box_object(f"{aid}_cover", "Cover", cover_pos, COVER_SIZE, look["wood"], "Prop", "Wood", facing % 360.0, "crate"))
            self.obstacles.add(f"cover of {prefix} area {index}", cover_pos, COVER_SIZE, facing)

        def place(distance, bearing, height):
            tx, tz = direction(facing + bearing)
            return [spot[0] + tx * distance, height, spot[2] + tz * distance]

        targets = []
        bearings = []
        number = 0

        def spawn(kind, stance, point, where, yaw, patrol=None):
            nonlocal number
            number += 1
            tid = f"{aid}_t{number}"
            self.sight_lines.append((where, eye, [point[0], point[1] + AIM_HEIGHT, point[2]]))
            required = kind in REQUIRED_KILL_KINDS
            children.append({"id": tid, "name": f"TargetSpot{number}", "position": vec(point),
                             "rotation": [0.0, r2(yaw % 360.0), 0.0],
                             "components": [{"type": "SceneTargetSpot", "fields": {
                                 "m_SpotKind": TARGET_KINDS[kind], "m_SpotStance": STANCES[stance],
                                 "m_SpotRequiredKill": required, "m_SpotPatrolPath": ref(patrol) if patrol else None,
                                 "m_SpotAttackPath": None, "m_SpotStartPath": None, "m_SpotUseNav": patrol is None,
                                 "m_SpotShowHitTip": False, "m_CheckedKind": TARGET_KINDS[kind]}}]})
            targets.append({
                "m_PointId": number,
                "m_EnumTargetType": TARGET_KINDS[kind],
                "m_EnumTargetAttackType": STANCES[stance],
                "m_TargetPointTransform": {"ref": tid},
                "TargetPatrolPath": ref(patrol) if patrol else None,
                "TargetAttackPath": None,
                "TargetStartPath": None,
                "IsUseNav": patrol is None,
                "IsPassTarget": False,
                "IsShowHitTip": False,
                "OutlineDelayTime": 0.0,
            })
            return tid

        for entry_number, entry in enumerate(area.get("targets", []), start=1):
            where = f"{prefix} area {index} target {entry_number}"
            kind, distance, bearing, stance, options = self.parse_target(where, entry)
            self.check_placement(where, distance, bearing)
            bearings.append(bearing)
            point = place(distance, bearing, float(options.get("height", 0.0)))
            patrol = None
            if "path" in options:
                route = options["path"]
                points = [point]
                for leg, (d, b, h) in enumerate(route.get("to", []), start=1):
                    self.check_placement(f"{where} path point {leg}", float(d), float(b))
                    bearings.append(float(b))
                    points.append(place(float(d), float(b), float(h)))
                    self.sight_lines.append((f"{where} path point {leg}", eye,
                                             [points[-1][0], points[-1][1] + AIM_HEIGHT, points[-1][2]]))
                patrol = f"{aid}_p{entry_number}"
                children.append(path_object(patrol, f"PatrolPath{entry_number}", points, route.get("time", 10.0),
                                            ease=route.get("ease", 0)))
            # A spot faces the shooter; a path's spot faces along the path.
            yaw = facing + bearing + 180.0
            if patrol is not None and len(children[-1]["components"][0]["fields"]["m_Waypoints"]) > 1:
                yaw = children[-1]["components"][0]["fields"]["m_Waypoints"][0]["rollY"]
            carrier = spawn(kind, stance, point, where, yaw, patrol)
            riders = []
            for rider_number, rider in enumerate(options.get("riders", []), start=1):
                rider_kind = rider[0]
                rider_stance = rider[1] if len(rider) > 1 else "Stand"
                rider_where = f"{where} rider {rider_number}"
                if rider_kind not in TARGET_KINDS or rider_kind == "None":
                    self.fail(f"{rider_where}: unknown target kind '{rider_kind}'")
                if rider_stance not in STANCES:
                    self.fail(f"{rider_where}: unknown stance '{rider_stance}'")
                riders.append(spawn(rider_kind, rider_stance, point, rider_where, facing + bearing + 180.0))
            if riders:
                self.followers.append({
                    "id": f"{aid}_follower{entry_number}", "name": str(index),
                    "components": [{"type": "SceneHelicopterFollower", "fields": {
                        "m_ExcuteWaveNum": min(index, 3), "m_HelicopterSpot": ref(carrier),
                        "m_RiderSpots": [ref(r) for r in riders]}}]})
        x_limit = [-10.0, 10.0]
        y_limit = [-6.0, 6.0]
        if bearings:
            x_limit = [min(-10.0, math.floor(min(bearings)) - 5.0), max(10.0, math.ceil(max(bearings)) + 5.0)]
        # Looked down on from a helicopter (or up at one), the scope must pitch that far.
        pitches = [math.degrees(math.atan2(eye[1] - (p[1] + AIM_HEIGHT), math.hypot(p[0] - eye[0], p[2] - eye[2])))
                   for where, line_eye, p in self.sight_lines if line_eye is eye]
        if pitches:
            y_limit = [min(-6.0, -math.ceil(-min(pitches)) - 4.0), max(6.0, math.ceil(max(pitches)) + 4.0)]
        if any(f["name"] == str(index) for f in self.followers):
            # The scope turns after a carrier with riders: the other targets may lie the whole
            # spread of the area away from it, and above or below it.
            spread = math.ceil(max(bearings) - min(bearings)) + 5.0
            x_limit = [-spread, spread]
            y_limit = [min(y_limit[0], -12.0), max(y_limit[1], 12.0)]
        camera = area.get("camera", {})
        record = {
            "m_AreaId": index,
            "m_IsCanDoSlowTime": area.get("slowTime", True),
            "m_PlayerPointData": {
                "m_BlindageType": POSES[pose],
                "m_CarrierType": carrier_kind,
                "m_PassAreaType": POSES[area.get("passPose", "Stand")],
                "m_PlayerHidePointTransform": {"ref": f"{aid}_spot"},
                "VehiclePath": ref(ride["path"]["id"]) if ride is not None and index == 0 else None,
            },
            "m_TargetPointDatas": targets,
            "m_LevelCameraSerializeData": {
                "m_xLimit": vec(camera.get("x", x_limit)),
                "m_yLimit": vec(camera.get("y", y_limit)),
                "m_ShootCamFov": r2(camera.get("shootFov", -1.0)),
                "m_AimCamFov": r2(camera.get("aimFov", -1.0)),
            },
        }
        return {"id": aid, "name": f"Area{index}", "children": children}, record

    def camera_path(self, prefix, layout, areas_spots, ride=None, heading=0.0):
        # Opens high over the first area's targets and comes down behind the start spot; in a
        # ridden layout it comes down behind the helicopter's hover, facing the way it looks.
        first_targets = [c["position"] for c in areas_spots[1]["children"] if c["name"].startswith("TargetSpot")]
        start = areas_spots[0]["children"][0]
        sx, sy, sz = start["position"]
        sy -= EYE_HEIGHT
        fx, fz = direction(start["rotation"][1])
        if first_targets:
            cx = sum(p[0] for p in first_targets) / len(first_targets)
            cz = sum(p[2] for p in first_targets) / len(first_targets)
        else:
            cx, cz = sx + fx * 80.0, sz + fz * 80.0
        roll = [0.0, 0.0]
        if ride is not None:
            hx, hy, hz = ride["spot"]
            hfx, hfz = direction(heading)
            sx, sy, sz, fx, fz = hx, hy + 2.0, hz, hfx, hfz
            roll = [8.0, r2(heading % 360.0)]
        points = [
            [cx, 45.0, cz],
            [(cx + sx) / 2.0, 25.0 + (sy if ride is not None else 0.0), (cz + sz) / 2.0],
            [sx - fx * 4.0, sy + 3.0, sz - fz * 4.0],
        ]
        waypoints = [{"startAreaIndex": 0, "position": vec(p), "rollX": roll[0], "rollY": roll[1], "rollZ": 0.0}
                     for p in points]
        return {
            "id": f"{prefix.lower()}_camera", "name": "StartCameraPath",
            "components": [{"type": "SmoothSplinePath",
                            "fields": {"m_Looped": False, "IsStartFollow": False, "AnimationTime": 4.0,
                                       "AttackPosIndex": 0, "m_Waypoints": waypoints}}],
        }

    def tower(self, prefix, index, tower, look):
        """A watch tower: legs, platform, posts and roof that fall when it collapses, the parapet as
        its outlined hit box, a lamp that goes out, and the anchor of its marker."""
        tid = f"{prefix.lower()}_tower{index}"
        at = tower["at"]
        height = tower.get("height", 10.0)
        wave = tower.get("wave", 1)
        causes = {"None": 0, "Gun": 1, "Explode": 2}
        cause = tower.get("cause", "Gun")
        if cause not in causes:
            self.fail(f"{prefix} tower {index}: unknown collapse cause '{cause}'")
        if not 0 <= wave <= 3:
            self.fail(f"{prefix} tower {index}: wave {wave} is outside 0..3")
        wood = look["wood"]
        parts = []
        for n, (dx, dz) in enumerate([(-1.8, -1.8), (1.8, -1.8), (-1.8, 1.8), (1.8, 1.8)]):
            parts.append(rigid_part(f"{tid}_leg{n}", f"Leg{n}", [dx, height / 2.0, dz], [0.35, height, 0.35], wood,
                                    "Prop", "Wood", 0.0, "wood", 30.0, collider=False))
        parts.append(rigid_part(f"{tid}_platform", "Platform", [0.0, height + 0.15, 0.0], [4.6, 0.3, 4.6], wood,
                                "Prop", "Wood", 0.0, "wood", 60.0, collider=False))
        for n, (dx, dz) in enumerate([(-2.1, -2.1), (2.1, -2.1), (-2.1, 2.1), (2.1, 2.1)]):
            parts.append(rigid_part(f"{tid}_post{n}", f"Post{n}", [dx, height + 1.6, dz], [0.2, 2.6, 0.2], wood,
                                    "Prop", "Wood", 0.0, "wood", 8.0, collider=False))
        parts.append(rigid_part(f"{tid}_roof", "Roof", [0.0, height + 3.05, 0.0], [5.2, 0.3, 5.2], look["iron"],
                                "Prop", "Iron", 0.0, "iron", 40.0, collider=False))
        parapet_color = [min(1.0, c * 1.25) for c in wood[:3]] + [1.0]
        hit_box = box_object(f"{tid}_cabin", "Cabin", [0.0, height + 0.85, 0.0], [4.4, 1.1, 4.4], parapet_color, "Prop",
                             "TowerHitBox", 0.0, "parapet")
        hit_box["components"].extend([
            {"type": "SceneTowerHitBox", "fields": {"m_Tower": ref(tid), "m_Outline": ref(f"{tid}_cabin")}},
            OUTLINE_EFFECT,
            {"type": "OutlineTarget", "fields": {
                "m_NormalMaterial": material("parapet", parapet_color),
                "m_DayMaterial": material("parapet_day", [1.0, 0.7, 0.35, 1.0]),
                "m_NightMaterial": material("parapet_night", [0.55, 1.0, 0.55, 1.0]),
                "m_MeshOutline": ref(f"{tid}_cabin")}},
        ])
        lamp = {"id": f"{tid}_lamp", "name": "Lamp", "position": [0.0, r2(height + 2.5), 2.2],
                "components": [{"type": "MeshRenderer", "fields": {
                    "mesh": {"primitive": "sphere", "radius": 0.3, "segments": 10, "rings": 6},
                    "materials": [{"name": "lamp", "shader": "Unlit/Color", "colors": {"_Color": [1.0, 0.9, 0.55, 1.0]}}]}}]}
        marker = {"id": f"{tid}_marker", "name": "MarkerAnchor", "position": [0.0, r2(height + 4.5), 0.0]}
        blast = {"id": f"{tid}_blast", "name": "BlastCenter", "position": [0.0, r2(height / 2.0), 0.0]}
        self.obstacles.add(f"tower {prefix} {index}", [at[0], (height + 3.2) / 2.0, at[1]], [4.6, height + 3.2, 4.6])
        return {"id": tid, "name": f"WatchTower{index}", "position": [r2(at[0]), 0.0, r2(at[1])],
                "components": [{"type": "SceneWatchTower", "fields": {
                    "m_ExcuteWaveNum": wave, "m_BlastCenter": ref(blast["id"]), "m_CollapseCause": causes[cause],
                    "m_HitBox": ref(hit_box["id"]), "m_MarkerAnchor": ref(marker["id"]), "m_HitObject": ref(lamp["id"]),
                    "m_Parts": [ref(part["id"]) for part in parts]}}],
                "children": parts + [hit_box, lamp, marker, blast]}

    def moored_boat(self, prefix, index, boat, look):
        """A boat tied up by the shore: its hull, deckhouse and mast are thrown about by every
        explosion of the level (light, so the prop's one-step push shows)."""
        bid = f"{prefix.lower()}_boat{index}"
        at = boat["at"]
        yaw = boat.get("yaw", 0.0)
        height = boat.get("height", 0.4)
        hull = [0.55, 0.5, 0.45, 1.0]
        parts = [
            # A hair apart from each other and from the water: held parts that touch cost contacts.
            rigid_part(f"{bid}_hull", "Hull", [0.0, 0.42, 0.0], [2.4, 0.8, 6.0], hull, "Prop", "Wood", 0.0, "boat_hull", 1.5),
            rigid_part(f"{bid}_deckhouse", "Deckhouse", [0.0, 1.34, -0.8], [1.6, 1.0, 1.8], [0.85, 0.85, 0.8, 1.0], "Prop",
                       "Wood", 0.0, "boat_house", 1.0),
            rigid_part(f"{bid}_mast", "Mast", [0.0, 2.36, 0.8], [0.15, 2.8, 0.15], look["wood"], "Prop", "Wood", 0.0,
                       "wood", 0.5),
        ]
        blast = {"id": f"{bid}_blast", "name": "BlastCenter", "position": [0.0, -1.0, 0.0]}
        self.obstacles.add(f"boat {prefix} {index}", [at[0], height + 1.0, at[1]], [2.4, 2.0, 6.0], yaw)
        obj = {"id": bid, "name": f"MooredBoat{index}", "position": [r2(at[0]), r2(height), r2(at[1])]}
        if yaw:
            obj["rotation"] = [0.0, r2(yaw), 0.0]
        obj["components"] = [{"type": "ExplodingBoatProp", "fields": {
            "m_PartBodies": [ref(p["id"]) for p in parts], "m_PartBoxes": [], "m_BlastCenter": ref(blast["id"])}}]
        obj["children"] = parts + [blast]
        return obj

    def tent(self, prefix, index, tent, look):
        """A tent that falls in when something runs into it or a blast goes off in its wave; its
        trip volume sits on a layer the aim does not see."""
        tid = f"{prefix.lower()}_tent{index}"
        at = tent["at"]
        yaw = tent.get("yaw", 0.0)
        canvas = tent.get("color", [0.55, 0.5, 0.36, 1.0])
        parts = [
            rigid_part(f"{tid}_left", "LeftPanel", [-1.05, 1.1, 0.0], [0.08, 2.6, 4.0], canvas, "Prop", "Wood", 0.0,
                       "canvas", 6.0, -35.0, False),
            rigid_part(f"{tid}_right", "RightPanel", [1.05, 1.1, 0.0], [0.08, 2.6, 4.0], canvas, "Prop", "Wood", 0.0,
                       "canvas", 6.0, 35.0, False),
            rigid_part(f"{tid}_pole", "Pole", [0.0, 1.1, 0.0], [0.1, 2.2, 0.1], look["wood"], "Prop", "Wood", 0.0, "wood", 3.0, collider=False),
        ]
        obj = {"id": tid, "name": f"Tent{index}", "layer": "Obstacle", "position": [r2(at[0]), 0.0, r2(at[1])]}
        if yaw:
            obj["rotation"] = [0.0, r2(yaw), 0.0]
        obj["components"] = [
            {"type": "BoxCollider", "fields": {"size": [3.0, 2.4, 4.2], "center": [0.0, 1.2, 0.0], "isTrigger": True}},
            {"type": "ExplodingTentProp", "fields": {"m_ExcuteWaveNum": tent.get("wave", 1),
                                                     "m_Parts": [ref(p["id"]) for p in parts], "m_TripCollider": ref(tid)}},
        ]
        obj["children"] = parts
        self.obstacles.add(f"tent {prefix} {index}", [at[0], 1.2, at[1]], [2.6, 2.4, 4.0], yaw)
        return obj

    def cloud(self, prefix, index, cloud):
        """A bank of cloud over the start of the level, taken away while the level is played."""
        cid = f"{prefix.lower()}_cloud{index}"
        at = cloud["at"]
        puffs = []
        for n, (dx, dy, dz, radius) in enumerate([(0, 0, 0, 9), (10, -2, 3, 7), (-9, -1, -2, 8), (4, 3, -6, 6)]):
            puffs.append({"id": f"{cid}_puff{n}", "name": "Puff", "position": [float(dx), float(dy), float(dz)],
                          "components": [{"type": "MeshRenderer", "fields": {
                              "mesh": {"primitive": "sphere", "radius": float(radius), "segments": 12, "rings": 8},
                              "materials": [material("cloud", [0.96, 0.97, 1.0, 1.0])], "castShadows": False}}]})
        return {"id": cid, "name": f"Cloud{index}", "position": [r2(at[0]), r2(cloud.get("height", 70.0)), r2(at[1])],
                "components": [{"type": "AreaCloudEffect", "fields": {}}], "children": puffs}

    def explosive_container(self, prefix, index, container, look):
        # Loose panels around a blast centre; the level's prop components push them about.
        cid = f"{prefix.lower()}_container{index}"
        at = container["at"]
        yaw = container.get("yaw", 0.0)
        parts = []
        for n, (position, size) in enumerate([([0.0, 1.3, 1.15], [6.0, 2.6, 0.1]), ([0.0, 1.3, -1.15], [6.0, 2.6, 0.1]),
                                              ([0.0, 2.55, 0.0], [6.0, 0.1, 2.4]), ([2.95, 1.3, 0.0], [0.1, 2.6, 2.4])]):
            part = box_object(f"{cid}_part{n}", f"Part{n}", position, size, look["iron"], "Prop", "Iron", 0.0, "iron")
            part["components"].append({"type": "Rigidbody", "fields": {"mass": 20.0, "isKinematic": True, "useGravity": False}})
            parts.append(part)
        blast = {"id": f"{cid}_blast", "name": "BlastCenter", "position": [-1.0, 0.5, 0.0]}
        self.obstacles.add(f"container {prefix} {index}", [at[0], 1.3, at[1]], [6.0, 2.6, 2.4], yaw)
        obj = {"id": cid, "name": f"ExplosiveContainer{index}", "position": [r2(at[0]), 0.0, r2(at[1])]}
        if yaw:
            obj["rotation"] = [0.0, r2(yaw), 0.0]
        obj["components"] = [{"type": "ExplodingContainerProp", "fields": {
            "m_PartBodies": [ref(p["id"]) for p in parts], "m_PartBoxes": [], "m_BlastCenter": ref(blast["id"])}}]
        obj["children"] = parts + [blast]
        return obj


# The sniper camera rig: one per game, loaded into the world at start-up and bound to each level
# as it starts (it places itself at the level's spots). It lives outside the level scenes because
# its components belong to the level layer, while the scene files are also read by tools and
# tests that only know the engine's and the layout's component types.
RIG_ASSET = "scenes/rigs/SniperCamera.json"
OVERVIEW_LENS = {"fieldOfView": 50.0, "near": 0.3, "far": 2000.0}
# The scope draws a round lens as wide as the shorter side of the window.
SCOPE_LENS = {"fieldOfView": 20.0, "near": 0.3, "far": 1500.0, "lensRadius": 1.0}
# Above the spot: a crouching shooter's eye.
EYE_HEIGHT = 1.4

def engine_layers():
    with open(os.path.join(HERE, "..", "..", "assets", "config", "engine.json"), encoding="utf-8") as f:
        return json.load(f)["layers"]



def camera_rig():
    def ref(obj_id):
        return {"ref": obj_id}

    def virtual_camera(obj_id, name, priority):
        fields = {"priority": priority}
        fields.update(OVERVIEW_LENS)
        fields["followOffset"] = [0.0, 0.0, 0.0]
        return {"id": obj_id, "name": name, "active": False, "components": [{"type": "VirtualCamera", "fields": fields}]}

    # The scope looks from the shooter's eye and never sees the shooter's own body (nor the menu's
    # showroom).
    scope_fields = dict(SCOPE_LENS)
    scope_fields["cullingMask"] = [layer for layer in engine_layers() if layer not in ("Player", "Showroom", "GunPart")]
    # The night-vision filter sits on the scope camera, off until the rig binds a night level.
    night_vision = {"type": "ScopeNightVisionFilter", "enabled": False,
                    "fields": {"m_FilterMaterial": {"shader": "ScopeNightVision", "name": "ScopeNightVision"}}}
    scope = {"id": "scope_camera", "name": "ScopeCamera", "active": False,
             "components": [{"type": "Camera", "fields": scope_fields}, night_vision]}
    pivot = {"id": "aim_pivot", "name": "AimPivot", "position": [0.0, EYE_HEIGHT, 0.0], "children": [scope]}
    rig = {
        "id": "sniper_camera", "name": "SniperCamera",
        "components": [{"type": "SniperCameraController", "fields": {
            "m_OverviewCamera": ref("overview_camera"),
            "m_ScopeCamera": ref("scope_camera"),
            "m_AimPivot": ref("aim_pivot"),
            "m_RigRoot": ref("sniper_camera"),
            "m_FocusTarget": None,
            "m_SavedFocusTarget": None,
            "m_MoveTarget": ref("camera_move_target"),
            "m_CameraBrain": ref("overview_camera"),
            "m_FollowCam": ref("follow_camera"),
            "m_CinematicCam": ref("cinematic_camera"),
            "m_NightVisionFilter": ref("scope_camera"),
        }}],
        "children": [pivot],
    }
    # Off until a level binds the rig, so the menu draws nothing through it. Its brain shows the
    # rig's own virtual cameras only (layer Default): the kill camera's follow camera is another's.
    overview = {"id": "overview_camera", "name": "OverviewCamera", "active": False,
                "components": [{"type": "Camera", "fields": dict(OVERVIEW_LENS)},
                               {"type": "CameraBrain", "fields": {"ignoreTimeScale": False, "blendSeconds": 0.5,
                                                                  "channelMask": ["Default"]}}]}
    move_target = {"id": "camera_move_target", "name": "CameraMoveTarget"}
    return {
        "format": "sniper.scene",
        "version": 1,
        "name": "SniperCamera",
        "objects": [rig, overview, move_target, virtual_camera("follow_camera", "FollowCamera", 10),
                    virtual_camera("cinematic_camera", "CinematicCamera", 20)],
    }


def render(scene):
    return json.dumps(scene, indent=1, ensure_ascii=False) + "\n"


def build_all():
    outputs = {}
    folder = os.path.join(HERE, "scenes")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            desc = json.load(f)
        scene = SceneBuilder(desc, f"tools/make-scenes/scenes/{name}").build()
        outputs[desc["asset"]] = render(scene)
    outputs[RIG_ASSET] = render(camera_rig())
    return outputs


def self_test():
    """The refusals, on a one-layout description: each case must fail naming its reason."""
    def description(targets, scenery=()):
        with open(os.path.join(HERE, "scenes", "desert_01.json"), encoding="utf-8") as f:
            base = json.load(f)
        base["scenery"] = list(scenery)
        base["layouts"] = [{"id": 1, "origin": [0, 0], "areas": [{"targets": []}, {"targets": targets}]}]
        return base

    cases = [
        ("too close", description([["Target1", 30, 0]]), "outside"),
        ("too far", description([["Target1", 160, 0]]), "outside"),
        ("behind", description([["Target1", 80, 120]]), "not in front"),
        ("hidden", description([["Target1", 80, 0]], [{"kind": "building", "at": [25, 40], "size": [10, 8, 10]}]), "hides"),
        ("unknown kind", description([["Target9", 80, 0]]), "unknown target kind"),
        ("no shooting area", dict(description([]), layouts=[{"id": 1, "origin": [0, 0], "areas": [{}]}]), "at least one"),
    ]
    failures = 0
    for name, desc, reason in cases:
        try:
            SceneBuilder(desc, name).build()
            print(f"make-scenes self-test: '{name}' was accepted", file=sys.stderr)
            failures += 1
        except DescriptionError as e:
            if reason not in str(e):
                print(f"make-scenes self-test: '{name}' failed for another reason: {e}", file=sys.stderr)
                failures += 1
    SceneBuilder(description([["Target1", 80, 0], ["TargetHostage", 90, 5, "Crouch"]]), "sound").build()
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    try:
        outputs = build_all()
    except (DescriptionError, KeyError, ValueError, IndexError) as e:
        print(f"make-scenes: {e}", file=sys.stderr)
        return 1
    stale = []
    for asset, text in outputs.items():
        path = os.path.join(args.assets, asset)
        if args.check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != text:
                stale.append(asset)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
    if stale:
        for asset in stale:
            print(f"make-scenes: {asset} differs from its description; run tools/make-scenes/make_scenes.py", file=sys.stderr)
        return 1
    if not args.check:
        print(f"make-scenes: wrote {len(outputs)} scene files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
