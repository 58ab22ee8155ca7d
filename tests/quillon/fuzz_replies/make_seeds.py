#!/usr/bin/env python3
"""Seeds of the reply fuzz targets, from the shipped fleet: for each scenario
the device's own replies (one configuration or method at a time, and all at
once) and its fixed records, in the input layout of ReplyFuzzHarness.h; for
"json", the replies alone behind a choice byte (json_reply_fuzz.cpp), with a
reply nested far too deep and a broken one.
Usage: make_seeds.py <fleet.json> <devconfig|vdpconfig|json> <output folder>"""
import json
import os
import sys

FIXED = {"magicBox.getDeviceClass", "encode.getConfigCaps", "configManager.getDefault",
         "magicBox.getSoftwareVersion", "userManager.getCaps"}
SCENARIOS = {
    "devconfig": ["192.168.1.101", "192.168.1.120", "192.168.2.150", "192.168.2.160", "192.168.2.170",
                  "192.168.2.130"],
    "vdpconfig": ["192.168.2.130", "192.168.2.140", "192.168.2.140", "192.168.2.140", "192.168.2.135"],
}


def json_seeds(devices, out):
    count = 0
    for device in devices.values():
        for member in ("configs", "channelConfigs", "methods"):
            for name, value in sorted(device.get(member, {}).items()):
                if member == "channelConfigs":
                    value = value[0] if isinstance(value, list) and value else value
                key = "params" if member == "methods" else "table"
                text = json.dumps({"result": True, "params": value if key == "params" else {"table": value}},
                                  separators=(",", ":"))
                with open(os.path.join(out, "json-%03d-%s" % (count % 1000, name)), "wb") as f:
                    f.write(bytes([count % 128]) + text.encode())
                count += 1
    deep = b'{"result":true,"params":{"table":' + b"[" * 1500 + b"]" * 1500 + b"}}"
    for name, text in (("deep", deep), ("open", b"{" * 3000),
                       ("broken", b'{"result":true,"params":{"table":{"MainFormat":[{')):
        with open(os.path.join(out, "json-" + name), "wb") as f:
            f.write(bytes([1]) + text)


def main():
    fleet, kind, out = sys.argv[1], sys.argv[2], sys.argv[3]
    devices = {d["ip"]: d for d in json.load(open(fleet))["devices"]}
    os.makedirs(out, exist_ok=True)
    if kind == "json":
        json_seeds(devices, out)
        return
    for index, ip in enumerate(SCENARIOS[kind]):
        device = devices[ip]
        names = set(FIXED)
        for member in ("configs", "channelConfigs", "methods"):
            names.update(device.get(member, {}).keys())
        names = sorted(names)
        for at, name in enumerate(names):
            value = None
            if name in device.get("configs", {}):
                value = device["configs"][name]
            elif name in device.get("channelConfigs", {}):
                value = device["channelConfigs"][name][0]
            elif name in device.get("methods", {}):
                value = device["methods"][name]
            if value is None:
                continue
            key = "params" if name in device.get("methods", {}) else "table"
            text = json.dumps({"result": True, "params": value if key == "params" else {"table": value}},
                              separators=(",", ":"))
            with open(os.path.join(out, "%s-%d-%s" % (kind, index, name)), "wb") as f:
                f.write(bytes([index, at, 0]) + text.encode())
        # The device's own replies with their values retyped: every target, and
        # each picked in turn, with payloads that turn few values or many.
        for at, picks in ((255, bytes([1, 3, 5, 7, 9, 11, 13, 15])), (255, bytes(range(0, 64, 8))),
                          (index, bytes([2, 0, 4, 1]))):
            with open(os.path.join(out, "%s-%d-retyped-%d-%d" % (kind, index, at, picks[0])), "wb") as f:
                f.write(bytes([index, at, 2]) + picks)
        with open(os.path.join(out, "%s-%d-broken" % (kind, index)), "wb") as f:
            f.write(bytes([index, 255, 0]) + b'{"result":true,"params":{"table":[{"Enable":')
        for member in ("commandRecords", "devConfigRecords", "stateRecords"):
            for key, hexed in device.get(member, {}).items():
                with open(os.path.join(out, "%s-%d-%s-%s" % (kind, index, member, key)), "wb") as f:
                    f.write(bytes([index, 0, 1]) + bytes.fromhex(hexed.replace(" ", "")))


main()
