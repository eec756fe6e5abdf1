import { api } from '../api.js';
import { h } from '../dom.js';
import { icon } from '../icons.js';
import { appState } from '../router.js';
import { badge, card, row, section, slug, toggle } from '../widgets.js';

function layerRow(layer, active) {
  const star = h(
    'button.round.star',
    {
      id: `favorite-${slug(layer._id)}`,
      'aria-label': 'Favourite',
      'aria-pressed': String(layer.favorite),
      onclick: flip,
    },
    icon('star'),
  );
  async function flip() {
    await api('setFavorite', { layerId: layer._id, favorite: !layer.favorite });
    layer.favorite = !layer.favorite;
    star.setAttribute('aria-pressed', layer.favorite);
  }
  const groupIcon = layer.mayDrop ? 'people' : 'lock';
  return row({
    lead: badge(layer.type === 'public' ? 'hash' : groupIcon),
    title: layer.name.replace(/^#/, ''),
    detail: [active.includes(layer._id) && 'Showing', !layer.mayDrop && 'Only admins drop spots']
      .filter(Boolean)
      .join(' · '),
    end: star,
  });
}

export async function manageLayers({ query }) {
  const { layers, poiKinds } = await api('layers', appState);
  const list = (title, type) => {
    const rows = layers.filter((layer) => layer.type === type).map((layer) => layerRow(layer, query.getAll('active')));
    return rows.length > 0 && section(title, card(rows));
  };
  const kinds = poiKinds.map(({ id, name, enabled }) =>
    toggle({
      id: `poi-${slug(id)}`,
      title: name,
      on: enabled,
      onchange: (on) => api('setPoiKind', { kind: id, enabled: on }),
    }),
  );
  return {
    name: 'layers-manage',
    title: 'Layers',
    body: [
      list('Nearby and favourites', 'public'),
      list('Your groups', 'group'),
      section('Points of interest', card(kinds)),
    ],
  };
}
