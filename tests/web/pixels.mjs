// What a screenshot shows inside a square, read in the page itself (the test needs no image
// library): the pixels that stand out from the colour at the square's corners (what the picture
// lies on), their bounding box in design units (1080 x 1920, y up) and how much of the square
// they fill.
//   await drawnIn(page, pngBuffer, centreX, centreY, halfSide)
export async function drawnIn(page, png, cx, cy, half) {
  return page.evaluate(async ([b64, cx, cy, half]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const sx = img.width / 1080, sy = img.height / 1920;
    const x0 = Math.max(0, Math.round((cx - half) * sx)), x1 = Math.min(img.width, Math.round((cx + half) * sx));
    const y0 = Math.max(0, Math.round((1920 - cy - half) * sy)), y1 = Math.min(img.height, Math.round((1920 - cy + half) * sy));
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(x0, y0, x1 - x0, y1 - y0).data;
    const w = x1 - x0, h = y1 - y0;
    const at = (x, y) => [...d.slice(4 * (y * w + x), 4 * (y * w + x) + 3)];
    const corners = [at(0, 0), at(w - 1, 0), at(0, h - 1), at(w - 1, h - 1)];
    const near = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]) < 60;
    const base = corners.find((c) => corners.filter((o) => near(c, o)).length >= 3) || corners[0];
    let n = 0, minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
    for (let i = 0, p = 0; i < d.length; i += 4, p++) {
      const diff = Math.abs(d[i] - base[0]) + Math.abs(d[i + 1] - base[1]) + Math.abs(d[i + 2] - base[2]);
      if (diff < 90) continue;
      n++;
      const x = p % w, y = Math.floor(p / w);
      minX = Math.min(minX, x); maxX = Math.max(maxX, x); minY = Math.min(minY, y); maxY = Math.max(maxY, y);
    }
    if (!n) return { fill: 0, w: 0, h: 0, cx: null, cy: null };
    const r = (v) => Math.round(v * 10) / 10;
    return {
      fill: Math.round(100 * n / (d.length / 4)) / 100,
      w: r((maxX - minX + 1) / sx), h: r((maxY - minY + 1) / sy),
      cx: r((x0 + (minX + maxX + 1) / 2) / sx), cy: r(1920 - (y0 + (minY + maxY + 1) / 2) / sy),
    };
  }, [png.toString('base64'), cx, cy, half]);
}

// How far two screenshots (of any sizes) differ inside a square: the mean difference of their
// colours, 0 to 255, sampled every 2 design units.
export async function differenceIn(page, pngA, pngB, cx, cy, half) {
  return page.evaluate(async ([a64, b64, cx, cy, half]) => {
    const load = async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const d = g.getImageData(0, 0, img.width, img.height).data;
      return (x, y) => {  // design units to the nearest pixel's colour
        const px = Math.min(img.width - 1, Math.floor(x * img.width / 1080));
        const py = Math.min(img.height - 1, Math.floor((1920 - y) * img.height / 1920));
        const i = 4 * (py * img.width + px);
        return [d[i], d[i + 1], d[i + 2]];
      };
    };
    const [a, b] = [await load(a64), await load(b64)];
    let sum = 0, n = 0;
    for (let y = cy - half; y < cy + half; y += 2) {
      for (let x = cx - half; x < cx + half; x += 2) {
        const p = a(x, y), q = b(x, y);
        sum += (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2])) / 3;
        n++;
      }
    }
    return Math.round(10 * sum / n) / 10;
  }, [pngA.toString('base64'), pngB.toString('base64'), cx, cy, half]);
}
