#!/usr/bin/env python3
"""Builds the golden record files from the MS-NRBF record layouts, independently of the game's
writer, and writes an annotated listing of every record beside them (golden.md).

Run from this folder: python3 make_golden.py
"""
import struct

MSCORLIB = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
STRING = f"[System.String, {MSCORLIB}]"
INT32 = f"[System.Int32, {MSCORLIB}]"
DICTIONARY = f"System.Collections.Generic.Dictionary`2[{STRING},{INT32}]"
COMPARER = f"System.Collections.Generic.GenericEqualityComparer`1[{STRING}]"
PAIR = f"System.Collections.Generic.KeyValuePair`2[{STRING},{INT32}]"
LIBRARY = "ArenaGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
MEMBERS = ["id", "coins", "equipmentId", "bestscore", "bestKill", "TotalKill",
           "purchaseRecord", "projectileRecord"]


def i32(v): return struct.pack("<i", v)
def f32(v): return struct.pack("<f", v)


def lps(s):
    """LengthPrefixedString: UTF-8 byte count in 7-bit groups, low group first."""
    data, n, out = s.encode("utf-8"), len(s.encode("utf-8")), b""
    while n >= 0x80:
        out += bytes([(n & 0x7F) | 0x80]); n >>= 7
    return out + bytes([n]) + data


class Listing:
    def __init__(self): self.bytes, self.lines = b"", []

    def add(self, comment, data):
        self.lines.append((len(self.bytes), data, comment)); self.bytes += data

    def markdown(self, title):
        rows = [f"### {title} ({len(self.bytes)} bytes)", "", "| offset | bytes | record / field |",
                "|---:|---|---|"]
        for off, data, comment in self.lines:
            shown = data.hex(" ") if len(data) <= 12 else data[:12].hex(" ") + f" … ({len(data)} bytes)"
            rows.append(f"| {off} | `{shown}` | {comment} |")
        return "\n".join(rows) + "\n"


def record(entries_purchase, entries_projectile, coins, equipment, best, best_kill, total,
           versions, hash_sizes):
    L = Listing()
    L.add("SerializedStreamHeader (0): RootId 1, HeaderId -1, version 1.0",
          b"\x00" + i32(1) + i32(-1) + i32(1) + i32(0))
    L.add("BinaryLibrary (12): LibraryId 2, our library name", b"\x0c" + i32(2) + lps(LIBRARY))
    L.add("ClassWithMembersAndTypes (5): ObjectId 1, \"PlayerData\", 8 members",
          b"\x05" + i32(1) + lps("PlayerData") + i32(8))
    L.add("  member names in declaration order", b"".join(lps(m) for m in MEMBERS))
    L.add("  BinaryTypes: String, Primitive, String, Primitive x3, SystemClass x2",
          bytes([1, 0, 1, 0, 0, 0, 3, 3]))
    L.add("  additional info: Int32 (8), Single (11) x3", bytes([8, 11, 11, 11]))
    L.add("  additional info: Dictionary<string,int> type name x2", lps(DICTIONARY) * 2)
    L.add("  LibraryId 2", i32(2))
    next_id, strings = 3, {}

    def string(text, what):
        nonlocal next_id
        if text in strings:
            L.add(f"{what}: MemberReference (9) to string {strings[text]}", b"\x09" + i32(strings[text]))
            return
        strings[text] = next_id
        L.add(f"{what}: BinaryObjectString (6) id {next_id} \"{text}\"", b"\x06" + i32(next_id) + lps(text))
        next_id += 1

    string("000000", "id")
    L.add(f"coins: Int32 {coins}", i32(coins))
    string(equipment, "equipmentId")
    L.add(f"bestscore, bestKill, TotalKill: Single {best}, {best_kill}, {total}",
          f32(best) + f32(best_kill) + f32(total))
    purchase, projectile, comparer = next_id, next_id + 1, next_id + 2
    next_id += 3
    L.add(f"purchaseRecord: MemberReference (9) to {purchase}", b"\x09" + i32(purchase))
    L.add(f"projectileRecord: MemberReference (9) to {projectile}", b"\x09" + i32(projectile))
    arrays, layouts = [], {}
    for dict_id, entries, version, hash_size in ((purchase, entries_purchase, versions[0], hash_sizes[0]),
                                                 (projectile, entries_projectile, versions[1], hash_sizes[1])):
        names = ["Version", "Comparer", "HashSize"] + (["KeyValuePairs"] if hash_size else [])
        if layouts.get("dict") == len(names):
            L.add(f"ClassWithId (1): ObjectId {dict_id}, same layout as object {layouts['dict_id']}",
                  b"\x01" + i32(dict_id) + i32(layouts["dict_id"]))
        else:
            layouts["dict"], layouts["dict_id"] = len(names), dict_id
            types = bytes([0, 3, 0] + ([3] if hash_size else []))
            info = b"\x08" + lps(COMPARER) + b"\x08" + (lps(PAIR + "[]") if hash_size else b"")
            L.add(f"SystemClassWithMembersAndTypes (4): ObjectId {dict_id}, Dictionary, {len(names)} members: "
                  + ", ".join(names), b"\x04" + i32(dict_id) + lps(DICTIONARY) + i32(len(names)) +
                  b"".join(lps(n) for n in names) + types + info)
        L.add(f"  Version {version}", i32(version))
        L.add(f"  Comparer: MemberReference (9) to {comparer}", b"\x09" + i32(comparer))
        L.add(f"  HashSize {hash_size}", i32(hash_size))
        if hash_size:
            arrays.append((next_id, entries))
            L.add(f"  KeyValuePairs: MemberReference (9) to {next_id}", b"\x09" + i32(next_id))
            next_id += 1
    L.add(f"SystemClassWithMembersAndTypes (4): ObjectId {comparer}, GenericEqualityComparer<string>, 0 members",
          b"\x04" + i32(comparer) + lps(COMPARER) + i32(0))
    pair_layout = None
    for array_id, entries in arrays:
        L.add(f"BinaryArray (7): ObjectId {array_id}, Single (0), rank 1, length {len(entries)}, "
              "SystemClass (3) KeyValuePair<string,int>",
              b"\x07" + i32(array_id) + b"\x00" + i32(1) + i32(len(entries)) + b"\x03" + lps(PAIR))
        for key, value in entries:
            struct_id = -next_id
            next_id += 1
            if pair_layout is None:
                pair_layout = struct_id
                L.add(f"  SystemClassWithMembersAndTypes (4): ObjectId {struct_id} (a struct), KeyValuePair, "
                      "members key (String), value (Primitive Int32)",
                      b"\x04" + i32(struct_id) + lps(PAIR) + i32(2) + lps("key") + lps("value") + b"\x01\x00\x08")
            else:
                L.add(f"  ClassWithId (1): ObjectId {struct_id}, layout of {pair_layout}",
                      b"\x01" + i32(struct_id) + i32(pair_layout))
            string(key, "    key")
            L.add(f"    value {value}", i32(value))
    L.add("MessageEnd (11)", b"\x0b")
    return L


