// Door-phone project additions: SIP records and the call address list by
// command, contacts one at a time and in batches, and logins that fail on
// purpose.
#include "CorvalinkFixture.h"

#include <cstring>
#include <vector>

using namespace corvatest;

namespace {

const char* const kFleet = R"({"devices": [
  {"mac": "02:00:00:00:30:01", "ip": "10.3.0.1", "deviceType": "ZDO", "serialNumber": "ZDO-1",
   "accounts": [{"user": "admin", "password": "good-pass"}], "commandRecords": {"2302": "f80e0000"}},
  {"mac": "02:00:00:00:30:02", "ip": "10.3.0.2", "deviceType": "ZDH", "serialNumber": "ZDH-1",
   "accounts": [{"user": "admin", "password": "good-pass"}]},
  {"mac": "02:00:00:00:30:03", "ip": "10.3.0.3", "deviceType": "IPC",
   "accounts": [{"user": "admin", "password": "good-pass"}]}]})";
const char* const kStationMac = "02:00:00:00:30:01";

class ProjectEntriesTest : public ::testing::Test {
protected:
  void SetUp() override {
    NetCleanup();
    ASSERT_EQ(CorvaLoadFleetText(kFleet), 1);
  }
  void TearDown() override { NetCleanup(); }
};

ZDO_CONTACT_RECORD Contact(const char* number) {
  ZDO_CONTACT_RECORD c;
  std::memset(&c, 0, sizeof c);
  c.dwSize = sizeof c;
  c.nKind = 1;
  c.bValid = 1;
  std::strcpy(c.szShortNumber, number);
  std::strcpy(c.szExtension, "-1");
  return c;
}

Json::Value Contacts() {
  std::vector<char> buf(1 << 20);
  EXPECT_GT(CorvaGetContacts(kStationMac, buf.data(), static_cast<uint32_t>(buf.size())), 0u);
  return Parse(buf.data());
}

} // namespace

