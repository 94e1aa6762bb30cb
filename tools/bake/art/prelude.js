// The values of the art language. `fn` is what sources may call; `api` is what the baker calls.
var scopes = [Object.create(null)];
var current = scopes[0];
var seed = 1;

function random() {
    seed = (seed * 48271) % 2147483647;
    return seed / 2147483647;
}

function reseed(value) {
    seed = 1 + Math.abs(Math.floor(value * 7919 + 104729)) % 2147483646;
    random();
    random();
}

function short(number) {
    if (!isFinite(number)) throw new Error('not a number');
    return String(Math.round(number * 1000) / 1000);
}

// Colours are '#rrggbb' or '#rrggbbaa'; a gradient is its SVG element, which the baker gives an id.

function channels(colour) {
    var hex = /^#([0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$/i.exec(current[colour] || colour);
    if (!hex) throw new Error("'" + colour + "' is not a colour");
    var digits = hex[1].length < 6 ? hex[1].replace(/./g, '$&$&') : hex[1];
    return (digits + 'ff').match(/../g).slice(0, 4).map(function (pair) { return parseInt(pair, 16); });
}

function hex(values) {
    return '#' + values.map(function (value) {
        if (isNaN(value)) throw new Error('a colour needs numbers');
        return (256 + Math.round(fn.clamp(value, 0, 255))).toString(16).slice(1);
    }).join('').replace(/^(.{6})ff$/, '$1');
}

function gradient(tag, shape, colours, offsets) {
    var stops = Array.prototype.map.call(colours, function (colour, i) {
        var offset = offsets ? offsets[i] : i / Math.max(1, colours.length - 1);
        return '<stop offset="' + short(offset) + '" stop-color="' + hex(channels(colour)) + '"/>';
    });
    return '<' + tag + ' ' + shape + '>' + stops.join('') + '</' + tag + '>';
}

function vertical(colours, offsets) { return gradient('linearGradient', 'x2="0" y2="1"', colours, offsets); }
function horizontal(colours, offsets) { return gradient('linearGradient', 'x2="1"', colours, offsets); }
function given(value, fallback) { return value === undefined ? fallback : value; }
function point(x, y) { return short(x) + ' ' + short(y); }