default = record([], [], 2000, "ie00", 0.0, 0.0, 0.0, (0, 0), (0, 0))
# Starting weapon granted (copies 1; projectiles 0 then 100), a second weapon bought, a run ended.
entries = record([("手槍", 1), ("雷射槍", 2)], [("手槍", 100), ("雷射槍", 0)], 1500, "手槍",
                 121.5, 7.0, 19.0, (3, 3), (3, 3))

with open("default.bin", "wb") as f: f.write(default.bytes)
with open("entries.bin", "wb") as f: f.write(entries.bytes)
with open("golden.md", "w") as f:
    f.write("# Golden record files\n\n"
            "Built by `make_golden.py` straight from the MS-NRBF record layouts (not by the game's\n"
            "writer); the tests check that the writer produces exactly these bytes and that the\n"
            "reader gives back the record described here. All integers are little-endian; strings\n"
            "are LengthPrefixedString (7-bit length, UTF-8). Ids follow writing order: the record is\n"
            "1, our library 2, then strings and objects as they are met; the structs inside an\n"
            "array get negative ids, as .NET gives nested value types.\n\n")
    f.write("`default.bin`: the default record (\"000000\", 2000 coins, \"ie00\", 0, 0, 0, both\n"
            "dictionaries never used: HashSize 0, no KeyValuePairs, so the second dictionary reuses\n"
            "the first one's layout through ClassWithId).\n\n")
    f.write(default.markdown("default.bin") + "\n")
    f.write("`entries.bin`: 1500 coins, equipped \"手槍\", best 121.5 s with 7 kills, 19 kills in\n"
            "all; purchaseRecord {手槍: 1, 雷射槍: 2}, projectileRecord {手槍: 100, 雷射槍: 0}. Each\n"
            "dictionary had three changes (Version 3) and holds 3 buckets (HashSize 3). The keys of\n"
            "projectileRecord refer back to the strings written in purchaseRecord, and\n"
            "equipmentId's \"手槍\" is the string the first key refers to.\n\n")
    f.write(entries.markdown("entries.bin"))
