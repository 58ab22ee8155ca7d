# Writes the door-phone test fleet (VDPFleet.json): python3 MakeVDPFleet.py VDPFleet.json
import json, struct, sys

def rec(size, fields):
    b = bytearray(size)
    struct.pack_into('<I', b, 0, size)
    for off, v in fields:
        if isinstance(v, int): struct.pack_into('<i', b, off, v)
        else: b[off:off+len(v)] = v.encode()
    return b.hex()

def sip_record(addr, port, number, domain="vdp.local", user="8001", pwd="Sip12345", regpwd="Reg12345", enable=1, kind=0, local=""):
    return rec(3832, [(68, addr), (196, port), (200, addr), (392, port), (396, number), (460, kind), (464, number),
                      (592, regpwd), (848, domain), (3056, user), (3184, pwd), (3316, local), (3828, enable)])

def zdo_list(n, base=100, prefix="Gate"):
    t = {}
    for i in range(n):
        t["Zdo%03d" % i] = {"Enable": True, "Address": "192.168.4.%d" % (base + i), "MachineAddress": "%s %d" % (prefix, i + 1),
                             "MiddleNumber": "%08d" % (8001 + i), "Type": "Zdo", "Port": 5060, "RingVolume": 80,
                             "RingFile": "", "Username": "admin", "Password": "Door%04d" % (i + 1)}
    return t

def ipc_list(n):
    t = {}
    for i in range(n):
        t["Ipc%02d" % i] = {"Address": "192.168.4.%d" % (150 + i), "MachineAddress": "Camera %d" % (i + 1),
                            "UserName": "admin", "Password": "Cam%04d" % (i + 1), "Port": 554, "ProtocolType": "Private3",
                            "StreamType": "Main", "Channel": 0, "IpcRely": "IPC"}
    return t

def zones():
    z = []
    kinds = [("DoorMagnetism", "NO", "Normal", ""), ("Infrared", "NC", "Normal", ""), ("SmokingSensor", "NO", "DisableOnce", ""),
             ("GasSensor", "NO", "Normal", "Fullday"), ("UrgencyButton", "NO", "DisableAlways", ""), ("Steal", "NO", "EnableAlways", ""),
             ("Perimeter", "NC", "Normal", ""), ("DoorBell", "NO", "Normal", "")]
    for i, (sense, contact, ctrl, area) in enumerate(kinds):
        z.append({"Name": "Zone%d" % (i + 1), "Enable": False, "SensorType": contact, "SenseMethod": sense,
                  "EnableControl": ctrl, "DisableDelay": 10 if i == 1 else 0, "DefenceAreaType": area,
                  "EventHandler": {"Delay": 30 if i == 1 else 0, "AlarmOutEnable": False}})
    return z

def monitor(mac, ip, model, short, doors, armed=False, zones_count=8):
    return {"mac": mac, "ip": ip, "deviceType": "ZDH", "model": model, "alarmInputs": zones_count,
            "accounts": [{"user": "admin", "password": "Admin123456"}],
            "configs": {
                "ZDHNumberInfo": {"ShortNumber": short, "MiddleNumber": "", "VirtualNumber": "", "Type": "Main",
                                  "MainNumber": short, "SubNumber": "0", "MainDeviceIP": ip, "AppType": "Common",
                                  "LockState": 0, "Username": "admin", "Password": "Main1234"},
                "ZDOInfo": zdo_list(doors),
                "ZDHRemoteIPCInfo": ipc_list(40),
                "CommGlobal": {"AlarmEnable": armed, "ProfileEnable": True, "CurrentProfile": "AtHome",
                               "Profiles": [{"Name": "Outdoor", "AlarmInChannels": [0, 1, 2, 3, 4, 5]},
                                            {"Name": "AtHome", "AlarmInChannels": [0, 1, 2, 5]},
                                            {"Name": "Sleeping", "AlarmInChannels": [0, 1, 2]},
                                            {"Name": "Custom", "AlarmInChannels": [3]}]}},
            "channelConfigs": {"Alarm": zones()},
            "commandRecords": {"1901": rec(8, [(4, 1)]), "2300": rec(12, [(4, "123456"), (11, "9")]),
                               "2302": sip_record("192.168.4.30", 5060, short, user=short, local=ip)}}

