/** One connection's subscriptions, merged: the client is only told how their union changes. */
export class Subscriptions {
  #session;
  #userId;
  #active = new Map();
  /** What the client holds: collection name to document id to the JSON text of its fields. */
  #sent = new Map();

  constructor(session) {
    this.#session = session;
  }

  has(id) {
    return this.#active.has(id);
  }

  start(id, { collection, reads, open }, params) {
    const query = open(...params);
    this.#active.set(id, { collection, reads, query, docs: query(this.#userId) });
    this.#sync(collection);
  }

  stop(id) {
    const subscription = this.#active.get(id);
    if (this.#active.delete(id)) this.#sync(subscription.collection);
  }

  switchUser(userId) {
    this.#userId = userId;
    this.#rerun([...this.#active.values()]);
  }

  refresh(changed) {
    this.#rerun([...this.#active.values()].filter(({ reads }) => reads.some((name) => changed.includes(name))));
  }

  #rerun(subscriptions) {
    for (const subscription of subscriptions) subscription.docs = subscription.query(this.#userId);
    for (const collection of new Set(subscriptions.map((each) => each.collection))) this.#sync(collection);
  }

  #sync(collection) {
    const before = this.#sent.get(collection) ?? new Map();
    const after = new Map();
    for (const subscription of this.#active.values()) {
      if (subscription.collection !== collection) continue;
      for (const { _id: id, ...fields } of subscription.docs) {
        if (after.has(id)) continue;
        const text = JSON.stringify(fields);
        after.set(id, text);
        if (!before.has(id)) {
          this.#session.send({ msg: 'added', collection, id, fields });
        } else if (before.get(id) !== text) {
          this.#session.send({ msg: 'changed', collection, id, ...difference(before.get(id), text) });
        }
      }
    }
    for (const id of before.keys()) {
      if (!after.has(id)) this.#session.send({ msg: 'removed', collection, id });
    }
    this.#sent.set(collection, after);
  }
}

function difference(oldText, newText) {
  const [before, after] = [JSON.parse(oldText), JSON.parse(newText)];
  const changed = Object.entries(after).filter(([key, value]) => JSON.stringify(value) !== JSON.stringify(before[key]));
  const cleared = Object.keys(before).filter((key) => !(key in after));
  return {
    fields: changed.length > 0 ? Object.fromEntries(changed) : undefined,
    cleared: cleared.length > 0 ? cleared : undefined,
  };
}