var fn = {
    min: Math.min, max: Math.max, abs: Math.abs, floor: Math.floor, ceil: Math.ceil, round: Math.round,
    sqrt: Math.sqrt, pow: Math.pow,
    sin: function (degrees) { return Math.sin(degrees * Math.PI / 180); },
    cos: function (degrees) { return Math.cos(degrees * Math.PI / 180); },
    lerp: function (a, b, t) { return a + (b - a) * t; },
    clamp: function (value, low, high) { return Math.max(low, Math.min(high, value)); },
    rand: function (low, high) { return fn.lerp(given(low, 0), given(high, 1), random()); },
    pick: function (list) { return list[Math.floor(random() * list.length)]; },
    cycle: function (list, i) { return list[(i % list.length + list.length) % list.length]; },

    mix: function (a, b, t) {
        var to = channels(b);
        return hex(channels(a).map(function (value, i) { return fn.lerp(value, to[i], given(t, 0.5)); }));
    },
    // A dark colour first gains strength and only then turns pale.
    light: function (c, t) {
        var rgba = channels(c), strength = Math.max(rgba[0], rgba[1], rgba[2], 1) / 255;
        t = given(t, 0.3);
        return hex(rgba.map(function (value, i) {
            return i === 3 ? value : fn.lerp(value * fn.lerp(1, 1 / strength, t * 0.8), 255, t * fn.lerp(strength, 1, t));
        }));
    },
    // The weaker channels fall faster, so a shade is richer than its colour and never grey.
    dark: function (c, t) {
        var rgba = channels(c), top = Math.max(rgba[0], rgba[1], rgba[2], 1), keep = Math.max(0, 1 - given(t, 0.2));
        return hex(rgba.map(function (value, i) {
            return i === 3 ? value : value * Math.pow(keep, 0.85 + 1.6 * Math.sqrt(1 - value / top) * (1.2 - value / top));
        }));
    },
    alpha: function (c, a) { return hex(channels(c).slice(0, 3).concat(255 * a)); },
    ink: function (c) { return fn.mix(fn.dark(fn.alpha(c, 1), 0.5), '#46241c', 0.4); },
    hsl: function (h, s, l) {
        if (s > 1 || l > 1) return fn.hsl(h, s / 100, l / 100);
        return hex([0, 8, 4].map(function (n) {
            var k = ((n + h / 30) % 12 + 12) % 12;
            return 255 * (l - s * Math.min(l, 1 - l) * fn.clamp(Math.min(k - 3, 9 - k), -1, 1));
        }));
    },
    cook: function (c, state, raw) {
        raw = raw || fn.mix(c, '#fff3dc', 0.8);
        var colour = {raw: raw, cooking: fn.mix(raw, c, 0.4), ready: c, burnt: fn.mix(c, '#2b2220', 0.86)}[state];
        if (!colour) throw new Error("'" + state + "' is not raw, cooking, ready or burnt");
        return colour;
    },

    down: function () { return vertical(arguments); },
    across: function () { return horizontal(arguments); },
    radial: function () { return gradient('radialGradient', 'r=".5"', arguments); },
    lit: function (c) { return vertical([fn.light(c, 0.22), c, fn.dark(c, 0.11)], [0, 0.5, 1]); },
    gloss: function (c) {
        return vertical([fn.light(c, 0.55), fn.light(c, 0.18), c, fn.dark(c, 0.14)], [0, 0.46, 0.5, 1]);
    },
    ball: function (c) {
        return gradient('radialGradient', 'cx=".38" cy=".3" r=".78"', [fn.light(c, 0.42), c, fn.dark(c, 0.24)], [0, 0.5, 1]);
    },
    tube: function (c) {
        return horizontal([fn.dark(c, 0.08), fn.light(c, 0.36), c, fn.dark(c, 0.22)], [0, 0.22, 0.55, 1]);
    },
    metal: function (c) {
        return horizontal([fn.dark(c, 0.18), fn.light(c, 0.75), c, fn.dark(c, 0.24), fn.light(c, 0.25), fn.dark(c, 0.28)],
                          [0, 0.2, 0.42, 0.7, 0.87, 1]);
    },
    soft: function (c) {
        var opacity = channels(c)[3] / 255;
        return gradient('radialGradient', 'r=".5"',
                        [1, 0.8, 0.25, 0].map(function (a) { return fn.alpha(c, a * opacity); }), [0, 0.4, 0.75, 1]);
    },

    star: function (points, outer, inner) {
        var corners = [];
        for (var i = 0; i < points * 2; i++) {
            var radius = i % 2 ? given(inner, outer / 2) : outer, angle = i * 180 / points;
            corners.push(point(radius * fn.sin(angle), -radius * fn.cos(angle)));
        }
        return 'M' + corners.join('L') + 'Z';
    },
    smooth: function (xy) {
        var count = xy.length / 2, path = 'M' + point(xy[0], xy[1]);
        function at(i, axis) { return xy[(i + count) % count * 2 + axis]; }
        function handle(i, way) {
            return point(at(i, 0) + way * (at(i + 1, 0) - at(i - 1, 0)) / 6, at(i, 1) + way * (at(i + 1, 1) - at(i - 1, 1)) / 6);
        }
        for (var i = 0; i < count; i++) path += 'C' + handle(i, 1) + ' ' + handle(i + 1, -1) + ' ' + point(at(i + 1, 0), at(i + 1, 1));
        return path + 'Z';
    },
    blob: function (w, h, lobes, depth, blobSeed) {
        var kept = seed, xy = [], count = 2 * given(lobes, 7);
        reseed(given(blobSeed, 1));
        for (var i = 0; i < count; i++) {
            var radius = 0.5 - 0.5 * given(depth, 0.12) * (i % 2 ? fn.rand(0.6, 1.2) : fn.rand(0, 0.35));
            xy.push(w * radius * fn.cos(i * 360 / count), h * radius * fn.sin(i * 360 / count));
        }
        seed = kept;
        return fn.smooth(xy);
    },
    puff: function (w, h, lobes, depth, puffSeed) {
        var kept = seed, xy = [];
        reseed(given(puffSeed, 1));
        for (var lobe = 0; lobe < lobes; lobe++) {
            var notch = given(depth, 0.12) * fn.rand(0.7, 1.1), shift = fn.rand(-0.08, 0.08);
            [1, 0.25, 0, 0.25].forEach(function (share, i) {
                var radius = 0.5 - 0.5 * notch * share, angle = (lobe + shift + i / 4) * 360 / lobes;
                xy.push(w * radius * fn.cos(angle), h * radius * fn.sin(angle));
            });
        }
        seed = kept;
        return fn.smooth(xy);
    },
    wave: function (w, height, count) {
        var path = '', step = w / count / 2;
        for (var i = 0; i < count * 2; i++) path += 'q' + point(step / 2, i % 2 ? height : -height) + ' ' + point(step, 0);
        return path;
    },
    arc: function (rx, ry, from, to) {
        return 'M' + point(rx * fn.cos(from), ry * fn.sin(from)) + 'A' + point(rx, ry) + ' 0 ' +
               +(Math.abs(to - from) > 180) + ' ' + +(to > from) + ' ' + point(rx * fn.cos(to), ry * fn.sin(to));
    }
};

// Reading attributes

