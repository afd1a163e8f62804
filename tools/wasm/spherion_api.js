// The JavaScript face of the module (linked in with --post-js). Every function takes the
// scenario as the text of a scenario file or as the object such a file holds, and an
// optional language ("en", "ja" or a locale name) for the messages.

function spherionText(scenario) {
  return typeof scenario === 'string' ? scenario : JSON.stringify(scenario);
}

// Calls a C function with a scenario's text in memory of its own: a scenario may be larger
// than the stack, where ccall would put it.
function spherionCall(name, returns, scenario, language) {
  var text = allocateUTF8(spherionText(scenario));
  try {
    return ccall(name, returns, ['number', 'string'], [text, language || 'en']);
  } finally {
    _free(text);
  }
}

function spherionOutcome() {
  return {
    status: ccall('spherion_last_status', 'number', [], []),
    message: ccall('spherion_last_message', 'string', [], []),
  };
}

// What `spherion-batch --scenario -` gives for the scenario: {status, json, message}, the
// JSON line it prints (without its line end, '' when it refuses), its exit status and what
// it writes on stderr.
Module['run'] = function(scenario, options) {
  var json = spherionCall('spherion_run', 'string', scenario, options && options.language);
  var outcome = spherionOutcome();
  outcome.json = json;
  return outcome;
};

// Why the scenario cannot start, as the tool says it (its text, its centres, then the input
// check's message for the first field it refuses), or null when it can.
Module['check'] = function(scenario, options) {
  var status = spherionCall('spherion_check', 'number', scenario, options && options.language);
  return status === 0 ? null : spherionOutcome().message;
};

// An animated run of the scenario, as "start" begins it. Throws an Error with the tool's
// message and exit status (error.status) when the scenario cannot start.
//   animation.box      the box: size, lineColour and the lines (pairs of [x, y])
//   animation.frame()  the frame now: step, hitCountAB, collided, posA, posB and discs
//                      (sphere, x, y, radius, fill), the farther disc first
//   animation.step()   one time step, then its frame
//   animation.free()   releases the run
Module['startAnimation'] = function(scenario, options) {
  var handle = spherionCall('spherion_animation_start', 'number', scenario,
                            options && options.language);
  if (!handle) {
    var outcome = spherionOutcome();
    var error = new Error(outcome.message);
    error.status = outcome.status;
    throw error;
  }
  function call(name) {
    if (!handle)
      throw new Error('the animation was freed');
    return JSON.parse(ccall(name, 'string', ['number'], [handle]));
  }
  return {
    box: call('spherion_animation_box'),
    frame: function() { return call('spherion_animation_frame'); },
    step: function() { return call('spherion_animation_step'); },
    free: function() {
      if (handle)
        ccall('spherion_animation_free', null, ['number'], [handle]);
      handle = 0;
    },
  };
};
