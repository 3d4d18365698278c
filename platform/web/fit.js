// The page's width in CSS pixels, as a number for the style sheet (--viewport, tarvik.css),
// which scales the window to a screen narrower than it. Loaded before the page is drawn, so
// that its first frame is already fitted; kept whenever the page's width changes (a resize, a
// turn, a zoom, a scroll bar that shows or goes), before the program's own observer of it runs.
// A ratio of two lengths, which CSS alone could give, comes out wrong in WebKit.
(function () {
  const root = document.documentElement;
  const keep = function () { root.style.setProperty('--viewport', root.clientWidth); };
  keep();
  new ResizeObserver(keep).observe(root);
})();
