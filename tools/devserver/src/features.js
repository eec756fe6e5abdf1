import { registerOwnUser } from './accounts/own_user.js';
import { registerProviders } from './accounts/providers.js';
import { registerPush } from './accounts/push.js';
import { registerSignIn } from './accounts/sign_in.js';
import { registerAds } from './content/ads.js';
import { registerBeams } from './content/beams.js';
import { registerLayers } from './content/layers.js';
import { registerPois } from './content/pois.js';
import { registerSpotPages } from './content/spot_pages.js';
import { registerSpots } from './content/spots.js';
import { registerTracking } from './content/tracking.js';
import { registerTutorial } from './content/tutorial.js';
import { registerControls } from './controls.js';
import { registerPages } from './http/pages.js';
import { registerContents } from './media/contents.js';
import { registerDownloads } from './media/downloads.js';
import { registerUploads } from './media/uploads.js';
import { registerPictures } from './pictures/pictures.js';
import { registerFriends } from './social/friends.js';
import { registerNotifications } from './social/notifications.js';
import { registerVersion } from './version.js';
import { seedResidents } from './world/seed.js';

export const features = [
  seedResidents,
  registerSignIn,
  registerProviders,
  registerOwnUser,
  registerPush,
  registerVersion,
  registerLayers,
  registerSpots,
  registerSpotPages,
  registerBeams,
  registerTutorial,
  registerTracking,
  registerAds,
  registerPois,
  registerUploads,
  registerDownloads,
  registerContents,
  registerPictures,
  registerFriends,
  registerNotifications,
  registerControls,
  registerPages, // Last: it answers every address that is left.
];
