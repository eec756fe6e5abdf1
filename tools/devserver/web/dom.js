function toast(text) {
  const element = document.getElementById('toast');
  if (!element) return;
  element.textContent = text;
  element.hidden = false;
  setTimeout(() => (element.hidden = true), 4000);
}

const showingFailure = (handle) => async (event) => {
  if (event.type === 'submit') event.preventDefault();
  try {
    await handle(event);
  } catch (error) {
    toast(error.message);
  }
};

/** Replaces an element's children. Texts become text nodes, never markup; false and empty ones are left out. */
export function fill(element, ...children) {
  element.replaceChildren(...children.flat(Infinity).filter(Boolean));
  return element;
}

function build(element, attributes, children) {
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined || value === false) continue;
    if (name.startsWith('on')) element.addEventListener(name.slice(2), showingFailure(value));
    else element.setAttribute(name, value === true ? '' : value);
  }
  return fill(element, children);
}

/** `h('p.muted', { id: 'x' }, 'text')` */
export function h(selector, attributes = {}, ...children) {
  const [tag, ...classes] = selector.split('.');
  return build(document.createElement(tag), { class: classes.join(' ') || undefined, ...attributes }, children);
}

export function svg(tag, attributes = {}, ...children) {
  return build(document.createElementNS('http://www.w3.org/2000/svg', tag), attributes, children);
}
