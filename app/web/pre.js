// The page's half of the game in a browser (engine/web/web_page.h is the module's half): the save
// folder kept in IndexedDB, the driver's promise for ?drive, reminders, and messages to the
// player. Joined to the module's script at link time, so it sees the module's FS and Module.
/* global FS, IDBFS, Module, addRunDependency, removeRunDependency */

Module.mirumoaPage = (function () {
  const params = new URLSearchParams(location.search);
  const page = {
    drive: params.has('drive'),
    // The device's language, for tests that must not depend on the browser's (e.g. "Japanese").
    lang: params.get('lang'),
    saving: false,
    saveAgain: false,
    saveFailed: false,
    timers: [],
    shown: [],
    driverWaiting: [],
    driverIsReady: false,
  };

  page.showProblem = function (message) {
    const box = document.getElementById('problem');
    if (!box) {
      console.error(message);
      return;
    }
    box.textContent = message;
    box.hidden = false;
  };

  // The save folder back into IndexedDB. The module starts no frame while this runs, so each
  // frame's transaction is kept before the next one begins.
  page.keepSave = function () {
    // A change while the last one is on its way (a tab hidden mid-frame) follows it.
    if (page.saving) {
      page.saveAgain = true;
      return;
    }
    page.saving = true;
    FS.syncfs(false, function (error) {
      page.saving = false;
      if (page.saveAgain) {
        page.saveAgain = false;
        page.keepSave();
      }
      if (error && !page.saveFailed) {
        page.saveFailed = true;
        page.showProblem('この端末に進み具合を保存できません。ページを閉じると進み具合は失われます。\n' +
          'Progress cannot be saved in this browser; it is lost when the page is closed.');
      }
    });
  };

  // Reminders: the browser's notifications, by a timer of the page (a closed tab keeps none).
  page.schedule = function (title, text, delayMs) {
    if (!('Notification' in window)) return;
    const show = function () {
      if (Notification.permission !== 'granted') return;
      page.shown.push(new Notification(title, { body: text, icon: 'icon-192.png', lang: 'ja' }));
    };
    page.timers.push(setTimeout(show, Math.min(delayMs, 0x7fffffff)));
  };
  // Browsers ask only from a player's action: this runs in the frame of the tap on the menu's
  // switch, while the tap still counts as one.
  page.askPermission = function () {
    if (!('Notification' in window) || Notification.permission !== 'default') return;
    try {
      const asked = Notification.requestPermission();
      if (asked && asked.catch) asked.catch(function () {});
    } catch (error) {
      console.warn('notifications: ' + error);
    }
  };
  page.cancelReminders = function () {
    page.timers.forEach(clearTimeout);
    page.timers = [];
    page.shown.forEach(function (n) { n.close(); });
    page.shown = [];
  };
  // ?drive: window.mirumoa.drive(command) answers a promise of the driver's line. A screenshot is
  // answered with its picture as a data: address, since the page has no folder to leave it in.
  page.driverReady = function () {
    page.driverIsReady = true;
    page.driverWaiting.forEach(function (go) { go(); });
    page.driverWaiting = [];
  };
  // A command is a string, or its bytes as they are (a script may hold bytes that are not UTF-8).
  function runCommand(command) {
    let answer;
    if (command instanceof Uint8Array) {
      const bytes = new Uint8Array(command.length + 1);
      bytes.set(command);
      answer = Module.ccall('mirumoa_drive', 'string', ['array'], [bytes]);
      command = new TextDecoder().decode(command);
    } else {
      answer = Module.ccall('mirumoa_drive', 'string', ['string'], [command]);
    }
    const shot = /^\s*screenshot\s+(\S+)\s*$/.exec(command);
    if (!shot || answer !== 'ok') return answer;
    const png = FS.readFile(shot[1]);
    FS.unlink(shot[1]);
    let binary = '';
    for (let i = 0; i < png.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, png.subarray(i, i + 0x8000));
    return 'ok data:image/png;base64,' + btoa(binary);
  }
  const whenReady = function (answer) {
    return new Promise(function (resolve, reject) {
      const go = function () {
        try {
          resolve(answer());
        } catch (error) {
          reject(error);
        }
      };
      if (page.driverIsReady) go(); else page.driverWaiting.push(go);
    });
  };
  window.mirumoa = {
    drive: function (command) {
      if (!page.drive) return Promise.reject(new Error('the page was not opened with ?drive'));
      return whenReady(function () { return runCommand(command); });
    },
    // The driver's questions (scene, shown, get, centre, …) in any page, the player's too.
    look: function (question) {
      return whenReady(function () {
        return Module.ccall('mirumoa_look', 'string', ['string'], [question]);
      });
    },
  };
  return page;
})();

// SDL sizes its window when the page's size changes; the first size is the page's too, so that the
// game's portrait frame is letterboxed in the whole page from the first frame.
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  window.dispatchEvent(new Event('resize'));
});

// The kept save, read from IndexedDB before main runs. Not sooner: the folder's files can be
// written only once the module's memory exists.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Screenshots and other files of a driven page.
  FS.mkdirTree('/tmp/work');
  if (Module.mirumoaPage.drive) return;
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('mirumoa-save');
  const read = function () {
    FS.syncfs(true, function (error) {
      if (error)
        Module.mirumoaPage.showProblem('保存された進み具合を読めません。\nThe saved progress cannot be read: ' + error);
      removeRunDependency('mirumoa-save');
    });
  };
  // The page opened the database while the game downloaded (index.html); where that failed, the
  // folder opens it again itself and tells what went wrong.
  const opening = Module.saveDatabase;
  const adopt = function () {
    if (opening.result && !IDBFS.dbs['/save']) IDBFS.dbs['/save'] = opening.result;
    read();
  };
  if (!opening) read();
  else if (opening.readyState === 'done') opening.error ? read() : adopt();
  else {
    opening.addEventListener('success', adopt);
    opening.addEventListener('error', read);
  }
});
