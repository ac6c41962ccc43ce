"""The game's one palette. Pictures name a colour as var(--name); generators may also import it."""

PALETTE = {
    # Outlines and neutrals
    "ink": "#33283b",
    "slate": "#5b5870",
    "stone": "#8f8ea3",
    "mist": "#cfd3df",
    "white": "#ffffff",
    # Paper and wood, for the interface
    "cream": "#fff6e0",
    "paper": "#f0e6c3",
    "peach": "#ffe5c7",
    "sand": "#e6c48c",
    "tan": "#c9985b",
    "wood": "#96603a",
    "bark": "#5f3b28",
    # Accents, each from light to dark
    "lemon": "#ffec8a",
    "gold": "#ffc43d",
    "amber": "#e8952a",
    "orange": "#f2762e",
    "rust": "#b9501f",
    "blush": "#ffb8b0",
    "coral": "#f7675a",
    "red": "#d83a3f",
    "wine": "#8e2441",
    "pink": "#f78fc0",
    "lilac": "#c9aef5",
    "violet": "#8a63d6",
    "plum": "#533a8c",
    "ice": "#d9f3ff",
    "sky": "#86d0f5",
    "blue": "#3d94e0",
    "navy": "#284f96",
    "night": "#1c2450",
    "aqua": "#7fe3d4",
    "teal": "#25a79b",
    "deep": "#176a72",
    "mint": "#b7e8b0",
    "lime": "#93d654",
    "green": "#4caf50",
    "pine": "#277046",
    "skin": "#ffd2a6",
}


def mix(a, b, share):
    """The colour `share` of the way from a to b; each is a palette name or "#rrggbb"."""
    channels = zip(*(bytes.fromhex(PALETTE.get(colour, colour)[1:]) for colour in (a, b)))
    return "#" + bytes(round(x + (y - x) * share) for x, y in channels).hex()
