// Browsers keep a page's sound suspended until the player touches it. SDL asks for this function
// when it opens the sound; it resumes the audio context on the first touch, click or key (the events
// a browser counts as the player's gesture; a touch counts when the finger lifts). The game's own
// volumes apply from then on.
function autoResumeAudioContext(context) {
  var events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  function unlock() {
    if (context.state !== 'suspended') {
      events.forEach(function (e) { window.removeEventListener(e, unlock, true); });
      return;
    }
    context.resume();
  }
  events.forEach(function (e) { window.addEventListener(e, unlock, true); });
}