def station(mac, ip, model, number, device_type, typ, registrar=0, keepalive=True, extra=None):
    d = {"mac": mac, "ip": ip, "deviceType": "ZDO", "model": model, "alarmInputs": 1,
         "accounts": [{"user": "admin", "password": "Admin123456"}],
         "configs": {
             "ZDOBasicInfo": {"Number": number, "DeviceType": device_type, "Type": typ, "AnalogVersion": "",
                              "FaceDetect": False, "Position": 0},
             "DialRule": {"BuildingModeEnable": True, "UnitModeEnable": True, "ExtentionModeEnable": False, "Seperator": "#"},
             "Building": {"IssueNumber": "", "SectionNumber": "1", "BuildingNumber": "2", "BuildingUnitNumber": "3",
                          "SectionUnitNumber": "", "UnitFloorNumber": 10, "FloorPerRoomNumber": 4, "CreateRoom": False,
                          "SystemType": 1, "EnableSection": False, "BuildingNumBit": 2, "TotalRoomNumber": 40,
                          "BuildingName": "North"},
             "ZDOCallInfo": {"MainZdoIP": "", "GroupCallEnable": False, "ManagerNumber": "888888", "UrgentNumber": "",
                             "CallZDSEnable": {"TimeSection": "1 00:00:00-23:59:59"}, "MaxExtensionIndex": 5,
                             "RoomRule": "Serial", "MulticastEnable": False},
             "ZDOCall": {"AreaEnable": False, "AreaNumber": "", "MiddleNumberCallEnable": False, "ZDHMiddleNumberPrefix": "",
                         "ZDHLongNumberPrefix": "", "ZDOShortNumber": number, "ZDOMiddleNumberPrefix": "",
                         "ZDOLongNumbrPrefix": "", "ZDSLongNumber": "", "VillaCallZDHNum": "9901"},
             "ZDOInfo": zdo_list(2, 120, "Lobby")},
         "commandRecords": {"2301": rec(272, [(68, registrar)]),
                            "2302": sip_record("192.168.4.30", 5060, number, user=number, local=ip)}}
    if keepalive:
        d["configs"]["SIPKeepAlive"] = {"FailTimes": 3, "KeepAliveTime": 60, "SipServerEnable": True}
    if extra: d.update(extra)
    return d

def management(mac, ip, with_table):
    d = {"mac": mac, "ip": ip, "deviceType": "ZDS", "model": "ZDS-C10",
         "accounts": [{"user": "admin", "password": "Admin123456"}],
         "configs": {},
         "commandRecords": {"2302": sip_record("192.168.4.30", 5060, "888888", user="888888", kind=2)}}
    if with_table: d["configs"]["ZDOInfo"] = zdo_list(3, 130, "Block")
    return d

if __name__ == "__main__":
    devices = [
        monitor("02:51:4c:20:00:01", "192.168.4.10", "ZDH-M70", "1001", 24),
        {"mac": "02:51:4c:20:00:02", "ip": "192.168.4.11", "deviceType": "ZDH",
         "accounts": [{"user": "admin", "password": "Admin123456"}]},
        station("02:51:4c:20:00:03", "192.168.4.20", "ZDO-O22", "8001", 2, 1,
                extra={"pwdReset": {"minLength": 6, "maxLength": 6, "charKinds": "Number"}}),
        station("02:51:4c:20:00:04", "192.168.4.21", "ZDO-V10", "9001", 1, 1, registrar=1, keepalive=False),
        station("02:51:4c:20:00:05", "192.168.4.22", "ZDO-O22", "8002", 2, 1, extra={"faults": {"offline": True}}),
        management("02:51:4c:20:00:06", "192.168.4.30", True),
        management("02:51:4c:20:00:07", "192.168.4.31", False),
        monitor("02:51:4c:20:00:08", "192.168.4.12", "ZDH-L10", "1002", 4, armed=True, zones_count=4),
    ]
    json.dump({"devices": devices}, open(sys.argv[1], "w"), indent=1)
