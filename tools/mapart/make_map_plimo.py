#!/usr/bin/env python3
"""Builds the map's mascot skeleton from the shared rig: Skeletons/plimo_map.json (its parts
and hats come from Art/Plimo and Art/Hats; it has no parts of its own).

    tools/mapart/make_map_plimo.py assets/Resources
    ./build/app/sorting-game --preview-skeleton plimo_map --skin 4 --animation plimo_unique_dance

"plimo_idle" (loop), "plimo_transformation_in" (curls into the glowing sphere, 0.5 s),
"plimo_transformation_idle" (the sphere spins and glows, loop), "plimo_transformation_out"
(unfolds and lands, 0.5 s) and the four special idles "plimo_unique_wave", "plimo_unique_jump",
"plimo_unique_look" and "plimo_unique_dance" (once each).
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "plimoart"))
sys.path.insert(0, os.path.join(HERE, "..", "uiart"))

from make_ui_art import write  # noqa: E402
import plimo_rig  # noqa: E402

NAME = "plimo_map"
BODY_SLOTS = ["arm_back", "foot_back", "body", "foot_front", "head", "eyelids", "hat", "arm_front"]
SHOWN, HIDDEN = "#ffffffff", "#ffffff00"


def body_colour(keys):
    # The same fade on every part of the mascot (the arm and foot behind keep their shade).
    shades = {"arm_back": "#d9d9d9", "foot_back": "#e6e6e6"}
    out = {}
    for slot in BODY_SLOTS:
        base = shades.get(slot, "#ffffff")
        out[slot] = {"color": [[t, base + ("ff" if a else "00")] + ([c] if c else []) for t, a, c in keys]}
    return out


def sphere(keys_scale, keys_alpha, spin=None):
    bones = {"sphere": {"scale": keys_scale}}
    if spin:
        bones["sphere"]["rotate"] = spin
    slots = {"sphere": {"attachment": [[0, "sphere"]], "color": keys_alpha},
             "sphere_glow": {"attachment": [[0, "glow"]], "color": keys_alpha}}
    return bones, slots


def transformation_in():
    bones, slots = sphere([[0, 0.2, "smooth"], [0.35, 1.15, "smooth"], [0.5, 1]],
                          [[0, HIDDEN], [0.2, SHOWN]])
    bones["plimo"] = {"scale": [[0, [1, 1], "smooth"], [0.4, [0.4, 0.4]]],
                      "translate": [[0, [0, 0], "smooth"], [0.4, [0, 120]]]}
    slots.update(body_colour([(0, True, "smooth"), (0.35, False, None)]))
    return {"duration": 0.5, "bones": bones, "slots": slots}


def transformation_idle():
    d = 0.8
    bones, slots = sphere(plimo_rig.loop_keys([[1, 1], [1.08, 0.94]], d), [[0, SHOWN]], [[0, 0], [d, -360]])
    bones["plimo"] = {"scale": [[0, [0.4, 0.4]]], "translate": [[0, [0, 120]]]}
    slots.update(body_colour([(0, False, None)]))
    return {"duration": d, "bones": bones, "slots": slots}


def transformation_out():
    bones, slots = sphere([[0, 1, "smooth"], [0.3, 0.2]], [[0, SHOWN], [0.3, HIDDEN]])
    slots["sphere"]["attachment"] = [[0, "sphere"], [0.3, None]]
    slots["sphere_glow"]["attachment"] = [[0, "glow"], [0.3, None]]
    bones["plimo"] = {"scale": [[0, [0.4, 0.4], "smooth"], [0.35, [1.1, 0.9], "smooth"], [0.5, [1, 1]]],
                      "translate": [[0, [0, 120], "smooth"], [0.35, [0, 0]]]}
    slots.update(body_colour([(0, False, "smooth"), (0.25, True, None)]))
    return {"duration": 0.5, "bones": bones, "slots": slots}


def unique_wave():
    return {"duration": 1.6, "bones": {
        "arm_front": {"rotate": [[0, 0, "smooth"], [0.3, 150, "smooth"], [0.55, 125, "smooth"], [0.8, 155, "smooth"],
                                 [1.05, 125, "smooth"], [1.6, 0]]},
        "head": {"rotate": [[0, 0, "smooth"], [0.4, 6, "smooth"], [1.2, 6, "smooth"], [1.6, 0]]}},
        "slots": plimo_rig.blink([1.3])}


def unique_jump():
    return {"duration": 1.1, "bones": {
        "plimo": {"translate": [[0, [0, 0], "smooth"], [0.2, [0, -6], "smooth"], [0.5, [0, 90], "smooth"],
                                [0.8, [0, 0], "smooth"], [1.1, [0, 0]]],
                  "scale": [[0, [1, 1], "smooth"], [0.2, [1.1, 0.88], "smooth"], [0.45, [0.94, 1.08], "smooth"],
                            [0.8, [1.08, 0.9], "smooth"], [1.1, [1, 1]]]},
        "arm_back": {"rotate": [[0, 0, "smooth"], [0.5, -130, "smooth"], [0.9, 0]]},
        "arm_front": {"rotate": [[0, 0, "smooth"], [0.5, 130, "smooth"], [0.9, 0]]}}}


def unique_look():
    return {"duration": 2.0, "bones": {
        "head": {"rotate": [[0, 0, "smooth"], [0.4, 14, "smooth"], [0.9, 14, "smooth"], [1.3, -12, "smooth"],
                            [1.7, -12, "smooth"], [2.0, 0]],
                 "translate": [[0, [0, 0], "smooth"], [0.4, [-6, 4], "smooth"], [1.3, [6, 4], "smooth"], [2.0, [0, 0]]]}},
        "slots": plimo_rig.blink([0.95])}


def unique_dance():
    d = 2.0
    return {"duration": d, "bones": {
        "plimo": {"rotate": [[0, 0, "smooth"], [0.25, 8, "smooth"], [0.75, -8, "smooth"], [1.25, 8, "smooth"],
                             [1.75, -8, "smooth"], [d, 0]]},
        "body": {"translate": [[0, [0, 0], "smooth"], [0.5, [0, 10], "smooth"], [1.0, [0, 0], "smooth"],
                               [1.5, [0, 10], "smooth"], [d, [0, 0]]]},
        "arm_back": {"rotate": [[0, 0, "smooth"], [0.5, -150, "smooth"], [1.5, -150, "smooth"], [d, 0]]},
        "arm_front": {"rotate": [[0, 0, "smooth"], [0.5, 150, "smooth"], [1.5, 150, "smooth"], [d, 0]]},
        "foot_front": {"translate": [[0, [0, 0], "smooth"], [0.5, [0, 14], "smooth"], [1.0, [0, 0], "smooth"],
                                     [1.5, [0, 14], "smooth"], [d, [0, 0]]]}}}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    skeleton = plimo_rig.base_skeleton(NAME)
    skeleton["animations"] = {
        "plimo_idle": plimo_rig.idle_animation(3.0),
        "plimo_transformation_in": transformation_in(),
        "plimo_transformation_idle": transformation_idle(),
        "plimo_transformation_out": transformation_out(),
        "plimo_unique_wave": unique_wave(),
        "plimo_unique_jump": unique_jump(),
        "plimo_unique_look": unique_look(),
        "plimo_unique_dance": unique_dance(),
    }
    write(os.path.join(out, "Skeletons", f"{NAME}.json"), plimo_rig.to_json(skeleton))


if __name__ == "__main__":
    main()
