"""How the interface and scene pictures are written, and their lettering.

These pictures are placed to the pixel on the canvas, so their attributes keep two decimals
(paths keep the kit's one).
"""

from xml.sax.saxutils import escape

from common import svg

MARKUP = svg.Markup(decimals=2)
el, group, circle, ellipse, rect, path = (MARKUP.el, MARKUP.group, MARKUP.circle, MARKUP.ellipse,
                                          MARKUP.rect, MARKUP.path)


class Doc(svg.Doc):
    markup = MARKUP
    stems = {**svg.Doc.stems, "filter": "bl"}
    stop_opacity = 1

    def blur(self, deviation, margin=0.6):
        """A Gaussian blur filter; margin widens the filter region so glows are not clipped."""
        m = f"{-margin * 100:.0f}%"
        size = f"{100 + 200 * margin:.0f}%"
        return self.define("filter", el("feGaussianBlur", stdDeviation=deviation), x=m, y=m,
                           width=size, height=size)


def text(x, y, content, size, **attrs):
    """Text in the rounded face the build installs; fontconfig resolves it when rsvg renders."""
    attrs.setdefault("font_family", "MotoyaLMaru")
    attrs.setdefault("text_anchor", "middle")
    return el("text", escape(content), x=x, y=y, font_size=size, **attrs)


def label(x, y, content, size, ink, face="#ffffff", outline=None):
    """White lettering that stays legible: a soft coloured outline, then the face drawn with a
    thin stroke of its own colour, because the rounded face has a single light weight."""
    outline = outline if outline is not None else size * 0.16
    under = text(x, y, content, size, fill=ink, stroke=ink, stroke_width=outline,
                 stroke_linejoin="round")
    over = text(x, y, content, size, fill=face, stroke=face, stroke_width=size * 0.045,
                stroke_linejoin="round")
    return group([under, over])
