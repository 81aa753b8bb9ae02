"""What each picture shows: the seeds' shape families, the animals' touches and the 74 plants.

A grown plant takes its shape from its seed and a touch from the animal that raised it: the
animal's colour, a pattern on the plant's body and one small feature (ears, a tail, wings...).
The growing pictures are shared between plants of different seeds, so they stay generic young
plants; a nearly-grown picture shows its plant's bud when only one seed uses it.
"""

from dataclasses import dataclass

from colours import LEAF

# seed id -> shape family (the seed's name says it: ぷくぷく puffy, とんがり pointed, ...)
FAMILIES = {
    1: "daisy", 2: "coins", 3: "puffy", 4: "pointed", 5: "floating", 6: "triangle",
    7: "fluffy", 8: "twisted", 9: "opening", 10: "diamond", 11: "dripping", 12: "winding",
    13: "flowery", 14: "angular", 15: "crisp", 16: "beany", 17: "rolling", 18: "burred",
    19: "thorny", 20: "eerie",
}


@dataclass(frozen=True)
class Animal:
    main: str  # the plant's body colour
    second: str  # pattern and feature colour
    pattern: str  # drawn inside the plant's body
    feature: str  # one extra piece around the body
    leaf: str = LEAF


ANIMALS = {
    1: Animal("#ffc9e0", "#ff8fbf", "none", "long_ears"),  # rabbit
    2: Animal("#f2a25c", "#9a6440", "band", "bushy_tail"),  # squirrel
    3: Animal("#caa582", "#5e4a62", "mask", "round_ears"),  # raccoon dog
    4: Animal("#ffa3c6", "#ff6f9f", "freckles", "curly_tail"),  # pig
    5: Animal("#ff8aa6", "#ffd3de", "tips", "plumes"),  # flamingo
    6: Animal("#5a6bb0", "#f4f6ff", "belly", "beak"),  # penguin
    7: Animal("#ff9446", "#fff2e2", "tips", "pointed_ears"),  # fox
    8: Animal("#a7b4e6", "#7d89c4", "none", "big_ears"),  # elephant
    9: Animal("#b9d6f0", "#7d9fc6", "spots", "ball"),  # seal
    10: Animal("#a478ea", "#5c3a9e", "none", "wings"),  # bat
    11: Animal("#fff1d8", "#f0d29c", "none", "wool"),  # sheep
    12: Animal("#b9c680", "#7d6a50", "band", "moss", "#8fbf86"),  # sloth
    13: Animal("#f5f4fb", "#3e3860", "patches", "round_ears"),  # panda
    14: Animal("#74d69c", "#3f9a6a", "hex", "none", "#5fc9a6"),  # turtle
    15: Animal("#d79d68", "#ffe0bc", "heart", "curly_tail"),  # monkey
    16: Animal("#b5bed2", "#ffc2d4", "none", "fuzzy_ears", "#6cbfb0"),  # koala
    17: Animal("#e8f7ff", "#9fdcff", "none", "snow"),  # polar bear
    18: Animal("#e3aa5c", "#8c5c3c", "scallop", "owl_eyes"),  # owl
}


@dataclass(frozen=True)
class Plant:
    id: int
    seed: int
    animal: int  # 0: any animal raises it
    growing: str  # picture of the growing stage
    nearly: str  # picture of the nearly-grown stage

    @property
    def family(self):
        return FAMILIES[self.seed]

    @property
    def look(self):
        return ANIMALS.get(self.animal) or SEED_LOOKS[self.seed]


# The two seeds every animal can raise have a look of their own.
SEED_LOOKS = {
    1: Animal("#f3ecff", "#ffd866", "none", "none"),
    2: Animal("#ffd45e", "#fff3b8", "none", "none"),
}

