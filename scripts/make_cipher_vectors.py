#!/usr/bin/python3
"""Writes tests/app/data/cipher_vectors.txt: (key, text, enciphered) lines
for the program's string cipher, computed here on libsodium's Python binding
(Debian's python3-nacl) and not by the program, so the unit test that
matches them checks the C++ construction against an independent one.

The construction: master = BLAKE2b-256 of the key text; the box key and the
nonce key are libsodium's crypto_kdf subkeys 1 and 2 of the master under the
context "KVRNCIPH" (BLAKE2b keyed with the master, the subkey id as salt and
the context as personalisation); nonce = the first 24 bytes of BLAKE2b-256 of
the text keyed with the nonce key; output = lower-case hex of nonce followed
by crypto_secretbox(text, nonce, box key).

Line form: key bytes in hex, a tab, text bytes in hex, a tab, the output.
"""
import os
import sys

from nacl import bindings

CONTEXT = b"KVRNCIPH"


def kdf(master, subkey_id):
    salt = subkey_id.to_bytes(8, "little") + bytes(8)
    person = CONTEXT + bytes(8)
    return bindings.crypto_generichash_blake2b_salt_personal(
        b"", digest_size=32, key=master, salt=salt, person=person)


def encipher(key, text):
    if not text:
        return ""
    master = bindings.crypto_generichash_blake2b_salt_personal(key, digest_size=32)
    box_key = kdf(master, 1)
    nonce_key = kdf(master, 2)
    nonce = bindings.crypto_generichash_blake2b_salt_personal(
        text, digest_size=32, key=nonce_key)[:24]
    return (nonce + bindings.crypto_secretbox(text, nonce, box_key)).hex()


# Windows-1252 texts with bytes from 0x80 to 0xFF in both key and text.
PAIRS = [
    (b"Kv13wPassK3y", b"Caf\xe9 \x80 \xff\xfe end"),
    (b"\x80\x81\xa0\xbf\xc0\xff", b"Se\xf1or P\xe1ez \x93quoted\x94"),
    (b"manager \xe4\xf6\xfc key", bytes(range(0x80, 0x100))),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "tests", "app", "data", "cipher_vectors.txt")
    with open(path, "w", newline="\n") as out:
        for key, text in PAIRS:
            out.write("%s\t%s\t%s\n" % (key.hex(), text.hex(), encipher(key, text)))
    print("wrote", path, file=sys.stderr)


if __name__ == "__main__":
    main()
