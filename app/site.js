// The site's side of the page: its worker (sw.js), which keeps the site's files for a visit with
// no network. The page works without it, only not offline, so a refusal is no fault.
if (typeof navigator !== 'undefined' && 'serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', function () { navigator.serviceWorker.register('sw.js').catch(function () {}); });
}
