// The end of the module's loader (kelmora.js): in a page, starts the calculation program as
// soon as the loader has run, while the page's other scripts still arrive. Over http(s) the
// loader fetches kelmora.wasm (which index.html has asked for already) and the browser
// compiles it while it downloads. A page opened from a folder may fetch no file, so there the
// WebAssembly comes from kelmora_wasm.js, a script that holds it as base64.
// window.KelmoraModule: the promise of the module, which app.js waits for. In node (the
// tests) nothing starts: the caller creates the module with the WebAssembly it read.
if (typeof window === "object" && typeof document === "object") {
  window.KelmoraModule = (() => {
    if (location.protocol !== "file:") return window.createKelmoraModule();
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = "kelmora_wasm.js";
      script.onload = () => {
        const text = atob(window.KelmoraWasmBase64);
        delete window.KelmoraWasmBase64;
        const wasmBinary = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) wasmBinary[i] = text.charCodeAt(i);
        resolve(window.createKelmoraModule({ wasmBinary }));
      };
      script.onerror = () => reject(new Error("kelmora_wasm.js"));
      document.head.append(script);
    });
  })();
  // app.js reports a failure once it waits for the module; until then it is no page error.
  window.KelmoraModule.catch(() => {});
}