var compiled = Object.create(null);
var WORD = /^[A-Za-z_]\w*$/;

// Bare #colours get their quotes, and calls go to `fn`, so a variable may have the name of a function.
function compile(source) {
    var code = source.replace(/'[^']*'|#[0-9a-fA-F]{3,8}\b|\.?[A-Za-z_]\w*\(/g, function (token) {
        if (token[0] === '#') return "'" + token + "'";
        return fn.hasOwnProperty(token.slice(0, -1)) ? '$fn.' + token : token;
    });
    return new Function('$scope', '$fn', 'with ($scope) return (' + code + ');');
}

function evaluate(source) {
    if (source in current) return current[source];
    var result = (compiled[source] || (compiled[source] = compile(source)))(current, fn);
    if (result === undefined || result !== result) throw new Error('it has no value');
    return result;
}

function interpolate(source) {
    return source.replace(/\{([^{}]*)\}/g, function (all, inside) {
        var result = evaluate(inside);
        return typeof result === 'number' ? short(result) : result;
    });
}

function namesNothing(source) {
    return /^[A-Za-z_]\w*(-[A-Za-z]\w*)*$/.test(source) && !source.split('-').every(function (word) { return word in current; });
}

// An expression; braces are allowed around it. Path data, and a word that names nothing, stand for themselves.
function value(source) {
    var braced = /^\{([^{}]*)\}$/.exec(source);
    if (braced) return evaluate(braced[1]);
    if (/^(M ?[-.\d]|([^([].*)?\{)/.test(source) && !/function ?\(/.test(source)) return interpolate(source);
    if (source === 'true' || source === 'false') return source === 'true';
    if (source === '' || /^(url\(|#\w+$)/.test(source) || namesNothing(source)) return source;
    return evaluate(source);
}

function isWords(thing) { return typeof thing === 'string' && !/^(#|<|none$)/.test(thing); }

// Plain text, unless it is plainly an expression or names a variable that holds text.
function words(source) {
    if (isWords(current[source]) || /^'.*'$|\?.*'.*:/.test(source) && source[0] !== '{') return evaluate(source);
    return interpolate(source);
}

function list(source) {
    var range = /^(.+?)\.\.(.+)$/.exec(source), items = [];
    if (range) {
        var from = number(range[1].trim()), to = number(range[2].trim());
        var step = from > to && isFinite(range[1]) && isFinite(range[2]) ? -1 : 1;
        for (var i = from; i * step <= to * step; i += step) items.push(i);
        return items;
    }
    if (/^[\w#.-]+(\s+[\w#.-]+)+$/.test(source)) {
        return source.split(/\s+/).map(function (word) { return isFinite(word) ? +word : word; });
    }
    items = /^[^[{(]*,/.test(source) ? evaluate('[' + source + ']') : value(source);
    return Array.isArray(items) ? items : [items];
}

function number(source) {
    var result = value(source);
    if (result === '' || !isFinite(result)) throw new Error('it is not a number');
    return +result;
}

function paint(result) {
    return /^(<|url\(|none$)/.test(result) ? result : hex(channels(result));
}

// Each takes a scope's number first.
var api = {
    enter: function () { return scopes.push(Object.create(current)) - 1; },
    restart: function (scope, start) { reseed(+start); },
    number: function (scope, source) { return number(source); },
    test: function (scope, source) {
        var result = WORD.test(source) ? evaluate(source) : value(source);
        return result && result !== 'none' ? 1 : 0;
    },
    text: function (scope, source) { return interpolate(source); },
    words: function (scope, source) { return words(source); },
    paint: function (scope, source) { return paint(value(source)); },
    shade: function (scope, source) { var c = paint(value(source)); return c[0] === '#' ? fn.lit(c) : c; },
    ink: function (scope, source) {
        var c = paint(value(source)), stops = c.match(/#[0-9a-f]{6}/g);
        return stops ? fn.ink(stops[stops.length >> 1]) : 'none';
    },
    define: function (scope, source, name) { current[name] = value(source); },
    set: function (scope, text, name) { current[name] = isFinite(text) ? +text : text; },
    pass: function (scope, source, name, target, fallback) {
        var plain = fallback === '' || /^'[^']*'$/.test(fallback) ||
                    WORD.test(fallback) && !/^(none|true|false)$/.test(fallback) && !(fallback in scopes[target]);
        scopes[target][name] = plain ? words(source) : value(source);
    },
    // A loop keeps its lists in a scope of its own; `step` gives a scope inside that one its items.
    list: function (scope, source, name) { return (current['$' + name] = list(source)).length; },
    step: function (scope, index, name) { current[name] = fn.cycle(current['$' + name], +index); current.index = +index; }
};

function call(name, scope, a, b, c, d) {
    current = scopes[scope];
    return api[name](scope, a, b, c, d);
}
