// After the first visit the page's files are kept by its service worker
// (service-worker.js), so that it opens and works with the network gone.
// Where there is none (a page opened from a file, an old browser) the page
// works as before, only online.
if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", () => {
        navigator.serviceWorker.register("service-worker.js").catch(() => {});
    });
}
