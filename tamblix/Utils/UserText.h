// The older user-management texts of the device protocol: accounts, groups,
// rights and a few options as plain texts. Fields are joined by ":" or "::",
// records by "&&", number lists by ",". Names and memos travel in UTF-8 and
// are held in the records in the ANSI code page; passwords travel unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

struct RightItem {
  int32_t id;
  char name[32];
  char memo[32];
};
struct RightItemEx {
  int32_t size;
  int32_t id;
  char name[32];
  char memo[32];
};
struct GroupItem {
  int32_t id;
  char name[8];
  int32_t rightCount;
  int32_t rights[100];
  char memo[32];
};
struct UserItem {
  int32_t id;
  int32_t groupId;
  char name[8];
  char password[8];
  int32_t rightCount;
  int32_t rights[100];
  char memo[32];
  int32_t reusable;
};
struct GroupItemEx {
  int32_t id;
  char name[16];
  int32_t rightCount;
  int32_t rights[100];
  char memo[32];
};
struct GroupItemEx1024 {
  int32_t size;
  int32_t id;
  char name[16];
  int32_t rightCount;
  int32_t rights[1024];
  char memo[32];
};
struct UserItemEx {
  int32_t id;
  int32_t groupId;
  char name[16];
  char password[16];
  int32_t rightCount;
  int32_t rights[100];
  char memo[32];
  int32_t reusable;
};
template <int N>
struct GroupInfoN {
  int32_t size;
  int32_t id;
  char name[128];
  int32_t rightCount;
  int32_t rights[N];
  char memo[32];
};
template <int N>
struct UserInfoN {
  int32_t size;
  int32_t id;
  int32_t groupId;
  char name[128];
  char password[128];
  int32_t rightCount;
  int32_t rights[N];
  char memo[32];
  int32_t reusable;
  char reserved[32];
};
using GroupInfo320 = GroupInfoN<320>;
using GroupInfo1024 = GroupInfoN<1024>;
using UserInfo320 = UserInfoN<320>;
using UserInfo1024 = UserInfoN<1024>;

struct UserInfoText {
  int32_t id;
  bool reusable;
  char name[32];
  char password[256];
  int32_t number1;
  char memo[256];
  char text1[64];
  char text2[32];
  char text3[32];
  int32_t number2;
  bool defaultMode;
  char text4[60];
  char text5[64];
  char reserved[128];
};
struct UserInfoTextList {
  int32_t size;
  int32_t count;
  UserInfoText items[10];
};
struct OptionRecord {
  int32_t leading;
  bool enable;
  int32_t number1;
  char text1[16];
  int32_t number2;
  int32_t number3;
  char text2[128];
  char text3[128];
  char text4[48];
};
struct EncodePriority {
  int32_t leading;
  bool enable;
  int32_t priority;  // 0 image quality first, 1 fluency first, 2 automatic
};

static_assert(sizeof(RightItem) == 68 && sizeof(RightItemEx) == 72, "right records");
static_assert(sizeof(GroupItem) == 448 && sizeof(UserItem) == 464, "item records");
static_assert(sizeof(GroupItemEx) == 456 && sizeof(GroupItemEx1024) == 4156 && sizeof(UserItemEx) == 480,
              "extended item records");
static_assert(sizeof(GroupInfo320) == 1452 && sizeof(GroupInfo1024) == 4268, "group records");
static_assert(sizeof(UserInfo320) == 1620 && sizeof(UserInfo1024) == 4436, "user records");
static_assert(sizeof(UserInfoText) == 944 && sizeof(UserInfoTextList) == 9448, "user info text");
static_assert(offsetof(UserInfoText, number1) == 296 && offsetof(UserInfoText, text5) == 749,
              "user info text layout");
static_assert(sizeof(OptionRecord) == 340 && sizeof(EncodePriority) == 12, "option records");

// 0 on success; errors as each function states.
int ParseRightItem(const char* text, int len, RightItem* item);
int ParseIdList(const char* text, int len, int* ids, int* count);
int PackIdList(char* out, const int* ids, int count, int* length, int capacity);
int ParseGroupItem(const char* text, int len, GroupItem* item);
int ParseUserItem(const char* text, int len, UserItem* item, int* hasReusable);
int ParseUserItemList(int kind, const char* text, int len, void* items, int* count, int* hasReusable);
int ParseRightItemEx(const char* text, int len, RightItemEx* items, int* count, int spare, int maxCount);
int ParseGroupList1024(const char* text, int len, GroupInfo1024* groups, int* count, int maxName, int maxRights);
int ParseGroupList320(const char* text, int len, GroupInfo320* groups, int* count, int maxName, int maxRights);
int ParseUserList1024(const char* text, int len, UserInfo1024* users, int* count, int* hasReusable, int maxName,
                      int maxPassword, int maxRights);
int ParseUserList320(const char* text, int len, UserInfo320* users, int* count, int* hasReusable, int maxName,
                     int maxPassword, int maxRights);

void ConvertUserRecord(int kind, void* target, const void* source);
void CopyGroupInfo1024(const GroupInfo1024* from, GroupInfo1024* to);
void CopyGroupInfo320(const GroupInfo320* from, GroupInfo320* to);

// Operation texts (0 add group ... 6 modify password) into `out` (capacity
// bytes, no terminator counted in *length).
int PackUserOperation(int operation, const void* a, const void* b, char* out, int* length, int capacity,
                      int withReusable);
int PackUserOperationEx(int operation, const void* a, const void* b, char* out, int* length, int capacity,
                        int maxName, int maxPassword, int withReusable, int recordKind);

// User info texts: fields joined by "&&", items of a list by "::". Packing
// refuses texts that do not fit `capacity` (terminator included) and fields
// that contain a separator.
int ParseUserInfoText(const char* text, int len, UserInfoText* info, int* present);
int PackUserInfoText(const UserInfoText* info, char* out, int* length, int present, int capacity);
int ParseUserInfoList(const char* text, int len, UserInfoTextList* list, int* present);
// *capacity: in, the bytes of `out`; out, the length written.
int PackUserInfoList(const UserInfoTextList* list, char* out, int* capacity, int present);
int SplitToSlots(const char* text, int len, char* slots, int capacity, int slotSize);

int ParseOptionRecord(const char* text, int len, OptionRecord* option);
int PackOptionRecord(const OptionRecord* option, char* out, int* length, int capacity);
int ParseEncodePriority(const char* text, int len, EncodePriority* value);
int PackEncodePriority(const EncodePriority* value, char* out, int* length, int capacity);
int ParseEnableFlag(const char* text, int len, EncodePriority* value);
int PackEnableFlag(const EncodePriority* value, char* out, int* length, int capacity);