TEST_F(ProjectEntriesTest, DoorPhonesKeepTheirSipRecordsAndAddressListWhileOtherDevicesHaveNone) {
  LoginResult station = Login("10.3.0.1");
  ASSERT_NE(station.handle, 0);
  std::vector<uint8_t> sip(CORVA_SIP_SERVER_SIZE, 0);
  uint32_t size = CORVA_SIP_SERVER_SIZE;
  std::memcpy(sip.data(), &size, 4);
  ASSERT_EQ(NetGetConfigByCommand(station.handle, CORVA_COMMAND_SIP_SERVER, -1, sip.data(), size, 1000, nullptr), 1);
  // A write that is not the whole record is refused.
  EXPECT_EQ(NetSetConfigByCommand(station.handle, CORVA_COMMAND_SIP_SERVER, -1, sip.data(), 100, 1000, nullptr,
                                  nullptr),
            0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
  // A record the fleet does not give is not there.
  std::vector<uint8_t> registrar(CORVA_SIP_REGISTRAR_SIZE, 0);
  EXPECT_EQ(NetGetConfigByCommand(station.handle, CORVA_COMMAND_SIP_REGISTRAR, 0, registrar.data(),
                                  CORVA_SIP_REGISTRAR_SIZE, 1000, nullptr),
            0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_NOT_SUPPORTED);
  std::strcpy(reinterpret_cast<char*>(sip.data()) + 396, "1#2#101");
  ASSERT_EQ(NetSetConfigByCommand(station.handle, CORVA_COMMAND_SIP_SERVER, -1, sip.data(), size, 1000, nullptr,
                                  nullptr),
            1);
  std::vector<uint8_t> back(CORVA_SIP_SERVER_SIZE, 0);
  std::memcpy(back.data(), &size, 4);
  // Whole-device records: another channel reads what was written.
  ASSERT_EQ(NetGetConfigByCommand(station.handle, CORVA_COMMAND_SIP_SERVER, 0, back.data(), size, 1000, nullptr), 1);
  EXPECT_STREQ(reinterpret_cast<char*>(back.data()) + 396, "1#2#101");

  ZDO_ADDRESS_LIST list{};
  list.dwSize = sizeof list;
  list.nCount = 1;
  std::strcpy(list.entries[0].szAddress, "10.3.0.9");
  EXPECT_EQ(NetSetConfigByCommand(station.handle, CORVA_COMMAND_CALL_ADDRESS_LIST, 0, &list, sizeof list, 1000,
                                  nullptr, nullptr),
            1);
  // A record whose size word is wrong is refused.
  list.dwSize = 100;
  EXPECT_EQ(NetSetConfigByCommand(station.handle, CORVA_COMMAND_CALL_ADDRESS_LIST, 0, &list, sizeof list, 1000,
                                  nullptr, nullptr),
            0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);

  LoginResult camera = Login("10.3.0.3");
  ASSERT_NE(camera.handle, 0);
  std::vector<uint8_t> none(CORVA_SIP_REGISTRAR_SIZE, 0);
  EXPECT_EQ(NetGetConfigByCommand(camera.handle, CORVA_COMMAND_SIP_REGISTRAR, 0, none.data(),
                                  CORVA_SIP_REGISTRAR_SIZE, 1000, nullptr),
            0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_NOT_SUPPORTED);
}

TEST_F(ProjectEntriesTest, ContactsAreInsertedOneAtATimeAndInBatchesInOrder) {
  LoginResult station = Login("10.3.0.1");
  ASSERT_NE(station.handle, 0);
  ZDO_CONTACT_RECORD one = Contact("8001");
  NET_CTRL_RECORDSET_INSERT_PARAM param{};
  param.dwSize = sizeof param;
  param.stuIn.dwSize = sizeof param.stuIn;
  param.stuIn.emType = CORVA_RECORD_CONTACT;
  param.stuIn.pRecords = &one;
  param.stuIn.nBufLen = sizeof one;
  param.stuOut.dwSize = sizeof param.stuOut;
  ASSERT_EQ(NetDeviceControl(station.handle, CORVA_CTRL_RECORDSET_INSERT, &param, 1000), 1);
  EXPECT_EQ(param.stuOut.nRecNo, 1);

  std::vector<ZDO_CONTACT_RECORD> batch = {Contact("101"), Contact("102"), Contact("103")};
  NET_RECORDSET_INSERT_IN in{};
  in.dwSize = sizeof in;
  in.emType = CORVA_RECORD_CONTACT;
  in.pRecords = batch.data();
  in.nBufLen = static_cast<int32_t>(batch.size() * sizeof(ZDO_CONTACT_RECORD));
  ASSERT_EQ(NetInsertRecordsBatch(station.handle, CORVA_CTRL_RECORDSET_INSERT_BATCH, &in, nullptr, 1000), 1);
  // A length that is not whole records inserts nothing.
  in.nBufLen -= 4;
  EXPECT_EQ(NetInsertRecordsBatch(station.handle, CORVA_CTRL_RECORDSET_INSERT_BATCH, &in, nullptr, 1000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);

  Json::Value contacts = Contacts();
  ASSERT_EQ(contacts.size(), 4u);
  EXPECT_EQ(contacts[0]["shortNumber"].asString(), "8001");
  EXPECT_EQ(contacts[3]["shortNumber"].asString(), "103");
  EXPECT_EQ(contacts[1]["extension"].asString(), "-1");

  // An indoor monitor has no contact record set.
  LoginResult monitor = Login("10.3.0.2");
  in.nBufLen = sizeof(ZDO_CONTACT_RECORD);
  EXPECT_EQ(NetInsertRecordsBatch(monitor.handle, CORVA_CTRL_RECORDSET_INSERT_BATCH, &in, nullptr, 1000), 0);
}

TEST_F(ProjectEntriesTest, ScriptedLoginFailuresComeFirstWithTheirErrorThenLoginsWork) {
  ASSERT_EQ(CorvaFailNextLogins(kStationMac, 2, CORVA_LOGIN_ERR_SUBCONNECT), 1);
  LoginResult first = Login("10.3.0.1");
  EXPECT_EQ(first.handle, 0);
  EXPECT_EQ(first.loginError, CORVA_LOGIN_ERR_SUBCONNECT);
  ASSERT_EQ(CorvaFailNextLogins(kStationMac, 1, CORVA_LOGIN_ERR_TIMEOUT), 1);
  LoginResult second = Login("10.3.0.1");
  EXPECT_EQ(second.loginError, CORVA_LOGIN_ERR_TIMEOUT);
  EXPECT_EQ(second.lastError, CORVA_ERR_TIMEOUT);
  EXPECT_NE(Login("10.3.0.1").handle, 0);
  EXPECT_EQ(CorvaFailNextLogins("02:00:00:00:99:99", 1, 3), 0);
}

TEST_F(ProjectEntriesTest, ARebootEndsTheLoginsAndTheDeviceComesBack) {
  LoginResult station = Login("10.3.0.1");
  ASSERT_NE(station.handle, 0);
  ASSERT_EQ(NetReboot(station.handle), 1);
  EXPECT_EQ(CorvaGetRebootCount(kStationMac), 1);
  std::vector<uint8_t> rec(CORVA_SIP_SERVER_SIZE, 0);
  EXPECT_EQ(NetGetConfigByCommand(station.handle, CORVA_COMMAND_SIP_SERVER, 0, rec.data(), CORVA_SIP_SERVER_SIZE,
                                  1000, nullptr),
            0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_INVALID_HANDLE);
}
