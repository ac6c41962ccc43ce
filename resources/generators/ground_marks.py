"""What lies on the ground of a map: footprints, the shrine of an aura item, and the magic tree's bean."""

from svg import circle, document, ellipse, group, outlined, path, radial_gradient, star, stroke


def footprint(x):
    """The client puts the bottom edge 16 pixels below the ground's top, into which figures stand up to 12 pixels deep."""
    print_ = group(ellipse(x, 13.2, 3, 1.2, "ink"), ellipse(x + 4.6, 13, 1.3, 0.9, "ink"), opacity=0.3)
    return document(16, 18, print_)


def shrine(glow):
    halo = radial_gradient("halo", (0.3, "lemon", glow), (1, "lemon", 0))
    return document(28, 36, halo, circle(14, 14, 14, "url(#halo)"),
                    outlined(path("M7 35L10 26H18L21 35Z", "stone"), path("M14 5L20 14L14 24L8 14Z", "aqua")),
                    path("M14 6.5L9 14H14Z", "ice"), path("M14 22.5L19 14H14Z", "teal"))


def bean():
    return document(9, 11, stroke("M4.5 0.6V3", "pine", 1.2),
                    outlined(path("M4.5 2.5C9 2.5 9 10 4 10.2C0.5 10 0.5 7.5 2 6.5C2.8 5.5 1.5 2.5 4.5 2.5Z", "lemon"),
                             width=0.8), stroke("M4 4.3Q5 3.8 5.8 4.6", "white", 0.9))


def generate(out):
    pictures = {
        "myTexture2dmove-1": footprint(5),
        "myTexture2dmove-3": footprint(9),
        "auraItem1": shrine(0.45),
        "auraItem2": shrine(0.9),
        "auraItem3": document(12, 12, star(6, 6, 5.8, 1.8, "aqua", 4), circle(6, 6, 1.6, "white")),
        "pea": bean(),
    }
    for name, picture in pictures.items():
        out.picture(f"mainImage/{name}", picture)
