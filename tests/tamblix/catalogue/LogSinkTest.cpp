// The diagnostic log never sees a request or a reply: requests carrying
// passwords, keys, PINs and contacts are written and their replies read (good,
// refused and broken) with the log at its most detailed level, and the log
// then holds none of those texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>

#include "CatalogueKit.h"
#include "Utils/Log.h"
#include "protocol/catalogue/AccessControl.h"
#include "protocol/catalogue/AccessControlManager.h"
#include "protocol/catalogue/ConfigManager.h"
#include "protocol/catalogue/Encode.h"
#include "protocol/catalogue/LogicDeviceManager.h"
#include "protocol/catalogue/NetApp.h"
#include "protocol/catalogue/SplitPlayer.h"
#include "protocol/catalogue/SplitSource.h"
#include "protocol/catalogue/WallCollection.h"
#include "protocol/catalogue/WallScene.h"

using namespace catalogue;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the request, then reads each reply in turn.
void Drive(IPDU& request, bool kept, std::initializer_list<std::string> replies) {
  if (kept)
    Kept(request);
  else
    Owned(request);
  for (const std::string& reply : replies) Read(request, reply);
}

TEST(CatalogueLog, NoRequestOrReplyIsTraced) {
  const fs::path dir = fs::temp_directory_path() / ("tamblix_catalogue_log_" + std::to_string(getpid()));
  fs::remove_all(dir);
  LogSettings settings{};
  std::snprintf(settings.path, sizeof settings.path, "%s/trace.log", dir.c_str());
  settings.level = 3;  // everything, trace included
  ASSERT_EQ(LogInit(&settings), 0);
  LogSetSource("CatalogueLog", __LINE__, 3);
  LogPrintf("log is live");

  const REQ_HEADER h = Header();
  const char* const secrets[] = {"Pw0rdReset", "Pw0rdCamNew", "Pw0rdCamOld", "QrK3ySecret",
                                 "W1fiP1n",    "c0ntact@mail", "Pw0rdRemote", "Psk5ecret", "P1nReply",
                                 "Pw0rdPlay", "Pw0rdSource", "Psk0fSource", "Pw0rdCascade", "Pw0rdBack", "Pw0rdWall"};

  NET_IN_ACCESS_RESET_PASSWORD reset{};
  reset.dwSize = sizeof reset;
  reset.emType = 1;
  std::strcpy(reset.szUser, "admin");
  std::strcpy(reset.szNewPassword, "Pw0rdReset");
  CReqAccessControlResetPassword resetRequest;
  resetRequest.SetRequestInput(&h, &reset);
  Drive(resetRequest, false, {R"({"result":true})", kRefusedReply, kNotJson, ""});

  NET_IN_MODIFY_CAMERA_PASSWORD modify{};
  modify.dwSize = sizeof modify;
  std::strcpy(modify.szUserName, "admin");
  std::strcpy(modify.szPassword, "Pw0rdCamNew");
  std::strcpy(modify.szOldPassword, "Pw0rdCamOld");
  CReqLogicDeviceManagerModifyPassword modifyRequest;
  modifyRequest.SetRequestInput(&h, &modify);
  Drive(modifyRequest, false, {R"({"result":true})", kRefusedReply, kNotJson});

  NET_IN_ACM_QRCODE_DECODE_INFO qr{};
  qr.dwSize = sizeof qr;
  qr.emCipher = 1;
  std::strcpy(qr.szKey, "QrK3ySecret");
  ReqAccessCTLManagerSetQRDecodeInfo qrRequest;
  qrRequest.SetRequestInput(&h, &qr);
  Drive(qrRequest, false, {R"({"result":true})", kRefusedReply, kNotJson});

  NET_CTRL_CONNECT_WIFI_BY_WPS wps{};
  wps.dwSize = sizeof wps;
  std::strcpy(wps.szSSID, "net");
  std::strcpy(wps.szWLanPin, "W1fiP1n");
  CReqControlWifiConnectByWps wpsRequest;
  wpsRequest.SetRequestInput(&h, &wps);
  Drive(wpsRequest, false,
        {R"({"result":true,"params":{"info":{"WLanPin":"P1nReply"}}})", kRefusedReply, kNotJson});

  // A play from a described device carries its account.
  auto open = std::make_unique<CReqSplitPlayerOperateOpen>();
  open->open.hasDeviceInfo = 1;
  std::strcpy(open->open.remoteDevice.szAddress, "10.0.0.9");
  std::strcpy(open->open.remoteDevice.szPasswordEx, "Pw0rdPlay");
  Drive(*open, false, {R"({"result":true})", kRefusedReply, kNotJson});

  // Window sources carry device accounts, cascade logins and stream keys.
  auto source = std::make_unique<SplitSourceRecord>();
  std::memset(source.get(), 0, sizeof *source);
  source->dwSize = sizeof *source;
  std::strcpy(source->ip, "10.0.0.8");
  std::strcpy(source->pwdEx, "Pw0rdSource");
  std::strcpy(source->psk, "Psk0fSource");
  std::strcpy(source->cascadeAuth.userName, "cu");
  std::strcpy(source->cascadeAuth.password, "Pw0rdCascade");
  CReqSplitSetSource setSource;
  setSource.SetRequestInfo(&h, 0, source.get(), 1, 0, nullptr);
  Drive(setSource, false, {R"({"result":true})", kRefusedReply, kNotJson});
  CReqSplitGetSources getSources;
  Drive(getSources, false,
        {R"({"result":true,"params":{"sources":[{"DeviceInfo":{"Password":"Pw0rdBack"},
            "CascadeAuthenticator":{"PassWord":"Pw0rdBack"}}]}})",
         kRefusedReply, kNotJson});
  const BackupSourceList backups{12, 1, source.get()};
  CReqSetBackupSources backup;
  backup.SetRequestInfo(&h, &backups);
  Drive(backup, false, {R"({"result":true})", kRefusedReply, kNotJson});

  NET_IN_SET_CONTACT_FOR_RESET_PASSWD contact{};
  contact.dwSize = sizeof contact;
  std::strcpy(contact.szContact, "c0ntact@mail");
  CReqSetContactForResetPasswd contactRequest;
  contactRequest.SetRequestInput(&h, &contact);
  Drive(contactRequest, false, {R"({"result":true})", kRefusedReply, kNotJson});

  CReqConfigRemoteDevice remote(true);
  remote.SetRequestInput(&h, "");
  Drive(remote, false,
        {R"({"result":true,"params":{"table":{"A":{"Name":"n","Password":"Pw0rdRemote",)"
         R"("VideoInputs":[{"Name":"v","Password":"Pw0rdRemote","PSK":"Psk5ecret"}]}}}})",
         kRefusedReply, kNotJson});

  // Wall scenes and collections carry the sources' accounts both ways.
  const std::string wallSource = R"({"Device":"d","DeviceInfo":{"UserName":"u","Password":"Pw0rdWall"}})";
  const std::string scene = R"({"Blocks":{"a":{"CompositeScene":{"Windows":[{"Source":)" + wallSource + "}]}}}}";
  CReqMonitorWallGetScene getScene;
  Drive(getScene, false, {R"({"result":true,"params":{"infos":)" + scene + "}}", kRefusedReply, kNotJson});
  CReqMonitorWallSetScene setScene;
  setScene.SetRequestInfo(&h, &getScene.sceneOut.scene, 1);
  Drive(setScene, false, {R"({"result":true})", kRefusedReply, kNotJson});
  CReqNotifyMonitorWallScene notice;
  Drive(notice, false,
        {R"({"method":"client.notifyMonitorWallScene","params":{"info":)" + scene + "}}", kNotJson});
  CReqSplitNotifySplitTour tour;
  Drive(tour, false,
        {R"({"method":"client.notifySplitTourStatus","params":{"info":{"source":)" + wallSource + "}}}", kNotJson});
  CReqMonitorWallGetCollection collection;
  Drive(collection, false,
        {R"({"result":true,"params":{"collection":{"Blocks":{"a":{"CompositeScene":{"Windows":[{"Source":)" +
             wallSource + "}]}}}}}}",
         kRefusedReply, kNotJson});

  LogClose();
  const std::string log = ReadAll(dir / "trace.log");
  fs::remove_all(dir);
  ASSERT_NE(log.find("log is live"), std::string::npos) << log;
  for (const char* secret : secrets) EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
  for (const char* request : {"\"method\"", "\"params\"", "\"result\"", "accessControl.", "netApp.", "PasswdFind"})
    EXPECT_EQ(log.find(request), std::string::npos) << request << "\n" << log;
}

}  // namespace
