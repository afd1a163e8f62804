// A scenario in the page's address and in files: '#' and the scenario's JSON, compressed
// with the browser's own deflate (raw) and written as URL-safe base64 without padding.

async function transform(bytes, stream) {
  const out = new Response(new Blob([bytes]).stream().pipeThrough(stream));
  return new Uint8Array(await out.arrayBuffer());
}

function toBase64Url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (ch) => ch.charCodeAt(0));
}

// The address's fragment for a scenario (its JSON text).
export async function scenarioHash(json) {
  const packed = await transform(new TextEncoder().encode(json),
                                 new CompressionStream('deflate-raw'));
  return '#' + toBase64Url(packed);
}

// The JSON text a fragment holds; throws when it holds none.
export async function hashScenario(hash) {
  const text = hash.replace(/^#/, '');
  if (!/^[A-Za-z0-9_-]+$/.test(text))
    throw new Error('not a scenario link');
  const bytes = await transform(fromBase64Url(text), new DecompressionStream('deflate-raw'));
  return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
}

// Offers text (or a Blob) as a file to download.
export function download(name, text, type) {
  const url = URL.createObjectURL(text instanceof Blob ? text : new Blob([text], {type}));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
