// What the page keeps in the browser: the results files in IndexedDB (a file is its first
// bytes, the header or an uploaded file, and one record per saved row, each added in a
// transaction of its own so that a saved row is complete or absent), and the inputs of both
// pile kinds in localStorage.
"use strict";

window.KelmoraStorage = (() => {
  const kDatabase = "kelmora";
  const kStateKey = "kelmora.state";

  function request(what) {
    return new Promise((resolve, reject) => {
      what.onsuccess = () => resolve(what.result);
      what.onerror = () => reject(what.error);
    });
  }

  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error ?? new Error("aborted"));
    });
  }

  function openDatabase() {
    const opening = indexedDB.open(kDatabase, 1);
    opening.onupgradeneeded = () => {
      const db = opening.result;
      db.createObjectStore("files", { keyPath: "name" });
      db.createObjectStore("rows", { autoIncrement: true }).createIndex("byFile", "file");
    };
    return request(opening);
  }

  function deleteRows(transaction, name) {
    const rows = transaction.objectStore("rows");
    rows.index("byFile").openKeyCursor(IDBKeyRange.only(name)).onsuccess = (event) => {
      const cursor = event.target.result;
      if (!cursor) return;
      rows.delete(cursor.primaryKey);
      cursor.continue();
    };
  }

  class ResultFiles {
    constructor(db) {
      this.db = db;
    }

    //! The stored files as [{name}], by name.
    async list() {
      const transaction = this.db.transaction("files", "readonly");
      const names = await request(transaction.objectStore("files").getAllKeys());
      return names.map((name) => ({ name }));
    }

    async exists(name) {
      const transaction = this.db.transaction("files", "readonly");
      return (await request(transaction.objectStore("files").count(name))) > 0;
    }

    //! Makes the file hold exactly its first bytes: created, or emptied of its rows.
    async create(name, bytes) {
      const transaction = this.db.transaction(["files", "rows"], "readwrite", { durability: "strict" });
      const done = finished(transaction);
      deleteRows(transaction, name);
      transaction.objectStore("files").put({ name, base: bytes, created: Date.now() });
      await done;
    }

    //! Resolves once the row is on the browser's storage; rejects with an error whose gone
    //! is true when the file is no longer kept (deleted here or in another window), as a row
    //! never goes into a file that is not there.
    async append(name, bytes, text) {
      const transaction = this.db.transaction(["files", "rows"], "readwrite", { durability: "strict" });
      const done = finished(transaction);
      if ((await request(transaction.objectStore("files").count(name))) === 0) {
        transaction.abort();
        await done.catch(() => {});
        throw Object.assign(new Error("gone"), { gone: true });
      }
      transaction.objectStore("rows").add({ file: name, bytes, text });
      await done;
    }

    async remove(name) {
      const transaction = this.db.transaction(["files", "rows"], "readwrite", { durability: "strict" });
      const done = finished(transaction);
      deleteRows(transaction, name);
      transaction.objectStore("files").delete(name);
      await done;
    }

    //! The whole file as the desktop would have written it: its first bytes, then the rows.
    async bytes(name) {
      const transaction = this.db.transaction(["files", "rows"], "readonly");
      const file = await request(transaction.objectStore("files").get(name));
      const rows = await request(transaction.objectStore("rows").index("byFile").getAll(name));
      const parts = [file ? file.base : new Uint8Array(), ...rows.map((row) => row.bytes)];
      const whole = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
      let offset = 0;
      for (const part of parts) {
        whole.set(part, offset);
        offset += part.length;
      }
      return whole;
    }
  }

  async function openResultFiles() {
    const files = new ResultFiles(await openDatabase());
    // Ask the browser to keep the files when it runs short of space; it may say no.
    navigator.storage?.persist?.().catch(() => {});
    return files;
  }

  function loadState() {
    try {
      return JSON.parse(localStorage.getItem(kStateKey) ?? "null");
    } catch {
      return null;
    }
  }

  function saveState(state) {
    try {
      localStorage.setItem(kStateKey, JSON.stringify(state));
    } catch {
      // Private windows may refuse; the inputs then live as long as the page.
    }
  }

  return { openResultFiles, loadState, saveState };
})();
