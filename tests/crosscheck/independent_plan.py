"""An independent model of the cap plan drawing: pile, column and outline boxes in drawing
units (50 per metre, y down, offset (30, 50)), kept in the drawing's own operation order."""
import math

FORMS = (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16)


def _rectangular(n, Dp, cp):
    """Local-frame piles, centre and cap size of the rectangular forms."""
    rows = lambda ys, xs: [(x, y) for y in ys for x in xs]
    columns = lambda count: [cp + k * Dp for k in range(count)]
    if n == 2:
        return [(cp, cp), (cp + Dp, cp)], (cp + 0.5 * Dp, cp), (2 * cp + Dp, 2 * cp)
    if n == 4:
        return (rows([cp, cp + Dp], [cp, cp + Dp]), (cp + 0.5 * Dp, cp + 0.5 * Dp),
                (2 * cp + Dp, 2 * cp + Dp))
    if n == 5:
        far = cp + 1.414 * Dp
        piles = [(cp, cp), (far, cp), (cp + 0.707 * Dp, cp + 0.707 * Dp), (cp, far), (far, far)]
        side = 2 * cp + 1.414 * Dp
        return piles, (cp + 0.707 * Dp, cp + 0.707 * Dp), (side, side)
    if n == 6:
        return (rows([cp, cp + Dp], [cp, cp + Dp, cp + 2 * Dp]), (cp + Dp, cp + 0.5 * Dp),
                (2 * cp + 2 * Dp, 2 * cp + Dp))
    if n == 8:
        xs = [cp, cp + Dp, cp + 2 * Dp]
        piles = rows([cp, cp + 1.732 * Dp], xs)
        piles += [(cp + 0.5 * Dp, cp + 0.866 * Dp), (cp + 1.5 * Dp, cp + 0.866 * Dp)]
        return piles, (cp + Dp, cp + 0.866 * Dp), (2 * cp + 2 * Dp, 2 * cp + 1.732 * Dp)
    if n == 9:
        xs = [cp, cp + Dp, cp + 2 * Dp]
        return rows(xs, xs), (cp + Dp, cp + Dp), (2 * cp + 2 * Dp, 2 * cp + 2 * Dp)
    if n == 11:
        piles = rows([cp, cp + 1.732 * Dp], columns(4))
        piles += [(cp + k * Dp, cp + 0.866 * Dp) for k in (0.5, 1.5, 2.5)]
        return piles, (cp + 1.5 * Dp, cp + 0.866 * Dp), (2 * cp + 3 * Dp, 2 * cp + 1.732 * Dp)
    if n == 12:
        return (rows([cp, cp + Dp, cp + 2 * Dp], columns(4)), (cp + 1.5 * Dp, cp + Dp),
                (2 * cp + 3 * Dp, 2 * cp + 2 * Dp))
    if n == 16:
        return (rows(columns(4), columns(4)), (cp + 1.5 * Dp, cp + 1.5 * Dp),
                (2 * cp + 3 * Dp, 2 * cp + 3 * Dp))
    return None


def _hexagon(x0, y0, Dp, cp):
    rho = Dp - (-1.1547 * cp)
    return [(int(x0 + rho * math.cos(i * 1.047198)) + 30, int(y0 + rho * math.sin(i * 1.047198)) + 50)
            for i in range(6)]


