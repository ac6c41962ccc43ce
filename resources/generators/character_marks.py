"""The dust that feet raise, and the glint of a blinking eye."""

from svg import circle, group, place, star, strip

AGES = (0, 1 / 3, 2 / 3, 1)


def puff(age):
    balls = ((7, 7.5, 2.4), (4.5, 7, 1.8), (6, 5, 1.5))
    return group(*(circle(x - age, y - 2 * age, r * (1 + 0.4 * age), "cream") for x, y, r in balls), opacity=0.85 - 0.6 * age)


def cloud(age):
    balls = (circle(20 + side * (reach + 8 * age), 9.5 - lift - age, size * (1 - 0.3 * age), "cream")
             for side in (-1, 1) for reach, lift, size in ((4, 0, 2.6), (7, 1, 3.2), (9.5, 0, 2)))
    return group(*balls, opacity=0.85 - 0.6 * age)


def glint(size):
    eye = circle(0, 0, size * 0.8, "red", opacity=0.7) + star(0, 0, size, 0.8, "coral", 4) + circle(0, 0, 0.7, "white")
    return place(5.5, 2.6, eye) + place(11.4, 2.6, eye)


def generate(out):
    out.picture("mainImage/imgDust", strip(12, 10, [puff(age) for age in AGES]))
    out.picture("mainImage/imgDustCloud", strip(40, 12, [cloud(age) for age in AGES]))
    out.picture("redeye", strip(14, 10, [glint(1.9), glint(2.6)]))
