// The site's side of the page: its worker (sw.js), which keeps the site's files for a visit with
// no network. The page works without it, only not offline, so a refusal is no fault. It is
// registered once the page has drawn its first frame: its install fetches every file of the
// site, which would otherwise hold that frame back.
if (typeof navigator !== 'undefined' && 'serviceWorker' in navigator && location.protocol !== 'file:') {
  const register = function () { navigator.serviceWorker.register('sw.js').catch(function () {}); };
  if ((PerformanceObserver.supportedEntryTypes || []).includes('paint')) {
    new PerformanceObserver(function (list, observer) {
      observer.disconnect();
      setTimeout(register);
    }).observe({type: 'paint', buffered: true});
  } else {
    addEventListener('load', register);
  }
}