def _polygonal(n, Dp, cp):
    """Local-frame piles, centre and outline vertices (offset applied) of forms 3, 7, 10, 14."""
    a = int(0.5 * Dp)
    if n == 3:
        x0, y0 = 1.732 * cp + 0.5 * Dp, 2 * cp + 0.5774 * Dp
        piles = [(1.732 * cp, 2 * cp + 0.866 * Dp), (1.732 * cp + Dp, 2 * cp + 0.866 * Dp),
                 (1.732 * cp + 0.5 * Dp, 2 * cp)]
        T = cp + 0.5774 * Dp
        phi = math.atan(0.5774 * cp / T)
        rho = T / math.cos(phi)
        outline = []
        for i in range(3):
            theta = 0.5236 + 2.094395 * i
            for angle in (theta - phi, theta + phi):
                outline.append((int(x0 + rho * math.cos(angle)) + 30, int(y0 + rho * math.sin(angle)) + 50))
        return piles, (x0, y0), outline
    if n == 7:
        x0, y0 = cp + Dp, cp + 0.866 * Dp
        piles = [(cp + 0.5 * Dp, cp), (cp + 1.5 * Dp, cp), (cp, cp + 0.866 * Dp),
                 (cp + Dp, cp + 0.866 * Dp), (cp + 2 * Dp, cp + 0.866 * Dp),
                 (cp + 0.5 * Dp, cp + 1.732 * Dp), (cp + 1.5 * Dp, cp + 1.732 * Dp)]
        return piles, (x0, y0), _hexagon(x0, y0, Dp, cp)
    if n == 10:
        X0 = 1.118 * cp
        x0, y0 = X0 + 1.5 * Dp, cp + 0.866 * Dp
        outer = [X0 + 0.5 * Dp, X0 + 1.5 * Dp, X0 + 2.5 * Dp]
        piles = [(x, cp) for x in outer] + [(x, cp + 1.732 * Dp) for x in outer]
        piles += [(x, cp + 0.866 * Dp) for x in (X0, X0 + Dp, X0 + 2 * Dp, X0 + 3 * Dp)]
        H = _hexagon(x0, y0, Dp, cp)
        shift = (a, a, -a, -a, -a, a)
        return piles, (x0, y0), [(x + dx, y) for (x, y), dx in zip(H, shift)]
    if n == 14:
        x0, y0 = cp + 1.5 * Dp, cp + 1.366 * Dp
        outer = [cp + 0.5 * Dp, cp + 1.5 * Dp, cp + 2.5 * Dp]
        inner = [cp + k * Dp for k in range(4)]
        piles = [(x, cp) for x in outer] + [(x, cp + 2.732 * Dp) for x in outer]
        piles += [(x, cp + 0.866 * Dp) for x in inner] + [(x, cp + 1.866 * Dp) for x in inner]
        H = _hexagon(x0, y0, Dp, cp)
        moves = [(0, a, -a), (0, a, a), (1, a, a), (2, -a, a), (3, -a, a), (3, -a, -a), (4, -a, -a),
                 (5, a, -a)]
        return piles, (x0, y0), [(H[i][0] + dx, H[i][1] + dy) for i, dx, dy in moves]
    return None


def plan_shapes(pile, n, d, D_ratio, c_ratio, b, h):
    """The shapes in drawing order: ('ellipse'|'rect', box) per pile, ('rect', box) for the
    column, then ('rect', box) or ('polygon', points) for the cap outline."""
    u = d * 50
    Dp = D_ratio * u
    cp = c_ratio * u
    r = u * 0.5
    half_w, half_h = b * 25, h * 25
    if n in (3, 7, 10, 14):
        piles, (x0, y0), outline = _polygonal(n, Dp, cp)
        cap = ("polygon", outline)
    else:
        piles, (x0, y0), (W, H) = _rectangular(n, Dp, cp)
        cap = ("rect", (30, 50, int(W) + 30, int(H) + 50))
    piles = [(x + 30, y + 50) for x, y in piles]
    x0, y0 = x0 + 30, y0 + 50
    kind = "ellipse" if pile == "round" else "rect"
    shapes = [(kind, (int(x - r), int(y - r), int(x + r), int(y + r))) for x, y in piles]
    shapes.append(("rect", (int(x0 - half_w), int(y0 - half_h), int(x0 + half_w), int(y0 + half_h))))
    shapes.append(cap)
    label_points = [(int(piles[0][0]), int(piles[0][1] + r)), (int(x0), int(y0 + h * 25)), (10, 10)]
    return shapes, label_points
