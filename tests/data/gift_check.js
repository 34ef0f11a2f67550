// Parses an exported GIFT file with gift-pegjs and compares every question
// with the banks it came from (their UTF-8 text from "orvalda-data unpack").
//   node gift_check.js NPM_DIR FILE.gift BANKS_DIR [E-T]
// Prints the counts of each kind; exits 1 at the first question that does
// not parse or does not say what the bank says.
'use strict';
const fs = require('fs');
const path = require('path');
const [npmDir, giftFile, banksDir, onlyTopic] = process.argv.slice(2);
const { parse } = require(path.join(npmDir, 'node_modules', 'gift-pegjs'));

// gift-pegjs leaves its own marks for escaped characters ("&&058;" for
// "\:") in the partner of a matching pair, where it decodes them everywhere
// else; they are read as the characters they stand for.
function partner(text) {
  return text.replace(/&&(\d{3});?/g, (_, code) => String.fromCharCode(Number(code)));
}

function fail(what) {
  console.error('gift_check: ' + what);
  process.exit(1);
}

// Sections of a bank by header, in the order of the eras and topics.
function sections(name) {
  const out = new Map();
  let current = null;
  for (const line of fs.readFileSync(path.join(banksDir, name), 'utf8').split('\n')) {
    const m = /^\[(\d+)-(\d+)\]$/.exec(line);
    if (m) out.set(current = `${m[1]}-${m[2]}`, []);
    else if (current && line !== '') out.get(current).push(line);
  }
  return out;
}
const tests = sections('test.txt'), pairs = sections('spoj.txt'), statements = sections('spr.txt');
const topics = [...tests.keys()]
  .filter((t) => !onlyTopic || t === onlyTopic)
  .sort((a, b) => a.split('-')[0] - b.split('-')[0] || a.split('-')[1] - b.split('-')[1]);

let questions;
try {
  questions = parse(fs.readFileSync(giftFile, 'utf8'));
} catch (e) {
  fail(`${giftFile}: ${e.message} (line ${e.location && e.location.start.line})`);
}

// The questions of each category, in order.
const byTopic = [];
for (const q of questions) {
  if (q.type === 'Category') byTopic.push({ category: q.title, items: [] });
  else if (!byTopic.length) fail(`question before the first category: ${q.title}`);
  else byTopic[byTopic.length - 1].items.push(q);
}
if (byTopic.length !== topics.length)
  fail(`${byTopic.length} categories for ${topics.length} topics`);

const counts = { MC: 0, Matching: 0, pairs: 0, TF: 0 };
byTopic.forEach(({ category, items }, i) => {
  const topic = topics[i];
  const where = (q) => `${topic} "${q.title}"`;
  if (!/^Orvalda Kronela\/[^/]+\/.+/.test(category)) fail(`category "${category}"`);
  const mc = items.filter((q) => q.type === 'MC');
  const matching = items.filter((q) => q.type === 'Matching');
  const tf = items.filter((q) => q.type === 'TF');
  if (mc.length + matching.length + tf.length !== items.length)
    fail(`${topic}: a question of another kind`);

  const t = tests.get(topic);
  if (mc.length !== Math.floor(t.length / 4)) fail(`${topic}: ${mc.length} tests for ${t.length} lines`);
  mc.forEach((q, k) => {
    const [question, right, wrong1, wrong2] = t.slice(4 * k, 4 * k + 4);
    const correct = q.choices.filter((c) => c.isCorrect).map((c) => c.text.text);
    const wrong = q.choices.filter((c) => !c.isCorrect).map((c) => c.text.text);
    if (q.stem.text !== question) fail(`${where(q)}: question "${q.stem.text}" for "${question}"`);
    if (correct.length !== 1 || correct[0] !== right)
      fail(`${where(q)}: right answer ${JSON.stringify(correct)} for "${right}"`);
    if (wrong.length !== 2 || wrong[0] !== wrong1 || wrong[1] !== wrong2)
      fail(`${where(q)}: wrong answers ${JSON.stringify(wrong)}`);
  });

  const expected = pairs.get(topic).filter((l) => !l.startsWith('#') && l.includes('|'))
    .map((l) => [l.slice(0, l.indexOf('|')), l.slice(l.indexOf('|') + 1)]);
  const got = [];
  for (const q of matching) {
    if (q.matchPairs.length < 3 || q.matchPairs.length > 7)
      fail(`${where(q)}: ${q.matchPairs.length} pairs`);
    for (const p of q.matchPairs) got.push([p.subquestion.text, partner(p.subanswer)]);
  }
  if (JSON.stringify(got) !== JSON.stringify(expected))
    fail(`${topic}: matching pairs differ from the bank`);

  const st = statements.get(topic).filter((l) => /^[0-9]../.test(l) && !l.startsWith('#'));
  if (tf.length !== st.length) fail(`${topic}: ${tf.length} statements for ${st.length}`);
  tf.forEach((q, k) => {
    if (q.stem.text !== st[k].slice(2) || q.isTrue !== (st[k][0] === '1'))
      fail(`${where(q)}: "${q.stem.text}" ${q.isTrue} for "${st[k]}"`);
  });
  counts.MC += mc.length;
  counts.Matching += matching.length;
  counts.pairs += got.length;
  counts.TF += tf.length;
});
console.log(`gift-pegjs: ${counts.MC} multiple choice, ${counts.Matching} matching ` +
  `(${counts.pairs} pairs), ${counts.TF} true or false; all parsed and as in the banks`);
