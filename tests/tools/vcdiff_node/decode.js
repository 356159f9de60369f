// decode.js - rebuilds a target file from a dictionary file and a VCDIFF
// delta with a decoder written apart from ours; the delta tests run it.
// Usage: node decode.js DICTIONARY DELTA TARGET. Exit 0 on success, 1 when
// the delta is refused, 2 when the decoder module is not installed.
'use strict';
const fs = require('fs');

let decoder;
try {
    decoder = require('@ably/vcdiff-decoder');
} catch (error) {
    process.stderr.write('decode.js: the module @ably/vcdiff-decoder is not installed\n');
    process.exit(2);
}

const [dictionaryPath, deltaPath, targetPath] = process.argv.slice(2);
if (!targetPath) {
    process.stderr.write('usage: node decode.js DICTIONARY DELTA TARGET\n');
    process.exit(1);
}
try {
    const target = decoder.decode(new Uint8Array(fs.readFileSync(deltaPath)),
                                  new Uint8Array(fs.readFileSync(dictionaryPath)));
    fs.writeFileSync(targetPath, target);
} catch (error) {
    process.stderr.write('decode.js: ' + error.message + '\n');
    process.exit(1);
}
