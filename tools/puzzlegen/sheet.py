"""Contact sheet: draw many 0/1 grids with captions into one PNG."""
from PIL import Image, ImageDraw, ImageFont

LABEL_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def contact_sheet(items, path, cell=5, per_row=10, box=120):
    """items: list of (caption, grid). Each grid drawn with cell-size pixels."""
    rows = (len(items) + per_row - 1) // per_row
    img = Image.new("RGB", (per_row * (box + 10), rows * (box + 30)), "white")
    d = ImageDraw.Draw(img)
    try:
        font = ImageFont.truetype(LABEL_FONT, 11)
    except OSError:
        font = ImageFont.load_default()
    for i, (caption, grid) in enumerate(items):
        x0 = (i % per_row) * (box + 10) + 5
        y0 = (i // per_row) * (box + 30) + 5
        n = len(grid)
        cs = max(1, box // n) if cell is None else cell
        cs = min(cs, box // n)
        d.rectangle([x0 - 1, y0 - 1, x0 + n * cs, y0 + n * cs], outline="#bbb")
        for r in range(n):
            for c in range(n):
                v = grid[r][c]
                if v:
                    color = "black" if v == 1 else "red"
                    d.rectangle([x0 + c * cs, y0 + r * cs,
                                 x0 + c * cs + cs - 1, y0 + r * cs + cs - 1],
                                fill=color)
        d.text((x0, y0 + box + 2), caption[:22], fill="black", font=font)
    img.save(path)
