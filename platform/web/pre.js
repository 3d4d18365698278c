// Before the program: the script's own address, known only while it loads, which the title is
// made from; and a page that cannot run the program says why, instead of showing a window that
// takes no input. Opened as a file, most browsers fetch no .wasm (Firefox does, and runs it);
// the program's .wasm is fetched here, so that a failure to load it ends in onAbort (the
// runtime's own fetch leaves it unhandled).
Module['script'] = document.currentScript ? document.currentScript.src : '';
Module['onAbort'] = function () {
  document.querySelectorAll('.form[inert]').forEach(function (form) { form.remove(); });
  const served = document.getElementById('served');
  if (served) served.hidden = false;
};
if (!Module['wasmBinary']) {
  Module['instantiateWasm'] = function (imports, receive) {
    fetch(new URL('Tarvik.wasm', Module['script'] || location.href))
      .then(function (response) {
        if (!response.ok) throw new Error(response.statusText);
        return response.arrayBuffer();
      })
      .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
      .then(function (result) { receive(result.instance); }, function () { Module['onAbort'](); });
    return {};
  };
}
