// Everything that the seeded world holds. `at` is [bearing in degrees, metres] from the world's origin.

export const MIRA = { _id: 'user-mira', username: 'mira.demo', profile: { firstName: 'Mira', lastName: 'Lindqvist' } };
export const JONAS = { _id: 'user-jonas', username: 'jonas.demo', profile: { firstName: 'Jonas', lastName: 'Okafor' } };

export const FRIEND_INVITATIONS = new Map([['fr1endMe', JONAS._id]]);

export const EXPLORERS = {
  _id: 'group-explorers',
  name: 'Night Explorers',
  admin: MIRA,
  memberRights: ['spot.view', 'spot.drop'],
  invitation: 'j0inNow',
};
export const MUSEUM = { _id: 'group-museum', name: 'City Museum', admin: JONAS, memberRights: ['spot.view'] };
export const GROUPS = [EXPLORERS, MUSEUM];

/** The second edition's default layer, which the main edition's wheel does not offer. */
export const TARROWMERE_LAYER = '#corona';

export const SPOTS = [
  // In view from the origin, looking north.
  { id: 'sunrise', at: [0, 12], name: 'Sunrise Ridge', picture: 'mountains-15', layers: ['#general', TARROWMERE_LAYER] },
  { id: 'mural', at: [-11, 19], name: 'Flower Mural', picture: 'flower-320', layers: ['#art'], look: 'picture' },
  { id: 'harbour', at: [10.5, 22], name: 'Harbour Sails', picture: 'sea-195', layers: ['#general', '#travel'] },
  // All around.
  { id: 'coffee', at: [30, 14], name: 'Best Flat White', picture: 'cup-15', layers: ['#food'] },
  { id: 'mist', at: [-32, 15], name: 'Morning Mist', picture: 'forest-150', layers: ['#nature'], look: 'dissolving' },
  { id: 'fox', at: [88, 10], name: 'Shy Fox', picture: 'fox-170', layers: ['#nature', '#random'], look: 'shy' },
  { id: 'balloon', at: [62, 40], name: 'Balloon Festival', picture: 'balloon-205', layers: ['#travel'], look: 'growing' },
  { id: 'stroller', at: [-85, 13], name: 'The Stroller', picture: 'person-95', layers: ['#random'], look: 'wanderer' },
  { id: 'treasure', at: [135, 18], name: 'Treasure Stop', picture: 'gem-265', layers: ['#general'], type: 'seq:hunt:treasure:stop' },
  { id: 'beam', at: [180, 8], name: 'Hello from Mira', picture: 'rings-170', layers: ['#general'], type: 'beam' },
  { id: 'gig', at: [-135, 30], name: 'Secret Gig (within 20 m)', picture: 'sound-290', layers: ['#music'], range: 20 },
  { id: 'skyline', at: [-58, 60], name: 'Rooftop View', picture: 'city-250', layers: ['#general', TARROWMERE_LAYER] },
  { id: 'busker', at: [-160, 21], name: 'Street Piano', picture: 'sound-335', layers: ['#music'] },
  { id: 'exhibit', at: [112, 26], name: 'Old Observatory', picture: 'planet-230', layers: [MUSEUM._id], look: 'picture' },
  { id: 'meeting', at: [-110, 17], name: 'Midnight Meeting Point', picture: 'city-310', layers: [EXPLORERS._id] },
  // Just inside and just outside the 250 m that are published: any 50 m walk swaps some of them.
  { id: 'park', at: [48, 150], name: 'Pine Park', picture: 'forest-100', layers: ['#nature'] },
  { id: 'near-north', at: [20, 230], name: 'North Pier', picture: 'sea-330', layers: ['#travel'] },
  { id: 'near-east', at: [100, 230], name: 'Tea House', picture: 'cup-140', layers: ['#food'] },
  { id: 'near-south', at: [190, 230], name: 'Sunflower Wall', picture: 'flower-45', layers: ['#general', '#art'] },
  { id: 'near-west', at: [280, 230], name: 'Blue Hills', picture: 'mountains-210', layers: ['#nature'] },
  { id: 'far-north', at: [-18, 270], name: 'Planetarium', picture: 'planet-285', layers: ['#general'] },
  { id: 'far-east', at: [75, 270], name: 'Launch Meadow', picture: 'balloon-20', layers: ['#travel'] },
  { id: 'far-south', at: [165, 270], name: 'Jade Market', picture: 'gem-160', layers: ['#random'] },
  { id: 'far-west', at: [255, 270], name: 'Neon Quarter', picture: 'city-190', layers: ['#art'] },
  { id: 'summit', at: [6, 400], name: 'Distant Summit', picture: 'mountains-275', layers: ['#general'] },
];

export const POIS = [
  {
    id: 'zillow:1001',
    type: 'poi:zillow',
    subType: 'forSale',
    at: [-44, 34],
    name: 'Garden House, 4 rooms',
    picture: 'house-205',
  },
  {
    id: 'wikipedia:2002',
    type: 'poi:wikipedia',
    subType: 'landmark',
    at: [21, 38],
    name: 'Old Water Tower',
    picture: 'city-335',
  },
  {
    id: 'googletransit:city-lines:3003',
    type: 'poi:googletransit',
    subType: 'city-lines',
    agencyName: 'City Lines',
    at: [76, 32],
    name: 'Market Square',
    picture: 'train-135',
  },
  {
    id: 'deutschebahn:4004',
    type: 'poi:deutschebahn',
    subType: 'station',
    at: [155, 45],
    name: 'Central Station',
    picture: 'train-355',
  },
  {
    id: 'bandsintown:5005',
    type: 'poi:bandsintown',
    subType: 'concert',
    at: [-72, 42],
    name: 'The Paper Moons',
    picture: 'sound-180',
  },
];

export const POI_KINDS = new Map([
  ['poi:wikipedia', 'Wikipedia'],
  ['poi:googletransit', 'Google Transit'],
  ['poi:deutschebahn', 'Deutsche Bahn'],
  ['poi:bandsintown', 'Bandsintown'],
  ['poi:zillow', 'Zillow'],
]);

export const TUTORIAL = [
  { name: 'Tap a spot to open it', picture: 'rings-200' },
  { name: 'Turn around to find more', picture: 'planet-330' },
  { name: 'Pick a layer at the top', picture: 'flower-265' },
  { name: 'Take a photo to drop your own', picture: 'balloon-150' },
];

export const AD = { id: 'ad-cafe', name: 'Café Aurora: 2 for 1', radius: 1000 };

export const picturePath = (name) => `/pictures/${name}.png`;
