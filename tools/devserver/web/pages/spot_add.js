import { api } from '../api.js';
import { fill, h } from '../dom.js';
import { appState, navigate } from '../router.js';
import { chip, field, hero, primary, section, slug } from '../widgets.js';

/** The layers that the user may drop a spot in; the edition's default is always among them. */
export async function droppableLayers() {
  const { layers } = await api('layers', appState);
  const home = appState.client === 'tarrowmere' ? '#corona' : '#general';
  return [{ _id: home, type: 'public', name: home }, ...layers.filter((layer) => layer.mayDrop && layer._id !== home)];
}

/** A choice of one layer; it moves once `onchoose` has succeeded. */
export function layerChips(layers, chosenId, onchoose) {
  const chips = h('div.chips');
  function show(id) {
    const choose = async (layer) => {
      await onchoose(layer);
      show(layer._id);
    };
    return fill(
      chips,
      layers.map((layer) => chip(`layer-${slug(layer._id)}`, layer.name, layer._id === id, () => choose(layer))),
    );
  }
  return show(chosenId);
}

export async function addSpot() {
  const layers = await droppableLayers();
  let [chosen] = layers;
  const name = field('name', 'Name of the spot');
  async function create() {
    const { id } = await api('addSpot', {
      name: name.value.trim() || 'New spot',
      layerIds: [chosen._id],
      position: appState.position,
    });
    navigate(`/spots/edit/${id}`, { replace: true });
  }
  return {
    name: 'spot-add',
    title: 'New spot',
    body: [
      hero('pin', 'Leave something here', 'The spot appears five metres north of you.'),
      h(
        'form',
        { onsubmit: create },
        name,
        section(
          'Layer',
          layerChips(layers, chosen._id, (layer) => (chosen = layer)),
        ),
        primary('create', 'Drop the spot'),
      ),
    ],
  };
}
