// The face service: a device keeps the persons it accepted (user ID, name,
// rooms, picture size) and refuses those its fleet entry names.
#include "corvalink/CorvaFace.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/LinkCore.h"
#include "corvalink/VirtualDevice.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>


using corvalink::CLinkCore;
using corvalink::VirtualDevice;

namespace {
// Stops at the first zero byte or at the end of the field, so a field filled to its last byte with
// no terminator is read whole and not beyond.
std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
} // namespace

int32_t NetOperateFaceService(int32_t loginHandle, int32_t operation, const void* in, void* out, int32_t waitMs) {
  uint32_t size = 0;
  // Both structures are asked for their size through their first four bytes. A null pointer leaves
  // the size at 0, which fails the checks below before either structure is used.
  if (in) std::memcpy(&size, in, 4);
  return corvalink::RunLoggedCall(
      "NetOperateFaceService", loginHandle, std::string(), operation, 0, size, waitMs, [&](uint32_t& err) -> int32_t {
        uint32_t outSize = 0;
        if (out) std::memcpy(&outSize, out, 4);
        if (operation != CORVA_FACE_OPERATE_ADD || size != sizeof(NET_IN_ADD_FACE_INFO) ||
            outSize < sizeof(NET_OUT_ADD_FACE_INFO)) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        const auto* person = static_cast<const NET_IN_ADD_FACE_INFO*>(in);
        return CLinkCore::Instance().CallDevice(loginHandle, 0, err, [&](VirtualDevice& dev) -> uint32_t {
          const std::string id = Text(person->szUserID, sizeof person->szUserID);
          auto refused = dev.faces->refusals.find(id);
          // The fleet's refusal comes ahead of the checks of the data, so a person it names gets
          // the set code even with no picture attached.
          if (refused != dev.faces->refusals.end()) return refused->second;
          if (id.empty()) return CORVA_ERR_FACE_USER_NOT_EXIST;
          if (person->nFacePhotoNum < 1 || person->nFacePhotoLen[0] == 0 || !person->pFacePhoto[0])
            return CORVA_ERR_FACE_RETURN_DATA;
          Json::Value record(Json::objectValue);
          record["userName"] = Text(person->szUserName, sizeof person->szUserName);
          record["rooms"] = Json::Value(Json::arrayValue);
          // The count comes from the caller and is held between 0 and CORVA_FACE_MAX_ROOMS: -1
          // stores no rooms, and a count too large stores CORVA_FACE_MAX_ROOMS of them.
          const int rooms = std::max(0, std::min(person->nRoomNum, CORVA_FACE_MAX_ROOMS));
          for (int i = 0; i < rooms; ++i) record["rooms"].append(Text(person->szRoomNo[i], 16));
          record["pictureBytes"] = person->nFacePhotoLen[0];
          // The first bytes tell a test which file arrived.
          record["pictureStart"] = std::string(person->pFacePhoto[0], std::min<uint32_t>(person->nFacePhotoLen[0], 8));
          // A second add with the same user ID replaces the earlier record.
          dev.faces.Edit().persons[id] = record;
          return 0;
        });
      });
}
