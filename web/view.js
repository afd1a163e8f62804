// The collision-situation view: the scene the module captured at a collision, drawn as the
// desktop draws it (white, sharp lines, the groups in its order), turned with the mouse or
// a finger and moved, zoomed and turned with the keypad's keys, the arrows, Home and Page Up.
import {addPixelLine, clearedCanvas} from './canvas.js';
import {tr} from './texts.js';

const $ = (id) => document.getElementById(id);
let animation = null;
let onClose = null;

// Arrow keys stand for the keypad's 8 2 4 6 in the normal mode, as on the desktop.
const keypad = {ArrowUp: '8', ArrowDown: '2', ArrowLeft: '4', ArrowRight: '6', Home: '7',
                PageUp: '9'};
const arrows = {ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3};

function draw() {
  const view = animation.view();
  const canvas = $('picDraw');
  const c = clearedCanvas(canvas, view.size, '#ffffff');
  for (const group of view.groups) {
    const lines = group.lines;
    c.beginPath();
    if (group.width === 1) {
      // Sharp, from the pixel that holds each end (column floor(u)), as the desktop's.
      for (let i = 0; i + 3 < lines.length; i += 4)
        addPixelLine(c, Math.floor(lines[i]), Math.floor(lines[i + 1]), Math.floor(lines[i + 2]),
                     Math.floor(lines[i + 3]));
      c.fillStyle = group.colour;
      c.fill();
      continue;
    }
    // The paths, smoothed.
    for (let i = 0; i + 3 < lines.length; i += 4) {
      c.moveTo(lines[i], lines[i + 1]);
      c.lineTo(lines[i + 2], lines[i + 3]);
    }
    c.strokeStyle = group.colour;
    c.lineWidth = group.width;
    c.stroke();
  }
  for (const [id, text] of Object.entries(view.speeds))
    $(id).textContent = text;
  describe(view);
  canvas.classList.toggle('turning', view.turning);
}

// The desktop's description of the scene, in the page's language.
function describe(view) {
  const f = view.figures;
  const s = view.speeds;
  const parts = [
    tr('SceneWords', 'A and B at their collision, B touching A at x %1, y %2, z %3 from A\'s ' +
                     'centre, with each sphere\'s path before and after and the axes', ...f.contact),
    tr('SceneWords', 'velocity of %1 %2 before, %3 after', 'A', s.txtBVA, s.txtAVA),
    tr('SceneWords', 'velocity of %1 %2 before, %3 after', 'B', s.txtBVB, s.txtAVB),
    tr('SceneWords', 'zoom %1, moved %2 right and %3 up', f.zoom, f.right, f.up),
    view.turning
      ? tr('SceneWords', 'turning mode: the mouse or the arrow keys turn the view; Space goes ' +
                         'back to the normal mode')
      : tr('SceneWords', 'normal mode: 8 2 4 6 or the arrow keys move the view, + and - zoom, ' +
                         '7 and 9 or Home and Page Up turn it; Space switches to turning with ' +
                         'the mouse or the arrow keys'),
  ];
  $('sceneWords').textContent = parts.join(tr('SceneWords', '; '));
}

function keyDown(event) {
  if (!animation || event.ctrlKey || event.altKey || event.metaKey)
    return;
  let changed = false;
  if (event.key === ' ') {
    if (!event.repeat)
      animation.viewSwitch();
    changed = true;
  } else if (event.key in arrows && animation.viewArrow(arrows[event.key])) {
    changed = true;
  } else {
    const key = keypad[event.key] || (event.key.length === 1 ? event.key : '');
    changed = key !== '' && animation.viewKey(key);
  }
  if (changed) {
    event.preventDefault();
    draw();
  }
}

// A pointer's place in the surface's own pixels, whatever size the page gives it.
function place(event) {
  const canvas = $('picDraw');
  const r = canvas.getBoundingClientRect();
  const side = animation.view().size;
  return [(event.clientX - r.left) * side / r.width, (event.clientY - r.top) * side / r.height];
}

export function setUpView(closed) {
  onClose = closed;
  const canvas = $('picDraw');
  canvas.addEventListener('keydown', keyDown);
  canvas.addEventListener('pointerdown', (event) => {
    if (!animation)
      return;
    canvas.focus();
    animation.viewSwitch();
    draw();
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (animation && animation.viewMove(...place(event)))
      draw();
  });
  $('cmdCloseDraw').addEventListener('click', closeView);
  $('frmDraw').addEventListener('cancel', (event) => {
    event.preventDefault();
    closeView();
  });
}

export function nameView() {
  $('picDraw').setAttribute('aria-label', tr('DrawWindow', 'collision situation'));
  $('picDraw').title = tr('DrawWindow', '［軸芯：緑(x)、青(y)、赤(z)］、［球軌跡：ｼｱﾝ（衝突前）、' +
                          '青（衝突後）、紫（衝突前）、赤（衝突後）］、［ﾏｳｽ：xy軸回転］、' +
                          '［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］');
  for (const [id, source] of [['txtBVA', 'velocity before, A'], ['txtBVB', 'velocity before, B'],
                              ['txtAVA', 'velocity after, A'], ['txtAVB', 'velocity after, B']])
    $(id).setAttribute('aria-label', tr('DrawWindow', source));
}

// Shows the scene the run has just captured; the run waits until the view is closed.
export function openView(run) {
  animation = run;
  $('frmDraw').showModal();
  draw();
  $('picDraw').focus();
}

export function viewOpen() {
  return animation !== null;
}

function closeView() {
  if (!animation)
    return;
  animation = null;
  $('frmDraw').close();
  onClose();
}
