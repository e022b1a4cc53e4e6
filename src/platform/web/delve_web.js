// The page's side of Delve's browser backend (an Emscripten JavaScript library): the 2D canvas,
// text with our own font files, Web Audio, local storage, the pointer and the keys, and the
// display's refreshes. The game decides everything; this only carries it out.
mergeInto(LibraryManager.library, {
  $DelvePage: {
    canvas: null,
    context: null,
    pictures: [], // picture number -> {name, image}
    fonts: [], // font number -> {file, size, css, ascent, descent}
    sounds: {}, // sound number -> {file, buffer, gain, last}
    texts: null, // a Map of the laid-out texts, least recently drawn first
    textCacheSize: 512,
    audio: null,
    refreshing: false,
    unitsAcross: 720, // the game's own canvas, in its units
    unitsDown: 1280,
    across: 1, // the canvas's pixels a unit of the game, across and down
    down: 1,

    rgb: function (value) {
      return "rgb(" + ((value >> 16) & 255) + "," + ((value >> 8) & 255) + "," + (value & 255) + ")";
    },

    fail: function (message) {
      console.error("delve: " + message);
      window.delve = { ready: false, error: message };
      const notice = document.getElementById("failure");
      if (notice) {
        notice.textContent = message;
        notice.hidden = false;
      }
    },

    // A message for the player that needs no answer; a tap on it puts it away.
    notice: function (message) {
      console.warn("delve: " + message);
      const note = document.getElementById("notice");
      if (!note) return;
      note.textContent = message;
      note.hidden = false;
      note.onclick = function () {
        note.hidden = true;
      };
    },

    progress: function (done, total) {
      const bar = document.getElementById("progress");
      if (bar) bar.style.width = Math.round((100 * done) / Math.max(1, total)) + "%";
      const loading = document.getElementById("loading");
      if (loading && done >= total) loading.hidden = true;
    },

    // Browsers hold sound back until the player touches the page.
    wake: function () {
      if (DelvePage.audio && DelvePage.audio.state === "suspended") DelvePage.audio.resume();
    },

    // The canvas holds as many pixels as it shows, never more than the game's 720 x 1280: the
    // browser then draws no pixel that nobody sees, and copies the canvas to the screen unscaled.
    // The game's units become the canvas's pixels here, call by call (`pixels`).
    fit: function (width, height) {
      const canvas = DelvePage.canvas;
      width = Math.min(DelvePage.unitsAcross, Math.round(width));
      height = Math.min(DelvePage.unitsDown, Math.round(height));
      if (width < 1 || height < 1 || (canvas.width === width && canvas.height === height)) return;
      // This empties the canvas and resets its context: the game draws its frame again at once.
      canvas.width = width;
      canvas.height = height;
      DelvePage.across = width / DelvePage.unitsAcross;
      DelvePage.down = height / DelvePage.unitsDown;
      DelvePage.pictures.forEach(function (p) {
        DelvePage.forget(p.copies);
      });
      DelvePage.texts.forEach(function (t) {
        DelvePage.forget(t.copies);
      });
      _delve_web_redraw();
    },
    watchSize: function () {
      const canvas = DelvePage.canvas;
      const observer = new ResizeObserver(function (entries) {
        const entry = entries[entries.length - 1];
        const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        if (box) DelvePage.fit(box.inlineSize, box.blockSize);
        else DelvePage.fit(entry.contentRect.width * devicePixelRatio, entry.contentRect.height * devicePixelRatio);
      });
      try {
        observer.observe(canvas, { box: "device-pixel-content-box" });
      } catch (e) {
        observer.observe(canvas);
      }
    },
    forget: function (copies) {
      copies.forEach(function (copy) {
        copy.close();
      });
      copies.clear();
    },
    // Draws the source's rectangle (sx, 0, sw, sh) over a box of the game's units (x, y, w, h),
    // or only its top left part (partW x partH units of the box). Drawn at another size (on a
    // canvas smaller than the game's, or a text narrowed to its room), from a copy of the whole
    // made once at the size of the box's pixels: whole pixels onto whole pixels, each frame costs a
    // plain copy, and a region of the screen drawn again comes out exactly as in the whole drawing
    // (the browser's scaled drawing does not, by a few levels, where a region starts inside a
    // picture).
    draw: function (source, copies, sx, sw, sh, x, y, w, h, partW, partH) {
      const c = DelvePage.context;
      if (DelvePage.across === 1 && DelvePage.down === 1 && w === sw && h === sh) {
        c.drawImage(source, sx, 0, partW, partH, x, y, partW, partH);
        return;
      }
      const box = DelvePage.pixels(x, y, w, h);
      const part = DelvePage.pixels(x, y, partW, partH);
      if (part[2] <= 0 || part[3] <= 0) return;
      const key = (sx * 4096 + box[2]) * 4096 + box[3];
      let copy = copies.get(key);
      if (!copy) {
        // A frame of a strip alone first, so that the scaling reads nothing of the frames beside it.
        let alone = source;
        if (sx !== 0 || sw !== source.width || sh !== source.height) {
          alone = new OffscreenCanvas(sw, sh);
          alone.getContext("2d").drawImage(source, sx, 0, sw, sh, 0, 0, sw, sh);
        }
        const scaled = new OffscreenCanvas(box[2], box[3]);
        scaled.getContext("2d").drawImage(alone, 0, 0, box[2], box[3]);
        copy = scaled.transferToImageBitmap();
        copies.set(key, copy);
      }
      c.drawImage(copy, 0, 0, part[2], part[3], part[0], part[1], part[2], part[3]);
    },

    // A box of the game's units as whole pixels of the canvas: each edge goes to the nearest pixel
    // boundary, as the canvas places the edges of pictures, so that fills, clips and pictures that
    // meet in units still meet in pixels.
    pixels: function (x, y, w, h) {
      const left = Math.round(x * DelvePage.across),
        top = Math.round(y * DelvePage.down);
      return [left, top, Math.round((x + w) * DelvePage.across) - left, Math.round((y + h) * DelvePage.down) - top];
    },

    // A text in its font and colours, laid out once on a canvas of its own.
    laidOut: function (font, text, rgb, rimWidth, rimRgb) {
      const key = font + "|" + rgb + "|" + rimWidth + "|" + rimRgb + "|" + text;
      const texts = DelvePage.texts;
      let entry = texts.get(key);
      if (entry) {
        texts.delete(key);
        texts.set(key, entry);
        return entry;
      }
      const f = DelvePage.fonts[font];
      const measure = DelvePage.context;
      measure.font = f.css;
      const width = Math.ceil(measure.measureText(text).width) + 2 * rimWidth;
      const height = Math.ceil(f.ascent + f.descent) + 2 * rimWidth;
      const canvas = document.createElement("canvas");
      canvas.width = Math.max(1, width);
      canvas.height = Math.max(1, height);
      const g = canvas.getContext("2d");
      g.font = f.css;
      g.textBaseline = "alphabetic";
      if (rimWidth > 0) {
        g.lineJoin = "round";
        g.lineWidth = 2 * rimWidth;
        g.strokeStyle = DelvePage.rgb(rimRgb);
        g.strokeText(text, rimWidth, rimWidth + f.ascent);
      }
      g.fillStyle = DelvePage.rgb(rgb);
      g.fillText(text, rimWidth, rimWidth + f.ascent);
      entry = { canvas: canvas, width: width, height: height, copies: new Map() };
      if (texts.size >= DelvePage.textCacheSize) {
        const oldest = texts.keys().next().value;
        DelvePage.forget(texts.get(oldest).copies);
        texts.delete(oldest);
      }
      texts.set(key, entry);
      return entry;
    },

    // Whether a WebP file says that none of its pixels lets anything show through: its lossless
    // header's alpha bit (the encoder sets it when any pixel is short of opaque), or the extended
    // header's alpha flag. Any other kind of file counts as not opaque.
    opaqueWebp: function (bytes) {
      const tag = function (at) {
        return String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
      };
      if (bytes.length < 30 || tag(0) !== "RIFF" || tag(8) !== "WEBP") return false;
      if (tag(12) === "VP8L") return bytes[20] === 0x2f && (bytes[24] & 0x10) === 0;
      if (tag(12) === "VP8X") return (bytes[20] & 0x10) === 0 && (bytes[20] & 0x02) === 0;
      return false;
    },

    loadPicture: async function (picture) {
      try {
        // The build's WebP copy of the picture: the same pixels as the desktop's PNG, smaller.
        const response = await fetch("assets/" + picture.name + ".webp");
        if (!response.ok) throw new Error(response.status);
        const file = await response.blob();
        picture.image = await createImageBitmap(file);
        picture.opaque = DelvePage.opaqueWebp(new Uint8Array(await file.slice(0, 30).arrayBuffer()));
      } catch (e) {
        console.error("delve: missing picture " + picture.name + " (" + e + ")");
      }
    },

    // Each font file once, whatever number of sizes the catalogue takes from it.
    fontFiles: {},
    loadFont: function (font) {
      const family = "delve " + font.file.replace(/\.[^.]*$/, "");
      font.css = font.size + 'px "' + family + '", sans-serif';
      if (!DelvePage.fontFiles[font.file]) {
        const face = new FontFace(family, "url(assets/" + encodeURIComponent(font.file) + ")");
        DelvePage.fontFiles[font.file] = face.load().then(
          function (loaded) {
            document.fonts.add(loaded);
          },
          function (e) {
            console.error("delve: missing font file " + font.file + " (" + e + ")");
          }
        );
      }
      return DelvePage.fontFiles[font.file];
    },

    loadSound: async function (sound) {
      if (!DelvePage.audio) return;
      try {
        const response = await fetch("assets/" + sound.file);
        if (!response.ok) throw new Error(response.status);
        sound.buffer = await DelvePage.audio.decodeAudioData(await response.arrayBuffer());
      } catch (e) {
        console.error("delve: missing sound " + sound.file + " (" + e + ")");
      }
    },

    // The page's full screen holds the canvas alone, letterboxed as in the window.
    toggleFullscreen: function () {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(function () {});
        return;
      }
      const stage = document.getElementById("stage") || DelvePage.canvas;
      if (stage.requestFullscreen)
        stage.requestFullscreen().catch(function (e) {
          console.error("delve: no full screen (" + e + ")");
        });
    },

    // The save controls beside the canvas, once there is a game to save.
    controls: function () {
      const exporter = document.getElementById("export-save");
      const importer = document.getElementById("import-save");
      const chooser = document.getElementById("import-file");
      if (!exporter || !importer || !chooser) return;
      exporter.addEventListener("click", function () {
        _delve_web_export();
      });
      importer.addEventListener("click", function () {
        chooser.click();
      });
      chooser.addEventListener("change", async function () {
        const file = chooser.files[0];
        chooser.value = "";
        // A file far larger than any save is refused by its size, without reading it.
        if (!file || !_delve_web_may_import(file.size)) return;
        let bytes;
        try {
          bytes = new Uint8Array(await file.arrayBuffer());
        } catch (e) {
          DelvePage.notice(file.name + ": " + e);
          return;
        }
        const copy = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, copy);
        _delve_web_import(copy, bytes.length);
        _free(copy);
      });
      exporter.disabled = false;
      importer.disabled = false;
    },

    listen: function () {
      const canvas = DelvePage.canvas;
      // In the game's units, whatever size the canvas is shown at.
      const at = function (e) {
        const box = canvas.getBoundingClientRect();
        return [
          ((e.clientX - box.left) * DelvePage.unitsAcross) / box.width,
          ((e.clientY - box.top) * DelvePage.unitsDown) / box.height,
        ];
      };
      // One finger: the first pointer down until it lifts.
      let finger = null;
      canvas.addEventListener("pointerdown", function (e) {
        DelvePage.wake();
        if (finger !== null || !e.isPrimary || e.button !== 0) return;
        finger = e.pointerId;
        canvas.setPointerCapture(e.pointerId);
        const p = at(e);
        _delve_web_press(p[0], p[1]);
        e.preventDefault();
      });
      canvas.addEventListener("pointermove", function (e) {
        if (e.pointerId !== finger) return;
        const p = at(e);
        _delve_web_move(p[0], p[1]);
      });
      const lift = function (e) {
        if (e.pointerId !== finger) return;
        finger = null;
        const p = at(e);
        _delve_web_release(p[0], p[1]);
      };
      canvas.addEventListener("pointerup", lift);
      canvas.addEventListener("pointercancel", lift);
      canvas.addEventListener("contextmenu", function (e) {
        e.preventDefault();
      });
      window.addEventListener("keydown", function (e) {
        DelvePage.wake();
        if (e.key === "Escape") {
          if (!e.repeat) _delve_web_back(1);
          e.preventDefault();
        }
      });
      window.addEventListener("keyup", function (e) {
        if (e.key === "Escape") _delve_web_back(0);
        else if (e.key === "a" || e.key === "A") _delve_web_key_a();
      });
      document.addEventListener("visibilitychange", function () {
        _delve_web_visibility(document.hidden ? 1 : 0);
      });
      // A reload, a closed tab or a followed link: keep the progress before the page goes.
      window.addEventListener("pagehide", function () {
        _delve_web_leaving();
      });
    },
  },

  delve_page_boot__deps: ["$DelvePage", "malloc", "free"],
  delve_page_boot: function () {
    DelvePage.canvas = document.getElementById("game");
    DelvePage.canvas.addEventListener("dblclick", DelvePage.toggleFullscreen);
    const fullscreen = document.getElementById("fullscreen");
    if (fullscreen) fullscreen.addEventListener("click", DelvePage.toggleFullscreen);
    DelvePage.context = DelvePage.canvas.getContext("2d", { alpha: false });
    DelvePage.texts = new Map();
    DelvePage.watchSize();
    try {
      // Buffers of a tenth of a second, which an idle game's taps bear: the sound threads of the
      // page and of the browser wake ten times a second instead of forty ("playback" buffers hold
      // 23 ms), and playing the looping tune costs a third of the CPU it did.
      DelvePage.audio = new AudioContext({ latencyHint: 0.1 });
    } catch (e) {
      console.error("delve: no sound (" + e + ")");
    }
    fetch("assets/catalogue.txt")
      .then(function (response) {
        if (!response.ok) throw new Error("assets/catalogue.txt: " + response.status);
        return response.text();
      })
      .then(function (text) {
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        _delve_web_catalogue(copy);
        _free(copy);
      })
      .catch(function (e) {
        DelvePage.fail("cannot start: " + e);
      });
  },

  delve_page_want_picture__deps: ["$DelvePage"],
  delve_page_want_picture: function (picture, name) {
    DelvePage.pictures[picture] = { name: UTF8ToString(name), image: null, opaque: false, copies: new Map() };
  },
  delve_page_want_font__deps: ["$DelvePage"],
  delve_page_want_font: function (font, file, size) {
    DelvePage.fonts[font] = { file: UTF8ToString(file), size: size };
  },
  delve_page_want_sound__deps: ["$DelvePage"],
  delve_page_want_sound: function (number, file) {
    const gain = DelvePage.audio ? DelvePage.audio.createGain() : null;
    if (gain) gain.connect(DelvePage.audio.destination);
    DelvePage.sounds[number] = { file: UTF8ToString(file), buffer: null, gain: gain, last: null };
  },

  delve_page_load__deps: ["$DelvePage"],
  delve_page_load: function () {
    const work = [];
    DelvePage.pictures.forEach(function (p) {
      work.push(DelvePage.loadPicture(p));
    });
    DelvePage.fonts.forEach(function (f) {
      work.push(DelvePage.loadFont(f));
    });
    Object.values(DelvePage.sounds).forEach(function (s) {
      work.push(DelvePage.loadSound(s));
    });
    let done = 0;
    work.forEach(function (w) {
      w.then(function () {
        DelvePage.progress(++done, work.length);
      });
    });
    Promise.all(work).then(function () {
      const measure = DelvePage.context;
      DelvePage.fonts.forEach(function (f) {
        measure.font = f.css;
        const m = measure.measureText("가Hg");
        f.ascent = m.fontBoundingBoxAscent;
        f.descent = m.fontBoundingBoxDescent;
      });
      _delve_web_begin();
    });
  },

  delve_page_fail__deps: ["$DelvePage"],
  delve_page_fail: function (message) {
    DelvePage.fail(UTF8ToString(message));
  },

  delve_page_picture_opaque__deps: ["$DelvePage"],
  delve_page_picture_opaque: function (picture) {
    const p = DelvePage.pictures[picture];
    return p && p.image && p.opaque ? 1 : 0;
  },

  delve_page_clear__deps: ["$DelvePage"],
  delve_page_clear: function (r, g, b) {
    const c = DelvePage.context;
    c.globalAlpha = 1;
    c.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    c.fillRect(0, 0, DelvePage.canvas.width, DelvePage.canvas.height);
  },

  delve_page_sprite__deps: ["$DelvePage"],
  delve_page_sprite: function (picture, sourceX, frameWidth, frameHeight, width, height, x, y, rotation,
                               originX, originY, opacity) {
    const p = DelvePage.pictures[picture];
    if (!p || !p.image) return 0;
    const c = DelvePage.context;
    c.globalAlpha = opacity;
    if (rotation === 0) {
      const left = Math.round(x),
        top = Math.round(y),
        w = frameWidth,
        h = frameHeight;
      DelvePage.draw(p.image, p.copies, sourceX, w, h, left, top, w, h, width, height);
    } else {
      // Counter-clockwise degrees about the picture's origin. Turned pictures are few and small:
      // drawn through the scale, with the smoothing that places each pixel by itself.
      c.save();
      c.imageSmoothingQuality = "medium";
      c.scale(DelvePage.across, DelvePage.down);
      c.translate(x + originX, y + originY);
      c.rotate((-rotation * Math.PI) / 180);
      c.drawImage(p.image, sourceX, 0, width, height, -originX, -originY, width, height);
      c.restore();
    }
    return 1;
  },

  delve_page_text__deps: ["$DelvePage"],
  delve_page_text: function (font, text, x, y, align, rgb, opacity, maxWidth, rimWidth, rimRgb) {
    if (!DelvePage.fonts[font]) return;
    const t = DelvePage.laidOut(font, UTF8ToString(text), rgb, rimWidth, rimRgb);
    // Wider than maxWidth: scaled down to it, centred on its line.
    const scale = maxWidth > 0 && t.width > maxWidth ? maxWidth / t.width : 1;
    const width = t.width * scale,
      height = t.height * scale;
    let left = x;
    if (align === 1) left = x - width / 2;
    if (align === 2) left = x - width;
    const top = y + (t.height - height) / 2;
    const c = DelvePage.context;
    c.globalAlpha = opacity;
    const w = t.canvas.width,
      h = t.canvas.height;
    DelvePage.draw(t.canvas, t.copies, 0, w, h, Math.round(left), Math.round(top), width, height, width, height);
  },

  delve_page_rect__deps: ["$DelvePage"],
  delve_page_rect: function (x, y, w, h, rgb, opacity) {
    const c = DelvePage.context;
    const box = DelvePage.pixels(x, y, w, h);
    if (box[2] <= 0 || box[3] <= 0) return;
    c.globalAlpha = opacity;
    c.fillStyle = DelvePage.rgb(rgb);
    c.fillRect(box[0], box[1], box[2], box[3]);
  },

  delve_page_clip__deps: ["$DelvePage"],
  delve_page_clip: function (x, y, w, h) {
    const c = DelvePage.context;
    c.restore();
    c.save();
    const box = DelvePage.pixels(x, y, w, h);
    c.beginPath();
    c.rect(box[0], box[1], box[2], box[3]);
    c.clip();
  },
  delve_page_unclip__deps: ["$DelvePage"],
  delve_page_unclip: function () {
    const c = DelvePage.context;
    c.restore();
    c.save();
  },

  delve_page_play__deps: ["$DelvePage"],
  delve_page_play: function (number, loop) {
    const s = DelvePage.sounds[number];
    if (!s || !s.buffer) return;
    const source = DelvePage.audio.createBufferSource();
    source.buffer = s.buffer;
    source.loop = loop !== 0;
    source.connect(s.gain);
    source.start();
    s.last = source;
  },
  delve_page_stop__deps: ["$DelvePage"],
  delve_page_stop: function (number) {
    const s = DelvePage.sounds[number];
    if (!s || !s.last) return;
    s.last.stop();
    s.last = null;
  },
  delve_page_volume__deps: ["$DelvePage"],
  delve_page_volume: function (number, volume) {
    const s = DelvePage.sounds[number];
    if (s && s.gain) s.gain.gain.value = volume;
  },

  // A value holds bytes as characters of code 0 to 255. One with a character beyond is there but
  // holds no bytes that we can read (a save that went through a text decoder, say): it is
  // unreadable, never missing, so that the game tries the backup and writes over neither.
  $DelveStored: function (name) {
    let value = null;
    try {
      value = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
      return { problem: "the browser refuses to read its storage (" + e + ")" };
    }
    if (value === null) return { missing: true };
    for (let i = 0; i < value.length; ++i) {
      const code = value.charCodeAt(i);
      if (code > 255)
        return {
          problem: "holds a character that is no byte (U+" + code.toString(16).toUpperCase().padStart(4, "0") +
            " at " + i + ")",
        };
    }
    return { value: value };
  },
  delve_page_stored_size__deps: ["$DelveStored", "$DelvePage"],
  delve_page_stored_size: function (name) {
    const stored = DelveStored(name);
    if (stored.missing) return -1;
    if (stored.problem) {
      DelvePage.storageProblem = stored.problem;
      return -2;
    }
    return stored.value.length;
  },
  delve_page_stored_problem__deps: ["$DelvePage"],
  delve_page_stored_problem: function (out, capacity) {
    stringToUTF8(DelvePage.storageProblem || "", out, capacity);
  },
  delve_page_stored_copy__deps: ["$DelveStored"],
  delve_page_stored_copy: function (name, out) {
    const value = DelveStored(name).value;
    for (let i = 0; i < value.length; ++i) HEAPU8[out + i] = value.charCodeAt(i);
  },
  delve_page_store: function (name, bytes, length) {
    let text = "";
    for (let i = 0; i < length; i += 8192)
      text += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192)));
    try {
      window.localStorage.setItem(UTF8ToString(name), text);
      return 1;
    } catch (e) {
      console.error("delve: cannot keep " + UTF8ToString(name) + " (" + e + ")");
      return 0;
    }
  },
  // Moves a value to a key of its own, "NAME.LABEL-YYYYMMDD-HHMMSS" in local time, never over one
  // that is there; writes the new key into `out`. Returns 0 when it could not.
  delve_page_set_aside: function (name, label, out, capacity) {
    const from = UTF8ToString(name);
    const two = function (n) {
      return String(n).padStart(2, "0");
    };
    const d = new Date();
    const base = from + "." + UTF8ToString(label) + "-" + d.getFullYear() + two(d.getMonth() + 1) +
      two(d.getDate()) + "-" + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
    try {
      const value = window.localStorage.getItem(from);
      if (value === null) return 0;
      let to = base;
      for (let n = 2; window.localStorage.getItem(to) !== null; ++n) to = base + "-" + n;
      window.localStorage.setItem(to, value);
      window.localStorage.removeItem(from);
      stringToUTF8(to, out, capacity);
      return 1;
    } catch (e) {
      console.error("delve: cannot move " + from + " aside (" + e + ")");
      return 0;
    }
  },

  delve_page_notice__deps: ["$DelvePage"],
  delve_page_notice: function (message) {
    DelvePage.notice(UTF8ToString(message));
  },

  delve_page_open: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener");
  },

  delve_page_show_version: function (text) {
    const footer = document.getElementById("version");
    if (footer) footer.textContent = UTF8ToString(text);
  },
  delve_page_download: function (name, bytes, length) {
    const file = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: "application/octet-stream" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(file);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 60000);
  },

  delve_page_start_refreshes__deps: ["$DelvePage"],
  delve_page_start_refreshes: function () {
    DelvePage.listen();
    DelvePage.controls();
    DelvePage.refreshing = true;
    const refresh = function (now) {
      if (!DelvePage.refreshing) return;
      requestAnimationFrame(refresh);
      _delve_web_refresh(now);
    };
    requestAnimationFrame(refresh);
    // The debug hook that tests read the game through.
    window.delve = {
      ready: true,
      state: function () {
        return JSON.parse(UTF8ToString(_delve_web_state()));
      },
      // The frame on the screen drawn again whole, to hold against what the changed parts drew.
      redrawWhole: function () {
        _delve_web_redraw();
      },
    };
  },
  delve_page_stop_refreshes__deps: ["$DelvePage"],
  delve_page_stop_refreshes: function () {
    DelvePage.refreshing = false;
  },
});
