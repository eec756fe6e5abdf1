import { check } from './errors.js';

// Positions are { lat, lon } in degrees; offsets and distances are metres on the WGS 84 ellipsoid.
const EQUATOR_RADIUS = 6378137;
const ECCENTRICITY_SQUARED = 0.00669437999014;
const RADIANS = Math.PI / 180;

const wrap = (degrees) => degrees - 360 * Math.round(degrees / 360);

function metresPerDegree(lat) {
  const w = 1 - ECCENTRICITY_SQUARED * Math.sin(lat * RADIANS) ** 2;
  return {
    east: (RADIANS * EQUATOR_RADIUS * Math.cos(lat * RADIANS)) / Math.sqrt(w),
    north: (RADIANS * EQUATOR_RADIUS * (1 - ECCENTRICITY_SQUARED)) / w ** 1.5,
  };
}

export function moved(from, east, north) {
  const scale = metresPerDegree(from.lat);
  return { lat: from.lat + north / scale.north, lon: wrap(from.lon + east / scale.east) };
}

/** The bearing is in degrees clockwise from north. */
export function towards(from, bearing, metres) {
  return moved(from, metres * Math.sin(bearing * RADIANS), metres * Math.cos(bearing * RADIANS));
}

/** A flat approximation, good for the few kilometres that count as nearby. */
export function offset(from, to) {
  const scale = metresPerDegree((from.lat + to.lat) / 2);
  return { east: wrap(to.lon - from.lon) * scale.east, north: (to.lat - from.lat) * scale.north };
}

export function distance(from, to) {
  const { east, north } = offset(from, to);
  return Math.hypot(east, north);
}

/** The app writes coordinates as strings. */
export function readPosition(latitude, longitude) {
  const [lat, lon] = [latitude, longitude].map((value) => (isNumeral(value) ? Number(value) : NaN));
  check(Math.abs(lat) <= 90 && Math.abs(lon) <= 180, 'Invalid position');
  return { lat, lon };
}

const isNumeral = (value) => typeof value === 'number' || (typeof value === 'string' && value.trim() !== '');

export function readPoint(point) {
  check(point?.type === 'Point' && Array.isArray(point.coordinates), 'Invalid position');
  return readPosition(point.coordinates[1], point.coordinates[0]);
}

export const toPoint = ({ lat, lon }) => ({ type: 'Point', coordinates: [lon, lat] });

/** The app reports 0, 0 while it has no reading. */
export const isReading = ({ lat, lon }) => lat !== 0 || lon !== 0;
