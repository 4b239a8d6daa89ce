"""The mascot Plimo's base rig, shared by every skeleton that shows Plimo (the level finish ride,
the map's Plimo, the hats popup). A skeleton is the base plus its own bones, slots, attachments
and animations:

    import plimo_rig
    skeleton = plimo_rig.base_skeleton("plimo_ride")
    plimo_rig.add_bone(skeleton, "wheel", parent="root", x=0, y=60)
    plimo_rig.add_slots(skeleton, [{"name": "wheel", "bone": "wheel"}], before="arm_back")
    skeleton["skins"]["default"]["wheel"] = {"wheel": {"sprite": "ride_wheel"}}
    skeleton["animations"]["my_loop"] = {...}
    write(path, plimo_rig.to_json(skeleton))

The skeleton then draws from an atlas of its own folder plus the shared folders:
engine::Atlas({"Skeletons/<name>", "Art/Plimo", "Art/Hats"}, files, log).

Skeleton space: x right, y up, degrees counter-clockwise. Plimo faces right (+x).

Bones (parents first):
- root      (0, 0): where the skeleton stands; keep vehicles and props under it.
- plimo     (0, 0) under root: the whole mascot. Move, turn or flip it (scale x -1 faces it left).
- body      (0, 40) under plimo: the pin at the bottom of the body; scale it for breathing.
- head      (0, 124) under body: the neck. The head picture's centre is (8, 92) from the bone;
            the top of the head is HEAD_TOP (8, 192) and the hats' worn edge sits at y = HAT_SEAT_Y.
- arm_back  (-48, 100, rotation -12), arm_front (50, 96, rotation 14) under body: shoulders.
            At bone rotation 0 an arm hangs straight down; positive rotation swings the hand
            forward (+x), 180 points it up. Rotate keys add to the set-up rotation. The paw's
            centre is about 72 units from the shoulder.
- foot_back (-30, 16), foot_front (34, 16) under plimo: the feet stand on y = 0.
- sphere    (0, 190) under plimo: the centre of the glowing sphere of the map transformation.

Slots, back to front: arm_back, foot_back, body, foot_front, head, eyelids, hat, arm_front,
sphere_glow, sphere. Setup attachments: every body part, and "hat" on the hat slot (only the hat
skins have a picture for it); "eyelids", "sphere_glow" and "sphere" show nothing until an
animation gives them their picture:
- eyelids: attachment "eyelids" closes the eyes (key it on and off for a blink, see blink());
- head: attachment "head_wiii" is the open-mouthed cheer face;
- hat: skins "1".."15" give it "hat" (hat_1 .. hat_15); "default" has no hat;
- sphere / sphere_glow: attachments "sphere" and "glow".
"""
import json

PARTS_FOLDER = "Art/Plimo"
HATS_FOLDER = "Art/Hats"
HAT_COUNT = 15

# Picture sizes (the SVG viewBox sizes, layout units).
PARTS = {
    "plimo_head": (230, 200),
    "plimo_body": (160, 150),
    "plimo_arm": (46, 92),
    "plimo_foot": (78, 40),
    "plimo_sphere": (220, 220),
    "plimo_sphere_glow": (300, 300),
}
HAT_SIZE = (260, 220)  # every hat has this viewBox, centred on x = 130 ...
HAT_BASE_Y = 200       # ... with the edge that sits on the head at y = 200 (SVG, y down)

HEAD_CENTRE = (8, 92)  # from the head bone
HEAD_TOP = (8, 192)
HAT_SEAT_Y = 158       # where a hat's worn edge sits, from the head bone (just above the eyes)
HAT_ATTACHMENT = {"x": HEAD_CENTRE[0], "y": HAT_SEAT_Y + HAT_BASE_Y - HAT_SIZE[1] / 2}

BONES = [
    {"name": "root"},
    {"name": "plimo", "parent": "root"},
    {"name": "body", "parent": "plimo", "y": 40},
    {"name": "head", "parent": "body", "y": 124},
    {"name": "arm_back", "parent": "body", "x": -48, "y": 100, "rotation": -12},
    {"name": "arm_front", "parent": "body", "x": 50, "y": 96, "rotation": 14},
    {"name": "foot_back", "parent": "plimo", "x": -30, "y": 16},
    {"name": "foot_front", "parent": "plimo", "x": 34, "y": 16},
    {"name": "sphere", "parent": "plimo", "y": 190},
]

