// Keeps the page's files for use offline, in a cache of this copy's own: named for the worker's
// scope and the build's content, so that other programs and other copies on the same server keep
// theirs, and a new build takes the place of only this copy's old one. Every file is answered
// from the cache at once and fetched again behind it, so that a change on the server shows by the
// next opening. No fetch trusts the browser's HTTP cache: each asks the server (a 304 costs no
// body), since a server that sends no Cache-Control leaves an old copy there looking fresh. A copy
// that the school has taken off its server (the page answers 404 or 410) goes: its cache is
// deleted and the worker unregistered, so that the next opening shows what the server says.
'use strict';
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const SCOPE = worker.registration.scope;
const PREFIX = 'terne ' + SCOPE + ' ';
const CACHE = PREFIX + '@VERSION@';
const FILES = /** @type {string[]} */ ([/*@FILES@*/]).map((file) => new URL(file, SCOPE).href);
const PAGE = FILES[0];  // the folder's address, which answers for index.html too
const INDEX = new URL('index.html', SCOPE).href;

const WITHDRAWN = [404, 410];

const plain = (address) => address.split('#')[0].split('?')[0];

// A fresh copy, without the redirect a host may have made on the way (many send index.html to
// the folder, or back): a navigation answered with a redirected response fails in Chromium.
async function fetchFresh(address) {
  const response = await fetch(address, {cache: 'no-cache'});
  if (!response.ok) {
    throw Object.assign(new Error(address + ': ' + response.status), {status: response.status});
  }
  if (!response.redirected) {
    return response;
  }
  return new Response(await response.blob(), {
    status: response.status, statusText: response.statusText, headers: response.headers});
}

worker.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // The page from the address it was opened at: the browser has just fetched it from there,
    // and the server answers the second asking with a 304.
    const opened = (await worker.clients.matchAll({type: 'window', includeUncontrolled: true}))
      .map((client) => client.url.split('#')[0]).find((address) => [PAGE, INDEX].includes(plain(address)));
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(async (file) =>
      cache.put(file, await fetchFresh(file === PAGE && opened ? opened : file))));
    await worker.skipWaiting();
  })());
});

worker.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((key) => key.startsWith(PREFIX) && key !== CACHE);
    await Promise.all(old.map((key) => caches.delete(key)));
    await worker.clients.claim();
  })());
});

let withdrawn = false;  // then nothing is kept again, whatever answers come after
async function withdraw() {
  withdrawn = true;
  const kept = (await caches.keys()).filter((key) => key.startsWith(PREFIX));
  await Promise.all(kept.map((key) => caches.delete(key)));
  await worker.registration.unregister();
}

worker.addEventListener('fetch', (event) => {
  const address = plain(event.request.url);
  const file = address === INDEX ? PAGE : address;
  if (event.request.method !== 'GET' || !FILES.includes(file)) {
    return;  // not the page's: as if there were no worker
  }
  event.respondWith((async () => {
    const kept = await caches.match(file, {cacheName: CACHE});
    const fresh = fetchFresh(event.request.url).then(async (response) => {
      if (!withdrawn) {
        await (await caches.open(CACHE)).put(file, response.clone());
      }
      return response;
    });
    // Offline, or the server failing: the copy kept stays; withdrawn: it goes.
    event.waitUntil(fresh.catch((error) => file === PAGE && WITHDRAWN.includes(error.status) && withdraw()));
    return kept || fresh.catch(() => fetch(event.request));  // what the server says, 404s too
  })());
});
