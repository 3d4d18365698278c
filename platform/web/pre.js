// Before the program: the script's own address, known only while it loads, which the title is
// made from; and a page that cannot run the program says why, instead of showing a window that
// takes no input. Opened as a file, the browser fetches no .wasm; a failure to load it ends in
// onAbort.
Module['script'] = document.currentScript ? document.currentScript.src : '';
Module['onAbort'] = function () {
  document.querySelectorAll('.form[inert]').forEach(function (form) { form.remove(); });
  const served = document.getElementById('served');
  if (served) served.hidden = false;
};
if (location.protocol === 'file:') Module['onAbort']();
