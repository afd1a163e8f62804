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

// The graphs of the last run that run() made, as graphs() of an animation gives them.
Module['runGraphs'] = function(options) {
  return JSON.parse(ccall('spherion_run_graphs', 'string', ['string'],
                          [(options && options.language) || 'en']));
};

// The trajectory and events files of the tool's run of the scenario (--trajectory,
// --events): {status, message, trajectory, events}, the texts '' when it refuses.
Module['runFiles'] = function(scenario, options) {
  var text = spherionCall('spherion_run_files', 'string', scenario, options && options.language);
  var outcome = spherionOutcome();
  var files = text === '' ? {trajectory: '', events: ''} : JSON.parse(text);
  outcome.trajectory = files.trajectory;
  outcome.events = files.events;
  return outcome;
};

// Why the scenario cannot start, as the tool says it (its text, its centres, then the input
// check's message for the first field it refuses), or null when it can.
Module['check'] = function(scenario, options) {
  var status = spherionCall('spherion_check', 'number', scenario, options && options.language);
  return status === 0 ? null : spherionOutcome().message;
};

// The same check with the field group it refused: null when the scenario can start, else
// {status, message, field}, field one of "massA", "massB", "speedA", "speedB", "dirA",
// "dirB", or '' when the refusal is not the input check's (the file, the centres).
Module['checkFields'] = function(scenario, options) {
  var status = spherionCall('spherion_check', 'number', scenario, options && options.language);
  if (status === 0)
    return null;
  var outcome = spherionOutcome();
  outcome.field = ccall('spherion_last_field', 'string', [], []);
  return outcome;
};

// What the configuration window shows once a batch run of the scenario has been closed:
// the "config" of the tool's JSON with the values as typed and every angle 0.0; null when
// the scenario cannot start.
Module['closedConfig'] = function(scenario, options) {
  var text = spherionCall('spherion_closed_config', 'string', scenario,
                          options && options.language);
  return text === '' ? null : JSON.parse(text);
};

// The wireframe model file's text for the collision views of later runs. Throws an Error
// with the reader's message when it is not a model.
Module['setModel'] = function(text, options) {
  var status = spherionCall('spherion_set_model', 'number', text, options && options.language);
  if (status !== 0)
    throw new Error(spherionOutcome().message);
};

// The scenario as the desktop program saves it: the text of a scenario file. Throws an
// Error with the reason (error.status 65) when it is not a scenario.
Module['scenarioFile'] = function(scenario, options) {
  var text = spherionCall('spherion_scenario_file', 'string', scenario,
                          options && options.language);
  if (text === '') {
    var outcome = spherionOutcome();
    var error = new Error(outcome.message);
    error.status = outcome.status;
    throw error;
  }
  return text;
};

// Japanese texts for the texts the core's own table leaves out (the trace's words), as
// {context: {source: translation}}, the translation file's.
Module['setJapanese'] = function(texts) {
  var status = spherionCall('spherion_set_japanese', 'number', texts, 'en');
  if (status !== 0)
    throw new Error('not an object of contexts');
};

// An animated run of the scenario, as "start" begins it. Throws an Error with the tool's
// message and exit status (error.status) when the scenario cannot start.
//   animation.box      the box: size, lineColour and the lines (pairs of [x, y])
//   animation.frame()  the frame now: step, hitCountAB, collided, posA, posB, discs
//                      (sphere, x, y, radius, fill), the farther disc first, the status and
//                      configuration windows' texts as the tool's JSON has them (status,
//                      config) and the trace in words for a screen reader (words)
//   animation.step(cs) one time step, then its frame; with cs (the collision situation
//                      box ticked) a collision captures the collision view (frame.view)
//   animation.view()   the collision view's lines and speeds (see collision_json.h);
//                      viewSwitch() (a mouse button or Space), viewMove(x, y),
//                      viewKey(character) and viewArrow(0 left..3 down) navigate it and
//                      say whether it changed
//   animation.graphs() the graphs of the run so far, in its language: plots (speeds, energy,
//                      momentum; each with its time and value axes' min, max, ticks and
//                      labels, its lines as [t0, v0, t1, v1, ...], the times of its
//                      collision and wall-rebound markers), readouts (energyChange,
//                      momentumChange, energyDrift, elastic, lostLatest, lostTotal),
//                      descriptions (what each plot shows, for a screen reader), samples
//   animation.setLanguage(language)  the words of the frames from now on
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
  function viewCall(name, types, args) {
    if (!handle)
      throw new Error('the animation was freed');
    return ccall(name, 'number', ['number'].concat(types), [handle].concat(args)) === 1;
  }
  return {
    box: call('spherion_animation_box'),
    frame: function() { return call('spherion_animation_frame'); },
    step: function(collisionSituation) {
      if (!handle)
        throw new Error('the animation was freed');
      return JSON.parse(ccall('spherion_animation_step', 'string', ['number', 'number'],
                              [handle, collisionSituation ? 1 : 0]));
    },
    view: function() { return call('spherion_view_lines'); },
    graphs: function() { return call('spherion_animation_graphs'); },
    setLanguage: function(language) {
      if (!handle)
        throw new Error('the animation was freed');
      ccall('spherion_animation_language', null, ['number', 'string'], [handle, language]);
    },
    viewSwitch: function() { viewCall('spherion_view_switch', [], []); },
    viewMove: function(x, y) { return viewCall('spherion_view_move', ['number', 'number'], [x, y]); },
    viewKey: function(character) {
      return viewCall('spherion_view_key', ['number'], [character.codePointAt(0)]);
    },
    viewArrow: function(arrow) { return viewCall('spherion_view_arrow', ['number'], [arrow]); },
    free: function() {
      if (handle)
        ccall('spherion_animation_free', null, ['number'], [handle]);
      handle = 0;
    },
  };
};