# id, seed, animal, growing picture, nearly-grown picture
PLANTS = [Plant(*row) for row in [
    (1, 1, 0, "2_7", "2_7"), (2, 2, 0, "2_5", "2_5"),
    (3, 3, 1, "2_4", "2_4"), (4, 3, 2, "2_2", "2_2"), (5, 3, 3, "2_3", "2_3"),
    (6, 3, 10, "2_1", "2_1"), (7, 4, 2, "2_3", "2_3"), (8, 4, 3, "2_2", "2_2"),
    (9, 4, 5, "2_7", "2_7"), (10, 4, 7, "2_2", "2_2"), (11, 5, 1, "2_2", "2_2"),
    (12, 5, 4, "2_3", "2_3"), (13, 5, 8, "2_3", "2_3"), (14, 5, 14, "2_8", "2_8"),
    (15, 6, 4, "2_6", "2_6"), (16, 6, 5, "2_3", "2_3"), (17, 6, 13, "2_1", "2_1"),
    (18, 6, 15, "2_6", "2_6"), (19, 7, 6, "2_4", "2_4"), (20, 7, 9, "2_3", "2_3"),
    (21, 7, 11, "2_7", "2_7"), (22, 7, 17, "2_8", "2_8"), (23, 8, 6, "2_7", "3_6"),
    (24, 8, 14, "2_3", "3_7"), (25, 8, 15, "2_11", "3_8"), (26, 8, 16, "2_3", "3_2"),
    (27, 9, 2, "2_4", "3_1"), (28, 9, 6, "2_4", "3_1"), (29, 9, 15, "2_16", "3_39"),
    (30, 9, 18, "2_2", "3_9"), (31, 10, 5, "2_1", "3_38"), (32, 10, 9, "2_3", "3_2"),
    (33, 10, 10, "2_9", "3_4"), (34, 10, 18, "2_8", "3_10"), (35, 11, 4, "2_16", "3_35"),
    (36, 11, 8, "2_3", "3_5"), (37, 11, 12, "2_5", "3_37"), (38, 11, 16, "2_1", "3_33"),
    (39, 12, 1, "2_13", "3_11"), (40, 12, 3, "2_8", "3_25"), (41, 12, 12, "2_3", "3_15"),
    (42, 12, 14, "2_3", "3_5"), (43, 13, 7, "2_10", "3_12"), (44, 13, 9, "2_3", "3_2"),
    (45, 13, 11, "2_6", "3_14"), (46, 13, 17, "2_10", "3_16"), (47, 14, 7, "2_8", "3_29"),
    (48, 14, 8, "2_3", "3_2"), (49, 14, 10, "2_15", "3_17"), (50, 14, 13, "2_8", "3_18"),
    (51, 15, 2, "2_3", "3_2"), (52, 15, 10, "2_12", "3_19"), (53, 15, 11, "2_4", "3_20"),
    (54, 15, 13, "2_14", "3_21"), (55, 16, 1, "2_9", "3_4"), (56, 16, 7, "2_5", "3_22"),
    (57, 16, 12, "2_5", "3_3"), (58, 16, 18, "2_9", "3_4"), (59, 17, 4, "2_17", "3_30"),
    (60, 17, 11, "2_16", "3_36"), (61, 17, 16, "2_5", "3_31"), (62, 17, 17, "2_3", "3_7"),
    (63, 18, 5, "2_5", "3_5"), (64, 18, 8, "2_5", "3_3"), (65, 18, 15, "2_3", "3_5"),
    (66, 18, 16, "2_3", "3_23"), (67, 19, 6, "2_5", "3_24"), (68, 19, 9, "2_3", "3_5"),
    (69, 19, 14, "2_8", "3_25"), (70, 19, 17, "2_5", "3_26"), (71, 20, 3, "2_5", "3_3"),
    (72, 20, 12, "2_8", "3_27"), (73, 20, 13, "2_5", "3_3"), (74, 20, 18, "2_5", "3_28"),
]]


@dataclass(frozen=True)
class Young:
    height: float  # stem height above the foot
    leaf: str  # leaf outline
    pairs: int  # leaf pairs up the stem
    colour: str
    stem: str = "straight"  # straight, lean, wave, zigzag or twist
    tip: str = "bead"  # what crowns the stem: bead, curl or bud


# The growing pictures, named by their number ("2_" + key). Shared by many plants, so each is a
# plain young plant; the rarer ones lean towards the one plant that uses them.
YOUNG = {
    1: Young(104, "pointed", 2, "#62cf9c"),
    2: Young(96, "round", 2, "#6fd6a8", "lean"),
    3: Young(112, "round", 2, "#5fc89e"),
    4: Young(100, "heart", 2, "#79d9a6", "lean"),
    5: Young(120, "pointed", 3, "#58c3a0"),
    6: Young(104, "tri", 2, "#66cf98"),
    7: Young(92, "round", 2, "#8ad9b0", "straight", "bud"),
    8: Young(116, "bean", 2, "#5cc7ab", "wave"),
    9: Young(108, "bean", 3, "#6ad0a0", "lean"),
    10: Young(110, "round", 3, "#76d59c", "straight", "bud"),
    11: Young(118, "pointed", 2, "#5fc6a6", "twist"),
    12: Young(106, "frill", 2, "#8c8ee0"),
    13: Young(122, "round", 2, "#6fd0a0", "wave", "curl"),
    14: Young(106, "frill", 2, "#6cc7a2"),
    15: Young(114, "tri", 2, "#7f8fe0", "zigzag"),
    16: Young(102, "heart", 3, "#62c9a2", "lean"),
    17: Young(100, "round", 2, "#ff9fc6", "lean"),
}


def nearly_names():
    """The nearly-grown pictures some plant uses, each with the plants that use it."""
    users = {}
    for p in PLANTS:
        if p.id > 22:
            users.setdefault(p.nearly, []).append(p)
    return users
