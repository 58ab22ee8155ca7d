#pragma once
// The door phones of the door-phone test fleet (tests/quillon/vdpconfig/MakeVDPFleet.py), by MAC.
namespace vdpfleet {
constexpr char kMonitor[] = "02:51:4c:20:00:01";        // 192.168.4.10, ZDH-M70 with 24 door stations
constexpr char kOtherMonitor[] = "02:51:4c:20:00:02";   // 192.168.4.11, a plain ZDH
constexpr char kStation[] = "02:51:4c:20:00:03";        // 192.168.4.20, ZDO-O22
constexpr char kOtherStation[] = "02:51:4c:20:00:04";   // 192.168.4.21, ZDO-V10
constexpr char kOfflineStation[] = "02:51:4c:20:00:05"; // 192.168.4.22, offline
constexpr char kManagement[] = "02:51:4c:20:00:06";     // 192.168.4.30, with its table
constexpr char kBareManagement[] = "02:51:4c:20:00:07"; // 192.168.4.31, no table yet
constexpr char kSmallMonitor[] = "02:51:4c:20:00:08";   // 192.168.4.12, ZDH-L10, a limited model
} // namespace vdpfleet
