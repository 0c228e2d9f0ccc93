"""Reads Standard MIDI Files with mido, an independent reader, and prints for each file one
line: its type, its track count, the track name's bytes and every SysEx event's data bytes
(without F0 and F7), all in hexadecimal."""
import sys

import mido

for path in sys.argv[1:]:
    smf = mido.MidiFile(path)
    name = ""
    sysex = []
    for msg in smf.tracks[0]:
        if msg.type == "track_name":
            name = msg.name.encode("latin1").hex()
        elif msg.type == "sysex":
            sysex.append(bytes(msg.data).hex())
    print(f"type={smf.type} tracks={len(smf.tracks)} name={name} sysex={','.join(sysex)}")