SLOTS = [
    {"name": "arm_back", "bone": "arm_back", "attachment": "arm", "color": "#d9d9d9"},
    {"name": "foot_back", "bone": "foot_back", "attachment": "foot", "color": "#e6e6e6"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "foot_front", "bone": "foot_front", "attachment": "foot"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "eyelids", "bone": "head"},
    {"name": "hat", "bone": "head", "attachment": "hat"},
    {"name": "arm_front", "bone": "arm_front", "attachment": "arm"},
    {"name": "sphere_glow", "bone": "sphere"},
    {"name": "sphere", "bone": "sphere"},
]


def _default_skin():
    hx, hy = HEAD_CENTRE
    arm = {"arm": {"sprite": "plimo_arm", "y": -34}}
    foot = {"foot": {"sprite": "plimo_foot", "x": 8, "y": 4}}
    return {
        "arm_back": dict(arm),
        "foot_back": dict(foot),
        "body": {"body": {"sprite": "plimo_body", "y": 72}},
        "foot_front": dict(foot),
        "arm_front": dict(arm),
        "head": {"head": {"sprite": "plimo_head", "x": hx, "y": hy},
                 "head_wiii": {"sprite": "plimo_head_wiii", "x": hx, "y": hy}},
        "eyelids": {"eyelids": {"sprite": "plimo_eyelids", "x": hx, "y": hy}},
        "sphere_glow": {"glow": {"sprite": "plimo_sphere_glow"}},
        "sphere": {"sphere": {"sprite": "plimo_sphere"}},
    }


def hat_skins():
    """Skins "1".."15": each only adds its hat to the hat slot."""
    return {str(i): {"hat": {"hat": dict(HAT_ATTACHMENT, sprite=f"hat_{i}")}} for i in range(1, HAT_COUNT + 1)}


def base_skeleton(name):
    """A fresh skeleton dict: the bones, slots, "default" skin and hat skins; no animations."""
    skins = {"default": _default_skin()}
    skins.update(hat_skins())
    return {
        "name": name,
        "bones": [dict(b) for b in BONES],
        "slots": [dict(s) for s in SLOTS],
        "skins": skins,
        "animations": {},
    }


def add_bone(skeleton, name, parent="root", **setup):
    """Adds a bone (x, y, rotation, scaleX, scaleY, scale) after its parent's list position."""
    skeleton["bones"].append(dict({"name": name, "parent": parent}, **setup))


def add_slots(skeleton, slots, before=None):
    """Inserts slots in draw order before the named slot (at the front when `before` is None)."""
    at = len(skeleton["slots"]) if before is None else [s["name"] for s in skeleton["slots"]].index(before)
    skeleton["slots"][at:at] = slots


def blink(times, length=0.14):
    """Slot timelines closing the eyes at each of `times` for `length` seconds."""
    keys = [[0, None]]
    for t in times:
        keys += [[t, "eyelids"], [t + length, None]]
    return {"eyelids": {"attachment": keys}}


def loop_keys(values, duration, curve="smooth"):
    """Keys spread evenly over `duration` that return to the first value (a seamless loop)."""
    n = len(values)
    keys = [[round(duration * i / n, 4), v, curve] for i, v in enumerate(values)]
    keys.append([duration, values[0]])
    return keys


def idle_animation(duration=3.0):
    """The calm standing loop: breathing, a little sway of the head and arms, one blink."""
    return {
        "duration": duration,
        "bones": {
            "body": {"scale": loop_keys([[1, 1], [1.02, 1.04]], duration)},
            "head": {"rotate": loop_keys([0, 3], duration), "translate": loop_keys([[0, 0], [0, 4]], duration)},
            "arm_back": {"rotate": loop_keys([0, -6], duration)},
            "arm_front": {"rotate": loop_keys([0, 6], duration)},
        },
        "slots": blink([duration * 0.8]),
    }


def to_json(skeleton):
    return json.dumps(skeleton, indent=1) + "\n"
