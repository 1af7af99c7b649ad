// JavaScript that SDL's browser code calls but does not pull in itself: linking this library's
// one function brings them into the page.
mergeInto(LibraryManager.library, {
  quiltopia_sdl_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  quiltopia_sdl_helpers: function () {},
});
