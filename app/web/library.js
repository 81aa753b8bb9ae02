// Runtime functions SDL calls from its JavaScript (sound, events) that the module's build would
// otherwise leave out: its own emscripten port asks for them the same way.
mergeInto(LibraryManager.library, {
  mirumoa_runtime_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  mirumoa_runtime_needs: function () {},
});
