"""Small builders of SVG text for the generators. Sizes are game pixels; a colour is a palette name or any SVG paint."""

import math

from palette import PALETTE


def _value(name, value):
    if name == "id":
        return value
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else PALETTE.get(value, value)


def element(tag, *children, **attributes):
    """Underscores in an attribute's name become dashes; an attribute of None is left out."""
    listed = "".join(f' {k.replace("_", "-")}="{_value(k, v)}"' for k, v in attributes.items() if v is not None)
    return f"<{tag}{listed}>{''.join(children)}</{tag}>"


def document(width, height, *children):
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   stroke_linejoin="round", stroke_linecap="round")


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, rotate=0, scale=1, mirror=False, **attributes):
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate:.1f}) scale({-scale if mirror else scale:.3f} {scale:.3f})"
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def stroke(outline, colour, width=1, **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill, **attributes):
    return element("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), fill=fill, **attributes)


def star(x, y, outer, inner, fill, points=5, **attributes):
    corners = [(math.pi * i / points, inner if i % 2 else outer) for i in range(2 * points)]
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for a, r in corners], fill, **attributes)


def outlined(*children, width=1, colour="ink"):
    """The dark outline that figures, icons and buttons share."""
    return group(*children, stroke=colour, stroke_width=width)


def _stops(stops):
    return [element("stop", offset=at, stop_color=colour, stop_opacity=opacity) for at, colour, opacity in stops]


def vertical_gradient(name, *stops):
    """Paint it as "url(#name)". Each stop is (offset, colour, opacity)."""
    return element("linearGradient", *_stops(stops), id=name, x1=0, y1=0, x2=0, y2=1)


def radial_gradient(name, *stops):
    return element("radialGradient", *_stops(stops), id=name)


def strip(width, height, frames):
    """A document of frames stacked from the top, each cut to its own cell."""
    cells = (element("svg", frame, y=i * height, width=width, height=height) for i, frame in enumerate(frames))
    return document(width, height * len(frames), *cells)
