// Lays out the map page's libraries and its offline base map:
//   node build_map_assets.js <node_modules folder> <js_gps folder>
// - leaflet/: Leaflet's script, style sheet and pictures;
// - base_map/base_map.json: Natural Earth 1:50m land and country borders as GeoJSON,
//   cut at the antimeridian so that nothing streaks across a flat map.
'use strict';

const fs = require('fs');
const path = require('path');

const [modules, out] = process.argv.slice(2);
if (!modules || !out) {
    console.error('usage: build_map_assets.js <node_modules> <js_gps folder>');
    process.exit(2);
}
const topojson = require(path.join(modules, 'topojson-client'));

function copy_tree(from, to) {
    fs.mkdirSync(to, { recursive: true });
    for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
        const source = path.join(from, entry.name);
        const target = path.join(to, entry.name);
        if (entry.isDirectory())
            copy_tree(source, target);
        else if (!/\.(map|ts)$/.test(entry.name))
            fs.copyFileSync(source, target);
    }
}

// Longitudes made continuous along a ring or line: a step of more than 180 degrees
// is the same step the other way round the globe.
function unwrap(points) {
    const result = [];
    let shift = 0;
    for (let i = 0; i < points.length; ++i) {
        const lon = points[i][0];
        if (i > 0) {
            const step = lon + shift - result[i - 1][0];
            if (step > 180)
                shift -= 360;
            else if (step < -180)
                shift += 360;
        }
        result.push([lon + shift, points[i][1]]);
    }
    return result;
}

// Sutherland-Hodgman against one vertical edge; keep(x) says which side stays.
function clip_ring(ring, edge, keep) {
    const result = [];
    for (let i = 0; i < ring.length; ++i) {
        const a = ring[i];
        const b = ring[(i + 1) % ring.length];
        const a_in = keep(a[0]);
        const b_in = keep(b[0]);
        if (a_in)
            result.push(a);
        if (a_in !== b_in) {
            const t = (edge - a[0]) / (b[0] - a[0]);
            result.push([edge, a[1] + t * (b[1] - a[1])]);
        }
    }
    return result;
}

const round = (v) => Math.round(v * 1e4) / 1e4;

function close_ring(ring) {
    const first = ring[0];
    const last = ring[ring.length - 1];
    if (first[0] !== last[0] || first[1] !== last[1])
        ring.push([first[0], first[1]]);
    return ring;
}

// One polygon of the globe as polygons of the flat map's [-180, 180] strip.
function split_polygon(rings) {
    const unwrapped = rings.map((ring) => {
        const open = ring.slice(0, -1);
        const u = unwrap(open);
        const drift = u[u.length - 1][0] - open[open.length - 1][0];
        if (drift !== 0) {
            // The ring winds round a pole (Antarctica): close it along that pole.
            const pole = u.reduce((s, p) => s + p[1], 0) < 0 ? -90 : 90;
            u.push([u[u.length - 1][0], pole], [u[0][0], pole]);
        }
        return u;
    });
    let min = Infinity;
    let max = -Infinity;
    for (const ring of unwrapped)
        for (const p of ring) {
            min = Math.min(min, p[0]);
            max = Math.max(max, p[0]);
        }
    const polygons = [];
    for (let k = Math.floor((min + 180) / 360); k * 360 - 180 < max; ++k) {
        const lo = k * 360 - 180;
        const hi = lo + 360;
        const pieces = [];
        for (const ring of unwrapped) {
            let c = clip_ring(ring, lo, (x) => x >= lo);
            if (c.length)
                c = clip_ring(c, hi, (x) => x <= hi);
            if (c.length >= 3)
                pieces.push(close_ring(c.map((p) => [round(p[0] - k * 360), round(p[1])])));
            else if (!pieces.length)
                break; // the outer ring is not in this strip: neither are its holes
        }
        if (pieces.length)
            polygons.push(pieces);
    }
    return polygons;
}

// A line of the globe as lines that never jump across the flat map.
function split_line(line) {
    const lines = [];
    let current = [];
    for (let i = 0; i < line.length; ++i) {
        if (i > 0 && Math.abs(line[i][0] - line[i - 1][0]) > 180) {
            if (current.length > 1)
                lines.push(current);
            current = [];
        }
        current.push([round(line[i][0]), round(line[i][1])]);
    }
    if (current.length > 1)
        lines.push(current);
    return lines;
}

function read_json(file) {
    return JSON.parse(fs.readFileSync(path.join(modules, file), 'utf8'));
}

function land_polygons() {
    const land = read_json('world-atlas/land-50m.json');
    const feature = topojson.feature(land, land.objects.land);
    const features = feature.features || [feature];
    const polygons = [];
    for (const f of features) {
        const g = f.geometry;
        const list = g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
        for (const rings of list)
            polygons.push(...split_polygon(rings));
    }
    // One feature per polygon, so that the map skips those out of view.
    return {
        type: 'FeatureCollection',
        features: polygons.map((p) => ({ type: 'Feature', properties: {}, geometry: { type: 'Polygon', coordinates: p } })),
    };
}

function border_lines() {
    const countries = read_json('world-atlas/countries-50m.json');
    // Shared arcs only: the coastlines come with the land.
    const mesh = topojson.mesh(countries, countries.objects.countries, (a, b) => a !== b);
    const lines = [];
    for (const line of mesh.coordinates)
        lines.push(...split_line(line));
    return {
        type: 'FeatureCollection',
        features: lines.map((l) => ({ type: 'Feature', properties: {}, geometry: { type: 'LineString', coordinates: l } })),
    };
}

const leaflet = path.join(modules, 'leaflet', 'dist');
fs.mkdirSync(path.join(out, 'leaflet'), { recursive: true });
for (const f of ['leaflet.js', 'leaflet.css'])
    fs.copyFileSync(path.join(leaflet, f), path.join(out, 'leaflet', f));
copy_tree(path.join(leaflet, 'images'), path.join(out, 'leaflet', 'images'));
fs.mkdirSync(path.join(out, 'base_map'), { recursive: true });
const base_map = {
    attribution: 'Natural Earth',
    attribution_url: 'https://www.naturalearthdata.com/',
    land: land_polygons(),
    borders: border_lines(),
};
fs.writeFileSync(path.join(out, 'base_map', 'base_map.json'), JSON.stringify(base_map));
